#!/usr/bin/env python3
"""trz-cli's results file and standings, read back with real parsers (csv, json, html.parser),
and an independent check: for hundreds of random seasons the table trz-cli gives equals the one
tests/testing/standingsmodel.py works out from the rules as the issue words them.
Usage: standings_test.py PATH/TO/trz-cli"""

import csv
import errno
import html.parser
import io
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'testing'))
from exportcheck import SEPARATORS_AND_MARKUP  # noqa: E402
import standingsmodel  # noqa: E402

CLI = None
UTF8 = {'LC_ALL': 'C.UTF-8'}
HEADER = ['place', 'team', 'played', 'won', 'drawn', 'lost', 'for', 'against', 'difference',
          'points']
# Names whose Windows-1251 byte order is not their code-point order (№ B9 < Б C1 there), the
# separators of both CSV forms, quotes and markup.
NAMES = SEPARATORS_AND_MARKUP + ['№ 5', 'Ёлки', 'Б', 'Z', 'a', 'ЯК', 'Ель', '«Зенит»']
POINTS = ['3,1,0', '2,1,0', '1,0.5,0', '3,1.5,0.5']
TIEBREAKS = ['h2h,h2hdiff,h2hfor,diff,for,wins', 'sb', 'h2h,sb,diff', 'diff,h2h,h2hfor,wins',
             'h2hfor,h2h,for,h2hdiff', 'wins,sb,h2hdiff', 'none', 'for,h2h']


def environment():
    env = {k: v for k, v in os.environ.items() if k not in ('LC_ALL', 'LC_CTYPE', 'LANG')}
    env.update(UTF8)
    return env


def run(args, stdin=b'', expect=0):
    done = subprocess.run([CLI, *args], input=stdin, capture_output=True, check=False,
                          env=environment())
    if done.returncode != expect:
        raise AssertionError(f'{args}: exit {done.returncode}, expected {expect}: '
                             f'{done.stderr!r}')
    return done


def read(path):
    with open(path, 'rb') as file:
        return file.read()


def csv_rows(raw):
    return list(csv.reader(io.StringIO(raw.decode('utf-8'), newline=''), strict=True))


def filled(rows, rng, unplayed, top):
    """The results rows with random scores; some games left unplayed."""
    out = [rows[0]]
    for row in rows[1:]:
        row = list(row)
        if rng.random() >= unplayed:
            row[-2], row[-1] = str(rng.randint(0, top)), str(rng.randint(0, top))
        out.append(row)
    return out


def encoded(rows, rng):
    """The rows as a spreadsheet might save them: comma or semicolon, quoted or not, CR LF or
    LF, with or without a byte-order mark, UTF-8 or Windows-1251."""
    text = io.StringIO(newline='')
    csv.writer(text, delimiter=rng.choice(',;'),
               quoting=rng.choice([csv.QUOTE_MINIMAL, csv.QUOTE_ALL]),
               lineterminator=rng.choice(['\r\n', '\n'])).writerows(rows)
    form = rng.choice(['utf-8', 'utf-8-sig', 'cp1251'])
    return text.getvalue().encode(form)


class PageCells(html.parser.HTMLParser):
    """The text of each table row's cells."""

    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == 'tr':
            self.rows.append([])
        elif tag == 'td':
            self.cell = ''

    def handle_endtag(self, tag):
        if tag == 'td' and self.cell is not None:  # not the outer table's cell
            self.rows[-1].append(self.cell.strip())
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


class StandingsTestCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def results_rows(self, names, rounds_args=(), seed=1):
        names_file = self.path('teams.txt')
        with open(names_file, 'w', encoding='utf-8') as file:
            file.write(''.join(n + '\n' for n in names))
        run(['--seed', str(seed), *rounds_args, '--results-csv', self.path('results.csv'),
             '-o', self.path('listing.txt'), names_file])
        return csv_rows(read(self.path('results.csv')))


