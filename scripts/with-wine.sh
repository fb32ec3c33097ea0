#!/usr/bin/env bash
# with-wine.sh <build dir> <command...>: runs the command with the build's own
# Wine prefix, one wineserver kept alive throughout, and an X display (a
# private Xvfb when none is set).
set -euo pipefail
build_dir=$(cd "$1" && pwd)
shift
export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
export LANG=C.UTF-8 LC_ALL=C.UTF-8

if [ -z "${DISPLAY:-}" ] && [ -z "${XT_UNDER_XVFB:-}" ]; then
  export XT_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build_dir" "$@"
fi

"$(dirname "$0")/../cmake/wine-prefix-init.sh"
wineserver -p
# Start Wine's own services now, apart from the command's output pipes:
# started by the first test they would hold ctest's pipes open after it ended.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
status=0
"$@" || status=$?
wineserver -k || true
wineserver -w || true
exit $status
