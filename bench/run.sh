#!/usr/bin/env bash
# Runs every benchmark of a build (bench_* under <build>/bench) and prints their figures as one
# table, headed by the machine they ran on. The benchmarks that show windows run under a private
# Xvfb with Qt's software renderer (QT_QPA_PLATFORM=xcb, QT_QUICK_BACKEND=software) and with a
# private session bus, as a desktop session has one, so the figures do not depend on the desktop
# they were started from. Nothing leaves the machine: they run in a network namespace of their own
# (see below).
#   bench/run.sh build
set -euo pipefail
build_dir="${1:-build}"

# The programs run with their compiled-in addresses. In network and mount namespaces of their own
# (inside a user namespace when not root) the download server's host name resolves to 127.0.0.1,
# where a local TLS server answers: the update check makes its lookup and TLS handshake as on a
# desktop, and fails at the certificate check, since nothing trusts the local certificate.
if [ -z "${KESTU_PRIVATE_NETWORK:-}" ]; then
    unshare=(unshare --net --mount)
    [ "$(id -u)" -eq 0 ] || unshare+=(--map-root-user)
    "${unshare[@]}" true || { echo "cannot make a network namespace (${unshare[*]})" >&2; exit 1; }
    KESTU_PRIVATE_NETWORK=1 exec "${unshare[@]}" "$0" "$@"
fi
server=$(sed -n 's/^DOWNLOAD_SERVER_BASE_ADDRESS:STRING=https:\/\///p' "$build_dir/CMakeCache.txt")
host=${server%:*}
port=443
[ "$host" = "$server" ] || port=${server##*:}
network=$(mktemp -d)
ip link set lo up
printf '127.0.0.1 localhost %s\n' "$host" >"$network/hosts"
mount --bind "$network/hosts" /etc/hosts
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=$host" -keyout "$network/key.pem" \
    -out "$network/cert.pem" >/dev/null 2>&1
openssl s_server -quiet -accept "$port" -cert "$network/cert.pem" -key "$network/key.pem" \
    </dev/null >/dev/null 2>&1 &
tls_pid=$!
trap 'kill "$tls_pid" 2>/dev/null || true; rm -rf "$network"' EXIT

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
machine="${cpu:-unknown CPU}, $(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GiB, Linux $(uname -r)"

# A private X server on a free display, whose number it writes to fd 3.
display_file=$(mktemp)
bus_file=$(mktemp)
bus_pid=
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" $bus_pid $tls_pid 2>/dev/null || true; rm -rf "$display_file" "$bus_file" "$network"' EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
display=$(head -1 "$display_file")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software

# A private session bus, which writes its address to fd 3. Without any bus, libdbus would start
# dbus-launch in every program that asks whether accessibility is on, and wait for it.
dbus-daemon --session --nofork --print-address=3 3>"$bus_file" >/dev/null 2>&1 &
bus_pid=$!
for _ in $(seq 100); do
    [ -s "$bus_file" ] && break
    sleep 0.1
done
bus=$(head -1 "$bus_file")
[ -n "$bus" ] || { echo "dbus-daemon did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="$bus"

figures=()
for bench in $(find "$build_dir/bench" -maxdepth 1 -type f -name 'bench_*' -perm -u+x | sort); do
    echo "== $(basename "$bench")"
    while IFS= read -r line; do
        if [[ "$line" == @figure$'\t'* ]]; then
            figures+=("${line#@figure$'\t'}")
        else
            echo "  $line"
        fi
    done < <("$bench" || echo "@figure	$(basename "$bench")	FAILED	-	MISSED")
done

echo
echo "Benchmarks on: $machine"
echo "Windows: Xvfb display :$display, Qt software renderer; a private session bus"
echo "Network: a private namespace; $host is a local TLS server on 127.0.0.1:$port"
echo
{
    printf 'figure\tvalue\ttarget\tresult\n'
    printf '%s\n' "${figures[@]}"
} | awk -F'\t' '
    { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
    END {
        for (r = 1; r <= NR; ++r) {
            line = ""
            for (i = 1; i <= 4; ++i) line = line sprintf("%-" width[i] "s  ", cell[r, i])
            sub(/ +$/, "", line); print line
            if (r == 1) {
                rule = ""
                for (i = 1; i <= 4; ++i) { dashes = sprintf("%" width[i] "s", ""); gsub(/ /, "-", dashes); rule = rule dashes "  " }
                sub(/ +$/, "", rule); print rule
            }
        }
    }'
met=$(printf '%s\n' "${figures[@]}" | grep -c $'\tmet$' || true)
missed=$(printf '%s\n' "${figures[@]}" | grep -c $'\tMISSED$' || true)
echo
echo "$met targets met, $missed missed."
# A benchmark that could not run fails `make bench`; a missed target is a figure to act on.
! printf '%s\n' "${figures[@]}" | grep -q $'\tFAILED\t'
