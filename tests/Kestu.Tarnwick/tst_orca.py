#!/usr/bin/python3
"""What Orca says while a user walks the program by keys.

Runs Debian's Orca and the real program in a private desktop (the session of
tst_accessibilitybus.py: Xvfb, openbox, a D-Bus session and an AT-SPI bus). Orca's speech goes to
a recording speech server (orca_speech_recorder.py) instead of a synthesizer, so the test reads
every utterance. Keys are typed with xdotool (XTest), as a keyboard does: the Tab round, the menus
by arrow keys and access keys, the about window, an error dialog, the product list. Each step
waits until Orca has said the phrases it must say, in order, and fails with the transcript when
Orca does not say them.

usage: tst_orca.py PROGRAM [TRANSCRIPT]
    TRANSCRIPT  a file the whole transcript is written to, the steps marked with "## <step>"
"""

import json
import os
import re
import subprocess
import sys
import time

from tst_accessibilitybus import Failure, check, run_in_private_desktop, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))

# Orca's preferences for the run: speech through the recorder, object positions spoken ("1 of
# 3", a setting its users turn on), no braille or sound.
ORCA_SETTINGS = {
    "speechServerFactory": "orca_speech_recorder",
    "speechServerInfo": None,
    "enableSpeech": True,
    "enablePositionSpeaking": True,
    "enableBraille": False,
    "enableSound": False,
    "enableTutorialMessages": False,
}

# The walk: (step, keys typed with xdotool, phrases Orca must say afterwards, in this order). A
# phrase is a regular expression over the step's utterances joined by spaces.
WALK = [
    ("start-up", [], [r"Kestu\.Tarnwick frame", r"Brindlepad", r"1 of 3"]),
    # The Tab round, moving on the menu bar on the way.
    ("Tab to Close", ["Tab"], [r"Close push button"]),
    ("Tab to the menu bar", ["Tab"], [r"File", r"1 of 3"]),
    ("Right to View", ["Right"], [r"View", r"2 of 3"]),
    ("Right to Help", ["Right"], [r"Help", r"3 of 3"]),
    ("Esc leaves the menu bar", ["Escape"], [r"Close push button"]),
    ("Tab to the menu bar again", ["Tab"], [r"File", r"1 of 3"]),
    ("Tab to the theme switch", ["Tab"], [r"Dark theme check box"]),
    ("Tab to the list", ["Tab"], [r"Brindlepad", r"1 of 3"]),
    # The list.
    ("Down to Corvantis", ["Down"], [r"Corvantis", r"2 of 3"]),
    ("End to Wexholm", ["End"], [r"Wexholm", r"3 of 3"]),
    # A failure to open the documentation: the error dialog, then the list again.
    ("F1: the error dialog", ["F1"], [
        r"Error Message dialog", r"could not be opened because the system found no application",
        r"Ok push button"]),
    ("Return closes it", ["Return"], [r"Kestu\.Tarnwick frame", r"Wexholm"]),
    # The menu bar again; Help opened by Down, its items with their shortcuts; the about window.
    ("Tab to Close again", ["Tab"], [r"Close push button"]),
    # The bar takes the focus back at the entry it was left at; Left goes round to Help.
    ("Tab to File", ["Tab"], [r"File", r"1 of 3"]),
    ("Left to Help", ["Left"], [r"Help", r"3 of 3"]),
    ("Down opens Help", ["Down"], [r"About Dialog", r"1 of 2"]),
    ("Down to Documentation", ["Down"], [r"Documentation", r"2 of 2", r"F1"]),
    ("Up to About Dialog", ["Up"], [r"About Dialog", r"1 of 2"]),
    ("Return opens the about window", ["Return"], [
        r"About Dialog dialog", r"Kestu\.Tarnwick", r"Version: \d+\.\d+\.\d+",
        r"Made with care for everyday desktop work\.", r"Close push button"]),
    # The focus goes back to the entry the menu was opened from.
    ("Esc closes the about window", ["Escape"], [r"Kestu\.Tarnwick frame", r"Help", r"3 of 3"]),
    ("Esc leaves the menu bar at Help", ["Escape"], [r"Close push button"]),
    ("Shift+Tab to the list", ["shift+Tab"], [r"Wexholm", r"3 of 3"]),
    # The menus opened by their access keys from the list, each starting at its first item.
    ("Alt+F opens File", ["alt+f"], [r"Exit", r"1 of 1", r"Ctrl\+Q"]),
    ("Esc closes File", ["Escape"], [r"Wexholm", r"3 of 3"]),
    ("Alt+H opens Help", ["alt+h"], [r"About Dialog", r"1 of 2"]),
    ("A opens the about window", ["a"], [r"About Dialog dialog", r"Version: \d+\.\d+\.\d+"]),
    ("Esc closes it", ["Escape"], [r"Kestu\.Tarnwick frame", r"Wexholm", r"3 of 3"]),
]

