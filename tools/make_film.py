#!/usr/bin/env python3
"""Draws the sample game's film: the lighthouse at dusk, its beam sweeping once round, as a motion-JPEG AVI.

It needs nothing beyond Python. Each frame is drawn in the game's palette, encoded as a baseline JPEG
(4:2:0, with Huffman tables made for this film) and stored in an AVI with an index. The beam turns
once in the length of the film, so the film loops without a jump. A run always writes the same file.
"""

import argparse
import heapq
import math
import struct
from pathlib import Path

WIDTH, HEIGHT = 192, 112  # multiples of 16, the size of one block of four luma and two chroma squares
FPS = 10
SECONDS = 4
QUALITY = 45

PALETTE = {
    "night": "#1b2233",
    "dusk": "#3f5573",
    "plum": "#8a5a7a",
    "glow": "#ec9c60",
    "sea": "#27344f",
    "chalk": "#f3e7cf",
    "red": "#d9604c",
    "lamp": "#ffd873",
}

# The quantisers of a quality of 50, row by row.
LUMA_QUANTISER = [
    16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
    14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
    18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
]  # fmt: skip
CHROMA_QUANTISER = [
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
] + [99] * 32  # fmt: skip


def colour(name):
    value = PALETTE[name]
    return tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))


def mix(a, b, amount):
    amount = min(max(amount, 0.0), 1.0)
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


# Drawing


def draw(time):
    """One frame as rows of (r, g, b), at `time` seconds."""
    turn = 2 * math.pi * time / SECONDS
    facing = math.cos(turn)  # 1 when the beam points right, across the picture
    towards = math.sin(turn)  # 1 when it points at the viewer
    lamp_x, lamp_y = 45.5, 27.5
    horizon = 70
    night, dusk, plum, glow = colour("night"), colour("dusk"), colour("plum"), colour("glow")
    sea, chalk, red, lamp = colour("sea"), colour("chalk"), colour("red"), colour("lamp")
    reach = 230 * abs(facing)
    side = 1 if facing >= 0 else -1
    flash = max(towards, 0.0) ** 4

    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            if y < horizon:
                height = y / horizon
                pixel = mix(dusk, plum, height * 2) if height < 0.5 else mix(plum, glow, height * 2 - 1)
            else:
                depth = (y - horizon) / (HEIGHT - horizon)
                swell = math.sin(x * 0.11 + depth * 40 - turn * 3) > 0.93 - depth * 0.2
                pixel = mix(sea, dusk, 0.35) if swell else mix(sea, night, depth * 0.6)
            # The headland, and the tower on it.
            if x < 80 and y > 64 - (80 - x) * 0.04 - 6 * math.exp(-(((x - 45) / 20) ** 2)):
                pixel = night
            if 40 <= x <= 51 and 30 <= y <= 60:
                pixel = red if 40 <= y <= 45 else chalk
            if 42 <= x <= 49 and 24 <= y < 30:
                pixel = mix(lamp, chalk, 0.3 - 0.3 * flash)
            if 38 <= x <= 53 and 19 <= y < 24 and abs(x - 45.5) < (y - 18) * 1.6:
                pixel = night
            # The beam: a wedge from the lamp, as long as it looks from here, fading away from it.
            dx, dy = (x - lamp_x) * side, y - lamp_y
            if dx > 3 and dx < reach:
                spread = 0.03 + 0.06 * (1 - abs(facing))
                if abs(dy - dx * 0.02) < dx * spread + 1.5:
                    pixel = mix(pixel, lamp, 0.65 * (1 - dx / max(reach, 1)))
            distance = math.hypot(x - lamp_x, y - lamp_y)
            halo = 5 + 14 * flash
            if distance < halo:
                pixel = mix(pixel, lamp, (1 - distance / halo) * (0.5 + 0.5 * flash))
            row.append(pixel)
        rows.append(row)
    return rows


# JPEG


def zigzag_order():
    cells = [(u, v) for u in range(8) for v in range(8)]
    cells.sort(key=lambda c: (c[0] + c[1], c[0] if (c[0] + c[1]) % 2 else c[1]))
    return [u * 8 + v for u, v in cells]


