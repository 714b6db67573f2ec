#!/usr/bin/env bash
# The title on the placeholder set: title music at start-up, a press at flip
# 100 leaves it (silence and the enter sound), the 30-pass transition, the
# game loop's field map entering the opening stage of a new game, and Esc
# at flip 200 ends the run.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/quillmere-assets" "$work/game" > /dev/null
[ "$(ls "$work/game/Image" | wc -l)" -eq 311 ] || { echo "expected 311 pictures"; exit 1; }
[ "$(ls "$work/game/Sound" | grep -c '\.wav$')" -eq 114 ] || { echo "expected 114 effects"; exit 1; }

cat > "$work/input.txt" <<'SCRIPT'
# press attack once on the title, Esc in the game loop
100 z
200 esc
SCRIPT

"$build/quillmere-headless" --workdir "$work/game" --input "$work/input.txt" \
  --flips 1000 --no-raster --out "$work/out"

log="$work/out/sound.log"
summary="$work/out/summary.json"
fail() { echo "title_flow: $1"; echo "--- sound.log"; cat "$log"; echo "--- summary.json"; cat "$summary"; exit 1; }

[ "$(head -n 1 "$log")" = "0 music 6" ] || fail "start-up does not play music 6 first"
grep -qxF '100 play Sound\enter.wav' "$log" || fail "no enter sound at the press"
grep -qxF '100 music 16' "$log" || fail "the title music is not silenced at the press"
[ "$(grep -E ' music [0-9]+$' "$log" | sed -n 2p)" = "100 music 16" ] \
  || fail "the title music changed before the press"
grep -q '^[0-9]* play ' <(grep -v -xF '100 play Sound\enter.wav' "$log" | awk '$1 < 130') \
  && fail "a sound played in the title or the transition besides the enter sound"

grep -qE '"flips": 200\b' "$summary" || fail "the run did not end at flip 200"
grep -qE '"exit": "esc"' "$summary" || fail "the run did not end by Esc"
# A new game: the field map's first pass zooms into the opening stage.
grep -qxF '130 play Sound\stageenter.wav' "$log" || fail "the field map did not enter the opening stage"
grep -qE '"scene_mode": -1\b' "$summary" || fail "the game loop is not in a stage"
grep -qE '"stage": 200\b' "$summary" || fail "the stage is not the opening stage"
echo "title_flow: ok"
