#!/usr/bin/env python3
"""Measures the game's window and a bare SDL window, in turns, on a private X server. See docs/speed.md."""

import argparse
import contextlib
import mmap
import os
import statistics
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 800, 480
SECONDS_TO_COVER = 5  # the preloader is over by then, and all the art is ready
SECONDS_SAMPLED = 4


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


class Screen:
    """An X server's display, whose pixels lie in a file in the XWD format."""

    def __init__(self, number, file):
        self.environment = {**os.environ, "DISPLAY": f":{number}", "SDL_VIDEODRIVER": "x11"}
        with open(file, "rb") as stream:
            self.dump = mmap.mmap(stream.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack_from(">20I", self.dump)
        header_size, row_size, colours = header[0], header[12], header[19]
        self.middle = header_size + 12 * colours + row_size * (HEIGHT // 2) + 4 * (WIDTH // 2)

    def wait_until(self, lit):
        deadline = time.monotonic() + 20
        while any(self.dump[self.middle : self.middle + 3]) != lit:
            if time.monotonic() > deadline:
                raise SystemExit("the window did not " + ("show a picture" if lit else "go away"))
            time.sleep(0.001)

    def hide(self, title):
        subprocess.run(["xdotool", "search", "--name", title, "windowunmap"], env=self.environment, check=True)
        self.wait_until(lit=False)


def cpu_seconds(pid):
    threads = Path(f"/proc/{pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def percent_of_core(pid):
    before = cpu_seconds(pid)
    time.sleep(SECONDS_SAMPLED)
    return 100 * (cpu_seconds(pid) - before) / SECONDS_SAMPLED


def peak_megabytes(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) * 1024 / 1e6


def measure(screen, command, title):
    screen.wait_until(lit=False)
    start = time.monotonic()
    with running(command, env=screen.environment) as program:
        screen.wait_until(lit=True)
        figures = {"first picture, ms": 1000 * (time.monotonic() - start)}
        time.sleep(SECONDS_TO_COVER)
        figures["CPU on the cover, %"] = percent_of_core(program.pid)
        figures["peak memory, MB"] = peak_megabytes(program.pid)
        screen.hide(title)
        figures["CPU while hidden, %"] = percent_of_core(program.pid)
        return figures


def report(bare_runs, game_runs):
    targets = {
        "first picture, ms": lambda bare: 1.3 * bare,
        "peak memory, MB": lambda bare: bare + 20,
        "CPU on the cover, %": lambda bare: bare,
        "CPU while hidden, %": lambda bare: 1,
    }
    print(f"{'median':22}{'bare':>8}{'game':>8}{'target':>8}")
    for name, target in targets.items():
        bare, game = (statistics.median(run[name] for run in runs) for runs in (bare_runs, game_runs))
        print(f"{name:22}{bare:8.1f}{game:8.1f}{target(bare):8.1f}  {'met' if game <= target(bare) else 'MISSED'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder that holds traybien and bare_window")
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    build = options.build.resolve()

    with tempfile.TemporaryDirectory() as folder:
        xvfb = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder]
        with running(xvfb, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as server:
            screen = Screen(int(server.stdout.readline()), Path(folder, "Xvfb_screen0"))
            bare_runs, game_runs = [], []
            for _ in range(options.runs):
                bare_runs.append(measure(screen, [build / "bare_window"], "Bare window"))
                game_runs.append(measure(screen, [build / "traybien", "--save-dir", folder], "Tray Bien"))
    report(bare_runs, game_runs)


if __name__ == "__main__":
    main()
