#!/usr/bin/env bash
# Seeded output is a contract: the same seed and arguments give the same bytes from one version
# to the next. Each line of the table holds the SHA-256 of what hoard-cli writes for its
# arguments; this check runs them all and names every line whose output differs.
#
#   check_seeded_outputs.sh HOARD_CLI TABLE            check
#   check_seeded_outputs.sh HOARD_CLI TABLE --record   write the table anew from HOARD_CLI
set -uo pipefail

cli=$1
table=$2
record=${3:-}
all_quantities=$(printf '%s=32767 ' {A..V})

failures=0
recorded=()
while IFS= read -r line; do
  case "$line" in
    '#'* | '') recorded+=("$line"); continue ;;
  esac
  expected=${line%% *}
  arguments=${line#* }
  # "LARGEST" stands for all 22 treasure types at the largest quantity.
  read -r -a words <<<"${arguments//LARGEST/$all_quantities}"
  actual=$("$cli" "${words[@]}" | sha256sum | cut -d' ' -f1)
  status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    echo "hoard-cli $arguments: exit status $status" >&2
    failures=$((failures + 1))
  elif [ "$actual" != "$expected" ] && [ -z "$record" ]; then
    echo "hoard-cli $arguments: output changed (SHA-256 $actual, recorded $expected)" >&2
    failures=$((failures + 1))
  fi
  recorded+=("$actual $arguments")
done <"$table"

if [ -n "$record" ]; then
  printf '%s\n' "${recorded[@]}" >"$table.new" && mv "$table.new" "$table" || exit 1
  echo "recorded $table"
fi
[ "$failures" -eq 0 ]
