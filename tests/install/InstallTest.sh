#!/bin/sh
# The installed tree as the desktop sees it: `cmake --install` into a scratch prefix, the MIME
# database built there, then GIO asked what our design files are, and the thumbnailer that the
# installed entries register for PES files run as a file manager runs it.
# usage: InstallTest.sh BUILD_DIR TEST_DATA_DIR
set -eu
build=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The install builds the desktop's caches (the MIME database, the programs for each type).
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log" >&2; fail "cmake --install"; }
[ -f "$prefix/share/mime/globs2" ] || fail "no MIME database was built"

# Our prefix first, then the system's types (so ours are tried against theirs), and no user
# folder of this machine.
export XDG_DATA_DIRS="$prefix/share:/usr/share"
export XDG_DATA_HOME="$tmp/home"
mkdir -p "$tmp/home" "$tmp/files"

type_of() {
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

expect_type() {
    got=$(type_of "$1")
    [ "$got" = "$2" ] || fail "$(basename "$1") is '$got', not '$2'"
    echo "ok: $(basename "$1") is $2"
}

cp "$data/formats/design1_0.pes" "$tmp/files/tulip.pes"
cp "$data/formats/design1_0.pes" "$tmp/files/TULIP.PES"
cp "$data/formats/design1_0.pes" "$tmp/files/tulip-without-extension"
cp "$data/formats/design1_0.jef" "$tmp/files/tulip.jef"
cp "$data/formats/design1_0.vp3" "$tmp/files/tulip.Vp3"
cp "$data/formats/design1_0.exp" "$tmp/files/tulip.exp"
cp "$data/Star.DST" "$tmp/files/star.DST"
expect_type "$tmp/files/tulip.pes" application/x-brother-pes
expect_type "$tmp/files/TULIP.PES" application/x-brother-pes
expect_type "$tmp/files/tulip-without-extension" application/x-brother-pes
expect_type "$tmp/files/tulip.jef" application/x-janome-jef
expect_type "$tmp/files/tulip.Vp3" application/x-husqvarna-vp3
expect_type "$tmp/files/tulip.exp" application/x-melco-exp
expect_type "$tmp/files/star.DST" application/x-tajima-dst

# The viewer is the program for PES and JEF files as for DST files (no user has chosen
# another).
export XDG_CONFIG_HOME="$tmp/home"
for type in application/x-brother-pes application/x-janome-jef application/x-tajima-dst; do
    gio mime "$type" | grep -q "hoopscope.desktop" || fail "the viewer is not offered for $type"
done
echo "ok: the viewer is offered for PES, JEF and DST files"

# The thumbnailer registered for PES files, run with its own command line.
entry=$(grep -l "application/x-brother-pes;" "$prefix"/share/thumbnailers/*.thumbnailer | head -n 1)
[ -n "$entry" ] || fail "no thumbnailer lists application/x-brother-pes"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
out=$tmp/thumb.png
command=$(printf '%s' "$exec_line" | sed "s|%s|128|; s|%i|\"$tmp/files/tulip.pes\"|; s|%o|\"$out\"|")
eval "set -- $command"
"$@" || fail "the thumbnailer failed: $command"
[ -s "$out" ] || fail "the thumbnailer wrote nothing"
signature=$(head -c 8 "$out" | od -An -tx1 | tr -d ' \n')
[ "$signature" = "89504e470d0a1a0a" ] || fail "the thumbnail is no PNG file"
width=$(od -An -j16 -N4 -tu1 "$out" | tr -s ' ' | sed 's/^ //')
[ "$width" = "0 0 0 128" ] || fail "the thumbnail is not 128 pixels wide ($width)"
echo "ok: the thumbnail of tulip.pes was drawn by $(basename "$entry")"
