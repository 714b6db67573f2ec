// The player: the deer hero, the flying teacher or Mari, and with them the
// whole progress of a game (skills, weapons, techniques, stars, the 10x10
// grid of stage results with best times, the field-map cursor). Doors and
// touch tests take the player by value, so it copies whole.
#pragma once

#include <array>
#include <cstdint>

#include "actors/unit.h"
#include "actors/zanzou.h"

struct move_pace;
struct mode_moves;

class deer : public UNIT, public Czanzou {
 public:
  static constexpr int32_t normal_mode = 0;
  static constexpr int32_t flying_mode = 1;
  static constexpr int32_t mari_mode = 2;
  static constexpr int32_t slot_count = 3;
  static constexpr int32_t skill_count = 35;
  static constexpr int32_t cell_count = 100;
  static constexpr int32_t no_time = 215999;  // a best time not yet set
  static constexpr int32_t gauge_full = 200;
  static constexpr int32_t money_cap = 9999999;
  static constexpr int32_t item_stock_cap = 7;
  static constexpr int32_t shot_slot_count = 300;
  static constexpr int32_t dead_state = 40;

  // Skills whose indexes the data code names.
  static constexpr int32_t skill_triple_weapon = 8;
  static constexpr int32_t skill_hp_up = 20;  // then 21..24
  static constexpr int32_t skill_ms_up = 25;  // then 26..29

  deer();
  ~deer() override = default;
  deer(const deer&) = default;
  deer& operator=(const deer&) = default;
  deer(deer&&) = default;
  deer& operator=(deer&&) = default;

  // The frame step: dying, the mode's action state, shots, camera, cooldowns.
  void update() override;
  void reset() override;
  // The trail, auras, wing, body and death burst; the shots draw apart.
  void draw() override;
  using Czanzou::draw;

  // Loads "save.dat", or resets the progress: 0 loaded, 1 reset. A file
  // that fails its checks is kept as "save.dat.bad" first.
  int32_t read_save();
  // Writes "save.dat" through a temporary file renamed over the old one:
  // 0 written, 1 failed (the old file is left whole and one line on the
  // error output says why; the caller plays the error sound).
  int32_t write_save() const;

  void set_mode(int32_t new_mode);
  void prepare_for_stage();
  int32_t get_mode() const;
  int32_t get_stage_no() const;
  void set_stage_no(int32_t n);
  int32_t get_stage_result(int32_t tens, int32_t units) const;
  int32_t count_stars() const;
  void add_stars(int32_t n);
  int32_t get_stars() const;
  void add_score(int32_t n);
  void add_item_stock(int32_t item_kind, int32_t n);
  int32_t get_ms() const;
  int32_t get_max_ms() const;
  void add_ms(int32_t n);
  int32_t get_gauge() const;
  void add_gauge(int32_t n);
  void heal_with_effect(int32_t n);
  void start_holy_brave();
  int32_t get_holy_brave_timer() const;
  int32_t has_strike_shield() const;
  void drop_strike_shield();
  int32_t has_slash_shield() const;
  void drop_slash_shield();
  int32_t has_magic_shield() const;
  void drop_magic_shield();
  int32_t get_barrier_charges() const;
  void spend_barrier_charge();
  int32_t get_cooldown(int32_t slot) const;
  int32_t get_cooldown_total(int32_t slot) const;
  void reduce_cooldown(int32_t slot, int32_t frames);
  int32_t get_current_slot() const;
  int32_t get_equipped_weapon(int32_t slot) const;
  void select_first_slot();
  void next_slot();
  void toggle_normal_weapon(int32_t id);
  void toggle_mari_weapon(int32_t id);
  void toggle_flying_weapon(int32_t id);
  int32_t find_normal_weapon_slot(int32_t id) const;
  int32_t find_mari_weapon_slot(int32_t id) const;
  int32_t find_flying_weapon_slot(int32_t id) const;

