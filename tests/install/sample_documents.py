"""Writes a small bench document (a laser threshold curve) and a small pattern document (a
cos^20 emission lobe) for the installation checks: python3 sample_documents.py OUT.ban OUT.dia"""
import math
import struct
import sys

NO = 1e10


def archive_string(text):
    b = text.encode("cp1252")
    return bytes([len(b)]) + b


def bench_document():
    ban = bytearray(struct.pack("<9h", 0, 0, 1, 2, 5, 0, 0, 50, 50))
    for r in range(50):
        row = [NO] * 12
        if r < 40:
            i = 2.5 * r
            row[0], row[1], row[2] = i, 0.9 + 0.012 * i, max(0.0, 0.08 * (i - 30))
        ban += struct.pack("<12f", *row)
    names = {0: ("Ilaser(mA)", "P(mW)"), 1: ("Vlaser(V)", "P(mW)"), 2: ("Ilaser(mA)", "Vlaser(V)")}
    cols = {0: [(0, 2), (3, 5), (6, 8)], 1: [(1, 2), (4, 5), (7, 8)], 2: [(0, 1), (3, 4), (6, 7)]}
    for g in range(8):
        for c in range(4):
            if g in cols and c < 3:
                x, y = cols[g][c]
                xn, yn = names[g]
            elif g == 3 and c == 0:
                x, y, xn, yn = 9, 11, "t(s)", "P(mW)"
            elif g == 4 and c == 0:
                x, y, xn, yn = 9, 10, "t(s)", "Ilaser(mA)"
            else:
                x, y, xn, yn = 255, 255, "", ""
            ban += bytes([x, y]) + archive_string(xn) + archive_string(yn)
    ban += bytes(32 * 50)
    ban += (bytes([0]) + struct.pack("<i8d", 0, *[NO] * 8)) * 32
    return ban


def pattern_document():
    dia = bytearray(struct.pack("<4h", 1, 500, 500, 10))
    for r in range(500):
        row = [NO] * 10
        if r < 61:
            a = -30.0 + r
            row[0], row[1] = a, 2.0 * math.cos(math.radians(a)) ** 20
        dia += struct.pack("<10f", *row)
    for _ in range(3):
        dia += struct.pack("<9d", *[NO] * 9)
        for _ in range(2):
            dia += struct.pack("<2f4h", NO, NO, -1, -1, -1, 0)
        dia += struct.pack("<4h", 0, 0, 0, 1)
    dia += struct.pack("<2h", 1, 1)
    for title in ["[1] ", "[2] ", "[3] ", "[4] ", "[5] I=I0.cos..."]:
        dia += struct.pack("<2f", 0.0, 45.0) + archive_string(title)
        dia += struct.pack("<f5h", NO, 0, 0, 0, 0, 0)
    dia += archive_string("U(V)") + struct.pack("<2f", 9.0, 1.0)
    dia += struct.pack("<2hf5hfh", 0, 0, 360.0, 0, 64, 3, 0, 0, 30.0, 61)
    return dia


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as f:
        f.write(bench_document())
    with open(sys.argv[2], "wb") as f:
        f.write(pattern_document())
