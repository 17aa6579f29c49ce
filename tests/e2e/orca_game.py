#!/usr/bin/python3
"""A single game by keys alone, heard through Orca.

Reads what Orca speaks from its debug log as it is written, sends real keys (xdotool, through
XTEST, to the focused window) and waits, at each step, for the words the step must bring,
failing at once on words it must not: an arrow key speaks the cursor's cell and no other
cell, Space the stone placed with the computer's answer, and the start of the game, a refused
move, a hint, Take Back, the results with the winner and the Statistics window are each
heard with their values, the help is read line by line and link by link, F10 opens the
menu bar, and Exit there ends the program. Every wait ends with the expected line or a
timeout, never a pause.
Usage: orca_game.py ORCA_LOG; prints what it heard, and fails with a message.
"""
import re
import subprocess
import sys
import time

CELL = re.compile(r"column (\d+), line (\d+), (empty|X|O)")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\})?\s*$")
COLUMNS = 39


def fail(message):
    print("orca game: " + message, file=sys.stderr)
    sys.exit(1)


class Speech:
    """The lines Orca speaks, read from its log as they come."""

    def __init__(self, path):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.partial = ""
        self.heard = []

    def _next_lines(self):
        chunk = self.log.read()
        if not chunk:
            return []
        text = self.partial + chunk
        lines = text.split("\n")
        self.partial = lines.pop()
        spoken = []
        for line in lines:
            found = SPOKEN.search(line)
            if found:
                spoken.append(found.group(1))
        self.heard.extend(spoken)
        return spoken

    def expect(self, what, pattern, forbidden=None, seconds=15):
        """The first spoken line that matches the pattern, once it comes; a line before it
        that matches the forbidden pattern fails."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for line in self._next_lines():
                print("heard: " + line)
                found = re.search(pattern, line)
                if found:
                    return found
                if forbidden is not None and re.search(forbidden, line):
                    fail("%s: heard %r" % (what, line))
            # The log is polled: Orca writes it from its own process.
            time.sleep(0.02)
        fail("%s: never heard %r (last heard %r)" % (what, pattern, self.heard[-5:]))


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def cell_only(line, column, shown):
    """The cursor's cell as spoken alone, and any other cell's name forbidden before it."""
    return (r"^column %d, line %d, %s\.?$" % (column, line, shown),
            r"column (?!%d, line %d,)\d+, line \d+, " % (column, line))


speech = Speech(sys.argv[1])
# Orca finds the window as it joins the program, before or after the board takes the focus;
# the first key on the board tells its cell either way.
speech.expect("the window", r"^Quorve1\b", seconds=30)
key("Left")
# The centre cell's own focus may still be told first.
speech.expect("Left", cell_only(13, 19, "empty")[0],
              r"column (?!19, line 13,|20, line 13,)\d+, line \d+, ")
key("Right")
speech.expect("Right", *cell_only(13, 20, "empty"))

key("space")
speech.expect("Space without a game", r"No game in progress\. F2: play the computer")
key("F2")
speech.expect("F2", r"Game started: Player 1 \(X\) to move, move 1")
key("Right")
speech.expect("Right", *cell_only(13, 21, "empty"))
key("Down")
speech.expect("Down", *cell_only(14, 21, "empty"))

key("space")
found = speech.expect("Space", r"column 21, line 14, X\. Computer played column (\d+), line (\d+), O\.?$")
answer = (int(found.group(2)), int(found.group(1)))
key("space")
speech.expect("Space on a stone", r"Not free: column 21, line 14, X")
key("F6")
speech.expect("Hint", r"Hint: column \d+, line \d+\.?$")
key("ctrl+z")
speech.expect("Take Back", r"Taken back: column %d, line %d, O\. Taken back: column 21, line 14, X"
              % (answer[1], answer[0]))

# Stones along the line until the game ends, each answer heard where it lands, and the end
# told with the last stone.
line, column = 14, 21
taken = set()
moves = 0
while True:
    key("space")
    moves += 1
    found = speech.expect(
        "the move at column %d, line %d" % (column, line),
        r"notification column %d, line %d, X\.( Computer played column (\d+), line (\d+), O\.)?( Game over\.?)?$"
        % (column, line))
    taken.add((line, column))
    if found.group(1):
        taken.add((int(found.group(3)), int(found.group(2))))
    if found.group(4):
        break
    if moves > 200:
        fail("no end after 200 moves")
    # The next free cell, each cell on the way told alone.
    while (line, column) in taken:
        if column < COLUMNS:
            key("Right")
            column += 1
        else:
            key("Down", "Home")
            line, column = line + 1, 1
        speech.expect("the cursor to column %d, line %d" % (column, line),
                      *cell_only(line, column, "O" if (line, column) in taken else "empty"))

found = speech.expect("the results", r"Quorvel results dialog.*Winner: (Computer|Player 1)\. Moves: ")
print("moves %d, winner %s" % (moves, found.group(1)))
key("Return")
speech.expect("the board again", r"^column %d, line %d, empty\.?$" % (column, line))
key("ctrl+h")
speech.expect("the statistics", r"Statistics dialog.*Singleplayer\. Games: 1\. Wins: [01]\. Losses: [01]\. "
              r"Aborts: 0\. Win rate: (0|100) %\. Last game: \d")
key("Escape")
speech.expect("the board after the statistics", r"^column %d, line %d, empty\.?$" % (column, line))
key("F1")
speech.expect("F1", r"^notification Page: ")
key("Down")
speech.expect("Down in the help", r"^(?!notification|tab |return )\S")
key("Tab")
speech.expect("Tab in the help", r"^notification Link: ")
key("Return")
speech.expect("Enter on the link", r"^notification Page: ")
key("Escape")
speech.expect("the board after the help", r"^column %d, line %d, empty\.?$" % (column, line))
key("F10")
speech.expect("F10", r"^File\b")
key("Down")
speech.expect("Down in the File menu", r"^New\b")
# File > Exit from the open menu.
key("x")
print("orca game: passed")
