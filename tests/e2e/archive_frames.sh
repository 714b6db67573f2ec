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
# Archives above the game's folder are never opened: neither one named after
# its parent (holding game/Image/...) nor one named after the game's folder
# itself, each with a changed title picture. "Image.hal" beside "Image" in
# the game's folder still serves.
size_of() { head -c 24 "$1" | tail -c 8 | od -An -tx1; }
other=""
for candidate in "$work/loose/Image/"*.png; do
  if [ "$(basename "$candidate")" != title1.png ] &&
     [ "$(size_of "$candidate")" = "$(size_of "$work/loose/Image/title1.png")" ] &&
     ! cmp -s "$candidate" "$work/loose/Image/title1.png"; then
    other="$candidate"; break
  fi
done
[ -n "$other" ] || fail "no other picture of the title's size"
mkdir -p "$work/planted/game/Image" "$work/above/parent/game"
cp -r "$work/loose/Image" "$work/planted/game/"
cp "$other" "$work/planted/game/Image/title1.png"
"$build/quillmere-pack" "$work/planted" "$work/above/parent.hal" > /dev/null
"$build/quillmere-pack" "$work/planted/game" "$work/above/parent/game.hal" > /dev/null
cp "$work/packed/Image.hal" "$work/packed/Sound.hal" "$work/above/parent/game/"
"$build/quillmere-headless" --workdir "$work/above/parent/game" --input "$work/input.txt" \
  --flips 40 --seed 7 --shots 20 --out "$work/out-above" > /dev/null
cmp -s "$work/out-loose/flip-000020.png" "$work/out-above/flip-000020.png" \
  || fail "an archive above the game's folder changed the title frame"
# The planted title would show if it were read: the same archive inside the
# game's folder, as its Image.hal, changes the frame.
mkdir -p "$work/inside"
"$build/quillmere-pack" "$work/planted/game/Image" "$work/inside/Image.hal" > /dev/null
cp "$work/packed/Sound.hal" "$work/inside/"
"$build/quillmere-headless" --workdir "$work/inside" --input "$work/input.txt" \
  --flips 40 --seed 7 --shots 20 --out "$work/out-inside" > /dev/null
cmp -s "$work/out-loose/flip-000020.png" "$work/out-inside/flip-000020.png" \
  && fail "the changed title picture does not show in the title frame"

# The frames really show pictures: the title differs from a black screen.
cmp -s "$work/out-loose/flip-000020.png" "$work/out-loose/flip-000160.png" \
  && fail "the title frame equals the game-loop frame"
echo "archive_frames: ok"
