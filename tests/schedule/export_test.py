#!/usr/bin/env python3
"""Reads every export of export_tool back with real parsers: Python's csv and json modules and
python3-icalendar. Usage: export_test.py PATH/TO/export_tool"""

import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'testing'))
from exportcheck import EN_DASH, SEPARATORS_AND_MARKUP, RoundRobinAssertions  # noqa: E402

TOOL = None

# Names that break naive writers: separators and quotes of each format, markup, Cyrillic (held
# as Windows-1251 inside), a tab, blanks at the ends, an empty name, and names whose multi-byte
# characters fall on the 75-octet fold of "SUMMARY:" lines.
HOSTILE = SEPARATORS_AND_MARKUP + [
    '«Ёлки» — №1',
    'Tab\there',
    '  padded  ',
    '',
    'a' * 66 + 'Ж' * 5,
    'b' * 67 + 'Ж' * 5,
    'Щ' * 100,
    'Quote at end"',
    ',',
]


def run_tool(names, fmt, *options, expect=0):
    """names: str (written as UTF-8) or bytes (Windows-1251, passed with --ansi)."""
    raw = all(isinstance(name, bytes) for name in names) and names
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'names.txt')
        with open(path, 'wb') as file:
            if raw:
                file.write(b''.join(name + b'\n' for name in names))
                options = ('--ansi',) + options
            else:
                file.write(''.join(name + '\n' for name in names).encode('utf-8'))
        done = subprocess.run([TOOL, '--format', fmt, '--names', path, *options],
                              capture_output=True, check=False)
    if done.returncode != expect:
        raise AssertionError(f'exit {done.returncode}, expected {expect}: {done.stderr!r}')
    return done


def output(names, fmt, *options):
    return run_tool(names, fmt, *options).stdout


class ExportTestCase(RoundRobinAssertions, unittest.TestCase):
    def assertCrLfLines(self, raw):
        self.assertTrue(raw.endswith(b'\r\n'))
        self.assertNotIn(b'\n', raw.replace(b'\r\n', b''))
        self.assertNotIn(b'\r', raw.replace(b'\r\n', b''))
        raw.decode('utf-8')  # strict: raises on invalid UTF-8


class CsvTest(ExportTestCase):
    def rows(self, raw):
        self.assertCrLfLines(raw)
        self.assertFalse(raw.startswith(b'\xef\xbb\xbf'))  # no byte-order mark
        return list(csv.reader(io.StringIO(raw.decode('utf-8'), newline=''), strict=True))

    def test_hostile_names_two_rounds_dated(self):
        rows = self.rows(output(HOSTILE, 'csv', '--two-rounds', '--start', '2027-01-25',
                                '--every', '10'))
        self.assertEqual(rows[0], ['round', 'tour', 'game', 'date', 'first', 'second'])
        body = rows[1:]
        self.assertTrue(all(len(row) == 6 for row in body))
        self.assertRoundRobin(HOSTILE, [(int(r[0]), r[4], r[5]) for r in body], 2)
        tours = len(HOSTILE)  # odd count: n tours a round
        start = datetime.date(2027, 1, 25)
        per_tour = {}
        for row in body:
            round_number, tour, game = int(row[0]), int(row[1]), int(row[2])
            per_tour.setdefault((round_number, tour), []).append(game)
            k = (round_number - 1) * tours + tour - 1
            self.assertEqual(row[3], (start + datetime.timedelta(days=10 * k)).isoformat())
        self.assertEqual(sorted(per_tour), [(r, t) for r in (1, 2) for t in range(1, tours + 1)])
        for games in per_tour.values():
            self.assertEqual(games, list(range(1, len(games) + 1)))
        # The second round is the first with the sides swapped, tour by tour, game by game.
        first = {(r[1], r[2]): (r[4], r[5]) for r in body if r[0] == '1'}
        second = {(r[1], r[2]): (r[5], r[4]) for r in body if r[0] == '2'}
        self.assertEqual(first, second)

    def test_date_column_empty_without_start(self):
        rows = self.rows(output(['A', 'B', 'C', 'D'], 'csv'))
        self.assertEqual(len(rows), 1 + 6)
        self.assertEqual({row[3] for row in rows[1:]}, {''})
        self.assertEqual({row[0] for row in rows[1:]}, {'1'})

    def test_fields_quoted_only_when_needed(self):
        raw = output(['Plain', 'With, comma'], 'csv').decode('utf-8')
        self.assertEqual(raw.split('\r\n')[1], '1,1,1,,Plain,"With, comma"')


