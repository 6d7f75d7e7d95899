#!/usr/bin/env bash
# With no Daxomer on the USB bus and none plugged in as an emulated device,
# plugs in the device emulator with a sample device, in the background, and
# writes its process id to log/device-emulator.pid: scripts/run stops it when
# the program ends (by hand: kill $(cat <installation>/log/device-emulator.pid)).
# The device it plays: VANTREL_SAMPLE_DEVICE names a sample of the
# installation's samples/ (its file name without .img: the build's samples,
# and images of the user's own kept there), or, with a "/" in it, a device
# image file by its path (relative to the current folder). Unset, a sample of
# the installation's language. The choice is looked at only when the
# emulator is about to start: a name or path that finds no image stops the
# set-up with one line, before anything is started; with a Daxomer plugged
# in already (a real one, or an emulated one), a choice left set is ignored
# with one line that says so.
# Usage: device-emulator.sh <installation dir>
set -euo pipefail
STAGE="$1"
EMULATOR="$STAGE/app/daxomer-emulator"
[ -x "$EMULATOR" ] || exit 0

# A real device: the identifiers of conf/usbdevice.ini, when filled in.
ids() { sed -n "s/^$1=0x\([0-9A-Fa-f]*\).*/\1/p" "$STAGE/conf/usbdevice.ini" 2>/dev/null | head -1; }
VID="${VANTREL_USB_VENDOR_ID:-$(ids VENDOR_ID)}"; VID="${VID#0x}"
PID="${VANTREL_USB_PRODUCT_ID:-$(ids PRODUCT_ID)}"; PID="${PID#0x}"
# Looked up in sysfs, which every Linux has (lsusb may not be installed).
plugged() {
  local want d
  want="$(printf '%04x:%04x' "0x$1" "0x$2" 2>/dev/null)" || return 1
  for d in /sys/bus/usb/devices/*; do
    [ "$(cat "$d/idVendor" 2>/dev/null):$(cat "$d/idProduct" 2>/dev/null)" = "$want" ] && return 0
  done
  return 1
}
# A device is in already: a sample choice left set is ignored, with one line.
in_already() {
  if [ -n "${VANTREL_SAMPLE_DEVICE:-}" ]; then
    echo "$1: VANTREL_SAMPLE_DEVICE=$VANTREL_SAMPLE_DEVICE is ignored and no device emulator is started."
  fi
  exit 0
}
if [ -n "$VID" ] && [ "$VID" != "0000" ] && plugged "$VID" "$PID"; then
  in_already "A Daxomer is plugged in (USB $VID:$PID)"
fi

DIR="${VANTREL_DEVICE_DIR:-${XDG_RUNTIME_DIR:+$XDG_RUNTIME_DIR/vantrel-devices}}"
DIR="${DIR:-/tmp/vantrel-devices-$(id -u)}"
if python3 - "$DIR" <<'PY' 2>/dev/null; then in_already "An emulated Daxomer is plugged in already ($DIR)"; fi
import glob, socket, sys
for path in glob.glob(sys.argv[1] + "/*.sock"):
    s = socket.socket(socket.AF_UNIX)
    try:
        s.connect(path)
        sys.exit(0)
    except OSError:
        pass
sys.exit(1)
PY

# The default: a VERO model of the installation's language, the only one its
# edition accepts besides the KR of that language.
. "$(dirname "$0")/edition.bash"
case "$(edition_code "$STAGE")" in
  en) SAMPLE=vero-normal-eng ;;
  *) SAMPLE=vero-normal-jpn ;;
esac
CHOICE="${VANTREL_SAMPLE_DEVICE:-$SAMPLE}"
case "$CHOICE" in
  */*)
    IMAGE="$(realpath -m -- "$CHOICE")"
    if [ ! -f "$IMAGE" ] || [ ! -r "$IMAGE" ]; then
      echo "device-emulator.sh: no device image to read at $IMAGE (VANTREL_SAMPLE_DEVICE=$CHOICE); nothing was started." >&2
      exit 1
    fi ;;
  *)
    IMAGE="$STAGE/samples/$CHOICE.img"
    if [ ! -f "$IMAGE" ]; then
      listed=""
      for file in "$STAGE"/samples/*.img; do
        if [ -f "$file" ]; then listed+="${listed:+, }$(basename "$file" .img)"; fi
      done
      echo "device-emulator.sh: no sample device \"$CHOICE\"; the samples are ${listed:-none} (or give an image file by its path, e.g. ./my.img); nothing was started." >&2
      exit 1
    fi ;;
esac

ARGS=(--image "$IMAGE" --dir "$DIR" --name sample --log "$STAGE/log/device-emulator.log")
ERRORS="$STAGE/log/device-emulator.err"
setsid nohup "$EMULATOR" "${ARGS[@]}" >/dev/null 2>"$ERRORS" &
pid=$!
# Wait for its socket, or for it to give up (it refuses a device folder
# that is not the user's own) and say why.
for _ in $(seq 50); do
  [ -S "$DIR/sample.sock" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  echo "The device emulator did not start: $(cat "$ERRORS")" >&2
  exit 0
fi
echo "$pid" > "$STAGE/log/device-emulator.pid"
echo "No Daxomer plugged in: the device emulator plays a sample device, $IMAGE (pid $pid, $DIR); it ends with the program (by hand: kill $pid)."
