#!/usr/bin/env bash
# Builds kelvane twice with warnings as errors, Release and ASan + UBSan, and runs every test in both.
# The program starts no thread, so the ThreadSanitizer build (-DKELVANE_TSAN=ON: the ECO engine's and
# the apply command's tests) is not part of this run; build it by hand if a thread comes back.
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
  # The tests that read ../shared skip themselves without it; say how many.
  if [[ ! -d ../shared/data ]]; then
    local n
    n=$(ctest --test-dir "$dir" -N -L shared | sed -n 's/^Total Tests: //p')
    echo "note: ../shared/data is absent: ${n:-0} tests labelled shared were skipped"
  fi
}

echo "== Release build and tests"
run build/release -DCMAKE_BUILD_TYPE=Release
echo "== ASan + UBSan build and tests"
run build/asan -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_BENCH=OFF
