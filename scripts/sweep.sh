#!/usr/bin/env bash
# Runs every real netlist under a data directory through the whole flow:
# verify of the netlist against itself, then gen (again with the options of
# its hint when it gives one), apply and verify of the conversion. Prints a
# line per netlist and a count of each outcome; the files go to a temporary
# directory that is removed at the end (KEEP=1 keeps it).
#
#   scripts/sweep.sh [kelvane binary] [data directory]
#
# The library of a netlist is chosen by the cell names it uses.
set -u

bin=${1:-build/release/cmd/kelvane/kelvane}
data=${2:-../shared/data}
bin=$(realpath "$bin")
data=$(realpath "$data")
work=$(mktemp -d)
[ "${KEEP:-0}" = 1 ] || trap 'rm -rf "$work"' EXIT

libsFor() {
  local v=$1
  if grep -q 'sky130_fd_sc_hd__' "$v"; then
    echo "$data/libs/sky130hd/sky130hd_tt.lib"
  elif grep -q 'gf180mcu_fd_sc_' "$v"; then
    echo "$data"/libs/gf180mcu/*.lib
  elif grep -q '_ASAP7_' "$v"; then
    echo "$data"/libs/asap7/*.lib
  else
    echo "$data/libs/nangate45/nangate45_typ.lib"
  fi
}

# firstLine prints the first line of a file that starts with one of the
# given words, without the word.
firstLine() {
  local f=$1
  shift
  grep -m1 -E "^($(IFS='|'; echo "$*")): " "$f" | sed -E 's/^[a-z]+: //'
}

declare -A count
tally() { count[$1]=$(( ${count[$1]:-0} + 1 )); }

for v in "$data"/netlists/*.v; do
  name=$(basename "$v" .v)
  libArgs=()
  for l in $(libsFor "$v"); do libArgs+=(-lib "$l"); done
  out="$work/$name"
  mkdir -p "$out"

  "$bin" verify "${libArgs[@]}" -golden "$v" -revised "$v" >"$out/self.out" 2>"$out/self.err"
  case $? in
    0) self="equivalent"; tally "self equivalent" ;;
    3) self="NOT EQUIVALENT: $(head -1 "$out/self.out")"; tally "self not equivalent" ;;
    *) self="refused: $(firstLine "$out/self.err" error)"; tally "self refused" ;;
  esac

  genArgs=()
  "$bin" gen "${libArgs[@]}" -netlist "$v" -out "$out/eco.tcl" >"$out/gen.out" 2>"$out/gen.err"
  st=$?
  hint=$(grep -m1 -oE -- "-clock-cell '[^']+'" "$out/gen.err" | sed -E "s/-clock-cell '(.*)'/\1/")
  if [ -n "$hint" ]; then
    genArgs=(-clock-cell "$hint")
    "$bin" gen "${libArgs[@]}" -netlist "$v" "${genArgs[@]}" -out "$out/eco.tcl" >"$out/gen.out" 2>"$out/gen.err"
    st=$?
  fi
  if [ $st -ne 0 ]; then
    echo "$name: self: $self; gen${genArgs[*]:+ ${genArgs[*]}}: refused: $(firstLine "$out/gen.err" error)"
    grep '^  ' "$out/gen.err"
    tally "gen refused"
    continue
  fi
  wrote=$(grep -m1 '^wrote ECO script' "$out/gen.out" | sed -E 's/.*\((.*)\)/\1/')
  tally "converted"

  if ! "$bin" apply "${libArgs[@]}" -netlist "$v" -eco "$out/eco.tcl" -out "$out/eco.v" >"$out/apply.out" \
      2>"$out/apply.err"; then
    echo "$name: self: $self; gen${genArgs[*]:+ ${genArgs[*]}}: $wrote; apply refused: $(firstLine "$out/apply.err" error)"
    tally "apply refused"
    continue
  fi
  "$bin" verify "${libArgs[@]}" -golden "$v" -revised "$out/eco.v" >"$out/verify.out" 2>"$out/verify.err"
  case $? in
    0) conv="equivalent"; tally "conversion equivalent" ;;
    3) conv="NOT EQUIVALENT: $(head -1 "$out/verify.out")"; tally "conversion not equivalent" ;;
    *) conv="refused: $(firstLine "$out/verify.err" error)"; tally "conversion refused" ;;
  esac
  echo "$name: self: $self; gen${genArgs[*]:+ ${genArgs[*]}}: $wrote; verify: $conv"
done

echo
for k in "${!count[@]}"; do echo "$k: ${count[$k]}"; done | sort
[ "${KEEP:-0}" = 1 ] && echo "files kept in $work"
exit 0
