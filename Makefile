# Set-up, build and test entry points. Every target installs what it needs first.
JOBS  ?= $(shell nproc)
BUILD ?= build
ASAN  ?= build-asan
BENCH ?= build-bench
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local

.PHONY: all deps build test test-asan bench run format clean install package

all: build

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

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
	rm -rf $(BUILD) $(ASAN) $(BENCH)
