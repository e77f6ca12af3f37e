#!/usr/bin/env bash
# Fuzzes the document loader by hand for a while (default 10 minutes); the fuzzer is built
# with the rest of the project when clang++ can link libFuzzer.
#   tests/fuzz/run.sh [SECONDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
build=${2:-build}
fuzzer=$build/tests/fuzz/fuzz_documentloader
[ -x "$fuzzer" ] || { echo "no $fuzzer: build the project with clang++ and libclang-rt-14-dev installed" >&2; exit 1; }
mkdir -p "$build/tests/fuzz/corpus"
exec "$fuzzer" -max_total_time="$seconds" -max_len=31010 -print_final_stats=1 \
    -artifact_prefix="$build/tests/fuzz/" "$build/tests/fuzz/corpus" tests/fuzz/corpus
