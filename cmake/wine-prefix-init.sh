#!/usr/bin/env bash
# Creates the Wine prefix named by WINEPREFIX once, tuned for tests under Xvfb.
set -eu
: "${WINEPREFIX:?}"
[ -f "$WINEPREFIX/.xt-ready" ] && exit 0
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/.xt-ready" ] && exit 0
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wineboot -i >/dev/null 2>&1
# Without a window manager Wine waits about 2 s after every hidden window; unmanaged windows do not.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver -w
touch "$WINEPREFIX/.xt-ready"
