// The passages: rooms with no clear of their own. A passage leads on
// through its door 0 into the next room of its door chain, and the chain's
// last room (a kill quota, a hunt, a goal run, a boss arena) clears it for
// the field-map cell where it began. Its script never touches the clear
// state or the great, and it keeps the default award bodies, which never
// run on it.
//
// Door 0 opens in one of five ways:
//   static door      set in the build (set_static_door), open from the start;
//   kill-count door  open_at_kills: walk-in, once, in the first frame in
//                    which the chain's kill count equals N exactly;
//   guard door       write_guard_door while guards_gone(...): walk-in,
//                    written again every frame while its guards are gone;
//   depth door       open_at_depth: immediate, while the player is at least
//                    D deep and alive;
//   talk door        open_after_talk: immediate, in the frame the room's
//                    figure reports that its dialogue ran.
// Barrier tiles are map cells a script clears (clear_barrier); the way is
// open and the tiles gone in that same frame.
//
// What a door carries into the next room is the game core's: the player
// at the door's target point, the kill count, the damage taken, the clock
// and the stage name; the music restarts only when the next room's number
// differs. So a kill-count door further down a chain counts the kills of
// every room before it (chain_kills).
//
// Frame order: a kill made in frame k is seen by the script of frame k + 1;
// a door the script writes in frame k is first looked at by the door check
// of frame k + 1.
//
// Writing one:
//   - derive from passage; declare the enemy arrays in their construction
//     order, then the Messengers (an NPC stands in the room but is not
//     registered: the script runs it and draw_extra draws it; an intro
//     figure is parked with park_intro and run with run_intro and one of
//     the forms in passage_intro);
//   - build: build_passage(plan, tiles), use_enemy_slots<N>(array), the
//     figures' pages, and a static door where the room has one;
//   - place_enemies: everything in the first frame (first_placement()),
//     in the listed order, through place_all;
//   - script: the door opener of the room, barriers and the NPC's talk;
//   - draw_extra: the NPC (draw_if_active where a figure is switched off).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "stages/stage_frame.h"

class deer;
class ENEMY;
class Messenger;

// A room's own values: its music (a door compares the number), its
// background, the start point read only on entry from the field map (door
// rooms leave it at 0, 0), and the map's size in pixels; a map over 1000
// px high takes 40 codes a column, else 20.
struct passage_plan {
  int32_t music = 3;
  int32_t background = 1;
  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t map_width = 1000;
  int32_t map_height = 1000;
};

// Where a door leads: the player's top-left point in the next room and its
// stage number.
struct door_target {
  int32_t x = 0;
  int32_t y = 0;
  int32_t stage = 0;
};

// A walk-in door: its 50x50 cell (top-left) and where it leads. It stands
// in a free cell with a solid cell below it, since the player enters it
// standing with the bottom edge at y + 50.
struct door_record {
  int32_t x = 0;
  int32_t y = 0;
  door_target to{};
};

// A map cell by column and row (50-pixel cells from the top left).
struct map_cell {
  int32_t column = 0;
  int32_t row = 0;
};

// The intro forms passages use, named by the script frame of the visit
// in which their dialogue opens.
namespace passage_intro {
inline constexpr intro_form third_frame{.form = 1, .limit = 20002, .modal_count = true};
inline constexpr intro_form sixth_frame{.form = 3, .limit = 20005, .modal_count = true};
inline constexpr intro_form seventh_frame{.form = 2, .limit = 20005, .modal_count = false};
}  // namespace passage_intro

// The kill count at which a kill-count door opens: what the chain carried
// into the room plus every killable unit the room places, so the last
// death opens it and the count cannot pass it unseen.
constexpr int32_t chain_kills(int32_t carried, std::size_t placed_here) {
  return carried + static_cast<int32_t>(placed_here);
}

// A room's plan applied: music, background, start point, no door yet, and
// the map. Kill-quota rooms take the same plan.
void build_room(STAGE& room, const passage_plan& plan, std::span<const int32_t> tiles);

class passage : public stage_frame {
 public:
  // A depth door waits far off the map on this side, a talk door on the
  // other (hidden_door).
  static constexpr int32_t depth_door_at = 100000;

 protected:
  // Music, background, start point, no door yet, and the map.
  void build_passage(const passage_plan& plan, std::span<const int32_t> tiles);

  // Door 0 open from the build.
  void set_static_door(const door_record& record);

  // The kill-count door: once, when the kill count equals kills exactly
  // while no door is in use.
  void open_at_kills(int32_t kills, const door_record& record);

  // The guards of a guard door or a barrier are gone: the room has placed
  // its units, the chain has made at least `kills` kills, and none of the
  // guards is alive (an element never placed reads not alive, hence the
  // placement test).
  bool guards_gone(std::initializer_list<const ENEMY*> guards, int32_t kills = 0) const;
  // The guard door, written again in every frame its test holds.
  void write_guard_door(const door_record& record);

  // The depth door: while the player is at least `depth` down and alive,
  // door 0 is taken at the next door check.
  void open_at_depth(const deer& player, int32_t depth, const door_target& to);

  // The talk door: the figure's talk, then door 0 taken at the next door
  // check; true in the frame of the talk.
  bool open_after_talk(Messenger& figure, deer& player, const door_target& to);

  // Clears barrier cells; the way is open and the tiles gone at once.
  void clear_barrier(std::span<const map_cell> cells);


};
