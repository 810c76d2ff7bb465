#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a configured build folder and checks what it would install:
# the files, lintian, the programs' hardening, the manual pages, shell completion, copyright and
# changelog, the menu entry and the AppStream metainfo; and runs the programs as installed, from
# the package unpacked into a folder of its own.
#   check_package.sh BUILD_FOLDER
# Exits 77 (skipped) where the Debian packaging tools are missing; a check whose tool is
# missing is skipped with a note.
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null || { echo "SKIP: dpkg-dev is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/velmora_*.deb)
dpkg-deb -x "$deb" "$work/root"
root=$work/root

fail() { echo "FAIL: $*"; exit 1; }
skipped=()
have() { command -v "$1" >/dev/null || { skipped+=("$2 ($1 missing)"); return 1; }; }

# The application id and the icon's sizes, as the build has them (cmake/Identity.cmake).
identity=$build/identity/VelmoraIdentity.h
id=$(sed -n 's/^#define VELMORA_APP_ID "\(.*\)"$/\1/p' "$identity")
icon_sizes=$(sed -n 's/^#define VELMORA_ICON_SIZES //p' "$identity" | tr -d ,)
[ -n "$id" ] && [ -n "$icon_sizes" ] || fail "$identity gives no application id or icon sizes"
doc=usr/share/doc/velmora
for file in usr/bin/Velmora usr/bin/velmora-cli usr/bin/velmora-launcher usr/libexec/velmora/velmora-chart \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/bash-completion/completions/velmora-cli usr/share/zsh/vendor-completions/_velmora-cli \
            $doc/copyright $doc/changelog.gz; do
    [ -f "$root/$file" ] || fail "$file is missing"
done
for size in $icon_sizes; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    file "$icon" | grep -q "$size x $size" || fail "the ${size}px icon has another size"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
for list in Authors Poets Playwrights Musicians Painters Photographers; do
    [ "$(wc -l < "$root/usr/share/velmora/$list.txt")" -ge 40 ] || fail "$list.txt has fewer than 40 artists"
done
[ -x "$root/usr/bin/velmora-launcher" ] || fail "the launcher is not executable"
grep -q '^Exec=velmora-launcher' "$root/usr/share/applications/$id.desktop" || fail "the menu entry bypasses the launcher"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the menu entry does not name the icon $id"
grep -q "<id>$id</id>" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not give the id $id"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins; do
    [[ $depends == *$package* ]] || fail "Depends lacks $package: $depends"
done
# German and French, Qt's own dialog words among them.
for language in de fr; do
    [ -f "$root/usr/share/velmora/translations/velmora_$language.qm" ] || fail "velmora_$language.qm is missing"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n"
# Debian wraps the description for display; it must come in lines of at most 80 characters.
dpkg-deb -f "$deb" Description | awk 'length > 80 { bad = 1 } END { exit bad }' || fail "a description line is too long"

# The handbook in each language: well-formed, and every page and picture it links there.
for page in index.html index.de.html index.fr.html; do
    handbook=$root/$doc/handbook/$page
    [ -f "$handbook" ] || fail "the handbook's $page is missing"
    if have xmllint "the handbook's pages"; then
        xmllint --noout "$handbook" || fail "the handbook's $page is not well-formed"
        for link in $(xmllint --xpath '//*[local-name()="a"]/@href | //*[local-name()="img"]/@src' "$handbook" \
                      | sed -n 's/^ *\(href\|src\)="\([^"#]*\).*/\2/p' | grep -v '^[a-z]*:' | sort -u); do
            [ -f "$(dirname "$handbook")/$link" ] || fail "the handbook's $page links $link, which is not installed"
        done
    fi
done

# Copyright: machine-readable, GPL-3.0-or-later, pointing at Debian's copy of the licence.
copyright=$root/$doc/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3+' "$copyright" && grep -q '/usr/share/common-licenses/GPL-3' "$copyright" \
    || fail "the copyright file does not give GPL-3.0-or-later"
# The changelog: compressed without name or time stamp, its latest entry the package's version.
changelog=$root/$doc/changelog.gz
gzip -t "$changelog" || fail "the changelog is not gzip"
[ "$(od -An -tu1 -j4 -N4 "$changelog" | tr -s ' ')" = " 0 0 0 0" ] || fail "the changelog's gzip holds a time stamp"
version=$(dpkg-deb -f "$deb" Version)
zcat "$changelog" | head -1 | grep -q "^velmora ($version) " || fail "the changelog's latest entry is not $version"

# Manual pages: one per program, compressed, readable by man, without groff warnings.
for page in Velmora velmora-cli velmora-launcher; do
    manpage=$root/usr/share/man/man1/$page.1.gz
    [ -f "$manpage" ] || fail "no manual page for $page"
    gzip -t "$manpage" || fail "$page.1.gz is not gzip"
    if have man "reading the manual pages"; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null) || fail "man cannot show $page.1"
        [ -z "$warnings" ] || fail "$page.1: $warnings"
        shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$manpage" 2>/dev/null)
        grep -q "^NAME" <<<"$shown" && grep -q "^       $page - " <<<"$shown" || fail "$page.1 has no NAME line for $page"
    fi
