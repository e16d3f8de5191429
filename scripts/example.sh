#!/usr/bin/env bash
# Builds kelvane and runs it on the bundled example library and netlist:
# checks the library, plans the ECO (report and script), applies the script
# to the netlist, shows the patch as a diff against the input and proves the
# patched netlist equivalent to the original.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build/release kelvane
k=build/release/cmd/kelvane/kelvane
out=build/example
mkdir -p "$out"

set -x
"$k" libcheck -lib examples/example.lib
"$k" gen -lib examples/example.lib -netlist examples/example.v -out "$out/example_eco.tcl" -report -verbose \
  -gof "$out/example_lec.pl" -lec "$out/example_lec.do"
cat "$out/example_eco.tcl"
"$k" apply -lib examples/example.lib -netlist examples/example.v -eco "$out/example_eco.tcl" \
  -out "$out/example_eco.v" -report
diff -u examples/example.v "$out/example_eco.v" || true
"$k" verify -lib examples/example.lib -golden examples/example.v -revised "$out/example_eco.v" -report -verbose
