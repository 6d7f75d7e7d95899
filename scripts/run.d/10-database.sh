#!/usr/bin/env bash
# Creates the staged installation's database (and its password) when missing.
set -euo pipefail
STAGE="$1"
cd "$STAGE/app"
./dbsetup
