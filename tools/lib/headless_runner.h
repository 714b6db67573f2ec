// The headless runner: plays an entry function in headless mode with the
// options of the command line, then writes OUT/summary.json.
//   --workdir DIR  --input FILE  --flips N  --seed N  --no-raster
//   --shots LIST   --out DIR     (--help prints the usage)
#pragma once

// 0 when the run ended normally; 1 when the kit could not start; 2 for a
// bad command line, a bad input script or an output that could not be written.
int run_headless(int argc, char** argv, int (*entry)());

// Runs the entry function in the current folder, headless mode enabled,
// with the game's key configuration read again from this folder first.
int play_in_current_folder(int (*entry)());
