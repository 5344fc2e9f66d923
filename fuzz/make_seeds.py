#!/usr/bin/env python3
"""Writes the seed corpora under fuzz/corpus/<target>/: the cases that matter
for each target, laid out as that target reads its input. Run it again after
changing a list; the files it writes are the ones checked in."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    # Inputs named regress-* are past findings, kept as they were found.
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.startswith("seed-"):
            os.remove(os.path.join(folder, name))
    for k, data in enumerate(seeds):
        with open(os.path.join(folder, "seed-%02d" % k), "wb") as f:
            f.write(data)


def dbl(x):
    return struct.pack("<d", x)


def flt(x):
    return struct.pack("<f", x)


def i64(x):
    return struct.pack("<q", x)


# fuzz_print: cap, family | precision << 2, 8 value bytes, format, NUL, text.
SIGNED, UNSIGNED, REAL, TEXT = range(4)


def print_seed(cap, family, precision, value, fmt, text=b""):
    return bytes([cap, family | (precision << 2)]) + value + fmt + b"\0" + text


write("fuzz_print", [
    print_seed(64, REAL, 4, dbl(101325.0), b"%.4E"),
    print_seed(64, REAL, 4, dbl(9.99995), b"%.4E N/m^2"),
    print_seed(8, REAL, 4, dbl(-56.376724), b"Temperature = %.4lf K"),
    print_seed(64, REAL, 0, dbl(0.5), b"%.0f"),
    print_seed(64, REAL, 15, dbl(5e-324), b"%.15e"),
    print_seed(200, REAL, 2, dbl(1e300), b"%.2f"),
    print_seed(64, REAL, 3, dbl(float("nan")), b"%08.3G|%s"),
    print_seed(64, REAL, 3, dbl(-float("inf")), b"%+e"),
    print_seed(64, REAL, 6, dbl(0.0001), b"%g %G %#g"),
    print_seed(3, SIGNED, 0, i64(-1234), b"%08ld and %d and %s"),
    print_seed(64, SIGNED, 0, i64(-2**63), b"%lld%n%%"),
    print_seed(64, UNSIGNED, 0, i64(-1), b"%#llo %#x %X"),
    print_seed(64, UNSIGNED, 0, i64(65), b"%c%hhu%hu%zu%ju%tu"),
    print_seed(16, TEXT, 0, i64(0), b"[%-12.3s]%c", b"a longer text"),
    print_seed(0, TEXT, 0, i64(0), b"%s%s", b"%d%n"),
    print_seed(64, SIGNED, 0, i64(7), b"%*d %.*f %5"),
    print_seed(64, REAL, 1, dbl(1.0), b"%999999999d|%.999999999f"),
    print_seed(32, SIGNED, 0, i64(0), b"no conversion at all"),
])

# fuzz_scan: conversion index (19 = the text that follows), read_line's
# buffer size - 1, misalignment, [conversion, NUL,] the source text.
CONV = ["%c", "%hd", "%hu", "%d", "%u", "%ld", "%lu", "%e", "%E", "%f", "%F",
        "%g", "%G", "%le", "%lE", "%lf", "%lF", "%lg", "%lG"]


def scan_seed(conv, cap, misalign, text):
    if conv in CONV:
        return bytes([CONV.index(conv), cap, misalign]) + text
    return bytes([len(CONV), cap, misalign]) + conv.encode() + b"\0" + text


write("fuzz_scan", [
    scan_seed("%lf", 39, 0, b"2500 feet\nnext line\n"),
    scan_seed("%lf", 39, 1, b"   -20\r\n"),
    scan_seed("%lf", 39, 3, b"3e4"),
    scan_seed("%lf", 5, 0, b"1,500\n"),
    scan_seed("%lf", 39, 0, b"abc\n"),
    scan_seed("%lf", 39, 0, b"\n"),
    scan_seed("%lf", 39, 0, b""),
    scan_seed("%le", 39, 5, b"1e400 2e-400 4.9406564584124654e-324\n"),
    scan_seed("%lg", 39, 0, b"0." + b"0" * 330 + b"24703282292062327208828439643411068\n"),
    scan_seed("%e", 39, 2, b"3.4028235e38 1e39\n"),
    scan_seed("%f", 39, 0, b"-.5e\n"),
    scan_seed("%d", 39, 1, b"70000\n"),
    scan_seed("%u", 39, 0, b"-1\n"),
    scan_seed("%ld", 39, 7, b"+99999999999999999999999999\n"),
    scan_seed("%hd", 39, 0, b"0x10\n"),
    scan_seed("%c", 0, 0, b" yes\n"),
    scan_seed("%c", 39, 0, b"\r\n"),
    scan_seed("%c", 39, 0, b"\r"),
    scan_seed("%s", 39, 0, b"text\n"),
    scan_seed("%lx", 39, 0, b"12\n"),
    scan_seed("%lf", 39, 0, b"inf nan\n"),
    scan_seed("%lf", 10, 0, b"1" * 900 + b"\n"),
    scan_seed("%d", 39, 0, b"\t\v\f 12\0 34\n"),
])

# fuzz_toolkit: conversion, NUL, label, NUL, value bytes.


def kit(conv, label, value):
    return conv + b"\0" + label + b"\0" + value


write("fuzz_toolkit", [
    kit(b"lf", b"", dbl(1000.0)),
    kit(b"f", b"", flt(0.1)),
    kit(b"le", b"x", dbl(12345.678)),
    kit(b"le", b"", dbl(-0.00012345)),
    kit(b"le", b"", dbl(999.9999999996)),
    kit(b"lg", b"", dbl(1e10)),
    kit(b"lf deg", b"", dbl(12.5)),
    kit(b"8.3lf", b"", dbl(1234.0)),
    kit(b"%.2lf", b"Total", dbl(1234.5)),
    kit(b"lf\n", b"", dbl(1234.5)),
    kit(b"\nlf", b"", dbl(1000.0)),
    kit(b"le", b"", dbl(1e11 + 1)),
    kit(b"lf", b"", dbl(1e300)),
    kit(b"lf", b"", dbl(-1e308)),
    kit(b"le", b"", dbl(0.0)),
    kit(b"le", b"", dbl(float("nan"))),
    kit(b"lE", b"", dbl(float("inf"))),
    kit(b"le", b"", dbl(5e-324)),
    kit(b"e", b"", flt(1e-45)),
    kit(b"%08ld", b"", i64(1234)[:4]),
    kit(b"ld", b"", struct.pack("<i", 2147483647)),
    kit(b"d", b"", struct.pack("<h", -12345)),
    kit(b"hd", b"", struct.pack("<h", 12345)),
    kit(b"u", b"", struct.pack("<H", 65535)),
    kit(b"%c", b"", b"Y"),
    kit(b"s", b"Name", b"a text longer than the thirty-nine characters a value text holds"),
    kit(b"%s%d%n", b"", b"abc"),
    kit(b"x", b"", b""),
    kit(b"h", b"", b""),
    kit(b"hl", b"", b""),
    kit(b"l", b"", b""),
    kit(b"%1000lf", b"", dbl(1.0)),
    kit(b"lf and some very long trailing words", b"", dbl(2.0)),
])

# fuzz_vin: conversion, label, units, default (text or x and 16 hex
# digits), each ended by a NUL, then standard input.


def vin(conv, label, units, default, stdin):
    return b"\0".join([conv, label, units, default]) + b"\0" + stdin


write("fuzz_vin", [
    vin(b"lf", b"Altitude", b"ft", b"1000", b"50000\n"),
    vin(b"lf", b"Altitude", b"ft", b"1000", b"\n"),
    vin(b"lf", b"Altitude", b"ft", b"1000", b""),
    vin(b"lf", b"Altitude", b"ft", b"1000", b"2500 feet\nmore\n"),
    vin(b"lf", b"Altitude", b"", b"1000", b"1,500\r\n"),
    vin(b"lf\n", b"Altitude", b"ft", b"1000", b"abc\n"),
    vin(b"d", b"Count", b"m", b"12345", b"70000\n"),
    vin(b"u", b"", b"", b"-1", b"\n"),
    vin(b"hd", b"", b"", b"1000", b"-1\n"),
    vin(b"ld", b"", b"", b"1e300", b"\n"),
    vin(b"lu", b"", b"", b"nan", b"4294967296\n"),
    vin(b"c", b"Answer", b"", b"89", b" yes\n"),
    vin(b"f", b"", b"", b"0.1", b"2.5\n"),
    vin(b"e", b"", b"", b"1e300", b"1e39\n"),
    vin(b"s", b"Name", b"cm", b"0", b"xyz\n"),
    vin(b"s", b"Name", b"cm", b"0", b"\n"),
    vin(b"s", b"Name", b"", b"0", b"x" * 60 + b"\n"),
    vin(b"q", b"X", b"", b"0", b"never read\n"),
    vin(b"lf", b"A", b"u" * 60, b"x7ff8000000000001", b"1" * 100 + b"\n"),
    vin(b"le", b"", b"", b"x0000000000000001", b"\n"),
    vin(b"%.4E", b"%s%d", b"%n", b"-inf", b"3\n"),
])

# fuzz_atmos: 'r' and 8 bytes of a fraction of -5..86 km, or 8 bytes of a
# double.
write("fuzz_atmos", [
    dbl(0.0), dbl(11.0), dbl(11.019031141868512), dbl(20.0), dbl(50.0),
    dbl(85.9977), dbl(85.998), dbl(86.0), dbl(-5.0), dbl(-6369.0),
    dbl(float("nan")), dbl(float("inf")), dbl(-float("inf")), dbl(1e308),
    dbl(-1e308), dbl(5e-324), dbl(-0.0),
    b"r" + struct.pack("<Q", 0), b"r" + struct.pack("<Q", 2**64 - 2),
    b"r" + struct.pack("<Q", 1),
])

# fuzz_ussa76: mode (call % 6; 0x80 argument as a fraction of the range,
# 0x40 offset as a fraction of -100..100 K), 8 bytes argument, 8 bytes offset.


def atm(mode, arg, offset=0.0):
    return bytes([mode]) + dbl(arg) + dbl(offset)


write("fuzz_ussa76", [
    atm(0, 0.0), atm(0, -5000.0), atm(0, 1e6), atm(0, 86000.0), atm(0, 85999.99999999999),
    atm(0, 85000.0, 15.0), atm(0, 86000.0, 1.0), atm(0, 0.0, -288.15), atm(0, 0.0, 1000.0),
    atm(0, float("nan")), atm(0, float("inf")), atm(0, 0.0, float("nan")),
    atm(1, 84852.0), atm(1, 6356766.0), atm(2, 36089.0), atm(3, -16404.2),
    atm(4, 101325.0), atm(4, 0.37338), atm(4, 7.5e-9), atm(4, 0.0), atm(5, 1.225),
    atm(5, 6.9578e-6), atm(5, 3.5e-15), atm(0x80, 0.5), atm(0xC4, 0.25, 0.5),
])

# fuzz_batch: mode (1 geopotential; 0x80 altitudes as fractions of
# -6..90 km, 0x40 sorted, 0x20 the altitudes' array as the first column),
# three bytes of quantities asked (bit q for Quantity q), the altitudes.


def batch(mode, asked, altitudes):
    return bytes([mode]) + struct.pack("<I", asked)[:3] + b"".join(dbl(z) for z in altitudes)


EVERY_QUANTITY = (1 << 24) - 1
T_P_RHO = (1 << 2) | (1 << 4) | (1 << 5)
EDGES = [-5000.0, -5000.000001, 0.0, -0.0, 11000.0, 11019.1, 20063.1, 32161.9, 47350.1,
         51412.5, 71802.0, 79999.9, 80000.0, 80000.1, 85999.999, 86000.0, 91000.0, 1e6,
         1e6 + 1, float("nan"), float("inf"), -float("inf"), 5e-324, 1e300]
GRID = [-5000.0 + 1000.0 * k for k in range(95)]

write("fuzz_batch", [
    batch(0, EVERY_QUANTITY, EDGES),
    batch(1, EVERY_QUANTITY, EDGES),
    batch(0x40, T_P_RHO, GRID),
    batch(0x61, T_P_RHO, GRID + EDGES),
    batch(0x20, (1 << 17) | (1 << 13), EDGES),
    batch(0x80, EVERY_QUANTITY, [float(k) for k in range(70)]),
])

# fuzz_airdata: mode (call % 8; 0x80 doubles as fractions of their ranges),
# speed, pressure, temperature, altitude or offset as 8-byte doubles, then a
# unit spelling (mode 7).


def air(mode, speed=0.0, p=101325.0, t=288.15, h=0.0, spelling=b""):
    return bytes([mode]) + dbl(speed) + dbl(p) + dbl(t) + dbl(h) + spelling


nan, inf = float("nan"), float("inf")
write("fuzz_airdata", [
    air(0, p=101325.0), air(0, p=0.37338046), air(0, p=177761.5), air(0, p=0.0, h=84852.0458),
    air(1, p=95000.0, h=500.0), air(1, p=40.0, h=55000.0), air(1, p=95000.0, h=nan),
    air(2, p=70000.0, t=206.0, h=3000.0), air(3, p=84307.0, t=308.15, h=293.15),
    air(3, p=1000.0, t=300.0, h=300.0), air(3, p=101325.0, t=290.0, h=20.0),
    air(4, 1.0, 101325.0, 288.15), air(4 + 8 * 3, 1.0, 101325.0, 288.15),
    air(4 + 8 * 3, 5.0, 30000.0, 230.0), air(4, 400.0, 150000.0, 300.0),
    air(4 + 8 * 2, 1.0, 0.9, 200.0), air(4 + 8 * 1, 30.0, 100.0, 250.0),
    air(4, 1e300, 30000.0, 230.0), air(4, -1.0), air(4, nan), air(4, inf),
    air(5, 128.6, t=15.0, h=3048.0), air(5 + 8 * 3, 0.8, t=0.0, h=10668.0),
    air(6 + 8 * 2, 1.0, t=0.0, h=80000.0), air(6, 100.0, t=-288.15, h=0.0),
    air(0x80 | 4, 0.0), air(0x80 | 6),
    air(7, 1.0, spelling=b"kts"), air(7, 29.92, spelling=b"inHg"),
    air(7, -40.0, spelling="\u00b0C".encode()), air(7, 1.0, spelling="kg/m\u00b3".encode()),
    air(7, 350.0, spelling=b"FL"), air(7, 1.0, spelling=b"parsec"), air(7, 1.0, spelling=b""),
])

# fuzz_atmtable: the arguments, each ended by a NUL.


def args(*words):
    return b"".join(w.encode() + b"\0" for w in words)


write("fuzz_atmtable", [
    args("0:20000:5000"),
    args("--in", "ft", "-u", "us", "-q", "Z,T,p,a", "0", "35000"),
    args("-f", "csv", "-q", "all", "85000:87000:500"),
    args("-f", "json", "-q", "Z,T,a,T", "0", "5000"),
    args("-f", "tsv", "--geopotential", "--in", "km", "-5:1000:250"),
    args("--pressure", "-q", "Z,p", "101325", "50000", "1e-400"),
    args("--density", "-u", "us", "0.0023769"),
    args("--offset", "-250", "0:50000:1000"),
    args("--offset", "15", "--digits", "3", "--", "-5000:86000:9100"),
    args("--", "-1e308:1e308:1e308"),
    args("-q", "Z,", "-.5"),
    args("--digits", "010", "0:1:0.1"),
    args("--help"),
    args("--version"),
    args("--pressure", "--density", "1"),
    args("x" * 200),
    args("-f", "csv", "-q", "Z:ft,T:C,p:hPa,rho,theta,layer", "0:35000:5000ft", "FL350"),
    args("-u", "aviation", "--cas", "250kt", "--oat", "35C", "--dewpoint", "20C", "0", "5000"),
    args("--qnh", "29.92inHg", "--outside", "blank", "-f", "json", "--", "-1000", "90000"),
    args("--pressure", "--in", "hPa", "--outside", "skip", "1013.25", "0.001", "850"),
    args("--mach", "0.8", "-q", "CAS,EAS,TAS,Mach,qc,q", "--header", "names", "-f", "tsv", "0"),
    args("--qnh", "1003", "-q", "H", "3000ft"),
    args("-u", "us", "--qnh", "29.92inHg", "-q", "Z,H,IA", "5000"),
    args("--oat", "32C", "--dewpoint", "15C", "-q", "DA", "5000 ft"),
    args("--offset", "27F", "--density", "1.1"),
    args("--pressure", "--qnh", "1013hPa", "-q", "p,IA", "900hPa", "FL 100"),
    args("-q", "H:FL,Z", "FL-10", "FL 350", "\u2212FL10"),
    args("--qnh", "", "-q", "Z", "1000"),
    args("--offset=-15", "--oat=", "0"),
])


# fuzz_quantity: dimension, meaning (3: none), the bare unit's spelling and a
# NUL, the text. Dimensions: 0 speed, 1 pressure, 2 temperature, 3 length,
# 4 density, 5 temperature difference; meanings: 0 altimeter setting, 1 air
# temperature, 2 dew point.
SPEED, PRESSURE, TEMPERATURE, LENGTH, DENSITY, DIFFERENCE = range(6)
SETTING, AIR, DEW, NONE = range(4)


def quantity(dimension, meaning, bare, text):
    return bytes([dimension, meaning]) + bare.encode() + b"\0" + text.encode()


write("fuzz_quantity", [
    quantity(LENGTH, NONE, "m", "5000"),
    quantity(LENGTH, NONE, "m", "5000 ft"),
    quantity(LENGTH, NONE, "ft", "  FL 350 "),
    quantity(LENGTH, NONE, "m", "FL-10"),
    quantity(LENGTH, NONE, "m", "\u22125000 ft"),
    quantity(LENGTH, NONE, "m", "-.05"),
    quantity(LENGTH, NONE, "m", "9e-400"),
    quantity(LENGTH, NONE, "m", "1e400"),
    quantity(LENGTH, NONE, "m", "5e"),
    quantity(LENGTH, NONE, "m", "5000  ft"),
    quantity(LENGTH, NONE, "m", "1013hPa"),
    quantity(PRESSURE, SETTING, "Pa", "1003"),
    quantity(PRESSURE, SETTING, "hPa", "29.92"),
    quantity(PRESSURE, SETTING, "lbf/ft^2", "29.92"),
    quantity(PRESSURE, SETTING, "hPa", "29.92 inHg"),
    quantity(PRESSURE, NONE, "Pa", "1013.25 mbar"),
    quantity(TEMPERATURE, AIR, "K", "32"),
    quantity(TEMPERATURE, DEW, "degR", "80"),
    quantity(TEMPERATURE, AIR, "K", "-40 \u00b0F"),
    quantity(TEMPERATURE, AIR, "degC", "15\u2103"),
    quantity(DIFFERENCE, NONE, "K", "27F"),
    quantity(DIFFERENCE, NONE, "K", "-27 \u00b0F"),
    quantity(SPEED, NONE, "kt", "250 kts"),
    quantity(DENSITY, NONE, "kg/m^3", "1.225 kg/m\u00b3"),
    quantity(LENGTH, NONE, "", "5000"),
])
