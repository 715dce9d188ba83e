#!/usr/bin/env python3
# What a screen reader finds of the program over AT-SPI: the main window as a frame; the
# sizes in its boxes' descriptions as they change; the paste hint that Ctrl+V of a text the
# box cuts brings up, as a notification that starts showing with the hint as its name (what
# screen readers read out), while the box keeps its cut text; and the About box that its
# About button opens, with what is read out as it opens (its caption, and its title and
# version as its description) and its description's phrases without the runs of blanks.
# Each box is named by its visible label and tied to it (labelled-by).
# Runs the real program on the private X server and D-Bus session it is given; the paste is
# typed with xdotool from a clipboard that xclip holds.
# Usage: screen_reader_test.py <zelvar>; exits 77 (skipped) without pyatspi.
import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    sys.exit(77)

PHRASES = ["This small piece of code let you turn numbers", "from DEC to HEX and back.",
           "Up to 50 digits!"]
failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)


def pump():
    # The bindings learn of new applications and windows from D-Bus signals, which only a
    # turn of the main loop delivers.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(find, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def top_level(app, role, name):
    for window in children(app):
        if window is not None and window.getRoleName() == role and window.name == name:
            return window
    return None


DEC_FIXED = "Whole number in decimal, up to 50 digits; the hexadecimal box follows it"
HEX_FIXED = "Whole number in hexadecimal; the decimal box follows it"


def check_sizes(frame):
    # Each box's description gives its number's size after every change, and the screen
    # reader is told of the new one.
    boxes = {c.name: c for c in descendants(frame) if c.getRoleName() == "text"}
    dec, hex_ = boxes.get("DEC:"), boxes.get("HEX:")
    check(dec is not None and hex_ is not None, "both boxes are there: %s" % sorted(boxes))
    if dec is None or hex_ is None:
        return
    check(dec.description == "0 decimal digits, 0 bits, 0 bytes. " + DEC_FIXED,
          "the empty decimal box's description gives its size: %r" % dec.description)
    told = []
    # Qt's signal carries the object, not the text: the text is read as it comes.
    listener = lambda event: told.append((event.source.name, event.source.description))
    pyatspi.Registry.registerEventListener(listener,
                                           "object:property-change:accessible-description")
    try:
        dec.queryEditableText().setTextContents("65536")
        want = [("DEC:", "5 decimal digits, 17 bits, 3 bytes. " + DEC_FIXED),
                ("HEX:", "5 hex digits, 17 bits, 3 bytes. " + HEX_FIXED)]
        wait_for(lambda: all(w in told for w in want), 20)
        for w in want:
            check(w in told, "the screen reader is told of %r: %s" % (w, told))
        check(hex_.description == want[1][1],
              "the hexadecimal box's description reads %r" % hex_.description)
    finally:
        pyatspi.Registry.deregisterEventListener(listener,
                                                 "object:property-change:accessible-description")


def check_labels(frame):
    # Each box is labelled by the label that shows its name, and that label is its label.
    nodes = list(descendants(frame))
    for name in ("DEC:", "HEX:"):
        box = next((c for c in nodes if c.getRoleName() == "text" and c.name == name), None)
        label = next((c for c in nodes if c.getRoleName() == "label" and c.name == name), None)
        check(box is not None and label is not None, "a box and a label named %r" % name)
        if box is None or label is None:
            continue

        def targets(node, kind):
            return [r.getTarget(i) for r in node.getRelationSet()
                    if r.getRelationType() == kind for i in range(r.getNTargets())]
        check(targets(box, pyatspi.RELATION_LABELLED_BY) == [label],
              "the %r box is labelled by its label" % name)
        check(targets(label, pyatspi.RELATION_LABEL_FOR) == [box],
              "the %r label is the label for its box" % name)


def paste_hint(frame):
    """Ctrl+V of "1,000,000" into the decimal box: the hint is told, the box holds 1."""
    box = next((c for c in descendants(frame)
                if c.getRoleName() == "text" and c.name == "DEC:"), None)
    check(box is not None, "the decimal box is there")
    if box is None:
        return
    # Emptied first, as the sizes' check left a number in it; the focus is in the box.
    box.queryEditableText().setTextContents("")
    wait_for(lambda: box.queryText().getText(0, -1) == "", 20)
    shown = []

    def showing(event):
        if event.detail1 == 1 and event.source is not None:
            shown.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
    try:
        subprocess.run(["xclip", "-selection", "clipboard"], input=b"1,000,000", check=True)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Zelvar$"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        wait_for(lambda: False, 0.5)  # the program learns of the listener
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+v"], check=True)
        wait_for(lambda: any(role == "notification" for role, _ in shown), 20)
    finally:
        pyatspi.Registry.deregisterEventListener(showing, "object:state-changed:showing")
    hint = ("Pasted as 1: the text was cut at \",\". "
            "Ctrl+Shift+V reads \"1,000,000\" as 1000000.")
    check(("notification", hint) in shown,
          "the paste hint starts showing as a notification named by its text: %s" % shown)
    check(box.queryText().getText(0, -1) == "1",
          "the decimal box keeps what the cut leaves: 1")


def main():
    program = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    with tempfile.TemporaryDirectory() as home:
        env["HOME"] = home
        zelvar = subprocess.Popen([program], env=env)
        try:
            app = wait_for(lambda: application(zelvar.pid))
            check(app is not None, "the program is on the accessibility bus")
            if app is None:
                return
            frame = wait_for(lambda: top_level(app, "frame", "Zelvar"))
            roles = [(w.getRoleName(), w.name) for w in children(app) if w is not None]
            check(frame is not None, "the main window is a frame named Zelvar: %s" % roles)
            frame = frame or next((w for w in children(app) if w and w.name == "Zelvar"), None)
            if frame is None:
                return
            check_labels(frame)
            check_sizes(frame)
            paste_hint(frame)
            about = next((c for c in descendants(frame)
                          if c.getRoleName() == "push button" and c.name == "About Zelvar"),
                         None)
            check(about is not None, "the About button is there")
            if about is None:
                return
            actions = about.queryAction()
            press = next(i for i in range(actions.nActions) if actions.getName(i) == "Press")
            actions.doAction(press)

            box = wait_for(lambda: top_level(app, "dialog", "About Zelvar"))
            check(box is not None, "the About box opens as a dialog named About Zelvar")
            if box is None:
                return
            check(box.description == "Zelvar, Version 1.3.5",
                  "its description gives the title and the version: %r" % box.description)
            ok = wait_for(lambda: next(
                (c for c in descendants(box) if c.getRoleName() == "push button"
                 and c.name == "OK" and c.getState().contains(pyatspi.STATE_FOCUSED)), None))
            check(ok is not None, "the focus is on its OK button, within the dialog")
            labels = [c.name for c in descendants(box) if c.getRoleName() == "label"]
            check(" ".join(PHRASES) in labels,
                  "the description reads as its phrases with single blanks: %s" % labels)
        finally:
            zelvar.terminate()
            zelvar.wait(10)


main()
if failures:
    sys.exit(1)
