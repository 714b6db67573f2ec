// The game's entry function: start-up, the three loops and shutdown.
// Returns -1 when the platform cannot start, else 0.
#pragma once

int game_main();
