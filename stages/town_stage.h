// The town pattern: talking townsfolk and a shop registered as objects, a
// duel-giver whose talk sends the player into the town's duel room, the
// signboards of time targets that grant a weapon technique, and the goal
// whose touch clears the town. A town class derives from town_stage with
// its counts, and gives its values in its build and its plan.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "actors/deer.h"
#include "core/messenger.h"
#include "core/skillshop.h"
#include "enemies/goalkun.h"
#include "enemies/step.h"
#include "stages/stage_frame.h"

// A best time of a cell that a signboard asks for: at most limit frames,
// of a great clear ("グレート") or of any clear ("クリア").
struct time_target {
  int32_t cell = 0;
  int32_t limit = 0;
  bool great = true;
};

struct signboard_plan {
  int32_t x = 0;
  int32_t y = 0;
  std::array<const char*, 4> lines{"", "", "", ""};
  std::array<time_target, 3> targets{};
  std::size_t target_count = 0;
  std::array<const char*, 4> congratulation{"", "", "", ""};
  int32_t technique = 0;  // entry of the player's techniques it grants
};

struct town_plan {
  int32_t goal_x = 0;
  int32_t goal_y = 0;
  int32_t duel_x = 0;  // the player's start in the duel room
  int32_t duel_y = 0;
  int32_t duel_stage = 0;
};

// True when both pages of every signboard fit the window; town tables
// check themselves with it at compile time.
constexpr bool signs_fit(std::span<const signboard_plan> signs) {
  for (const signboard_plan& s : signs) {
    const page_text pages[] = {
        {s.lines[0], s.lines[1], s.lines[2], s.lines[3]},
        {s.congratulation[0], s.congratulation[1], s.congratulation[2], s.congratulation[3]},
    };
    if (!pages_fit(pages)) return false;
  }
  return true;
}

namespace town {
inline constexpr int32_t bgm = 7;
inline constexpr int32_t signboard_look = 6;

// Pages that several towns share.
inline constexpr page_text teacher_hello{"おおエレレレか！", "調子はどうじゃ・・・？", "", "", 3, 1};
inline constexpr page_text hero_sensei{"先生！", "", "", "", 1, 0};
inline constexpr page_text teacher_training{"暇だからワシが鍛えてやろう！",
                                            "ワシに勝ったらグレート特典として", "HPを鍛えてやる！", "",
                                            3, 1};
// The townsfolk of the human towns: their look and their face.
inline constexpr int32_t human_look = 12;
inline constexpr int32_t human_face = 8;
// The villagers' food, told in the human towns.
inline constexpr std::array<page_text, 2> mighty_food{{
    {"塩ジャケをご飯にのせてお茶をかける。", "", "", "", human_face, 1},
    {"それが我等のマイティフード。", "", "", "", human_face, 1},
}};
// The other world's folk on the two worlds.
inline constexpr page_text second_world{"この世界の他に、もう一つの世界がある。", "強い者だけが、",
                                        "二つの世界を行き来できるのです。", "", 18, 1};

// Every target met by the player's best times now.
bool targets_met(const deer& player, const signboard_plan& sign);
// One frame of a signboard: its pages in the first frame, then the talk
// and the grant.
void run_signboard(Messenger& board, const signboard_plan& sign, deer& player);
}  // namespace town

template <std::size_t Folk, std::size_t Signs, std::size_t Goals>
class town_stage : public stage_frame {
 public:
  void script(deer& player) override {
    if (duel_giver.update(player) == OBJECT::update_modal) {
      open_immediate_door(plan_.duel_x, plan_.duel_y, plan_.duel_stage);
    }
    if (touches_goal(goals[0], player) && clear_state != 1) clear_state = 1;
    for (std::size_t i = 0; i < Signs; ++i) town::run_signboard(signboards[i], signs_[i], player);
  }

  void place_enemies() override { spawn_enemy(goals, plan_.goal_x, plan_.goal_y, 1); }

  void draw_extra() override {
    if (duel_giver.active != 0) duel_giver.draw();
    for (const Messenger& board : signboards) {
      if (board.active != 0) board.draw();
    }
  }

  std::array<Messenger, Folk> townsfolk{};
  Messenger duel_giver;
  std::array<Messenger, Signs> signboards{};
  std::array<goalkun, Goals> goals{};
  skillshop shop;

 protected:
  town_stage(const town_plan& plan, std::span<const signboard_plan, Signs> signs)
      : plan_(plan), signs_(signs) {}

  // The values every town shares: its music, no doors, the goal's slots.
  template <std::size_t Slots>
  void build_town_base() {
    bgm = town::bgm;
    door_count = 0;
    use_enemy_slots<Slots>(goals);
  }

 private:
  town_plan plan_;
  std::span<const signboard_plan, Signs> signs_;
};

// Where a still board stands (top-left, pixels).
struct board_point {
  int32_t x = 0;
  int32_t y = 0;
};

// A town of the other world whose right edge is climbed on two still
// boards. Its five slots are filled by the same unguarded calls every
// frame, the goal first, so duplicates stack on the same points until
// every slot holds a live unit; the goal test looks at goal 0 alone.
template <std::size_t Signs>
class boarded_town : public town_stage<5, Signs, 5> {
  using base = town_stage<5, Signs, 5>;

 public:
  void place_enemies() override {
    base::place_enemies();
    for (const board_point& b : boards_) this->spawn_enemy(steps, b.x, b.y, 1);
  }

  std::array<step, 5> steps{};

 protected:
  boarded_town(const town_plan& plan, std::span<const signboard_plan, Signs> signs,
               const std::array<board_point, 2>& boards)
      : base(plan, signs), boards_(boards) {}

 private:
  std::array<board_point, 2> boards_{};
};
