# Set-up contract: `make run` and `make test`. Both install missing packages first.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
PGO_BUILD  ?= build-pgo
# make fuzz: seconds per target, and how many run at once (0: all of them).
FUZZ_SECONDS ?= 60
FUZZ_JOBS  ?= 0
JOBS       ?= $(shell nproc)
GENERATOR  := -G Ninja

.PHONY: all deps configure build run test bench bench-report sanitize tsan fuzz pgo bench-pgo clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game, headless, on a data folder of its own under the build folder: it boots, plays its default
# script and quits. The battle runner stays a tool: $(BUILD)/apps/battle_runner --p1-auto --p2-cpu 2:2.
run: build
	@$(BUILD)/apps/game --data $(BUILD)/game-data

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The engine's speed and memory figures against their targets, one table (callgrind instructions,
# pinned medians, allocations per fight step). Not CI: it takes some minutes.
bench-report: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench_cpu_battle bench_shots bench_pack_load
	@scripts/bench-report $(BUILD)

# ASan + UBSan build of every test, with clang so the fuzz targets run under libFuzzer.
sanitize: deps
	@cmake -S . -B $(SAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DBATTLE_SANITIZE=ON -DBATTLE_FUZZ=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

tsan: deps
	@cmake -S . -B $(TSAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBATTLE_TSAN=ON >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS)

# Every fuzz target under libFuzzer, ASan and UBSan (optimised a little, for speed) for FUZZ_SECONDS,
# in parallel on copies of their corpora; prints each target's runs, coverage and findings. Not CI.
# FUZZ_TARGETS="live_battle packs" runs only those.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DBATTLE_SANITIZE=ON -DBATTLE_FUZZ=ON -DBATTLE_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@FUZZ_TARGETS="$(FUZZ_TARGETS)" scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The engine built with a profile of its own battles (gcc): an instrumented build, training battles
# (scripts/pgo-train), then the optimised build, whose battles must give the golden digests. Not CI.
PGO_TARGETS := battle_runner battle_scene_demo battlecore battlecore_module versus_one_process bench_cpu_battle bench_anim_component
pgo: deps
	@cmake -S . -B $(PGO_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBATTLE_PGO=GENERATE -DBATTLE_PGO_DIR=$(abspath $(PGO_BUILD))/pgo-profile >/dev/null
	@cmake --build $(PGO_BUILD) -j $(JOBS) --target battle_runner
	@scripts/pgo-train $(PGO_BUILD) $(abspath $(PGO_BUILD))/pgo-profile
	@cmake -S . -B $(PGO_BUILD) -DBATTLE_PGO=USE -DBATTLE_PGO_DIR=$(abspath $(PGO_BUILD))/pgo-profile >/dev/null
	@cmake --build $(PGO_BUILD) -j $(JOBS) --target $(PGO_TARGETS)
	@ctest --test-dir $(PGO_BUILD) -R "golden_digest|versus_one_process|versus_pair" --output-on-failure

# The fight step's figure on the profile-guided engine, pinned to one core.
bench-pgo: pgo
	@taskset -c 1 $(PGO_BUILD)/bench/bench_cpu_battle --benchmark_filter=BM_CpuBattle

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(PGO_BUILD)
