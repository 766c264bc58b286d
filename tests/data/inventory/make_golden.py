#!/usr/bin/env python3
"""Writes the inventory blocks the inventory tests compare against, byte by
byte from the block format, independent of the program's own writers.

The inventory: Key 1; Lamp 1 with 2 uses; Bag 1; Coin 7 inside the Bag;
Shard used up (count 0).

Run from this folder: python3 make_golden.py
"""
import struct

ENTRIES = [  # name, count, uses, container
    ("Key", 1, 0, None),
    ("Lamp", 1, 2, None),
    ("Bag", 1, 0, None),
    ("Coin", 7, 0, "Bag"),
    ("Shard", 0, 0, None),
]


def record_form():
    out = bytes([0x01, 0x56, 0x4E, 0x49]) + struct.pack("<i", len(ENTRIES))
    for name, count, uses, _ in ENTRIES:
        field = name.encode() + bytes(250 - len(name))
        out += field + struct.pack("<iiI", count, uses, 0)
    return out


def hash_bytes(data):
    h = 17
    for b in data:
        h = ((h * 65599) & 0xFFFFFFFF) ^ b
    return h


def text_form():
    lines = ["Inventory =", "{"]
    for name, count, uses, container in ENTRIES:
        lines.append("   {")
        lines.append('      Name = "%s",' % name)
        if count > 0:
            lines.append("      Count = %d," % count)
        if uses > 0:
            lines.append("      UseCount = %d," % uses)
        if container:
            lines.append('      Container = "%s",' % container)
        lines.append("   },")
    lines.append("}")
    text = ("\n".join(lines) + "\n").encode()
    return bytes([0x00, 0x4C, 0x56, 0x49]) + struct.pack("<II", hash_bytes(text), len(text)) + text


if __name__ == "__main__":
    with open("record_form.bin", "wb") as f:
        f.write(record_form())
    with open("text_form.bin", "wb") as f:
        f.write(text_form())
