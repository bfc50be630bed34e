#!/usr/bin/python3
"""Reads every .vcf file of the given folders with vobject and prints what they hold as JSON.

Prints {folder: [{"file", "version", "uid", "fn", "family", "given", "tels", "adrs"}]}, the
cards of each folder in file-name order; each tel is {"value", "types", "valueType"}
and "adrs" lists the street of each address. Exits
with 1 and a message when a file is not UTF-8 or not exactly one vCard.
"""
import json
import os
import sys

import vobject
from vobject.icalendar import stringToTextValues


def lowered(values):
    return sorted(value.lower() for value in values)


def read_card(path):
    with open(path, 'rb') as file:
        text = file.read().decode('utf-8')
    cards = list(vobject.readComponents(text))
    if len(cards) != 1:
        raise ValueError(f'{len(cards)} cards in one file')
    card = cards[0]
    contents = card.contents
    name = card.n.value
    return {
        'file': os.path.basename(path),
        'version': card.version.value,
        'uid': card.uid.value,
        'fn': card.fn.value,
        'family': name.family,
        'given': name.given,
        'tels': [{'value': stringToTextValues(tel.value)[0],
                  'types': lowered(tel.params.get('TYPE', [])),
                  'valueType': lowered(tel.params.get('VALUE', []))}
                 for tel in contents.get('tel', [])],
        'adrs': [adr.value.street for adr in contents.get('adr', [])],
    }


def main(folders):
    result = {}
    for folder in folders:
        names = sorted(name for name in os.listdir(folder) if name.endswith('.vcf'))
        cards = []
        for name in names:
            try:
                cards.append(read_card(os.path.join(folder, name)))
            except Exception as error:  # any fault in a file is the finding
                print(f'{name}: {error!r}', file=sys.stderr)
                return 1
        result[folder] = cards
    json.dump(result, sys.stdout)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
