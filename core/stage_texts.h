// The four texts of every field-map cell: the stage's name, the day and time
// of the story, the clear goal and the great goal with their rewards. The
// texts are code-page-932 bytes; the longest is 30 bytes.
#pragma once

#include <array>
#include <cstdint>

// One stage text buffer: any text of the table with its terminating zero.
using stage_text = std::array<char, 60>;

// Fills the four texts of a stage number (cells 0-98, door rooms 100-151,
// the opening stage 200). A cell with units digit 9 and the numbers 99-199
// give an empty name and leave the other three as they were; numbers below
// 0 or above 200 write nothing.
void stage_texts(int32_t stage, stage_text& name, stage_text& info,
                 stage_text& clear_goal, stage_text& great_goal);
