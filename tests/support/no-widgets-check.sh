#!/usr/bin/env bash
# Fails when one of the given programs loads Qt Widgets: everything below the
# windows (the tools, the tests of the widget-free libraries) must not.
set -u
status=0
for program in "$@"; do
  if ! libs=$(ldd "$program" 2>&1); then
    echo "cannot list the libraries of $program: $libs"
    status=1
  elif grep -q 'libQt6Widgets' <<<"$libs"; then
    echo "$program loads Qt Widgets:"
    grep 'libQt6Widgets' <<<"$libs"
    status=1
  fi
done
exit $status
