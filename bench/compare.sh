#!/usr/bin/env bash
# Side by side in one run: an older build (OLD) beside this one (NEW), the window's Generate
# and trz-cli, next to cat and the fastest npm peer. Ratios are the figures to read: the
# machine is shared, so absolute times vary from run to run.
#   bench/compare.sh OLD_BUILD_DIR NEW_BUILD_DIR [PEERS_DIR]
# PEERS_DIR holds /work/shared/peers after `npm install` (default /tmp/peers); without it the
# peer rows are left out. Writes nothing outside a temporary folder. trz-cli runs in a UTF-8
# locale (its default output then is UTF-8) and again with --encoding windows-1251.
set -euo pipefail
export LC_ALL=C.UTF-8
old="$1"
new="$2"
peers="${3:-/tmp/peers}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The first press in a fresh process: the median over 5 processes, and the peak memory.
first_press() {  # build teams presses -> "ms peak_mb"
  local times=() peaks=()
  for run in 1 2 3 4 5; do
    line=$("$1/bench/app/generate_bench" --once "$2" "$3" 2>/dev/null | grep first_press_ms)
    times+=("$(sed 's/.*first_press_ms=\([0-9.]*\).*/\1/' <<<"$line")")
    peaks+=("$(sed 's/.*peak_mb=\([0-9.]*\).*/\1/' <<<"$line")")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${peaks[@]}" | median)"
}

# Builds without the window's benchmark (configured without it) leave this part out.
if [ -x "$old/bench/app/generate_bench" ] && [ -x "$new/bench/app/generate_bench" ]; then
  echo "== Window: Generate, first press in a fresh process (median of 5 processes)"
  echo "| teams | presses | old first press | new first press | old peak | new peak |"
  echo "|---|---|---|---|---|---|"
  for n in 2000 4000; do
    for presses in 1 3; do
      read -r ot op <<<"$(first_press "$old" $n $presses)"
      read -r nt np <<<"$(first_press "$new" $n $presses)"
      echo "| $n | $presses | $ot ms | $nt ms | $op MB | $np MB |"
    done
  done
fi

echo
echo "== trz-cli: listing to a discarding output, UTF-8 and windows-1251, beside cat of the same bytes"
for n in 100 2000; do
  seq -f "Team %g" 1000 $((999 + n)) >"$work/teams$n.txt"
  for enc in utf-8 windows-1251; do
    "$new/cli/trz-cli" --keep-order --encoding $enc "$work/teams$n.txt" >"$work/listing$n-$enc.txt"
    cmp -s "$work/listing$n-$enc.txt" \
      <("$old/cli/trz-cli" --keep-order --encoding $enc "$work/teams$n.txt") ||
      echo "(the old and new $enc listings differ for $n teams)"
  done
  echo "-- $n teams, $(stat -c %s "$work/listing$n-utf-8.txt") bytes in UTF-8," \
    "$(stat -c %s "$work/listing$n-windows-1251.txt") in windows-1251"
  hyperfine -N --warmup 3 --runs 20 --style basic --export-markdown "$work/cli$n.md" \
    "$old/cli/trz-cli --keep-order $work/teams$n.txt --output /dev/null" \
    "$new/cli/trz-cli --keep-order $work/teams$n.txt --output /dev/null" \
    "cat $work/listing$n-utf-8.txt" \
    "$old/cli/trz-cli --keep-order --encoding windows-1251 $work/teams$n.txt --output /dev/null" \
    "$new/cli/trz-cli --keep-order --encoding windows-1251 $work/teams$n.txt --output /dev/null" \
    "cat $work/listing$n-windows-1251.txt" >/dev/null
  cat "$work/cli$n.md"
done

