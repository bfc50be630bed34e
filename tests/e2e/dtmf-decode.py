#!/usr/bin/python3
"""Prints the telephone keys heard in a recording, in order, as one line ("5551234#*09").

Usage: dtmf-decode.py RAW_FILE
The recording is raw mono signed 16-bit little-endian PCM at 8000 Hz (parec --raw). Each tone is
found with the Goertzel algorithm on 25 ms windows: a window holds a key when its strongest low
and high tones stand well above the other tones of their group and carry most of its energy. A
key is counted once for each run of such windows, so a key pressed twice must fall silent in
between, as one tone per press does.
"""
import math
import struct
import sys

RATE = 8000
WINDOW = 200  # 25 ms
ROWS = (697.0, 770.0, 852.0, 941.0)
COLUMNS = (1209.0, 1336.0, 1477.0)
KEYS = ("123", "456", "789", "*0#")
# A window quieter than this (RMS, of full scale 32768) is silence.
SILENCE_RMS = 300.0
# The shortest run that counts as a tone: two windows, 50 ms; a key tone lasts 120 ms.
MIN_RUN = 2
# A single window that is not the key (a crackle) does not split its run in two.
MAX_GAP = 1


def goertzel_coefficients(frequency):
    return 2.0 * math.cos(2.0 * math.pi * frequency / RATE)


COEFFICIENTS = [goertzel_coefficients(f) for f in ROWS + COLUMNS]


def powers(samples):
    result = []
    for coefficient in COEFFICIENTS:
        s1 = s2 = 0.0
        for x in samples:
            s1, s2 = x + coefficient * s1 - s2, s1
        result.append(s1 * s1 + s2 * s2 - coefficient * s1 * s2)
    return result


def dominant(group):
    order = sorted(range(len(group)), key=lambda i: group[i], reverse=True)
    best, second = order[0], order[1]
    return best if group[best] > 8.0 * group[second] else None


def key_of_window(samples):
    energy = sum(x * x for x in samples)
    if math.sqrt(energy / len(samples)) < SILENCE_RMS:
        return None
    p = powers(samples)
    row, column = dominant(p[:4]), dominant(p[4:])
    if row is None or column is None:
        return None
    # The two tones carry most of the window's energy (Parseval: a sine of amplitude A over N
    # samples has power N*N*A*A/4 at its frequency and energy N*A*A/2).
    tone_energy = 2.0 * (p[row] + p[4 + column]) / len(samples)
    if tone_energy < 0.5 * energy:
        return None
    return KEYS[row][column]


def decode(data):
    count = len(data) // 2
    samples = struct.unpack("<%dh" % count, data[: count * 2])
    heard = []
    current, run, gap = None, 0, 0
    for start in range(0, count - WINDOW + 1, WINDOW):
        key = key_of_window(samples[start : start + WINDOW])
        if key == current and current is not None:
            run, gap = run + 1, 0
            continue
        if key is None and current is not None and gap < MAX_GAP:
            gap += 1
            continue
        if current is not None and run >= MIN_RUN:
            heard.append(current)
        current, run, gap = key, 1, 0
    if current is not None and run >= MIN_RUN:
        heard.append(current)
    return "".join(heard)


def main():
    if len(sys.argv) != 2:
        print("Usage: dtmf-decode.py RAW_FILE", file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as recording:
        print(decode(recording.read()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
