#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test the toolkit.
# Safe to run again: it only installs packages that are missing.
set -euo pipefail

# Free Pascal and its source: the build makes a compiler for 32-bit Windows of
# them (scripts/build-pascal-compiler.sh).
packages=(cmake make g++ clang g++-mingw-w64-i686 wine wine32:i386 xvfb xauth googletest imagemagick x11-utils
  fp-compiler fp-units-base fpc-source)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
