#!/bin/sh
# Generates the sample extension projects in Delphi with the real templates,
# compiles each with Free Pascal in Delphi mode against the suite's Pascal
# units, as a user's project would be (the .dpr with its unit, and the
# resources its .rc describes), and loads the DLLs in the stand-in host with
# the checks the C projects pass.
# Usage: build_and_load_delphi.sh <emulator> <writer.exe> <loader.exe> <pascal compiler> <units dir> <work dir>
set -eu
emulator=$1 writer=$2 loader=$3 compiler=$4 units=$5 work=$6
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/units"
"$emulator" "$writer" "Z:$(echo "$work" | tr / '\\')" delphi
cd "$work"
for project in Sampler Presenter Watcher; do
  if [ -f "$project.rc" ]; then
    i686-w64-mingw32-windres "$project.rc" -O res -o "$project.res"
  else
    # Without buttons there is no resource script, but the project names its
    # .res all the same: an empty one (a single null entry) stands in.
    printf '\0\0\0\0\40\0\0\0\377\377\0\0\377\377\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$project.res"
  fi
  "$compiler" -Mdelphi -Sew -Fu"$units" -Fu"$here" -FU"$work/units" -FE"$work" "$project.dpr"
done
"$emulator" "$loader" "Z:$(echo "$work" | tr / '\\')" delphi
