#!/usr/bin/env bash
# The USB transfer library, the device access layer and the emulator built
# with ThreadSanitizer, and the library's tests run against that build.
# Only those targets are built (a few minutes on 2 cores).
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
BUILD="$ROOT/build-tsan"
FLAGS="-fsanitize=thread -O1 -g1"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT_BUILD_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS_DEBUG= -DCMAKE_CXX_FLAGS_DEBUG= \
  -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target Tavo_usb daxomer-emulator vt_usb_tests vt_usbdev_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" -R '^(TransferEndToEnd|ExportedInterface|CsvDownload|InProcess|FaultPlan)\.|/CsvLayout\.' -j "${JOBS:-$(nproc)}" \
  --output-on-failure --no-tests=error --timeout 300
