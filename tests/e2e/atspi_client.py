"""What the end-to-end tests' AT-SPI clients share: waiting for an answer, walking a tree of
accessible nodes, and finding Vantopad on the bus."""

import time

import pyatspi


def within(seconds, probe):
    """The first true answer of probe within the time, else None."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def walk(node):
    """Every node under node, depth first; nodes gone meanwhile are left out."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def vantopad():
    """Vantopad's application on the accessibility bus, or None."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name.lower() == "vantopad":
            return application
    return None
