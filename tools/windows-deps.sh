#!/usr/bin/env bash
# Prepares what the Windows cross build needs besides the compiler, once, under one folder:
#   <dir>/qt       the prebuilt Qt for Windows, unpacked from $KESTU_QT_WINDOWS_KIT after its
#                  SHA256SUMS check
#   <dir>/deps     libcurl (Schannel, HTTPS only, zlib) and nlohmann-json for mingw-w64
# libcurl comes from Debian's source package (`apt-get source` through a private deb-src list);
# QCoro is used header-only, straight from the build machine's qcoro-qt6-dev.
#   tools/windows-deps.sh build-windows/kit
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
kit=$(cd "${KESTU_QT_WINDOWS_KIT:?the folder of the Qt for Windows archive}" && pwd)
jobs=${JOBS:-3}

if [ ! -f "$dir/qt/.unpacked" ]; then
    (cd "$kit" && sha256sum --quiet -c SHA256SUMS)
    rm -rf "$dir/qt" && mkdir -p "$dir/qt"
    tar -xJf "$kit"/qt-6.4.2-mingw-w64-x86_64.tar.xz -C "$dir/qt" --strip-components=1
    touch "$dir/qt/.unpacked"
fi

prefix=$dir/deps
[ -f "$prefix/.built" ] && exit 0
src=$dir/src
mkdir -p "$prefix" "$src/lists/partial"

# A private deb-src list of the machine's own Debian suite: nothing of the system's apt changes.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
    >"$src/sources.list"
apt=(apt-get -q -o "Dir::Etc::SourceList=$src/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$src/lists" -o Dir::Cache=$src/cache -o APT::Sandbox::User=root)
"${apt[@]}" update >/dev/null
fetch_source() { # package → prints the unpacked folder
    (cd "$src" && "${apt[@]}" source "$1" >/dev/null 2>&1) || return 1
    find "$src" -maxdepth 1 -type d -name "$1-*" | head -n1
}

toolchain=(-DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" -DKESTU_WINDOWS_KIT="$dir"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -G Ninja)

# libcurl: HTTPS through Schannel with the system's root store, gzip through zlib; nothing else.
if [ ! -f "$prefix/.curl" ]; then
curl_src=$(fetch_source curl)
cmake -S "$curl_src" -B "$src/build-curl" "${toolchain[@]}" -DBUILD_SHARED_LIBS=ON -DBUILD_CURL_EXE=OFF \
    -DBUILD_TESTING=OFF -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_ZLIB=ON -DUSE_LIBIDN2=OFF \
    -DUSE_NGHTTP2=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBPSL=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF \
    -DENABLE_MANUAL=OFF -DCURL_DISABLE_LDAP=ON -DCURL_DISABLE_LDAPS=ON -DHTTP_ONLY=ON \
    -DCURL_DISABLE_COOKIES=ON -DCURL_DISABLE_NTLM=ON -DENABLE_UNIX_SOCKETS=OFF >/dev/null
cmake --build "$src/build-curl" -j "$jobs" >/dev/null
cmake --install "$src/build-curl" >/dev/null
touch "$prefix/.curl"
fi

# nlohmann-json is header-only: Debian's own headers and CMake package, under the prefix.
mkdir -p "$prefix/include" "$prefix/share/cmake"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$src"
touch "$prefix/.built"
