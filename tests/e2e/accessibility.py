#!/usr/bin/python3
"""An accessibility client at Vantopad's window, through AT-SPI (pyatspi).

Reads the window's tree and checks every control's name and role, and that the hidden capture
field and the decorative pictures are not in it; then dials a number by pressing keys through
their AT-SPI actions, presses Call and checks what the tel: handler wrote down.

    accessibility.py DIALLED_FILE

Prints each fault found and exits 1; exits 0 when there is none.
"""

import os
import sys

import pyatspi

from atspi_client import vantopad, walk, within

KEYS = ["1", "2 ABC", "3 DEF", "4 GHI", "5 JKL", "6 MNO", "7 PQRS", "8 TUV", "9 WXYZ",
        "Star", "0 plus", "Pound"]
KEY_OF_DIGIT = {name[0]: name for name in KEYS if name[0].isdigit()}
LEFT_OUT = {"Capture", "Keypad", "Delete key picture"}

faults = []


def fault(message):
    print("accessibility.py: " + message, file=sys.stderr)
    faults.append(message)


def find_frame():
    application = vantopad()
    for frame in application or []:
        if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME:
            return frame
    return None


def describe(node):
    return "%s '%s'" % (node.getRoleName(), node.name)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fault("%s has no Press action (it has %s)" % (describe(node), names))
        return
    action.doAction(names.index("Press"))


def main():
    dialled_file = sys.argv[1]
    frame = within(20, find_frame)
    if frame is None:
        print("accessibility.py: no Vantopad window reached the accessibility bus", file=sys.stderr)
        return 1

    if frame.name != "Vantopad":
        fault("the window is named '%s', not 'Vantopad'" % frame.name)

    nodes = list(walk(frame))
    buttons = {}
    field = None
    for node in nodes:
        role = node.getRole()
        states = node.getState()
        if node.name in LEFT_OUT:
            fault("%s is in the tree" % describe(node))
        if role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL, pyatspi.ROLE_ICON):
            fault("the decoration %s is in the tree" % describe(node))
        if role == pyatspi.ROLE_UNKNOWN:
            fault("'%s' has no role" % node.name)
        if not node.name and role != pyatspi.ROLE_SEPARATOR:
            fault("a %s has no name" % node.getRoleName())
        if role == pyatspi.ROLE_PUSH_BUTTON:
            buttons[node.name] = node
        if role == pyatspi.ROLE_TEXT and states.contains(pyatspi.STATE_SHOWING):
            if field is not None:
                fault("more than one number field is shown: %s" % describe(node))
            field = node

    expected = set(KEYS) | {"Delete", "Call"}
    if set(buttons) != expected:
        fault("the buttons are %s, not %s" % (sorted(buttons), sorted(expected)))
    if field is None or field.name != "Number":
        fault("no text field named 'Number' is shown")
    if faults:
        return 1

    # Dial through the keys' actions, each press seen in the field before the next.
    number = "5551234567"
    shown = ""
    for digit in number:
        before = text_of(field)
        press(buttons[KEY_OF_DIGIT[digit]])
        shown = within(5, lambda: text_of(field) != before and text_of(field))
        if not shown:
            fault("pressing '%s' changed nothing in the field" % KEY_OF_DIGIT[digit])
            return 1
    if shown != "(555) 123-4567":
        fault("the field shows '%s', not '(555) 123-4567'" % shown)

    press(buttons["Call"])
    got = within(15, lambda: os.path.exists(dialled_file) and open(dialled_file).read().strip())
    if got != "tel:555-123-4567":
        fault("the tel: handler got '%s', not 'tel:555-123-4567'" % got)
    if not faults:
        print("accessibility.py: %d objects in the tree, %d buttons; dialled %s by their actions"
              % (len(nodes), len(buttons), got))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
