#!/usr/bin/env bash
# Builds the Debian package of the build tree and unpacks it. Usage: build-package.sh BUILD OUT
set -euo pipefail
build=$1 out=$2
rm -rf "$out/deb" "$out/unpacked"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/deb" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/deb/*.deb)
dpkg-deb -x "$deb" "$out/unpacked"
depends="$(dpkg-deb -f "$deb" Depends),"
for library in libqt6core6 libqt6widgets6 libdbus-1-3 libqt6svg6; do
  [[ $depends == *"$library "* || $depends == *"$library,"* ]] ||
    { echo "Depends lacks $library: $depends"; exit 1; }
done
