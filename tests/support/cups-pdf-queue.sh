#!/usr/bin/env bash
# Test set-up of the printing tests: a PDF print queue of our own on the
# local CUPS scheduler, whose jobs cups-pdf writes into a folder we name.
#   cups-pdf-queue.sh <env-file>
# Installs cups-daemon, cups-client and printer-driver-cups-pdf when they are
# missing, starts cupsd when none runs, adds the queue, and writes to
# <env-file> the queue name (VT_PRINT_QUEUE) and the output folder
# (VT_PRINT_OUT). When CUPS cannot run at all here (no packages and no right
# to install them, no right to start the scheduler or add a queue) it writes
# VT_PRINT_SKIP with the reason instead, and the printing tests skip with it.
# Any other failure ends with an error, so the tests fail.
set -euo pipefail
ENV_FILE="${1:?usage: $0 <env-file>}"
QUEUE=VantrelPDF
CONF_NAME=vantrel                       # cups-pdf reads /etc/cups/cups-pdf-<name>.conf
OUT=/var/spool/cups-pdf/vantrel-tests
PACKAGES=(cups-daemon cups-client printer-driver-cups-pdf poppler-utils)

skip() {
  echo "cups-pdf-queue: printing tests will skip: $*" >&2
  printf 'VT_PRINT_SKIP=%q\n' "$*" >"$ENV_FILE"
  exit 0
}
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif sudo -n true 2>/dev/null; then sudo -n "$@"; else return 126; fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "cups-pdf-queue: installing ${missing[*]}"
  as_root true || skip "packages ${missing[*]} are missing and this user may not install them"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq "${missing[@]}" >/dev/null
fi

scheduler_up() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
if ! scheduler_up; then
  as_root true || skip "no CUPS scheduler runs and this user may not start one"
  echo "cups-pdf-queue: starting cupsd"
  # Detached from our output, so the test run does not wait for the daemon.
  as_root cupsd </dev/null >/dev/null 2>&1
  for _ in $(seq 1 100); do scheduler_up && break; sleep 0.2; done
  scheduler_up || { echo "cups-pdf-queue: cupsd did not come up" >&2; exit 1; }
fi

CONF=/etc/cups/cups-pdf-$CONF_NAME.conf
# The queue's Ghostscript reads FONTNAMES before each job: cairo's PostScript
# gives a face's Latin glyphs and its other glyphs one FontName, and without
# FONTNAMES the Latin glyphs of a Japanese page reach the PDF without text.
FONTNAMES=/etc/cups/cups-pdf-$CONF_NAME-fontnames.ps
FONTNAMES_SOURCE="$(dirname "$0")/cups-pdf-fontnames.ps"
conf_text() {
  printf 'Out %s\nAnonDirName %s\nLabel 1\n' "$OUT" "$OUT"
  # cups-pdf's own call of Ghostscript, FONTNAMES read first.
  printf 'GSCall %%s -q -dCompatibilityLevel=%%s -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="%%s" -dAutoRotatePages=/PageByPage -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress %s -c -f %%s\n' "$FONTNAMES"
}
if ! cmp -s "$FONTNAMES_SOURCE" "$FONTNAMES"; then
  as_root true || skip "$FONTNAMES is missing or old and this user may not write it"
  as_root install -m 644 "$FONTNAMES_SOURCE" "$FONTNAMES"
fi

if ! lpstat -p "$QUEUE" >/dev/null 2>&1 || [ ! -f "$CONF" ]; then
  as_root true || skip "the queue $QUEUE is missing and this user may not add printers"
  PPD="$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ && /_opt/ {print $1; exit}')"
  [ -n "$PPD" ] || PPD="$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ {print $1; exit}')"
  [ -n "$PPD" ] || { echo "cups-pdf-queue: no CUPS-PDF driver among: $(lpinfo -m | head -5)" >&2; exit 1; }
  as_root mkdir -p "$OUT"
  as_root lpadmin -p "$QUEUE" -v "cups-pdf:/$CONF_NAME" -E -m "$PPD" 2>/dev/null
fi
# A queue set up before FONTNAMES existed gets its configuration renewed.
if [ "$(cat "$CONF" 2>/dev/null)" != "$(conf_text)" ]; then
  as_root true || skip "$CONF is not the queue's set-up and this user may not rewrite it"
  conf_text | as_root tee "$CONF" >/dev/null
fi
# cups-pdf writes each job's file as the user who printed it: every user may
# write into the output folder and remove only their own files, as in /tmp.
if [ "$(stat -c %a "$OUT" 2>/dev/null)" != 1777 ]; then
  as_root true || skip "the output folder $OUT is not open to this user's print jobs and this user may not open it"
  as_root mkdir -p "$OUT"
  as_root chmod 1777 "$OUT"
fi
# cups-pdf takes PostScript; rendered through cairo, TrueType text stays text
# in the PDF it writes (the default renderer turns every glyph into a picture,
# and poppler's pdftops drops the glyphs' characters).
# A queue set so already needs no right to change it.
if ! lpoptions -p "$QUEUE" 2>/dev/null | tr ' ' '\n' | grep -qx 'pdftops-renderer=pdftocairo'; then
  as_root true || skip "the queue $QUEUE does not render through cairo and this user may not change it"
  as_root lpadmin -p "$QUEUE" -o pdftops-renderer-default=pdftocairo
fi
as_root cupsenable "$QUEUE" 2>/dev/null || true
as_root cupsaccept "$QUEUE" 2>/dev/null || true
lpstat -p "$QUEUE" | grep -q enabled || { echo "cups-pdf-queue: $QUEUE is not enabled: $(lpstat -p "$QUEUE")" >&2; exit 1; }
printf 'VT_PRINT_QUEUE=%s\nVT_PRINT_OUT=%s\n' "$QUEUE" "$OUT" >"$ENV_FILE"
echo "cups-pdf-queue: $QUEUE ready, output in $OUT"
