# Entry points: `make run`, `make test`, `make lint`, `make bench`, `make test-windows` and
# `make gallery` (the controls gallery). All install what they need first.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run gallery test lint bench setup-windows test-windows clean

all: build

setup:
	@tools/setup.sh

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

# Builds and runs every benchmark under bench/ and prints its figures.
bench: build
	@for b in $$(find $(BUILD_DIR)/bench -maxdepth 1 -type f -name 'bench_*' -perm -u+x | sort); do \
		"$$b" || exit 1; \
	done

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
	rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR)