STEP_TIMEOUT = 10


class Transcript:
    """The recorder's file: utterances, one a line, and the test's step markers."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def mark(self, step):
        with open(self.path, "a", encoding="utf-8") as log:
            log.write("## {}\n".format(step))

    def lines(self):
        with open(self.path, encoding="utf-8") as log:
            return log.read().splitlines()

    def since_mark(self, step):
        lines = self.lines()
        marker = "## {}".format(step)
        return lines[lines.index(marker) + 1:] if marker in lines else []


def said_in_order(utterances, phrases):
    """The phrases not yet said: each must follow the previous one's match."""
    text = " ".join(line for line in utterances if not line.startswith("## "))
    position = 0
    for index, phrase in enumerate(phrases):
        match = re.compile(phrase).search(text, position)
        if not match:
            return phrases[index:]
        position = match.end()
    return []


def start_orca(session, root, transcript):
    prefs = os.path.join(root, "orca")
    os.makedirs(prefs)
    settings = dict(ORCA_SETTINGS)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as file:
        json.dump({"general": settings, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": dict(settings, profile=["Default", "default"])}},
                  file)
    env = dict(session.env, KESTU_SPEECH_LOG=transcript.path,
               PYTHONPATH=os.pathsep.join(filter(None, [HERE, session.env.get("PYTHONPATH")])))
    debug = ["--debug-file", os.environ["KESTU_ORCA_DEBUG"]] if "KESTU_ORCA_DEBUG" in os.environ else []
    session.start(["orca", "--replace", "--user-prefs", prefs] + debug, env=env, quiet=True)
    wait_for("Orca to start", lambda: any("Screen reader on" in line
                                           for line in transcript.lines()), timeout=30)


def type_keys(session, keys):
    """Types each key, a combination such as "alt+f" as a person does: the modifiers down, a
    moment, the key, a moment, the modifiers up. The program hands each key to the screen reader
    first and waits for its answer, so keys typed at machine speed arrive out of step."""
    for key in keys:
        *modifiers, last = key.split("+")
        command = ["xdotool"]
        for modifier in modifiers:
            command += ["keydown", modifier, "sleep", "0.2"]
        command += ["key", last]
        for modifier in reversed(modifiers):
            command += ["sleep", "0.2", "keyup", modifier]
        subprocess.run(command, env=session.env, check=True)


def scenario(program, session, root, transcript):
    start_orca(session, root, transcript)
    # The only program on PATH is an opener of web pages that finds no browser (exit status 3, as
    # xdg-open's): opening the documentation fails and reports it.
    empty_bin = os.path.join(root, "bin")
    os.makedirs(empty_bin)
    opener = os.path.join(empty_bin, "xdg-open")
    with open(opener, "w") as file:
        file.write("#!/bin/sh\nexit 3\n")
    os.chmod(opener, 0o755)
    program_process = None
    failures = []
    for step, keys, phrases in WALK:
        transcript.mark(step)
        if program_process is None:
            program_process = session.start(
                [program], env=dict(session.env, PATH=empty_bin, QT_QUICK_BACKEND="software",
                                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        type_keys(session, keys)
        deadline = time.monotonic() + (30 if step == WALK[0][0] else STEP_TIMEOUT)
        while said_in_order(transcript.since_mark(step), phrases):
            check(program_process.poll() is None, "the program ended during '{}'".format(step))
            if time.monotonic() > deadline:
                # Go on: the later steps' speech shows what else is wrong.
                failures.append("at '{}' Orca did not say {} in order".format(
                    step, said_in_order(transcript.since_mark(step), phrases)))
                break
            time.sleep(0.1)
        # Let the step's speech finish before the next keys.
        time.sleep(0.3)

    transcript.mark("Ctrl+Q ends the program")
    type_keys(session, ["ctrl+q"])
    try:
        code = program_process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after Ctrl+Q")
    check(code == 0, "the program ended with exit code {}".format(code))
    check(not failures, "\n".join(failures))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2

    def walk(session, root):
        transcript = Transcript(os.path.join(root, "speech.txt"))
        try:
            scenario(sys.argv[1], session, root, transcript)
        finally:
            spoken = transcript.lines()
            print("What Orca said:")
            print("\n".join(spoken))
            if len(sys.argv) == 3:
                with open(sys.argv[2], "w", encoding="utf-8") as file:
                    file.write("\n".join(spoken) + "\n")

    return run_in_private_desktop("kestu-orca-", walk)


if __name__ == "__main__":
    sys.exit(main())
