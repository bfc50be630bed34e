#!/usr/bin/python3
"""The desktop benchmark: Vantopad, VPDialer and the plain Qt floors side by side in one run.

Started by bench/desktop/run, which builds everything first. Every program runs in a throw-away
home with a recording tel: handler, under its own Xvfb (no window manager) and offscreen, with a
private PulseAudio null sink where PulseAudio can start. Prints the tables with the ratios to the
floors and PASS or MISS for each goal.
"""

import argparse
import json
import math
import os
import platform
import select
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FIELD_TIMEOUT = -1  # the harness's value for a press whose repaint never came

PROGRAMS = {
    # name: (path in the build, arguments, field object name, keys that clear the field)
    "floor": ("bench/desktop/qt_keypad_min", [], "field", "Escape"),
    "floor_keys": ("bench/desktop/qt_keypad_min", ["--keys"], "field", "Escape"),
    "floor_edit": ("bench/desktop/qt_keypad_min", ["--line-edit"], "field", "ctrl+a,BackSpace"),
    "vantopad": ("app/vantopad", [], "numText", "Escape"),
    "vpdialer": ("widget/vpdialer", [], "numTextField", "ctrl+a,BackSpace"),
}


def log(text):
    print(text, file=sys.stderr, flush=True)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def port_is_free(port):
    with socket.socket() as probe:
        try:
            probe.bind(("127.0.0.1", port))
        except OSError:
            return False
    return True


class BlackHole:
    """A local service that accepts every connection and never answers."""

    def __init__(self, port):
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(64)
        self.listener.settimeout(0.1)
        self.held = []
        self.stopping = False
        self.thread = threading.Thread(target=self.accept, daemon=True)
        self.thread.start()

    def accept(self):
        while not self.stopping:
            try:
                connection, _ = self.listener.accept()
                self.held.append(connection)
            except socket.timeout:
                pass
            except OSError:
                return

    def close(self):
        self.stopping = True
        self.thread.join(2)
        for connection in self.held:
            connection.close()
        self.listener.close()


