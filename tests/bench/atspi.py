#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives the real bench through the accessibility bus, as a screen reader's
tools do: controls found by role and by their label's name, text set through
the editable-text interface, buttons pressed by their action, results read
back as text. Keys are sent only where a user of such tools sends them too:
arrows and Enter in an open drop-down list.

usage: atspi.py <Tavix program>"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)
State = Atspi.StateType
KEY_UP, KEY_DOWN, KEY_RETURN = 0xFF52, 0xFF54, 0xFF0D
failures = []


class Missing(Exception):
    pass


def expect(ok, what):
    if not ok:
        print("FAIL:", what)
        failures.append(what)


def wait_for(probe, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except gi.repository.GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise Missing(what)


def children(o):
    return [o.get_child_at_index(i) for i in range(o.get_child_count())]


def descendants(o):
    for c in children(o):
        if c is not None:
            yield c
            yield from descendants(c)


def target(o, kind):
    for r in o.get_relation_set():
        if r.get_relation_type() == kind and r.get_n_targets():
            return r.get_target(0)
    return None


def text_of(o):
    return o.get_text_iface().get_text(0, -1)


def act(o, name):
    a = o.get_action_iface()
    names = [a.get_action_name(i) for i in range(a.get_n_actions())] if a else []
    if name not in names:
        raise Missing(f'action "{name}" of {o.get_role_name()} "{o.get_name()}" (has {names})')
    a.do_action(names.index(name))


def key(sym):
    Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)


bench = None  # the program under test


def tavix_with(frame_name):
    """The application "Tavix" that shows a frame of that name: the bench,
    or its help viewer, a process of its own under the same name."""
    for a in children(Atspi.get_desktop(0)):
        if a is not None and a.get_name() == "Tavix" and any(
                w is not None and w.get_role_name() == "frame" and w.get_name() == frame_name for w in children(a)):
            return a
    return None


def application():
    def probe():
        if bench.poll() is not None:
            raise Missing(f"the bench, ended with exit code {bench.returncode}")
        return tavix_with("Tavix.dll Test")

    # A machine busy with other tests may take a while to start the bench and
    # the bus's registry: only the first sight waits long.
    try:
        return wait_for(probe, "", seconds=90)
    except Missing as m:
        if str(m):
            raise
        seen = [a.get_name() for a in children(Atspi.get_desktop(0)) if a is not None]
        raise Missing(f'the application "Tavix" on the accessibility bus (it shows {seen})')


def top_level(role, name=None):
    def probe():
        return next((w for w in children(application()) if w is not None and w.get_role_name() == role
                     and (name is None or w.get_name() == name)), None)

    return wait_for(probe, f'a {role} "{name or ""}"')


def box(parent, label):
    """The control that the label named label names, as a screen reader finds it."""
    for c in descendants(parent):
        if c.get_role_name() == "label" and c.get_name() == label:
            found = target(c, Atspi.RelationType.LABEL_FOR)
            if found is None:
                raise Missing(f'the control that label "{label}" names')
            return found
    raise Missing(f'label "{label}"')


def item_names(combo):
    popup = children(combo)[0]
    return [c.get_name() for c in children(popup)]


def choose(combo, name):
    """Opens the drop-down list and walks it by arrows until name is the
    current item, then takes it with Enter."""
    act(combo, "Press")
    popup = wait_for(lambda: next((c for c in children(combo) if c.get_state_set().contains(State.SHOWING)), None),
                     "the open drop-down list")
    def current():
        items = children(popup)
        return [i for i, c in enumerate(items)
                if c.get_state_set().contains(State.FOCUSED) or c.get_state_set().contains(State.SELECTED)]

    want = item_names(combo).index(name)
    for _ in range(100):
        now = current()
        if want in now:
            key(KEY_RETURN)
            return
        key(KEY_UP if now and now[0] > want else KEY_DOWN)
        # The next step starts from where this key has landed: on a busy
        # machine the list's state comes late, and a step taken from the old
        # one would overshoot.
        try:
            wait_for(lambda: current() != now, "", seconds=5)
        except Missing:
            pass
    raise Missing(f'"{name}" as the current item of the drop-down list')


