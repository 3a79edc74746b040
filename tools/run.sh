#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Hoard and rolls an example hoard.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)" --target hoard-cli
./build/release/app/cli/hoard-cli --title "Dragon's lair" H=1 A=2 P=5 "$@"
