"""Strikes keys on the display named by DISPLAY at a steady pace, as a keyboard does: each key is sent to the display
server and never waited for, so that a server that stands still finds the keys typed meanwhile waiting when it goes on.
(xdotool waits for the server after each key, and so stands still with it.)

    typist.py [--ahead MS] [--at SECONDS] DELAY KEY...

DELAY is the milliseconds between keys, and a KEY is named as xdotool names it: "Return", "alt+n", "0x61". With --ahead
the modifiers of each key, Shift and AltGr among them, are held down that many milliseconds before the key is struck,
as a hand holds them; without it, they come with the key, as xdotool sends them. With --at the first key is struck
at that time of the monotonic clock (Python's time.monotonic()), as a clerk keys on after a rest.
"""

import ctypes
import os
import sys
import time

MODIFIERS = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}
# What is held for each level of a key: plain, Shift, AltGr, and AltGr with Shift.
LEVELS = ([], ["Shift_L"], ["ISO_Level3_Shift"], ["ISO_Level3_Shift", "Shift_L"])


def main(delay, names, ahead=0, at=0.0):
    x11 = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XkbKeycodeToKeysym.restype = ctypes.c_ulong
    x11.XkbKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_int]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = ctypes.c_void_p(x11.XOpenDisplay(os.environ["DISPLAY"].encode()))
    if not display:
        sys.exit("no display")
    ignored = ctypes.c_int()
    if not xtest.XTestQueryExtension(display, *(ctypes.byref(ignored) for _ in range(4))):
        sys.exit("no XTest on the display")

    def keycode(keysym):
        code = x11.XKeysymToKeycode(display, keysym)
        if not code:
            sys.exit(f"no key for keysym 0x{keysym:x}")
        return code

    def keysym(name):
        return int(name, 16) if name.startswith("0x") else x11.XStringToKeysym(name.encode())

    # Every question to the server is asked before the first key, while it answers.
    strokes = []
    for name in names:
        *held, struck = name.split("+")
        code = keycode(keysym(struck))
        levels = [x11.XkbKeycodeToKeysym(display, code, 0, level) for level in range(4)]
        held = [MODIFIERS[part.lower()] for part in held]
        if keysym(struck) not in levels:
            sys.exit(f"{struck} is not on its key in the first group")
        held += LEVELS[levels.index(keysym(struck))]
        strokes.append(([keycode(x11.XStringToKeysym(part.encode())) for part in held], code))
    x11.XSync(display, 0)
    time.sleep(max(0.0, at - time.monotonic()))

    def send(code, pressed):
        xtest.XTestFakeKeyEvent(display, code, pressed, 0)

    for number, (held, code) in enumerate(strokes):
        if number:
            time.sleep(delay / 1000)
        for modifier in held:
            send(modifier, True)
        if held and ahead:
            x11.XFlush(display)
            time.sleep(ahead / 1000)
        send(code, True)
        send(code, False)
        for modifier in reversed(held):
            send(modifier, False)
        x11.XFlush(display)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    options = {}
    while arguments[0] in ("--ahead", "--at"):
        options[arguments[0][2:]], arguments = float(arguments[1]), arguments[2:]
    main(int(arguments[0]), arguments[1:], **options)
