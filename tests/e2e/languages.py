#!/usr/bin/python3
"""An accessibility client at Vantopad's window in the user's language, through AT-SPI.

Reads the menu bar and a key in the language of the translation file given, then calls a number
on a desktop with no tel: handler and reads the alert that says so, in that language too; the
alert is photographed. Under a right-to-left language the menus run from the right and the keypad
does not mirror.

    languages.py TRANSLATION.ts SCREENSHOT.png

Prints each fault found and exits 1; exits 0 when there is none.
"""

import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import pyatspi

from atspi_client import vantopad, walk, within

faults = []


def fault(message):
    print("languages.py: " + message, file=sys.stderr)
    faults.append(message)


def translations(path):
    """(context, source, comment) to translation, and the file's language."""
    root = ET.parse(path).getroot()
    table = {}
    for context in root.iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            comment = message.find("comment")
            key = (name, message.find("source").text, comment.text if comment is not None else None)
            table[key] = message.find("translation").text
    return table, root.get("language")


def find(node, role, name=None):
    for child in walk(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def left_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def texts_in(node):
    """The names and texts of the node and everything in it."""
    found = []
    for each in [node, *walk(node)]:
        found.append(each.name or "")
        try:
            text = each.queryText()
            found.append(text.getText(0, text.characterCount))
        except NotImplementedError:
            pass
    return found


def main():
    table, language = translations(sys.argv[1])
    screenshot = sys.argv[2]

    def tr(context, source, comment=None):
        return table[(context, source, comment)]

    app = within(20, vantopad)
    frame = app and within(10, lambda: find(app, pyatspi.ROLE_FRAME))
    if frame is None:
        print("languages.py: no Vantopad window reached the accessibility bus", file=sys.stderr)
        return 1

    bar = find(frame, pyatspi.ROLE_MENU_BAR)
    menus = [child for child in bar if child is not None] if bar else []
    # The menu bar reads each menu by its title, the mnemonic's "&" left out.
    wanted = [tr("window", title).replace("&", "")
              for title in ("&File", "&Edit", "&Call", "&Help")]
    names = [menu.name for menu in menus]
    if names != wanted:
        fault("the menus are %s, not %s" % (names, wanted))
    for source in ("Star", "Pound", "Delete"):
        if find(frame, pyatspi.ROLE_PUSH_BUTTON, tr("window", source)) is None:
            fault("no key is named '%s' (%s)" % (tr("window", source), source))
    one = find(frame, pyatspi.ROLE_PUSH_BUTTON, "1")
    three = find(frame, pyatspi.ROLE_PUSH_BUTTON, tr("window", "3 DEF"))
    if one is None or three is None:
        fault("the keys 1 and 3 are not both in the tree")
    elif left_of(one) >= left_of(three):
        fault("the keypad is mirrored: key 1 is not left of key 3")
    if len(menus) == len(wanted):
        mirrored = left_of(menus[0]) > left_of(menus[-1])
        if mirrored != (language == "ar"):
            fault("the menus %s mirrored" % ("are" if mirrored else "are not"))

    # No tel: handler here: the call is refused with an alert.
    subprocess.run(["xdotool", "type", "--delay", "60", "5551234"], check=True, timeout=20)
    field = find(frame, pyatspi.ROLE_TEXT, tr("window", "Number"))
    if field is None:
        fault("no number field is named '%s'" % tr("window", "Number"))
        return 1
    if not within(5, lambda: "555-1234" in texts_in(field)):
        fault("the number field shows %s, not 555-1234" % texts_in(field))
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    message = tr("Dialing", "No application on this computer can place calls. Install one that "
                 "opens tel: links, such as KDE Connect, GNOME Calls or Linphone.")

    def alert():
        for child in app:
            if child is not None and child is not frame and message in texts_in(child):
                return child
        return None

    shown = within(10, alert)
    if shown is None:
        fault("no alert reads '%s'" % message)
        return 1
    ok = tr("Dialing", "OK")
    if find(shown, pyatspi.ROLE_PUSH_BUTTON, ok) is None:
        fault("the alert has no button '%s'" % ok)
    time.sleep(0.5)  # the alert's first paint
    # The keypad and its alert, cut out of the screen.
    right = bottom = 0
    for node in (frame, shown):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        right, bottom = max(right, box.x + box.width), max(bottom, box.y + box.height)
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+0+0" % (right, bottom),
                    "+repage", screenshot], check=True, timeout=30)
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    if not faults:
        print("languages.py: %s: menus %s, the alert and its button read in it" % (language, names))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
