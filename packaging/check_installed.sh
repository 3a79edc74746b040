#!/usr/bin/env bash
# Checks an installed Hoard as a user's desktop and shell would meet it:
#   check_installed.sh [--cli] PREFIX   the files under PREFIX (/usr after installing the packages)
#   check_installed.sh [--cli] --build-dir BUILD
#                                       `cmake --install` of BUILD into a scratch folder, then as
#                                       above
# With --cli, only the command's files (the package hoard-cli, or the install of its component):
# they work alone, and none of the window's files is there.
# The programs start, the man pages format without a warning and name every option of
# `hoard-cli --help`, bash completes every option, and the desktop entry, its icon and the
# metainfo pass their validators and point at installed files.
set -euo pipefail

cli_only=false
if [ "${1:-}" = --cli ]; then
  cli_only=true
  shift
fi
usage="usage: check_installed.sh [--cli] PREFIX | [--cli] --build-dir BUILD"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "${1:-}" = --build-dir ]; then
  components=()
  if $cli_only; then components=(--component cli); fi
  DESTDIR="$work/install" cmake --install "${2:?$usage}" --prefix /usr "${components[@]}" >/dev/null
  prefix="$work/install/usr"
else
  prefix=${1:?$usage}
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

cli_files=("$cli" "$prefix/share/man/man1/hoard-cli.1.gz" "$completion"
  "$prefix/share/doc/hoard-cli/copyright" "$prefix/share/doc/hoard-cli/changelog.gz")
window_files=("$window" "$prefix/share/man/man1/hoard.1.gz" "$desktop" "$icon" "$metainfo"
  "$prefix/share/doc/hoard/copyright" "$prefix/share/doc/hoard/changelog.gz")
for file in "${cli_files[@]}"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
for file in "${window_files[@]}"; do
  if $cli_only; then
    [ ! -e "$file" ] || fail "the command alone brings the window's ${file#"$prefix"/}"
  else
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
  fi
done
[ "$failures" -eq 0 ] || exit 1

# The programs.
if ! result=$("$cli" --seed 1 H=1) || [ -z "$result" ]; then
  fail "hoard-cli --seed 1 H=1 did not roll a hoard"
fi

# The options that `hoard-cli --help` lists, long and short.
mapfile -t options < <("$cli" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
[ "${#options[@]}" -gt 0 ] || fail "hoard-cli --help lists no option"

# The man pages, formatted as man shows them (the way lintian reads them too).
pages=(hoard-cli)
$cli_only || pages+=(hoard)
for page in "${pages[@]}"; do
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

report() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures installed-file checks failed" >&2
    exit 1
  fi
  echo "The installed files under $prefix pass."
  exit 0
}
if $cli_only; then report; fi

# The window runs until it is told to stop; an exit of its own within two seconds is a fault.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$window" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the window did not keep running (exit status $status)"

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

report
