#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need; quick when all are present.
# `tools/setup.sh fuzz` installs instead the clang toolchain with libFuzzer and the sanitizer
# runtimes that only `make fuzz` (and CI's fuzz step) use.
set -euo pipefail

packages=(
    cmake ninja-build g++ git pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
    qml6-module-qt-labs-platform qml6-module-qttest qt6-qpa-plugins
    qcoro-qt6-dev nlohmann-json3-dev fonts-inter openssl
    xvfb xauth libgl1-mesa-dri
)
fuzz_packages=(clang-14 libclang-rt-14-dev)
[ "${1:-}" = fuzz ] && packages=("${fuzz_packages[@]}")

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
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