class Sandbox:
    """Throw-away home and XDG folders, the tel: handler, Xvfb and PulseAudio; all stopped at the
    end."""

    def __init__(self, keep):
        self.work = tempfile.mkdtemp(prefix="vp-desktop-bench-")
        self.keep = keep
        self.processes = []
        self.env = self.make_environment()
        self.display = None
        self.pulse = None

    def make_environment(self):
        work = self.work
        home = os.path.join(work, "home")
        env = dict(os.environ)
        for name in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "WAYLAND_DISPLAY", "LC_ALL",
                     "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "QT_SCALE_FACTOR",
                     "QT_QPA_PLATFORMTHEME", "LD_PRELOAD"):
            env.pop(name, None)
        env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_CONFIG_DIRS": os.path.join(work, "etc"),
            "XDG_DATA_DIRS": "/usr/share",
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "LANG": "C.UTF-8",
            "LC_TELEPHONE": "en_US.UTF-8",
            # No sound server unless ours runs; never one started on demand.
            "PULSE_SERVER": "unix:" + os.path.join(work, "pulse", "native"),
            "PULSE_CLIENTCONFIG": os.path.join(work, "pulse-client.conf"),
        })
        for folder in (env["XDG_CONFIG_HOME"] + "/vantopad", env["XDG_DATA_HOME"] + "/applications",
                       env["XDG_CONFIG_DIRS"], os.path.join(work, "pulse")):
            os.makedirs(folder, exist_ok=True)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        with open(env["PULSE_CLIENTCONFIG"], "w") as config:
            config.write("autospawn = no\n")
        # Calls go to a handler that only writes the URL down.
        self.dialled = os.path.join(work, "dialled")
        dialler = os.path.join(work, "dialler")
        with open(dialler, "w") as script:
            script.write("#!/bin/sh\nprintf '%%s\\n' \"$1\" >> '%s'\n" % self.dialled)
        os.chmod(dialler, 0o755)
        with open(os.path.join(env["XDG_DATA_HOME"], "applications/bench-dialler.desktop"), "w") as entry:
            entry.write("[Desktop Entry]\nType=Application\nName=Bench Dialler\n"
                        "Exec=%s %%u\nMimeType=x-scheme-handler/tel;\n" % dialler)
        subprocess.run(["xdg-mime", "default", "bench-dialler.desktop", "x-scheme-handler/tel"],
                       env=env, check=False, timeout=20)
        return env

    def reset_settings(self, sound):
        """Fresh preferences: the release note already seen, a number to redial, and the key
        sounds on, off or (None) as a new user has them."""
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "vantopad")
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        with open(os.path.join(folder, "com.vantopadDefaults.ini"), "w") as suite:
            suite.write('[General]\nlastNumber="5551234567"\nopenedYet0556="YES"\n')
        if sound is not None:
            with open(os.path.join(folder, "vantopad.ini"), "w") as own:
                own.write("[General]\nsound=%s\n" % ("true" if sound else "false"))

    def calls(self):
        try:
            with open(self.dialled) as handled:
                return len(handled.read().splitlines())
        except FileNotFoundError:
            return 0

    def start_xvfb(self):
        reader, writer = os.pipe()
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        os.close(writer)
        ready, _, _ = select.select([reader], [], [], 15)
        number = os.read(reader, 64).decode().strip() if ready else ""
        os.close(reader)
        if not number:
            raise SystemExit("bench: Xvfb did not start")
        self.display = ":" + number

    def start_bus(self):
        """A session bus of the run's own, which every program started afterwards uses: the
        programs keep one instance through it, as on a desktop, and none autolaunches a bus that
        outlives the run."""
        if not shutil.which("dbus-daemon"):
            raise SystemExit("bench: dbus-daemon is not installed")
        path = os.path.join(self.work, "bus")
        process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
             "--address=unix:path=" + path],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(process)
        ready, _, _ = select.select([process.stdout], [], [], 15)
        address = process.stdout.readline().strip() if ready else ""
        if not address:
            raise SystemExit("bench: the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def left_running(self):
        """Processes still running with the run's home: started by the run (a program, or what a
        program started) and not stopped."""
        home = ("HOME=" + self.env["HOME"]).encode()
        left = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    if home not in environ.read().split(b"\0"):
                        continue
                with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                    command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            except OSError:
                continue
            if command:  # a zombie has none, and goes with its parent
                left.append("%s %s" % (entry, command))
        return left

    def start_pulse(self):
        """A private PulseAudio with a null sink; returns why not where it cannot start."""
        if not shutil.which("pulseaudio"):
            return "pulseaudio is not installed"
        folder = os.path.join(self.work, "pulse")
        socket_path = os.path.join(folder, "native")
        env = dict(self.env, HOME=folder, XDG_RUNTIME_DIR=folder, PULSE_RUNTIME_PATH=folder,
                   PULSE_STATE_PATH=folder)
        env.pop("PULSE_SERVER")
        process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-exit", "--log-target=stderr",
             "-L", "module-null-sink sink_name=bench",
             "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % socket_path],
            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "log"), "w"))
        self.processes.append(process)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline and process.poll() is None:
            answer = subprocess.run(["pactl", "-s", "unix:" + socket_path, "info"],
                                    capture_output=True, text=True, timeout=10, check=False)
            if answer.returncode == 0 and "Default Sink: bench" in answer.stdout:
                self.pulse = process
                return None
            time.sleep(0.2)
        return "PulseAudio did not start (see %s/log)" % folder

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if not self.keep:
            shutil.rmtree(self.work, ignore_errors=True)