class JsonTest(ExportTestCase):
    def document(self, raw):
        self.assertCrLfLines(raw)
        return json.loads(raw.decode('utf-8'))

    def test_hostile_names_two_rounds_dated(self):
        names = HOSTILE + ['Ctrl\x7f']
        doc = self.document(output(names, 'json', '--two-rounds', '--start', '2027-12-20'))
        self.assertEqual(set(doc), {'rounds', 'tours'})
        self.assertEqual(doc['rounds'], 2)
        n = len(names)  # even: n - 1 tours a round
        self.assertEqual(len(doc['tours']), 2 * (n - 1))
        games = []
        for k, tour in enumerate(doc['tours']):
            self.assertEqual(tour['round'], 1 + k // (n - 1))
            self.assertEqual(tour['tour'], 1 + k % (n - 1))
            date = datetime.date(2027, 12, 20) + datetime.timedelta(days=7 * k)
            self.assertEqual(tour['date'], date.isoformat())
            self.assertEqual(len(tour['games']), n // 2)
            games += [(tour['round'], g['first'], g['second']) for g in tour['games']]
        self.assertRoundRobin(names, games, 2)

    def test_undated_and_tiny_schedules(self):
        for names, tours, games in [([], 1, 0), (['Solo'], 1, 0), (['A', 'B'], 1, 1),
                                    (['A', 'B', 'C'], 3, 1)]:
            with self.subTest(names=names):
                doc = self.document(output(names, 'json'))
                self.assertEqual(doc['rounds'], 1)
                self.assertEqual(len(doc['tours']), tours)
                for tour in doc['tours']:
                    self.assertIsNone(tour['date'])
                    self.assertEqual(len(tour['games']), games)

    def test_control_characters_escaped(self):
        raw = output(['Tab\tname', 'Ctrl\x1f', 'Del\x7f'], 'json')
        self.assertNotIn(b'\t', raw)
        self.assertNotIn(b'\x1f', raw)
        self.assertIn(b'\\u001f', raw)
        names = {g[side] for tour in self.document(raw)['tours'] for g in tour['games']
                 for side in ('first', 'second')}
        self.assertEqual(names, {'Tab\tname', 'Ctrl\x1f', 'Del\x7f'})


class IcsTest(ExportTestCase):
    DTSTAMP = 1800000000  # 2027-01-15 08:00:00 UTC

    def calendar(self, names, *options):
        raw = output(names, 'ics', '--dtstamp', str(self.DTSTAMP), *options)
        self.assertCrLfLines(raw)
        for line in raw.split(b'\r\n'):
            self.assertLessEqual(len(line), 75)
            line.decode('utf-8')  # no physical line ends inside a character
        return raw, icalendar.Calendar.from_ical(raw)

    def test_hostile_names_two_rounds(self):
        venue = 'Стадион «Труд», поле 2; вход\\север'
        raw, cal = self.calendar(HOSTILE, '--two-rounds', '--start', '2027-03-27', '--every',
                                 '3', '--time', '23:15', '--duration', '90', '--venue', venue)
        self.assertEqual(str(cal['VERSION']), '2.0')
        self.assertEqual(str(cal['PRODID']), '-//TRZ//TRZ 1.2//RU')
        self.assertEqual(str(cal['CALSCALE']), 'GREGORIAN')
        events = cal.walk('VEVENT')
        tours = len(HOSTILE)
        games = []
        uids = set()
        for event in events:
            first, second = str(event['SUMMARY']).split(f' {EN_DASH} ')
            description = str(event['DESCRIPTION'])
            round_number = int(description.split(', ')[0].removeprefix('Круг '))
            tour = int(description.split(', ')[1].removeprefix('Тур '))
            self.assertEqual(description, f'Круг {round_number}, Тур {tour}')
            games.append((round_number, first, second))
            uid = str(event['UID'])
            self.assertTrue(uid.endswith('@trz'))
            uids.add(uid)
            k = (round_number - 1) * tours + tour - 1
            start = datetime.datetime(2027, 3, 27, 23, 15) + datetime.timedelta(days=3 * k)
            self.assertEqual(event['DTSTART'].dt, start)  # floating: no time zone
            self.assertIsNone(event['DTSTART'].dt.tzinfo)
            self.assertEqual(event['DTEND'].dt - event['DTSTART'].dt,
                             datetime.timedelta(minutes=90))
            self.assertEqual(event['DTSTAMP'].dt,
                             datetime.datetime(2027, 1, 15, 8, 0, tzinfo=datetime.timezone.utc))
            self.assertEqual(str(event['LOCATION']), venue)
        self.assertEqual(len(uids), len(events))
        self.assertRoundRobin(HOSTILE, games, 2)
        # The long names did fold, and a fold fell right beside a two-octet character.
        self.assertIn(b'\r\n ', raw)

    def test_uids_stable_for_the_same_order_only(self):
        names = ['A', 'B', 'C', 'D', 'E']

        def uids(order, start):
            _, cal = self.calendar(order, '--start', start)
            return [str(e['UID']) for e in cal.walk('VEVENT')]

        kept = uids(names, '2027-01-01')
        self.assertEqual(kept, uids(names, '2028-06-01'))  # moving the dates keeps the events
        self.assertTrue(set(kept).isdisjoint(uids(['B', 'A', 'C', 'D', 'E'], '2027-01-01')))

    def test_no_location_without_venue(self):
        _, cal = self.calendar(['A', 'B', 'C', 'D'], '--start', '2027-01-01')
        events = cal.walk('VEVENT')
        self.assertEqual(len(events), 6)
        self.assertTrue(all('LOCATION' not in event for event in events))


class EveryByteTest(unittest.TestCase):
    """Names as a team list file holds them: any Windows-1251 byte but CR and LF."""

    NAMES = [bytes(range(start, min(start + 16, 256))).replace(b'\r', b'').replace(b'\n', b'')
             for start in range(0, 256, 16)]

    @staticmethod
    def expected(name):
        # Python's codec leaves 0x98 undefined; the program gives every byte a character.
        return ''.join(name[i:i + 1].decode('cp1251', errors='replace') for i in range(len(name)))

    def test_json_and_csv_read_back_every_byte(self):
        doc = json.loads(output(self.NAMES, 'json').decode('utf-8'))
        got = sorted({g[s] for t in doc['tours'] for g in t['games'] for s in ('first', 'second')})
        want = sorted(self.expected(name) for name in self.NAMES)
        self.assertEqual(len(got), len(want))
        for g, w in zip(got, want):
            self.assertEqual(len(g), len(w))
            self.assertEqual([c for c, d in zip(g, w) if d != '\ufffd'],
                             [d for d in w if d != '\ufffd'])
        raw = output(self.NAMES, 'csv')
        rows = list(csv.reader(io.StringIO(raw.decode('utf-8'), newline=''), strict=True))
        self.assertEqual(len(rows), 1 + len(self.NAMES) * (len(self.NAMES) - 1) // 2)
        self.assertEqual(sorted({r[4] for r in rows[1:]} | {r[5] for r in rows[1:]}), got)

    def test_calendar_reads_back_every_byte(self):
        raw = output(self.NAMES, 'ics', '--start', '2027-01-01')
        raw.decode('utf-8')
        self.assertTrue(all(len(line) <= 75 for line in raw.split(b'\r\n')))
        events = icalendar.Calendar.from_ical(raw).walk('VEVENT')
        self.assertEqual(len(events), len(self.NAMES) * (len(self.NAMES) - 1) // 2)


class RefusedOptionsTest(unittest.TestCase):
    def test_bad_values_are_usage_errors(self):
        for option, value in [('--start', '2027-02-30'), ('--start', '2027-2-3'),
                              ('--time', '24:00'), ('--time', '12:60'), ('--every', '0'),
                              ('--duration', '-5')]:
            with self.subTest(option=option, value=value):
                done = run_tool(['A', 'B'], 'csv', option, value, expect=2)
                self.assertIn(value.encode(), done.stderr)

    def test_calendar_needs_a_start_date_and_writes_nothing(self):
        done = run_tool(['A', 'B'], 'ics', expect=1)
        self.assertEqual(done.stdout, b'')
        self.assertIn(b'start date', done.stderr)

    def test_dates_past_9999_refused(self):
        done = run_tool(['A', 'B', 'C', 'D'], 'json', '--start', '9999-12-20', '--every', '7',
                        expect=1)
        self.assertEqual(done.stdout, b'')


if __name__ == '__main__':
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=1)
