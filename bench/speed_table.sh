#!/bin/bash
# Times every hoard-cli output of the largest press against the floor measured in the same run
# (hyperfine -N -w 1 -r 5, output to /dev/null) and prints a Markdown table of medians and
# ratios to the floor and to --json. With a second build folder, each row is timed for both and
# the table gains its figures beside the first's.
#
#   bench/speed_table.sh BUILD [OTHER_BUILD]   (e.g. build/release; prefix taskset -c 0,1 to pin)
set -euo pipefail
builds=("$@")
[ ${#builds[@]} -ge 1 ] || { echo "usage: bench/speed_table.sh BUILD [OTHER_BUILD]" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

largest=()
for type in {A..V}; do largest+=("$type=32767"); done
press="--seed 2026 ${largest[*]}"

# The counts of the floor, as the benchmark counts them from a real press.
"${builds[0]}/bench/roll_treasure_bench" --benchmark_filter='BM_FloorDraws' \
  --benchmark_format=json >"$work/counts.json" 2>/dev/null
read -r draws reseeds bytes < <(python3 -c '
import json, sys
run = json.load(open(sys.argv[1]))["benchmarks"][0]
print(int(run["draws"]), int(run["reseeds"]), int(run["bytes"]))' "$work/counts.json")

rows=("text for people|" "--json|--json" "--report|--report" "--markdown|--markdown"
  "--foundry-journal|--foundry-journal" "--items|--items" "--csv|--csv"
  "--foundry-actor|--foundry-actor" "--shares 100 --items|--shares 100 --items")
commands=("${builds[0]}/bench/press_floor $draws $reseeds $bytes")
names=("floor")
for build in "${builds[@]}"; do
  for row in "${rows[@]}"; do
    names+=("${row%%|*} ($build)")
    commands+=("$build/cli/hoard-cli ${row#*|} $press")
  done
done
hyperfine -N -w 1 -r 5 --style none --export-json "$work/runs.json" "${commands[@]}" >/dev/null 2>&1
python3 - "$work/runs.json" "${#builds[@]}" "${names[@]}" <<'PY'
import json, statistics, sys
runs = json.load(open(sys.argv[1]))["results"]
builds = int(sys.argv[2])
names = sys.argv[3:]
medians = [statistics.median(r["times"]) for r in runs]
floor = medians[0]
print(f"floor (draws plus /dev/null): {floor * 1000:.1f} ms")
per_build = (len(medians) - 1) // builds
head = "| output |" + "".join(" median | × floor | × --json |" for _ in range(builds))
print(head)
print("|---|" + "---|---|---|" * builds)
for row in range(per_build):
    cells = []
    for b in range(builds):
        m = medians[1 + b * per_build + row]
        json_median = medians[1 + b * per_build + 1]
        cells.append(f" {m:.3f} s | {m / floor:.1f} | {m / json_median:.2f} |")
    print(f"| {names[1 + row].rsplit(' (', 1)[0]} |" + "".join(cells))
PY
