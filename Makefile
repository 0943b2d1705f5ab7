# The two everyday commands are `make run` and `make test`; both install what
# is missing (scripts/bootstrap), configure and build before they start.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ARGS ?=
CTEST_ARGS ?=

.PHONY: all bootstrap build run test asan tsan bench fuzz lint clean

all: build

bootstrap:
	@bash scripts/bootstrap

build/%/build.ninja: CMakeLists.txt CMakePresets.json | bootstrap
	@cmake --preset $* >/dev/null

define build_preset
	@cmake --preset $(1) >/dev/null
	@cmake --build --preset $(1) -j $(JOBS)
endef

build: bootstrap
	$(call build_preset,debug)

# Playing needs only the game and its assets, not the release tests.
run: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lorvane -j $(JOBS)
	./build/release/src/app/lorvane $(ARGS)

test: bootstrap
	$(call build_preset,debug)
	cd build/debug && ctest -j $(JOBS) --output-on-failure --timeout 600 $(CTEST_ARGS)

asan: bootstrap
	$(call build_preset,asan)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest -j $(JOBS) --output-on-failure --timeout 900 $(CTEST_ARGS)

tsan: bootstrap
	$(call build_preset,tsan)
	cd build/tsan && ctest -j $(JOBS) --output-on-failure -L threads $(CTEST_ARGS)

bench: bootstrap
	$(call build_preset,release)
	@cmake --build --preset release --target benchmarks -j $(JOBS)
	@for b in build/release/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b" --benchmark_min_time=0.2 || exit 1; done
	@for s in bench/*.py; do [ -f "$$s" ] || continue; echo "== $$(basename $$s)"; python3 "$$s" || exit 1; done

fuzz: bootstrap
	$(call build_preset,fuzz)

clean:
	rm -rf build
