#!/usr/bin/env bash
# Standings from a results file of N teams and R rounds (default 2000 and 2: 3 998 000 games):
# trz-cli's time and peak memory, side by side with the Python model the tests check it
# against, and whether the two tables agree.
#   bench/cli/standings_bench.sh [path/to/trz-cli] [TEAMS] [ROUNDS: 1 or 2]
set -euo pipefail
cli="${1:-build-rel/cli/trz-cli}"
n="${2:-2000}"
rounds="${3:-2}"
model="$(dirname "$0")/../../tests/testing/standingsmodel.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seq -f "Team %g" 1000 $((999 + n)) > "$work/teams.txt"
two=()
[[ $rounds == 2 ]] && two=(--two-rounds)
"$cli" --seed 2026 "${two[@]}" --results-csv "$work/empty.csv" -o "$work/listing.txt" \
  "$work/teams.txt"
# Scores 0..4 from a fixed sequence; every tenth game not played yet.
awk 'BEGIN { s = 12345 }
     NR == 1 { print; next }
     { s = (s * 1103515245 + 12345) % 2147483648
       if (s % 10 == 0) { print; next }
       sub(/,,\r$/, "," int(s / 7) % 5 "," int(s / 11) % 5 "\r"); print }' \
  "$work/empty.csv" > "$work/results.csv"
games=$(($(wc -l < "$work/results.csv") - 1))
echo "== $n teams, $rounds round(s): $games games, results file of $(stat -c %s "$work/results.csv") bytes"

for run in 1 2 3; do
  /usr/bin/time -f "trz-cli --standings: %e s wall, %U s user, peak memory %M KB" \
    "$cli" --standings "$work/results.csv" --standings-csv "$work/table.csv" -o "$work/table.txt"
done
python3 "$model" "$work/results.csv" > "$work/model.csv"
if diff -q <(tr -d '\r' < "$work/table.csv") "$work/model.csv" > /dev/null; then
  echo "tables agree ($(($(wc -l < "$work/model.csv") - 1)) teams)"
else
  echo "TABLES DIFFER"
  exit 1
fi
