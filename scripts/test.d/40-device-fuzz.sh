#!/usr/bin/env bash
# Fuzzes every device decoder with libFuzzer (address and undefined-behaviour
# sanitizers) for a bounded time each. Seeds: the sample device images.
#   DEVICE_FUZZ_SECONDS  seconds per target (default 20; run longer locally)
#   DEVICE_FUZZ_JOBS     targets run at once (default 2)
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$ROOT"
SECS="${DEVICE_FUZZ_SECONDS:-20}"
JOBS="${DEVICE_FUZZ_JOBS:-2}"
OUT="$ROOT/build/fuzz-device"
SAMPLES="$ROOT/build/stage/samples"
mkdir -p "$OUT/obj"

CXX="${FUZZ_CXX:-clang++}"
FLAGS=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -I app -I app/device/fuzz -I devicelayout -I platform)
SOURCES=(app/records/DataConvert app/device/DXCommon app/device/DXDump app/device/FlashData app/device/FlashManage
         devicelayout/DeviceRecords platform/seams/StateReset)
for s in "${SOURCES[@]}"; do
  "$CXX" "${FLAGS[@]}" -fsanitize=fuzzer-no-link -c "$s.cpp" -o "$OUT/obj/$(basename "$s").o"
done
TARGETS=()
for f in app/device/fuzz/fuzz_*.cpp; do
  t="$(basename "$f" .cpp)"
  "$CXX" "${FLAGS[@]}" -fsanitize=fuzzer "$f" "$OUT"/obj/*.o -o "$OUT/$t"
  TARGETS+=("$t")
done

# Seed corpora cut from the sample images: the management area and the
# first day slot of each.
seed() {  # target, image, offset, length
  mkdir -p "$OUT/corpus/$1"
  [ -f "$2" ] && tail -c +"$(($3 + 1))" "$2" | head -c "$4" >"$OUT/corpus/$1/$(basename "$2" .img)" || true
}
for img in "$SAMPLES"/*.img; do
  [ -e "$img" ] || continue
  seed fuzz_manage_kr "$img" 0 992
  seed fuzz_manage_vero "$img" 0 992
  case "$(basename "$img")" in
    *mets*) seed fuzz_day_mets "$img" 2232 992 ;;
    kr-*) seed fuzz_day_kr "$img" 2232 496 ;;
    *) seed fuzz_day_vero "$img" 2232 496 ;;
  esac
done

run() {
  local t="$1"
  mkdir -p "$OUT/corpus/$t"
  if "$OUT/$t" -max_total_time="$SECS" -rss_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$OUT/$t-" \
      "$OUT/corpus/$t" >"$OUT/$t.log" 2>&1; then
    echo "$t: $(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$OUT/$t.log" | grep -o '[0-9]*$') executions, no failure"
  else
    echo "$t: FAILED (see $OUT/$t.log)"; tail -40 "$OUT/$t.log"; return 1
  fi
}
export -f run
export OUT SECS
printf '%s\n' "${TARGETS[@]}" | xargs -P "$JOBS" -I{} bash -c 'run {}'
