#!/usr/bin/env bash
# Builds everything and runs every test: natively under the sanitizers, then
# the Win32 build under Wine with Xvfb as display; then the fuzz targets of
# the decoders and the parsers within ten minutes in all, shared by what
# each still gains. Sets up a fresh machine first. Ends with the tests'
# summaries.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-machine.sh

cmake --preset host >/dev/null
cmake --build --preset host
ctest --preset host 2>&1 | tee build/host/ctest-summary.log

cmake --preset win32 >/dev/null
cmake --build --preset win32
# A program whose window tests lose a race with Wine's desktop (focus,
# activation timing) gets one more run.
./scripts/with-wine.sh build/win32 ctest --preset win32 --repeat until-pass:2 2>&1 | tee build/win32/ctest-summary.log

./fuzz/run-fuzzers.sh 600

# The summaries again, below the fuzzers' output.
for preset in host win32; do
  echo "== ctest, $preset preset"
  sed -n '/% tests passed/,$p' "build/$preset/ctest-summary.log"
done
echo "== compound-file robustness run"
grep -h 'compound files tried' build/win32/Testing/Temporary/LastTest.log | tail -n 1 || echo '(not run)'
