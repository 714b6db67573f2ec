/*
 * Implements the village-eater moves shared by both fights. Each attack reads state_timer for its
 * frame and ends through end_attack, which sets the next state and zeroes the timer; the walk
 * counts to 30 and leaves the next choice to the fight's think. sight stores the player's offset
 * in param_a and param_b, and sighting turns it into the angle a boulder is thrown at.
 */
#include "enemies/matosu_common.h"

#include <cmath>

#include "core/sound_catalogue.h"

namespace {

using angles::pi;
using angles::three_half_pi;

constexpr image_group sheet = images("Image\\matosu.png");
constexpr int32_t walking_cell = 2;

constexpr sound_ref rocks_sound = sound("Sound\\ulvaq09.wav");

constexpr int32_t rock_kind = 13;
constexpr int32_t boulder_kind = 93;

constexpr int32_t drift = 3;  // while falling
constexpr int32_t walk_speed = 4;
constexpr int32_t rise_speed = 3;

// 30 frames, blinking from frame 15, silent; the body stops hurting at once.
constexpr dying_sequence dying_frames_of_eater{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .death_sound = false};

}  // namespace

void village_eater::begin_frame() {
  start_dying_when_beaten();
  scratch = random_up_to(100);
}

void village_eater::end_attack(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}

bool village_eater::player_is_higher(const UNIT& player) const {
  return centre_y(player) < centre_y(*this);
}

// Cells 0 and 1 by turns, five frames each.
void village_eater::attacking_pose() { image = sheet_cell(sheet, (state_timer / 5) % 2); }

void village_eater::trail_pose() { record(3, state_timer, 5, x, y, image, facing); }

void village_eater::falling() {
  // While falling it slides 3 px a frame: +3 for facing 1, -3 otherwise.
  move(facing == 1 ? drift : -drift, 0);
  image = sheet_cell(sheet, walking_cell);
}

bool village_eater::walk(bool counts_steps) {
  record(8, state_timer, 3, x, y, image, facing);
  walk_step(walk_speed);
  if (counts_steps) ++anim_counter;
  image = sheet_cell(sheet, walking_cell);
  // The timer stops at 30, so later calls keep returning true until end_attack clears it.
  if (state_timer < walk_frames) ++state_timer;
  return state_timer == walk_frames;
}

void village_eater::rock_pair(int32_t at_x, int32_t at_y) {
  play_sound(rocks_sound, 1, 1);
  fire_shot(power, at_x, at_y, 0.0, rock_kind);
  fire_shot(power, at_x, at_y, 1.0, rock_kind);
}

void village_eater::boulder(double angle) {
  // Every boulder starts at (-100, -200) from the centre.
  fire_shot(power, centre_x(*this) - 100, centre_y(*this) - 200, angle, boulder_kind);
}

void village_eater::sight(const UNIT& player) {
  param_b = centre_y(player) - centre_y(*this) + 100;
  param_a = centre_x(player) - centre_x(*this);
}

double village_eater::sighting() const { return std::atan2(static_cast<double>(param_b), static_cast<double>(param_a)); }

void village_eater::charge_step(int32_t speed) { walk_step(speed); }

void village_eater::rock_column() {
  attacking_pose();
  const int32_t t = state_timer;
  // The pairs walk down the body from y + 35 to y + 350.
  if (t >= 30 && t <= 94 && t % 3 == 0) rock_pair(centre_x(*this) - 5, y + 5 * t - 115);
  // Incremented after the read, so t = 120 is the last frame.
  ++state_timer;
  if (state_timer >= 121) end_attack(1);
}

void village_eater::boulder_spread(const UNIT& player) {
  const int32_t t = ++state_timer;
  face_player(player);
  attacking_pose();
  if (t == 60) sight(player);
  // At -pi/8, 0 and +pi/8 around the sighting.
  if (t == 60 || t == 80 || t == 100) boulder(sighting() - pi / 8 + (t - 60) * pi / 160);
  if (t == 200) end_attack(1);
}

void village_eater::rise_and_fan(const UNIT& player) {
  flying = 1;
  const int32_t t = ++state_timer;
  face_player(player);
  attacking_pose();
  // Straight through the tiles, up and back down by the same 87 px.
  if (t < 30) y -= rise_speed;
  // At t = 60 both boulders go straight up together; t = 90 gives the widest pair.
  if (t >= 60 && t <= 90 && t % 5 == 0) {
    // Seven pairs opening from straight up to 3pi/4 either side.
    boulder(three_half_pi + (t - 60) * pi / 40);
    boulder(three_half_pi - (t - 60) * pi / 40);
  }
  if (t >= 100 && t <= 128) y += rise_speed;
  // flying stays set long after the descent ends at 128, until the attack ends at 241.
  if (t >= 241) {
    flying = 0;
    end_attack(1);
  }
}

void village_eater::dying() { run_dying(dying_frames_of_eater); }
