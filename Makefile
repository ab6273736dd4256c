# The two commands of the quick start: `make play` and `make test`; `make web` and
# `make web-play` for the browser.
BUILD    ?= build
WEB      ?= build-web
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

# Everything the build, the tests and the benchmarks need from Debian.
PACKAGES := build-essential cmake pkg-config \
            libsqlite3-dev nlohmann-json3-dev libcereal-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            libsdl2-dev libstb-dev fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 \
            emscripten nodejs chromium fonttools brotli python3-pil

# The fuzzers' compiler and libFuzzer's runtime for it, installed only by `make fuzz`.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 60

.PHONY: play test check clang tidy format format-check deps configure build bench clean web web-play fuzz kill-test soak balance

deps:
	@scripts/install-deps.sh $(PACKAGES)

configure: deps
	@echo "hatchvale: configuring $(BUILD)/"
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

# A newcomer's first command: a line per step, the build's own output only when it fails (or
# with VERBOSE=1).
play: configure
	@scripts/quiet-build.sh $(BUILD) $(JOBS) hatchvale
	@echo "hatchvale: playing"
	@./$(BUILD)/hatchvale --demo-dir $(BUILD)/demo

# The browser build: SQLite's pinned amalgamation, the module, its icons drawn by the desktop
# build, the service worker, compressed copies of every file, and the browser test's driver.
# Emscripten's tools find their JavaScript helpers through NODE_PATH.
web: configure
	@cmake --build $(BUILD) -j$(JOBS) --target hatchvale
	@scripts/fetch-sqlite.sh $(WEB)/third_party/sqlite
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DHATCHVALE_SQLITE_DIR=$(abspath $(WEB))/third_party/sqlite -DHATCHVALE_WEB_SITE=$(abspath $(WEB)) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB)/cmake -j$(JOBS)
	@scripts/finish-web.sh $(WEB) $(BUILD)/hatchvale
	@scripts/install-web-tools.sh $(WEB)/tools
	@echo "hatchvale: the browser build is in $(WEB)/ (index.html, hatchvale.js, hatchvale.wasm, hatchvale.data);"
	@echo "  serve that folder over HTTP, e.g. make web-play, and open the address it prints"

web-play: web
	@scripts/serve-web.sh $(WEB)

test: build web
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

# The edit loop: the native suites only, without the browser build and the kill test.
check: build
	@ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) -E '^(web|kill)$$'

# The same tree built with clang, its warnings errors as with gcc, and its native suites.
CLANG_BUILD ?= build-clang
clang: deps
	@scripts/install-deps.sh clang-14
	@CXX=clang++-14 cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHATCHVALE_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(CLANG_BUILD) -j$(JOBS)
	@ctest --test-dir $(CLANG_BUILD) --output-on-failure -j$(JOBS) -E '^(web|kill)$$'

# clang-tidy's checks of .clang-tidy over the clang build's sources (make clang first).
tidy:
	@scripts/install-deps.sh clang-tidy-14
	@run-clang-tidy-14 -quiet -p $(CLANG_BUILD) -j$(JOBS) '$(abspath .)/(engine|game|content|app)/'

# clang-format's style of .clang-format over every C++ file the repository tracks.
format:
	@scripts/install-deps.sh clang-format-14
	@git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
format-check:
	@scripts/install-deps.sh clang-format-14
	@git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

# The long proofs, outside CI: SIGKILLs at drawn moments with the save checked after each, and
# the autoplayer through LEVELS levels in the sanitizer build with its memory sampled per level.
KILLS  ?= 1000
LEVELS ?= 100
kill-test: build
	@python3 tests/kill/kill_test.py $(BUILD)/hatchvale --kills $(KILLS)

soak:
	@$(MAKE) --no-print-directory build BUILD=build-asan CMAKE_FLAGS="-DHATCHVALE_SANITIZE=ON -DHATCHVALE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  python3 scripts/soak.py build-asan/hatchvale --levels $(LEVELS)

# The balancing report: every shipped level with the autoplayer for several seeds, a CSV per run
# and plots under build/balance/ (Debian's matplotlib, so Debian's own python3).
SEEDS ?= 1,2,3
balance: build
	@scripts/install-deps.sh python3-matplotlib
	@/usr/bin/python3 scripts/balance.py $(BUILD)/hatchvale --seeds $(SEEDS) --out $(BUILD)/balance

# Each fuzz target for FUZZ_SECONDS, with seeds from the shipped assets; what they find is kept
# under $(BUILD)/fuzz/<target>/.
fuzz: deps
	@scripts/install-deps.sh $(FUZZ_PACKAGES)
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHATCHVALE_FUZZ=ON \
	  -DHATCHVALE_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_assets fuzz_layout fuzz_store_open fuzz_binary_file \
	  fuzz_dragon_record fuzz_command_line fuzz_seeds
	@fuzz/run.sh $(FUZZ_BUILD)/fuzz $(BUILD)/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(WEB) build-asan $(CLANG_BUILD) $(FUZZ_BUILD)
