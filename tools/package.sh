#!/usr/bin/env bash
# Builds Hoard's two .deb packages with Debian's hardening flags and checks them:
#   hoard-cli  the command alone, which needs nothing but the C++ runtime (for script hosts)
#   hoard      the window, beside hoard-cli
# The seeded outputs are those of every other build; a second build of the same commit in another
# folder gives the same bytes; lintian finds no error and no hardening missing; hoard-cli installs
# with apt-get and works without the window or its libraries, then hoard beside it; both are
# removed again.
# Leaves the packages in build/package/ (hoard-cli_VERSION-REVISION_ARCH.deb, hoard_...).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
source tools/configure.sh

# Every file in the packages carries the time of the last commit, not that of the build.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# build_packages FOLDER [CMAKE OPTION...]: the release build with Debian's flags in FOLDER, and
# its packages.
build_packages() {
  local build=$1
  shift
  configure cmake --preset release -B "$build" -DHOARD_DEBIAN_BUILD_FLAGS=ON "$@" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  rm -f "$build"/*.deb
  (cd "$build" && cpack -G DEB >/dev/null)
}

build=build/package
build_packages "$build"
ctest --test-dir "$build" --output-on-failure -R '^(SeededOutputs|InstalledCliFiles|InstalledFiles)$'
cli_package=$(ls "$build"/hoard-cli_*.deb)
window_package=$(ls "$build"/hoard_*.deb)

# The same commit, built afresh in another folder (without the tests, which the packages do not
# hold), gives the same bytes.
again=build/package-again
rm -rf "$again"
build_packages "$again" -DHOARD_BUILD_TESTS=OFF -DHOARD_BUILD_BENCHMARKS=OFF
for package in "$cli_package" "$window_package"; do
  cmp "$package" "$again/${package##*/}" ||
    { echo "a second build of the same commit changed ${package##*/}" >&2; exit 1; }
done
[ "$(cd "$build" && ls ./*.deb)" = "$(cd "$again" && ls ./*.deb)" ] ||
  { echo "the second build made other packages: $(ls "$again")" >&2; exit 1; }
rm -rf "$again"
echo "Two builds of $(git rev-parse --short HEAD) give the same packages, byte for byte."

# lintian fails on errors; its warnings and notes are shown for the reader, and none may say that
# a binary lacks a hardening feature. lintian does not look for the stack protector: each program
# calls its check.
for package in "$cli_package" "$window_package"; do
  report=$(lintian --display-info --fail-on error "$package") || { echo "$report" >&2; exit 1; }
  echo "lintian ${package##*/}:${report:+$'\n'}$report"
  if grep ' hardening-' <<<"$report" >&2; then
    echo "${package##*/} lacks a hardening feature" >&2
    exit 1
  fi
  contents="$build/contents"
  rm -rf "$contents"
  dpkg-deb --extract "$package" "$contents"
  for program in "$contents"/usr/bin/*; do
    nm --dynamic "$program" | grep ' U __stack_chk_fail' >/dev/null ||
      { echo "${program##*/} is built without the stack protector" >&2; exit 1; }
  done
  rm -rf "$contents"
done

# hoard-cli depends on the C++ runtime alone; hoard on hoard-cli of its own version, Qt,
# QScintilla and CUPS.
dependencies() { dpkg-deb --field "$1" Depends | sed -E 's/ *[,|] */\n/g' | sed 's/ .*//'; }
unexpected=$(dependencies "$cli_package" | grep -vxE 'libc6|libgcc-s1|libstdc\+\+6' || true)
[ -z "$unexpected" ] || { echo "hoard-cli depends on more than the C++ runtime: $unexpected" >&2; exit 1; }
version=$(dpkg-deb --field "$cli_package" Version)
window_depends=$(dpkg-deb --field "$window_package" Depends)
for dependency in "hoard-cli (= $version)" libqt6widgets6 libqscintilla2-qt6 libcups2; do
  grep -qF "$dependency" <<<"$window_depends" ||
    { echo "hoard does not depend on $dependency: $window_depends" >&2; exit 1; }
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
install_package() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "./$1" >/dev/null
}
is_installed() {
  local status
  status=$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true)
  [ -n "$status" ] && [ "$status" != not-installed ]
}
remove() {
  local package
  for package in hoard hoard-cli; do
    if is_installed "$package"; then "${sudo_cmd[@]}" dpkg --purge "$package" >/dev/null; fi
  done
}
# From nothing installed, an earlier Hoard included.
remove
trap remove EXIT

# A script host: hoard-cli alone, with none of the window's libraries beneath it.
install_package "$cli_package"
! is_installed hoard || { echo "installing hoard-cli installed hoard" >&2; exit 1; }
beneath=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances hoard-cli | grep -v '^ ')
if grep -iE 'qt|qscintilla|cups|x11|xcb|wayland|libgl' <<<"$beneath" >&2; then
  echo "hoard-cli brings the packages above" >&2
  exit 1
fi
bash packaging/check_installed.sh --cli /usr

# A desktop: the window beside it.
install_package "$window_package"
bash packaging/check_installed.sh /usr

remove
trap - EXIT
for file in /usr/bin/hoard-cli /usr/bin/hoard /usr/share/mime/packages/org.example.Hoard.xml; do
  if [ -e "$file" ]; then
    echo "removing the packages left $file behind" >&2
    exit 1
  fi
done
echo "The packages ${cli_package##*/} and ${window_package##*/} install, work and are removed again."
