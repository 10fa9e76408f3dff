# Entry points: `make run`, `make test`, `make lint`, `make bench`, `make package`,
# `make test-sanitize`, `make fuzz`, `make windows`, `make test-windows`, `make package-windows`,
# `make gallery` (the controls gallery) and
# `make screenshots`.
# All install what they need first.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
# The main build is what a Debian package build makes: Release with the hardening flags of
# dpkg-buildflags, and warnings as errors, so a warning that only optimisation shows fails here.
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
# The sanitizer build (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer) of `make test-sanitize`.
ASAN_BUILD_DIR ?= build-asan
# The clang build of the libFuzzer targets, and how long `make fuzz` runs each of them.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# Every build compiles through ccache, whose cache (by default ~/.cache/ccache) outlives the build
# folders, so a second run on the same machine recompiles only what changed, also from a checkout
# at another path (paths under the checkout are hashed relative to it).
CCACHE_RUN := env;CCACHE_BASEDIR=$(CURDIR);ccache
CCACHE := "-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE_RUN)" "-DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE_RUN)"

.PHONY: all setup setup-fuzz setup-bench configure build run gallery screenshots test lint bench \
	package test-sanitize fuzz setup-windows windows test-windows test-windows-storage package-windows \
	clean

all: build

setup:
	@tools/setup.sh

setup-fuzz:
	@tools/setup.sh fuzz

# CMake reads CXXFLAGS and LDFLAGS but not CPPFLAGS, so the preprocessor flags go with CXXFLAGS.
$(BUILD_DIR)/build.ninja: | setup
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKESTU_WERROR=ON $(CCACHE)

configure: setup $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Each builds only what it starts: no tests, no benchmarks.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Kestu.Tarnwick
	@tools/run.sh $(BUILD_DIR)/Kestu.Tarnwick/Kestu.Tarnwick

gallery: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Kestu.Controls.Gallery
	@tools/run.sh $(BUILD_DIR)/Kestu.Controls.Gallery/Kestu.Controls.Gallery

# Renders the windows (in the user's language) and the gallery, light and dark, into
# $(BUILD_DIR)/screenshots/, and the README's pictures of the English main window into docs/.
screenshots: build
	rm -rf $(BUILD_DIR)/screenshots
	QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
		$(BUILD_DIR)/tools/screenshots/kestu_screenshots program $(BUILD_DIR)/screenshots
	QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
		$(BUILD_DIR)/tools/screenshots/kestu_screenshots gallery $(BUILD_DIR)/screenshots
	env -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
		$(BUILD_DIR)/tools/screenshots/kestu_screenshots program $(BUILD_DIR)/screenshots/english
	for appearance in light dark; do \
		convert $(BUILD_DIR)/screenshots/english/main-$$appearance.png -strip +dither -colors 64 \
			docs/main-$$appearance.png || exit 1; \
	done

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

lint: build
	tools/lint.sh $(BUILD_DIR)

# The Debian package of the main build: $(BUILD_DIR)/kestu-tarnwick_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack

setup-bench:
	@tools/setup.sh bench

# Builds and runs every benchmark under bench/ and prints one table of their figures.
bench: build setup-bench
	@bench/run.sh $(BUILD_DIR)

$(ASAN_BUILD_DIR)/build.ninja: | setup
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTU_SANITIZE=ON -DKESTU_WERROR=ON $(CCACHE) \
		-DKESTU_BUILD_BENCHMARKS=OFF

# The whole test suite built with AddressSanitizer + UndefinedBehaviorSanitizer; any finding fails.
test-sanitize: setup $(ASAN_BUILD_DIR)/build.ninja
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD_DIR)/build.ninja: | setup setup-fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++-14 -DKESTU_BUILD_FUZZERS=ON -DKESTU_BUILD_TESTS=OFF -DKESTU_WERROR=ON \
		-DKESTU_BUILD_BENCHMARKS=OFF

# Runs each libFuzzer target for FUZZ_SECONDS on a copy of its seed corpus.
fuzz: setup setup-fuzz $(FUZZ_BUILD_DIR)/build.ninja
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzzers
	tools/fuzz.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# The Windows build: the whole program cross-built with mingw-w64 against the prebuilt Qt for
# Windows (the folder QT_WINDOWS_KIT holding its archive and SHA256SUMS), its tests run under Wine,
# and its installer. The kit is unpacked and libcurl is cross-built once, into
# $(WINDOWS_KIT_DIR).
QT_WINDOWS_KIT ?= ../shared/qt-windows
WINDOWS_KIT_DIR ?= $(WINDOWS_BUILD_DIR)/kit
setup-windows:
	@tools/setup.sh windows

$(WINDOWS_KIT_DIR)/deps/.built: tools/windows-deps.sh | setup-windows
	JOBS=$(JOBS) KESTU_QT_WINDOWS_KIT=$(QT_WINDOWS_KIT) tools/windows-deps.sh $(WINDOWS_KIT_DIR)

$(WINDOWS_BUILD_DIR)/build.ninja: | setup-windows $(WINDOWS_KIT_DIR)/deps/.built
	cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKESTU_WERROR=ON $(CCACHE) \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DKESTU_WINDOWS_KIT=$(abspath $(WINDOWS_KIT_DIR)) \
		-DKESTU_BUILD_BENCHMARKS=OFF

# $(WINDOWS_BUILD_DIR)/Kestu.Tarnwick/Kestu.Tarnwick.exe and its deploy folder
# $(WINDOWS_BUILD_DIR)/deploy/ (the executable with everything it loads).
windows: setup-windows $(WINDOWS_BUILD_DIR)/build.ninja
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS) --target Kestu.Tarnwick.Deploy

# The Windows tests under Wine (in a Wine prefix of their own under $(WINDOWS_BUILD_DIR)).
test-windows: package-windows
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Without the kit: the Qt-free storage core alone, cross-built with its Windows tests and run under
# Wine.
WINDOWS_STORAGE_BUILD_DIR ?= $(WINDOWS_BUILD_DIR)-storage
test-windows-storage: setup-windows
	test -f $(WINDOWS_STORAGE_BUILD_DIR)/build.ninja || cmake -S . -B $(WINDOWS_STORAGE_BUILD_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKESTU_WERROR=ON $(CCACHE) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
	cmake --build $(WINDOWS_STORAGE_BUILD_DIR) -j $(JOBS)
	cd $(WINDOWS_STORAGE_BUILD_DIR) && ctest --output-on-failure

# The per-user installer: $(WINDOWS_BUILD_DIR)/Kestu.Tarnwick-<version>-win64.exe.
package-windows: windows
	cd $(WINDOWS_BUILD_DIR) && cpack -G NSIS

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(WINDOWS_BUILD_DIR) $(WINDOWS_STORAGE_BUILD_DIR)
