#!/usr/bin/env bash
# The libraries that handle raw memory, threads and outside bytes built with
# AddressSanitizer and UndefinedBehaviorSanitizer (no recovery), and their
# tests run against that build: the drawing layer, the USB transfer library
# with the device access layer and the emulator, the device layout, the
# device decoders and download steps (with the database layer they store
# through) and the chart library. Only those targets (and the data their
# tests read) are built: some 8 minutes on 2 cores from a clean tree.
# Left out, for CI's time: the database layer's own tests, the chart front
# end, the windows and the jobs; and the libusb tests, whose mocked USB bus
# is a preload that cannot run under the address sanitizer. The whole tree
# runs under the same sanitizers with scripts/sanitize-all.
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
BUILD="$ROOT/build-asan"
JOBS="${JOBS:-$(nproc)}"
TARGETS=(vt_gdi_tests vt_usb_tests vt_usbdev_tests vt_devicelayout_tests vt_device_tests vt_chartlib_tests
         vt_stage_data vt_text_faces vt_art vt_device_samples)
. "$ROOT/scripts/sanitizer-env"
sanitizer_configure "$BUILD"
cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]}"
export QT_QPA_PLATFORM=offscreen
# Test programs not in the list above are not built: CTest names them
# *_NOT_BUILT. The window checks need the whole program; the chart
# library's sweep of every out-of-range setting of every family runs in the
# whole-tree run only (its 195 cases would double the suite's time).
SKIP='_NOT_BUILT$|^(WindowPicturesUnderXvfb|WindowsOnTheDesktop|WindowsOnTheDesktopUnderLoad|DesktopWindowsRepeated|DesktopWindowsUnderLoad|WidgetFreeProgramsLoadNoWidgets)$|^EveryFamily/OutOfRangeChartSetting\.'
ctest --test-dir "$BUILD" -E "$SKIP" -j "$JOBS" --output-on-failure --no-tests=error --timeout 300
