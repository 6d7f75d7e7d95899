#!/usr/bin/env bash
# With no Daxomer on the USB bus and none plugged in as an emulated device,
# plugs in the device emulator with a sample device, in the background, and
# writes its process id to log/device-emulator.pid: scripts/run stops it when
# the program ends (by hand: kill $(cat <installation>/log/device-emulator.pid)).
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
if [ -n "$VID" ] && [ "$VID" != "0000" ] && plugged "$VID" "$PID"; then
  exit 0
fi

DIR="${VANTREL_DEVICE_DIR:-${XDG_RUNTIME_DIR:+$XDG_RUNTIME_DIR/vantrel-devices}}"
DIR="${DIR:-/tmp/vantrel-devices-$(id -u)}"
if python3 - "$DIR" <<'PY' 2>/dev/null; then exit 0; fi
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

# A sample image of the build (stage/samples: kr-jpn, vero-normal-jpn,
# vero-mets-jpn, vero-tq, vero-zn, vero-normal-eng, vero-mets-eng): by
# default a VERO model of the installation's language, the only one its
# edition accepts besides the KR of that language.
. "$(dirname "$0")/edition.bash"
case "$(edition_code "$STAGE")" in
  en) SAMPLE=vero-normal-eng ;;
  *) SAMPLE=vero-normal-jpn ;;
esac
IMAGE="$STAGE/samples/${VANTREL_SAMPLE_DEVICE:-$SAMPLE}.img"
ARGS=(--dir "$DIR" --name sample --log "$STAGE/log/device-emulator.log")
[ -s "$IMAGE" ] && ARGS+=(--image "$IMAGE")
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
echo "No Daxomer plugged in: the device emulator plays a sample device (pid $pid, $DIR); it ends with the program (by hand: kill $pid)."
