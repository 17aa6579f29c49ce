#!/usr/bin/python3
"""A screen reader user's single game, through AT-SPI and the keyboard alone.

Finds the running Quorvel on the accessibility bus, reads its board (a canvas with the table
interface) as a table, moves the cursor and places stones with real keys (xdotool, through
XTEST, to the focused window), reads the computer's answers from the board's status, and plays
until the results window shows, whose rows it reads before closing it with Return. No mouse
event is sent.
Usage: screen_reader_client.py READY_FILE; started before the program, it listens for the
program's events, then writes READY_FILE and waits for the program's window. It prints what
it read, and fails with a message.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

LINES, COLUMNS = 24, 39


def fail(message):
    print("screen reader: " + message, file=sys.stderr)
    sys.exit(1)


def keys(*names, window=None):
    subprocess.run(["xdotool", "windowfocus", "--sync", window or WINDOW], check=True)
    subprocess.run(["xdotool", "key", *names], check=True)


# What a screen reader hears: the cells that take the focus and the names that change.
heard_focus = []
heard_names = []


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard_focus.append(event.source.name)
    elif event.type.startswith("object:property-change:accessible-name"):
        heard_names.append(event.source.name)


# Every object event: Qt 6.4 does not take the subscriptions of single property changes
# the registry hands it in this spelling, and would send no name changes at all.
pyatspi.Registry.registerEventListener(on_event, "object")
# The program reads what is listened for when it joins the bus: it starts only now.
with open(sys.argv[1], "w") as ready:
    ready.write("listening\n")


def wait_for(what, test, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        found = test()
        if found:
            return found
        time.sleep(0.05)
    fail("gave up waiting for %s (heard focus %r, names %r)" % (what, heard_focus[-3:], heard_names[-5:]))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvel":
            # Every property read from the program, never from the client's cache.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def main_window():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvel - Quorve1$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


WINDOW = wait_for("the program's window", main_window, 60)
app = wait_for("the program on the accessibility bus", application, 60)
board = wait_for("the board's table", lambda: pyatspi.findDescendant(
    app, lambda a: a.getRole() == pyatspi.ROLE_CANVAS and a.name == "Table"))
table = board.queryTable()
if (table.nRows, table.nColumns) != (LINES, COLUMNS):
    fail("the table has %d lines and %d columns" % (table.nRows, table.nColumns))


def cell(line, column):
    return table.getAccessibleAt(line, column)


def name_of(line, column):
    return cell(line, column).name


def focused(line, column):
    return cell(line, column).getState().contains(pyatspi.STATE_FOCUSED)


def status():
    return board.getChildAtIndex(LINES * COLUMNS).name


def results_window():
    for window in app:
        if window is not None and window.name == "Quorvel results":
            return window
    return None


for (line, column, expected) in [(0, 0, "column 1, line 1, empty"),
                                 (7, 11, "column 12, line 8, empty"),
                                 (23, 38, "column 39, line 24, empty")]:
    if name_of(line, column) != expected:
        fail("cell %d,%d reads %r" % (line, column, name_of(line, column)))

keys("F2")  # a single game; the player moves first
# The board has the focus, and with it the cursor's cell, the centre one.
wait_for("the focus on the centre cell", lambda: focused(12, 19))
heard_focus.clear()
keys("Left")
wait_for("the focus to follow the cursor", lambda: focused(12, 18) and not focused(12, 19))
wait_for("the focus to be told", lambda: "column 19, line 13, empty" in heard_focus)
keys("Up", "Up", "Right", "Right", "Down", "Down")  # round a square, back to 12, 20
wait_for("the focus on column 21, line 13", lambda: focused(12, 20))
keys("Left", "Left")

taken = set()
line, column = 12, 18
moves = 0
answers = []
heard = status()
while True:
    if (line, column) in taken:
        fail("the cursor is on a taken cell")
    keys("space")
    moves += 1
    before = heard

    def answered():
        if results_window() is not None:
            return "end"
        if name_of(line, column).endswith(", X") and status() != before:
            return "answer"
        return None

    outcome = wait_for("the stone and the computer's answer", answered)
    taken.add((line, column))
    if outcome == "end":
        break
    heard = status()
    match = re.fullmatch(r"Computer played column (\d+), line (\d+), O", heard)
    if match is None:
        fail("the status reads %r" % heard)
    wait_for("the answer to be told", lambda: heard in heard_names)
    wait_for("the stone to be told", lambda: name_of(line, column) in heard_names)
    answer = (int(match.group(2)) - 1, int(match.group(1)) - 1)
    if not name_of(*answer).endswith(", O"):
        fail("the computer's cell reads %r" % name_of(*answer))
    if not focused(line, column):
        fail("the answer moved the focus")
    taken.add(answer)
    answers.append(heard)
    if results_window() is not None:
        break
    # The next free cell in reading order, with the arrows (and Home at the end of a line).
    while (line, column) in taken:
        if column + 1 < COLUMNS:
            keys("Right")
            column += 1
        else:
            keys("Down", "Home")
            line, column = line + 1, 0
        if line >= LINES:
            fail("no free cell left")
    wait_for("the focus on the next cell", lambda: focused(line, column))

results = wait_for("the results window", results_window)
rows = [label.name for label in pyatspi.findAllDescendants(
    results, lambda a: a.getRole() == pyatspi.ROLE_LABEL)]
if "Winner" not in rows:
    fail("the results window reads %r" % rows)
winner = rows[rows.index("Winner") + 1]
if winner not in ("Player 1", "Computer"):
    fail("the winner reads %r" % winner)
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvel results$"],
                        check=True, capture_output=True, text=True).stdout.split()[0]
keys("Return", window=window)
wait_for("the results window to close", lambda: results_window() is None)
wait_for("the table emptied", lambda: name_of(12, 18).endswith(", empty"))
# File > Exit, chosen through the menu item's action: keys sent as the program quits would
# leave Qt's accessibility bridge holding a copy of the last one, which the leak checker of
# the test build reports.
exit_item = pyatspi.findDescendant(
    app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and a.name == "Exit")
if exit_item is None:
    fail("no File > Exit item")
exit_item.queryAction().doAction(0)
print("moves %d" % moves)
print("answers %d" % len(answers))
print("winner %s" % winner)
print("results %s" % " | ".join(rows))