def open_dialog(frame, name):
    choose(box(frame, "C Run-time Library Functions:"), name)
    return top_level("dialog", name)


def close(dialog):
    name = dialog.get_name()
    act(box_button(dialog, "Cancel"), "Press")
    wait_for(lambda: all(w is None or w.get_role_name() != "dialog" for w in children(application())),
             f'dialog "{name}" closed by Cancel')


def box_button(dialog, name):
    for c in children(dialog):
        if c.get_role_name() == "push button" and c.get_name() == name:
            return c
    raise Missing(f'button "{name}" of dialog "{dialog.get_name()}"')


def execute(dialog, fields):
    for label, value in fields.items():
        b = box(dialog, label)
        b.get_editable_text_iface().set_text_contents(value)
        expect(text_of(b) == value, f'{dialog.get_name()}: box "{label}" holds "{text_of(b)}", set to "{value}"')
    act(box_button(dialog, "Execute"), "Press")


def result(dialog, label, want):
    b = box(dialog, label)
    try:
        wait_for(lambda: text_of(b) == want, "", seconds=5)
    except Missing:
        pass
    expect(text_of(b) == want, f'{dialog.get_name()}: "{label}" reads "{text_of(b)}", not "{want}"')


def check_reading_order(dialog):
    """The dialog's text first, then each label just before the box it names,
    the boxes of a column top to bottom, then Execute, Clear and Cancel."""
    name = dialog.get_name()
    kids = children(dialog)
    roles = [c.get_role_name() for c in kids]
    expect(roles[0] == "label" and kids[0].get_name() and target(kids[0], Atspi.RelationType.LABEL_FOR) is None,
           f"{name}: the first child is not the dialog's text")
    expect([c.get_name() for c in kids[-3:]] == ["Execute", "Clear", "Cancel"] and roles[-3:] == ["push button"] * 3,
           f"{name}: the last children are {[c.get_name() for c in kids[-3:]]}")
    fields = kids[1:-3]
    expect(len(fields) % 2 == 0 and fields, f"{name}: the fields are not label and box pairs")
    places = []
    for label, named in zip(fields[0::2], fields[1::2]):
        expect(label.get_role_name() == "label" and target(label, Atspi.RelationType.LABEL_FOR) == named,
               f'{name}: "{label.get_name()}" does not name the child after it')
        e = named.get_extents(Atspi.CoordType.WINDOW)
        places.append((e.x, e.y, label.get_name()))
    for (x1, y1, a), (x2, y2, b) in zip(places, places[1:]):
        expect(x1 != x2 or y1 < y2, f'{name}: "{b}" comes after "{a}" but is not below it')


def main_window_list(frame):
    combo = box(frame, "C Run-time Library Functions:")
    check = next((c for c in descendants(frame) if c.get_role_name() == "check box"
                  and c.get_name() == "Use UNICODE versions of String Functions  when available"), None)
    if check is None:
        raise Missing("the check box for the UNICODE versions")
    narrow = item_names(combo)
    expect(len(narrow) == 41 and narrow[10] == "strlen" and "setlocale" in narrow,
           f"the list at start: {narrow[8:12]}..., {len(narrow)} names")
    act(check, "Toggle")
    wide = wait_for(lambda: item_names(combo)[10] == "wcslen" and item_names(combo), "the wide names after Toggle")
    expect(check.get_state_set().contains(State.CHECKED), "the check box is not checked after Toggle")
    expect(len(wide) == 41 and wide[:10] == narrow[:10] and "_wsetlocale" in wide
           and all(w != n for w, n in zip(wide[10:], narrow[10:])), f"the wide list: {wide}")
    return combo, check, narrow


