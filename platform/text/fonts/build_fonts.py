#!/usr/bin/python3
"""Builds the game's fonts from Debian's font packages.

Quibblix Sans (regular and bold) is Noto Sans with the game's signs (medal, rounds won, parties
won, lock, star, strength, check mark) drawn from Symbola's pictograms. Quibblix Symbols holds
the user symbols 192..322, one pictogram each, all on the same advance and scaled to the
same box so that a column of users lines up whatever symbol each has chosen.

usage: build_fonts.py <signs.txt> <symbols.txt> <output folder>
"""

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

PICTOGRAMS = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"
TEXT_FONTS = {
    "Regular": "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "Bold": "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
}
INTERFACE_FAMILY = "Quibblix Sans"
SYMBOL_FAMILY = "Quibblix Symbols"


def read_table(path):
    """Lines of 'code source name...' with codes as decimal numbers or U+hex."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            code, source = line.split()[:2]
            rows.append((parse_code(code), parse_code(source)))
    return rows


def parse_code(text):
    return int(text[2:], 16) if text.startswith("U+") else int(text)


class Pictograms:
    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.units = self.font["head"].unitsPerEm

    def outline(self, codepoint):
        """The glyph's contours, composites resolved, and its bounds in em."""
        if codepoint not in self.cmap:
            sys.exit(f"{PICTOGRAMS} has no glyph for U+{codepoint:04X}")
        recording = DecomposingRecordingPen(self.glyphs)
        self.glyphs[self.cmap[codepoint]].draw(recording)
        bounds = BoundsPen(self.glyphs)
        recording.replay(bounds)
        if bounds.bounds is None:
            sys.exit(f"the glyph for U+{codepoint:04X} is empty")
        return recording, [v / self.units for v in bounds.bounds]


def fitted_glyph(pictograms, codepoint, units, box_width, box_height, centre_y, side):
    """The pictogram scaled into a box (em), centred at centre_y, with `side` em of bearing.

    Returns the TrueType glyph and its advance in font units; box_width None keeps the
    pictogram's own proportions and makes the advance follow its width."""
    recording, (x_min, y_min, x_max, y_max) = pictograms.outline(codepoint)
    width, height = x_max - x_min, y_max - y_min
    scale = box_height / height
    if box_width is not None:
        scale = min(scale, box_width / width)
    advance = (box_width if box_width is not None else width * scale) + 2 * side
    dx = (advance - width * scale) / 2 - x_min * scale
    dy = centre_y - (y_min + height / 2) * scale
    factor = scale * units / pictograms.units
    pen = TTGlyphPen(None)
    recording.replay(TransformPen(pen, (factor, 0, 0, factor, dx * units, dy * units)))
    return pen.glyph(), round(advance * units)


def left_bearing(glyph):
    glyph.recalcBounds(None)
    return glyph.xMin


def rename(font, style):
    postscript = f"{INTERFACE_FAMILY.replace(' ', '')}-{style}"
    texts = {1: INTERFACE_FAMILY, 2: style, 3: f"{postscript};build", 4: f"{INTERFACE_FAMILY} {style}",
             6: postscript}
    for record in font["name"].names:
        if record.nameID in texts:
            record.string = texts[record.nameID]
        elif record.nameID in (7, 16, 17):
            record.string = ""
    font["name"].names = [r for r in font["name"].names if r.string != ""]


def build_interface(pictograms, signs, style, source, output):
    font = TTFont(source)
    units = font["head"].unitsPerEm
    cap_height = font["OS/2"].sCapHeight / units
    for code, pictogram in signs:
        name = f"quibblix.{code:04X}"
        glyph, advance = fitted_glyph(pictograms, pictogram, units, None, 0.86, cap_height / 2, 0.06)
        font["glyf"][name] = glyph
        font["hmtx"][name] = (advance, left_bearing(glyph))
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap[code] = name
    # A signature would no longer match the changed tables.
    if "DSIG" in font:
        del font["DSIG"]
    rename(font, style)
    font.save(output)


def build_symbols(pictograms, symbols, output):
    units = 2048
    ascent, descent = round(1.069 * units), round(0.293 * units)
    names = {code: f"symbol{code}" for code, _ in symbols}
    glyphs = {".notdef": TTGlyphPen(None).glyph(), "space": TTGlyphPen(None).glyph()}
    metrics = {".notdef": (units, 0), "space": (units // 3, 0)}
    for code, pictogram in symbols:
        glyph, advance = fitted_glyph(pictograms, pictogram, units, 1.1, 1.0, 0.36, 0.05)
        glyphs[names[code]] = glyph
        metrics[names[code]] = (advance, left_bearing(glyph))
    builder = FontBuilder(units, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap({0x20: "space", **names})
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({"familyName": SYMBOL_FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                     usWinAscent=ascent, usWinDescent=descent)
    builder.setupPost()
    builder.save(output)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    signs, symbols, folder = read_table(sys.argv[1]), read_table(sys.argv[2]), sys.argv[3]
    os.makedirs(folder, exist_ok=True)
    pictograms = Pictograms(PICTOGRAMS)
    for style, source in TEXT_FONTS.items():
        build_interface(pictograms, signs, style, source,
                        os.path.join(folder, f"{INTERFACE_FAMILY.replace(' ', '')}-{style}.ttf"))
    build_symbols(pictograms, symbols, os.path.join(folder, f"{SYMBOL_FAMILY.replace(' ', '')}.ttf"))


if __name__ == "__main__":
    main()
