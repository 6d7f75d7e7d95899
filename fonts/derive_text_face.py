#!/usr/bin/env python3
"""derive_text_face.py COLLECTION FAMILY OUT.otf NEW_FAMILY

Writes the face FAMILY of the font collection (or font file) COLLECTION
as OUT.otf, named NEW_FAMILY, with a character map from which a glyph is
reached by the character text uses for it alone.

The shared CJK face draws an ideograph and its radical sign with one glyph
(日 and ⽇), and some Japanese punctuation with the glyph of a rarer sign
(・ and ‧). A PDF writer that names each glyph by the lowest character
mapped to it writes the rare sign into the document's text, so search and
copy find ⽇ where the page shows 日. This copy keeps every glyph and every
table but the character map and the names; a dropped character still shows,
drawn by the shipped face itself.
"""
import sys

from fontTools.ttLib import TTCollection, TTFont

# Signs that never stand in running text for the ideograph that shares
# their glyph.
RADICAL_BLOCKS = ((0x2E80, 0x2EFF), (0x2F00, 0x2FDF))
# Punctuation whose glyph the face shares with a lower, rarer character:
# the character Japanese text writes -> the one that would name its glyph.
SHARED_PUNCTUATION = {
    0x30FB: 0x2027,  # ・ katakana middle dot / hyphenation point
    0xFF0F: 0x2215,  # ／ fullwidth solidus / division slash
    0x3000: 0x2003,  # ideographic space / em space
    0x3008: 0x2329,  # 〈 / left-pointing angle bracket
    0x3009: 0x232A,  # 〉 / right-pointing angle bracket
    0xFF5E: 0x301C,  # ～ fullwidth tilde / wave dash
    0x2018: 0x02BB,  # ‘ / modifier letter turned comma
    0x2013: 0x2012,  # – en dash / figure dash
}


def dropped_characters(cmap):
    """The characters whose glyph another, preferred character also reaches."""
    users = {}
    for code, glyph in cmap.items():
        users.setdefault(glyph, []).append(code)
    dropped = set()
    for codes in users.values():
        if len(codes) < 2:
            continue
        for code in codes:
            if any(lo <= code <= hi for lo, hi in RADICAL_BLOCKS):
                dropped.add(code)
        for kept, rare in SHARED_PUNCTUATION.items():
            if kept in codes and rare in codes:
                dropped.add(rare)
    return dropped


def rename(name_table, family, style):
    postscript = (family + "-" + style).replace(" ", "")
    full = family if style == "Regular" else family + " " + style
    values = {1: family, 3: postscript, 4: full, 6: postscript, 16: family, 17: style}
    for record in name_table.names:
        if record.nameID in values:
            record.string = values[record.nameID]
    # The reserved name and its trademark line go with the original.
    name_table.names = [r for r in name_table.names if r.nameID != 7]


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    collection, family, out, new_family = argv[1:]
    # Lazy: only the character map and the names are read and written anew;
    # every other table is copied as it stands.
    with open(collection, "rb") as f:
        is_collection = f.read(4) == b"ttcf"
    faces = TTCollection(collection, lazy=True).fonts if is_collection else [TTFont(collection, lazy=True)]
    face = next((f for f in faces if f["name"].getDebugName(1) == family), None)
    if face is None:
        sys.stderr.write(f"derive_text_face: {collection} holds no face named {family}\n")
        return 1
    dropped = dropped_characters(face.getBestCmap())
    for table in face["cmap"].tables:
        if hasattr(table, "cmap"):
            for code in dropped:
                table.cmap.pop(code, None)
    style = face["name"].getDebugName(2) or "Regular"
    rename(face["name"], new_family, style)
    # Reading the map read the glyph order from the CFF table; written from
    # the collection's own bytes it is not compiled anew (which takes half a
    # minute and changes nothing).
    face.tables.pop("CFF ", None)
    face.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
