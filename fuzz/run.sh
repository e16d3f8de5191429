#!/usr/bin/env bash
# Runs one fuzz target built by fuzz/build.sh at the lowest priority, with
# its corpus in build/fuzz/corpus/TARGET seeded from the examples, the test
# fixtures and, when present, ../shared/data. Findings land in
# build/fuzz/findings/TARGET; the last lines of the log give the executions
# per second.
#
# Usage: fuzz/run.sh TARGET [seconds, default 300] [extra libFuzzer flags...]
#        FUZZ_LOG=path puts the log elsewhere.
#        TARGET is one of liberty, logic, verilog, tcl, eco, gen_apply, verify.
set -euo pipefail
cd "$(dirname "$0")/.."
t=${1:?usage: fuzz/run.sh TARGET [seconds]}
secs=${2:-300}
shift $(( $# >= 2 ? 2 : 1 ))
bin=build/fuzz/${t}_fuzz
[ -x "$bin" ] || { echo "no $bin; run fuzz/build.sh first" >&2; exit 1; }
corpus=build/fuzz/corpus/$t
seeds=build/fuzz/seeds/$t
findings=build/fuzz/findings/$t
mkdir -p "$corpus" "$seeds" "$findings"
shared=../shared/data

# cells: one seed per cell group of a library (the library header and that
# cell), up to 40 a file.
cells() {
  awk -v dir="$seeds" -v tag="$(basename "$1" .lib)" '
    /^[ \t]*cell[ \t]*\(/ && depth == 1 { if (n < 40) { out = sprintf("%s/%s_%03d.lib", dir, tag, n++); print "library (seed) {" > out } else out = "" ; start = depth }
    { if (out != "" && depth >= 1) print >> out
      opens = gsub(/\{/, "{"); closes = gsub(/\}/, "}"); depth += opens - closes
      if (out != "" && depth == start) { print "}" >> out; close(out); out = "" } }
  ' "$1"
}

case $t in
  liberty)
    cp examples/example.lib "$seeds/"
    for f in "$shared"/libs/*/*.lib; do [ -f "$f" ] && cells "$f"; done
    max=65536 ;;
  logic)
    cat examples/example.lib "$shared"/libs/*/*.lib 2>/dev/null |
      grep -oE '(function|state_function|next_state|clocked_on|enable|data_in)[ \t]*:[ \t]*"[^"]*"' |
      sed -E 's/^[^"]*"//; s/"$//' | sort -u | head -400 |
      awk -v dir="$seeds" '{ f = sprintf("%s/f%04d", dir, NR); printf "%s", $0 > f; close(f) }'
    max=512 ;;
  verilog|gen_apply)
    cp examples/example.v "$seeds/"
    for f in "$shared"/netlists/countdown_asap7_gated.v "$shared"/netlists/gated_clock4.v; do
      [ -f "$f" ] && cp "$f" "$seeds/"
    done
    max=16384 ;;
  verify)
    # One netlist, and pairs split at the marker line: the example against
    # itself and against the netlist apply makes of it.
    cp examples/example.v tests/testdata/verify/design.v "$seeds/"
    { cat examples/example.v; echo '// revised'; cat examples/example.v; } >"$seeds/pair_same.v"
    { cat examples/example.v; echo '// revised'; cat tests/testdata/apply/example_patched.v; } >"$seeds/pair_eco.v"
    max=16384 ;;
  tcl|eco)
    cp internal/transform/testdata/*.tcl tests/testdata/gen/*.tcl "$seeds/" 2>/dev/null || true
    max=16384 ;;
  *) echo "unknown target $t" >&2; exit 1 ;;
esac

log=${FUZZ_LOG:-build/fuzz/$t.log}
echo "fuzzing $t for $secs s; log in $log"
nice -n 19 "$bin" "$corpus" "$seeds" -max_total_time="$secs" -max_len="$max" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@" >"$log" 2>&1 || true
grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|stat::peak_rss_mb)' "$log" || true
ls "$findings"
