#!/usr/bin/env bash
# Builds the Debian package of a finished build with CPack, in a scratch folder, and checks it:
# the files it holds, its dependencies (computed shared libraries and the listed QML modules), the
# desktop entry (desktop-file-validate), the metainfo (appstreamcli), lintian (no errors), and that
# the program unpacked from it starts with nothing from the build folder, without network (a
# network namespace of its own), and loads no Qt library or QML module the package does not name.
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

# Dependencies: the shared libraries found by dpkg-shlibdeps, and the QML modules; not the
# macOS-only native menu's module, which brings Qt Widgets.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6quick6 libqt6network6 \
    qml6-module-qtquick qml6-module-qtquick-controls; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
for package in qml6-module-qt-labs-platform libqt6widgets6; do
    ! grep -qxF "$package" <<<"$names" || fail "Depends names $package, which Linux never loads"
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
# Without network: the update check asks the real download server otherwise. As root a network
# namespace of its own; as another user one inside a user namespace.
offline=(unshare --net)
[ "$(id -u)" -eq 0 ] || offline=(unshare --map-root-user --net)
"${offline[@]}" true 2>/dev/null || fail "cannot start the program without network (${offline[*]})"
mkdir -p "$work/home"
env -u QML2_IMPORT_PATH -u QML_IMPORT_PATH -u QT_PLUGIN_PATH HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    "${offline[@]}" "$program" >"$work/run.log" 2>&1 &
pid=$!
sleep 4
# What it has loaded once its window is up: Qt libraries and QML plugins.
loaded=$(grep -oE '/[^ ]*(libQt6[A-Za-z]+\.so[.0-9]*|/qml/[^ ]*\.so)$' "/proc/$pid/maps" | sort -u) ||
    fail "the unpacked program ended before 4 s:
$(cat "$work/run.log")"
kill "$pid"
wait "$pid" || true
! grep -qiE 'qrc:|error|not installed|cannot' "$work/run.log" || fail "the program reported:
$(cat "$work/run.log")"
! grep -q 'libQt6Widgets' <<<"$loaded" || fail "the program loads Qt Widgets:
$loaded"
# Every QML module whose plugin it loads is a listed dependency.
for package in $(dpkg -S $(grep '/qml/' <<<"$loaded") | cut -d: -f1 | sort -u); do
    grep -qxF "$package" <<<"$names" || fail "the program loads $package; Depends: $depends"
done
echo "package checked: $(basename "$deb")"
