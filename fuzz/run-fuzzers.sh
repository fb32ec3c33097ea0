#!/usr/bin/env bash
# Builds the fuzz targets (a host build with clang, in build/fuzz) and runs
# them within a fixed total of wall time, shared by what each still gains.
# A first round runs every target at once for a tenth of the time (10 to
# 60 s). The rest of the time on the cores (at most 8) is then shared out:
# each target gets a floor of a quarter of an equal share, and what is left
# goes by its rate of new coverage (the edges libFuzzer counts as "cov")
# over the second half of its first run, so a target that has stopped gaining keeps only its
# floor. The shares are laid end to end over the cores and run there in
# pieces, each new piece starting from the corpus the earlier ones grew.
# Prints each target's rate and share, then each one's summary; fails when a
# target reports a finding.
#   fuzz/run-fuzzers.sh [total seconds, default 600] [target...]
# New inputs collect in build/fuzz/corpus/<target>, a finding in
# build/fuzz/findings/<target>/, each run's output (each line after the time
# it was printed) in build/fuzz/logs/<target>.<run>.log.
# XT_FUZZ_CORES sets the cores used; extra libFuzzer flags come from
# XT_FUZZ_FLAGS.
set -euo pipefail
cd "$(dirname "$0")/.."

total=${1:-600}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(document_fuzz graphics_fuzz slide_show_fuzz token_text_fuzz tpc_fragment_fuzz
  autoscribe_fuzz token_code_fuzz wizard_text_fuzz returned_text_fuzz)
cores=${XT_FUZZ_CORES:-$(nproc)}
[ "$cores" -le 8 ] || cores=8

cmake -S . -B build/fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXT_SANITIZE=ON -DXT_FUZZ=ON >/dev/null
cmake --build build/fuzz --parallel 8 --target "${targets[@]}" >/dev/null

logs=build/fuzz/logs
rm -rf "$logs"
mkdir -p "$logs"
stop=$logs/stop
failed=$logs/failed

# Inputs long enough for a code to straddle the document walker's 64 KB
# window, or a record the graphics read-ahead's 16 KB block; the parsers
# read texts and fragments of a few hundred bytes.
max_len() {
  case $1 in
    document_fuzz) echo 150000 ;;
    graphics_fuzz | slide_show_fuzz) echo 40000 ;;
    *) echo 4096 ;;
  esac
}

stamp() {
  while IFS= read -r line; do
    printf '%s %s\n' "$EPOCHREALTIME" "$line"
  done
}

# Runs a target for the given seconds from its corpus and seeds; a finding
# stops the runs not yet begun.
run_target() {
  local target=$1 seconds=$2 log=$3 name=${1%_fuzz}
  local corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  local flags=(-max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=30 -print_final_stats=1
    -artifact_prefix="$findings/")
  [ -f "fuzz/$name.dict" ] && flags+=(-dict="fuzz/$name.dict")
  local inputs=("$corpus")
  for seeds in "build/fuzz/fuzz/seeds/$name" "build/fuzz/fuzz/parser_seeds/$name"; do
    [ -d "$seeds" ] && inputs+=("$seeds")
  done
  local status=0
  # shellcheck disable=SC2086
  build/fuzz/fuzz/"$target" "${flags[@]}" ${XT_FUZZ_FLAGS:-} "${inputs[@]}" 2>&1 | stamp >"$log" ||
    status=${PIPESTATUS[0]}
  if [ "$status" -ne 0 ]; then
    echo "$target $log" >>"$failed"
    touch "$stop"
  fi
}

# The edges a run reached per second from the middle of its time (or from
# the end of its corpus's first pass, when that came later) to its end.
gain_rate() {
  awk -v middle="$2" -v end="$3" '
    match($0, / cov: [0-9]+/) {
      cov = substr($0, RSTART + 6, RLENGTH - 6) + 0
      if (from == "" || $1 <= middle || /INITED/) { from = cov; since = ($1 > middle ? $1 : middle) }
      last = cov
    }
    END {
      if (from == "" || end <= since) { print 0; exit }
      printf "%.2f\n", (last - from) / (end - since)
    }' "$1"
}

