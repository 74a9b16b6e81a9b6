# Draws the geometry window's mode cursors: a small crosshair at (3, 3)
# with a symbol of the mode beside it.
import os, struct, zlib
W = H = 32
def png(path, px):
    raw = b"".join(b"\x00" + bytes(sum((px[y][x] for x in range(W)), ())) for y in range(H))
    def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
def canvas():
    px = [[(0, 0, 0, 0)] * W for _ in range(H)]
    for k in range(0, 8):
        px[3][k] = (0, 0, 0, 255); px[k][3] = (0, 0, 0, 255)
    return px
def dot(px, x, y, c=(0, 0, 160, 255)):
    if 0 <= x < W and 0 <= y < H: px[y][x] = c
def line(px, x1, y1, x2, y2, c=(0, 0, 160, 255)):
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    for i in range(n + 1): dot(px, round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)
def circle(px, cx, cy, r, c=(0, 0, 160, 255)):
    import math
    for i in range(64):
        a = 2 * math.pi * i / 64; dot(px, round(cx + r * math.cos(a)), round(cy + r * math.sin(a)), c)
def ground(px, y):
    line(px, 10, y, 26, y)
    for x in range(11, 27, 3): line(px, x, y + 1, x - 2, y + 3)
def text(px, s, x, y):
    glyphs = {"N": ["101", "111", "111", "101"], "E": ["111", "110", "100", "111"], "W": ["101", "101", "111", "101"]}
    for g in s:
        for r, row in enumerate(glyphs[g]):
            for cI, ch in enumerate(row):
                if ch == "1": dot(px, x + cI, y + r, (160, 0, 0, 255))
        x += 4
shapes = {}
px = canvas(); circle(px, 18, 18, 4); circle(px, 18, 18, 2); shapes["knopen"] = px
px = canvas(); line(px, 10, 26, 26, 10); circle(px, 10, 26, 2); circle(px, 26, 10, 2); shapes["staven"] = px
px = canvas(); line(px, 18, 10, 18, 22); ground(px, 22); shapes["vaste_oplegging"] = px
px = canvas(); line(px, 18, 12, 13, 22); line(px, 18, 12, 23, 22); ground(px, 22); shapes["scharnier_oplegging"] = px
px = canvas(); line(px, 18, 12, 13, 20); line(px, 18, 12, 23, 20); line(px, 13, 20, 23, 20); circle(px, 15, 23, 1); circle(px, 21, 23, 1); ground(px, 25); shapes["rol_horizontaal"] = px
px = canvas(); line(px, 12, 18, 20, 13); line(px, 12, 18, 20, 23); line(px, 20, 13, 20, 23); circle(px, 23, 15, 1); circle(px, 23, 21, 1); line(px, 26, 10, 26, 26); shapes["rol_verticaal"] = px
px = canvas(); line(px, 12, 14, 12, 22); line(px, 12, 14, 20, 18); line(px, 12, 22, 20, 18); line(px, 14, 28, 28, 14); shapes["rol_schuin"] = px
px = canvas(); line(px, 8, 18, 15, 18); circle(px, 18, 18, 3); line(px, 21, 18, 28, 18); text(px, "N", 14, 25); shapes["scharnier_nederlands"] = px
px = canvas(); line(px, 8, 18, 15, 18); circle(px, 18, 18, 3); line(px, 21, 18, 28, 18); text(px, "E", 14, 25); shapes["scharnier_engels"] = px
px = canvas(); line(px, 10, 10, 26, 10); line(px, 26, 10, 26, 26); line(px, 26, 26, 10, 26); line(px, 10, 26, 10, 10); line(px, 10, 10, 26, 26, (120, 120, 120, 255)); shapes["schijf_invoer"] = px
px = canvas(); line(px, 8, 20, 28, 20); line(px, 8, 17, 8, 23); line(px, 28, 17, 28, 23)
for x in range(12, 28, 4): line(px, x, 18, x, 20)
shapes["maatlint"] = px
for name, px in shapes.items(): png(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".png"), px)
