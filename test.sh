#!/usr/bin/env bash
# Installs what is missing, builds into build/ and runs every test through CTest.
#   ./test.sh              the normal build
#   ./test.sh --sanitize   the same with the address and undefined-behaviour sanitizers (build/sanitize)
set -euo pipefail
cd "$(dirname "$0")"

build=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build=build/sanitize
  options+=(-DPELORIN_SANITIZE=ON -DPELORIN_BUILD_BENCH=OFF)
fi

scripts/install-deps.sh
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
