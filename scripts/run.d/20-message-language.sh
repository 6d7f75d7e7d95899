#!/usr/bin/env bash
# Installs the edition of the configured language: the message and menu
# resources (ZOLT.res and menu.res in the program folder), the main window's
# pictures with words on them (app/picture/main from app/lang/<code>/) and
# the user's guide (help/Vantrel.pdf from help/lang/<code>/). ZOLT.res is read
# at start-up before the settings, so the language (SYSTEM/LANG in
# conf/config.cnf: 0 Japanese, 1 English) is applied here.
# Usage: 20-message-language.sh <stage dir>
set -euo pipefail
STAGE="$1"
SRC="$(cd "$(dirname "$0")/../.." && pwd)/data/app"
lang="$(sed -n '/^\[SYSTEM\]/I,/^\[/{s/^[[:space:]]*LANG[[:space:]]*=[[:space:]]*\([0-9]*\).*/\1/Ip}' "$STAGE/conf/config.cnf" 2>/dev/null | head -n1)"
for res in ZOLT.res menu.res; do
  if [ "${lang:-0}" = "1" ]; then
    cp --remove-destination "$SRC/lang/en/$res" "$STAGE/app/$res"
  else
    cp --remove-destination "$SRC/$res" "$STAGE/app/$res"
  fi
done
code=ja
[ "${lang:-0}" = "1" ] && code=en
if [ -d "$STAGE/app/lang/$code/picture" ]; then
  cp -R --remove-destination "$STAGE/app/lang/$code/picture/." "$STAGE/app/picture/"
fi
if [ -f "$STAGE/help/lang/$code/Vantrel.pdf" ]; then
  cp --remove-destination "$STAGE/help/lang/$code/Vantrel.pdf" "$STAGE/help/Vantrel.pdf"
fi
