// The base of every stage: the enemy-slot table, objects and built-in
// items, hit effects, pickup messages, doors, the award messenger, the tile
// map, the clock and counters, the clear state and the two screen overlays.
// Concrete stages add their enemy arrays, figures and shops as members,
// fill the base in build and act each frame through place_enemies and
// script.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/hiteffect.h"
#include "core/messenger.h"
#include "core/object.h"
#include "core/tilemap.h"
#include "platform/platform.h"

class UNIT;
class ENEMY;
class deer;
class shot;
class statusbar;

// One exit of a stage. Kind 0 is walked in with the up key while active;
// kind 1 moves the player at the next door check with a fade, active or
// not; kind 2 the same without the fade.
class door {
 public:
  static constexpr int32_t size = 50;

  // An active walk-in door.
  void set(int32_t x, int32_t y, int32_t target_x, int32_t target_y,
           int32_t target_stage);
  // Active, the player standing on the door's floor line within it, and
  // up just pressed.
  int32_t can_enter(const UNIT& player) const;
  void draw() const;

  int32_t x = 0;  // top-left, stage pixels
  int32_t y = 0;
  int32_t target_x = 0;  // the player's top-left in the target stage
  int32_t target_y = 0;
  int32_t target_stage = 0;
  int32_t active = 0;
  int32_t kind = 0;
};

// A line shown after a pickup: kind -1 free, 0 money, above 0 an item.
struct pickupmessage {
  int32_t kind = -1;
  int32_t amount = 0;
  int32_t age = 0;
};

// A stage's enemy array as spawn_enemy walks it: any array of one enemy
// class, reached element by element.
class enemy_array_ref {
 public:
  template <class E>
  enemy_array_ref(E* first, int32_t length)
      : first_(first), length_(length), at_(&element_of<E>) {
    static_assert(std::is_base_of_v<ENEMY, E>, "an array of enemies");
  }
  int32_t length() const { return first_ == nullptr ? 0 : length_; }
  ENEMY& operator[](int32_t i) const { return at_(first_, i); }

 private:
  template <class E>
  static ENEMY& element_of(void* first, int32_t i) {
    return static_cast<E*>(first)[i];
  }
  void* first_ = nullptr;
  int32_t length_ = 0;
  ENEMY& (*at_)(void*, int32_t) = nullptr;
};

class STAGE {
 public:
  static constexpr int32_t object_count = 20;
  static constexpr int32_t effect_count = 30;
  static constexpr int32_t pickup_message_count = 10;
  static constexpr int32_t door_capacity = 20;
  static constexpr int32_t name_bytes = 60;
  static constexpr int32_t max_clock = 215999;  // 59:59.98
  static constexpr int32_t max_clock_wraps = 4;
  static constexpr int32_t overlay_max = 200;

  using effect_table = std::array<hiteffect, effect_count>;

  STAGE();
  virtual ~STAGE();
  STAGE(const STAGE&) = delete;
  STAGE& operator=(const STAGE&) = delete;

  // The stage's own operations, in slot order.
  virtual void script(deer& player);
  virtual void draw_extra();
  virtual void award_clear(deer& player);
  virtual void award_great(deer& player);
  virtual void place_enemies();
  virtual void build();

  void set_enemy_slots(int32_t n);
  // Places one enemy of the array in the lowest free slot; gives the
  // element's index, or -1 when nothing was placed.
  int32_t spawn_enemy(enemy_array_ref enemies, int32_t x, int32_t y, int32_t facing);
  template <class E>
  int32_t spawn_enemy(E* enemies, int32_t length, int32_t x, int32_t y, int32_t facing) {
    return spawn_enemy(enemy_array_ref(enemies, length), x, y, facing);
  }
  template <class E, std::size_t N>
  int32_t spawn_enemy(std::array<E, N>& enemies, int32_t x, int32_t y, int32_t facing) {
    return spawn_enemy(enemy_array_ref(enemies.data(), static_cast<int32_t>(N)), x, y, facing);
  }
  template <class E, std::size_t N>
  int32_t spawn_enemy(E (&enemies)[N], int32_t x, int32_t y, int32_t facing) {
    return spawn_enemy(enemy_array_ref(&enemies[0], static_cast<int32_t>(N)), x, y, facing);
  }

  // One stage frame.
  void update(deer& player);
  // One drawn frame of the stage.
  void draw(deer& player, statusbar& bar);
  void draw_background();
  void draw_pickup_messages();
  void draw_player_gauges(const deer& player);
  // One frame of the clear sequence, and its picture.
  void run_clear();
  void draw_clear();