echo
echo "== trz-cli beside cat at 2000 teams, both ways: to a discarding output and through a pipe"
# The listing in each encoding; cat copies the same bytes. Through a pipe both end in a second
# cat, as a shell pipeline would. The table gives each median over cat's median for the same
# bytes the same way (medians: a shared machine gives outliers).
commands=()
for enc in utf-8 windows-1251; do
  listing="$work/listing2000-$enc.txt"
  for build in "$old" "$new"; do
    commands+=("$build/cli/trz-cli --keep-order --encoding $enc $work/teams2000.txt --output /dev/null")
  done
  commands+=("cat $listing > /dev/null")
  for build in "$old" "$new"; do
    commands+=("$build/cli/trz-cli --keep-order --encoding $enc $work/teams2000.txt | cat > /dev/null")
  done
  commands+=("cat $listing | cat > /dev/null")
done
hyperfine --warmup 3 --runs 40 --style basic --export-json "$work/cat.json" "${commands[@]}" >/dev/null
python3 - "$work/cat.json" "$old" "$new" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
old, new = sys.argv[2], sys.argv[3]
print("| encoding | way | old (median) | new (median) | cat (median) | old / cat | new / cat |")
print("|---|---|---|---|---|---|---|")
for i in range(0, len(results), 3):
    o, n, c = results[i:i + 3]
    enc = "windows-1251" if "windows-1251" in o["command"] else "UTF-8"
    way = "pipe" if "| cat" in o["command"] else "--output /dev/null"
    ms = lambda r: "%.1f ms" % (r["median"] * 1e3)
    print("| %s | %s | %s | %s | %s | %.2f | %.2f |" % (enc, way, ms(o), ms(n), ms(c),
          o["median"] / c["median"], n["median"] / c["median"]))
PY

echo
echo "== trz-cli peak memory (KB) on refused inputs"
# A team list whose last row line is 8 MB of commas (refused by its geometry line), and a 20 MB
# UTF-8 text whose last name holds a character windows-1251 cannot hold.
{
  printf 'GenerelSettings,0\r\n623,427,293,1,1\r\n""\r\n'
  head -c 8000000 /dev/zero | tr '\0' ','
  printf '\r\n'
} >"$work/commas.trz"
{
  seq -f "Команда %g" 1 1000000
  printf 'Z\342\234\223\n'
} >"$work/refused.txt"
echo "| input | bytes | old | new |"
echo "|---|---|---|---|"
for input in commas.trz refused.txt; do
  # Refused: trz-cli exits with 1, which is what these runs are for.
  o=$({ /usr/bin/time -f %M "$old/cli/trz-cli" --encoding utf-8 "$work/$input" --output "$work/out" 2>&1 >/dev/null || true; } | tail -1)
  w=$({ /usr/bin/time -f %M "$new/cli/trz-cli" --encoding utf-8 "$work/$input" --output "$work/out" 2>&1 >/dev/null || true; } | tail -1)
  echo "| $input | $(stat -c %s "$work/$input") | $o | $w |"
done

echo
echo "== trz-cli peak memory (KB), listing to a discarding output"
echo "| teams | old | new |"
echo "|---|---|---|"
for n in 100 1000 2000 4000; do
  seq -f "Team %g" 1000 $((999 + n)) >"$work/t$n.txt"
  o=$(/usr/bin/time -f %M "$old/cli/trz-cli" --keep-order "$work/t$n.txt" --output /dev/null 2>&1)
  w=$(/usr/bin/time -f %M "$new/cli/trz-cli" --keep-order "$work/t$n.txt" --output /dev/null 2>&1)
  echo "| $n | $o | $w |"
done

if [ -f "$peers/peer_bench.js" ] && [ -d "$peers/node_modules" ]; then
  echo
  echo "== Against the npm peer 'roundrobin', 2000 teams (trz-cli; the window's first press above)"
  hyperfine -N --warmup 1 --runs 5 --style basic --export-markdown "$work/peer.md" \
    "node $peers/peer_bench.js roundrobin 2000" \
    "node $peers/peer_bench.js baseline 2000" \
    "$new/cli/trz-cli --keep-order $work/teams2000.txt --output /dev/null" \
    "$new/cli/trz-cli --keep-order --encoding windows-1251 $work/teams2000.txt --output /dev/null" \
    >/dev/null
  cat "$work/peer.md"
  /usr/bin/time -f "peer roundrobin peak memory: %M KB" node "$peers/peer_bench.js" roundrobin 2000
fi
