#!/usr/bin/env python3
"""trz-cli's results files: what it writes it reads back, names that cannot be told apart are
refused before anything is written, values in messages cannot drive the terminal, and a listing
bound for a terminal shows a name's control characters escaped while a pipe gets the bytes.
Usage: results_files_test.py PATH/TO/trz-cli"""

import csv
import io
import os
import pty
import subprocess
import sys
import tempfile
import unittest

CLI = None
HEADER = 'round,tour,game,date,first,second,first_score,second_score\n'


def environment(locale='C.UTF-8'):
    env = {k: v for k, v in os.environ.items() if k not in ('LC_ALL', 'LC_CTYPE', 'LANG')}
    env['LC_ALL'] = locale
    return env


def run(args, stdin=b'', expect=None, locale='C.UTF-8'):
    done = subprocess.run([CLI, *args], input=stdin, capture_output=True, check=False,
                          env=environment(locale))
    if expect is not None and done.returncode != expect:
        raise AssertionError(f'{args}: exit {done.returncode}, expected {expect}: '
                             f'{done.stderr!r}')
    return done


def read(path):
    with open(path, 'rb') as file:
        return file.read()


def team_list(names):
    """A .trz team list of these rows (Windows-1251), as the program writes one."""
    rows = ''.join('"' + n.replace('"', '""') + '"\r\n' for n in [''] + names)
    return ('GenerelSettings,0\r\nFontColSettings\r\nFontRowSettings\r\nUserSettings\r\n'
            '623,427,293,1,1\r\n' + rows).encode('cp1251')


class ResultsFilesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def write(self, name, data):
        with open(self.path(name), 'wb') as file:
            file.write(data)
        return self.path(name)

    def test_what_it_writes_it_reads_back(self):
        # Spaces at either end and quotes survive the trip when no other team looks the same.
        for names in (['A', ' B', 'C ', '"D"', 'E, F'], ['Зенит', 'Зенит-2', 'зенит']):
            with self.subTest(names=names):
                teams = self.write('teams.trz', team_list(names))
                results = self.path('results.csv')
                run(['--results-csv', results, '-o', self.path('l.txt'), teams], expect=0)
                rows = list(csv.reader(io.StringIO(read(results).decode('utf-8'))))
                self.assertEqual({r[4] for r in rows[1:]} | {r[5] for r in rows[1:]}, set(names))
                table = run(['--standings', results, '--standings-csv', '-', '-o',
                             self.path('t.txt')], expect=0)
                ranked = list(csv.reader(io.StringIO(table.stdout.decode('utf-8'))))
                self.assertEqual(sorted(r[1] for r in ranked[1:]), sorted(names))

    def test_names_a_results_file_cannot_tell_apart_are_refused_before_writing(self):
        cases = [
            # The grid sorts the rows of a team list it loads: these are rows 1 and 2 there.
            (['A', 'B', 'A'], "rows 1 and 2 ('A' and 'A') cannot be told apart"),
            (['A', 'B', 'A '], "rows 1 and 2 ('A' and 'A ') cannot be told apart"),
            (['A', '', 'B'], 'row 1: a team without a name'),  # rows are sorted: '' first
            (['A', 'B\x1b[2J'], "row 2: a control character (U+001B) in the name 'B\\x1b[2J'"),
            (['A', 'x' * 256], 'row 2: a name longer than 255 characters'),
        ]
        for names, reason in cases:
            with self.subTest(names=names):
                teams = self.write('teams.trz', team_list(names))
                results = self.path('results.csv')
                done = run(['--results-csv', results, '--csv', self.path('g.csv'), '-o',
                            self.path('l.txt'), teams], expect=1)
                error = done.stderr.decode('utf-8')
                self.assertIn(reason, error)
                self.assertIn('a results file needs a distinct name for every team', error)
                self.assertNotIn('\x1b', error)
                for written in ('results.csv', 'g.csv', 'l.txt'):
                    self.assertFalse(os.path.exists(self.path(written)), written)
        # Without --results-csv the same list makes its schedule as before.
        teams = self.write('teams.trz', team_list(['A', 'B', 'A ']))
        run(['-o', self.path('l.txt'), teams], expect=0)

    def test_values_in_messages_are_escaped(self):
        hostile = '\x1b]0;pwned\x07\x1b[2J'
        results = self.write('r.csv', (HEADER + f'1,1,1,,A,B,{hostile},1\n').encode())
        cases = [
            (['--standings', results], "the score '\\x1b]0;pwned\\x07\\x1b[2J'"),
            ([f'--{hostile}', 'x'], "unknown option '--\\x1b]0;pwned\\x07\\x1b[2J'"),
            (['--csv', '-', '--venue', 'Court\x1b[2J', '-o', self.path('l'), '-'],
             '--venue: a control character (U+001B) cannot be in a venue'),
            (['--format', hostile, '-'], "unknown format '\\x1b]0;pwned\\x07\\x1b[2J'"),
            (['--csv', '-', '--venue', 'Court\u0098', '-o', self.path('l'), '-'],
             '--venue: a control character (U+0098) cannot be in a venue'),
            (['--csv', '-', '--venue', 'x' * 256, '-o', self.path('l'), '-'],
             '--venue: a venue has at most 255 characters'),
            ([self.path(f'no{hostile}.txt')], "cannot read '" + self.path('no') +
             "\\x1b]0;pwned\\x07\\x1b[2J.txt'"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                done = run(args, b'A\nB\n')
                self.assertNotEqual(done.returncode, 0)
                error = done.stderr.decode('utf-8', 'replace')
                self.assertIn(expected, error)
                for control in ('\x1b', '\x07', '\u0098'):
                    self.assertNotIn(control, error)

    def test_misleading_messages_say_what_is_wrong(self):
        results = self.write('r.csv', (HEADER + '1,1,1,,A,B,1,0\n').encode())
        os.link(results, self.path('link.csv'))
        nul = self.write('nul.csv', b'\0' * 100000)
        utf16 = self.write('u16.csv', (HEADER + '1,1,1,,A,B,1,0\n').encode('utf-16'))
        cases = [
            (['--standings', results, '-o', self.path('out.txt'), '--standings-csv',
              self.path('out.txt')], 2, "'" + self.path('out.txt') + "' is given for two outputs"),
            (['--standings', results, '-o', results], 2,
             "'" + results + "' is the results file being read"),
            (['--standings', results, '-o', self.path('link.csv')], 2,
             "is the results file being read"),
            (['--standings', results, '--tiebreak', 'none,h2h'], 2,
             "--tiebreak: 'none' stands alone"),
            (['--standings', nul], 1, 'line 1: a NUL byte: this is not a text file'),
            (['--standings', utf16], 1, 'line 1: UTF-16 text: save the file as UTF-8'),
        ]
        for args, status, expected in cases:
            with self.subTest(args=args):
                done = run(args, expect=status)
                self.assertIn(expected, done.stderr.decode())
        self.assertEqual(read(results)[:5], b'round')

    def test_a_listing_shows_control_characters_escaped_only_on_a_terminal(self):
        # 98: the one byte Windows-1251 leaves unassigned, the control character U+0098.
        teams = self.write('teams.trz', team_list(['x']).replace(
            b'"x"', b'"A\x1b]0;pwned\x07"\r\n"B\x98"'))
        piped = run(['--keep-order', teams], expect=0)
        self.assertIn(b'\x1b]0;pwned\x07', piped.stdout)
        for locale, arrow in (('C.UTF-8', '\\u0098'), ('C', '\\x98')):
            with self.subTest(locale=locale):
                try:
                    main, side = pty.openpty()
                except OSError as error:  # a container without pseudo-terminals
                    self.skipTest(f'no pseudo-terminal: {error}')
                process = subprocess.Popen([CLI, '--keep-order', teams], stdout=side,
                                           stderr=subprocess.DEVNULL, env=environment(locale))
                os.close(side)
                shown = b''
                while True:
                    try:
                        chunk = os.read(main, 65536)
                    except OSError:  # the terminal's other end closed
                        break
                    if not chunk:
                        break
                    shown += chunk
                os.close(main)
                self.assertEqual(process.wait(), 0)
                self.assertNotIn(b'\x1b', shown)
                self.assertNotIn(b'\x07', shown)
                self.assertIn(b'A\\x1b]0;pwned\\x07', shown)
                self.assertIn(('B' + arrow).encode(), shown)


def main():
    global CLI
    CLI = sys.argv.pop(1)
    unittest.main()


if __name__ == '__main__':
    main()
