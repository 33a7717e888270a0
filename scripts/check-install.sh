#!/usr/bin/env bash
# Installs the build in BUILD_DIR (default build/dev) into temporary prefixes and checks what a
# desktop sees: the file managers' thumbnailer run as its registration names it, a .dst file
# typed as a design and the viewer as its program, as GIO reads the installed share folder
# alone; and a DESTDIR staging that writes the files but leaves the caches alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
grep -qF "Exec=\"$prefix/bin/hoop\" thumbnail -s %s %i %o" \
    "$prefix/share/thumbnailers/hoopscope-dst.thumbnailer"
"$prefix/bin/hoop" thumbnail -s 128 data/samples/Star.DST "$work/Star.png"
test -s "$work/Star.png"
test -f "$prefix/share/hoopscope/threadcharts/LICENSE"

# GIO with nothing but the installed share folder (no user folders, no system types).
cp data/samples/Star.DST "$work/x.dst"
empty=$work/empty
mkdir "$empty"
gio_here() {
    env XDG_DATA_HOME="$empty" XDG_CONFIG_HOME="$empty" XDG_CONFIG_DIRS="$empty" \
        XDG_DATA_DIRS="$prefix/share" "$@"
}
type=$(LC_ALL=C gio_here gio info -a standard::content-type "$work/x.dst" | sed -n 's/^ *standard::content-type: //p')
if [ "$type" != "application/x-tajima-dst" ]; then
    echo "after the install a .dst file is $type, not application/x-tajima-dst" >&2
    exit 1
fi
programs=$(LC_ALL=C gio_here gio mime application/x-tajima-dst)
if ! grep -q "^Default application.*: hoopscope.desktop$" <<< "$programs"; then
    echo "after the install the viewer is not the default program for DST files:" >&2
    echo "$programs" >&2
    exit 1
fi

# Staging for a package: the files, no caches.
staged=$work/staged
DESTDIR=$staged cmake --install "$build" --prefix /usr > "$work/staged.log"
test -f "$staged/usr/share/mime/packages/hoopscope.xml"
if [ -e "$staged/usr/share/mime/mime.cache" ] || [ -e "$staged/usr/share/applications/mimeinfo.cache" ]; then
    echo "a DESTDIR staging wrote the desktop caches" >&2
    exit 1
fi
echo "Install into $prefix: thumbnailer, MIME type and default program ok; DESTDIR staging ok"
