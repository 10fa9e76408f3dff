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

if ! lint_output=$(cmake --build "$build_dir" --target all_qmllint 2>&1); then
    echo "$lint_output" >&2
    status=1
elif grep -qE '^(Warning|Error):' <<<"$lint_output"; then
    grep -E '^(Warning|Error):' <<<"$lint_output" >&2
    status=1
fi
exit $status
