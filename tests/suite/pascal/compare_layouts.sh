#!/bin/sh
# Compiles the Pascal check of the suite's units, runs it and the C++ check
# of their headers, and compares what the two print: any difference is a
# constant, layout, type or function type the languages do not share.
# Usage: compare_layouts.sh <emulator> <pascal compiler> <units dir> <C++ check.exe> <work dir>
set -eu
emulator=$1 compiler=$2 units=$3 cpp_check=$4 work=$5
rm -rf "$work" && mkdir -p "$work"
"$compiler" -Mdelphi -Sew -Fu"$units" -FU"$work" -FE"$work" "$units/check/units_check.dpr"
"$emulator" "$cpp_check" >"$work/cpp.txt"
"$emulator" "$work/units_check.exe" >"$work/pascal.txt"
diff "$work/cpp.txt" "$work/pascal.txt"
