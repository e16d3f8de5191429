#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ into build/fuzz (never part of the
# normal build or of scripts/test.sh). Installs clang 16 with libc++ first
# when missing (as root; otherwise prints the apt-get line and fails).
#
# The project's code and the targets are compiled by clang++-16 against
# libc++ (Debian's libstdc++ 12 hides std::expected from clang), with
# AddressSanitizer, UndefinedBehaviorSanitizer and fuzzer coverage; the
# link keeps libstdc++ for the fuzzer runtime and adds libc++.
#
# Usage: fuzz/build.sh [target...]   (default: every *_fuzz.cc; a target is
#        named like liberty_fuzz, and builds only the objects it links)
# Then:  fuzz/run.sh TARGET [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(clang-16 libclang-rt-16-dev libc++-16-dev libc++abi-16-dev libutf8proc-dev libcadical-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
  else
    echo "missing packages; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

cxx=clang++-16
launcher=
command -v ccache >/dev/null && launcher=ccache
out=build/fuzz
mkdir -p "$out"
# The program's version header, which the normal build generates.
cmake -DSRC="$PWD" -DVERSION=fuzz -DOUT="$out/gen/cmd/kelvane/version_gen.h" -P cmd/kelvane/version.cmake
flags="-std=c++2b -stdlib=libc++ -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined \
  -I$PWD -I$PWD/$out/gen -DKELVANE_SOURCE_DIR=\\\"$PWD\\\""

# The library directories a file needs: those of the headers it includes,
# and in turn those that each such directory's sources and headers include
# (one library per directory, as in the CMake build). Tests and their
# helpers are no part of a library.
libfiles() {
  ls "$1"/*.cc "$1"/*.h 2>/dev/null | grep -vE '_test\.cc$|/test_[^/]*\.h$' || true
}
includes() {
  sed -n 's|^#include "\(.*\)/[^/]*"$|\1|p' "$@" | sort -u
}
# A target's own headers in fuzz/ are part of it.
targetfiles() {
  echo "$1"
  sed -n 's|^#include "\(fuzz/[^"]*\)"$|\1|p' "$1"
}
libdirs() {
  local -A seen=()
  local todo=() d
  mapfile -t todo < <(targetfiles "$1" | xargs grep -h '^#include "' | includes /dev/stdin)
  while [ ${#todo[@]} -gt 0 ]; do
    d=${todo[-1]}
    unset 'todo[-1]'
    [ -n "${seen[$d]:-}" ] || [ "$d" = fuzz ] || [ ! -d "$d" ] && continue
    seen[$d]=1
    mapfile -t -O ${#todo[@]} todo < <(libfiles "$d" | xargs -r grep -h '^#include "' | includes /dev/stdin)
  done
  printf '%s\n' "${!seen[@]}" | sort
}
# The sources of a library directory: its .cc files but tests, the
# program's main, and the programs' own operator new (the sanitizers bring
# their allocator).
libsources() {
  ls "$1"/*.cc 2>/dev/null | grep -vE '_test\.cc$|^cmd/kelvane/main\.cc$|^tarsil/mem/bigblocks\.cc$' || true
}

mapfile -t targets < <(ls fuzz/*_fuzz.cc)

# A ninja file, so that rebuilding after an edit compiles only what changed,
# and each target builds only the objects it links.
{
  echo "flags = $flags"
  echo "rule cxx"
  echo "  command = $launcher $cxx \$flags \$extra -MD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "  deps = gcc"
  echo "rule link"
  # CaDiCaL (the equivalence prover's SAT solver) is a static library built
  # against libstdc++; its interface takes only plain types.
  echo "  command = $cxx -fsanitize=fuzzer,address,undefined \$in -o \$out -lc++ -lcadical -lutf8proc -pthread"
  declare -A compiled=()
  for src in "${targets[@]}"; do
    t=$(basename "$src" .cc)
    objs=""
    for d in $(libdirs "$src"); do
      for lsrc in $(libsources "$d"); do
        obj="obj/${lsrc%.cc}.o"
        objs="$objs $obj"
        [ -n "${compiled[$lsrc]:-}" ] && continue
        compiled[$lsrc]=1
        echo "build $obj: cxx $PWD/$lsrc"
        # libc++ 16 lacks the floating-point from_chars that the Liberty reader uses.
        [ "$lsrc" = tarsil/liberty/parse.cc ] && echo "  extra = -include $PWD/fuzz/float_from_chars.h"
      done
    done
    echo "build obj/fuzz/$t.o: cxx $PWD/$src"
    echo "build $t: link obj/fuzz/$t.o$objs"
  done
} > "$out/build.ninja"

ninja -C "$out" -j "${JOBS:-2}" "$@"
