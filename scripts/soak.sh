#!/usr/bin/env bash
# Plays many whole games in a row in one headless run and checks that memory stays flat: the peak resident
# memory after the last game must be within a margin of the peak after the second (the first game fills
# the caches and loads every sound).
#
#   scripts/soak.sh [GAMES] [BINARY]     defaults: 20 games, build/dev/tavirelle
#   SOAK_MARGIN_KB=2048 scripts/soak.sh  the allowed growth
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-20}
binary=${2:-build/dev/tavirelle}
margin=${SOAK_MARGIN_KB:-2048}
game=assets/scripts/full-game.txt
[ -x "$binary" ] || { echo "soak: no game binary at $binary (build it first)" >&2; exit 2; }
[ "$games" -ge 2 ] || { echo "soak: at least 2 games" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tavirelle-soak-XXXXXX")
trap 'rm -rf "$work"' EXIT
# One game is the whole-game script up to its replay, without its pictures; each ends with a memory line.
body=$(sed -n '/^[a-z]/,$p' "$game" | grep -v '^shot ' | sed -n '1,/^expect-label startpage$/p')
for _ in $(seq "$games"); do
  printf '%s\nmemory\n' "$body"
done > "$work/soak.txt"

start=$(date +%s)
"$binary" --headless --script "$work/soak.txt" --save-dir "$work/saved" > "$work/out.txt" 2> "$work/log.txt" || { tail -5 "$work/log.txt" >&2; exit 1; }
seconds=$(( $(date +%s) - start ))
mapfile -t peaks < <(sed -n 's/^memory: rss \([0-9]*\) kB, peak \([0-9]*\) kB$/\2/p' "$work/out.txt")
mapfile -t rss < <(sed -n 's/^memory: rss \([0-9]*\) kB, peak \([0-9]*\) kB$/\1/p' "$work/out.txt")
[ "${#peaks[@]}" -eq "$games" ] || { echo "soak: expected $games memory lines, found ${#peaks[@]}" >&2; exit 1; }
for n in $(seq "$games"); do
  echo "soak: game $n: rss ${rss[n-1]} kB, peak ${peaks[n-1]} kB"
done
saved=$(ls "$work/saved" | wc -l)
growth=$(( peaks[games-1] - peaks[1] ))
echo "soak: $games games in ${seconds} s, $saved pictures saved; peak grew ${growth} kB from game 2 to game $games (allowed ${margin})"
[ "$saved" -eq "$games" ] || { echo "soak: expected $games saved pictures" >&2; exit 1; }
[ "$growth" -le "$margin" ]
