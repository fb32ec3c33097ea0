#!/usr/bin/env bash
# Builds a Free Pascal compiler for 32-bit Windows and its run-time library
# from Debian's packages (fp-compiler, fp-units-base, fpc-source), nothing
# fetched. The source folder is only read: every output goes into <folder>.
# Writes <folder>/bin/fpc-win32 last, the command the Pascal tests compile
# with (ppcross386 with its target and units), so a build that stopped half
# way is made again.
# Usage: build-pascal-compiler.sh <folder>
set -euo pipefail
folder=$1

host=$(command -v ppcx64) || {
  echo "ppcx64 not found: scripts/setup-machine.sh installs fp-compiler, fp-units-base and fpc-source" >&2
  exit 1
}
version=$(ppcx64 -iV)
source=/usr/share/fpcsrc/$version
messages=$(dirname "$(readlink -f "$host")")/msg/errore.msg
for needed in "$source/compiler/pp.pas" "$source/rtl/win32/system.pp" "$messages"; do
  [ -e "$needed" ] || { echo "$needed is missing: install fpc-source-$version and fp-compiler-$version" >&2; exit 1; }
done

rm -rf "$folder"
mkdir -p "$folder/bin" "$folder/messages" "$folder/objects/utils" "$folder/objects/compiler" "$folder/units"
folder=$(cd "$folder" && pwd)
log=$folder/build.log
bin=$folder/bin units=$folder/units
trap 'echo "building the Pascal compiler failed; the end of $log:" >&2; tail -20 "$log" >&2' ERR

# The +dfsg source has no compiler messages: made from the installed ones.
ppcx64 -FE"$folder/objects/utils" -FU"$folder/objects/utils" "$source/compiler/utils/msg2inc.pp" >"$log" 2>&1
cp "$messages" "$folder/messages/"
(cd "$folder/messages" && "$folder/objects/utils/msg2inc" errore.msg msg msg >>"$log" 2>&1)

(cd "$source/compiler" &&
  ppcx64 -dI386 -dGDB -dBROWSERLOG -Fui386 -Fusystems -Fux86 -Fii386 -Fi"$folder/messages" \
    -FE"$bin" -FU"$folder/objects/compiler" -O2 -Xs -oppcross386 pp.pas >>"$log" 2>&1)

# The run-time library, in the order its units need each other.
compile=("$bin/ppcross386" -n -Twin32 -Pi386 -O2 -Xs -Ur -FU"$units" -Fu"$units")
(cd "$source/rtl/win32" &&
  rtl=("${compile[@]}" -Fi../inc -Fi../i386 -Fi../win) &&
  "${rtl[@]}" -Us -Sg system.pp &&
  "${rtl[@]}" ../inc/uuchar.pp &&
  "${rtl[@]}" -I../objpas ../objpas/objpas.pp &&
  "${rtl[@]}" -Fi../objpas/sysutils -Fi../objpas/classes -Fu../i386 -I../objpas -I../win/wininc \
    -Fu../win/wininc -Fu../win -I../inc -Fu../inc -Fu../objpas buildrtl.pp) >>"$log" 2>&1

# What automation through a Variant needs beyond the run-time library.
(cd "$source/packages" &&
  extra=("${compile[@]}" -Firtl-objpas/src/inc -Firtl-objpas/src/win) &&
  "${extra[@]}" rtl-objpas/src/win/varutils.pp &&
  "${extra[@]}" rtl-objpas/src/inc/variants.pp &&
  "${extra[@]}" winunits-base/src/activex.pp &&
  "${extra[@]}" winunits-base/src/comconst.pp &&
  "${extra[@]}" fcl-base/src/contnrs.pp &&
  "${extra[@]}" fcl-base/src/inifiles.pp &&
  "${extra[@]}" -Fifcl-registry/src fcl-registry/src/registry.pp &&
  "${extra[@]}" winunits-base/src/comobj.pp) >>"$log" 2>&1
rm -rf "$folder/objects"

cat >"$bin/fpc-win32.tmp" <<EOF
#!/bin/sh
# Free Pascal for 32-bit Windows, built by scripts/build-pascal-compiler.sh.
exec "$bin/ppcross386" -n -Twin32 -Pi386 -Fu"$units" -vew "\$@"
EOF
chmod +x "$bin/fpc-win32.tmp"
mv "$bin/fpc-win32.tmp" "$bin/fpc-win32"
