#!/usr/bin/env bash
# Builds everything and runs every test: natively under the sanitizers, then
# the Win32 build under Wine with Xvfb as display. Sets up a fresh machine first.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-machine.sh

cmake --preset host >/dev/null
cmake --build --preset host
ctest --preset host

cmake --preset win32 >/dev/null
cmake --build --preset win32
./scripts/with-wine.sh build/win32 ctest --preset win32
