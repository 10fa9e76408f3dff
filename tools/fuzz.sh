#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for the given number of seconds each, starting from
# its seeds (fuzz/corpus/<name>) and kept crashing inputs (fuzz/regressions/<name>); new inputs
# that reach new code collect in <build>/fuzz-corpus/<name>. A crashing input is written to
# <build>/fuzz-artifacts/ and fails the run: fix the cause, then keep the input in
# fuzz/regressions/<name>/ so the corpus test replays it from then on.
#   tools/fuzz.sh build-fuzz 60
set -euo pipefail
build_dir="${1:-build-fuzz}"
seconds="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
status=0
summary=()

for fuzzer in "$build_dir"/fuzz/*Fuzzer; do
    [ -x "$fuzzer" ] || continue
    target=$(basename "$fuzzer")
    # PathMarkupFuzzer -> path_markup
    name=$(sed -E 's/Fuzzer$//; s/([a-z0-9])([A-Z])/\1_\2/g' <<<"$target" | tr '[:upper:]' '[:lower:]')
    work="$build_dir/fuzz-corpus/$name"
    artifacts="$build_dir/fuzz-artifacts/$name/"
    mkdir -p "$work" "$artifacts"
    seeds=("$root/fuzz/corpus/$name")
    [ -d "$root/fuzz/regressions/$name" ] && seeds+=("$root/fuzz/regressions/$name")
    dict=()
    [ -f "$root/fuzz/dictionaries/$name.dict" ] && dict=(-dict="$root/fuzz/dictionaries/$name.dict")
    echo "== $target: ${seconds} s"
    log="$build_dir/fuzz-artifacts/$name.log"
    if "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts" \
        "${dict[@]}" "$work" "${seeds[@]}" >"$log" 2>&1; then
        result=ok
    else
        result="FINDING (see $log and $artifacts)"
        status=1
        tail -40 "$log" >&2
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    summary+=("$(printf '%-24s %12s inputs  %s' "$target" "${runs:-?}" "$result")")
done

[ ${#summary[@]} -gt 0 ] || { echo "no fuzzers in $build_dir/fuzz" >&2; exit 1; }
printf '%s\n' "${summary[@]}"
exit $status
