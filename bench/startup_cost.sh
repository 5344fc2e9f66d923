#!/usr/bin/env bash
# The cost of one whole run of atmcalc, counted in instructions by
# callgrind (dynamic loading and start-up included), against a bare C
# program that prints the same sixteen lines with printf; both get the
# input 50000. Instructions, unlike times, are the same from run to run.
#
#   bench/startup_cost.sh [atmcalc]   (default build/bench/calc/atmcalc)
set -euo pipefail
cd "$(dirname "$0")/.."

program="${1:-build/bench/calc/atmcalc}"
work="$(dirname "$program")/startup"
mkdir -p "$work"
input=$'50000\n'

# The baseline prints atmcalc's own output for the same input.
printf '%s' "$input" | "$program" >"$work/expected.txt"
{
  echo '#include <stdio.h>'
  echo 'int main(void) {'
  sed -e 's/\\/\\\\/g' -e 's/"/\\"/g' -e 's/%/%%/g' -e 's/^/  printf("/' -e 's/$/\\n");/' \
    "$work/expected.txt"
  echo '  return 0;'
  echo '}'
} >"$work/bare.c"
cc -O2 "$work/bare.c" -o "$work/bare"
printf '%s' "$input" | "$work/bare" | cmp -s - "$work/expected.txt" ||
  { echo "the bare program does not print what atmcalc prints" >&2; exit 1; }

instructions() {
  local out="$work/$1.callgrind"
  printf '%s' "$input" | valgrind --tool=callgrind --callgrind-out-file="$out" "$2" \
    >/dev/null 2>"$work/$1.log"
  sed -n 's/^summary: //p' "$out"
}

ours="$(instructions atmcalc "$program")"
base="$(instructions bare "$work/bare")"
awk -v o="$ours" -v b="$base" 'BEGIN {
  printf "\n%-28s %12s %14s %8s %8s\n", "whole run (instructions)", "atmcalc", "bare C printf", "ratio", "target"
  printf "%-28s %12d %14d %8.2f %7s%s\n", "echo 50000 | atmcalc", o, b, o / b, "<=1.20", (o / b <= 1.2 ? "" : "  MISSED")
}'
