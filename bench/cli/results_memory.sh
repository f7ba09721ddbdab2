#!/usr/bin/env bash
# Peak memory of trz-cli on inputs that are not what they claim to be: one very long line of
# commas in a results file, a file of NUL bytes read as a results file and as a team text, and
# /dev/zero, which never ends (each run is held to a virtual memory limit, so an unbounded
# reader stops at "out of memory" there instead of taking the machine).
#   bench/cli/results_memory.sh [path/to/trz-cli] [MEGABYTES of each file, default 100]
set -euo pipefail
cli="${1:-build-rel/cli/trz-cli}"
megabytes="${2:-100}"
limit_kb=$((6 * 1024 * 1024))  # the virtual memory each run may take
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

header='round,tour,game,date,first,second,first_score,second_score'
{ echo "$header"; head -c "$((megabytes * 1024 * 1024))" /dev/zero | tr '\0' ','; echo; } \
  > "$work/commas.csv"
head -c "$((megabytes * 1024 * 1024))" /dev/zero > "$work/nul.bin"

# Runs trz-cli with the arguments; prints the peak memory, the exit status and the first line
# it wrote to standard error.
measure() {
  local what="$1"
  shift
  local status=0
  (ulimit -v "$limit_kb"
   /usr/bin/time -f '%M' -o "$work/peak" "$cli" "$@" > /dev/null 2> "$work/err") || status=$?
  printf '| %s | %s MB | %s | %s |\n' "$what" "$(($(tail -n 1 "$work/peak") / 1024))" "$status" \
    "$(head -n 1 "$work/err" | cut -c 1-90)"
}

echo "trz-cli: $cli; files of $megabytes MB; each run limited to $((limit_kb / 1024)) MB"
echo
echo '| input | peak | exit | first line of standard error |'
echo '|---|---|---|---|'
measure "--standings: a line of $megabytes MB of commas" --standings "$work/commas.csv"
measure "--standings: $megabytes MB of NUL bytes" --standings "$work/nul.bin"
measure "team text: $megabytes MB of NUL bytes" "$work/nul.bin"
measure '--standings /dev/zero' --standings /dev/zero
measure 'team text: /dev/zero' /dev/zero
