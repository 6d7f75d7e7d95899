#!/usr/bin/env bash
# Installs the message resource of the configured language: ZOLT.res in the
# program folder is read at start-up before the settings, so the language
# (SYSTEM/LANG in conf/config.cnf: 0 Japanese, 1 English) is applied here.
# Usage: 20-message-language.sh <stage dir>
set -euo pipefail
STAGE="$1"
SRC="$(cd "$(dirname "$0")/../.." && pwd)/data/app"
lang="$(sed -n '/^\[SYSTEM\]/I,/^\[/{s/^[[:space:]]*LANG[[:space:]]*=[[:space:]]*\([0-9]*\).*/\1/Ip}' "$STAGE/conf/config.cnf" 2>/dev/null | head -n1)"
if [ "${lang:-0}" = "1" ]; then
  cp "$SRC/lang/en/ZOLT.res" "$STAGE/app/ZOLT.res"
else
  cp "$SRC/ZOLT.res" "$STAGE/app/ZOLT.res"
fi
