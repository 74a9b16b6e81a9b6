# Draws the mode cursors of the 3D window: the crosshair at (3, 3), a small
# axis corner beside it (the mark of the 3D window's cursors) and a symbol
# of the mode.
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_load_cursors as load  # the crosshair, the pixels and the PNG writer

INK = (0, 110, 0, 255)
AXES = (120, 120, 120, 255)


class Picture(load.Picture):
    def __init__(self):
        super().__init__()
        # The axis corner at the lower left: X right, Z up, Y slanting.
        self.seg(2, 29, 8, 29, AXES)
        self.seg(2, 29, 2, 23, AXES)
        self.seg(2, 29, 6, 25, AXES)

    def put(self, x, y, c=INK):
        if 0 <= x < load.SIZE and 0 <= y < load.SIZE:
            self.px[y][x] = c

    def seg(self, x1, y1, x2, y2, c=INK):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.put(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)

    def arrow(self, x1, y1, x2, y2):
        # From (x1, y1) to its head at (x2, y2).
        self.seg(x1, y1, x2, y2)
        dx, dy = x2 - x1, y2 - y1
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        for s in (-1, 1):
            self.seg(x2, y2, round(x2 - 3 * ux + 2 * s * uy), round(y2 - 3 * uy - 2 * s * ux))

    def letter(self, ch, x, y):
        glyphs = {"X": ["101", "010", "010", "101"], "Y": ["101", "101", "010", "010"],
                  "Z": ["111", "001", "100", "111"], "N": ["101", "111", "111", "101"],
                  "E": ["111", "110", "100", "111"]}
        for r, row in enumerate(glyphs[ch]):
            for c, on in enumerate(row):
                if on == "1":
                    self.put(x + c, y + r, (160, 0, 0, 255))

    def ground(self, y):
        self.seg(12, y, 26, y)
        for x in range(13, 27, 3):
            self.seg(x, y + 1, x - 2, y + 3)


def picture(draw):
    p = Picture()
    draw(p)
    return p


def force(axis):
    def draw(p):
        if axis == "X": p.arrow(10, 18, 26, 18)
        elif axis == "Y": p.arrow(12, 24, 24, 12)
        else: p.arrow(18, 8, 18, 24)
        p.letter(axis, 26, 24)
    return draw


def moment(axis):
    def draw(p):
        p.ring(18, 17, 6)
        p.seg(18, 11, 21, 9)
        p.seg(18, 11, 21, 13)
        p.letter(axis, 26, 24)
    return draw


def loads(tops):
    def draw(p):
        for k, top in enumerate(tops):
            p.arrow(12 + 4 * k, top, 12 + 4 * k, 22)
        p.seg(12, 24, 28, 24)
    return draw


pictures = {
    "3d_knopen": picture(lambda p: (p.ring(18, 17, 4), p.ring(18, 17, 2))),
    "3d_vaste_oplegging": picture(lambda p: (p.seg(19, 10, 19, 21), p.ground(21))),
    "3d_scharnier_oplegging": picture(lambda p: (p.seg(19, 11, 14, 21), p.seg(19, 11, 24, 21), p.ground(21))),
    "3d_staven": picture(lambda p: (p.seg(12, 24, 26, 10), p.ring(12, 24, 2), p.ring(26, 10, 2))),
    "3d_scharnier_nederlands": picture(lambda p: (p.seg(10, 17, 15, 17), p.ring(18, 17, 3), p.seg(21, 17, 28, 17), p.letter("N", 16, 23))),
    "3d_scharnier_engels": picture(lambda p: (p.seg(10, 17, 15, 17), p.ring(18, 17, 3), p.seg(21, 17, 28, 17), p.letter("E", 16, 23))),
    "3d_puntlast_x": picture(force("X")),
    "3d_puntlast_y": picture(force("Y")),
    "3d_puntlast_z": picture(force("Z")),
    "3d_momentlast_x": picture(moment("X")),
    "3d_momentlast_y": picture(moment("Y")),
    "3d_momentlast_z": picture(moment("Z")),
    "3d_verdeelde_belasting": picture(loads([12] * 5)),
    "3d_willekeurige_belasting": picture(loads([16, 10, 18, 14, 20])),
    "3d_staaf_puntlast": picture(lambda p: (p.arrow(20, 8, 20, 22), p.seg(12, 24, 28, 24))),
    "3d_temperatuur_last": picture(lambda p: (p.ring(20, 19, 3), p.seg(19, 8, 19, 16), p.seg(21, 8, 21, 16), p.seg(19, 8, 21, 8), p.seg(24, 10, 26, 10), p.seg(24, 13, 26, 13))),
    "3d_maatlint": picture(lambda p: (p.seg(10, 18, 28, 18), p.seg(10, 15, 10, 21), p.seg(28, 15, 28, 21), [p.seg(x, 16, x, 18) for x in range(14, 28, 4)])),
}
here = os.path.dirname(os.path.abspath(__file__))
for name, p in pictures.items():
    load.write_png(os.path.join(here, name + ".png"), p.px)
