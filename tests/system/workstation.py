"""Drives the real program on a real X server, with no delay between keys.

    class DeathEntry(SystemTest):
        def test_a_man(self):
            office = self.installation()          # configured as point 01 of DISA 01
            clerk = self.log_in(office)           # ADMIN, at the master menu
            clerk.keys("{Alt+I}{Down}{Right}n")
            clerk.wait_for("frmdefingreso_25")
            ...
            wait_until(lambda: len(office.rows("defunciones")) == 1)

The program takes keys strictly in order, so a test types on without waiting, and then waits for what must come of it.
Only a refusal drops the keys typed ahead of it, with a beep, and every key that comes after it, each with a beep, until
the keyboard has been still for a moment: a test that types on after one rests first, as the clerk does.
By hand: QUORVANE_BIN=build/bin /usr/bin/python3 tests/system/test_shell.py
"""

import contextlib
import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import dbfread

from relay import Relay

BIN = Path(os.environ["QUORVANE_BIN"]).resolve()
PASSWORD = "secreto"
PATIENCE = int(os.environ.get("QUORVANE_PATIENCE", 120))  # seconds
STILLNESS = 1.0  # seconds of a still keyboard that end a refusal's hold: forms::stillness in the program
# Seconds from a key to the next, and from a modifier to its key, as a hand strikes them: the program takes keys that
# come closer together after a rest for a burst let through by a machine that stood still, and holds them.
HANDS_PACE = 0.1

KEY_NAMES = {"Enter": "Return", "Esc": "Escape", "Backspace": "BackSpace", "PgUp": "Prior", "PgDown": "Next",
             "Space": "space", "Del": "Delete", "Alt": "alt", "Ctrl": "ctrl", "Shift": "shift"}
# On a Spanish keyboard these take two keys: the accent, then the letter.
ACCENTED = {accented: ("dead_acute", plain) for accented, plain in zip("áéíóúÁÉÍÓÚ", "aeiouAEIOU")}
ACCENTED["ü"] = ("dead_diaeresis", "u")


def wait_until(condition, what="the condition"):
    """Returns the first true value of condition()."""
    deadline = time.monotonic() + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.03)
    return value


def keysyms(text):
    """The keys of a text in which braces name other keys: {Enter} {Esc} {F2} {Alt+G}; "\\n" is Enter too."""
    for name, character in re.findall(r"\{(.+?)\}|(.)", text, re.DOTALL):
        if name:
            yield "+".join(KEY_NAMES.get(part, part.lower() if len(part) == 1 else part) for part in name.split("+"))
        elif character == "\n":
            yield "Return"
        else:
            yield from ACCENTED.get(character, [f"0x{keysym_of(character):x}"])


def beeping(text):
    """How many beeps the keys of a text give while a refusal holds them: one each, but for an accent, which is half of
    the letter that follows it."""
    return sum(not keysym.startswith("dead_") for keysym in keysyms(text))


def keysym_of(character):
    """Latin-1 has keysyms of the same numbers; every other character has one above 0x1000000."""
    return ord(character) if ord(character) < 0x100 else 0x1000000 + ord(character)


def password_variable(account):
    """Where quorvane-setup takes an account's first password from, for a name of plain letters, digits and blanks."""
    return "QUORVANE_CLAVE_" + re.sub("[^A-Z0-9]", "_", account.strip().upper())


def stop(process):
    process.kill()
    process.wait()


def hurried():
    """Run by a tool as it starts, so that a busy machine holds up the keys less: the tool's delays and the display
    server's would reach the program as the clerk's pauses, and a pause of a second is a rest. Where the system does
    not allow it, the tool runs as it would."""
    with contextlib.suppress(PermissionError):
        os.setpriority(os.PRIO_PROCESS, 0, -10)


