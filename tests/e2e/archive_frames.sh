#!/usr/bin/env bash
# The game draws the same frames and plays the same sounds whether its
# assets come from loose folders, from "Image.hal" and "Sound.hal" alone, or
# from a mix of the two.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/quillmere-assets" "$work/loose" > /dev/null

mkdir -p "$work/packed" "$work/mixed"
"$build/quillmere-pack" "$work/loose/Image" "$work/packed/Image.hal"
"$build/quillmere-pack" "$work/loose/Sound" "$work/packed/Sound.hal" --version 5
cp "$work/packed/Image.hal" "$work/mixed/"
cp -r "$work/loose/Sound" "$work/mixed/"
[ ! -e "$work/packed/Image" ] && [ ! -e "$work/packed/Sound" ]

cat > "$work/input.txt" <<'SCRIPT'
100 z
180 esc
SCRIPT

shots=20,110,125,160
for kind in loose packed mixed; do
  "$build/quillmere-headless" --workdir "$work/$kind" --input "$work/input.txt" \
    --flips 400 --seed 7 --shots "$shots" --out "$work/out-$kind" > /dev/null
done

fail() { echo "archive_frames: $1"; exit 1; }
for kind in packed mixed; do
  for flip in 20 110 125 160; do
    name=$(printf 'flip-%06d.png' "$flip")
    [ -s "$work/out-loose/$name" ] || fail "no frame $name from loose files"
    cmp -s "$work/out-loose/$name" "$work/out-$kind/$name" \
      || fail "frame $flip differs between loose files and $kind assets"
  done
  cmp -s "$work/out-loose/sound.log" "$work/out-$kind/sound.log" \
    || fail "sound log differs between loose files and $kind assets"
done
# The frames really show pictures: the title differs from a black screen.
cmp -s "$work/out-loose/flip-000020.png" "$work/out-loose/flip-000160.png" \
  && fail "the title frame equals the game-loop frame"
echo "archive_frames: ok"
