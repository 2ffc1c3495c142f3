#!/usr/bin/env python3
"""Writes the hand-made GIF, EMF and WMF seeds of the picture fuzz targets into seeds/gif,
seeds/emf and seeds/wmf.

Run it again after changing it; the files it writes are committed beside it.
"""
import io
import pathlib
import struct

from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
RED, BLUE = 0x0000FF, 0xFF0000  # COLORREF: red in the low byte


def u16s(*values):
    return struct.pack("<%dH" % len(values), *values)


def u32s(*values):
    return struct.pack("<%dI" % len(values), *values)


def two_halves_emf():
    """100 by 50 device units: two solid-brush rectangles without an outline."""
    header_type, create_brush, select, rectangle, eof = 1, 39, 37, 43, 14
    null_pen = 0x80000008
    records = u32s(create_brush, 24, 1, 0, RED, 0, create_brush, 24, 2, 0, BLUE, 0)
    records += u32s(select, 12, null_pen, select, 12, 1, rectangle, 24, 0, 0, 50, 50)
    records += u32s(select, 12, 2, rectangle, 24, 50, 0, 100, 50, eof, 20, 0, 16, 20)
    header_size = 108
    emf = u32s(header_type, header_size, 0, 0, 99, 49, 0, 0, 2646, 1323, 0x464D4520, 0x10000)
    emf += u32s(header_size + len(records), 9) + u16s(3, 0)
    emf += u32s(0, 0, 0, 1024, 768, 271, 203, 0, 0, 0, 271000, 203000)
    return emf + records


def two_halves_wmf():
    """A placeable Windows metafile of the same picture."""
    records = b""

    def record(function, *parameters):
        nonlocal records
        records += u32s(3 + len(parameters)) + u16s(function, *parameters)

    record(0x020B, 0, 0)  # window origin
    record(0x020C, 50, 100)  # window extent
    record(0x02FA, 5, 0, 0, 0, 0)  # null pen
    record(0x012D, 0)
    record(0x02FC, 0, RED & 0xFFFF, RED >> 16, 0)
    record(0x012D, 1)
    record(0x041B, 50, 50, 0, 0)
    record(0x01F0, 1)
    record(0x02FC, 0, BLUE & 0xFFFF, BLUE >> 16, 0)
    record(0x012D, 1)
    record(0x041B, 50, 100, 0, 50)
    record(0)
    placeable = u32s(0x9AC6CDD7) + u16s(0, 0, 0, 100, 50, 96) + u32s(0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    placeable += u16s(checksum)
    header = u16s(1, 9, 0x0300) + u32s((18 + len(records)) // 2) + u16s(2) + u32s(8) + u16s(0)
    return placeable + header + records


def gif(image, **options):
    out = io.BytesIO()
    image.save(out, format="GIF", **options)
    return out.getvalue()


def two_halves():
    image = Image.new("P", (4, 2))
    image.putpalette([255, 0, 0, 0, 0, 255])
    image.putdata([0, 0, 1, 1] * 2)
    return image


def animated():
    frames = [two_halves(), two_halves().transpose(Image.FLIP_LEFT_RIGHT)]
    return gif(frames[0], save_all=True, append_images=frames[1:], transparency=1, duration=100)


def write(folder, name, data):
    path = HERE / folder
    path.mkdir(exist_ok=True)
    (path / name).write_bytes(data)


write("emf", "two_halves.emf", two_halves_emf())
write("wmf", "two_halves.wmf", two_halves_wmf())
write("gif", "two_halves.gif", gif(two_halves()))
write("gif", "transparent_interlaced.gif", gif(two_halves(), transparency=0, interlace=True))
write("gif", "animated.gif", animated())
