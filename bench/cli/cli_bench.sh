#!/usr/bin/env bash
# Times trz-cli --keep-order for 1000 and 2000 teams writing to /dev/null, next to copying the
# same number of bytes with cat, and prints each run's peak memory.
#   bench/cli/cli_bench.sh [path/to/trz-cli]
set -euo pipefail
cli="${1:-build-rel/cli/trz-cli}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for n in 1000 2000; do
  seq -f "Team %g" 1000 $((999 + n)) > "$work/teams$n.txt"
  "$cli" --keep-order "$work/teams$n.txt" > "$work/listing$n.txt"
  bytes=$(stat -c %s "$work/listing$n.txt")
  echo "== $n teams: listing of $bytes bytes"
  hyperfine --warmup 2 --runs 10 --style basic --export-markdown "$work/h$n.md" \
    "$cli --keep-order $work/teams$n.txt > /dev/null" \
    "cat $work/listing$n.txt > /dev/null" >/dev/null
  cat "$work/h$n.md"
  /usr/bin/time -f "peak memory trz-cli: %M KB, wall %e s" "$cli" --keep-order "$work/teams$n.txt" > /dev/null
  /usr/bin/time -f "peak memory cat:     %M KB, wall %e s" cat "$work/listing$n.txt" > /dev/null
done