class IndependentCheckTest(StandingsTestCase):
    def test_random_seasons_match_the_rules(self):
        rng = random.Random(18)
        seasons = 0
        shared = multi_way = 0
        for seasons in range(1, 301):
            n = rng.randint(2, 30)
            names = rng.sample(NAMES, min(n, len(NAMES))) + [f'T{i}' for i in range(n - len(NAMES))]
            rounds = rng.randint(1, 4)
            if rounds <= 2:
                rows = self.results_rows(names, ['--two-rounds'] if rounds == 2 else [], seasons)
            else:
                # The file as its own schedule: the rounds repeated, sides swapped every other.
                rows = self.results_rows(names, ['--two-rounds'], seasons)
                extra = [[str(int(r[0]) + 2), *r[1:]] for r in rows[1:]]
                rows = rows + extra[:len(extra) // 2 * (rounds - 2)]
            # Few distinct scores and many unplayed games make ties, also of many teams.
            rows = filled(rows, rng, rng.choice([0, 0.2, 0.6]), rng.choice([1, 2, 5]))
            points, tiebreaks = rng.choice(POINTS), rng.choice(TIEBREAKS)
            raw = encoded(rows, rng)
            with open(self.path('filled.csv'), 'wb') as file:
                file.write(raw)

            run(['--standings', self.path('filled.csv'), '--points', points, '--tiebreak',
                 tiebreaks, '--standings-csv', self.path('table.csv'), '--standings-json',
                 self.path('table.json'), '-o', self.path('table.txt')])
            teams, games = standingsmodel.read_results(raw)
            expected = standingsmodel.standings(
                teams, games, standingsmodel.parse_points(points),
                [] if tiebreaks == 'none' else tiebreaks.split(','))
            expected = [[str(v) for v in row] for row in expected]
            with self.subTest(season=seasons, n=n, rounds=rounds, points=points,
                              tiebreaks=tiebreaks):
                table = csv_rows(read(self.path('table.csv')))
                self.assertEqual(table[0], HEADER)
                self.assertEqual(table[1:], expected)
                document = json.loads(read(self.path('table.json')))
                self.assertEqual([[str(row[k]) for k in HEADER] for row in document['table']],
                                 expected)
                self.assertEqual(document['tiebreaks'],
                                 [] if tiebreaks == 'none' else tiebreaks.split(','))
                lines = read(self.path('table.txt')).decode('utf-8').splitlines()
                self.assertEqual(lines[0].split(), HEADER)
                self.assertEqual(len(lines), len(expected) + 1)
            shared += any('-' in row[0] for row in expected)
            multi_way += any(row[0].count('-') and
                             int(row[0].split('-')[1]) - int(row[0].split('-')[0]) >= 2
                             for row in expected)
        # The seasons did reach the cases that matter: shared places, among three and more.
        self.assertGreater(shared, 50)
        self.assertGreater(multi_way, 10)


class StandingsCliTest(StandingsTestCase):
    def test_results_csv_has_the_empty_score_columns(self):
        rows = self.results_rows(['A', 'B', 'C'], ['--two-rounds'])
        self.assertEqual(rows[0], ['round', 'tour', 'game', 'date', 'first', 'second',
                                   'first_score', 'second_score'])
        self.assertEqual(len(rows), 1 + 6)
        self.assertTrue(all(r[6:] == ['', ''] for r in rows[1:]))
        self.assertTrue(read(self.path('results.csv')).endswith(b',,\r\n'))

    def test_html_page_holds_the_table(self):
        rows = filled(self.results_rows(NAMES[:6]), random.Random(3), 0, 3)
        with open(self.path('filled.csv'), 'w', encoding='utf-8', newline='') as file:
            csv.writer(file).writerows(rows)
        run(['--standings', self.path('filled.csv'), '--standings-html', self.path('t.html'),
             '--standings-csv', self.path('t.csv'), '-o', self.path('t.txt')])
        page = read(self.path('t.html')).decode('utf-8')
        self.assertEqual(page.splitlines()[:1], ['<meta charset="utf-8">'])
        self.assertTrue(page.splitlines()[1].startswith('<body bgcolor="#A6CAF0">'))
        self.assertIn('bgcolor="#3076B6"', page)
        cells = PageCells()
        cells.feed(page)
        cells.rows = [row for row in cells.rows if row]  # the outer table's row holds no text
        table = csv_rows(read(self.path('t.csv')))
        self.assertEqual(cells.rows[0], ['Место', 'Команда', 'Игры', 'Победы', 'Ничьи',
                                         'Поражения', 'Забито', 'Пропущено', 'Разница', 'Очки'])
        self.assertEqual(cells.rows[1:], table[1:])  # names unescaped by the parser

    def test_standard_input_and_standard_output(self):
        rows = filled(self.results_rows(['A', 'B']), random.Random(1), 0, 3)
        text = io.StringIO(newline='')
        csv.writer(text).writerows(rows)
        done = run(['--standings', '-', '--standings-json', '-', '-o', self.path('t.txt')],
                   stdin=text.getvalue().encode())
        table = json.loads(done.stdout)['table']
        self.assertEqual(sorted(r['team'] for r in table), ['A', 'B'])
        self.assertEqual(sum(r['played'] for r in table), 2)

    def test_bad_rows_exit_1_with_their_line_and_write_nothing(self):
        header = 'round,tour,game,date,first,second,first_score,second_score\r\n'
        cases = [
            ('1,1,1,,A,B,2,1\r\n1,2,1,,A,C,2,x\r\n', 'line 3', 'whole number'),
            ('1,1,1,,A,B,2,1\r\n1,2,1,,B,A,1,1\r\n', 'line 3', 'listed twice'),
            ('1,1,1,,A,B,2,\r\n', 'line 2', 'one score'),
            ('1,1,1,,A,B,2,1,5\r\n', 'line 2', 'fields'),
        ]
        for body, line, reason in cases:
            with self.subTest(body=body):
                with open(self.path('bad.csv'), 'w', encoding='utf-8', newline='') as file:
                    file.write(header + body)
                done = run(['--standings', self.path('bad.csv'), '--standings-csv',
                            self.path('t.csv'), '-o', self.path('t.txt')], expect=1)
                message = done.stderr.decode()
                self.assertIn(line + ':', message)
                self.assertIn(reason, message)
                self.assertEqual(message.count('\n'), 1)
                self.assertFalse(os.path.exists(self.path('t.csv')))
                self.assertFalse(os.path.exists(self.path('t.txt')))

    def test_the_rule_the_file_keeps_ranks_unless_the_options_say_otherwise(self):
        # A beat B, B and C drew: with chess points C's draw is half a point.
        header = ('round,tour,game,date,first,second,first_score,second_score,points,'
                  'tiebreak\r\n')
        body = ('1,1,1,,A,B,1,0,"1,0.5,0",none\r\n1,2,1,,B,C,2,2,"1,0.5,0",none\r\n'
                '1,3,1,,C,A,,,"1,0.5,0",none\r\n')
        with open(self.path('kept.csv'), 'w', encoding='utf-8', newline='') as file:
            file.write(header + body)
        cases = [([], {'A': 1, 'B': 0.5, 'C': 0.5}, []),
                 (['--points', '3,1,0'], {'A': 3, 'B': 1, 'C': 1}, []),
                 (['--tiebreak', 'diff'], {'A': 1, 'B': 0.5, 'C': 0.5}, ['diff'])]
        for options, points, tiebreaks in cases:
            with self.subTest(options=options):
                run(['--standings', self.path('kept.csv'), *options, '--standings-json',
                     self.path('t.json'), '-o', self.path('t.txt')])
                with open(self.path('t.json'), encoding='utf-8') as file:
                    table = json.load(file)
                self.assertEqual({r['team']: r['points'] for r in table['table']}, points)
                self.assertEqual(table['tiebreaks'], tiebreaks)
        # A bad rule is refused with its line, as a bad score is.
        with open(self.path('bad.csv'), 'w', encoding='utf-8', newline='') as file:
            file.write(header + '1,1,1,,A,B,1,0,"1,0.5",none\r\n')
        done = run(['--standings', self.path('bad.csv'), '-o', self.path('t.txt')], expect=1)
        self.assertIn('line 2: the points column', done.stderr.decode())

    def test_a_results_file_that_cannot_be_read_names_it_and_the_reason(self):
        os.mkdir(self.path('folder.csv'))
        cases = [(self.path('missing.csv'), os.strerror(errno.ENOENT)),
                 (self.path('folder.csv'), os.strerror(errno.EISDIR))]
        for path, reason in cases:
            with self.subTest(path=path):
                done = run(['--standings', path, '-o', self.path('t.txt')], expect=1)
                self.assertEqual(done.stderr.decode(), f"trz-cli: cannot read '{path}': {reason}\n")
                self.assertFalse(os.path.exists(self.path('t.txt')))

    def test_usage_errors(self):
        good = self.path('r.csv')
        with open(good, 'w') as file:
            file.write('round,tour,game,first,second,first_score,second_score\n1,1,1,A,B,1,0\n')
        cases = [
            ['--points', '3,1,0', 'teams.txt'],
            ['--standings-csv', 'x.csv', 'teams.txt'],
            ['--standings', good, 'teams.txt'],
            ['--standings', good, '--csv', 'x.csv'],
            ['--standings', good, '--two-rounds'],
            ['--standings', good, '--points', '3,1'],
            ['--standings', good, '--points', '3,1,0.25'],
            ['--standings', good, '--tiebreak', 'h2h,goals'],
            ['--standings', good, '--tiebreak', 'sb,sb'],
            ['--standings', good, '--standings-csv', '-'],
            ['--standings', good, '--standings-csv', '-', '--standings-json', '-', '-o', 'x'],
            ['--standings', good, '-o', good],
            ['--standings'],
        ]
        for args in cases:
            with self.subTest(args=args):
                done = run(args, expect=2)
                self.assertIn("Try 'trz-cli --help'", done.stderr.decode())
        self.assertEqual(read(good)[:5], b'round')


def main():
    global CLI
    CLI = sys.argv.pop(1)
    unittest.main()


if __name__ == '__main__':
    main()