done
# The page names every command and option velmora-cli's own help does.
cli_page=$(zcat "$root/usr/share/man/man1/velmora-cli.1.gz")
for word in year artist add import export check '\\-\\-dir' '\\-\\-json' '\\-\\-csv' '\\-\\-version'; do
    grep -q -- "$word" <<<"$cli_page" || fail "velmora-cli.1 does not mention $word"
done

# Shell completion: the bash one completes (tested word by word), the zsh one parses.
if have bash "bash completion"; then
    "$here/test_completion.sh" "$root/usr/share/bash-completion/completions/velmora-cli" >/dev/null \
        || fail "bash completion: $("$here/test_completion.sh" "$root/usr/share/bash-completion/completions/velmora-cli")"
fi
# bash-completion finds it by the command's name under XDG_DATA_DIRS.
if [ -f /usr/share/bash-completion/bash_completion ]; then
    XDG_DATA_DIRS=$root/usr/share HOME=$work bash -c 'source /usr/share/bash-completion/bash_completion
        __load_completion velmora-cli && complete -p velmora-cli' | grep -q -- '-F _velmora_cli' \
        || fail "bash-completion does not load the completion for velmora-cli"
else
    skipped+=("loading by bash-completion (bash-completion missing)")
fi
head -1 "$root/usr/share/zsh/vendor-completions/_velmora-cli" | grep -qx '#compdef velmora-cli' \
    || fail "the zsh completion does not declare #compdef velmora-cli"
if have zsh "zsh completion"; then
    zsh -n "$root/usr/share/zsh/vendor-completions/_velmora-cli" || fail "the zsh completion does not parse"
    zsh -fc 'print -l $fpath' | grep -qx /usr/share/zsh/vendor-completions || fail "zsh does not look in vendor-completions"
fi

# The programs as a user runs them, at their installed paths inside the unpacked tree: it holds
# no copy of the build folder's paths, so what works here works under /usr. Nothing of the
# caller's environment picks another program, list folder or platform. The launcher seeds the
# user's lists, which velmora-cli then reads.
run=$work/run
mkdir -p "$run/home"
as_user() {
    env -u VELMORA_PROGRAM -u VELMORA_SAMPLES -u VELMORA_DIR -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$run/home" XDG_DATA_HOME="$run/data" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$@"
}
shown=$(as_user "$root/usr/bin/velmora-launcher" --version 2>&1) || fail "velmora-launcher --version: $shown"
grep -q "$version" <<<"$shown" || fail "velmora-launcher --version does not give $version: $shown"
for list in Authors Poets Playwrights Musicians Painters Photographers; do
    cmp -s "$root/usr/share/velmora/$list.txt" "$run/data/velmora/$list.txt" \
        || fail "the launcher did not seed $list.txt into XDG_DATA_HOME"
done
shown=$(as_user "$root/usr/bin/Velmora" --version 2>&1) || fail "Velmora --version: $shown"
grep -q "$version" <<<"$shown" || fail "Velmora --version does not give $version: $shown"
# A relative output file is where the user is, not in the list folder.
shown=$(cd "$run/home" && as_user "$root/usr/bin/velmora-cli" chart year 1750 -o out.svg 2>&1) \
    || fail "velmora-cli chart: $shown"
svg=$run/home/out.svg
[ -s "$svg" ] || fail "velmora-cli chart wrote no out.svg"
xmllint --noout "$svg" || fail "velmora-cli chart's out.svg is not well-formed XML"
[ "$(xmllint --xpath 'local-name(/*)' "$svg")" = svg ] || fail "velmora-cli chart's out.svg is no SVG"
grep -q 'Johann Sebastian Bach' "$svg" || fail "the chart of 1750 lacks Johann Sebastian Bach"

# Hardening: the checks pass on both programs. Fortify needs optimisation, so a Debug build
# folder's package is checked without it. Control-flow protection is not asked for: Debian 12's
# C start files lack the CET marking, so no program linked there is marked.
if have hardening-check "hardening"; then
    build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
    options=(--nocfprotection)
    case $build_type in
        Release | RelWithDebInfo | MinSizeRel) ;;
        *) options+=(--nofortify) skipped+=("fortify (a $build_type build)") ;;
    esac
    programs=("$root/usr/bin/Velmora" "$root/usr/bin/velmora-cli" "$root/usr/libexec/velmora/velmora-chart")
    hardening-check --quiet "${options[@]}" "${programs[@]}" \
        || fail "hardening-check: $(hardening-check "${options[@]}" "${programs[@]}")"
fi

# lintian: no error and no warning (informational notes may stay).
if have lintian "lintian"; then
    lintian_out=$(lintian --info "$deb" 2>&1 | grep -v '^running with root privileges' || true)
    if grep -q '^[EW]:' <<<"$lintian_out"; then
        fail "lintian: $lintian_out"
    fi
    [ -z "$lintian_out" ] || echo "lintian notes: $lintian_out"
fi

# AppStream: valid, without errors or warnings (pedantic notes may stay).
if have appstreamcli "AppStream"; then
    appstream_out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) \
        && ! grep -q '^[EW]:' <<<"$appstream_out" || fail "AppStream metainfo: $appstream_out"
fi
if have desktop-file-validate "the menu entry"; then
    desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the desktop entry does not validate"
fi
echo "package ok: $(basename "$deb"), Depends: $depends"
[ ${#skipped[@]} -eq 0 ] || echo "not checked: ${skipped[*]}"
