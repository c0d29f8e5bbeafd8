"""Drives the programs' real windows from outside, as a user would.

A Session owns a private Xvfb display. A Program is one running window: X
(through xdotool) gives its window for clicks, moves and screenshots, and
AT-SPI gives its controls, found by their control names (the accessible
description), with their places and texts. Clicks land at the control's
place on the screen, so a control that is hidden, covered or out of place
fails the test. Everything waits on a condition with a deadline.

Run under dbus-run-session with Debian's /usr/bin/python3 (gi, pyatspi).
"""

import argparse
import ctypes
import os
import pathlib
import select
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 10.0  # seconds for one step of a program to show its effect
POLL = 0.02

SCREEN = (1920, 1080)
GAP = 12  # pixels between windows put side by side


def parse_args(description, programs):
    parser = argparse.ArgumentParser(description=description)
    for program in programs:
        parser.add_argument(f"--{program}", required=True, help=f"path of the built {program}")
    parser.add_argument("--screenshot-dir", type=pathlib.Path, help="save PNG screenshots here")
    return parser.parse_args()


def wait_for(condition, what, timeout=TIMEOUT, fail_if=None):
    """Returns the first truthy value of condition(); fail_if() may return a
    reason to stop at once (a message box, a program that ended)."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        reason = fail_if() if fail_if else None
        if reason:
            raise AssertionError(f"while waiting for {what}: {reason}")
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def _die_with_parent():
    # A test killed by its timeout takes its X server and programs with it.
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Session:
    """A private X server; programs started in it are stopped with it."""

    def __enter__(self):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            sys.exit("run this under dbus-run-session: AT-SPI needs a session bus")
        self._temp = tempfile.TemporaryDirectory(prefix="vowmark-realwindow-")
        self.logs = pathlib.Path(self._temp.name)
        runtime = self.logs / "runtime"
        runtime.mkdir(mode=0o700)
        self._programs = []
        self._xvfb = None
        try:
            self._start_xvfb(runtime)
        except BaseException:
            self._temp.cleanup()
            raise
        return self

    def _start_xvfb(self, runtime):
        reader, writer = os.pipe()
        width, height = SCREEN
        # -noreset: without it the server resets whenever its last client
        # leaves (each xdotool call), and a program connecting just then fails.
        with open(self.logs / "xvfb.log", "wb") as log:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{width}x{height}x24",
                 "-dpi", "96", "-nolisten", "tcp", "-noreset"],
                pass_fds=[writer], stdout=subprocess.DEVNULL, stderr=log,
                preexec_fn=_die_with_parent)
        os.close(writer)
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([reader], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(reader, 16) if ready else b""
            if not chunk:
                os.close(reader)
                raise AssertionError("Xvfb did not start: " + (self.logs / "xvfb.log").read_text())
            number += chunk
        os.close(reader)
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        os.environ["XDG_RUNTIME_DIR"] = str(runtime)
        os.environ["QT_QPA_PLATFORM"] = "xcb"  # real windows, whatever the caller's setting
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # The AT-SPI bus, started on demand by this session's bus, puts its
        # socket in the runtime folder: without a private one, parallel tests
        # would share one socket.
        run("dbus-update-activation-environment", "XDG_RUNTIME_DIR")

    def start(self, path, title, workdir):
        program = Program(path, title, workdir, self.logs)
        self._programs.append(program)
        program.attach()
        return program

    def __exit__(self, kind, error, trace):
        for program in self._programs:
            program.stop()
        if kind is not None:
            for program in self._programs:
                program.print_log()
        if self._xvfb is not None:
            self._xvfb.terminate()
            self._xvfb.wait()
        self._temp.cleanup()
        return False


class Program:
    """One running program and its window."""

    def __init__(self, path, title, workdir, logs):
        import pyatspi  # needs DISPLAY and the session bus, which Session sets up

        self._atspi = pyatspi
        self.title = title
        self.workdir = pathlib.Path(workdir)
        self._log = logs / f"{pathlib.Path(path).name}.log"
        self._controls = {}
        with open(self._log, "wb") as log:
            self._process = subprocess.Popen(
                [str(pathlib.Path(path).resolve())], cwd=workdir, stdin=subprocess.DEVNULL,
                stdout=log, stderr=subprocess.STDOUT, preexec_fn=_die_with_parent)

    def attach(self):
        """Waits until the window is on the screen and its controls on AT-SPI."""
        self.window = wait_for(self._find_window, f'the window "{self.title}"',
                               fail_if=self._ended)
        self._app = wait_for(self._find_application, f"{self.title} on AT-SPI",
                             fail_if=self._ended)
        # Always ask the program itself: captions and list items change.
        self._app.setCacheMask(self._atspi.cache.NONE)
        self._frame = wait_for(self._find_frame, f"the controls of {self.title}",
                               fail_if=self._ended)

    # --- finding ---------------------------------------------------------

    def _ended(self):
        code = self._process.poll()
        return None if code is None else f"{self.title} ended with exit code {code}"

    def _find_window(self):
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self._process.pid),
             "--name", f"^{self.title}$"], capture_output=True, text=True).stdout.split()
        return found[0] if len(found) == 1 else None

    def _find_application(self):
        for app in self._atspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self._process.pid:
                return app
        return None

    def _find_frame(self):
        for child in self._app:
            if child is not None and child.name == self.title and child.childCount > 0:
                return child
        return None

    def _walk(self, node):
        for child in node:
            if child is None:
                continue
            if child.description:
                self._controls[child.description] = child
            self._walk(child)

    def control(self, name):
        """The accessible object of the control called name."""
        if name not in self._controls:
            self._controls.clear()
            self._walk(self._frame)
        if name not in self._controls:
            raise AssertionError(f"{self.title} has no control {name}")
        return self._controls[name]

    # --- reading ---------------------------------------------------------

    def caption(self, name):
        """A button's or label's current caption."""
        return self.control(name).name

    def text(self, name):
        """An edit box's text."""
        return self.control(name).queryText().getText(0, -1)

    def items(self, name):
        """A list box's items, top to bottom."""
        return [item.name for item in self.control(name)
                if item is not None and item.getRole() == self._atspi.ROLE_LIST_ITEM]

    def enabled(self, name):
        return self.control(name).getState().contains(self._atspi.STATE_ENABLED)

    def message_boxes(self):
        """Texts of the message boxes open now."""
        texts = []
        for child in self._app:
            if child is not None and child.getRole() == self._atspi.ROLE_ALERT:
                labels = [c.name for c in child if c is not None
                          and c.getRole() == self._atspi.ROLE_LABEL and c.name]
                texts.append(" ".join(labels) or child.name)
        return texts

    def _trouble(self):
        boxes = self.message_boxes()
        if boxes:
            return f"{self.title} shows a message box: {' | '.join(boxes)}"
        return self._ended()

    # --- acting ----------------------------------------------------------

    def _place(self, node):
        """Screen position and size of a control or the window, as the program has them."""
        return node.queryComponent().getExtents(self._atspi.DESKTOP_COORDS)

    def geometry(self):
        """Window position and size on the screen, as X has them."""
        fields = dict(line.split("=", 1) for line in
                      run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        return tuple(int(fields[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def move_to(self, left, top):
        run("xdotool", "windowmove", self.window, str(left), str(top))
        wait_for(lambda: self.geometry()[:2] == (left, top), f"{self.title} to move")
        # Control places come from the program: wait until it knows too.
        wait_for(lambda: tuple(self._place(self._frame)[:2]) == (left, top),
                 f"{self.title} to see its move")

    def click(self, name, until, what):
        """Clicks the control at its place on the screen, then waits until
        until() holds. A message box or an ended program fails at once."""
        wait_for(lambda: self.enabled(name), f"{self.title}: {name} to be enabled",
                 fail_if=self._trouble)
        x, y, width, height = self._place(self.control(name))
        left, top, _, _ = self._place(self._frame)
        run("xdotool", "mousemove", "--window", self.window,
            str(x - left + width // 2), str(y - top + height // 2), "click", "1")
        return wait_for(until, f"{self.title}: {what}", fail_if=self._trouble)

    def answer_message_box(self):
        """Waits for a message box, closes it with Return and gives its text."""
        texts = wait_for(self.message_boxes, f"{self.title}: a message box", fail_if=self._ended)
        run("xdotool", "key", "Return")
        wait_for(lambda: not self.message_boxes(), f"{self.title}: the message box to close")
        return texts[0]

    def screenshot(self, path):
        run("import", "-window", self.window, str(path))

    def close(self):
        """Closes the window as its close box would and gives the exit code."""
        _send_close_request(self.window)
        try:
            return self._process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.title} did not end after its window was closed")

    def stop(self):
        if self._process.poll() is None:
            self._process.terminate()
            self._process.wait()

    def print_log(self):
        text = self._log.read_text(errors="replace").strip()
        if text:
            print(f"--- output of {self.title} ---\n{text}", file=sys.stderr)


def side_by_side(left, right):
    """Puts the right program's window beside the left one's (they open overlapping)."""
    x, y, width, _ = left.geometry()
    right.move_to(x + width + GAP, y)


def screenshot_pair(left, right, path):
    """One picture of two windows side by side."""
    with tempfile.TemporaryDirectory() as temp:
        shots = [pathlib.Path(temp, "left.png"), pathlib.Path(temp, "right.png")]
        left.screenshot(shots[0])
        right.screenshot(shots[1])
        run("montage", str(shots[0]), str(shots[1]), "-tile", "2x1", "-gravity", "North",
            "-geometry", f"+{GAP // 2}+{GAP // 2}", "-background", "#8a8f96", str(path))


# --- the X close request -----------------------------------------------------
# xdotool's windowclose destroys the window under the program's feet and Qt
# keeps running; a window manager's close box sends WM_DELETE_WINDOW instead.


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _send_close_request(window):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise AssertionError("cannot open the X display to close a window")
    try:
        event = _XEvent()
        event.client.type = 33  # ClientMessage
        event.client.window = int(window)
        event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    finally:
        x11.XCloseDisplay(display)  # flushes the request
