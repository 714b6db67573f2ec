// Program-wide values of the running game.
#pragma once

#include <cstdint>

#include "platform/platform.h"

class STAGE;

extern int32_t frame_counter;
extern int32_t saved_frame_counter;
extern STAGE* current_stage;  // never null once the stage manager is built
extern int32_t camera_x;      // top-left of the 640x480 view in stage pixels
extern int32_t camera_y;

// The four fonts of the game (create_fonts).
extern kit_handle font29;
extern kit_handle font20;
extern kit_handle font13;
extern kit_handle font10;
