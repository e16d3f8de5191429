#!/usr/bin/env bash
# Builds kelvane twice (Release, and ASan + UBSan) with warnings as errors and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
run() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DKELVANE_WERROR=ON "$@" >/dev/null
  ninja -C "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

echo "== Release build and tests"
run build/release -DCMAKE_BUILD_TYPE=Release
echo "== ASan + UBSan build and tests"
run build/asan -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_BENCH=OFF