report_findings() {
  [ -e "$failed" ] || return 0
  while read -r target log; do
    sed 's/^[0-9.]* //' "$log" | tail -n 60
    echo "$target reported a finding: see build/fuzz/findings/$target/ and $log" >&2
  done <"$failed"
  exit 1
}

first=$((total / 10))
[ "$first" -ge 10 ] || first=10
[ "$first" -le 60 ] || first=60
echo "== fuzzing ${#targets[@]} targets within ${total} s on ${cores} cores"
echo "== first round: ${first} s each, all at once"
started=$EPOCHREALTIME
for target in "${targets[@]}"; do
  run_target "$target" "$first" "$logs/$target.first.log" &
done
wait
ended=$EPOCHREALTIME
report_findings

middle=$(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.6f\n", a + (b - a) / 2 }')
rates=()
for target in "${targets[@]}"; do
  rate=$(gain_rate "$logs/$target.first.log" "$middle" "$ended")
  rates+=("$rate")
  printf '   %-18s %8s new edges/s over its last %s s\n' "$target" "$rate" "$((first / 2))"
done

left=$(awk -v t="$total" -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { s = int(t - (b - a)); printf "%d\n", (s > 0 ? s : 0) }')
# The shares in core-seconds, then laid over the cores: each core runs its
# pieces one after another for the time left; a remainder too short to be
# worth a start is left out, and a core's last moments go to its last piece.
shares=$(for i in "${!targets[@]}"; do echo "${targets[$i]} ${rates[$i]}"; done | awk -v cores="$cores" -v left="$left" '
  { name[NR] = $1; rate[NR] = $2; sum += $2 }
  END {
    work = cores * left; floor = int(work / (4 * NR)); rest = work - floor * NR
    for (i = 1; i <= NR; i++)
      printf "%s %d\n", name[i], floor + (sum > 0 ? rest * rate[i] / sum : rest / NR)
  }')
schedule=$(echo "$shares" | awk -v cores="$cores" -v left="$left" -v shortest=10 '
  BEGIN { core = 0; used = 0 }
  {
    remaining = $2
    while (remaining >= shortest && core < cores) {
      room = left - used
      take = remaining < room ? remaining : room
      pieces[core] = pieces[core] " " $1 " " take
      count[core]++; used += take; remaining -= take
      if (left - used < shortest) {
        if (count[core] > 0) { n = split(pieces[core], p, " "); p[n] += left - used; line = ""
          for (k = 1; k <= n; k++) line = line " " p[k]; pieces[core] = line }
        core++; used = 0
      }
    }
  }
  END { for (c = 0; c < cores; c++) if (count[c] > 0) print c pieces[c] }')

echo "== second round: ${left} s on ${cores} cores, shared by rate, at least a quarter of an equal share each"
echo "$shares" | while read -r target share; do
  printf '   %-18s %6s core-seconds\n' "$target" "$share"
done

run_core() {
  local core=$1
  shift
  while [ $# -gt 1 ]; do
    [ -e "$stop" ] && return 0
    run_target "$1" "$2" "$logs/$1.core$core.log"
    shift 2
  done
}
while read -r core pieces; do
  # shellcheck disable=SC2086
  [ -n "$core" ] && run_core "$core" $pieces &
done <<<"$schedule"
wait
report_findings

echo "== summary (both rounds)"
printf '   %-18s %10s %8s %6s %7s %8s\n' target runs exec/s cov ft corpus
for target in "${targets[@]}"; do
  cat "$logs/$target".*.log | sed 's/^[0-9.]* //' | awk -v target="$target" \
    -v corpus="$(find "build/fuzz/corpus/$target" -type f | wc -l)" '
    /^Done [0-9]+ runs in [0-9]+ second/ { runs += $2; seconds += $5 }
    match($0, / cov: [0-9]+/) { c = substr($0, RSTART + 6, RLENGTH - 6) + 0; if (c > cov) cov = c }
    match($0, / ft: [0-9]+/) { f = substr($0, RSTART + 5, RLENGTH - 5) + 0; if (f > ft) ft = f }
    END { printf "   %-18s %10d %8d %6d %7d %8d\n", target, runs, (seconds > 0 ? runs / seconds : 0), cov, ft, corpus }'
done
