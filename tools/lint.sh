#!/usr/bin/env bash
# Holds the sources to the house style and checks: clang-format (.clang-format) must leave every
# C++ file as it is, and clang-tidy (.clang-tidy) must find nothing, over the compile commands of
# the release build (tools/test.sh builds it; this script configures it when it is not there).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format-14 --dry-run --Werror "${sources[@]}"

preset=release
source tools/configure.sh
if [ ! -f "build/$preset/compile_commands.json" ]; then configure cmake --preset "$preset"; fi
# Our own sources only: the files Qt's tools generate into the build are not ours to check.
# clang reads the compile commands of GCC's build: like the clang build (CMakeLists.txt), it
# leaves signed indices to GCC's rules.
run-clang-tidy-14 -p "build/$preset" -j "$(nproc)" -quiet -extra-arg=-Wno-sign-conversion \
  "$PWD/(arms|bench|cli|core|dice|gui|items|output|platform|spells|testing|text|valuables)/.*\.cpp$"
