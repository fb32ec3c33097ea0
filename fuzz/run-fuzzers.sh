#!/usr/bin/env bash
# Builds the decoders' fuzz targets (a host build with clang, in build/fuzz)
# and runs each for a bounded time, printing libFuzzer's summary; fails on
# the first report. New inputs collect in build/fuzz/corpus/<target>, a
# finding in build/fuzz/findings/<target>/, the whole output of a run in
# build/fuzz/logs/<target>.log.
#   fuzz/run-fuzzers.sh [seconds per target, default 60] [target...]
# Extra libFuzzer flags come from XT_FUZZ_FLAGS (say "-jobs=8 -workers=8").
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(document_fuzz graphics_fuzz slide_show_fuzz)

cmake -S . -B build/fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DXT_SANITIZE=ON -DXT_FUZZ=ON >/dev/null
cmake --build build/fuzz --parallel 8 --target "${targets[@]}" >/dev/null

# Inputs long enough for a code to straddle the document walker's 64 KB
# window, or a record the graphics read-ahead's 16 KB block.
max_len() {
  case $1 in
    document_fuzz) echo 150000 ;;
    *) echo 40000 ;;
  esac
}

for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  log=build/fuzz/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  echo "== $target: ${seconds} s"
  # shellcheck disable=SC2086
  if ! build/fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=30 \
      -print_final_stats=1 -artifact_prefix="$findings/" ${XT_FUZZ_FLAGS:-} \
      "$corpus" "build/fuzz/fuzz/seeds/${target%_fuzz}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target reported a finding: see $findings/ and $log" >&2
    exit 1
  fi
  grep -E '^(Done |stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb))' "$log"
  echo "corpus: $(find "$corpus" -type f | wc -l) inputs in $corpus"
done
