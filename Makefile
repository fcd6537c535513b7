# The two commands of the README:
#   make play   build the game if needed and start it in a window
#   make test   build with the sanitizers and run every test
# Both install the Debian packages the build needs when run as root; otherwise
# they print the apt-get line to run and stop. The builds are the CMake presets of
# CMakePresets.json (release, test, tsan, fuzz, web), which an IDE finds too; this file
# only installs what each needs and calls them.

PACKAGES := cmake make g++ pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
# The window's own test runs on a virtual display, and the launcher's test types into it through
# XTest; the installation test validates the desktop entry and the metainfo.
TEST_PACKAGES := $(PACKAGES) xvfb xauth libxtst-dev desktop-file-utils appstream
# The browser page: Debian's Emscripten builds it, the build machine's compiler draws its icons
# (darvicon), gzip and brotli compress it; its test drives Debian's Chromium through
# puppeteer-core from npm (which comes with Node.js).
WEB_PACKAGES := emscripten nodejs cmake make g++ libpng-dev brotli
WEB_TEST_PACKAGES := $(WEB_PACKAGES) chromium
WEB_PORT ?= 8080
# Debian's Emscripten runs its tools on the system's Node.js with Debian's JavaScript modules.
WEB_ENV := NODE_PATH=/usr/share/nodejs PATH=/usr/bin:$$PATH
# The test compares the page with the headless backend's pictures: darvscript from the test
# build when there is one, else from the release build.
DARVSCRIPT ?= $(firstword $(wildcard build/test/bin/darvscript) build/release/bin/darvscript)
# The Debian packages take their dependencies from the libraries the programs link; lintian
# checks them.
DEB_PACKAGES := $(PACKAGES) dpkg-dev file lintian
# The fuzz targets are built by clang with libFuzzer.
FUZZ_PACKAGES := cmake make g++ pkg-config libpng-dev clang-14 libclang-rt-14-dev
# The clang build is the thread-sanitizer build of every target (the thread sanitizer's runtime
# comes with clang's), so make lint and make tsan share one build tree.
TSAN_PACKAGES := $(TEST_PACKAGES) clang-14 libclang-rt-14-dev
# The checks of make lint: the formatter, clang-tidy (run-clang-tidy-14 comes with it) and the
# clang build.
LINT_PACKAGES := $(TSAN_PACKAGES) clang-format-14 clang-tidy-14
SECONDS ?= 60
KEYS ?= 100000
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: play test lint tsan bench deb strength latency web web-serve web-test fuzz soak build-release build-test deps clean

# The game's diskette is the folder disk/: preferences, saved games and the
# printer log land there. The launcher starts the game programs from beside
# itself.
play: build-release
	mkdir -p disk && cd disk && ../build/release/bin/darvolt

test: build-test
	ctest --preset test -j $(JOBS)

# The habits kept by CI: every C++ file as clang-format-14 lays it out, every target built by
# clang-14 with warnings as errors (in build/tsan), and clang-tidy-14's checks of .clang-tidy.
lint: PACKAGES := $(LINT_PACKAGES)
lint: deps
	.ci/check-format
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	.ci/tidy build/tsan $(JOBS)

# The tests that start threads (the label threads), in the build of every target by clang-14 with
# the thread sanitizer.
# clang-14's thread sanitizer cannot map its shadow memory on kernels that randomise more
# address bits than 28; with randomisation off (where setarch may turn it off) it starts on any.
NO_ASLR := $(shell setarch $$(uname -m) -R true 2>/dev/null && echo setarch $$(uname -m) -R)
tsan: PACKAGES := $(TSAN_PACKAGES)
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	$(NO_ASLR) ctest --preset tsan -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DDARV_BUILD_BENCH=ON -DDARV_BUILD_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bin/bench_*; do $$b; done

# Every fuzz target for SECONDS seconds (at most JOBS at a time), in build/fuzz; a crash input
# lands in build/fuzz/fuzz-crashes/NAME/ and belongs in fuzz/regressions/NAME/ with its fix.
fuzz: PACKAGES := $(FUZZ_PACKAGES)
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	fuzz/run_fuzzers.sh build/fuzz $(SECONDS) $(JOBS)

# KEYS random keys for each program, under the sanitizers of the test build.
soak: build-test
	build/test/bin/darvsoak --keys $(KEYS)

# The Debian packages in build/deb, a folder of their own, so that the release build keeps the
# GNU layout: darvolt (the game programs in /usr/games) and darvolt-tools (darvscript in
# /usr/bin). lintian checks them, its pedantic notes included; the false ones are overridden in
# packaging/lintian/ with the reason.
deb: PACKAGES := $(DEB_PACKAGES)
deb: deps
	cmake -S . -B build/deb -DCMAKE_BUILD_TYPE=Release -DDARV_BUILD_TESTS=OFF -DDARV_INSTALL_GAMESDIR=games
	cmake --build build/deb -j $(JOBS)
	rm -f build/deb/*.deb
	cd build/deb && cpack -G DEB
	lintian --pedantic --info --fail-on warning build/deb/*.deb

# How strong darvuci is against Stockfish and against its own levels (minutes; not a test).
strength: PACKAGES := $(PACKAGES) python3 stockfish
strength: build-release
	tools/darvuci/strength.py --jobs $(JOBS)
	tools/darvuci/strength.py --jobs $(JOBS) --avoid-repetition

# The window's key-to-screen latency on a virtual display (README, for developers).
latency: PACKAGES := $(TEST_PACKAGES) xdotool libxtst-dev
latency: build-release
	tools/key_latency/measure.sh

# The page in build/web/page: index.html, darvolt.js and darvolt.wasm, nothing fetched from
# elsewhere when it runs.
web: PACKAGES := $(WEB_PACKAGES)
web: deps
	$(WEB_ENV) cmake --preset web
	$(WEB_ENV) cmake --build --preset web -j $(JOBS)

# Serves the page on 127.0.0.1 for a person to play in a browser.
web-serve: web
	node web/serve.mjs build/web/page $(WEB_PORT)

# The page in headless Chromium, played through its keys and compared with the headless backend;
# then its speed as a phone sees it, printed (a benchmark, not a test).
web-test: web
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_TEST_PACKAGES)"
	@if [ ! -x "$(DARVSCRIPT)" ]; then \
	  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDARV_BUILD_TESTS=OFF && \
	  cmake --build build/release --target darvscript -j $(JOBS); \
	fi
	cd web/test && npm ci --no-audit --no-fund
	DARVSCRIPT=$(abspath $(DARVSCRIPT)) DARV_PAGE=$(abspath build/web/page) node --test web/test/*_test.mjs
	DARV_PAGE=$(abspath build/web/page) node web/test/speed_bench.mjs

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-test: PACKAGES := $(TEST_PACKAGES)
build-test: deps
	cmake --preset test -DDARV_WERROR=$(WERROR)
	cmake --build --preset test -j $(JOBS)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing packages. Run:"; \
	    echo "  sudo apt-get install -y $$(echo $$missing)"; \
	    exit 1; \
	  fi; \
	fi

clean:
	rm -rf build
