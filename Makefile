# Relivo — the two everyday commands are `make run` and `make test`.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja
RELEASE_DIR := build/release
TEST_DIR := build/asan
FUZZ_DIR := build/fuzz
HEADLESS_DIR := build/headless
FUZZ_SECONDS ?= 300
FUZZ_SMOKE_SECONDS ?= 30

.PHONY: deps configure-release run build test headless bench fuzz fuzz-build fuzz-smoke clean

deps:
	@scripts/install-deps

configure-release: deps
	@cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DRELIVO_BENCH=ON >/dev/null

# Everything in Release: the program, relivo-cli, the tests and the benchmarks.
build: configure-release
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

# Only what the program needs (it depends on its control libraries and help pages) and relivo-cli.
run: configure-release
	@cmake --build $(RELEASE_DIR) -j $(JOBS) --target relivo relivo-cli
	@scripts/run-relivo $(RELEASE_DIR)/bin

test: deps
	@cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DRELIVO_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-smoke

# Without Qt: the engine, relivo-cli and their tests, for servers and scripts.
headless: deps
	@cmake -S . -B $(HEADLESS_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DRELIVO_GUI=OFF >/dev/null
	@cmake --build $(HEADLESS_DIR) -j $(JOBS)
	@cd $(HEADLESS_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/run-benchmarks $(RELEASE_DIR)/bin

fuzz-build: deps
	@cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DRELIVO_FUZZ=ON -DRELIVO_GUI=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

# A short run on every `make test`, so a crash on hostile input fails CI.
fuzz-smoke: fuzz-build
	@scripts/run-fuzzers $(FUZZ_DIR)/bin $(FUZZ_SMOKE_SECONDS)

fuzz: fuzz-build
	@scripts/run-fuzzers $(FUZZ_DIR)/bin $(FUZZ_SECONDS)

clean:
	rm -rf build
