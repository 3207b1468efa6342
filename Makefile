# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A thin layer over CMake. `make run` and `make test` install what is missing
# (Debian 12, as root or through sudo), build and then run or test.

BUILD      ?= build
ASAN_BUILD ?= build-asan
QT6_BUILD  ?= build-qt6
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
APP        := $(BUILD)/bin/Orva RV480DL Driftway Switching Utility

# Everything the build, the utility and the tests need from Debian.
PACKAGES := build-essential cmake pkg-config git \
	qtbase5-dev qtdeclarative5-dev qttools5-dev qttools5-dev-tools \
	qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls \
	qml-module-qtquick-dialogs qml-module-qtquick-layouts qml-module-qttest qml-module-qtquick-templates2 \
	qml-module-qtquick-privatewidgets qml-module-qt-labs-folderlistmodel qml-module-qt-labs-settings \
	libhidapi-dev libssl-dev openssl zlib1g-dev umockdev libumockdev-dev \
	clang libclang-rt-dev python3 \
	xvfb xauth xdotool imagemagick x11-utils libgl1-mesa-dri \
	fonts-liberation fonts-noto-cjk librsvg2-bin desktop-file-utils appstream
PACKAGES += debhelper dpkg-dev lintian shared-mime-info libglib2.0-bin groff man-db bash-completion  # make deb and the packaging test
PACKAGES += qtwayland5 libxcb1-dev sway xwayland grim  # Wayland platform, the desktop's scale on X11; the Wayland tests' compositor, its X server and captures
PACKAGES += qtdeclarative5-dev-tools  # the quick compiler (qmlcachegen) for the screens
PACKAGES += python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus-daemon  # accessibility tests (AT-SPI)
PACKAGES += libx11-6 libxfixes3  # the end-to-end tests read the pointer's picture (XFixes)
PACKAGES += reuse  # every file's licence (reuse lint, a test)
PACKAGES += debootstrap fontconfig  # make deb-clean-root; the packaging test's font check
PACKAGES += qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev qt6-l10n-tools \
	qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qt-labs-platform \
	qml6-module-qtquick-layouts qml6-module-qttest qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-settings \
	qml6-module-qtquick-templates qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript \
	qt6-qpa-plugins qt6-wayland  # make test-qt6: the same sources built with Qt 6 (Debian's QML modules name no other)

.PHONY: all deps configure build run test test-asan test-qt6 fuzz lupdate install deb clean
.PHONY: dist deb-clean-root

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing Debian packages:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DORVA_WERROR=ON

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Starts the utility; with no switch attached, under the virtual switch.
run: build
	tools/run-utility.sh "$(APP)"

# Every test, GUI tests included (each starts its own Xvfb), then the unit
# tests again in an address + undefined-behaviour sanitizer build, the Qt 6
# build with its tests, and the packages built in a clean Debian root.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-qt6
	$(MAKE) --no-print-directory deb-clean-root

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DORVA_WERROR=ON -DORVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) -L unit --output-on-failure -j$(JOBS)

# The same sources built with Qt 6 in their own folder (Qt 5.15 stays the
# default everywhere else), and the tests of QT6_TEST_LABELS run there: all but
# the packages (built against Qt 5) and the fuzz targets (the encryption
# library and the parser, which do not depend on Qt's version).
QT6_TEST_LABELS ?= unit|integration|source|gui|e2e|a11y
test-qt6: deps
	cmake -S . -B $(QT6_BUILD) -DORVA_QT_MAJOR=6 -DORVA_WERROR=ON
	cmake --build $(QT6_BUILD) -j$(JOBS)
	ctest --test-dir $(QT6_BUILD) -L "$(QT6_TEST_LABELS)" --output-on-failure -j$(JOBS)

# Each fuzz target of the encryption library and of the profile document
# parser for FUZZ_SECONDS (address + undefined-behaviour sanitizers), FUZZ_JOBS
# at a time; logs and a summary table go to FUZZ_RESULTS.  Not part of `test`,
# which runs the same targets for 30 s each.
FUZZ_SECONDS ?= 600
FUZZ_JOBS    ?= 1
FUZZ_RESULTS ?= $(BUILD)/fuzz-results
FUZZ_TARGETS ?= container aesdata string rsabuf keyfile pemkey profile
fuzz: configure
	tests/EncryptAPI/fuzz/fuzz_all.sh "$$(command -v clang++-14 || command -v clang++)" \
		src/EncryptAPI $(BUILD)/src/EncryptAPI/include $(BUILD)/fuzz-work \
		$(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_RESULTS) $(FUZZ_TARGETS)

# Refreshes lang/*.ts from the sources (on demand only).
lupdate: configure
	cmake --build $(BUILD) --target lupdate

install: build
	cmake --install $(BUILD)

# Debian packages (the utility with rv480dl, libencryptapi1, libencryptapi-dev)
# built from a clean copy of the tree, into DEB_OUT.
DEB_OUT ?= build-deb
deb: deps
	tools/packaging/build-deb.sh . $(DEB_OUT) $(JOBS)

# The release tarball of the tracked files (debian/ excepted) in DIST_OUT,
# the same bytes each time for the same commit.
DIST_OUT ?= build-dist
dist:
	tools/packaging/dist.sh . $(DIST_OUT)

# The packages built in a clean Debian 12 root from the source package, with
# the unit tests, lintian on them, and installed in another clean root with
# a picture of the language list; the roots and results in CLEAN_ROOT.
CLEAN_ROOT ?= build-clean-root
deb-clean-root: deps
	$(SUDO) tools/packaging/clean-root-build.sh . $(CLEAN_ROOT) $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(QT6_BUILD) $(DEB_OUT)
	rm -rf --one-file-system $(DIST_OUT) $(CLEAN_ROOT)
