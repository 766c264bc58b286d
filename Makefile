# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
FUZZ_BUILD ?= $(BUILD)/fuzz
JOBS ?= $(shell nproc)
LUA_PREFIX = $(shell scripts/setup --print-lua-prefix)
CMAKE_FLAGS ?=
# Fuzz targets need clang's libFuzzer; without clang they are skipped.
HAVE_CLANG := $(shell command -v clang++ >/dev/null 2>&1 && echo yes)

.PHONY: all setup configure build fuzz-build run test bench fuzz clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLUA_PREFIX=$(LUA_PREFIX) \
		$(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

fuzz-build: setup
ifeq ($(HAVE_CLANG),yes)
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLUA_PREFIX=$(LUA_PREFIX) -DFUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
endif

run: build
	@cd $(BUILD)/bin && ./wyr

# Mesa's software rasteriser draws on the test's own thread (LP_NUM_THREADS=0):
# its helper threads, one per core, cost a game test twice the processor time
# when every core already runs a test.
test: build
	@cd $(BUILD) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 \
		ctest --output-on-failure -j $(JOBS)

# Longer fuzzing: every target FUZZ_SECONDS seconds (make fuzz FUZZ_SECONDS=600 TARGETS="png jpeg").
FUZZ_SECONDS ?= 300
fuzz: build fuzz-build
	@scripts/fuzz $(FUZZ_BUILD)/bin $(BUILD) $(FUZZ_SECONDS) $(TARGETS)

# The benchmark program's workloads, each beside its peer or floor (not part of test).
bench: build
	@scripts/setup --bench
	@cd $(BUILD)/bin && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./bench

clean:
	rm -rf $(BUILD)
