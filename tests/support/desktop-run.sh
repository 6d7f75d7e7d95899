#!/usr/bin/env bash
# Runs a command on a desktop as a user has one: a virtual X server (Xvfb)
# whose framebuffer a test can read from a file, with a reparenting window
# manager (openbox) that frames, places and exposes the windows.
#   desktop-run.sh WIDTHxHEIGHT command [args...]
# The command gets DISPLAY, QT_QPA_PLATFORM=xcb and VT_DESKTOP_FRAMEBUFFER
# (the framebuffer file); the exit code is the command's.
set -uo pipefail
size="$1"
shift
work="$(mktemp -d "${TMPDIR:-/tmp}/vt-desktop.XXXXXX")"
server=
manager=
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

exec 3>"$work/display"
# -nocursor: no pointer drawn into the framebuffer in the middle of the
# screen, over the windows placed there.
Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$work" -nocursor -nolisten tcp -noreset 2>"$work/xvfb.log" &
server=$!
exec 3>&-
# await FLAG FILE WHAT LOG: waits up to ten seconds for `test FLAG FILE`;
# else says WHAT did not start, with its log, and ends.
await() {
  for _ in $(seq 100); do
    test "$1" "$2" && return 0
    sleep 0.1
  done
  echo "desktop-run.sh: $3 did not start:" >&2
  cat "$4" >&2
  exit 1
}
await -s "$work/display" "the X server" "$work/xvfb.log"
export DISPLAY=":$(head -n1 "$work/display")"
# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $work/manager-ready" >"$work/openbox.log" 2>&1 &
manager=$!
await -e "$work/manager-ready" "the window manager" "$work/openbox.log"
export QT_QPA_PLATFORM=xcb
export VT_DESKTOP_FRAMEBUFFER="$work/Xvfb_screen0"
"$@"