class Bench:
    def __init__(self, args, sandbox):
        self.args = args
        self.sandbox = sandbox
        self.build = os.path.abspath(args.build)
        self.harness = os.path.join(self.build, "bench/desktop/vp_bench_run")
        self.probe = os.path.join(self.build, "bench/desktop/libvp_bench_probe.so")
        self.geometry = {}
        self.notes = []
        self.held = 0

    def run(self, program, x11, steps=(), probe_steps=None, sound=None, linger=0, timeout=60):
        path, arguments, field, clear = PROGRAMS[program]
        self.sandbox.reset_settings(sound)
        env = dict(self.sandbox.env)
        command = [self.harness, "--period", str(self.args.period), "--linger", str(linger),
                   "--timeout", str(timeout * 1000), "--clear", clear]
        if x11:
            env.update(DISPLAY=self.sandbox.display, QT_QPA_PLATFORM="xcb")
            command.append("--x11")
            places = self.geometry.get(program, {})
            if field in places:
                command += ["--field", ",".join(map(str, places[field]))]
            for name, (x, y, width, height) in places.items():
                command += ["--place", "%s=%d,%d" % (name, x + width // 2, y + height // 2)]
        else:
            env["QT_QPA_PLATFORM"] = "offscreen"
            env.pop("DISPLAY", None)
        if probe_steps is not None:
            command += ["--probe", self.probe]
            env.update(VP_PROBE_STEPS=" ".join(probe_steps), VP_PROBE_FIELD=field,
                       VP_PROBE_CLEAR=clear.replace(",", " "), VP_PROBE_PERIOD=str(self.args.period))
        command += list(steps) + ["--", os.path.join(self.build, path)] + arguments
        finished = subprocess.run(command, env=env, capture_output=True, text=True,
                                  timeout=timeout + 30, check=False)
        try:
            result = json.loads(finished.stdout.strip().splitlines()[-1])
        except (IndexError, ValueError):
            raise SystemExit("bench: the harness failed on %s: %s" % (program, finished.stderr[-2000:]))
        if self.args.raw:
            with open(self.args.raw, "a") as raw:
                raw.write(json.dumps({"program": program, "x11": x11, "sound": sound,
                                      "steps": list(steps) or probe_steps, "result": result}) + "\n")
        for error in result["errors"]:
            self.notes.append("%s (%s): %s" % (program, "Xvfb" if x11 else "offscreen", error))
        return result

    def calibrate(self):
        """Where each program's field and buttons are in its window, from the probe under X."""
        for program in ("floor_keys", "floor_edit", "vantopad", "vpdialer"):
            result = self.run(program, True, probe_steps=["geometry"], linger=200)
            places = {}
            for line in result["geometry"]:
                name, x, y, width, height = line.split()
                places[name] = (int(x), int(y), int(width), int(height))
            if PROGRAMS[program][2] not in places:
                raise SystemExit("bench: no field found in %s" % program)
            self.geometry[program] = places

    def startup(self):
        """exec → map, exec → first paint, peak RSS; each round runs every program once."""
        figures = {}
        for round_number in range(self.args.rounds):
            log("start-up round %d/%d" % (round_number + 1, self.args.rounds))
            for program in ("floor", "vantopad", "vpdialer"):
                x = self.run(program, True, linger=self.args.linger)
                off = self.run(program, False, probe_steps=[], linger=self.args.linger)
                for key, value in (("map_x11", x["map_ms"]), ("paint_x11", x["paint_ms"]),
                                   ("rss_x11", x["maxrss_kb"] / 1024),
                                   ("paint_off", off["paint_ms"]),
                                   ("rss_off", off["maxrss_kb"] / 1024)):
                    if value is not None and value >= 0:
                        figures.setdefault((program, key), []).append(value)
        return figures

    def keys(self, with_sound):
        """key → pixels over the presses, under X and offscreen."""
        n = self.args.presses
        changing = "type:changing:1234567890:%d" % n
        same = "type:same:5:%d" % n
        runs = [("floor_keys", None, [changing, same]),
                ("vantopad", False, [changing, same]),
                ("vpdialer", None, [changing]),
                ("floor_edit", None, [changing])]
        if with_sound:
            runs.append(("vantopad", True, [changing, same]))
        series = {}
        for x11 in (True, False):
            for program, sound, typing in runs:
                log("key presses: %s%s, %s" % (program, " with sound" if sound else "",
                                               "Xvfb" if x11 else "offscreen"))
                steps = ["focus", "settle:500"] + typing
                if x11:
                    result = self.run(program, True, steps=steps, sound=sound, timeout=300)
                else:
                    result = self.run(program, False, probe_steps=steps, sound=sound, timeout=300)
                for label, values in result["series"].items():
                    series[(program, bool(sound), label, x11)] = values
        return series

    def network(self):
        """The flows against a refusing and a black-holed service, under X."""
        port = self.args.port
        flows = {
            # The focus repaints the field: the first timed press comes after that repaint.
            "vantopad": ["focus", "settle:200", "stream:launch:%d" % self.args.stream, "key:Return",
                         "stream:call:%d" % self.args.stream, "key:ctrl+r",
                         "stream:redial:%d" % self.args.stream],
            "vpdialer": ["focus", "settle:200", "stream:launch:%d" % self.args.stream, "key:Return",
                         "stream:call:%d" % self.args.stream, "click:redialButton",
                         "stream:redial:%d" % self.args.stream],
        }
        # The floors call no service: their first key after launch, beside the programs' with the
        # service refusing.
        floor_flow = ["focus", "settle:200", "stream:launch:%d" % self.args.stream]
        figures = {}
        for service in ("refused", "blackholed"):
            hole = None
            if service == "blackholed":
                hole = BlackHole(port)
            elif not self.refuses(port):
                self.notes.append("port %d answers: the refused rows are not a refused service" % port)
            try:
                for round_number in range(self.args.net_rounds):
                    log("network, %s service, round %d/%d" % (service, round_number + 1,
                                                               self.args.net_rounds))
                    if service == "refused":
                        for program in ("floor_keys", "floor_edit"):
                            result = self.run(program, True, steps=floor_flow, timeout=120)
                            launch = first(result["series"].get("launch"))
                            if launch is not None:
                                figures.setdefault((program, service, "launch"), []).append(
                                    math.inf if launch < 0 else launch)
                    for program, steps in flows.items():
                        calls = self.sandbox.calls()
                        result = self.run(program, True, steps=steps, sound=False, timeout=120)
                        placed = self.sandbox.calls() - calls
                        if placed != 2:
                            self.notes.append("%s, %s service: the tel: handler got %d of 2 calls"
                                              % (program, service, placed))
                        series = result["series"]
                        values = {
                            "paint_after_map": (result["paint_ms"] - result["map_ms"])
                            if result["paint_ms"] is not None and result["map_ms"] is not None else None,
                            "launch": first(series.get("launch")),
                            "call": first(series.get("call")),
                            "redial": first(series.get("redial")),
                            "stall": max((v for s in series.values() for v in s), default=None,
                                         key=lambda v: math.inf if v < 0 else v),
                        }
                        for key, value in values.items():
                            if value is not None:
                                figures.setdefault((program, service, key), []).append(
                                    math.inf if value < 0 else value)
                        presses = [v for s in series.values() for v in s]
                        figures.setdefault((program, service, "presses"), []).extend(presses)
            finally:
                if hole:
                    hole.close()
                    self.held = len(hole.held)
        return figures

    @staticmethod
    def refuses(port):
        try:
            socket.create_connection(("127.0.0.1", port), 1).close()
        except ConnectionRefusedError:
            return True
        except OSError:
            return False
        return False


def first(values):
    return values[0] if values else None


def percentile(values, fraction):
    """Nearest rank; a press that never repainted counts as longer than any other."""
    ordered = sorted(math.inf if v < 0 else v for v in values)
    if not ordered:
        return None
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def ms(value):
    if value is None:
        return "–"
    if value == math.inf:
        return "never"
    return "%.2f ms" % value if value < 100 else "%.0f ms" % value


def ratio(value, floor):
    if value is None or floor is None or floor <= 0 or value == math.inf:
        return None
    return value / floor


def times(value):
    if value is None:
        return "–"
    if value >= 10:
        return "%.0f×" % value
    return "%.2f×" % value if value >= 0.01 else "%.3f×" % value


class Report:
    def __init__(self):
        self.lines = []
        self.goals = []
        self.verdicts = []

    def add(self, text=""):
        self.lines.append(text)

    def table(self, header, rows):
        self.add("| " + " | ".join(header) + " |")
        self.add("|" + "|".join("---" if i == 0 else "---:" for i in range(len(header))) + "|")
        for row in rows:
            self.add("| " + " | ".join(row) + " |")
        self.add()

    def goal(self, text, value, limit, unit="×", why=""):
        if value is None:
            self.goals.append("- %s: not measured" % text)
            return
        if value == math.inf:
            self.goals.append("- %s: never repainted — MISS" % text)
            self.verdicts.append(False)
            return
        if unit == "×":
            shown, over = times(value), times(value - limit)
        else:
            shown, over = ms(value), ms(value - limit)
        verdict = "PASS" if value <= limit else "MISS by " + over
        self.goals.append("- %s: %s (goal ≤ %s%s) — %s" % (
            text, shown, "%.1f×" % limit if unit == "×" else ms(limit), why, verdict))
        self.verdicts.append(value <= limit)


def spread(values, unit):
    if not values:
        return "–"
    middle = statistics.median(values)
    if unit == "MB":
        return "%.1f MB (%.1f–%.1f)" % (middle, min(values), max(values))
    return "%.1f ms (%.1f–%.1f)" % (middle, min(values), max(values))


def spread_ms(values):
    """Median (min–max) of times that may be never (inf)."""
    if not values:
        return "–"
    short = lambda v: "never" if v == math.inf else ("%.1f" % v if v < 100 else "%.0f" % v)
    return "%s ms (%s–%s)" % (short(statistics.median(values)), short(min(values)), short(max(values)))


def median(values):
    return statistics.median(values) if values else None


def startup_table(report, figures):
    rows = []
    goals = []
    for key, name, unit in (("map_x11", "exec → window mapped, Xvfb", "ms"),
                            ("paint_x11", "exec → first pixels, Xvfb", "ms"),
                            ("paint_off", "exec → first paint, offscreen", "ms"),
                            ("rss_x11", "peak RSS, Xvfb", "MB"),
                            ("rss_off", "peak RSS, offscreen", "MB")):
        floor = figures.get(("floor", key), [])
        row = [name, spread(floor, unit)]
        for program in ("vantopad", "vpdialer"):
            values = figures.get((program, key), [])
            r = ratio(median(values), median(floor))
            row += [spread(values, unit), times(r)]
            if key != "map_x11":
                goals.append(("%s %s" % (program_name(program), name), r, 1.3))
        rows.append(row)
    report.add("Start-up and memory: median (min–max) over %d rounds; ratio of the medians."
               % len(figures.get(("floor", "paint_off"), [])))
    report.add()
    report.table(["Figure", "floor", "Vantopad", "ratio", "VPDialer", "ratio"], rows)
    for text, value, limit in goals:
        report.goal(text, value, limit)


def program_name(program):
    return {"vantopad": "Vantopad", "vpdialer": "VPDialer"}[program]


def keys_table(report, series, with_sound, presses):
    def p(program, sound, label, x11, fraction):
        values = series.get((program, sound, label, x11))
        return percentile(values, fraction) if values else None

    def lost(program, sound, label, x11):
        return sum(1 for v in series.get((program, sound, label, x11), []) if v < 0)

    def pair(a, b):
        return "%s / %s" % (ms(a).replace(" ms", ""), ms(b))

    rows = []
    for x11 in (True, False):
        display = "Xvfb" if x11 else "offscreen"
        cases = [("changing", False, "digits 1234567890 in turn"),
                 ("same", False, "the same digit repeated")]
        if with_sound:
            cases += [("changing", True, "digits in turn, sound on"),
                      ("same", True, "the same digit, sound on")]
        for label, sound, text in cases:
            floor50, floor99 = p("floor_keys", False, label, x11, .5), p("floor_keys", False, label, x11, .99)
            v50, v99 = p("vantopad", sound, label, x11, .5), p("vantopad", sound, label, x11, .99)
            row = ["%s, %s" % (text, display), pair(floor50, floor99), pair(v50, v99),
                   "%s / %s" % (times(ratio(v50, floor50)), times(ratio(v99, floor99)))]
            if label == "changing" and not sound:
                e50, e99 = p("floor_edit", False, label, x11, .5), p("floor_edit", False, label, x11, .99)
                d50, d99 = p("vpdialer", False, label, x11, .5), p("vpdialer", False, label, x11, .99)
                row += [pair(e50, e99), pair(d50, d99),
                        "%s / %s" % (times(ratio(d50, e50)), times(ratio(d99, e99)))]
                for program, a50, f50 in (("vantopad", v50, floor50), ("vpdialer", d50, e50)):
                    report.goal("%s key → pixels p50, changing digits, %s" % (program_name(program), display),
                                ratio(a50, f50), 1.2 if x11 else 1.5)
            else:
                row += ["", "", ""]
            missing = lost("vantopad", sound, label, x11)
            if missing:
                report.goals.append("- Vantopad %s, %s: %d presses never repainted the field"
                                    % (text, display, missing))
            rows.append(row)
    report.add("Key → pixels, p50 / p99 over %d presses (Xvfb: XTest key press to the first XDamage "
               "of the number field; offscreen: key event to the end of the field's repaint). "
               "Floors: the keypad with its keys wired (Vantopad), a bare QLineEdit (VPDialer)."
               % presses)
    report.add()
    report.table(["Key → pixels", "floor", "Vantopad", "ratio", "floor (QLineEdit)", "VPDialer",
                  "ratio"], rows)


def over_a_frame(figures, program, service):
    """How many of all the presses took longer than 16 ms."""
    presses = figures.get((program, service, "presses"), [])
    slow = sum(1 for v in presses if v < 0 or v > 16)
    return " (%d of %d over 16 ms)" % (slow, len(presses)) if presses else ""


def first_key_table(report, figures):
    """The first key after launch against the floors' (the service refusing)."""
    cells = []
    for program, floor in (("vantopad", "floor_keys"), ("vpdialer", "floor_edit")):
        floor_values = figures.get((floor, "refused", "launch"), [])
        values = figures.get((program, "refused", "launch"), [])
        r = ratio(median(values), median(floor_values))
        cells += [spread_ms(floor_values), spread_ms(values), times(r)]
        report.goal("%s first key after launch → pixels, Xvfb" % program_name(program), r, 1.5)
    report.add("The first key after launch: key → paint of the first press 0.2 s after the first "
               "paint, median (min–max) over the rounds, under Xvfb, the service refusing; "
               "floors as for the key presses.")
    report.add()
    report.table(["Figure", "floor", "Vantopad", "ratio", "floor (QLineEdit)", "VPDialer", "ratio"],
                 [["first key after launch → pixels"] + cells])


def network_table(report, figures, held):
    rows = []
    for key, name in (("paint_after_map", "map → first paint"),
                      ("launch", "key → paint after launch"),
                      ("call", "key → paint after a call"),
                      ("redial", "key → paint after redial"),
                      ("stall", "longest key → paint (event-loop stall)")):
        row = [name]
        for program in ("vantopad", "vpdialer"):
            refused_values = figures.get((program, "refused", key), [])
            holed_values = figures.get((program, "blackholed", key), [])
            if key == "stall":
                refused = max(refused_values, default=None)
                holed = max(holed_values, default=None)
                cells = [ms(refused) + over_a_frame(figures, program, "refused"),
                         ms(holed) + over_a_frame(figures, program, "blackholed")]
            else:
                refused, holed = median(refused_values), median(holed_values)
                cells = [spread_ms(refused_values), spread_ms(holed_values)]
            r = ratio(holed, refused)
            if holed == math.inf:
                r = math.inf
            row += cells + [times(r) if r != math.inf else "∞"]
            # Not worse black-holed than refused: a median no slower than the slowest refused
            # round; the longest stall, already the worst of all rounds, no longer than the
            # refused one or a frame (16 ms), whichever is longer.
            if key == "stall":
                limit = None if refused is None else max(refused, 16)
                why = ", the refused stall or a frame, whichever is longer"
            else:
                limit = max(refused_values, default=None)
                why = ", the slowest refused round"
            if limit is None or limit == math.inf:
                report.goal("%s %s, black-holed against refused" % (program_name(program), name),
                            None, 0)
            else:
                report.goal("%s %s, black-holed against refused" % (program_name(program), name),
                            holed, limit, unit="ms", why=why)
        rows.append(row)
    report.add("Against the service: median (min–max) over the rounds (the stall: the longest over all "
               "rounds), under Xvfb, VPDialer's panel as a window, key sounds off; the black hole "
               "held %d connections." % held)
    report.add()
    report.table(["Figure", "Vantopad refused", "black-holed", "ratio", "VPDialer refused",
                  "black-holed", "ratio"], rows)


def describe_machine(build):
    cpu = platform.processor() or "unknown CPU"
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    commit = subprocess.run(["git", "-C", os.path.dirname(os.path.abspath(__file__)), "describe",
                             "--always", "--dirty"], capture_output=True, text=True,
                            check=False).stdout.strip()
    return "%s, %d CPUs, load average %.1f at the start, nice %d; Qt %s; commit %s; %s" % (
        cpu, os.cpu_count(), os.getloadavg()[0], os.nice(0), qt_version(), commit or "unknown",
        time.strftime("%Y-%m-%d %H:%M UTC", time.gmtime()))


def qt_version():
    answer = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                            capture_output=True, text=True, check=False)
    return answer.stdout.strip() or "unknown"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", help="build folder with the programs and the harness")
    parser.add_argument("--port", type=int, help="the port the programs were built to call")
    parser.add_argument("--rounds", type=int, default=10, help="start-up rounds (10)")
    parser.add_argument("--presses", type=int, default=200, help="key presses per series (200)")
    parser.add_argument("--period", type=int, default=160,
                        help="ms from one key press to the next (160, past the 150 ms press picture)")
    parser.add_argument("--linger", type=int, default=1000,
                        help="ms a program stays after its first paint in the start-up rounds (1000)")
    parser.add_argument("--net-rounds", type=int, default=10, help="rounds against the service (10)")
    parser.add_argument("--stream", type=int, default=1000,
                        help="ms of key presses after launch, a call and redial (1000)")
    parser.add_argument("--skip", action="append", default=[], choices=["startup", "keys", "network"])
    parser.add_argument("--out", help="also write the report to this file")
    parser.add_argument("--raw", help="append every run's steps and measurements to this file (JSON lines)")
    parser.add_argument("--keep", action="store_true", help="keep the throw-away folder")
    parser.add_argument("--free-port", action="store_true", help="print a free local port and exit")
    parser.add_argument("--port-free", type=int, help="exit 0 when this local port is free")
    args = parser.parse_args()
    if args.free_port:
        print(free_port())
        return 0
    if args.port_free is not None:
        return 0 if port_is_free(args.port_free) else 1
    if not args.build or not args.port:
        parser.error("--build and --port are needed")

    # Stopped from outside, it still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("bench: stopped"))
    sandbox = Sandbox(args.keep)
    try:
        sandbox.start_xvfb()
        sandbox.start_bus()
        no_sound = sandbox.start_pulse()
        bench = Bench(args, sandbox)
        if no_sound:
            bench.notes.append("sound-on rows skipped: " + no_sound)
        if not Bench.refuses(args.port):
            bench.notes.append("port %d is not refusing: a service is listening there" % args.port)
        bench.calibrate()
        report = Report()
        report.add("Desktop benchmark: " + describe_machine(args.build))
        report.add("Service: http://127.0.0.1:%d, refusing (start-up and keys)%s."
                   % (args.port, "" if no_sound else "; PulseAudio null sink running"))
        report.add()
        if "startup" not in args.skip:
            startup_table(report, bench.startup())
        if "keys" not in args.skip:
            keys_table(report, bench.keys(not no_sound), not no_sound, args.presses)
        if "network" not in args.skip:
            figures = bench.network()
            first_key_table(report, figures)
            network_table(report, figures, bench.held)
        report.add("Goals (ratios to the floor in the same run):")
        report.add()
        report.lines += report.goals
        report.add()
        report.add("%d of %d goals met." % (sum(report.verdicts), len(report.verdicts)))
        if bench.notes:
            report.add()
            report.add("Notes:")
            report.lines += ["- " + note for note in dict.fromkeys(bench.notes)]
        text = "\n".join(report.lines) + "\n"
        print(text)
        if args.out:
            with open(args.out, "w") as out:
                out.write(text)
    finally:
        sandbox.close()
        # What a program started on the bus (the accessibility bus) goes once the bus has gone.
        deadline = time.monotonic() + 5
        left = sandbox.left_running()
        while left and time.monotonic() < deadline:
            time.sleep(0.2)
            left = sandbox.left_running()
        if left:
            text = "bench: still running after the run:\n" + "\n".join("  " + p for p in left)
            log(text)
            if args.out and os.path.exists(args.out):
                with open(args.out, "a") as out:
                    out.write("\n" + text + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
