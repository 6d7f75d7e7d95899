# Sourced by the set-up steps of scripts/run.d: the installation's language
# code, "ja" or "en", from SYSTEM/LANG of conf/config.cnf. The program's own
# settings reader decides it (app/language-code), so the set-up and the
# program read every spelling of the key alike.
# Usage: edition_code <installation dir>
edition_code() {
  local tool="$1/app/language-code"
  if [ ! -x "$tool" ]; then
    echo "edition.bash: $tool is missing: build and install the program first" >&2
    return 1
  fi
  "$tool" "$1/conf/config.cnf"
}

# The language code whose set the language step installed last (empty
# before it first ran); scripts/install compares settings with that set.
# Usage: installed_language <installation dir>
installed_language() {
  cat "$1/conf/lang/installed" 2>/dev/null || true
}
