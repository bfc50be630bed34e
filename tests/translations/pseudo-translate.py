#!/usr/bin/python3
"""Writes a pseudo-translation of the programs' texts for the layout tests.

Every text comes back at least 40 % longer, its Latin letters accented and the whole of it in
brackets, so a text that is cut off or that never went through the translations shows at once:
"&File" becomes "[&Ƒîļé ~]". Placeholders (%1), mnemonics (&) and the layout direction stay.

    pseudo-translate.py SOURCE.ts OUTPUT.ts
"""

import math
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
GROWTH = 0.4


def pseudo(text):
    if text == "QT_LAYOUT_DIRECTION":
        return "LTR"
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "%" and i + 1 < len(text) and text[i + 1].isdigit():
            out.append(text[i:i + 2])
            i += 2
            continue
        out.append(ACCENTED.get(c, c))
        i += 1
    wanted = len(text) + max(2, math.ceil(len(text) * GROWTH))
    padded = "[" + "".join(out)
    room = wanted - len(padded) - 1
    # Padding in short words, so that a long text still wraps where it would.
    while room > 0:
        word = min(room - 1, 5)
        padded += " " + "~" * word
        room -= word + 1
    return padded + "]"


def main():
    source, output = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "qps")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        translation.text = pseudo(message.find("source").text or "")
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
