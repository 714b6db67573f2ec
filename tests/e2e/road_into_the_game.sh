#!/usr/bin/env bash
# A new game in an empty folder: the title, the field map zooms into the
# opening stage by itself, the controls page and the king's talk, back on
# the map with cell 0 open; cell 0 entered, the walk to the goal, the clear
# sequence, the award, cell 0 cleared with its neighbours revealed and the
# save written. A second run in the same folder starts on the map with
# that progress.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/quillmere-assets" "$work/game" > /dev/null

{
  echo "100 z"                                          # leave the title
  for f in $(seq 151 2 179); do echo "$f down"; done    # the controls page
  echo "180-400 right"                                  # up the hall's steps
  for f in $(seq 190 12 389); do echo "$f x"; done
  for f in 430 440 450 460; do echo "$f up"; done       # talk to the king
  for f in $(seq 431 2 599); do echo "$f down"; done    # his twelve pages
  echo "620 z"                                          # enter cell 0
  echo "680-900 right"                                  # walk to the goal
  for f in $(seq 1141 2 1171); do echo "$f down"; done  # the clear award
} > "$work/input.txt"

"$build/quillmere-headless" --workdir "$work/game" --input "$work/input.txt" \
  --flips 1400 --shots 600,700,900,1300 --out "$work/out"

log="$work/out/sound.log"
summary="$work/out/summary.json"
fail() { echo "road_into_the_game: $1"; echo "--- sound.log"; cat "$log"; echo "--- summary.json"; cat "$summary"; exit 1; }
first_flip() { awk -v e="$1" '{ f = $1; $1 = ""; if (substr($0, 2) == e) { print f; exit } }' "$log"; }

# The opening stage: entered by the zoom, its music, thirteen pages, silence.
[ "$(first_flip 'play Sound\stageenter.wav')" = 130 ] || fail "the map did not zoom into the opening stage"
[ "$(first_flip 'music 3')" = 161 ] || fail "the opening stage's music did not start at flip 161"
[ "$(awk '$1 < 600 && $3 == "Sound\\page.wav"' "$log" | wc -l)" -eq 13 ] \
  || fail "the opening stage did not show the controls page and the king's twelve pages"
[ "$(first_flip 'music 16')" = 100 ] || fail "the title music was not silenced"
awk '$1 > 500 && $1 < 600' "$log" | grep -q ' music 16$' || fail "the king's talk did not end in silence"

# Cell 0: entered, the town's music, the clear sequence's fanfare, the award.
[ "$(awk '$1 >= 600 && $3 == "Sound\\stageenter.wav"' "$log" | head -n 1 | cut -d' ' -f1)" = 620 ] \
  || fail "cell 0 was not entered at the press"
[ "$(awk '$1 >= 600 && $2 == "music"' "$log" | head -n 1)" = "651 music 7" ] || fail "the town's music did not start"
grep -q ' play Sound\\fanfa.mp3$' "$log" || fail "no clear sequence"
[ "$(awk '$1 > 1100 && $3 == "Sound\\page.wav"' "$log" | wc -l)" -eq 1 ] || fail "no clear award page"
[ "$(awk '$3 == "Sound\\stageopen.wav"' "$log" | wc -l)" -eq 2 ] || fail "no reveal"

grep -qE '"scene_mode": 1\b' "$summary" || fail "the run is not back on the field map"
grep -qE '"field_map": \{"state": 0, "column": 0, "row": 0\}' "$summary" || fail "the map is not browsing cell 0"
grep -qE '"clear_state": 2\b' "$summary" || fail "the town was not cleared"
grep -qE '"clock": 172\b' "$summary" || fail "the town's time is not 172 frames"

# The save: cell 0 cleared with its best time, cells 1 and 10 revealed (open).
save="$work/game/save.dat"
[ -f "$save" ] || fail "no save.dat"
int_at() { od -An -t d4 -j "$1" -N 4 "$save" | tr -d ' '; }
[ "$(int_at 411)" = 2 ] || fail "cell 0 is not cleared in the save"
[ "$(int_at 415)" = 1 ] || fail "cell 1 is not open in the save"
[ "$(int_at 531)" = 1 ] || fail "cell 10 is not open in the save"
[ "$(int_at 451)" = 172 ] || fail "cell 0's best time is not saved"

# Frames: the player drawn in the town (flip 700) and gone from that spot
# once it walked on (900); on the map cell 0 cleared and cell 1 revealed.
pixel() { "$build/quillmere-pixel" "$work/out/$(printf 'flip-%06d.png' "$1")" "$2" "$3"; }
[ "$(pixel 700 95 295)" != "$(pixel 900 95 295)" ] || fail "the player is not drawn"
[ "$(pixel 600 20 90)" != "$(pixel 1300 20 90)" ] || fail "cell 0 is drawn the same before and after its clear"
[ "$(pixel 600 40 120)" != "$(pixel 1300 40 120)" ] || fail "cell 1 is drawn the same hidden and revealed"
[ "$(pixel 600 290 320)" = "$(pixel 1300 290 320)" ] || fail "a hidden cell changed"

# A second run in the same folder starts on the map, not in the opening stage.
echo "100 z" > "$work/input2.txt"
"$build/quillmere-headless" --workdir "$work/game" --input "$work/input2.txt" \
  --flips 250 --no-raster --out "$work/out2"
log="$work/out2/sound.log"
summary="$work/out2/summary.json"
grep -q 'stageenter' "$log" && fail "the second run entered a stage"
grep -qE '"scene_mode": 1\b' "$summary" || fail "the second run is not on the field map"
grep -qE '"field_map": \{"state": 0,' "$summary" || fail "the second run's map is not browsing"
echo "road_into_the_game: ok"
