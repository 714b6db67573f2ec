// The game's entry function: start-up, the three loops and shutdown.
// Returns -1 when the platform cannot start, else 0.
#pragma once

int game_main();

// After the options page saved a changed Screen setting: windowed when it is
// nonzero. Loaded images and fonts survive the switch and are kept.
void apply_window_mode();
