# Sourced by the set-up steps of scripts/run.d: the installation's language
# code, "ja" or "en", from SYSTEM/LANG of conf/config.cnf ("1" English,
# anything else Japanese, as the program itself reads it).
# Usage: edition_code <installation dir>
edition_code() {
  local lang
  lang="$(sed -n '/^\[SYSTEM\]/I,/^\[/{s/^[[:space:]]*LANG[[:space:]]*=[[:space:]]*\([0-9]*\).*/\1/Ip}' \
    "$1/conf/config.cnf" 2>/dev/null | head -n1)"
  if [ "${lang:-0}" = "1" ]; then echo en; else echo ja; fi
}

# The language code whose set the language step installed last (empty
# before it first ran); scripts/install compares settings with that set.
# Usage: installed_language <installation dir>
installed_language() {
  cat "$1/conf/lang/installed" 2>/dev/null || true
}
