#!/usr/bin/env bash
# Checks an installed Hoard as a user's desktop and shell would meet it:
#   check_installed.sh [--cli] PREFIX   the files under PREFIX (/usr after installing the packages)
#   check_installed.sh [--cli] --build-dir BUILD
#                                       `cmake --install` of BUILD into a scratch folder, then as
#                                       above
# With --cli, only the command's files (the package hoard-cli, or the install of its component):
# they work alone, and none of the window's files is there.
# The programs start, the man pages format without a warning and name every option of
# `hoard-cli --help`, bash completes every option, a press file is of Hoard's own type and opens in
# the window, and the desktop entry, its icon and the metainfo pass their validators and point at
# installed files.
set -euo pipefail

cli_only=false
if [ "${1:-}" = --cli ]; then
  cli_only=true
  shift
fi
usage="usage: check_installed.sh [--cli] PREFIX | [--cli] --build-dir BUILD"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scratch=false
if [ "${1:-}" = --build-dir ]; then
  scratch=true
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
press_type=application/x-hoard-press
cli="$prefix/bin/hoard-cli"
window="$prefix/bin/hoard"
desktop="$prefix/share/applications/$app_id.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
completion="$prefix/share/bash-completion/completions/hoard-cli"
mime_type="$prefix/share/mime/packages/$app_id.xml"

cli_files=("$cli" "$prefix/share/man/man1/hoard-cli.1.gz" "$completion" "$mime_type"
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

# What dpkg's triggers do for the packages, done for the scratch install: the MIME database, of
# the system's types and Hoard's alone, and the index of the desktop entries' types.
if $scratch; then
  data_dirs="$prefix/share"
  cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/"
  warnings=$(XDG_DATA_DIRS="$data_dirs" update-mime-database "$prefix/share/mime" 2>&1) &&
    [ -z "$warnings" ] ||
    fail "update-mime-database refuses $app_id.xml: $warnings"
  if ! $cli_only; then update-desktop-database "$prefix/share/applications"; fi
else
  data_dirs="$prefix/share:/usr/share"
fi

# The programs.
if ! result=$("$cli" --seed 1 H=1) || [ -z "$result" ]; then
  fail "hoard-cli --seed 1 H=1 did not roll a hoard"
fi
press_file="$work/lair.hoard.json"
"$cli" --seed 1 --press H=1 >"$press_file" || fail "hoard-cli --press did not write a press file"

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

# The desktop's view of a file, as a file manager without a desktop environment of its own asks
# it: from the installed MIME database alone, without the user's settings.
xdg_mime() {
  env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    XDG_CONFIG_HOME="$work/home/config" XDG_CONFIG_DIRS="$work/home/config" \
    XDG_DATA_DIRS="$data_dirs" xdg-mime "$@"
}
cp "$press_file" "$work/lair.json"
for file_and_type in "lair.hoard.json $press_type" "lair.json application/json"; do
  read -r file expected <<<"$file_and_type"
  type=$(xdg_mime query filetype "$work/$file") || fail "xdg-mime cannot tell the type of $file"
  [ "$type" = "$expected" ] || fail "xdg-mime takes $file for '$type', not $expected"
done
# Programs that open any JSON are offered for a press file too.
grep -qx "$press_type application/json" "$prefix/share/mime/subclasses" ||
  fail "the MIME database does not hold $press_type as a kind of application/json"

report() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures installed-file checks failed" >&2
    exit 1
  fi
  echo "The installed files under $prefix pass."
  exit 0
}
if $cli_only; then report; fi

# The window runs until it is told to stop, from the menu and with a press file as the file
# manager starts it; an exit of its own within two seconds is a fault.
keeps_running() {
  local status=0
  QT_QPA_PLATFORM=offscreen timeout 2 "$window" "$@" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "hoard $* did not keep running (exit status $status)"
}
keeps_running
keeps_running "$press_file"

# The desktop entry starts an installed program and shows an installed icon that renders.
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $app_id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = "hoard %f" ] || fail "the desktop entry runs '$exec_line', not 'hoard %f'"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the desktop entry starts '${exec_line%% *}', not installed"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon_name" = "$app_id" ] || fail "the desktop entry shows icon '$icon_name', not $app_id"
rsvg-convert --width 48 --height 48 "$icon" >/dev/null || fail "the icon does not render"

# The metainfo names the desktop entry it describes.
appstreamcli validate --no-net --no-color "$metainfo" >/dev/null ||
  fail "appstreamcli refuses $app_id.metainfo.xml: $(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"

# The desktop opens a press file with the window.
grep -qx "MimeType=$press_type;" "$desktop" || fail "the desktop entry does not open $press_type"
application=$(xdg_mime query default "$press_type")
[ "$application" = "$app_id.desktop" ] || fail "xdg-mime opens $press_type with '$application'"
grep -q "<mediatype>$press_type</mediatype>" "$metainfo" ||
  fail "the metainfo does not say that Hoard opens $press_type"

report
