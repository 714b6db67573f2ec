#!/usr/bin/env bash
# The headless runner in an empty folder: 120 flips, a frame saved at flip
# 60, the sound log and the summary written.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/quillmere-headless" --flips 120 --shots 60 --out "$work/out"
frame="$work/out/flip-000060.png"
for file in "$frame" "$work/out/sound.log" "$work/out/summary.json"; do
  [ -f "$file" ] || { echo "missing $file"; exit 1; }
done
# Width and height sit big-endian at bytes 16-23 of a PNG.
size="$(od -An -tu1 -j16 -N8 "$frame" | tr -s ' ')"
[ "$size" = " 0 0 2 128 0 0 1 224" ] || { echo "frame is not 640x480: $size"; exit 1; }
grep -q '"flips": 120' "$work/out/summary.json" || { cat "$work/out/summary.json"; exit 1; }
grep -q '"exit": "flips"' "$work/out/summary.json" || { cat "$work/out/summary.json"; exit 1; }
echo "runner smoke: ok"
