# Entry points: `make run`, `make test`, `make lint`, `make bench`, `make test-sanitize`,
# `make fuzz`, `make test-windows` and `make gallery` (the controls gallery). All install what
# they need first.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# The sanitizer build (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer) of `make test-sanitize`.
ASAN_BUILD_DIR ?= build-asan
# The clang build of the libFuzzer targets, and how long `make fuzz` runs each of them.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all setup setup-fuzz configure build run gallery test lint bench test-sanitize fuzz \
	setup-windows test-windows setup-bench clean

all: build

setup:
	@tools/setup.sh

setup-fuzz:
	@tools/setup.sh fuzz

$(BUILD_DIR)/build.ninja: | setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: setup $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@tools/run.sh $(BUILD_DIR)/Kestu.Tarnwick/Kestu.Tarnwick

gallery: build
	@tools/run.sh $(BUILD_DIR)/Kestu.Controls.Gallery/Kestu.Controls.Gallery

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

lint: build
	tools/lint.sh $(BUILD_DIR)

setup-bench:
	@tools/setup.sh bench

# Builds and runs every benchmark under bench/ and prints one table of their figures.
bench: build setup-bench
	@bench/run.sh $(BUILD_DIR)

$(ASAN_BUILD_DIR)/build.ninja: | setup
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTU_SANITIZE=ON \
		-DKESTU_BUILD_BENCHMARKS=OFF

# The whole test suite built with AddressSanitizer + UndefinedBehaviorSanitizer; any finding fails.
test-sanitize: setup $(ASAN_BUILD_DIR)/build.ninja
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	cd $(ASAN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD_DIR)/build.ninja: | setup setup-fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++-14 -DKESTU_BUILD_FUZZERS=ON -DKESTU_BUILD_TESTS=OFF \
		-DKESTU_BUILD_BENCHMARKS=OFF

# Runs each libFuzzer target for FUZZ_SECONDS on a copy of its seed corpus.
fuzz: setup setup-fuzz $(FUZZ_BUILD_DIR)/build.ninja
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzzers
	tools/fuzz.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# Cross-builds the Qt-free storage core and its tests for Windows with mingw-w64 and runs them
# under Wine, in a Wine prefix of their own under $(WINDOWS_BUILD_DIR).
setup-windows:
	@tools/setup.sh windows

$(WINDOWS_BUILD_DIR)/build.ninja: | setup-windows
	cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake

test-windows: setup-windows $(WINDOWS_BUILD_DIR)/build.ninja
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(WINDOWS_BUILD_DIR)
