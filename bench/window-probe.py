#!/usr/bin/env python3
"""Times what a user sees of the program's window: the real program under Xvfb
with a window manager (openbox), each interaction sent as X input through XTEST
and timed from the press to the last X DAMAGE event of more than 1,000 pixels
before the program is idle again (no 10 ms sample with more than 0.5 ms of its
CPU time for 300 ms): the frame drawn. Prints min / median / max per
interaction and size, and the median of the pixels damaged.

Each round starts the program afresh with a generated document of each size
(fresh preferences), maximised at 1920x1080, and times:
  month      the month popup clicked, Up, timed Return (three times)
  list #1    the list popup: Income, timed Return; list #2 back to Expenses
  summary    a click on the "Yearly Summary" tab; register: back to "Fundbook"
  add        Add Entry filled in (name, group, category, payment, amount),
             timed click on OK
  undo       timed Ctrl+Z (takes the entry away)
  sort #1    a click on the Amount header (first click); sort #2 the second
  findnext   Find with "Item 1", then timed Ctrl+G (three times)
  down       a click on the register's first row, then timed Down (three times)
The coordinates are those of the default layout: check them on the first
round's screenshots (--shots) after a change of the layout.

Build the Release tree with -DFUNDLARK_BUILD_BENCH=ON first (it builds the X
helpers when the X libraries are installed: scripts/install-deps); then
    bench/window-probe.py [--rounds 5] [--entries 100000 1000000]
                          [--display :70] [--program PATH] [--shots DIR]
                          [--json OUT] [--program-core N] [--harness-core N]
                          [--server-core N] [--manager-core N]
It runs on demand, never in the test command. On a shared machine compare two
builds in one run, interleaved (--program A --program B), not lone times.
"""
import argparse
import collections
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RELEASE = os.path.join(HERE, '..', 'build', 'release')

# Root coordinates in the maximised window of the default layout.
MONTH = (327, 119)
TYPE = (136, 119)
SUMMARY_TAB = (211, 92)
REGISTER_TAB = (47, 92)
AMOUNT_HEADER = (1701, 160)
EDITOR = {'name': (971, 462), 'group': (989, 492), 'category': (989, 522),
          'payment': (989, 552), 'amount': (891, 581), 'ok': (1022, 667)}
FIND_BUTTON = (1090, 567)
FIRST_ROW = (600, 182)


class Screen:
    """Xvfb and openbox on one display, stopped when left."""

    def __init__(self, display, folder, core=None, manager_core=None):
        number = display.lstrip(':')
        if os.path.exists(f'/tmp/.X11-unix/X{number}'):
            sys.exit(f'display {display} is in use')
        self.display = display
        self.log = open(os.path.join(folder, 'x.log'), 'w')
        pinned = ['taskset', '-c', core] if core else []
        self.server = subprocess.Popen(pinned + ['Xvfb', display, '-screen', '0', '1920x1080x24',
                                        '-nolisten', 'tcp', '-noreset'],
                                       stdout=self.log, stderr=self.log)
        for _ in range(100):
            if os.path.exists(f'/tmp/.X11-unix/X{number}'):
                break
            time.sleep(0.05)
        else:
            self.close()
            sys.exit('Xvfb did not start')
        if manager_core:
            pinned = ['taskset', '-c', manager_core]
        self.manager = subprocess.Popen(pinned + ['openbox'], env=dict(os.environ, DISPLAY=display),
                                        stdout=self.log, stderr=self.log)
        time.sleep(0.5)

    def close(self):
        for process in (getattr(self, 'manager', None), self.server):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.log.close()


def cpu_ns(pid):
    """The CPU time of all the process's threads in ns; None once it ended."""
    total = 0
    try:
        for thread in os.listdir(f'/proc/{pid}/task'):
            try:
                with open(f'/proc/{pid}/task/{thread}/schedstat') as stat:
                    total += int(stat.read().split()[0])
            except (FileNotFoundError, ProcessLookupError):
                pass
    except FileNotFoundError:
        return None
    return total


