# Draws the cursors of graphical load input in the load plot window: a
# crosshair at (3, 3) with a small load symbol beside it.
import math, os, struct, zlib

SIZE = 32
INK = (160, 0, 0, 255)


def write_png(path, pixels):
    rows = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Picture:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
        for k in range(8):
            self.px[3][k] = self.px[k][3] = (0, 0, 0, 255)

    def put(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = INK

    def seg(self, x1, y1, x2, y2):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.put(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n))

    def arrow(self, x, y1, y2):
        # Down from y1 to y2 with its head at y2.
        self.seg(x, y1, x, y2)
        self.seg(x, y2, x - 2, y2 - 2)
        self.seg(x, y2, x + 2, y2 - 2)

    def ring(self, cx, cy, r):
        for i in range(72):
            a = 2 * math.pi * i / 72
            self.put(round(cx + r * math.cos(a)), round(cy + r * math.sin(a)))


def loads(tops):
    # Arrows at x = 10, 14, ... whose tails lie at the given heights.
    p = Picture()
    for k, top in enumerate(tops):
        p.arrow(10 + 4 * k, top, 24)
    p.seg(10, 26, 28, 26)
    return p


pictures = {}
pictures["verdeelde_belasting"] = loads([12] * 5)
pictures["blok_belasting"] = loads([26, 12, 12, 12, 26])
pictures["driehoeks_belasting"] = loads([22, 18, 12, 18, 22])
pictures["willekeurige_belasting"] = loads([16, 10, 18, 14, 20])
p = Picture(); p.arrow(18, 8, 24); p.seg(10, 26, 28, 26); pictures["staaf_puntlast"] = p
p = Picture(); p.ring(18, 18, 6); p.seg(18, 12, 15, 10); p.seg(18, 12, 15, 14); p.seg(8, 26, 28, 26); pictures["staaf_moment"] = p
p = Picture(); p.seg(10, 22, 28, 22); p.seg(10, 26, 28, 26)
for x in range(11, 28, 4): p.seg(x, 12, x, 18)
pictures["temperatuur_last"] = p
p = Picture(); p.seg(10, 18, 26, 18); p.seg(26, 18, 24, 16); p.seg(26, 18, 24, 20); p.ring(28, 18, 2); pictures["knoop_puntlast_hor"] = p
p = Picture(); p.arrow(18, 8, 24); p.ring(18, 27, 2); pictures["knoop_puntlast_ver"] = p
p = Picture(); p.ring(18, 18, 7); p.seg(18, 11, 15, 9); p.seg(18, 11, 15, 13); p.ring(18, 18, 1); pictures["knoop_moment"] = p

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, picture in pictures.items():
        write_png(os.path.join(here, name + ".png"), picture.px)
