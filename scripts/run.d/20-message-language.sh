#!/usr/bin/env bash
# Installs the message and menu resources of the configured language (ZOLT.res
# and menu.res in the program folder). ZOLT.res is read at start-up before the
# settings, so the language (SYSTEM/LANG in conf/config.cnf: 0 Japanese,
# 1 English) is applied here.
# Usage: 20-message-language.sh <stage dir>
set -euo pipefail
STAGE="$1"
SRC="$(cd "$(dirname "$0")/../.." && pwd)/data/app"
lang="$(sed -n '/^\[SYSTEM\]/I,/^\[/{s/^[[:space:]]*LANG[[:space:]]*=[[:space:]]*\([0-9]*\).*/\1/Ip}' "$STAGE/conf/config.cnf" 2>/dev/null | head -n1)"
for res in ZOLT.res menu.res; do
  if [ "${lang:-0}" = "1" ]; then
    cp "$SRC/lang/en/$res" "$STAGE/app/$res"
  else
    cp "$SRC/$res" "$STAGE/app/$res"
  fi
done
