#!/usr/bin/env bash
# Builds kelvane three times with warnings as errors: Release and ASan + UBSan, each running every
# test, and ThreadSanitizer, running the ECO engine's and the apply command's tests.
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
echo "== ThreadSanitizer build, ECO engine and apply command tests"
run build/tsan -DCMAKE_BUILD_TYPE=Debug -DKELVANE_TSAN=ON -DKELVANE_BENCH=OFF
