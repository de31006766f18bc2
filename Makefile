# Set-up, build and test entry points. Every target installs what it needs first.
JOBS  ?= $(shell nproc)
BUILD ?= build
ASAN  ?= build-asan
BENCH ?= build-bench
FUZZ  ?= build-fuzz
FUZZ_SECONDS ?= 600
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local

.PHONY: all deps build test test-asan fuzz-build fuzz bench run format clean install package

all: build

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build fuzz-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	bash fuzz/run $(FUZZ) 5

# The fuzz targets, built by clang with libFuzzer, ASan and UBSan; `make fuzz` runs each long.
fuzz-build: deps
	cmake -S . -B $(FUZZ) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ -DDVN_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)

fuzz: fuzz-build
	bash fuzz/run $(FUZZ) $(FUZZ_SECONDS)

# Every library, program and test under AddressSanitizer and UndefinedBehaviorSanitizer: the
# engine, the bus, the frame, the wizards and the whole programs.
test-asan: deps
	cmake -S . -B $(ASAN) $(CMAKE_FLAGS) -DDVN_SANITIZE=ON -DDVN_ENGINE_ONLY=OFF
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	bash bench/peers/install
	cmake -S . -B $(BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDVN_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS)
	bash bench/run $(BENCH)

# Installs under $(PREFIX), inside $(DESTDIR) when it is given: make install DESTDIR=/tmp/x
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package of everything, in $(BUILD).
package: build
	cmake --build $(BUILD) --target package

run: build
	bash scripts/run-demo $(BUILD)

format:
	bash scripts/check-format --fix

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH) $(FUZZ)
