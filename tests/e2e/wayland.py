# Wayland desktops of the test's own: a headless sway (grim to look, wtype to type), GNOME Shell and KWin.
# sway refuses to run as root, so as root each runs as the user nobody.
import ast
import glob
import json
import os
import shutil
import subprocess

from desktop import Desktop, from_ppm, run, wait_for
from x11 import xvfb, xwd

NOBODY = 65534


class Wayland(Desktop):
    # What every Wayland desktop here shares: a private runtime folder, and Qt as a native client, or with
    # `x11` as an X11 client through XWayland.
    foreign = ("DISPLAY",)

    def __init__(self, size="1024x768", scale=1, x11=False):
        self.size, self.scale, self.x11 = size, scale, x11

    def start(self):
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.as_user = []
        if os.geteuid() == 0:
            os.chown(self.runtime, NOBODY, NOBODY)
            self.as_user = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        # With X11, a program the compositor starts writes down its X server's display.
        self.tell_display = os.path.join(self.work, "tell-display")
        open(self.tell_display, "w").write(f"#!/bin/sh\necho $DISPLAY >{self.runtime}/x11\n")
        os.chmod(self.tell_display, 0o755)
        self.start_compositor()
        # The program's own runtime folder, so that it does not share the compositor's.
        self.env.update({"QT_QPA_PLATFORM": "xcb" if self.x11 else "wayland",
                         "XDG_RUNTIME_DIR": os.path.join(self.work, "client")})
        os.mkdir(self.env["XDG_RUNTIME_DIR"], 0o700)

    def start_bus(self):
        # A session bus of the compositor's own, and a second one as its system bus.
        self.bus = {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.runtime}/bus",
                    "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={self.runtime}/system"}
        for bus in ("bus", "system"):
            self.spawn(*self.as_user, "dbus-daemon", "--session", "--nofork", f"--address=unix:path={self.runtime}/{bus}")
        wait_for(lambda: os.path.exists(f"{self.runtime}/bus") and os.path.exists(f"{self.runtime}/system"))

    def on_bus(self, *command):
        return run(*self.as_user, *command, env={**os.environ, **self.bus})

    def call(self, name, path, method, *args):
        return self.on_bus("gdbus", "call", "--session", "--dest", name, "--object-path", path, "--method", method, *args)

    def xwayland(self):
        # The compositor's X server: the program's display, which lets in the user the tests run as.
        display = wait_for(lambda: os.path.exists(self.runtime + "/x11") and open(self.runtime + "/x11").read().strip())
        if self.as_user:
            run(*self.as_user, "env", "DISPLAY=" + display, "xhost", "+si:localuser:root")
        self.env["DISPLAY"] = display


