#include "core/stagemanager.h"

#include "actors/deer.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

stagemanager::stagemanager(deer& player) {
  create_stage(player.get_stage_no());
  stage_built = 1;
}

stagemanager::~stagemanager() {
  live_stage.reset();
  current_stage = nullptr;
}

void stagemanager::enter_stage(deer& player, int32_t number) {
  stage_built = 0;
  player.set_stage_no(number);
  create_stage(number);
  frame_counter = 0;
  current_stage->clock_wraps = 0;
  play_bgm(current_stage->bgm);
  player.x = current_stage->start_x;
  player.y = current_stage->start_y;
  stage_built = 1;
}

void stagemanager::check_doors(deer&) { stage_built = 0; }

void stagemanager::create_stage(int32_t) {
  auto built = std::make_unique<STAGE>();
  live_stage = std::move(built);
  current_stage = live_stage.get();
}
