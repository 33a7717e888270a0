#!/usr/bin/env bash
# package-files.sh BUILD_DIR [PACKAGE.deb]
# Fails when the package misses a file that `cmake --install` of BUILD_DIR puts in place, or when
# a packaged text file names the folder the package was staged in. Without PACKAGE.deb the
# package's files are CPack's own staging of BUILD_DIR (its External generator: the same install
# the DEB generator packs, without building the archive), which is cheap enough for every test
# run; scripts/package --check passes the .deb it built.
set -euo pipefail
build=$(cd "$1" && pwd)
deb=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Files and links below a folder, relative to it, sorted.
list_tree() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); }

# The package's install prefix, as CPack puts it.
prefix=$(sed -n 's/^set(CPACK_PACKAGING_INSTALL_PREFIX "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
prefix=${prefix:-/usr}

cmake --install "$build" --prefix "$work/plain" > /dev/null
# Less the desktop's caches, which an install into a prefix rebuilds there and a package leaves
# to dpkg's triggers: the MIME database built from share/mime/packages, the desktop entries'
# type cache and the icon theme's cache.
list_tree "$work/plain" \
    | grep -v -E '^share/(mime/[^/]+$|mime/[^p/][^/]*/|applications/mimeinfo\.cache$|icons/[^/]+/icon-theme\.cache$)' \
    > "$work/installed" || true

if [ -n "$deb" ]; then
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed "s|^\./${prefix#/}/||" \
        | grep -v '^\./' | LC_ALL=C sort > "$work/packaged" || true
    mkdir "$work/stage"
    dpkg-deb -x "$deb" "$work/stage"
    stage_root="$work/stage"
    staging_name=""
else
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -G External -B "$work/cpack" \
        -D CPACK_EXTERNAL_ENABLE_STAGING=ON -D CPACK_STRIP_FILES=OFF > "$work/cpack.log") || {
        cat "$work/cpack.log"
        exit 1
    }
    stage_root=$(dirname "$(find "$work/cpack/_CPack_Packages" -path "*${prefix}/bin" -type d | head -1)")
    stage_root=${stage_root%"$prefix"}
    [ -d "$stage_root$prefix" ] || { echo "package-files: CPack staged no $prefix/bin"; exit 1; }
    list_tree "$stage_root$prefix" > "$work/packaged"
    staging_name="$work/cpack"
fi

missing=$(LC_ALL=C comm -23 "$work/installed" "$work/packaged")
if [ -n "$missing" ]; then
    echo "package-files: the package misses what cmake --install puts in place:"
    echo "$missing" | sed 's/^/  /'
    exit 1
fi
if [ -n "$staging_name" ] && grep -rlF "$staging_name" "$stage_root" > "$work/leaks"; then
    echo "package-files: packaged files name the staging folder $staging_name:"
    sed 's/^/  /' "$work/leaks"
    exit 1
fi

# The AppStream metadata names the media types the viewer's desktop entry opens.
entry=$(grep -h '^MimeType=' "$stage_root$prefix/share/applications/hoopscope.desktop" \
    | sed 's/^MimeType=//' | tr ';' '\n' | grep . | LC_ALL=C sort)
metainfo=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' \
    "$stage_root$prefix"/share/metainfo/*.metainfo.xml | LC_ALL=C sort)
if [ "$entry" != "$metainfo" ]; then
    echo "package-files: the desktop entry opens [$entry] but the AppStream metadata names [$metainfo]"
    exit 1
fi
echo "package-files: all $(wc -l < "$work/installed") installed files are in the package" \
    "($(wc -l < "$work/packaged") packaged)"