  // The award bodies: one page in the stage's messenger, then the reward.
  // The shared bodies show it with look 0, a stage's own bodies with look 1.
  void grant_stars(deer& player, const char* line1, const char* line2, int32_t stars,
                   int32_t look = 0);
  void grant_flag(deer& player, const char* line1, const char* line2, int32_t& flag,
                  int32_t look = 0);

  void clear_enemy_shots();
  void note_modal();
  int32_t modal_ran() const;
  void count_clock_wrap();
  void darken_on();
  void darken_off();
  void redden_on();
  void set_background(int32_t kind);
  void set_damage_taken(int32_t n);
  int32_t damage_taken() const;
  void set_kill_count(int32_t n);
  int32_t kill_count() const;
  int32_t is_great() const;
  void set_name(const char* text);
  void get_name(char* buffer) const;  // 60 bytes

  // Hit resolution, both ways, for one active enemy.
  int32_t resolve_player_shots(deer& player, ENEMY& enemy, effect_table& effects);
  int32_t resolve_enemy_shots(ENEMY& enemy, deer& player, effect_table& effects);
  static int32_t shot_hits_player(const shot& s, const UNIT& unit, int32_t flying);
  static int32_t shot_hits_enemy(const shot& s, const UNIT& unit);
  static void add_hit_effect(effect_table& effects, int32_t x, int32_t y,
                             int32_t kind, int32_t sub_kind);
  // 1 when a live rideable enemy's top edge is at y and it spans x.
  int32_t platform_at(int32_t x, int32_t y) const;

  // The enemy in slot i, or null outside the table.
  ENEMY* slot(int32_t i) const;
  // The object in entry i, or null outside the table.
  OBJECT* object_at(int32_t i) const;
  // The doors in use, never more than the table holds.
  int32_t doors_in_use() const;

  ENEMY* last_hit_enemy = nullptr;  // not owned
  int32_t player_hp_before_hit = 0;
  int32_t player_hit_timer = 0;
  int32_t enemy_hp_before_hit = 0;
  int32_t enemy_gauge_timer = 0;
  int32_t clear_frame = 0;
  int32_t modal_flag = 1;  // no frame is skipped in the frame a stage is built
  int32_t awards_unseen = 0;  // the run is ending: rewards come without their pages
  int32_t damage_total = 0;
  int32_t darken_request = 0;
  int32_t redden_request = 0;
  int32_t darken_alpha = 0;
  int32_t redden_alpha = 0;
  std::array<pickupmessage, pickup_message_count> pickup_messages{};
  std::vector<ENEMY*> enemy_slots;  // not owned
  std::array<OBJECT*, object_count> objects{};  // not owned
  std::array<ITEM, object_count> items{};
  effect_table effects{};
  int32_t kill_total = 0;
  int32_t spawn_count = 0;
  int32_t background = 0;
  std::array<char, name_bytes> name{};
  int32_t great = 0;
  kit_handle clear_capture = 0;
  int32_t clock = 0;
  int32_t clock_wraps = 0;
  int32_t start_x = 0;
  int32_t start_y = 0;
  int32_t clear_state = 0;
  int32_t bgm = 0;
  std::array<door, door_capacity> doors{};
  int32_t door_count = 0;
  int32_t enemy_slot_count = 0;
  Messenger messenger;
  tilemap map;

 private:
  void step_overlays();
  void step_enemies(deer& player);
  void carry_riders(deer& player);
  void step_objects(deer& player);
  void step_gauge_timer();
  void show_pickup(const OBJECT& object);
  bool show_award(deer& player, const char* line1, const char* line2, int32_t look);
  void draw_layers(deer& player, statusbar& bar);
  void draw_enemy_gauge();
  // Hit resolution's parts: the damage against the target's affinity with
  // its sign, the hit applied to an enemy, the player's gains from a hit.
  static int32_t affinity_damage(const shot& s, const ENEMY& target, effect_table& effects);
  void apply_enemy_hit(ENEMY& target, const shot& s, int32_t damage);
  static void reward_player_hit(deer& player, const shot& s, int32_t damage);
  void hit_player(deer& player, shot& s, effect_table& effects);
  void hit_other_enemies(const ENEMY& shooter, shot& s, effect_table& effects);
};

// The stage time as the view shows it: "Time:MM:SS:hh" from a clock in frames.
std::string stage_time_text(int32_t clock);
