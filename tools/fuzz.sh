#!/usr/bin/env bash
# Builds hoard-cli's libFuzzer target (clang 14, -fsanitize=fuzzer,address,undefined) and runs it
# for a bounded time, starting from the seed corpus in cli/fuzz_corpus. Any finding (a crash,
# a sanitizer report, a broken check, a leak, a run over 10 s) fails, and libFuzzer leaves the
# input that shows it in build/fuzz/findings.
#
#   bash tools/fuzz.sh [SECONDS]     default 60
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
bash tools/setup.sh

preset=fuzz
source tools/configure.sh
configure cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"

build=build/$preset
# New inputs go to a corpus of this run; the seed corpus in the tree is only read.
rm -rf "$build/corpus" "$build/findings"
mkdir -p "$build/corpus" "$build/findings"
"$build/cli/cli_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$build/findings/" "$build/corpus" cli/fuzz_corpus