ZIGZAG = zigzag_order()
BASIS = [[(math.sqrt(0.125) if u == 0 else 0.5) * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
         for u in range(8)]  # fmt: skip


def scaled(quantiser):
    scale = 5000 // QUALITY if QUALITY < 50 else 200 - 2 * QUALITY
    return [min(max((q * scale + 50) // 100, 1), 255) for q in quantiser]


def transform(block, quantiser):
    """The quantised coefficients of 64 samples, in zigzag order."""
    rows = [[sum(BASIS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    coefficients = [sum(BASIS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]
    return [round(coefficients[i] / quantiser[i]) for i in ZIGZAG]


def category(value):
    return abs(value).bit_length()


def symbols(coefficients, previous_dc):
    """The (symbol, extra bits, extra length) of one block; the first is its DC difference."""
    difference = coefficients[0] - previous_dc
    out = [(category(difference), difference, category(difference))]
    run = 0
    last = max((i for i in range(1, 64) if coefficients[i]), default=0)
    for value in coefficients[1 : last + 1]:
        if value == 0:
            run += 1
            continue
        while run > 15:
            out.append((0xF0, 0, 0))
            run -= 16
        out.append(((run << 4) | category(value), value, category(value)))
        run = 0
    if last < 63:
        out.append((0x00, 0, 0))
    return out


def huffman_table(counts):
    """(bits, values) for the counted symbols: code lengths of at most 16, none of them all ones."""
    frequency = dict(counts)
    frequency[256] = 1  # reserves the all-ones code
    length = {symbol: 0 for symbol in frequency}
    heap = [(count, [symbol]) for symbol, count in frequency.items()]
    heapq.heapify(heap)
    while len(heap) > 1:
        count_a, group_a = heapq.heappop(heap)
        count_b, group_b = heapq.heappop(heap)
        for symbol in group_a + group_b:
            length[symbol] += 1
        heapq.heappush(heap, (count_a + count_b, group_a + group_b))
    bits = [0] * 33
    for size in length.values():
        bits[max(size, 1)] += 1
    for size in range(32, 16, -1):
        while bits[size] > 0:
            shorter = size - 2
            while bits[shorter] == 0:
                shorter -= 1
            bits[size] -= 2
            bits[size - 1] += 1
            bits[shorter + 1] += 2
            bits[shorter] -= 1
    longest = 16
    while bits[longest] == 0:
        longest -= 1
    bits[longest] -= 1  # drops the reserved code
    ordered = sorted((s for s in frequency if s != 256), key=lambda s: (length[s], s))
    return bits[1:17], ordered


def codes(bits, values):
    table, code, index = {}, 0, 0
    for size in range(1, 17):
        for _ in range(bits[size - 1]):
            table[values[index]] = (code, size)
            code += 1
            index += 1
        code <<= 1
    return table


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.value = 0
        self.count = 0

    def write(self, value, size):
        self.value = (self.value << size) | (value & ((1 << size) - 1))
        self.count += size
        while self.count >= 8:
            self.count -= 8
            byte = (self.value >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
        self.value &= (1 << self.count) - 1

    def finish(self):
        if self.count:
            self.write((1 << (8 - self.count)) - 1, 8 - self.count)
        return bytes(self.out)


def planes(rows):
    """Y at full size, Cb and Cr averaged over squares of two by two."""
    luma, blue, red = [], [], []
    for row in rows:
        luma.append([0.299 * r + 0.587 * g + 0.114 * b - 128 for r, g, b in row])
        blue.append([-0.168736 * r - 0.331264 * g + 0.5 * b for r, g, b in row])
        red.append([0.5 * r - 0.418688 * g - 0.081312 * b for r, g, b in row])

    def halve(plane):
        return [[(plane[y][x] + plane[y][x + 1] + plane[y + 1][x] + plane[y + 1][x + 1]) / 4
                 for x in range(0, WIDTH, 2)] for y in range(0, HEIGHT, 2)]  # fmt: skip

    return luma, halve(blue), halve(red)


def block(plane, left, top):
    return [plane[top + y][left + x] for y in range(8) for x in range(8)]


def frame_symbols(rows, luma_quantiser, chroma_quantiser):
    """The symbols of each component of one frame, in the order of its blocks: four Y, then Cb, then Cr."""
    luma, blue, red = planes(rows)
    previous = [0, 0, 0]
    out = []
    for top in range(0, HEIGHT, 16):
        for left in range(0, WIDTH, 16):
            squares = [(0, luma, left + dx, top + dy, luma_quantiser) for dy in (0, 8) for dx in (0, 8)]
            for component, plane in ((1, blue), (2, red)):
                squares.append((component, plane, left // 2, top // 2, chroma_quantiser))
            for component, plane, x, y, quantiser in squares:
                coefficients = transform(block(plane, x, y), quantiser)
                out.append((component, symbols(coefficients, previous[component])))
                previous[component] = coefficients[0]
    return out


def segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def encode(blocks, luma_quantiser, chroma_quantiser, tables):
    head = b"\xff\xd8" + segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    head += segment(0xDB, b"\x00" + bytes(luma_quantiser[i] for i in ZIGZAG))
    head += segment(0xDB, b"\x01" + bytes(chroma_quantiser[i] for i in ZIGZAG))
    components = b"\x01\x22\x00\x02\x11\x01\x03\x11\x01"
    head += segment(0xC0, struct.pack(">BHHB", 8, HEIGHT, WIDTH, 3) + components)
    for kind, (bits, values) in tables.items():
        head += segment(0xC4, bytes([kind]) + bytes(bits) + bytes(values))
    head += segment(0xDA, b"\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00")

    lookup = {kind: codes(*table) for kind, table in tables.items()}
    writer = BitWriter()
    for component, block_symbols in blocks:
        chroma = 1 if component else 0
        for index, (symbol, extra, size) in enumerate(block_symbols):
            code, length = lookup[chroma if index == 0 else 0x10 | chroma][symbol]
            writer.write(code, length)
            if size:
                writer.write(extra if extra >= 0 else extra + (1 << size) - 1, size)
    return head + writer.finish() + b"\xff\xd9"


# AVI


def chunk(name, payload):
    return name + struct.pack("<I", len(payload)) + payload + (b"\x00" if len(payload) % 2 else b"")


def avi(frames):
    largest = max(len(f) for f in frames)
    main = struct.pack("<10I4I", 1000000 // FPS, largest * FPS, 0, 0x10, len(frames), 0, 1, largest, WIDTH, HEIGHT,
                       0, 0, 0, 0)  # fmt: skip
    stream = b"vidsMJPG" + struct.pack("<IHHIIIIIIiI4h", 0, 0, 0, 0, 1, FPS, 0, len(frames), largest, -1, 0,
                                       0, 0, WIDTH, HEIGHT)  # fmt: skip
    bitmap = struct.pack("<IiiHH4sIiiII", 40, WIDTH, HEIGHT, 1, 24, b"MJPG", WIDTH * HEIGHT * 3, 0, 0, 0, 0)
    streams = b"LIST" + struct.pack("<I", 4 + len(chunk(b"strh", stream)) + len(chunk(b"strf", bitmap)))
    streams += b"strl" + chunk(b"strh", stream) + chunk(b"strf", bitmap)
    header = chunk(b"avih", main) + streams
    header = b"LIST" + struct.pack("<I", 4 + len(header)) + b"hdrl" + header

    movie, index, offset = b"", b"", 4
    for frame in frames:
        piece = chunk(b"00dc", frame)
        index += b"00dc" + struct.pack("<III", 0x10, offset, len(frame))
        movie += piece
        offset += len(piece)
    movie = b"LIST" + struct.pack("<I", 4 + len(movie)) + b"movi" + movie
    body = b"AVI " + header + movie + chunk(b"idx1", index)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", type=Path, nargs="?", default=Path("sample/video/beam.avi"))
    arguments = parser.parse_args()

    luma_quantiser, chroma_quantiser = scaled(LUMA_QUANTISER), scaled(CHROMA_QUANTISER)
    films = [frame_symbols(draw(n / FPS), luma_quantiser, chroma_quantiser) for n in range(FPS * SECONDS)]

    counts = {0x00: {}, 0x01: {}, 0x10: {}, 0x11: {}}
    for blocks in films:
        for component, block_symbols in blocks:
            chroma = 1 if component else 0
            for index, (symbol, _, _) in enumerate(block_symbols):
                kind = counts[chroma if index == 0 else 0x10 | chroma]
                kind[symbol] = kind.get(symbol, 0) + 1
    tables = {kind: huffman_table(count) for kind, count in counts.items()}

    frames = [encode(blocks, luma_quantiser, chroma_quantiser, tables) for blocks in films]
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_bytes(avi(frames))
    print(f"{arguments.output}: {len(frames)} frames, {arguments.output.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
