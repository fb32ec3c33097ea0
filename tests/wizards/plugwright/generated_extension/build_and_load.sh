#!/bin/sh
# Generates the sample extension projects with the real templates, builds them
# with mingw against the suite's published headers (as a user's project
# would be: the .c, the resource script and the .def), and loads the DLLs in
# the stand-in host. Skipped (77) without the compiler.
# Usage: build_and_load.sh <emulator> <writer.exe> <loader.exe> <include dir> <work dir>
set -eu
emulator=$1 writer=$2 loader=$3 include=$4 work=$5
command -v i686-w64-mingw32-gcc-posix >/dev/null 2>&1 || exit 77
rm -rf "$work" && mkdir -p "$work"
"$emulator" "$writer" "Z:$(echo "$work" | tr / '\\')"
cd "$work"
for project in Sampler Presenter Watcher; do
  i686-w64-mingw32-gcc-posix -std=c99 -Wall -Wextra -Werror -I "$include" -c $project.c -o $project.o
  resources=
  if [ -f $project.rc ]; then
    i686-w64-mingw32-windres $project.rc -O coff -o $project.res.o
    resources=$project.res.o
  fi
  i686-w64-mingw32-gcc-posix -shared -Wl,--enable-stdcall-fixup -o $project.dll $project.o $resources $project.def
done
"$emulator" "$loader" "Z:$(echo "$work" | tr / '\\')"
