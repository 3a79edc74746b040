#!/usr/bin/env bash
# Installs every Debian package Hoard needs to build, test and run. Safe to run again: when
# everything is already there it installs nothing and does not touch the package lists.
# With --web it also installs what the WebAssembly module, the web page and their tests need
# (tools/web.sh).
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config
  # core and command line
  libpcg-cpp-dev libcli11-dev nlohmann-json3-dev
  # window and printing
  qt6-base-dev qt6-svg-dev libqscintilla2-qt6-dev libgl-dev libcups2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils cups cups-bsd cups-client printer-driver-cups-pdf xvfb xauth
  # hoard-cli's Markdown and Foundry journal checks, and its timings
  cmark-gfm python3-jsonschema hyperfine
  # the fuzzer of hoard-cli's arguments and writers, the second compiler, and the style and
  # static checks (tools/lint.sh)
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  # installing and packaging: the .deb's dependencies, its checks, and the man, desktop, icon,
  # metainfo, MIME type and completion files it carries
  dpkg-dev file fakeroot lintian man-db groff-base desktop-file-utils appstream bash-completion
  librsvg2-bin shared-mime-info xdg-utils libfile-mimeinfo-perl
  # the number forms are tested under a locale with a decimal comma, generated below
  locales
)
if [ "${1:-}" = --web ]; then
  packages+=(
    # the WebAssembly module; emscripten's optimizer needs node-acorn
    emscripten node-acorn
    # the page's test in headless Chromium, and the check of the module's types
    chromium chromium-driver python3-selenium node-typescript
  )
  # npm packs the module; a Node.js from elsewhere may bring its own.
  if ! command -v npm > /dev/null; then packages+=(npm); fi
fi

# The locale with a decimal comma that the number-form tests run under.
test_locale=de_DE.UTF-8
has_test_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ] && has_test_locale; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! has_test_locale; then
  echo "Generating the locale $test_locale"
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias "$test_locale"
fi
