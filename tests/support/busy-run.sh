#!/usr/bin/env bash
# Runs a command while every core is kept busy by as many spinning
# processes, for the window tests whose drawing depends on timing: they
# must pass when the program, the X server and the window manager get the
# processor only in turns. Exits with the command's code.
# Usage: busy-run.sh command args...
set -u
spinners=()
# A spinner stops by itself once this script is gone (killed at a test's
# time-out, say).
for _ in $(seq "$(nproc)"); do
  (while kill -0 $$ 2>/dev/null; do :; done) &
  spinners+=("$!")
done
trap 'kill "${spinners[@]}" 2>/dev/null' EXIT
"$@"
exit $?