def settle(pid, quiet=0.3, busy_ns=500_000, limit=300):
    """Waits until no 10 ms sample of the process's CPU time grew by more than
    busy_ns for `quiet` seconds."""
    start = last_busy = time.monotonic()
    last = cpu_ns(pid)
    while True:
        time.sleep(0.01)
        now_ns = cpu_ns(pid)
        now = time.monotonic()
        if now_ns is None:
            raise RuntimeError('the program ended')
        if now_ns - last > busy_ns:
            last_busy = now
        last = now_ns
        if now - last_busy >= quiet:
            return
        if now - start > limit:
            raise RuntimeError(f'the program was not idle within {limit} s')


class Probe:
    """fundlark_xdamage: the timed input and its damage."""

    def __init__(self, helper, env):
        self.process = subprocess.Popen([helper], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != 'ready':
            raise RuntimeError('fundlark_xdamage did not start')

    def timed(self, line, pid):
        cpu0 = cpu_ns(pid)
        self.process.stdin.write(line + '\n')
        self.process.stdin.flush()
        words = self.process.stdout.readline().split()
        if not words or words[0] != 'sent':
            raise RuntimeError(f'{line}: {words}')
        settle(pid)
        self.process.stdin.write('stop\n')
        self.process.stdin.flush()
        words = self.process.stdout.readline().split()
        return {'first_ms': float(words[1]), 'last_ms': float(words[2]),
                'events': int(words[3]), 'area_px': float(words[4]),
                'drawn_ms': float(words[5]),
                'cpu_ms': (cpu_ns(pid) - cpu0) / 1e6}

    def close(self):
        self.process.stdin.close()
        self.process.wait()


class Session:
    """One launch of the program on a document, with its untimed acts."""

    def __init__(self, args, program, document, home, log):
        self.args = args
        self.env = dict(os.environ, DISPLAY=args.display, HOME=home,
                        XDG_CONFIG_HOME=os.path.join(home, 'config'),
                        XDG_DATA_HOME=os.path.join(home, 'data'),
                        XDG_CACHE_HOME=os.path.join(home, 'cache'), XDG_RUNTIME_DIR=home,
                        LANG='C.UTF-8', NO_AT_BRIDGE='1')
        self.env.pop('QT_QPA_PLATFORM', None)
        title = '^' + re.escape(os.path.basename(document))
        shown = self.waiter(title)
        self.process = subprocess.Popen(self.pinned(args.program_core, program, document),
                                        env=self.env, stdout=log, stderr=log,
                                        start_new_session=True)
        self.wait(shown)
        self.settle(0.5)
        window = self.xdo('search', '--onlyvisible', '--name', title).split()[0]
        self.xdo('windowfocus', '--sync', window)
        time.sleep(0.2)

    @staticmethod
    def pinned(core, *command):
        return (['taskset', '-c', core] if core else []) + list(command)

    def settle(self, quiet=0.3):
        settle(self.process.pid, quiet)

    def xdo(self, *args):
        return subprocess.run(self.pinned(self.args.harness_core, 'xdotool', *args),
                              env=self.env, capture_output=True, text=True).stdout.strip()

    def click(self, at):
        self.xdo('mousemove', str(at[0]), str(at[1]))
        self.xdo('click', '1')

    def waiter(self, title, gone=False, timeout=300):
        waiter = subprocess.Popen(self.pinned(self.args.harness_core, self.args.xwait,
                                              *(['-g'] if gone else []), title, str(timeout)),
                                  env=self.env, stdout=subprocess.PIPE, text=True)
        if waiter.stdout.readline().strip() != 'ready':
            raise RuntimeError('fundlark_xwait did not start')
        return waiter

    @staticmethod
    def wait(waiter, failure='the window never showed'):
        waiter.stdout.readline()
        if waiter.wait() != 0:
            raise RuntimeError(failure)

    def shot(self, name):
        if self.args.shots and shutil.which('import'):
            subprocess.run(['import', '-window', 'root',
                            os.path.join(self.args.shots, name + '.png')], env=self.env)

    def close(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.kill(self.process.pid, signal.SIGKILL)
                self.process.wait()


def run_once(args, probe, program, document, home, log, shots):
    """The timed interactions of one launch: [(name, measure)]."""
    session = Session(args, program, document, home, log)
    pid = session.process.pid
    timed = []
    tag = f'{os.path.basename(document)}-{os.path.basename(home)}'

    def time_it(name, line):
        timed.append((name, probe.timed(line, pid)))

    try:
        for _ in range(3):
            session.click(MONTH)
            time.sleep(0.4)
            session.xdo('key', 'Up')
            time.sleep(0.15)
            time_it('month', 'key Return')
        for name, key in (('list #1', 'Down'), ('list #2', 'Up')):
            session.click(TYPE)
            time.sleep(0.4)
            session.xdo('key', key)
            time.sleep(0.15)
            time_it(name, 'key Return')
        time_it('summary', f'click {SUMMARY_TAB[0]} {SUMMARY_TAB[1]}')
        if shots:
            session.shot(f'{tag}-summary')
        time_it('register', f'click {REGISTER_TAB[0]} {REGISTER_TAB[1]}')
        editor = session.waiter('^Add Entry')
        session.xdo('key', 'ctrl+n')
        session.wait(editor)
        session.settle()
        session.click(EDITOR['name'])
        session.xdo('type', '--delay', '5', 'Bench')
        for field in ('group', 'category', 'payment'):
            session.click(EDITOR[field])
            time.sleep(0.4)
            session.xdo('key', 'Down', 'Return')
            time.sleep(0.2)
        session.click(EDITOR['amount'])
        session.xdo('type', '--delay', '5', '12.34')
        session.settle()
        if shots:
            session.shot(f'{tag}-editor')
        closed = session.waiter('^Add Entry', gone=True, timeout=5)
        time_it('add', f'click {EDITOR["ok"][0]} {EDITOR["ok"][1]}')
        session.wait(closed, 'the entry editor is still open after OK')
        if shots:
            session.shot(f'{tag}-added')
        time_it('undo', 'key ctrl+z')
        for name in ('sort #1', 'sort #2'):
            time.sleep(0.6)  # no double click with the click before
            time_it(name, f'click {AMOUNT_HEADER[0]} {AMOUNT_HEADER[1]}')
        if shots:
            session.shot(f'{tag}-sorted')
        finder = session.waiter('^Find')
        session.xdo('key', 'ctrl+f')
        session.wait(finder)
        session.settle()
        session.xdo('type', '--delay', '5', 'Item 1')
        session.settle()
        session.click(FIND_BUTTON)
        session.settle(0.5)
        for _ in range(3):
            time_it('findnext', 'key ctrl+g')
        if shots:
            session.shot(f'{tag}-found')
        session.click(FIRST_ROW)
        session.settle()
        for _ in range(3):
            time_it('down', 'key Down')
        if shots:
            session.shot(f'{tag}-down')
    finally:
        session.close()
    return timed


def documents(args, folder):
    """The generated documents, one per size: {size: path}."""
    made = {}
    for entries in args.entries:
        path = os.path.join(args.docs or folder, f'fl-{entries}.fdl')
        if not os.path.exists(path):
            subprocess.run([args.generator, '--generate', str(entries), path], check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        made[entries] = path
    return made


def table(results, programs):
    spread = lambda v: f'{min(v):.1f} / {statistics.median(v):.1f} / {max(v):.1f}'
    print('| program | entries | interaction | samples | drawn ms (min / median / max) '
          '| first damage ms | CPU ms | damaged Mpx (median) |')
    print('|---|---|---|---|---|---|---|---|')
    for (program, entries, name), measures in results.items():
        drawn = [m['drawn_ms'] for m in measures]
        area = statistics.median(m['area_px'] for m in measures) / 1e6
        print(f'| {programs.index(program) + 1} | {entries:,} | {name} | {len(measures)} '
              f'| {spread(drawn)} | {spread([m["first_ms"] for m in measures])} '
              f'| {spread([m["cpu_ms"] for m in measures])} | {area:.2f} |')
    for number, program in enumerate(programs, 1):
        print(f'\nprogram {number}: {program}')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--rounds', type=int, default=5)
    parser.add_argument('--entries', type=int, nargs='+', default=[100000, 1000000])
    parser.add_argument('--display', default=':70')
    parser.add_argument('--program', action='append',
                        help='the program; given twice or more, the programs take turns')
    parser.add_argument('--generator', default=os.path.join(RELEASE, 'bench', 'app',
                                                            'fundlark_cold_open'))
    parser.add_argument('--helpers', default=os.path.join(RELEASE, 'bench', 'window'))
    parser.add_argument('--docs', help='a folder keeping the generated documents between runs')
    parser.add_argument('--shots', help='a folder for screenshots of the first round')
    parser.add_argument('--json', help='writes every measure there')
    parser.add_argument('--program-core', help='the core the program is pinned to')
    parser.add_argument('--harness-core', help='the core the helpers are pinned to')
    parser.add_argument('--server-core',
                        help='the core Xvfb and the window manager are pinned to: on a busy '
                             'machine the X server waits for a core, and every frame on it')
    parser.add_argument('--manager-core',
                        help='the window manager\'s own core (else the server\'s), as on a '
                             'desktop, where it runs beside the X server')
    args = parser.parse_args()
    programs = [os.path.abspath(p) for p in (args.program
                                             or [os.path.join(RELEASE, 'src', 'fundlark')])]
    args.xwait = os.path.join(args.helpers, 'fundlark_xwait')
    damage = os.path.join(args.helpers, 'fundlark_xdamage')
    for needed in [*programs, args.generator, args.xwait, damage]:
        if not os.access(needed, os.X_OK):
            sys.exit(f'{needed} is missing: build the Release tree with the benchmarks')
    for tool in ('Xvfb', 'openbox', 'xdotool'):
        if shutil.which(tool) is None:
            sys.exit(f'{tool} is missing: scripts/install-deps installs it')
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    results = collections.defaultdict(list)
    with tempfile.TemporaryDirectory(prefix='fundlark-window-probe-') as folder:
        docs = documents(args, folder)
        screen = Screen(args.display, folder, args.server_core, args.manager_core)
        env = dict(os.environ, DISPLAY=args.display)
        probe = Probe(damage, env)
        try:
            with open(os.path.join(folder, 'program.log'), 'w') as log:
                for round_number in range(args.rounds):
                    for entries, document in docs.items():
                        for program in programs:
                            home = tempfile.mkdtemp(dir=folder)
                            try:
                                timed = run_once(args, probe, program, document, home, log,
                                                 round_number == 0)
                            except RuntimeError as failure:
                                # A lost input on a loaded machine: the launch is left out.
                                print(f'round {round_number + 1}, {entries:,}, {program}: '
                                      f'left out ({failure})', file=sys.stderr, flush=True)
                                continue
                            for name, measure in timed:
                                results[(program, entries, name)].append(measure)
                            print(f'round {round_number + 1}, {entries:,}, {program}: done',
                                  file=sys.stderr, flush=True)
        finally:
            probe.close()
            screen.close()
    if args.json:
        with open(args.json, 'w') as out:
            json.dump([{'program': p, 'entries': n, 'interaction': w, 'measures': m}
                       for (p, n, w), m in results.items()], out, indent=1)
    table(results, programs)


if __name__ == '__main__':
    main()
