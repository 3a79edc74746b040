#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Hoard's WebAssembly module and web page into
# build/wasm/web/ and serves the page on http://127.0.0.1:8080 with Python's http.server.
#   --build  only sets up and builds (the module, the page and the npm package's files)
#   --dist   also gathers the page's files into build/wasm/dist/, a folder that any static web
#            host serves as it is
#   --test   also builds hoard-cli, then runs the module's Node tests and the page's test in
#            headless Chromium against it, with axe-core from npm in build/web-tools/
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-serve}
case "$mode" in
  serve | --build | --dist | --test) ;;
  *)
    echo "usage: bash tools/web.sh [--build | --dist | --test]" >&2
    exit 2
    ;;
esac

bash tools/setup.sh --web

# The machine may be shared with other builds.
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
# Debian's emscripten runs its optimizer on Node with Debian's node-acorn.
export NODE_PATH=/usr/share/nodejs
source tools/configure.sh
configure emcmake cmake --preset wasm
cmake --build --preset wasm --parallel "$jobs"

case "$mode" in
  --build) ;;
  --dist)
    cmake --build --preset wasm --target hoard_dist
    echo "The page's files for a web host are in build/wasm/dist/"
    ;;
  --test)
    preset=release
    configure cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$jobs" --target hoard-cli write_driver
    tools=build/web-tools
    if [ ! -f "$tools/node_modules/axe-core/axe.min.js" ]; then
      mkdir -p "$tools"
      npm install --prefix "$tools" --no-save --no-package-lock axe-core@4
    fi
    export HOARD_CLI="$PWD/build/$preset/cli/hoard-cli" HOARD_WEB="$PWD/build/wasm/web"
    export HOARD_AXE="$PWD/$tools/node_modules/axe-core/axe.min.js"
    node --test web/test/
    /usr/bin/python3 web/test/browser_test.py
    ;;
  serve)
    echo "Serving Hoard's page on http://127.0.0.1:8080 (Ctrl+C stops)"
    exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory build/wasm/web
    ;;
esac
