#!/usr/bin/env bash
# Runs a Win32 program under Wine in the build's own prefix (never the user's).
# ctest calls it as the cross-compiling emulator; scripts/test-all.sh keeps one
# wineserver alive around the whole run.
set -eu
build_dir=${XT_BUILD_DIR:-$(pwd)}
export WINEPREFIX=${WINEPREFIX:-$build_dir/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Code page 1252: decoded texts with bytes 0x80-0xFF must not depend on the user's locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
"$(dirname "$0")/wine-prefix-init.sh"
exec wine "$@"
