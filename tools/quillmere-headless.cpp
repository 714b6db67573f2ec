// Plays the real game in headless mode (see tools/lib/headless_runner.h).
#include "core/game_main.h"
#include "tools/lib/headless_runner.h"

int main(int argc, char** argv) { return run_headless(argc, argv, game_main); }
