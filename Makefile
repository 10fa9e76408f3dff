# Two entry points: `make run` and `make test`. Both install what they need first.
# `make gallery` starts the controls gallery of the control module.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run gallery test lint clean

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

clean:
	rm -rf $(BUILD_DIR)
