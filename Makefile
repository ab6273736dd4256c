# The two commands of the quick start: `make play` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

# Everything the build, the tests and the benchmarks need from Debian.
PACKAGES := build-essential cmake pkg-config \
            libsqlite3-dev nlohmann-json3-dev libcereal-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            libsdl2-dev libstb-dev fonts-dejavu-core libgl1-mesa-dri libegl-mesa0

.PHONY: play test deps configure build bench clean

deps:
	@scripts/install-deps.sh $(PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

play: configure
	@cmake --build $(BUILD) -j$(JOBS) --target hatchvale
	@./$(BUILD)/hatchvale --demo-dir $(BUILD)/demo

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
