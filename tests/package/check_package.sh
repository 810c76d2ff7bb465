#!/usr/bin/env bash
# Builds the Debian package from a configured build folder and checks what it would install.
#   check_package.sh BUILD_FOLDER
# Exits 77 (skipped) where the Debian packaging tools are missing.
set -euo pipefail
build=$1
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null || { echo "SKIP: dpkg-dev is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/velmora_*.deb)
dpkg-deb -x "$deb" "$work/root"

fail() { echo "FAIL: $*"; exit 1; }
id=io.github.velmora.Velmora
for file in usr/bin/Velmora usr/bin/velmora-cli usr/bin/velmora-launcher \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml; do
    [ -f "$work/root/$file" ] || fail "$file is missing"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon has another size"
done
for list in Authors Poets Playwrights Musicians Painters Photographers; do
    [ "$(wc -l < "$work/root/usr/share/velmora/$list.txt")" -ge 40 ] || fail "$list.txt has fewer than 40 artists"
done
[ -x "$work/root/usr/bin/velmora-launcher" ] || fail "the launcher is not executable"
grep -q '^Exec=velmora-launcher' "$work/root/usr/share/applications/$id.desktop" || fail "the menu entry bypasses the launcher"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6core6 qt6-qpa-plugins; do
    [[ $depends == *$package* ]] || fail "Depends lacks $package: $depends"
done
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null \
        || fail "the AppStream metainfo does not validate"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "the desktop entry does not validate"
fi
echo "package ok: $(basename "$deb"), Depends: $depends"