class Installation:
    """A directory made by quorvane-setup."""

    def __init__(self, path, *options):
        """Every account, ADMIN and each --user NAME:PROFILE of the options, starts with PASSWORD."""
        self.path = Path(path)
        accounts = [account for option, account in zip(options, options[1:]) if option == "--user"]
        passwords = {password_variable(account.rpartition(":")[0]): PASSWORD for account in accounts}
        subprocess.run([BIN / "quorvane-setup", path, *options], check=True, stdout=subprocess.DEVNULL,
                       env=os.environ | {"QUORVANE_CLAVE": PASSWORD} | passwords)

    def read_independently(self):
        """Reads every table with dbfread and walks every tag with xBase's index_dump; returns the tables' names."""
        files = sorted(self.path.rglob("*"))
        counts = {}  # the rows of each table, by its name without the extension
        for file in (file for file in files if file.suffix.lower() == ".dbf"):
            table = dbfread.DBF(str(file), encoding="cp1252", char_decode_errors="strict")
            counts[file.with_suffix("")] = len(list(table))
            assert counts[file.with_suffix("")] == table.header.numrecords, file
        for file in (file for file in files if file.suffix.lower() == ".cdx"):
            tags = subprocess.run(["index_dump", "--type=char", file], check=True, capture_output=True,
                                  text=True).stdout.split()
            assert tags, file
            for tag in tags:
                walked = subprocess.run(["index_dump", "--type=char", file, tag], check=True,
                                        capture_output=True).stdout.count(b"\n")
                assert walked == counts[file.with_suffix("")], (file, tag)
        return [table.relative_to(self.path).as_posix().lower() for table in counts]

    def rows(self, table):
        """The table as an independent reader sees it, with the column names in lower case."""
        return list(dbfread.DBF(str(self._file(table)), encoding="cp1252", lowernames=True))

    def fields(self, table):
        """The columns in their order as an independent reader sees them, by their names in lower case."""
        return {field.name.lower(): field for field in dbfread.DBF(str(self._file(table)), load=False).fields}

    def _file(self, table):
        return next(path for path in self.path.iterdir() if path.name.lower() == table.lower() + ".dbf")