class Sway(Wayland):
    def start_compositor(self):
        config = os.path.join(self.work, "config")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {self.size} scale {self.scale}\n")
            f.write(f"xwayland force\nexec {self.tell_display}\n" if self.x11 else "xwayland disable\n")
        os.chmod(config, 0o644)
        self.spawn(*self.as_user, "env", "-i", "XDG_RUNTIME_DIR=" + self.runtime, "HOME=" + self.runtime,
                   "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman", "sway", "-c", config)
        sockets = wait_for(lambda: glob.glob(self.runtime + "/sway-ipc.*.sock") and glob.glob(self.runtime + "/wayland-*[0-9]"))
        assert sockets, "sway did not start"
        self.env.update(WAYLAND_DISPLAY=sockets[0], SWAYSOCK=glob.glob(self.runtime + "/sway-ipc.*.sock")[0])
        if self.x11:
            self.xwayland()
        # A headless sway has no input devices: a keyboard that stays, so that clients bind one. There is
        # no such pointer, so nothing here clicks.
        self.spawn("wtype", "-s", "86400000", env=self.environ())
        wait_for(lambda: "virtual_keyboard" in self.swaymsg("-t", "get_seats"))

    def swaymsg(self, *args):
        return self.run("swaymsg", *args)

    def nodes(self):
        def walk(node):
            yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from walk(child)
        return list(walk(json.loads(self.swaymsg("-t", "get_tree") or "{}")))

    def node(self, window):
        # The window in sway's tree; empty while it has none, such as while it is made anew.
        return next((n for n in self.nodes() if str(n["id"]) == window), {})

    def windows(self, title):
        return [str(n["id"]) for n in self.nodes() if n.get("name") == title and n.get("pid")]

    def client(self, window):
        # The window's content on the screen, in device pixels.
        node = self.node(window)
        rect, inner = node.get("rect", {"x": 0, "y": 0}), node.get("window_rect", {"x": 0, "y": 0, "width": 0, "height": 0})
        return tuple(round(v * self.scale) for v in (rect["x"] + inner["x"], rect["y"] + inner["y"],
                                                      inner["width"], inner["height"]))

    def native_client(self, window):
        # The app id when the window is a native client (xdg-shell), not one through XWayland.
        node = self.node(window)
        return node.get("shell") == "xdg_shell" and node.get("app_id")

    def set_scale(self, scale):
        self.swaymsg("output", "HEADLESS-1", "scale", str(scale))
        self.scale = scale

    def move(self, window, *where):
        # In sway's words: "center", or x and y in logical pixels.
        self.swaymsg(f"[con_id={window}]", "move", "position", *map(str, where))

    def shot(self):
        return from_ppm(subprocess.run(["grim", "-t", "ppm", "-"], capture_output=True, env=self.environ()).stdout)

    def keys(self, window, *keys):
        # Keys by their X names; "shift+Tab" holds shift. An X11 window takes them from its X server.
        self.swaymsg(f"[con_id={window}]", "focus")
        if self.x11:
            return self.run("xdotool", "key", "--delay", "50", *keys)
        for key in keys:
            *held, name = key.split("+")
            self.run("wtype", *[a for m in held for a in ("-M", m)], "-k", name, *[a for m in held for a in ("-m", m)])


