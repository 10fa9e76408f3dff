#!/usr/bin/env bash
# Checks that C++ and QML are formatted and that qmllint is clean on every QML module.
set -euo pipefail
build_dir="${1:-build}"
status=0

while IFS= read -r file; do
    if ! diff -q <(clang-format "$file") "$file" >/dev/null; then
        echo "$file needs clang-format (clang-format -i $file)." >&2
        status=1
    fi
done < <(git ls-files '*.h' '*.cpp')

qmlformat=/usr/lib/qt6/bin/qmlformat
while IFS= read -r qml; do
    if ! diff -q <("$qmlformat" "$qml") "$qml" >/dev/null; then
        echo "$qml needs qmlformat ($qmlformat -i $qml)." >&2
        status=1
    fi
done < <(git ls-files '*.qml')

# qmllint with its compiler category on (.qmllint.ini): any finding fails, except a binding that
# Qt 6.4's compiler cannot compile and that tools/qmllint-known.txt lists, by file and message.
root=$(git rev-parse --show-toplevel)
known="$root/tools/qmllint-known.txt"
# Each module's qmllint fails on its findings: keep going, so every module's are read whatever
# order the build runs them in.
lint_output=$(cmake --build "$build_dir" --target all_qmllint -- -k 0 2>&1) && built=1 || built=0
findings=$(grep -E '^(Warning|Error):' <<<"$lint_output" |
    sed -E "s|$root/||g; s|^(Warning\|Error): ([^:]+):[0-9]+:[0-9]+:|\1: \2:|" | sort || true)
if [[ -z $findings && $built == 0 ]]; then
    echo "$lint_output" >&2
    status=1
fi
new_findings=$(comm -23 <(echo "$findings") <(grep -v '^#' "$known" | grep 'Could not compile' | sort) |
    sed '/^$/d')
if [[ -n $new_findings ]]; then
    echo "qmllint:" >&2
    echo "$new_findings" >&2
    status=1
fi
fixed=$(comm -13 <(echo "$findings") <(grep -v '^#' "$known" | sort) | sed '/^$/d')
if [[ -n $fixed ]]; then
    echo "No longer found; remove from $known:" >&2
    echo "$fixed" >&2
    status=1
fi
exit $status