class Workstation:
    """A display with a Spanish keyboard and a window manager, on which one program runs at a time."""

    def __init__(self, size="1024x768", relayed=False, **environment):
        """`relayed`: the program's connections to the display server pass through a `Relay`, `self.relay`."""
        reading, writing = os.pipe()
        # A key repeats only once held for a minute. The clerk's keys are let go as soon as they are struck, but the
        # tool that strikes them may be held up between press and release for longer than the usual half second, and
        # "beto" would arrive as "betoooo". Turning repeats off would not last: the bell listener turns them on again.
        self._server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", size + "x24", "-noreset",
                                         "-ardelay", "60000"], pass_fds=[writing], stderr=subprocess.DEVNULL,
                                        preexec_fn=hurried)
        os.close(writing)
        with os.fdopen(reading) as announced:
            display = ":" + announced.readline().strip()
        self._home = tempfile.TemporaryDirectory()
        self._environment = os.environ | environment | {
            "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "LC_ALL": "C.UTF-8", "HOME": self._home.name,
            "XDG_RUNTIME_DIR": self._home.name}
        self.relay = Relay(display) if relayed else None
        self._run("setxkbmap", "es")
        ready = Path(self._home.name) / "ready"
        self._manager = subprocess.Popen(["openbox", "--startup", f"touch {ready}"], env=self._environment,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(ready.exists, "the window manager")
        self._run("xdotool", "mousemove", "1", "1")
        self._bells = Path(self._home.name) / "bells"
        self._heard = 0  # the lines of the file that were the listener's own bells
        self._listener = None
        self._clipboard = None
        self._typed = time.monotonic()  # when the last key was sent
        self._rested = False  # whether the keyboard has been still since, as long as a refusal's hold lasts
        self._rang = (0, time.monotonic())  # how many beeps had been heard, and since when
        self.program = None

    def close(self):
        if self.program:
            stop(self.program)
        for process in (self._clipboard, self._listener):
            if process:
                stop(process)
        stop(self._manager)
        if self.relay:
            self.relay.close()
        self._server.terminate()
        self._server.wait()
        self._home.cleanup()

    def start(self, directory, program="quorvane", within=()):
        """`within` is a command that runs the program, given as its last argument."""
        environment = self._environment | ({"DISPLAY": self.relay.display} if self.relay else {})
        self.program = subprocess.Popen([*within, BIN / program], cwd=directory, env=environment)

    def log_in(self, user="ADMIN", password=PASSWORD):
        self.wait_for("clave")
        self.keys(f"{user}\n{password}\n")
        self.wait_for("frmprincipal")

    def keys(self, text, delay=0):
        """Types while the program runs; `delay` is the milliseconds between keys, as a clerk's steady pace. After a rest
        the first key is struck as a hand strikes it, and the next comes a hand's pace after it."""
        self._keep_keys_for(text)
        keys = list(keysyms(text))
        if keys and self._rested:
            self._strike(keys.pop(0))
            time.sleep(HANDS_PACE)
        self._rested = False
        if not keys:
            return
        began = time.monotonic()
        self._run("xdotool", "key", "--delay", str(delay), *keys, hurry=True)
        self._typed = time.monotonic()
        # A machine too busy to let the tool keep the pace makes a pause that the program rightly takes for a rest;
        # said, so that what fails after it is read for what it is.
        if delay and (behind := self._typed - began - len(keys) * delay / 1000) > STILLNESS / 2:
            print(f"the keys were typed {behind:.2f} s behind their pace of {delay} ms", file=sys.stderr)

    def rest(self):
        """Keeps the keyboard still until a refusal's hold is over, as a clerk does who has heard the beep: for the
        program's pause and a little more, counted from the last key sent or, while the bells are heard, from the last
        beep, which the program gives only once it has taken a key that it drops."""
        while True:
            if self._listener:
                self.bells()
            quiet = max(self._typed, self._rang[1] if self._listener else 0)
            if time.monotonic() - quiet >= STILLNESS + 0.5:
                self._rested = True
                return
            time.sleep(0.03)

    def _strike(self, key):
        """A key, with its modifiers, Shift and AltGr among them, held down a hand's pace ahead of it."""
        self._run(*self._typist(0, [key], "--ahead", str(round(HANDS_PACE * 1000))), hurry=True)
        self._typed = time.monotonic()

    @staticmethod
    def _typist(delay, keys, *options):
        return [sys.executable, Path(__file__).with_name("typist.py"), *options, str(delay), *keys]

    def copy(self, text):
        """Puts the text on the clipboard, as another program would, and returns once it can be pasted."""
        if self._clipboard:
            stop(self._clipboard)
        self._clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=self._environment)
        self._clipboard.stdin.write(text.encode())
        self._clipboard.stdin.close()
        wait_until(lambda: self._run("xclip", "-o", "-selection", "clipboard", check=False) == text, "the clipboard")

    def hear_bells(self):
        """From now on, counts the program's beeps. The X server tells each bell to whoever asks, and xkbevd, asking,
        writes a line for each; a bell of its own, rung until it is heard, shows that it is listening."""
        settings = Path(self._home.name) / "xkbevd.cf"
        settings.write_text(f'Bell() shell "echo >> {self._bells}"\n')
        self._bells.touch()
        self._listener = subprocess.Popen(["xkbevd", "-cfg", settings], env=self._environment,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def lines():
            return len(self._bells.read_text().splitlines())

        ringing = time.monotonic()

        def heard():
            nonlocal ringing
            if time.monotonic() >= ringing:
                self._run("xkbbell")
                ringing = time.monotonic() + 0.5
            return lines()

        wait_until(heard, "the bell listener")
        # A ring that was heard late would count as the program's.
        while (counted := lines()) != self._heard:
            self._heard = counted
            time.sleep(1)

    def bells(self):
        """How often the program has beeped since hear_bells()."""
        count = len(self._bells.read_text().splitlines()) - self._heard
        if count != self._rang[0]:
            self._rang = (count, time.monotonic())
        return count

    @contextlib.contextmanager
    def typing(self, text, delay, at=None):
        """Types at a clerk's steady pace while the test goes on, from the time `at` of time.monotonic() if given, and
        waits for the last key to be sent on leaving. Gives the typist, which has ended once every key is sent. The
        keys are struck as on a keyboard, which never waits for the display server: while it stands still they wait
        for it."""
        self._keep_keys_for(text)
        self._rested = False
        options = ("--at", repr(at)) if at else ()
        typist = subprocess.Popen(self._typist(delay, keysyms(text), *options), env=self._environment,
                                  preexec_fn=hurried)
        try:
            yield typist
        finally:
            typist.wait()
            self._typed = time.monotonic()

    def stall(self, seconds):
        """Stops the program for a while, as a busy machine or a slow shared folder does. The display server keeps
        what is typed meanwhile, each key stamped when it was typed, and the program reads it all when it goes on."""
        self._stop(seconds, self.program)

    def freeze(self, seconds):
        """Stops the whole machine for a while, the display server with the program, as a machine that freezes does.
        The keys typed meanwhile wait in the system, and the server takes them, and stamps them, all at once when it
        goes on."""
        self._stop(seconds, self._server, self.program)

    @staticmethod
    def _stop(seconds, *processes):
        for process in processes:
            os.kill(process.pid, signal.SIGSTOP)
        try:
            time.sleep(seconds)
        finally:
            for process in processes:
                os.kill(process.pid, signal.SIGCONT)

    def keys_while_busy(self, text):
        """Types while the program is held, so that every key is waiting when it takes the first one."""
        os.kill(self.program.pid, signal.SIGSTOP)
        try:
            self.keys(text)
            time.sleep(0.2)  # while the display server passes the last keys on
        finally:
            os.kill(self.program.pid, signal.SIGCONT)

    def wait_for_bells(self, count):
        wait_until(lambda: self.bells() >= count, f"{count} beeps")
        return self.bells()

    def _keep_keys_for(self, text):
        """xdotool lends a key to a character that the keyboard lacks only while it types it, and with no delay the
        program reads the key after the loan has ended; such a character gets a key of its own for good."""
        named = (name.rpartition("+")[2] for name in keysyms(text))
        lacking = {int(name, 16) for name in named if name.startswith("0x")}
        if not lacking:
            return
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        display = ctypes.c_void_p(x11.XOpenDisplay(self._environment["DISPLAY"].encode()))
        low, high, width = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        table = x11.XGetKeyboardMapping(display, ctypes.c_ubyte(low.value), count, ctypes.byref(width))
        keys = [table[code * width.value:(code + 1) * width.value] for code in range(count)]
        x11.XFree(table)
        lacking -= {keysym for key in keys for keysym in key}
        free = (low.value + code for code in reversed(range(count)) if not any(keys[code]))
        for keysym, code in zip(sorted(lacking), free):
            x11.XChangeKeyboardMapping(display, code, 1, ctypes.byref(ctypes.c_ulong(keysym)), 1)
        x11.XSync(display, 0)
        x11.XCloseDisplay(display)

    def click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def screen(self):
        """The name of the screen that has the keyboard: "mensaje" for a message box, "frmprincipal" for none."""
        window = self._run("xdotool", "getwindowfocus", check=False).strip()
        role = re.search('"(.*)"', self._run("xprop", "-id", window or "0", "WM_WINDOW_ROLE", check=False))
        return role and role[1]

    def title(self):
        """The caption of the window that has the keyboard."""
        window = self._run("xdotool", "getwindowfocus", check=False).strip()
        return self._run("xdotool", "getwindowname", window or "0", check=False).strip()

    def wait_for(self, screen):
        def shown():
            assert self.program.poll() is None, f"the program ended with status {self.program.returncode}"
            return self.screen() == screen

        try:
            wait_until(shown)
        except AssertionError as failure:
            raise AssertionError(f"{failure}: expected {screen}, found {self.screen()}") from None

    def wait_for_exit(self):
        return self.program.wait(PATIENCE)

    def screenshot(self, file):
        """Taken once the picture has stopped changing; returns its signature, which only the same picture has."""
        last = None
        # Silent: the tool would ring the bell, which is the program's way of saying it refused a key.
        while last != (last := self._run("import", "-silent", "-window", "root", "-format", "%#", "info:")):
            time.sleep(0.2)
        self._run("import", "-silent", "-window", "root", str(file))
        return last

    def _run(self, *command, check=True, hurry=False):
        return subprocess.run(command, env=self._environment, check=check, capture_output=True, text=True,
                              preexec_fn=hurried if hurry else None).stdout


class SystemTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def workstation(self, **options):
        workstation = Workstation(**options)
        self.addCleanup(workstation.close)
        return workstation

    def installation(self, name="oficina", *options, disa=1, network=0, point=1):
        """A server, configured through the first-run screen. DISA and network count from the top of their lists."""
        office = Installation(self.folder / name, *options)
        clerk = self.workstation()
        clerk.start(office.path)
        clerk.wait_for("conf_ini2")
        level = "{Down}\n" + "{Down}" * network if network else ""
        clerk.keys("{Down}" * disa + f"\n{level}\n{point}{{Alt+G}}\n\n{{Alt+S}}")
        clerk.wait_for("clave")
        stop(clerk.program)
        return office

    def assert_layout(self, office, table, layout):
        """Each column in its place with its type and, where the layout names one, its width: "numenvio:N4"."""
        fields = office.fields(table)
        self.assertEqual([name + ":" + field.type for name, field in fields.items()],
                         [column.rstrip("0123456789") for column in layout])
        for column in layout:
            name, width = column.split(":")
            if width[1:]:
                self.assertEqual(fields[name].length, int(width[1:]), name)
        return fields

    def log_in(self, office, user="ADMIN", **options):
        """A workstation of its own, at the main window."""
        clerk = self.workstation(**options)
        clerk.start(office.path)
        clerk.log_in(user)
        return clerk
