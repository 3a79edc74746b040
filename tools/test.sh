#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Hoard and runs every test.
# With SANITIZE=1 it builds and tests under AddressSanitizer and UndefinedBehaviorSanitizer;
# with CLANG=1 it builds and tests the core and the command line with clang.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

if [ "${SANITIZE:-0}" = 1 ]; then
  preset=asan
elif [ "${CLANG:-0}" = 1 ]; then
  preset=clang
else
  preset=release
fi
source tools/configure.sh
configure cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"
