#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets of the parsers into build/fuzz (clang, libFuzzer,
# address and undefined-behaviour sanitizers) and runs each for a few seconds on a copy of its seeds.
#   fuzz/run.sh [SECONDS]   seconds per target, 5 by default
# Fails, naming each target that found a crash, leak, timeout or sanitizer error and its reproducer.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
build=build/fuzz

scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DPELORIN_BUILD_FUZZ=ON \
  -DPELORIN_BUILD_TESTS=OFF -DPELORIN_BUILD_BENCH=OFF -DPELORIN_BUILD_RUFFLE_VIEW=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

# The corpus copies and the targets' scratch files live in memory where the machine allows: the
# settings targets replace a file per input, and syncing it to a disk would take most of the run.
scratch_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
work=$(mktemp -d "$scratch_root/pelorin-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
artifacts=$PWD/$build/artifacts
export UBSAN_OPTIONS=print_stacktrace=1

failed=()
for source in fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  mkdir -p "$work/$name/corpus" "$work/$name/tmp" "$artifacts/$name"
  cp -R "fuzz/corpus/$name/." "$work/$name/corpus/"
  if TMPDIR="$work/$name/tmp" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
       -artifact_prefix="$artifacts/$name/" "$work/$name/corpus" >"$work/$name/log" 2>&1; then
    echo "fuzz_$name: $(grep -E '^Done [0-9]+ runs' "$work/$name/log")"
  else
    grep -vE '^#[0-9]+' "$work/$name/log" >&2 # the report without libFuzzer's progress lines
    echo "fuzz_$name FAILED: a crash, leak, timeout or sanitizer error (report above)." >&2
    echo "  reproducer in $artifacts/$name/; run it again with: $build/fuzz/fuzz_$name <file>" >&2
    failed+=("fuzz_$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "Every fuzz target ran ${seconds}s without a finding."