def check_beside_windows(frame):
    """The record window, which --record-window opens, and the help window,
    which the Help menu opens, are frames with their titles; the help topic
    pane is a document named by its topic."""
    top_level("frame", "Tavix Record")
    act(next(c for c in descendants(frame) if c.get_role_name() == "menu item" and c.get_name() == "Help Contents..."),
        "Press")
    viewer = wait_for(lambda: tavix_with("Tavix Help"), 'a frame "Tavix Help" of the help viewer')
    help_frame = next(w for w in children(viewer) if w.get_name() == "Tavix Help")
    pane = wait_for(lambda: next((c for c in descendants(help_frame) if c.get_role_name() == "document frame"), None),
                    "a document in the help window")
    expect(pane.get_name() == "Contents", f'the help topic pane is named "{pane.get_name()}", not "Contents"')
    expect("strlen" in text_of(pane), f"the help topic pane reads {text_of(pane)[:80]!r}")


def run(program):
    global bench
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    bench = subprocess.Popen([program, "--record-window"], env=env)
    try:
        frame = top_level("frame", "Tavix.dll Test")
        check_beside_windows(frame)
        combo, check, narrow = main_window_list(frame)

        d = open_dialog(frame, "wcslen")
        execute(d, {"String:": "Grüße"})
        result(d, "Number of Characters:", "5")
        close(d)
        act(check, "Toggle")
        wait_for(lambda: item_names(combo) == narrow, "the narrow names again after a second Toggle")

        d = open_dialog(frame, "strlen")
        check_reading_order(d)
        execute(d, {"String:": "hello world"})
        result(d, "Number of Characters:", "11")
        close(d)

        d = open_dialog(frame, "strchr")
        check_reading_order(d)
        execute(d, {"String:": "hello", "Character:": "l"})
        result(d, "String Tail:", "llo")
        close(d)

        d = open_dialog(frame, "strtok")
        check_reading_order(d)
        tokens = box(d, "List of String Tokens:")
        expect(tokens.get_name() == "List of String Tokens:", f'the token list is named "{tokens.get_name()}"')
        execute(d, {"String:": "a,b;;c", "Delimiting Characters:": ",;"})
        try:
            wait_for(lambda: tokens.get_child_count() >= 3, "", seconds=5)
        except Missing:
            pass
        got = [c.get_name() for c in children(tokens)]
        expect(got == ["a", "b", "c"], f"strtok: the token list reads {got}")
        close(d)

        d = open_dialog(frame, "strtol")
        check_reading_order(d)
        execute(d, {"String:": "123xyz", "Numerical System Base:": "10"})
        result(d, "Result in Decimal System:", "123")
        result(d, "Invalid String Tail:", "xyz")
        close(d)

        d = open_dialog(frame, "memset")
        check_reading_order(d)
        buffer = text_of(box(d, "Buffer:"))
        execute(d, {"ANSI Character:": "A", "Byte Count:": "3"})
        result(d, "Buffer:", "AAA" + buffer[3:])
        close(d)

        d = open_dialog(frame, "setlocale")
        check_reading_order(d)
        result(d, "Current Locale:", "C")
        choose(box(d, "Language:"), "German")
        act(box_button(d, "Execute"), "Press")
        now = box(d, "Current Locale:")
        try:
            wait_for(lambda: text_of(now).startswith("German"), "", seconds=5)
        except Missing:
            pass
        expect(text_of(now).startswith("German"), f'setlocale: "Current Locale:" reads "{text_of(now)}"')
        close(d)
    except Missing as m:
        failures.append(f"not found: {m}")
        print("FAIL: not found:", m)
    finally:
        bench.terminate()
        bench.wait(10)
    return not failures


if __name__ == "__main__":
    ok = run(sys.argv[1])
    print("driven through the accessibility bus" if ok else f"{len(failures)} failed")
    sys.exit(0 if ok else 1)
