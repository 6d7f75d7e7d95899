#!/usr/bin/env bash
# Installs the language set of the configured language (SYSTEM/LANG of
# conf/config.cnf, read by the program's own rule: edition.bash). Each
# language's set lives in app/lang/<code>/ of the installed tree (its help
# documents in help/lang/<code>/); this step puts every file of the chosen
# set where the program reads it:
#  - ZOLT.res, menu.res and graph.resmc (the chart texts) into app/ (ZOLT.res
#    is read at start-up before the settings, so the language is applied
#    here);
#  - picture/ over app/picture/, and help/lang/<code>/*.pdf into help/;
#  - graph.cnf into conf/graph.cnf (the chart libraries' fixed path) and
#    resource.ini into the file RESORCE_INI_PATH names, each also into
#    app/defaults/ (where a missing chart setting is read from, and what
#    scripts/install compares the user's copy with);
#  - the config.cnf keys of language.cnf (the date formats), where config.cnf
#    holds nothing or another language's value.
# A settings file the user changed stays while the language stays; when the
# language changes it is set aside in conf/lang/<old code>/ and comes back
# when that language is chosen again. conf/lang/installed names the language
# installed last.
# Files of app/ are replaced, never written through: a test's tree may share
# them with the build's staged tree as hard links.
# Usage: 20-message-language.sh <installation dir>
set -euo pipefail
INSTALL="$1"
. "$(dirname "$0")/edition.bash"
CONFIG="$INSTALL/conf/config.cnf"
SETS="$INSTALL/app/lang"
MINE="$INSTALL/conf/lang"
code="$(edition_code "$INSTALL")"
before="$(installed_language "$INSTALL")"
before="${before:-$code}"
say() { echo "$*" >&2; }
[ -d "$SETS/$code" ] || { say "20-message-language.sh: no language set $SETS/$code"; exit 1; }

# One key of an INI file (section and key in any case), without the line end.
ini_get() {
  awk -v s="$2" -v k="$3" '
    function trim(x) { sub(/^[ \t]+/, "", x); sub(/[ \t\r]+$/, "", x); return x }
    /^[ \t]*\[/ { n = $0; sub(/^[ \t]*\[/, "", n); sub(/\].*/, "", n); in_s = tolower(n) == tolower(s); next }
    in_s && index($0, "=") && tolower(trim(substr($0, 1, index($0, "=") - 1))) == tolower(k) {
      v = substr($0, index($0, "=") + 1); sub(/\r$/, "", v); print v; exit }' "$1" 2>/dev/null || true
}

# Sets one key, in place (the file keeps its mode), keeping its line ends;
# the value is taken as it stands (no escapes).
ini_set() {
  local out
  out="$(VALUE="$4" awk -v s="$2" -v k="$3" '
    function trim(x) { sub(/^[ \t]+/, "", x); sub(/[ \t\r]+$/, "", x); return x }
    /^[ \t]*\[/ {
      if (in_s && !done) { print k "=" ENVIRON["VALUE"] cr; done = 1 }
      n = $0; sub(/^[ \t]*\[/, "", n); sub(/\].*/, "", n); in_s = tolower(n) == tolower(s)
      cr = /\r$/ ? "\r" : ""
    }
    in_s && !done && index($0, "=") && tolower(trim(substr($0, 1, index($0, "=") - 1))) == tolower(k) {
      print k "=" ENVIRON["VALUE"] (/\r$/ ? "\r" : ""); done = 1; next }
    { print }
    END { if (!done) { if (!in_s) print "[" s "]"; print k "=" ENVIRON["VALUE"] } }' "$1")"
  printf '%s\n' "$out" > "$1"
}

# True when the file is the shipped copy of <name> of some language.
shipped_copy() {
  local set
  for set in "$SETS"/*/; do
    if [ -f "$set$2" ] && cmp -s "$1" "$set$2"; then return 0; fi
  done
  return 1
}

# Installs the chosen set's <name> as <target>.
install_setting() {
  local name="$1" target="$2"
  local chosen="$SETS/$code/$name"
  [ -f "$chosen" ] || return 0
  if [ "$before" != "$code" ]; then
    if [ -f "$target" ] && ! shipped_copy "$target" "$name"; then
      mkdir -p "$MINE/$before"
      cp "$target" "$MINE/$before/$name"
      say "Your changed ${target#"$INSTALL/"} is kept in conf/lang/$before/$name until that language is chosen again."
    fi
    if [ -f "$MINE/$code/$name" ]; then
      mv "$MINE/$code/$name" "$target"
    else
      cp "$chosen" "$target"
    fi
  elif [ ! -f "$target" ] || shipped_copy "$target" "$name"; then
    cp "$chosen" "$target"
  fi
  cp --remove-destination "$chosen" "$INSTALL/app/defaults/$name"
}

# Read before the settings.
for res in ZOLT.res menu.res graph.resmc; do
  cp --remove-destination "$SETS/$code/$res" "$INSTALL/app/$res"
done
if [ -d "$SETS/$code/picture" ]; then
  cp -R --remove-destination "$SETS/$code/picture/." "$INSTALL/app/picture/"
fi
for pdf in "$INSTALL/help/lang/$code"/*.pdf; do
  if [ -f "$pdf" ]; then cp --remove-destination "$pdf" "$INSTALL/help/"; fi
done

mkdir -p "$INSTALL/app/defaults"
install_setting graph.cnf "$INSTALL/conf/graph.cnf"

# The resource INI goes where config.cnf points, when that is one of the
# installation's settings files (a file of the user's own elsewhere is left).
resource="$(ini_get "$CONFIG" SYSTEM RESORCE_INI_PATH)"
if [ -z "${resource//[[:space:]]/}" ]; then
  resource='..\conf\resource.ini'
  ini_set "$CONFIG" SYSTEM RESORCE_INI_PATH "$resource"
fi
resource="${resource//\\//}"
case "$resource" in /*) ;; *) resource="$INSTALL/app/$resource" ;; esac
resource="$(realpath -m "$resource")"
if [ "$(dirname "$resource")" = "$(realpath -m "$INSTALL/conf")" ]; then
  install_setting resource.ini "$resource"
else
  say "RESORCE_INI_PATH names $resource, outside conf/: the $code resource INI (app/lang/$code/resource.ini) is not installed."
fi

# The language's settings of config.cnf.
if [ -f "$SETS/$code/language.cnf" ]; then
  while IFS= read -r key; do
    want="$(ini_get "$SETS/$code/language.cnf" SYSTEM "$key")"
    have="$(ini_get "$CONFIG" SYSTEM "$key")"
    [ "$have" != "$want" ] || continue
    own="${have//[[:space:]]/}"
    for other in "$SETS"/*/language.cnf; do
      if [ "$(ini_get "$other" SYSTEM "$key")" = "$have" ]; then own=""; fi
    done
    if [ -z "$own" ]; then ini_set "$CONFIG" SYSTEM "$key" "$want"; fi
  done < <(sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)=.*/\1/p' "$SETS/$code/language.cnf")
fi

mkdir -p "$MINE"
echo "$code" > "$MINE/installed"