class Gnome(Wayland):
    # GNOME Shell, headless, on one virtual monitor, with a session bus and a stand-in system bus of its own.
    # A test extension turns on the shell's unsafe mode, so that Eval lists, moves and reads windows, and
    # types and clicks through virtual devices of the shell's own seat.
    SETTINGS = ("[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n[org/gnome/shell]\n"
                "enabled-extensions=['tests@tonalyx']\ndisable-extension-version-validation=true\n"
                "welcome-dialog-last-shown-version='999'\n[org/gnome/desktop/notifications]\nshow-banners=false\n")
    # Its virtual devices are made before the first client binds the seat; Clutter counts in microseconds.
    EXTENSION = ("import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';\nimport C from 'gi"
                 "://Clutter';\nimport GLib from 'gi://GLib';\nconst now = GLib.get_monotonic_time;\nexport default class extends Extension { enable() "
                 "{ global.context.unsafe_mode = true; const seat = C.get_default_backend().get_default_seat(), keys = "
                 "seat.create_virtual_device(C.InputDeviceType.KEYBOARD_DEVICE), pointer = seat.create_virtual_device(C."
                 "InputDeviceType.POINTER_DEVICE); globalThis.tonalyx = {keys(names) { for (const s of [1, 0]) for (const "
                 "n of s ? names : names.toReversed()) keys.notify_keyval(now(), C['KEY_' + n], s); }, mouse(x, y, "
                 "buttons) { pointer.notify_absolute_motion(now(), x, y); for (const s of buttons) pointer.notify_button("
                 "now(), C.BUTTON_PRIMARY, s); }, window(id) { return global.display.list_all_windows().find(w => w."
                 "get_id() == id); }}; } disable() {} }\n")

    def start_compositor(self):
        home = self.runtime
        for name, text in [("config/glib-2.0/settings/keyfile", self.SETTINGS), ("data/gnome-shell/extensions/tests@tonalyx"
                           "/metadata.json", '{"uuid": "tests@tonalyx", "name": "tests", "description": "tests", '
                           '"shell-version": ["48"]}'), ("data/gnome-shell/extensions/tests@tonalyx/extension.js", self.EXTENSION)]:
            os.makedirs(os.path.dirname(os.path.join(home, name)), exist_ok=True)
            open(os.path.join(home, name), "w").write(text)
        if self.as_user:
            subprocess.run(["chown", "-R", f"{NOBODY}:{NOBODY}", home])
        self.start_bus()
        self.spawn(*self.as_user, "env", "-i", "XDG_RUNTIME_DIR=" + home, "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                   "XDG_DATA_HOME=" + home + "/data", "GSETTINGS_BACKEND=keyfile", *[f"{k}={v}" for k, v in self.bus.items()],
                   "gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor", self.size)
        assert wait_for(lambda: self.eval("true")), "GNOME Shell did not start"
        wait_for(lambda: self.eval("Main.layoutManager._startingUp") is False)  # pointers reach no client before
        self.eval("Main.overview.hide()")
        self.env["WAYLAND_DISPLAY"] = os.path.join(home, "wayland-0")
        self.set_scale(self.scale)

    def eval(self, code):
        # The value of JavaScript run in the shell, or None where it fails.
        out = self.call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell.Eval", code)
        ok, value = ast.literal_eval(out.replace("(true,", "(True,").replace("(false,", "(False,")) if out else (0, 0)
        return json.loads(value) if ok and value else None

    def set_scale(self, scale):
        self.on_bus("gdctl", "set", "--logical-monitor", "--primary", "--scale", str(scale), "--monitor", "Meta-0")
        self.scale = scale

    def windows(self, title):
        return self.eval(f"global.display.list_all_windows().filter(w => w.get_title() == {json.dumps(title)}).map(w => "
                         "String(w.get_id()))") or []

    def client(self, window):
        # GNOME draws no frames: the window's own frame surrounds the form, which is found on the screen.
        corner = self.shot().form()
        return corner and (*corner, round(544 * self.scale), round(432 * self.scale))

    def move(self, window, x, y):
        self.eval(f"tonalyx.window({window}).move_frame(true, {x}, {y})")

    def shot(self):
        path = os.path.join(self.runtime, "shot.png")
        self.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot.Screenshot",
                  "false", "false", path)
        return from_ppm(subprocess.run(["pngtopnm", path], capture_output=True).stdout)

    def keys(self, window, *keys):
        self.eval(f"Main.activateWindow(tonalyx.window({window}))")
        for key in keys:
            self.eval(f"tonalyx.keys({json.dumps([{'shift': 'Shift_L'}.get(k, k) for k in key.split('+')])})")

    def mouse(self, x, y, *then):
        states = {"click": [1, 0], "mousedown": [1], "mouseup": [0]}.get(then and then[0], [])
        self.eval(f"tonalyx.mouse({x / self.scale}, {y / self.scale}, {states})")


