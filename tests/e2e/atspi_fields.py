"""Finds the main window's controls on the accessibility bus by their names,
types Theta, presses «Расчет» and the keypad's keys, and reads the results
back by name; hears the display change, the balloon come up as an alert and
the drop-down keypad open and close; then closes the program with its caption
bar's «Закрыть»."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 30.0  # seconds for anything to appear on the bus


# What the program announced: event type, its first detail, role and name of the source.
heard = []


def hear(event):
    try:
        heard.append((event.type, event.detail1, event.source.get_role(), event.source.get_name()))
    except GLib.Error:
        pass  # the source went away before it could be asked (the program ending)


def wait_for(what, probe):
    """Polls until probe() gives a value, delivering the bus's events between
    tries; fails the test after TIMEOUT."""
    deadline = time.monotonic() + TIMEOUT
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            value = probe()
        except GLib.Error:
            value = None
        if value:
            return value
        time.sleep(0.05)
    sys.exit(f"not found in time: {what}")


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(root, name, role=None):
    for node in walk(root):
        if node.get_name() == name and (role is None or node.get_role() == role):
            return node
    return None


def text_of(node):
    return node.get_text(0, node.get_character_count())


def press(node):
    if not node.do_action(0):
        sys.exit(f"could not press {node.get_name()}")


def main():
    listener = Atspi.EventListener.new(hear)
    listener.register("object:text-changed")
    listener.register("object:state-changed:showing")
    program = subprocess.Popen([sys.argv[1]])
    try:
        desktop = Atspi.get_desktop(0)
        app = wait_for("the program on the bus",
                       lambda: next((a for a in children(desktop) if a.get_name() == "Ostrelle"), None))
        window = wait_for("its main window", lambda: find(app, "Ostrelle", Atspi.Role.FRAME))

        # The picture labels beside the fields carry the same captions.
        theta = wait_for("the Theta field", lambda: find(window, "θ=", Atspi.Role.TEXT))
        calculate = find(window, "Расчет", Atspi.Role.PUSH_BUTTON)
        if calculate is None:
            sys.exit("no «Расчет» button")
        theta.set_text_contents("90")
        press(calculate)
        expected = {"i=": "1.000000", "j=": "0.000000", "k=": "0.000000", "θ=": "90.0000"}
        for name, value in expected.items():
            field = find(window, name, Atspi.Role.TEXT)
            wait_for(f"{name} {value}", lambda: text_of(field) == value)

        display = find(window, "x=")
        keypad = next(n for n in walk(window) if n.get_name() == "Калькулятор" and n.get_child_count() == 27)
        for key in ["7", "*", "6", "="]:
            press(find(keypad, key, Atspi.Role.PUSH_BUTTON))
        wait_for("x= 42", lambda: text_of(display) == "42")
        wait_for("the display announcing its change",
                 lambda: any(t.startswith("object:text-changed") and n == "x=" for t, _, _, n in heard))

        press(find(window, "!", Atspi.Role.PUSH_BUTTON))
        wait_for("the angle note shown as an alert",
                 lambda: any(t == "object:state-changed:showing" and r == Atspi.Role.ALERT and n
                             for t, _, r, n in heard))

        # F4 in the Theta field opens its keypad, Escape closes it: both are
        # heard. No window manager here: the window gets the X focus directly.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "ostrelle",
                        "windowfocus", "--sync"], check=True, timeout=TIMEOUT)
        theta.grab_focus()
        wait_for("the focus in the Theta field", lambda: theta.get_state_set().contains(Atspi.StateType.FOCUSED))
        for key, shown in [("F4", 1), ("Escape", 0)]:
            subprocess.run(["xdotool", "key", key], check=True, timeout=TIMEOUT)
            wait_for(f"the drop-down keypad showing {shown}",
                     lambda: any(t == "object:state-changed:showing" and d == shown and r == Atspi.Role.FRAME
                                 and n == "Калькулятор" for t, d, r, n in heard))

        press(find(window, "Закрыть", Atspi.Role.PUSH_BUTTON))
        code = program.wait(timeout=TIMEOUT)
        if code != 0:
            sys.exit(f"exit code {code}")
        print("found by name, typed, pressed and read back")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


main()