  // Normal-mode action states, one frame each.
  void state_airborne();
  void state_grounded();
  void state_attack();
  void state_back_cancel();
  void state_dash();
  void state_dash_jump();
  void state_air_slash();
  void state_glide();
  void state_air_dash();
  void state_dash_attack();
  void state_holy_charge();
  void state_dive();
  void state_special();
  void run_dying();

  // Normal-mode mana weapons: whether a slot's weapon can start now (the
  // status bar greys it otherwise), the start on the use button (the id, or
  // -1 when refused) and the weapon state 6.
  bool can_use_normal_weapon(int32_t slot) const;
  int32_t start_normal_weapon();
  void run_normal_weapon();

  // Mari mode: her state table, her action states and her weapons.
  void update_mari();
  void mari_state_airborne();
  void mari_state_grounded();
  void mari_state_attack();
  void mari_state_dash();
  void mari_state_dash_jump();
  void mari_state_glide();
  void mari_state_air_dash();
  void mari_state_charge();
  void mari_state_dive();
  void mari_state_deathlash();
  void mari_state_charged_swing();
  bool can_use_mari_weapon(int32_t slot) const;
  int32_t start_mari_weapon();
  void run_mari_weapon();

  // Flying mode: one frame of the flying teacher, and her slots' readiness.
  void update_flying();
  bool can_use_flying_weapon(int32_t slot) const;

  int32_t gauge = 0;
  int32_t charged = 0;
  int32_t air_jump_used = 0;
  int32_t air_dash_used = 0;
  int32_t money = 0;
  int32_t mode = normal_mode;
  int32_t ms = 0;
  int32_t max_ms = 0;
  std::array<int32_t, slot_count> cooldown_total{};
  std::array<int32_t, slot_count> cooldown{};
  std::array<int32_t, slot_count> mari_slots{};
  std::array<int32_t, slot_count> flying_slots{};
  std::array<int32_t, slot_count> normal_slots{};
  int32_t current_slot = 0;
  std::array<int32_t, 50> item_stock{};
  int32_t stars = 0;
  int32_t weapon_in_use = 0;
  int32_t holy_brave_timer = 0;
  double action_value = 0.0;
  int32_t stage_no = 0;
  int32_t slash_shield = 0;
  int32_t strike_shield = 0;
  int32_t magic_shield = 0;
  int32_t barrier_charges = 0;
  int32_t bullet_clear_timer = 0;
  std::array<int32_t, skill_count> skills{};
  std::array<int32_t, 30> weapons_owned{};
  std::array<int32_t, 10> mari_weapons_owned{};
  std::array<int32_t, 5> flying_weapons_owned{};
  std::array<int32_t, 20> techniques{};
  std::array<int32_t, cell_count> stage_results{};
  std::array<int32_t, cell_count> best_times{};
  std::array<int32_t, cell_count> best_great_times{};
  int32_t map_row = 0;  // tens digit of the cursor's cell
  int32_t map_col = 0;  // units digit

 private:
  void steer_sideways(int32_t step);
  bool skill_on(int32_t index) const;
  bool accelerated() const;
  void run_normal_state();
  void update_own_shots();
  void follow_camera() const;
  void count_cooldowns();
  bool cooldown_held(int32_t weapon) const;

  // The moving states both modes share, each reading its mode's table.
  void walk(const mode_moves& m);
  bool grounded_keys(const mode_moves& m);
  void falling_keys(const mode_moves& m, int32_t attack_state);
  void airborne_frame(const mode_moves& m);
  void dash_frame(const mode_moves& m);
  void glide_frame(const mode_moves& m);
  void dash_jump_frame(const mode_moves& m);
  void air_dash_frame(const mode_moves& m);
  void dive_frame(const mode_moves& m);
  int32_t pace(const move_pace& speed) const;
  void start_weapon(const mode_moves& m);
  void start_weapon_from_dash(const mode_moves& m);
  int32_t dash_swing_state(const mode_moves& m) const;
  bool glide_goes_on() const;
  void ground_jump(const mode_moves& m);
  bool air_jump(const mode_moves& m);
  void enter_dash_jump();
  void enter_dive();
  bool updraft();