class Kwin(Wayland):
    # KWin (KDE Plasma's compositor) in a window of an Xvfb of its own, as its developers run it nested:
    # no GPU needed. Its window shows the output at device pixels, looked at with xwd and typed at with
    # xdotool. Scripts through its D-Bus list and move windows, and print what they find into its log.
    def start_compositor(self):
        width, height = map(int, self.size.split("x"))
        self.host = {**os.environ, "DISPLAY": xvfb(self, f"{round(width * self.scale)}x{round(height * self.scale)}")}
        # A copy without the file capability of the installed one, which a container refuses to start.
        kwin = shutil.copy(shutil.which("kwin_wayland"), self.work)
        self.start_bus()
        self.log, self.scripts = os.path.join(self.work, "kwin.log"), 0
        # XWayland at device pixels, as with "Legacy applications: apply scaling themselves". KWin 5 takes
        # the output's scale from its command line, KWin 6 from its configuration.
        open(os.path.join(self.runtime, "kwinrc"), "w").write(f"[Xwayland]\nScale={self.scale}\n")
        output = {"connectorName": "X11-0", "scale": self.scale, "mode": {"width": round(width * self.scale),
                  "height": round(height * self.scale), "refreshRate": 60000}}
        setup = {"lidClosed": False, "outputs": [{"enabled": True, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}
        json.dump([{"name": "outputs", "data": [output]}, {"name": "setups", "data": [setup]}],
                  open(os.path.join(self.runtime, "kwinoutputconfig.json"), "w"))
        subprocess.run(["chown", "-R", f"{NOBODY}:{NOBODY}", self.runtime]) if self.as_user else None
        self.spawn(*self.as_user, "env", "-i", "XDG_RUNTIME_DIR=" + self.runtime, "HOME=" + self.runtime,
                   "XDG_CONFIG_HOME=" + self.runtime, *[f"{k}={v}" for k, v in self.bus.items()],
                   "QT_LOGGING_RULES=js.debug=true", kwin, "--x11-display", self.host["DISPLAY"], "--width", str(width),
                   "--height", str(height), "--scale", str(self.scale), "--socket", "wayland-0",
                   *(["--xwayland", self.tell_display] if self.x11 else []), stderr=open(self.log, "w"))
        self.env["WAYLAND_DISPLAY"] = os.path.join(self.runtime, "wayland-0")
        assert wait_for(lambda: self.script("return 1") == 1), "KWin did not start"
        if self.x11:
            self.xwayland()
            # The density Plasma gives X11 programs that scale themselves, once KWin 6 has loaded the system's
            # X resources in place of any (KWin 5 loads none).
            wait_for(lambda: self.run("xrdb", "-query"), 3)
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {round(96 * self.scale)}\n", text=True, env=self.environ())

    def script(self, body):
        # What the body of a JavaScript function returns, run in KWin, or None where it fails. ECMAScript as
        # Qt 5 knows it, for KWin 5; KWin 6 names a script's object /Scripting/ScriptN, KWin 5 /N.
        self.scripts += 1
        mark, path = f"tonalyx-{self.scripts}:", os.path.join(self.work, f"{self.scripts}.js")
        open(path, "w").write("const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();\n"
                              "const find = id => windows.find(w => String(w.internalId) == id);\n"
                              f"print('{mark}' + JSON.stringify([(() => {{ {body} }})()]));\n")
        number = self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.loadScript", path, mark).strip("(,)\n")
        for script in (f"/Scripting/Script{number}", f"/{number}"):
            self.call("org.kde.KWin", script, "org.kde.kwin.Script.run")
        line = number and wait_for(lambda: next((l for l in open(self.log) if mark in l), None), 5)
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting.unloadScript", mark)
        return json.loads(line.split(mark, 1)[1])[0] if line else None

    def windows(self, title):
        return self.script(f"return windows.filter(w => w.caption == {json.dumps(title)}).map(w => String(w.internalId))") or []

    def client(self, window):
        # The form on the screen, in device pixels. KWin knows the window's surface (its logical place times
        # the scale), in which Qt draws its own frame where KWin has none to offer (KWin 6 without Breeze):
        # the form's corner is found from its first patch (a run of its gray longer than any in the frame's
        # icon), left and up within the surface.
        rect = self.script(f"const r = find('{window}').clientGeometry || find('{window}').frameGeometry; "
                           "return [r.x, r.y, r.width, r.height]")
        if not rect:
            return None
        left, top, width, height = (round(v * self.scale) for v in rect)
        shot = self.shot()
        x, y = next((p for p in shot.find((128,) * 3, round(30 * self.scale)) if left <= p[0] < left + width and top <= p[1] < top + height),
                    (None, None))
        if x is None:
            return None
        while x > left and shot.rgb(x - 1, y) == (0, 0, 0):
            x -= 1
        while y > top and shot.rgb(x, y - 1) == (0, 0, 0):
            y -= 1
        return x, y, round(544 * self.scale), round(432 * self.scale)

    def move(self, window, x, y):
        self.script(f"const w = find('{window}'); w.frameGeometry = {{x: {x}, y: {y}, width: w.frameGeometry.width, "
                    "height: w.frameGeometry.height}")

    def shot(self):
        # KWin hands a frame to its window in parts: a screenshot counts once the next one is the same.
        shots = [xwd(self.host)]
        wait_for(lambda: shots.insert(0, xwd(self.host)) or shots.pop().data == shots[0].data, 10)
        return shots[0]

    def keys(self, window, *keys):
        run("xdotool", "search", "--name", "Wayland Compositor", "windowfocus", "--sync", env=self.host)
        run("xdotool", "key", "--delay", "50", *keys, env=self.host)
