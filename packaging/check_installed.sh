#!/usr/bin/env bash
# Checks an installed Hoard as a user's desktop and shell would meet it:
#   check_installed.sh PREFIX      the files under PREFIX (/usr after installing the package)
#   check_installed.sh --build-dir BUILD
#                                  `cmake --install` of BUILD into a scratch folder, then as above
# The programs start, the man pages format without a warning and name every option of
# `hoard-cli --help`, the desktop entry, its icon and the metainfo pass their validators and point
# at installed files, and bash completes every option.
set -euo pipefail

if [ "${1:-}" = --build-dir ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  DESTDIR="$scratch" cmake --install "$2" --prefix /usr >/dev/null
  prefix="$scratch/usr"
else
  prefix=${1:?usage: check_installed.sh PREFIX | --build-dir BUILD}
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

app_id=org.example.Hoard
cli="$prefix/bin/hoard-cli"
window="$prefix/bin/hoard"
desktop="$prefix/share/applications/$app_id.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
completion="$prefix/share/bash-completion/completions/hoard-cli"

for file in "$cli" "$window" "$prefix/share/man/man1/hoard.1.gz" \
  "$prefix/share/man/man1/hoard-cli.1.gz" "$desktop" "$icon" "$metainfo" "$completion" \
  "$prefix/share/doc/hoard/copyright" "$prefix/share/doc/hoard/changelog.gz"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ "$failures" -eq 0 ] || exit 1

# The programs.
if ! result=$("$cli" --seed 1 H=1) || [ -z "$result" ]; then
  fail "hoard-cli --seed 1 H=1 did not roll a hoard"
fi
# The window runs until it is told to stop; an exit of its own within two seconds is a fault.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$window" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the window did not keep running (exit status $status)"

# The options that `hoard-cli --help` lists, long and short.
mapfile -t options < <("$cli" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
[ "${#options[@]}" -gt 0 ] || fail "hoard-cli --help lists no option"

# The man pages, formatted as man shows them (the way lintian reads them too).
for page in hoard hoard-cli; do
  file="$prefix/share/man/man1/$page.1.gz"
  if ! warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null); then
    fail "man cannot format $page(1)"
  fi
  [ -z "$warnings" ] || fail "man warns about $page(1): $warnings"
done
manual=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$prefix/share/man/man1/hoard-cli.1.gz" 2>/dev/null)
for option in "${options[@]}"; do
  grep -qE -- "(^|[ ,])$option([ ,=]|$)" <<<"$manual" || fail "hoard-cli(1) does not document $option"
done
grep -q '^EXIT STATUS' <<<"$manual" || fail "hoard-cli(1) has no EXIT STATUS section"
# The man page's footer and --version both carry the project's one version.
if printf '%s\n' "${options[@]}" | grep -qx -- --version; then
  version=$(tail -n 1 <<<"$manual" | grep -oE 'Hoard [^ ]+' | cut -d' ' -f2)
  first_line=$("$cli" --version)
  first_line=${first_line%%$'\n'*}
  [ "$first_line" = "hoard-cli $version" ] ||
    fail "hoard-cli --version says '$first_line', its man page Hoard $version"
fi

# The desktop entry starts an installed program and shows an installed icon that renders.
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $app_id.desktop"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry starts '$exec_program', not installed"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon_name" = "$app_id" ] || fail "the desktop entry shows icon '$icon_name', not $app_id"
rsvg-convert --width 48 --height 48 "$icon" >/dev/null || fail "the icon does not render"

# The metainfo names the desktop entry it describes.
appstreamcli validate --no-net --no-color "$metainfo" >/dev/null ||
  fail "appstreamcli refuses $app_id.metainfo.xml: $(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"

# bash completion, called as bash-completion calls it for a command line typed so far.
completions() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    compopt() { :; }  # only bash itself may set completion options
    COMP_LINE=$2 COMP_POINT=${#2}
    read -ra COMP_WORDS <<<"$2"
    [[ $2 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _hoard_cli hoard-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$1"
}
for option in "${options[@]}"; do
  [[ $option == --* ]] || continue
  completions "hoard-cli $option" | grep -qxF -- "$option" || fail "bash does not complete $option"
done
[ "$(completions 'hoard-cli --seed 1 h')" = "H=" ] || fail "bash does not complete h to H="
offered=$(completions 'hoard-cli H=1 ')
[ "$(wc -l <<<"$offered")" -eq 21 ] && ! grep -qx 'H=' <<<"$offered" ||
  fail "after H=1 bash should offer the 21 other types, offered: $offered"
[ -z "$(completions 'hoard-cli --title ')" ] || fail "bash offers words for the title"

if [ "$failures" -ne 0 ]; then
  echo "$failures installed-file checks failed" >&2
  exit 1
fi
echo "The installed files under $prefix pass."
