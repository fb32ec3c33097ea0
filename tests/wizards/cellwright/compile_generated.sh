#!/bin/sh
# Compiles and links a generated add-in project with mingw against the
# suite's tabuwin.h: the project is written by write_sample_project (run
# under Wine), then built as a DLL with its .def. Skipped (77) without the
# compiler.
# Usage: compile_generated.sh <emulator> <write_sample_project.exe> <include dir> <work dir> <compiler type>
set -eu
emulator=$1 writer=$2 include=$3 work=$4 compiler=$5
command -v i686-w64-mingw32-gcc-posix >/dev/null 2>&1 || exit 77
rm -rf "$work" && mkdir -p "$work"
"$emulator" "$writer" "Z:$(echo "$work" | tr / '\\')" addin "$compiler"
cd "$work"
i686-w64-mingw32-gcc-posix -std=c99 -Wall -Werror -Wno-unused-variable -Wno-unused-parameter \
  -I "$include" -c addin.c -o addin.o
# GNU ld knows no segment attributes (PRELOAD, MOVEABLE...): those two lines
# are for the compilers the project is meant for.
grep -v -E '^(CODE|DATA)' addin.def > addin_gnu.def
i686-w64-mingw32-gcc-posix -shared -Wl,--enable-stdcall-fixup -o addin.dll addin.o addin_gnu.def
# Each function is exported at its ordinal: the address table gives each
# slot's ordinal, the name table each name's slot.
ordinals=$(i686-w64-mingw32-objdump -p addin.dll | awk '
  /^Export Address Table --/ { table = "address"; next }
  /^\[Ordinal\/Name Pointer\] Table/ { table = "names"; next }
  /^$/ { table = "" }
  table == "address" { gsub(/[][]/, " "); ordinal[$1] = $3 }
  table == "names" { gsub(/[][]/, " "); print ordinal[$1], $2 }' | sort -n)
expected="100 Sum
101 Rows
102 Label"
functions=$(echo "$ordinals" | grep -v ' TBW32Message$')
[ "$functions" = "$expected" ] && echo "$ordinals" | grep -q ' TBW32Message$' \
  || { echo "exports:"; echo "$ordinals"; exit 1; }
