#!/usr/bin/env bash
# Builds hoard-cli's libFuzzer target (clang 14, -fsanitize=fuzzer,address,undefined) and runs it
# for a bounded time, starting from the seed corpus in cli/fuzz_corpus. Any finding (a crash,
# a sanitizer report, a broken check, a leak, a run over 10 s) fails, and libFuzzer leaves the
# input that shows it in build/fuzz/findings.
#
#   bash tools/fuzz.sh [SECONDS [LIBFUZZER_FLAG...]]     default 60 seconds
#
# Further flags go to libFuzzer after ours, so that they win: -jobs=8 -workers=8 runs eight
# fuzzers side by side (each for SECONDS, with its log in build/fuzz/fuzz-N.log), -max_len=N
# bounds the inputs (by default the largest input of the corpus, a press file of 190 KB).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
bash tools/setup.sh

preset=fuzz
source tools/configure.sh
configure cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"

build=build/$preset
corpus=$PWD/cli/fuzz_corpus
# New inputs go to a corpus of this run; the seed corpus in the tree is only read. The fuzzer
# runs in the build folder, where the logs of its jobs go.
rm -rf "$build/corpus" "$build/findings" "$build"/fuzz-*.log
mkdir -p "$build/corpus" "$build/findings"
cd "$build"
./cli/cli_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix=findings/ "$@" corpus "$corpus"
