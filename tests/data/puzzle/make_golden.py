#!/usr/bin/env python3
"""Writes the puzzle file the puzzle tests read and expect written back,
line by line from the file format, independent of the program's writer.

Two volumes (the second of two boxes), a path of three points, and one
piece of each kind: a pivot, a pickup and a swap linked to the volumes, a
slider on the path and a spinner. The pictures named are not loaded by the
tests, so the pieces keep the sizes written here.

Run from this folder: python3 make_golden.py
"""

VOLUMES = [  # id, boxes as (min, max)
    (0, [((0.125, 0.125), (0.375, 0.375))]),
    (3, [((0.5, 0.5), (0.75, 0.625)), ((0.5, 0.625), (0.625, 0.875))]),
]
PATHS = [  # id, nodes
    (1, [(0.25, 0.75), (0.5, 0.8125), (0.75, 0.75)]),
]
STATES = ["idle", "start", "moving", "correct", "action"]
PIECES = [  # type, id, pos, size, pivot, rotation, snap distance, images, own keys, volume links
    ("pivot", 0, (0.25, 0.25), (0.125, 0.125), (0.5, 0.25), 90.0, -1.0,
     ["lever.png", "lever_start.png", "lever.png", "lever.png", "lever.png"],
     [("InitialRotation", 90.0), ("TargetRotation", 180.0), ("SnapAngle", 45.0)], []),
    ("pickup", 1, (0.5, 0.5), (0.0625, 0.0625), (0.5, 0.5), 0.0, 0.25,
     ["gem.png"] * 5, [], [(0, 1), (3, 0)]),
    ("swap", 2, (0.625, 0.5625), (0.0625, 0.0625), (0.5, 0.5), 0.0, -1.0,
     ["slab.png", "slab.png", "slab_moving.png", "slab.png", "slab.png"], [], [(3, 1)]),
    ("slider", 3, (0.25, 0.75), (0.0625, 0.0625), (0.5, 0.5), 0.0, 0.0,
     ["knob.png"] * 5, [("Path", [("ID", 1), ("SnapBackToStart", 1), ("SnapSpeed", 0.5)])], [(0, 1)]),
    ("spin", 4, (0.75, 0.25), (0.125, 0.125), (0.5, 0.5), 0.0, 0.0,
     ["wheel.png"] * 5, [("Friction", 0.25)], []),
]


def value(v):
    if isinstance(v, str):
        return '"%s"' % v
    if isinstance(v, int):
        return "%i" % v
    if isinstance(v, float):
        return "%f" % v
    return "{ %s }" % ", ".join("%f" % c for c in v)


class Text:
    def __init__(self):
        self.lines = []
        self.level = 0

    def line(self, text):
        self.lines.append("   " * self.level + text)

    def item(self, key, v):
        self.line("%s = %s," % (key, value(v)))

    def open(self, key=None):
        if key:
            self.line(key + " =")
        self.line("{")
        self.level += 1

    def close(self, comma=True):
        self.level -= 1
        self.line("}," if comma else "}")


def puzzle_text():
    t = Text()
    t.open("Volumes")
    for vid, boxes in VOLUMES:
        t.open()
        t.item("ID", vid)
        t.open("Volumes")
        for lo, hi in boxes:
            t.open()
            t.item("Min", lo)
            t.item("Max", hi)
            t.close()
        t.close()
        t.close()
    t.close(False)
    t.open("Paths")
    for pid, nodes in PATHS:
        t.open()
        t.item("ID", pid)
        t.open("Spline")
        for node in nodes:
            t.open()
            t.item("Pos", node)
            t.close()
        t.close()
        t.close()
    t.close(False)
    t.open("Objects")
    for kind, oid, pos, size, pivot, rotation, snap, images, own, links in PIECES:
        t.open()
        t.item("Type", kind)
        t.item("ID", oid)
        t.item("Pos", pos)
        t.item("Size", size)
        t.item("Pivot", pivot)
        t.item("Rotation", rotation)
        t.item("SnapDistance", snap)
        t.item("Vis", "sprite")
        for key, image in zip(STATES, images):
            t.item(key, image)
        for key, v in own:
            if isinstance(v, list):
                t.open(key)
                for k, x in v:
                    t.item(k, x)
                t.close()
            else:
                t.item(key, v)
        if links:
            t.open("Volumes")
            for vid, correct in links:
                t.open()
                t.item("ID", vid)
                t.item("Correct", correct)
                t.close()
            t.close()
        t.close()
    t.close(False)
    return "\n".join(t.lines) + "\n"


if __name__ == "__main__":
    with open("fixture.lua", "w", newline="\n") as out:
        out.write(puzzle_text())
