#!/usr/bin/env bash
# hoard-cli's bash completion offers what may still be given: each command line of the table is
# completed at its end, and the words offered must be the ones listed.
#
#   check_bash_completion.sh COMPLETION
set -uo pipefail

completion=$1
bash_completion=/usr/share/bash-completion/bash_completion
if [ ! -r "$bash_completion" ]; then
  echo "bash-completion is not installed ($bash_completion)" >&2
  exit 77
fi
# shellcheck source=/dev/null
source "$bash_completion"
# shellcheck source=/dev/null
source "$completion"
# Outside a completion bash refuses compopt; what it would set is not checked here.
compopt() { :; }

failures=0
# Completes line, whose last word (maybe empty) is the one being typed, and checks what is
# offered against the words of expected.
check() {
  local line=$1 expected=$2
  read -r -a COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _hoard_cli hoard-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local offered="${COMPREPLY[*]}"
  if [ "$offered" != "$expected" ]; then
    echo "'$line': offered '$offered', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

all_types=$(printf '%s= ' {A..V})
check 'hoard-cli --' '--seed --standard-spells --standard-misc --title --from --json --report --print-limits --markdown --foundry-journal --press --items --csv --foundry-actor --separately --shares --make-change --sell-valuables --output --version --help'
check 'hoard-cli --s' '--seed --standard-spells --standard-misc --separately --shares --sell-valuables'
# Each option once; one output flag.
check 'hoard-cli --seed 7 --json --' '--standard-spells --standard-misc --title --separately --output --version --help'
check 'hoard-cli --seed=7 --standard-misc --s' '--standard-spells --separately --shares --sell-valuables'
check 'hoard-cli --report --' '--seed --standard-spells --standard-misc --title --from --print-limits --output --version --help'
# The print limits only with the report, and the report only beside them.
check 'hoard-cli --markdown --p' ''
check 'hoard-cli --print-limits 1,2,3 --' '--seed --standard-spells --standard-misc --title --from --report --output --version --help'
# The press file holds the seed, the switches, the title and the quantities.
check 'hoard-cli --from lair.hoard.json --' '--json --report --print-limits --markdown --foundry-journal --press --items --csv --foundry-actor --separately --shares --make-change --sell-valuables --output --version --help'
check 'hoard-cli --from=- ' ''
check 'hoard-cli H=2 --f' '--foundry-journal --foundry-actor'
check 'hoard-cli --title Lair --f' '--foundry-journal --foundry-actor'
check 'hoard-cli --output a=b --f' '--from --foundry-journal --foundry-actor'
# --help and --version write to standard output alone, and end the command line.
check 'hoard-cli --output lair.json --' '--seed --standard-spells --standard-misc --title --from --json --report --print-limits --markdown --foundry-journal --press --items --csv --foundry-actor --separately --shares --make-change --sell-valuables'
# Each hoard alone is written by the formats that write a hoard at a time.
check 'hoard-cli --separately --' '--seed --standard-spells --standard-misc --title --from --json --markdown --foundry-journal --items --csv --output --version --help'
check 'hoard-cli --csv --' '--seed --standard-spells --standard-misc --title --from --separately --output --version --help'
# The party's split is written by the text, the Markdown, the journal and the items.
check 'hoard-cli --shares 4 --' '--seed --standard-spells --standard-misc --title --from --markdown --foundry-journal --items --make-change --sell-valuables --output --version --help'
check 'hoard-cli --help --' ''
check 'hoard-cli --version ' ''
# Each treasure type once, in either case.
check 'hoard-cli ' "${all_types% }"
check 'hoard-cli H=2 a=1 ' "$(printf '%s= ' {B..G} {I..V} | sed 's/ $//')"
check 'hoard-cli --seed 7 v' 'V='
check 'hoard-cli -- --' ''

[ "$failures" -eq 0 ]
