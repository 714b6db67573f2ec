#!/usr/bin/env bash
# "KeyConfig.ini" is read from the run's --workdir, not from the folder the
# runner was started in: only the workdir's button (Q) leaves the title.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/quillmere-assets" "$work/game" > /dev/null
every_button() {
  for key in Attack Jump Action ManaWeaponChange ManaWeaponUse Pause; do echo "$key:$1"; done
}
mkdir "$work/start"
every_button 7 > "$work/start/KeyConfig.ini"  # W: must be ignored
every_button 6 > "$work/game/KeyConfig.ini"   # Q
printf '# Z and W do nothing, Q leaves the title\n40 z\n60 w\n80 q\n' > "$work/input.txt"

cd "$work/start"
"$build/quillmere-headless" --workdir "$work/game" --input "$work/input.txt" \
  --flips 100 --no-raster --out "$work/out"
log="$work/out/sound.log"
enter="$(grep -F ' play Sound\enter.wav' "$log" | head -n 1 | cut -d' ' -f1)"
[ "$enter" = 80 ] || { echo "key_config_workdir: the title was left at flip '$enter', not 80"; cat "$log"; exit 1; }
echo "key_config_workdir: ok"
