#!/usr/bin/env python3
"""Packs PNG files unchanged into one Windows icon (ICO with PNG entries, read since Vista).
usage: pack-icon.py OUT.ico IN-16.png IN-24.png ...; each PNG square, 256 pixels at most."""
import struct
import sys


def size_of(png):
    width, height = struct.unpack('>II', png[16:24])
    if width != height or width > 256:
        sys.exit(f'not a square PNG of at most 256 pixels: {width} x {height}')
    return width


def main():
    out, inputs = sys.argv[1], sys.argv[2:]
    pngs = [open(name, 'rb').read() for name in inputs]
    icon = struct.pack('<HHH', 0, 1, len(pngs))
    offset = 6 + 16 * len(pngs)
    for png in pngs:
        side = size_of(png) % 256  # 0 stands for 256
        icon += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    with open(out, 'wb') as f:
        f.write(icon + b''.join(pngs))


main()
