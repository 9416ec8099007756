# make run   — install what is missing, build, start the app in development mode
# make test  — install what is missing, build, run every test
BUILD ?= build
ASAN_BUILD ?= build-asan
PORTABLE_BUILD ?= build-portable
PREFIX ?= /usr/local
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 15
CCACHE := $(shell command -v ccache 2>/dev/null)
# The service and generation tests, by their suites' names.
STACK_TESTS := ^(Json(Reader|Writer)|Service(Test|Port|ProgramTest)|(Gemma4)?GenerationTest|Architectures/CompletionTest|ChatLayout|TextPieces|TokenBound|TurnMarkerModel|NucleusSampler)\.
CCACHE_FLAGS := $(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))

.PHONY: setup configure build run test test-asan bench install package clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/quillmere

# Every test in build/, and the service and generation tests once more with the
# 512 KiB stacks that threads other than the main one get on macOS (glibc sizes
# thread stacks by the stack limit); the unit tests again under AddressSanitizer
# and UBSan in a build of their own; the portability build (clang, libc++ and the newest cpp-httplib
# that Debian offers, as on a Mac: cmake/Portability.cmake) compiles everything and
# runs its unit tests; then a short run of each libFuzzer target. The extra builds
# keep their folders, and ccache their objects, so a second run only redoes what changed.
test: build
	cd $(BUILD) && ctest --output-on-failure
	cd $(BUILD) && (ulimit -s 512 && ctest --output-on-failure -R '$(STACK_TESTS)')
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DQUILLMERE_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -L unit
	@cmake -S . -B $(PORTABLE_BUILD) -G Ninja -C cmake/Portability.cmake $(CCACHE_FLAGS) >/dev/null
	@cmake --build $(PORTABLE_BUILD)
	cd $(PORTABLE_BUILD) && ctest --output-on-failure -L unit
	scripts/fuzz $(FUZZ_SECONDS)

bench: build
	@cmake --build $(BUILD) --target bench
	@scripts/bench $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(PORTABLE_BUILD)
