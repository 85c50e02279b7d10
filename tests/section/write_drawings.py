#!/usr/bin/python3
"""Profile drawings for the section tests, written by ezdxf (an independent
DXF writer): the same two-chamber mullion in an R2000 layout (LWPOLYLINE,
CIRCLE), an R12 layout (POLYLINE with bulges, chains of LINE and ARC, some
reversed and out of order) and in centimetres, plus the loops it drew as JSON
(mm, vertices with bulges) for the independent computation.

    write_drawings.py OUTDIR
"""
import json
import math
import os
import sys

import ezdxf


def rounded_rectangle(cx, cy, b, h, r):
    """Anticlockwise vertices (x, y, bulge) of a b x h rectangle with corner radius r."""
    x, y = b / 2, h / 2
    k = math.tan(math.pi / 8)
    pts = [(x, -y + r, 0), (x, y - r, k), (x - r, y, 0), (-x + r, y, k),
           (-x, y - r, 0), (-x, -y + r, k), (-x + r, -y, 0), (x - r, -y, k)]
    return [(cx + px, cy + py, bulge) for px, py, bulge in pts]


def circle(cx, cy, r):
    return [(cx + r, cy, 1.0), (cx - r, cy, 1.0)]


OUTER = rounded_rectangle(0, 0, 60, 150, 3)
UPPER = rounded_rectangle(0, 37.75, 55, 69.5, 1)     # y 3 .. 72.5
LOWER = rounded_rectangle(0, -36.75, 55, 71.5, 1)    # y -72.5 .. -1
BOSSES = [(x, y) for x in (-20, 20) for y in (10, -10)]
LOOPS = ([(OUTER, False), (UPPER, True), (LOWER, True)] +
         [(circle(x, y, 3.5), False) for x, y in BOSSES] +
         [(circle(x, y, 2.1), True) for x, y in BOSSES])

PROFILE = {"layer": "PROFILE"}


def edges(loop):
    n = len(loop)
    for i in range(n):
        yield loop[i], loop[(i + 1) % n]


def add_chain(msp, loop, scale=1.0, reverse_lines=False):
    """The loop as LINE and ARC entities (ARC is always anticlockwise)."""
    entities = []
    for (x0, y0, b), (x1, y1, _) in edges(loop):
        if b == 0:
            p, q = ((x1, y1), (x0, y0)) if reverse_lines else ((x0, y0), (x1, y1))
            entities.append(("line", p, q))
        else:
            theta = 4 * math.atan(b)
            c = math.hypot(x1 - x0, y1 - y0)
            r = c / (2 * math.sin(theta / 2))
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            d = r * math.cos(theta / 2)
            nx, ny = -(y1 - y0) / c, (x1 - x0) / c
            cx, cy = mx + d * nx, my + d * ny
            a0 = math.degrees(math.atan2(y0 - cy, x0 - cx))
            a1 = math.degrees(math.atan2(y1 - cy, x1 - cx))
            entities.append(("arc", (cx, cy), r, a0, a1))
    for e in reversed(entities):
        if e[0] == "line":
            msp.add_line((e[1][0] * scale, e[1][1] * scale), (e[2][0] * scale, e[2][1] * scale), dxfattribs=PROFILE)
        else:
            msp.add_arc((e[1][0] * scale, e[1][1] * scale), e[2] * scale, e[3], e[4], dxfattribs=PROFILE)


def add_noise(msp):
    """What a real drawing also holds, on other layers."""
    msp.add_line((-40, 80), (40, 80), dxfattribs={"layer": "DIM"})
    msp.add_text("MULLION 60x150", dxfattribs={"layer": "TEXT"}).set_placement((-30, -90))


def r2000(path, scale=1.0, insunits=4):
    doc = ezdxf.new("R2000")
    doc.header["$INSUNITS"] = insunits
    msp = doc.modelspace()
    for loop, _ in LOOPS:
        if len(loop) == 2:
            x0, y0, _ = loop[0]
            x1, y1, _ = loop[1]
            msp.add_circle(((x0 + x1) / 2 * scale, y0 * scale), (x0 - x1) / 2 * scale, dxfattribs=PROFILE)
        else:
            msp.add_lwpolyline([(x * scale, y * scale, 0, 0, b) for x, y, b in loop], format="xyseb", close=True,
                               dxfattribs=PROFILE)
    add_noise(msp)
    doc.saveas(path)


def r12(path):
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    polyline = msp.add_polyline2d([(x, y) for x, y, _ in OUTER], close=True, dxfattribs=PROFILE)
    for vertex, (_, _, b) in zip(polyline.vertices, OUTER):
        vertex.dxf.bulge = b
    add_chain(msp, UPPER)
    add_chain(msp, LOWER, reverse_lines=True)
    for loop, _ in LOOPS[3:]:
        x0, y0, _ = loop[0]
        x1, _, _ = loop[1]
        msp.add_circle(((x0 + x1) / 2, y0), (x0 - x1) / 2, dxfattribs=PROFILE)
    add_noise(msp)
    doc.saveas(path)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    r2000(os.path.join(out, "mullion-r2000.dxf"))
    r2000(os.path.join(out, "mullion-cm.dxf"), scale=0.1, insunits=5)
    r12(os.path.join(out, "mullion-r12.dxf"))
    with open(os.path.join(out, "mullion.json"), "w") as f:
        json.dump([{"hole": hole, "vertices": [list(v) for v in loop]} for loop, hole in LOOPS], f)


if __name__ == "__main__":
    main()
