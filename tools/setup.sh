#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need; quick when all are present.
#   tools/setup.sh          the native build (make run, make test, make lint, make bench)
#   tools/setup.sh windows  the cross-built Windows tests of the storage core (make test-windows)
#   tools/setup.sh fuzz     clang with libFuzzer and its sanitizer runtimes (make fuzz, CI's fuzz step)
#   tools/setup.sh assets   the renderers of Kestu.Tarnwick/Assets/Source/make-assets.sh
#   tools/setup.sh install-check  debootstrap, for tools/check-package-install.sh
#   tools/setup.sh bench    what the benchmarks need besides the native build (make bench)
set -euo pipefail

build_tools=(cmake ninja-build git pkg-config dpkg-dev ccache)

native_packages=(
    g++
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
    qml6-module-qt-labs-platform qml6-module-qttest qt6-qpa-plugins
    qcoro-qt6-dev nlohmann-json3-dev fonts-inter openssl libcurl4-openssl-dev libxcb1-dev
    xvfb xauth libgl1-mesa-dri
    # The accessibility-bus test: a private D-Bus session and AT-SPI bus, a window manager, the
    # AT-SPI bindings it drives the program with and a screen grab.
    dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 openbox imagemagick
    # The screen-reader test: Orca, run against the program with its speech recorded, and the
    # keys it types into the program.
    orca xdotool
    # The Wayland test: a headless compositor and Qt's Wayland platform plugin; xprop reads the
    # X properties of the program's windows.
    weston qt6-wayland x11-utils
    clang-format
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    lintian desktop-file-utils appstream
    # The desktop's opener of web addresses, which the program runs and its tests run for real.
    xdg-utils
)
# clang with libFuzzer and the sanitizer runtimes, for the fuzz targets only.
fuzz_packages=(clang-14 libclang-rt-14-dev)
# The private session bus that bench/run.sh starts, callgrind, which counts instructions, the
# loopback interface of the benchmarks' network namespaces (ip), bench_exit's silent name server
# (python3) and the local TLS server that stands in for the download server (openssl).
bench_packages=(dbus-daemon valgrind iproute2 python3-minimal openssl)

# The mingw-w64 cross compiler with POSIX threads (std::thread), Wine to run its output, the
# header-only test framework of the storage core's Windows tests; Debian's Qt host tools for the
# cross build against the prebuilt Qt for Windows, QCoro's headers (used header-only there), zlib
# for mingw-w64 (the cross-built libcurl), dpkg-dev for `apt-get source`, NSIS for the installer,
# Xvfb with a window manager for the end-to-end test, openssl for the test certificates and python3
# for the TLS relay of the tests' local HTTPS server under Wine (tests/Support/tls_relay.py).
windows_packages=(
    g++-mingw-w64-x86-64-posix wine64 doctest-dev
    qt6-base-dev-tools qt6-declarative-dev-tools qt6-shadertools-dev qt6-shader-baker
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    qcoro-qt6-dev libz-mingw-w64-dev nsis fonts-inter nlohmann-json3-dev
    xvfb xauth openbox imagemagick openssl xdotool python3
)
assets_packages=(librsvg2-bin imagemagick)
install_check_packages=(debootstrap)

case "${1:-native}" in
native) packages=("${build_tools[@]}" "${native_packages[@]}") ;;
windows) packages=("${build_tools[@]}" "${windows_packages[@]}") ;;
fuzz) packages=("${build_tools[@]}" "${fuzz_packages[@]}") ;;
assets) packages=("${assets_packages[@]}") ;;
install-check) packages=("${install_check_packages[@]}") ;;
bench) packages=("${build_tools[@]}" "${bench_packages[@]}") ;;
*)
    echo "usage: $0 [native|windows|fuzz|bench|assets|install-check]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another apt run (a parallel set-up) may hold the lock: wait for it rather than fail.
lock_wait=(-o DPkg::Lock::Timeout=900)
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
