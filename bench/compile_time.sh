#!/bin/bash
# How long a learner waits for the compiler: the README's star (examples/star.cpp) next to a
# hello world with <iostream>, compiled side by side against an installed turtle library,
# interleaved A B A B so that both see the same machine. Prints each one's median and the
# ratio star / hello world.
#   bench/compile_time.sh [PREFIX [ROUNDS]]
# PREFIX: where the library is installed; without one, build/ci is installed into a
# temporary folder first.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=${1:-}
rounds=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$prefix" ]; then
    prefix=$work/prefix
    cmake --install build/ci --prefix "$prefix" --component dev >/dev/null
fi
pc_dir=$(dirname "$(find "$prefix" -name turtle.pc -print -quit)")
cflags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags turtle)
cxx=${CXX:-c++}

cat >"$work/hello.cpp" <<'HELLO'
#include <iostream>

int main()
{
    std::cout << "Hello, world\n";
}
HELLO

# Seconds one compile to an object file takes.
compile_seconds() {
    local start end
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the flags are words
    "$cxx" -std=c++20 $cflags -c "$1" -o "$work/out.o"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One round of each first, unmeasured, so that both start from a warm file cache.
compile_seconds examples/star.cpp >/dev/null
compile_seconds "$work/hello.cpp" >/dev/null
: >"$work/star.times"
: >"$work/hello.times"
for ((round = 1; round <= rounds; ++round)); do
    compile_seconds examples/star.cpp >>"$work/star.times"
    compile_seconds "$work/hello.cpp" >>"$work/hello.times"
done
star=$(median <"$work/star.times")
hello=$(median <"$work/hello.times")
printf 'compile to an object file, median of %d interleaved rounds (%s -std=c++20)\n' "$rounds" "$cxx"
printf '  examples/star.cpp            %.3f s\n' "$star"
printf '  hello world with <iostream>  %.3f s\n' "$hello"
awk -v star="$star" -v hello="$hello" 'BEGIN { printf "  ratio                        %.2f\n", star / hello }'
