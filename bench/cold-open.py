#!/usr/bin/env python3
"""Times launches of the program with a generated document, each in a fresh
process with fresh preferences, offscreen: from the start of the process to
the moment its window has drawn the document's latest month (the 1.5 s splash
included), and the process's peak memory (VmHWM) by then, the drawing's buffers
included.

With --file-open, each fresh process starts without a file and, once its
untitled window is up, opens the document as File > Open does: the time from
then to its drawn month, and the peak memory.

With --without-summary, the generated document loses its yearly-summary lines,
as generated or hand-written files have none: its load recalculates the
summary and it opens marked changed.

With --x, the program runs on an X server (one Xvfb started for all the
launches) as on a desktop, where it needs more memory than offscreen; with
--max-peak MIB the run fails when a launch peaks above that.

Build the Release tree with -DFUNDLARK_BUILD_BENCH=ON first; then
    bench/cold-open.py [--runs 5] [--entries 10000 100000] [--program PATH]
                       [--file-open] [--without-summary] [--x] [--max-peak 80]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PROGRAM = os.path.join(HERE, '..', 'build', 'release', 'bench', 'app',
                               'fundlark_cold_open')


def start_x_server():
    """An Xvfb server on a free display, ready: (process, display name). It does
    not reset when its last client leaves: a launch that connects while it
    resets is refused."""
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1920x1080x24',
                               '-nolisten', 'tcp', '-noreset'], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as lines:
        number = lines.readline().strip()
    if not number:
        server.kill()
        sys.exit('Xvfb did not start')
    return server, ':' + number


def launch(program, document, folder, file_open=False, display=None):
    """One launch: (seconds to the shown month, peak memory in KiB)."""
    home = tempfile.mkdtemp(dir=folder)  # fresh preferences, its own instance socket
    screen = dict(QT_QPA_PLATFORM='xcb', DISPLAY=display) if display else dict(
        QT_QPA_PLATFORM='offscreen')
    env = dict(os.environ, **screen, HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, 'config'),
               XDG_DATA_HOME=os.path.join(home, 'data'),
               XDG_CACHE_HOME=os.path.join(home, 'cache'), XDG_RUNTIME_DIR=home)
    start = time.monotonic()
    arguments = [program, '--file-open', document] if file_open else [program, document]
    result = subprocess.run(arguments, env=env, capture_output=True, text=True, timeout=120)
    for line in result.stdout.splitlines():
        words = line.split()
        if len(words) == 3 and words[0] == 'shown':
            return float(words[1]) - start, int(words[2])
        if len(words) == 3 and words[0] == 'opened':
            return float(words[1]), int(words[2])
    sys.exit('the program ended without showing the document:\n' + result.stderr)


def spread(values, unit, scale=1.0):
    return 'min %.3f / median %.3f / max %.3f %s' % (
        min(values) * scale, statistics.median(values) * scale,
        max(values) * scale, unit)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--program', default=DEFAULT_PROGRAM)
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--entries', type=int, nargs='+', default=[10000, 100000])
    parser.add_argument('--file-open', action='store_true',
                        help='time File > Open in a running program instead of the launch')
    parser.add_argument('--without-summary', action='store_true',
                        help='drop the generated document\'s yearly-summary lines')
    parser.add_argument('--x', action='store_true',
                        help='run on an X server (Xvfb) instead of offscreen')
    parser.add_argument('--max-peak', type=float, metavar='MIB',
                        help='fail when a launch peaks above this many MiB')
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix='fundlark-cold-open-')
    server, display = start_x_server() if args.x else (None, None)
    above = []
    try:
        for entries in args.entries:
            document = os.path.join(folder, 'budget%d.fdl' % entries)
            subprocess.run([args.program, '--generate', str(entries), document],
                           env=dict(os.environ, QT_QPA_PLATFORM='offscreen'), check=True)
            if args.without_summary:
                with open(document, 'rb') as f:
                    lines = f.read().split(b'\n')
                with open(document, 'wb') as f:
                    f.write(b'\n'.join(l for l in lines if not l.upper().startswith(b'YRSUM,')))
            times, peaks = [], []
            for _ in range(args.runs):
                seconds, peak = launch(args.program, document, folder, args.file_open,
                                       display)
                times.append(seconds)
                peaks.append(peak)
            print('%d entries (%d bytes%s), %d launches %s, load average %s:' % (
                entries, os.path.getsize(document),
                ', no summary lines' if args.without_summary else '', args.runs,
                'under X (Xvfb)' if display else 'offscreen',
                ' '.join('%.1f' % x for x in os.getloadavg())))
            print(('  File > Open to month   ' if args.file_open else
                   '  launch to shown month  ') + spread(times, 's'))
            print('  peak memory (VmHWM)    ' + spread(peaks, 'MiB', 1 / 1024))
            if args.max_peak is not None and max(peaks) / 1024 > args.max_peak:
                above.append(entries)
                print('  above the %.0f MiB limit' % args.max_peak)
    finally:
        if server:
            server.terminate()  # lets it remove its socket and lock files
            server.wait()
        shutil.rmtree(folder, ignore_errors=True)
    if above:
        sys.exit('peak memory above %.0f MiB at %s entries' % (
            args.max_peak, ', '.join(str(n) for n in above)))


if __name__ == '__main__':
    main()
