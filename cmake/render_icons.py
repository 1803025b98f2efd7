"""Turns the drawings of src/resources/icons into bitmaps, cursors and the resource script that names them.

    render_icons.py OUTPUT_FOLDER DRAWING...

Each top-level group of a drawing is one picture, and its id is the resource's. It has the size of its drawing unless
data-size says otherwise, and data-hotspot makes it a cursor. All pictures are rendered as one sheet, which is kept as
sheet.png for looking at them together.
"""

import struct
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

SVG = "{http://www.w3.org/2000/svg}"
CELL = 36
COLUMNS = 16
TRANSPARENT_KEY = bytes((255, 0, 255, 0))


@dataclass
class Picture:
    name: str
    left: int
    top: int
    width: int
    height: int
    hard_edges: bool
    hotspot: tuple


def numbers(text):
    return tuple(int(number) for number in text.split())


def compose_sheet(drawings):
    sheet = ElementTree.Element(SVG + "svg")
    pictures = []
    for drawing in drawings:
        root = ElementTree.parse(drawing).getroot()
        for element in root:
            if element.tag != SVG + "g":
                sheet.append(element)
                continue
            row, column = divmod(len(pictures), COLUMNS)
            size = numbers(element.get("data-size") or f"{root.get('width')} {root.get('height')}")
            picture = Picture(element.get("id"), column * CELL, row * CELL, *size,
                              root.get("data-edges") == "hard", numbers(element.get("data-hotspot", "")))
            pictures.append(picture)
            place = ElementTree.SubElement(sheet, SVG + "g", transform=f"translate({picture.left} {picture.top})")
            place.append(element)
    sheet.set("width", str(COLUMNS * CELL))
    sheet.set("height", str(pictures[-1].top + CELL))
    ElementTree.register_namespace("", SVG.strip("{}"))
    return ElementTree.tostring(sheet), pictures


def render(sheet, png):
    """Answers the sheet's pixels as blue, green, red and alpha."""
    subprocess.run(["rsvg-convert", "--output", png], input=sheet, check=True)
    return subprocess.run(["convert", png, "-depth", "8", "bgra:-"], stdout=subprocess.PIPE, check=True).stdout


def cut_out(picture, pixels):
    """Answers the picture's pixels from the bottom row up."""
    result = []
    for y in reversed(range(picture.top, picture.top + picture.height)):
        for x in range(picture.left, picture.left + picture.width):
            start = 4 * (y * COLUMNS * CELL + x)
            pixel = pixels[start:start + 4]
            if picture.hard_edges:
                clear = bytes(4) if picture.hotspot else TRANSPARENT_KEY
                pixel = pixel[:3] + b"\xff" if pixel[3] >= 128 else clear
            result.append(pixel)
    return result


def bitmap_header(width, height):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, 0, 0, 0, 0, 0)


def bitmap_file(picture, pixels):
    header = bitmap_header(picture.width, picture.height)
    start = 14 + len(header)
    return struct.pack("<2sIII", b"BM", start + 4 * len(pixels), 0, start) + header + b"".join(pixels)


def cursor_file(picture, pixels):
    """The picture is 32 pixels wide, so the rows of its mask need no padding."""
    mask = int("".join("0" if pixel[3] else "1" for pixel in pixels), 2).to_bytes(len(pixels) // 8, "big")
    image = bitmap_header(picture.width, 2 * picture.height) + b"".join(pixels) + mask
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, picture.width, picture.height, 0, 0, *picture.hotspot,
                            len(image), 22)
    return directory + image


def main(folder, *drawings):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    sheet, pictures = compose_sheet(drawings)
    pixels = render(sheet, folder / "sheet.png")

    script = ['#include "resources/icons/Icons.h"']
    for picture in pictures:
        kind, suffix, encode = ("CURSOR", ".cur", cursor_file) if picture.hotspot else ("BITMAP", ".bmp", bitmap_file)
        file = folder / (picture.name + suffix)
        file.write_bytes(encode(picture, cut_out(picture, pixels)))
        script.append(f'{picture.name} {kind} "{file}"')
    (folder / "Icons.rc").write_text("\n".join(script) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
