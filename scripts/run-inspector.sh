#!/usr/bin/env bash
# Builds PAGIRO and opens it on the bundled example document under Wine, in
# the build's own prefix. On your display when DISPLAY is set; otherwise on
# a private Xvfb, where it saves a screenshot of the window, prints its path
# and closes the window. Sets up a fresh machine first; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/win32
example="$PWD/$build/examples/EXAMPLE.LXD"
example_graphics="$PWD/$build/examples/EXAMPLE.LXG"
title="EXAMPLE.LXD (LX 7.0 format) - LX Document Viewer"
screenshot="$PWD/$build/pagiro-window.png"

if [ "${1:-}" != "--in-wine" ]; then
  ./scripts/setup-machine.sh
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target PAGIRO make_example_document make_example_graphics window_ready
  exec ./scripts/with-wine.sh "$build" "$0" --in-wine
fi

# From here on: inside with-wine.sh, with WINEPREFIX and a display set.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
wine "$build/examples/make_example_document.exe" "$(windows_path "$example")"
wine "$build/examples/make_example_graphics.exe" "$(windows_path "$example_graphics")"

if [ -z "${XT_UNDER_XVFB:-}" ]; then
  echo "Opening $example (the example graphics file is $example_graphics)"
  wine "$build/inspector/shell/PAGIRO.exe" "$(windows_path "$example")"
  exit 0
fi

wine "$build/inspector/shell/PAGIRO.exe" "$(windows_path "$example")" &
pagiro=$!
trap 'kill "$pagiro" 2>/dev/null || true' EXIT
rm -f "$screenshot"
# The picture is taken once the window has painted its page tabs and the Back
# button; then the X window is looked up by its title.
window=""
if wine "$build/scripts/window_ready/window_ready.exe" "$title" SysTabControl32 Button=Back; then
  window=$(xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)
fi
if [ -z "$window" ] || ! timeout 30 import -window "$window" "$screenshot" || [ ! -s "$screenshot" ]; then
  echo "run-inspector: no screenshot of the window \"$title\"" >&2
  exit 1
fi
echo "Screenshot of the window: $screenshot"
echo "The example graphics file: $example_graphics (open it with PAGIRO's File Open)"
