#!/usr/bin/env bash
# Builds the Debian package of a finished build with CPack, in a scratch folder, and checks it:
# the files it holds, its dependencies (computed shared libraries and the listed QML modules), the
# desktop entry (desktop-file-validate), the metainfo (appstreamcli), lintian (no errors), and that
# the program unpacked from it starts with nothing from the build folder.
#   tools/check-package.sh build
set -euo pipefail
build_dir=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack"
fi
deb="$work/out/kestu-tarnwick_1.0.9_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

# Contents: exactly these files (folders aside).
id=com.kestu.Tarnwick
expected=(
    ./usr/bin/Kestu.Tarnwick
    ./usr/share/applications/$id.desktop
    ./usr/share/doc/kestu-tarnwick/changelog.gz
    ./usr/share/doc/kestu-tarnwick/copyright
    ./usr/share/man/man1/Kestu.Tarnwick.1.gz
    ./usr/share/metainfo/$id.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/$id.svg
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$want" ] || fail "package contents differ:
$(diff <(echo "$want") <(echo "$actual") || true)"

# Dependencies: the shared libraries found by dpkg-shlibdeps, and the QML modules.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6quick6 libqt6network6 \
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qt-labs-platform; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"

desktop="$root/usr/share/applications/$id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx "StartupWMClass=Kestu.Tarnwick" "$desktop" || fail "StartupWMClass is not the window class"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
grep -qx "Exec=Kestu.Tarnwick" "$desktop" || fail "Exec is not the installed program"

report=$(appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $report"
if grep -qE '^(E|W):' <<<"$report"; then
    fail "appstreamcli validate: $report"
fi

report=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || fail "lintian: $report"
[ -z "$report" ] || echo "lintian (no errors): $report"

# The unpacked program: no run path, no mention of the build folder, and it starts.
program="$root/usr/bin/Kestu.Tarnwick"
if readelf -d "$program" | grep -qE 'RPATH|RUNPATH'; then
    fail "the program has a run path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
fi
if grep -qF "$build_dir" "$program"; then
    fail "the program names the build folder $build_dir"
fi
mkdir -p "$work/home"
status=0
env -u QML2_IMPORT_PATH -u QML_IMPORT_PATH -u QT_PLUGIN_PATH HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    timeout 5 "$program" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the unpacked program ended with status $status before 5 s:
$(cat "$work/run.log")"
! grep -qiE 'qrc:|error|not installed|cannot' "$work/run.log" || fail "the program reported:
$(cat "$work/run.log")"
echo "package checked: $(basename "$deb")"
