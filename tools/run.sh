#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Hoard and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build --preset release --parallel "$(nproc)" --target hoard-cli
  echo "No display here (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open; rolling with hoard-cli instead: ./build/release/cli/hoard-cli --title \"Dragon's lair\" H=1 A=2 P=5 (add --report for the printed lines)"
  exec ./build/release/cli/hoard-cli --title "Dragon's lair" H=1 A=2 P=5
fi
cmake --build --preset release --parallel "$(nproc)" --target hoard
exec ./build/release/gui/hoard "$@"
