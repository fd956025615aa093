#!/usr/bin/env python3
"""Times launches of the program with a generated document, each in a fresh
process with fresh preferences, offscreen: from the start of the process to
the moment its window shows the document's latest month (the 1.5 s splash
included), and the process's peak memory (VmHWM) by then.

With --file-open, each fresh process starts without a file and, once its
untitled window is up, opens the document as File > Open does: the time from
then to its shown month, and the peak memory.

Build the Release tree with -DFUNDLARK_BUILD_BENCH=ON first; then
    bench/cold-open.py [--runs 5] [--entries 10000 100000] [--program PATH]
                       [--file-open]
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


def launch(program, document, folder, file_open=False):
    """One launch: (seconds to the shown month, peak memory in KiB)."""
    home = tempfile.mkdtemp(dir=folder)  # fresh preferences, its own instance socket
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', HOME=home,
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
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix='fundlark-cold-open-')
    try:
        for entries in args.entries:
            document = os.path.join(folder, 'budget%d.fdl' % entries)
            subprocess.run([args.program, '--generate', str(entries), document],
                           env=dict(os.environ, QT_QPA_PLATFORM='offscreen'), check=True)
            times, peaks = [], []
            for _ in range(args.runs):
                seconds, peak = launch(args.program, document, folder, args.file_open)
                times.append(seconds)
                peaks.append(peak)
            print('%d entries (%d bytes), %d launches, load average %s:' % (
                entries, os.path.getsize(document), args.runs,
                ' '.join('%.1f' % x for x in os.getloadavg())))
            print(('  File > Open to month   ' if args.file_open else
                   '  launch to shown month  ') + spread(times, 's'))
            print('  peak memory (VmHWM)    ' + spread(peaks, 'MiB', 1 / 1024))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == '__main__':
    main()
