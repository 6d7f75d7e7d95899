#!/usr/bin/env bash
# Sets up the installation's database: creates it (and its key) when there
# is none; otherwise checks that it opens with its key, and stops with a
# message naming the file when it does not (nothing is changed then).
# The check command of the same tool: app/dbsetup --check.
# Usage: 10-database.sh <installation dir>
set -euo pipefail
INSTALL="$1"
cd "$INSTALL/app"
./dbsetup
