#!/usr/bin/env bash
# Installs the Debian 12 packages Hoopscope builds, runs and tests with. Safe to run again:
# it asks apt-get only for what is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    # the linker of the sanitizer and fuzz builds (much faster than the default)
    lld
    # Qt 6 (Widgets, OpenGL widgets, Concurrent, DBus, PrintSupport, Test); translations: lupdate
    # and lrelease, their CMake functions (qt6-tools-dev) and Qt's own catalogues
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-l10n-tools qt6-tools-dev
    qt6-translations-l10n
    # OpenGL 1.1 with GLU on Mesa, EGL for offscreen rendering
    libgl-dev libegl-dev libglu1-mesa-dev libgl1-mesa-dri libegl-mesa0 mesa-utils
    # formats: JPEG, zlib, compound files, PNG (previews written without Qt)
    libjpeg-dev libturbojpeg0-dev zlib1g-dev libgsf-1-dev libpng-dev
    # SVG icons (the desktop theme's and the bundled fallbacks)
    libqt6svg6
    # fonts: a CJK face so design names in Chinese draw, and a plain sans face
    fonts-wqy-zenhei fonts-dejavu-core fontconfig libfontconfig-dev
    # tests, benchmarks and fuzzing (libxcb for holding the test display)
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool libxcb1-dev
    # reading back the PDF design sheets the print tests write (pdfinfo, pdftoppm, pdftotext)
    poppler-utils
    clang-14 libclang-rt-14-dev
    # the formatting check (scripts/check-format.sh)
    clang-format-14
    # a private session bus for the desktop-portal tests
    dbus-daemon
    # the desktop's caches rebuilt by `cmake --install` (MIME types, desktop entries), and gio
    # to check them and to find the program for a file
    shared-mime-info desktop-file-utils libglib2.0-bin
    # (desktop-file-validate, of desktop-file-utils, checks the desktop entries the viewer writes)
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