  void swing_frame(bool dash_attack);
  void trail(int32_t interval, int32_t counter, int32_t max_count);
  std::array<int32_t, slot_count>& mode_slots();
  const std::array<int32_t, slot_count>& mode_slots() const;
  void toggle_weapon(std::array<int32_t, slot_count>& slots, int32_t id);
  int32_t find_weapon_slot(const std::array<int32_t, slot_count>& slots,
                           int32_t id) const;

  // The weapon frames of state 6, by weapon, and the steps they share.
  void knife_frame();
  void iron_ball_frame();
  void wood_chip_frame();
  void life_stone_frame();
  void boomerang_frame();
  void light_sword_frame();
  void light_sword_dash_cut();
  void place_light_blade(int32_t phase);
  void shield_frame();
  void star_bow_frame();
  void gleam_frame();
  void gleam_heal_frame();
  void sonic_spear_frame();
  void tonfa_frame();
  void tonfa_whirl_frame();
  void flying_knife_frame();
  void thor_hammer_frame();
  void hold_hammer(double theta, int32_t age);
  void stroll_saw_frame();
  void energy_rapier_frame();
  void gram_frame();
  void yagrush_frame();
  void pillar_frame(int32_t weapon);
  bool technique_on(int32_t index) const;
  int32_t normal_weapon_cost(int32_t weapon) const;
  bool slot_is_ready(int32_t slot) const;
  bool slot_holds(int32_t weapon) const;
  void set_slot_cooldown(int32_t frames);
  bool pay_throw(int32_t weapon);
  bool press_queued(int32_t weapon) const;
  void air_steer(bool turning);
  void end_weapon();
  void swing_cell(int32_t cell);
  void spin_cell(int32_t n);
  shot* own_shot(double index, int32_t kind);
  void place_on_circle(shot* s, double theta, int32_t radius);

  // Mari's steps.
  void mari_swing_steer();
  void mari_light_swing();
  void mari_heavy_swing();
  bool mari_charge_test();
  void leave_combo(int32_t next_state);
  void place_mari_swing();
  void hell_trap_frame();
  void mari_upper_frame();
  void wedge_bloom_frame();
  void regeneration_frame();
  void scythe_frame();
  void bloody_claw_frame();
  void jet_kick_frame();

  // The flying teacher's weapons.
  void fire_flying_weapon();
};

// Stars a cell pays on its first clear and on its first great clear, one
// row per tens digit, the units digit indexing the row.
using star_table = std::array<std::array<int32_t, 10>, 10>;
inline constexpr star_table clear_star_table{{
    {1, 0, 1, 0, 1, 0, 1, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 0, 2, 2, 0},
    {1, 1, 0, 1, 1, 0, 2, 2, 0, 0},
    {0, 0, 0, 1, 1, 0, 3, 3, 0, 0},
    {0, 1, 0, 1, 1, 1, 3, 0, 4, 0},
    {1, 1, 1, 0, 1, 0, 0, 2, 4, 0},
    {1, 0, 1, 2, 0, 4, 5, 0, 5, 0},
    {1, 1, 0, 2, 0, 0, 0, 0, 5, 0},
    {3, 3, 4, 4, 0, 5, 0, 5, 5, 0},
    {3, 5, 0, 5, 5, 5, 10, 10, 10, 0},
}};
inline constexpr star_table great_star_table{{
    {0, 1, 1, 1, 1, 1, 2, 3, 2, 0},
    {1, 1, 1, 1, 1, 1, 1, 2, 2, 0},
    {1, 1, 1, 1, 1, 1, 2, 1, 2, 0},
    {1, 1, 1, 1, 1, 1, 3, 3, 0, 0},
    {1, 1, 1, 1, 1, 1, 3, 4, 4, 0},
    {0, 1, 1, 2, 1, 5, 5, 0, 4, 0},
    {1, 2, 1, 2, 5, 4, 5, 5, 5, 0},
    {0, 2, 2, 2, 2, 5, 5, 5, 5, 0},
    {3, 0, 4, 4, 5, 0, 5, 5, 5, 0},
    {0, 5, 5, 5, 5, 5, 0, 10, 10, 0},
}};
