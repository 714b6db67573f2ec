// What every enemy class file starts from: the element names, the size
// check, centres and aims, sheet cells, the death sound. The class idioms
// themselves (build, dying, walking, facing) are protected ENEMY members.
//
// A class file: a header declaring the class (constructor, think, and where
// needed draw and on_hit) followed by static_assert(has_enemy_shape<C>);
// and a source holding its constants first, then its operations.
#pragma once

#include <cstdint>
#include <type_traits>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/enemy.h"
#include "core/image_catalogue.h"
#include "platform/platform.h"

// Elements of attacks and bodies, as affinity tables index them; 7 to 9 are
// further elements without names.
namespace elements {
inline constexpr int32_t strike = 0;
inline constexpr int32_t slash = 1;
inline constexpr int32_t pierce = 2;
inline constexpr int32_t fire = 3;
inline constexpr int32_t water = 4;
inline constexpr int32_t wind = 5;
inline constexpr int32_t earth = 6;
}  // namespace elements

// A class adds no members, so a stage's enemy slots can point into an array
// of any class.
template <class E>
inline constexpr bool has_enemy_shape = std::is_base_of_v<ENEMY, E> && sizeof(E) == sizeof(ENEMY);

// A body's centre, by integer halves.
inline int32_t centre_x(const UNIT& u) { return u.x + u.width / 2; }
inline int32_t centre_y(const UNIT& u) { return u.y + u.height / 2; }

// From a point to the target's centre, radians, clockwise on screen.
double aim_from(int32_t from_x, int32_t from_y, const UNIT& target);

// A cell of a sheet; a cell outside the sheet is the blank image, never a
// picture of the next file.
kit_handle sheet_cell(image_group sheet, int32_t cell);

// The picture the dying sequence shows at a timer.
kit_handle dying_image(const dying_sequence& dying, int32_t timer);

// "Sound\nochi00.wav", the enemies' death sound.
void play_death_sound();
