#!/usr/bin/env bash
# Runs one fuzzer of the fuzz preset for a while, then merges what it found that covers new code into the
# committed corpus (tests/fuzz/corpus/TARGET). Needs clang-14 and libclang-rt-14-dev.
#
#   scripts/fuzz.sh TARGET SECONDS [extra libFuzzer flags]     TARGET: a file name of tests/fuzz/targets/
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET SECONDS [flags]}
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS [flags]}
shift 2
corpus=tests/fuzz/corpus/$target
[ -d "$corpus" ] || { echo "fuzz: no corpus folder $corpus" >&2; exit 2; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4 >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/tavirelle-fuzz-$target-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$corpus"/* "$work"/
mkdir -p build/fuzz/findings
# Crashes, leaks and slow inputs are written to build/fuzz/findings/ for a test of their own.
# What was found before a crash is merged all the same; the crash's status is the script's.
status=0
build/fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/findings/"$target"- "$@" "$work" || status=$?
fresh=$(mktemp -d "${TMPDIR:-/tmp}/tavirelle-fuzz-merge-XXXXXX")
build/fuzz/tests/fuzz/fuzz_"$target" -merge=1 "$fresh" "$corpus" "$work" >/dev/null 2>&1
rm -rf "$corpus" && mv "$fresh" "$corpus" && chmod 755 "$corpus"
echo "fuzz: $target corpus now holds $(ls "$corpus" | wc -l) inputs"
exit "$status"
