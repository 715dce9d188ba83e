#!/usr/bin/python3
"""Times programs from process start to their window mapped and painted on an X server.

Usage: startup_probe.py --display :N [--runs R] name=program [name=program ...]

The programs run alternately, R times each after one warm-up run apiece that is not
counted (it fills the font and disk caches). For each run: the time from starting the
process to the MapNotify of its top-level window (under a window manager, of the frame
it maps around the program's window), the time until the program's window shows painted
pixels (the server's own background is black), and the resident set size one second
after the start. Prints every run, then the medians, and the ratios of every program to
the first one (of the medians, and the median of the rounds' own ratios with a 95% interval).
"""

import argparse
import os
import random
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay

MAP_TIMEOUT = 15.0


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def painted(window, width, height):
    # A few points spread over the window; any that is not the black background counts.
    for x, y in ((3, 3), (width // 2, height // 2), (width - 4, height - 4)):
        try:
            image = window.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        except Exception:
            return False
        if any(image.data[:3]):
            return True
    return False


def next_map(d, deadline):
    """Waits for the next MapNotify of a top-level window; returns it, or None."""
    while True:
        while d.pending_events():
            event = d.next_event()
            if event.type == X.MapNotify and not event.override:
                return event.window
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return None
        select.select([d.fileno()], [], [], min(remaining, 0.05))


def client_of(d, window):
    """The program's own window: `window`, or under a window manager the descendant of
    the frame that carries WM_STATE."""
    wm_state = d.intern_atom("WM_STATE")
    pending = [window]
    while pending:
        w = pending.pop(0)
        if w.get_full_property(wm_state, X.AnyPropertyType) is not None:
            return w
        pending.extend(w.query_tree().children)
    return window


def run_once(d, root, program, env):
    d.sync()
    while d.pending_events():
        d.next_event()
    start = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window = next_map(d, start + MAP_TIMEOUT)
        mapped = time.monotonic()
        if window is None:
            raise RuntimeError(f"{program}: no window mapped within {MAP_TIMEOUT} s")
        window = client_of(d, window)
        geometry = window.get_geometry()
        while not painted(window, geometry.width, geometry.height):
            if time.monotonic() - start > MAP_TIMEOUT:
                raise RuntimeError(f"{program}: window never painted")
            time.sleep(0.0005)
        shown = time.monotonic()
        time.sleep(max(0.0, start + 1.0 - time.monotonic()))
        rss = rss_kib(proc.pid)
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return (mapped - start) * 1000.0, (shown - start) * 1000.0, rss / 1024.0


def interval(ratios, resamples=4000):
    """A 95% interval for the median of the rounds' ratios, from resampling the rounds (a
    fixed seed, so the same runs always give the same interval). Each run varies by some
    per cent on a shared machine, so a few rounds cannot tell apart ratios a few per cent
    apart; the interval says how far the median can be trusted."""
    draw = random.Random(1)
    medians = sorted(statistics.median(draw.choices(ratios, k=len(ratios)))
                     for _ in range(resamples))
    return medians[int(resamples * 0.025)], medians[int(resamples * 0.975) - 1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--display", required=True)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("programs", nargs="+", help="name=path")
    args = parser.parse_args()
    programs = [p.split("=", 1) for p in args.programs]

    env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb")
    d = xdisplay.Display(args.display)
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)

    for name, path in programs:
        run_once(d, root, path, env)  # warm-up, not counted

    results = {name: [] for name, _ in programs}
    for i in range(args.runs):
        for name, path in programs:
            mapped, shown, rss = run_once(d, root, path, env)
            results[name].append((mapped, shown, rss))
            print(f"run {i + 1:2d} {name:8s} mapped {mapped:7.1f} ms  painted {shown:7.1f} ms"
                  f"  RSS after 1 s {rss:6.1f} MB", flush=True)

    print()
    print(f"medians over {args.runs} runs each:")
    medians = {}
    for name, _ in programs:
        rows = results[name]
        medians[name] = tuple(statistics.median(r[k] for r in rows) for k in range(3))
        m = medians[name]
        print(f"  {name:8s} mapped {m[0]:7.1f} ms  painted {m[1]:7.1f} ms  RSS {m[2]:6.1f} MB")
    base_name = programs[0][0]
    base = medians[base_name]
    for name, _ in programs[1:]:
        m = medians[name]
        # Each round's own ratio too: a round's runs follow each other closely, so a change in
        # the machine's load between rounds weighs less in their median.
        ratios = [r[0] / b[0] for r, b in zip(results[name], results[base_name])]
        paired = statistics.median(ratios)
        low, high = interval(ratios)
        print(f"  {name} / {base_name}: mapped x{m[0] / base[0]:.2f} (median of the rounds'"
              f" ratios x{paired:.2f}, 95% interval x{low:.2f} to x{high:.2f}),"
              f" painted x{m[1] / base[1]:.2f}, RSS x{m[2] / base[2]:.2f}"
              f" ({m[2] - base[2]:+.1f} MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
