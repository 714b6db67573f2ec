#!/usr/bin/env bash
# The game itself without a display, or beside another copy of itself: one
# line saying why on the error output, nothing else, and a failing exit.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir run

# expect NAME TEXT COMMAND...: the game fails with exactly "quillmere: TEXT".
expect() {
  local name="$1" text="$2"
  shift 2
  local status=0
  "$@" > out.txt 2> err.txt || status=$?
  [ "$status" -ne 0 ] || { echo "start_refusals: $name: the game started"; exit 1; }
  [ ! -s out.txt ] || { echo "start_refusals: $name: printed on its output:"; cat out.txt; exit 1; }
  [ "$(cat err.txt)" = "quillmere: $text" ] \
    || { echo "start_refusals: $name: said:"; cat err.txt; exit 1; }
}

no_display="no display to show the game on (DISPLAY or WAYLAND_DISPLAY must name a running display server)"
second_copy="another copy of the game is already running for this user"
quiet=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR TMPDIR="$work/run")

expect "no display" "$no_display" "${quiet[@]}" "$build/quillmere"
expect "a display with no server" "$no_display" "${quiet[@]}" DISPLAY=:93 "$build/quillmere"
expect "offscreen driver" "$no_display" "${quiet[@]}" SDL_VIDEODRIVER=offscreen "$build/quillmere"
# Another copy holds the per-user lock in the temporary folder.
expect "second copy" "$second_copy" flock "$work/run/Quillmere-$(id -u).instance.lock" \
  "${quiet[@]}" "$build/quillmere"
[ ! -e save.dat ] && [ ! -e setting.dat ] || { echo "start_refusals: files were written"; exit 1; }
echo "start_refusals: ok"
