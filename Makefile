# make run   — install what is missing, build, start the app in development mode
# make test  — install what is missing, build, run every test
BUILD ?= build
ASAN_BUILD ?= build-asan
PREFIX ?= /usr/local
CMAKE_FLAGS ?=

.PHONY: setup configure build run test test-asan bench install package clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/quillmere

# The unit tests also run under AddressSanitizer and UBSan in a build of their own.
test: build
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DQUILLMERE_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -L unit
	cd $(BUILD) && ctest --output-on-failure

bench: build
	@cmake --build $(BUILD) --target bench
	@scripts/bench $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
