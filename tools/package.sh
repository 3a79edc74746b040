#!/usr/bin/env bash
# Builds Hoard's .deb from the release build, checks it with lintian, installs it with apt-get,
# checks the installed programs and files, and removes the package again.
# Leaves the package in build/<preset>/ (hoard_VERSION-REVISION_ARCH.deb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh

preset=release
build="build/$preset"

source tools/configure.sh
configure cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)"
rm -f "$build"/hoard_*.deb
(cd "$build" && cpack -G DEB)
package=$(ls "$build"/hoard_*.deb)

# lintian fails on errors; its warnings and notes are shown for the reader.
lintian --display-info "$package"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
remove() { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq hoard >/dev/null; }
trap remove EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --reinstall "./$package" >/dev/null

bash packaging/check_installed.sh /usr

remove
trap - EXIT
if [ -e /usr/bin/hoard-cli ] || [ -e /usr/bin/hoard ]; then
  echo "removing the package left its programs behind" >&2
  exit 1
fi
echo "The package $package installs, works and is removed again."
