#!/usr/bin/env bash
# Builds one fuzz target with clang's libFuzzer (and AddressSanitizer and UBSan) and runs it:
#   fuzz/libfuzzer.sh NAME [SECONDS] [extra libFuzzer flags...]
# The corpus grows in build/fuzz/corpus/NAME, starting from fuzz/seeds/NAME; crash inputs land in
# build/fuzz/artifacts/NAME.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:?usage: fuzz/libfuzzer.sh NAME [SECONDS] [libFuzzer flags...]}"
seconds="${2:-300}"
shift $(( $# >= 2 ? 2 : 1 ))
build="$root/build/fuzz"
export CCACHE_DIR="${CCACHE_DIR:-$root/.cache/ccache}"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DVLMX_LIBFUZZER=ON -DVLMX_SANITIZE=ON -DVLMX_WARNINGS_AS_ERRORS=OFF >/dev/null
fi
cmake --build "$build" -j "${VLMX_JOBS:-3}" --target "fuzz_$name"

corpus="$build/corpus/$name"
artifacts="$build/artifacts/$name"
mkdir -p "$corpus" "$artifacts"
exec "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -artifact_prefix="$artifacts/" "$@" \
  "$corpus" "$root/fuzz/seeds/$name"
