#!/usr/bin/env python3
"""Drives trz-cli's exports (--csv, --json, --ics) and reads every output back with real parsers:
Python's csv, json and html.parser, and python3-icalendar.
Usage: cli_exports_test.py PATH/TO/trz-cli"""

import csv
import datetime
import html.parser
import io
import json
import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

import icalendar

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'testing'))
from exportcheck import EN_DASH, SEPARATORS_AND_MARKUP, RoundRobinAssertions  # noqa: E402

CLI = None

# Names that break naive writers: the separators and quotes of each format, markup, Cyrillic.
HOSTILE = SEPARATORS_AND_MARKUP + ['«Ёлки» №1']
UTF8 = {'LC_ALL': 'C.UTF-8'}
ANSI = {'LC_ALL': 'C'}


def environment(locale):
    env = {k: v for k, v in os.environ.items() if k not in ('LC_ALL', 'LC_CTYPE', 'LANG')}
    env.update(locale)
    return env


def run(args, names=(), locale=UTF8, expect=0, cwd=None, preexec_fn=None):
    """Runs trz-cli with the names on standard input (one a line, UTF-8 unless bytes)."""
    data = b''.join((n if isinstance(n, bytes) else n.encode('utf-8')) + b'\n' for n in names)
    done = subprocess.run([CLI, *args], input=data, capture_output=True, check=False,
                          env=environment(locale), cwd=cwd, preexec_fn=preexec_fn)
    if done.returncode != expect:
        raise AssertionError(f'{args}: exit {done.returncode}, expected {expect}: '
                             f'{done.stderr!r}')
    return done


def read(path):
    with open(path, 'rb') as file:
        return file.read()


def csv_rows(raw):
    return list(csv.reader(io.StringIO(raw.decode('utf-8'), newline=''), strict=True))


def csv_games(raw):
    return [(int(r[0]), r[4], r[5]) for r in csv_rows(raw)[1:]]


def json_games(raw):
    doc = json.loads(raw.decode('utf-8'))
    return [(t['round'], g['first'], g['second']) for t in doc['tours'] for g in t['games']]


def ics_games(raw):
    games = []
    for event in icalendar.Calendar.from_ical(raw).walk('VEVENT'):
        first, second = str(event['SUMMARY']).split(f' {EN_DASH} ')
        round_number = int(str(event['DESCRIPTION']).split(', ')[0].removeprefix('Круг '))
        games.append((round_number, first, second))
    return games


def listing_games(raw):
    """(round, first, second) from a UTF-8 listing: "=== 2 Круг ===" starts the second round.
    Its lines end in LF, as text in UTF-8 does."""
    assert b'\r' not in raw, raw[:200]
    games, round_number = [], 1
    for line in raw.decode('utf-8').split('\n'):
        if line == '=== 2 Круг ===':
            round_number = 2
        elif line and not line.startswith('==='):
            first, second = line.split(' - ')
            games.append((round_number, first, second))
    return games


class PageText(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []

    def handle_data(self, data):
        self.text.append(data)


class CliTestCase(RoundRobinAssertions, unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.dir = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def assertCrLfUtf8(self, raw):
        self.assertTrue(raw.endswith(b'\r\n'))
        self.assertNotIn(b'\n', raw.replace(b'\r\n', b''))
        self.assertFalse(raw.startswith(b'\xef\xbb\xbf'))
        raw.decode('utf-8')


class CsvAndJsonTest(CliTestCase):
    def test_hostile_names_two_rounds_dated(self):
        run(['--keep-order', '--two-rounds', '--start', '2027-01-25', '--every', '10',
             '--csv', self.path('s.csv'), '--json', self.path('s.json'),
             '-o', self.path('l.txt'), '-'], HOSTILE)
        raw_csv, raw_json = read(self.path('s.csv')), read(self.path('s.json'))
        for raw in (raw_csv, raw_json):
            self.assertCrLfUtf8(raw)
        rows = csv_rows(raw_csv)
        self.assertEqual(rows[0], ['round', 'tour', 'game', 'date', 'first', 'second'])
        self.assertRoundRobin(HOSTILE, csv_games(raw_csv), 2)
        tours = len(HOSTILE)  # odd: a tour for each team, one sitting out
        start = datetime.date(2027, 1, 25)
        for row in rows[1:]:
            k = (int(row[0]) - 1) * tours + int(row[1]) - 1
            self.assertEqual(row[3], (start + datetime.timedelta(days=10 * k)).isoformat())

        doc = json.loads(raw_json.decode('utf-8'))
        self.assertEqual(doc['rounds'], 2)
        self.assertEqual(len(doc['tours']), 2 * tours)
        for k, tour in enumerate(doc['tours']):
            self.assertEqual(tour['date'], (start + datetime.timedelta(days=10 * k)).isoformat())
            self.assertEqual(len(tour['games']), (tours - 1) // 2)
        self.assertEqual(json_games(raw_json), csv_games(raw_csv))

    def test_no_dates_without_start(self):
        run(['--keep-order', '--csv', self.path('s.csv'), '--json', self.path('s.json'),
             '-o', self.path('l.txt'), '-'], ['A', 'B', 'C', 'D'])
        rows = csv_rows(read(self.path('s.csv')))
        self.assertEqual(len(rows), 1 + 6)
        self.assertEqual({row[3] for row in rows[1:]}, {''})
        doc = json.loads(read(self.path('s.json')))
        self.assertEqual(len(doc['tours']), 3)
        self.assertTrue(all(tour['date'] is None for tour in doc['tours']))

    def test_exports_are_utf8_in_a_windows1251_locale(self):
        names = [name.encode('cp1251') for name in ['Динамо', 'Спартак', 'ЦСКА']]
        run(['--keep-order', '--csv', self.path('s.csv'), '-o', self.path('l.txt'), '-'],
            names, locale=ANSI)
        self.assertEqual({n for _, a, b in csv_games(read(self.path('s.csv'))) for n in (a, b)},
                         {'Динамо', 'Спартак', 'ЦСКА'})
        self.assertIn('Динамо'.encode('cp1251'), read(self.path('l.txt')))


class IcsTest(CliTestCase):
    def calendar(self, args, names, locale=UTF8):
        before = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
        done = run(['--ics', '-', '-o', self.path('l.txt'), *args, '-'], names, locale=locale)
        after = datetime.datetime.now(datetime.timezone.utc)
        raw = done.stdout
        self.assertCrLfUtf8(raw)
        self.assertTrue(all(len(line) <= 75 for line in raw.split(b'\r\n')))
        cal = icalendar.Calendar.from_ical(raw)
        for event in cal.walk('VEVENT'):
            self.assertLessEqual(before, event['DTSTAMP'].dt)
            self.assertLessEqual(event['DTSTAMP'].dt, after)
        return cal

    def test_hostile_names_and_venue_two_rounds(self):
        venue = 'Стадион «Труд», поле 2; вход\\север <b>'
        cal = self.calendar(['--keep-order', '--two-rounds', '--start', '2027-03-27',
                             '--every', '3', '--time', '23:15', '--duration', '100',
                             '--venue', venue], HOSTILE)
        events = cal.walk('VEVENT')
        self.assertRoundRobin(HOSTILE, ics_games(cal.to_ical()), 2)
        self.assertEqual(len({str(e['UID']) for e in events}), len(events))
        tours = len(HOSTILE)
        # One start time at one venue given is one place: a game a day, from the tour's date on.
        per_tour = {}
        for event in events:
            description = str(event['DESCRIPTION'])
            round_number, tour = (int(part.split(' ')[1]) for part in description.split(', '))
            k = (round_number - 1) * tours + tour - 1
            first_day = datetime.datetime(2027, 3, 27, 23, 15) + datetime.timedelta(days=3 * k)
            start = event['DTSTART'].dt
            per_tour.setdefault(k, []).append((start - first_day).days)
            self.assertEqual(start.time(), datetime.time(23, 15))
            self.assertIsNone(start.tzinfo)
            self.assertEqual(event['DTEND'].dt - start, datetime.timedelta(minutes=100))
            self.assertEqual(str(event['LOCATION']), venue)
        for days in per_tour.values():
            self.assertEqual(sorted(days), list(range(len(days))))

    def test_defaults_and_no_location_without_venue(self):
        events = self.calendar(['--start', '2027-01-01'], ['A', 'B', 'C', 'D']).walk('VEVENT')
        self.assertEqual(len(events), 6)
        for event in events:
            self.assertEqual(event['DTSTART'].dt.time(), datetime.time(18, 0))
            self.assertEqual(event['DTEND'].dt - event['DTSTART'].dt,
                             datetime.timedelta(minutes=90))
            self.assertIn((event['DTSTART'].dt.date() - datetime.date(2027, 1, 1)).days,
                          (0, 7, 14))
            self.assertNotIn('LOCATION', event)

    def test_venue_follows_the_locale(self):
        # Arguments come in the locale's encoding, whatever encoding the team file is read in.
        venue = 'Стадион «Труд»'
        cases = [(ANSI, [], venue.encode('cp1251')),
                 (UTF8, [], venue),
                 (UTF8, ['--encoding', 'windows-1251'], venue),
                 (ANSI, ['--encoding=utf-8'], venue.encode('cp1251'))]
        for locale, options, given in cases:
            with self.subTest(locale=locale, options=options):
                cal = self.calendar([*options, '--start', '2027-01-01', '--venue', given],
                                    [b'A', b'B'], locale=locale)
                self.assertEqual(str(cal.walk('VEVENT')[0]['LOCATION']), venue)

    def test_same_seed_same_uids(self):
        names = ['A', 'B', 'C', 'D', 'E', 'F']

        def events(seed, start):
            cal = self.calendar(['--seed', seed, '--start', start], names)
            return {str(e['UID']): str(e['SUMMARY']) for e in cal.walk('VEVENT')}

        first = events('2026', '2027-01-01')
        self.assertEqual(len(first), 15)
        self.assertEqual(first, events('2026', '2027-01-01'))
        self.assertEqual(first, events('2026', '2028-05-05'))  # new dates, the same events
        other_listing = run(['--seed', '7', '-'], names).stdout
        self.assertNotEqual(other_listing, run(['--seed', '2026', '-'], names).stdout)
        self.assertTrue(set(first).isdisjoint(events('7', '2027-01-01')))


class OutputsTest(CliTestCase):
    def test_every_output_at_once(self):
        run(['--keep-order', '--two-rounds', '--start', '2027-09-01', '--html',
             self.path('p.html'), '--csv', self.path('s.csv'), '--json', self.path('s.json'),
             '--ics', self.path('s.ics'), '-o', self.path('l.txt'), '-'], HOSTILE)
        games = listing_games(read(self.path('l.txt')))
        self.assertRoundRobin(HOSTILE, games, 2)
        self.assertEqual(csv_games(read(self.path('s.csv'))), games)
        self.assertEqual(json_games(read(self.path('s.json'))), games)
        self.assertEqual(ics_games(read(self.path('s.ics'))), games)
        page = PageText()
        page.feed(read(self.path('p.html')).decode('utf-8'))
        text = ''.join(page.text)
        for name in HOSTILE:
            self.assertIn(name, text)

    def test_each_export_to_standard_output(self):
        names = ['A', 'B', 'C']
        for option, parse in [('--csv', csv_games), ('--json', json_games),
                              ('--ics', ics_games)]:
            with self.subTest(option=option):
                listing = self.path(option[2:] + '.txt')
                done = run(['--keep-order', '--start', '2027-01-01', option, '-', '-o', listing,
                            '-'], names)
                self.assertEqual(parse(done.stdout), listing_games(read(listing)))
                self.assertFalse(os.path.exists(self.path('-')))

    def test_only_one_output_on_standard_output(self):
        cases = [['--csv', '-'], ['--json=-'], ['--ics', '-', '--start', '2027-01-01'],
                 ['--csv', '-', '-o', '-'],
                 ['--csv', '-', '--json', '-', '-o', 'l.txt'],
                 ['--html', '-', '--ics', '-', '--start', '2027-01-01', '-o', 'l.txt'],
                 ['--csv', 'same.txt', '-o', 'same.txt'],
                 ['--json', 'same.txt', '--ics', './same.txt', '--start', '2027-01-01']]
        for args in cases:
            with self.subTest(args=args):
                done = run([*args, '-'], ['A', 'B'], expect=2, cwd=self.dir)
                self.assertEqual(done.stdout, b'')
                self.assertRegex(done.stderr, rb"^trz-cli: [^\n]+\nTry 'trz-cli --help'\.\n$")
                self.assertEqual(os.listdir(self.dir), [])

    def test_usage_errors_write_nothing(self):
        exports = ['--csv', 'c.csv', '--json', 'j.json', '--html', 'p.html', '-o', 'l.txt']
        cases = [
            (['--start', '2027-02-30', *exports], b'2027-02-30'),
            (['--start', '2027-2-3', *exports], b'2027-2-3'),
            (['--ics', 'i.ics', '--start', '2027-01-01', '--time', '24:00', *exports], b'24:00'),
            (['--ics', 'i.ics', '--start', '2027-01-01', '--time', '7:5', *exports], b'7:5'),
            (['--start', '2027-01-01', '--every', '0', *exports], b'--every'),
            (['--start', '2027-01-01', '--every', '3651', *exports], b'3651'),
            (['--ics', 'i.ics', '--start', '2027-01-01', '--duration', '-5', *exports], b'-5'),
            (['--ics', 'i.ics', *exports], b'--start'),
            (['--start', '2027-01-01', '-o', 'l.txt'], b'--start'),
            (['--every', '7', *exports], b'--every'),
            (['--time', '19:00', '-o', 'l.txt'], b'--time'),
            (['--venue', 'Arena', '-o', 'l.txt'], b'--venue'),
            (['--duration', '60', *exports], b'--ics'),
            (['--time', '19:45,18:00', *exports], b'18:00'),
            (['--time', '18:00,18:00', *exports], b'18:00 is given twice'),
            (['--venue', 'A', '--venue', '', *exports], b'--venue'),
            (['--start', '2027-01-01', '--skip', '2027-01-10..2027-01-01', *exports],
             b'2027-01-10..2027-01-01'),
            (['--rounds', '11', *exports], b'11'),
            (['--ics', 'i.ics', '--start', '2027-01-01', '--venue', 'Arena \u2713', *exports],
             b'--venue'),
            (['--ics', 'i.ics', '--start', '2027-01-01', '--venue', b'\xff\xfe', *exports],
             b'--venue'),
            (['--csv=', '-o', 'l.txt'], b'--csv'),
            (['--json=', '-o', 'l.txt'], b'--json'),
            # Past the last day the formats can write: known only once the teams are read.
            (['--start', '9999-12-20', *exports], b'9999'),
        ]
        for args, mention in cases:
            with self.subTest(args=args):
                done = run([*args, '-'], ['A', 'B', 'C', 'D'], expect=2, cwd=self.dir)
                self.assertEqual(done.stdout, b'')
                self.assertIn(mention, done.stderr)
                self.assertRegex(done.stderr, rb"^trz-cli: [^\n]+\nTry 'trz-cli --help'\.\n$")
                self.assertEqual(os.listdir(self.dir), [])

    def test_a_failed_export_stops_the_later_outputs(self):
        with open(self.path('l.txt'), 'wb') as file:
            file.write(b'old listing')
        targets = {'--html': 'p.html', '--csv': 'c.csv', '--json': 'j.json', '--ics': 'i.ics'}
        for failing in ['--csv', '--json', '--ics']:
            with self.subTest(failing=failing):
                args = ['--start', '2027-01-01', '-o', 'l.txt']
                for option, name in targets.items():
                    args += [option, os.path.join('missing', name) if option == failing
                             else name]
                done = run([*args, '-'], ['A', 'B', 'C'], expect=1, cwd=self.dir)
                self.assertIn(targets[failing].encode(), done.stderr)
                self.assertEqual(done.stderr.count(b'\n'), 1)
                order = list(targets)
                written = order[:order.index(failing)]
                self.assertEqual(sorted(os.listdir(self.dir)),
                                 sorted(['l.txt'] + [targets[o] for o in written]))
                self.assertEqual(read(self.path('l.txt')), b'old listing')
                for option in written:
                    os.remove(self.path(targets[option]))

    @unittest.skipIf(os.geteuid() == 0, 'root writes into a read-only folder')
    def test_a_read_only_folder_fails_the_export(self):
        locked = self.path('locked')
        os.mkdir(locked, 0o500)
        try:
            done = run(['--json', os.path.join(locked, 'j.json'), '-o', self.path('l.txt'),
                        '-'], ['A', 'B'], expect=1)
        finally:
            os.chmod(locked, 0o700)
        self.assertIn(b'j.json', done.stderr)
        self.assertEqual(os.listdir(locked), [])
        self.assertFalse(os.path.exists(self.path('l.txt')))

    def test_a_write_cut_short_keeps_the_old_export(self):
        def small_files():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (1024, 1024))

        for name in ('c.csv', 'l.txt'):
            with open(self.path(name), 'wb') as file:
                file.write(b'old ' + name.encode())
        teams = [f'Team {i}' for i in range(40)]
        done = run(['--csv', self.path('c.csv'), '-o', self.path('l.txt'), '-'], teams,
                   expect=1, preexec_fn=small_files)
        self.assertIn(b'c.csv', done.stderr)
        self.assertEqual(read(self.path('c.csv')), b'old c.csv')
        self.assertEqual(read(self.path('l.txt')), b'old l.txt')
        self.assertEqual(sorted(os.listdir(self.dir)), ['c.csv', 'l.txt'])

    def test_help_names_the_exports(self):
        text = run(['--help']).stdout.decode()
        for word in ['--csv', '--json', '--ics', '--start', '--every', '--time', '--duration',
                     '--venue', 'UTF-8', 'order']:
            self.assertIn(word, text)



# --- The writers' details, through trz-cli ----------------------------------------------------

# Names as a team list holds them, which keeps tabs, blanks at the ends and empty names that a
# text list would cut or drop; multi-byte characters fall on the 75-octet fold of "SUMMARY:".
LISTED = SEPARATORS_AND_MARKUP + [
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


def team_list(path, names):
    """Writes a one-column .trz team list of the names (str as Windows-1251, or bytes)."""
    def item(name):
        raw = name if isinstance(name, bytes) else name.encode('cp1251')
        return b'"' + raw.replace(b'"', b'""') + b'"'
    lines = [b'GenerelSettings,0', b'FontColSettings', b'FontRowSettings', b'UserSettings',
             b'623,427,100,0,0', b'""'] + [item(name) for name in names]
    with open(path, 'wb') as file:
        file.write(b''.join(line + b'\r\n' for line in lines))
    return path


class WriterDetailsTest(CliTestCase):
    def export(self, option, names, *args):
        """One export of the names in their own order, from a team list, as bytes."""
        teams = team_list(self.path('teams.trz'), names)
        raw = run(['--keep-order', option, '-', '-o', self.path('l.txt'), *args, teams]).stdout
        self.assertCrLfUtf8(raw)
        return raw

    def test_csv_numbers_games_and_swaps_even_rounds(self):
        rows = csv_rows(self.export('--csv', LISTED, '--two-rounds'))
        body = rows[1:]
        self.assertTrue(all(len(row) == 6 for row in body))
        self.assertRoundRobin(LISTED, [(int(r[0]), r[4], r[5]) for r in body], 2)
        per_tour = {}
        for row in body:
            per_tour.setdefault((int(row[0]), int(row[1])), []).append(int(row[2]))
        tours = len(LISTED)  # odd: a tour for each team
        self.assertEqual(sorted(per_tour), [(r, t) for r in (1, 2) for t in range(1, tours + 1)])
        for games in per_tour.values():
            self.assertEqual(games, list(range(1, len(games) + 1)))
        first = {(r[1], r[2]): (r[4], r[5]) for r in body if r[0] == '1'}
        second = {(r[1], r[2]): (r[5], r[4]) for r in body if r[0] == '2'}
        self.assertEqual(first, second)

    def test_csv_fields_quoted_only_when_needed(self):
        raw = self.export('--csv', ['Plain', 'With, comma']).decode('utf-8')
        self.assertEqual(raw.split('\r\n')[1], '1,1,1,,Plain,"With, comma"')

    def test_json_numbers_tours_across_rounds(self):
        names = LISTED + ['Ctrl\x7f']
        doc = json.loads(self.export('--json', names, '--two-rounds', '--start', '2027-12-20'))
        self.assertEqual(set(doc), {'rounds', 'tours'})
        self.assertEqual(doc['rounds'], 2)
        n = len(names)  # even: n - 1 tours a round
        self.assertEqual(len(doc['tours']), 2 * (n - 1))
        games = []
        for k, tour in enumerate(doc['tours']):
            self.assertEqual(set(tour), {'round', 'tour', 'date', 'games'})
            self.assertEqual(tour['round'], 1 + k // (n - 1))
            self.assertEqual(tour['tour'], 1 + k % (n - 1))
            date = datetime.date(2027, 12, 20) + datetime.timedelta(days=7 * k)
            self.assertEqual(tour['date'], date.isoformat())
            self.assertEqual(len(tour['games']), n // 2)
            games += [(tour['round'], g['first'], g['second']) for g in tour['games']]
        self.assertRoundRobin(names, games, 2)

    def test_json_of_tiny_schedules(self):
        for names, tours, games in [([], 1, 0), (['Solo'], 1, 0), (['A', 'B'], 1, 1),
                                    (['A', 'B', 'C'], 3, 1)]:
            with self.subTest(names=names):
                doc = json.loads(self.export('--json', names))
                self.assertEqual(doc['rounds'], 1)
                self.assertEqual(len(doc['tours']), tours)
                for tour in doc['tours']:
                    self.assertIsNone(tour['date'])
                    self.assertEqual(len(tour['games']), games)

    def test_json_escapes_control_characters(self):
        raw = self.export('--json', ['Tab\tname', 'Ctrl\x1f', 'Del\x7f'])
        self.assertNotIn(b'\t', raw)
        self.assertNotIn(b'\x1f', raw)
        self.assertIn(b'\\u001f', raw)
        names = {g[side] for tour in json.loads(raw)['tours'] for g in tour['games']
                 for side in ('first', 'second')}
        self.assertEqual(names, {'Tab\tname', 'Ctrl\x1f', 'Del\x7f'})

    def test_calendar_properties_and_folding(self):
        venue = 'Стадион «Труд», поле 2; вход\\север'
        raw = self.export('--ics', LISTED, '--two-rounds', '--start', '2027-03-27',
                          '--venue', venue)
        for line in raw.split(b'\r\n'):
            self.assertLessEqual(len(line), 75)
            line.decode('utf-8')  # no physical line ends inside a character
        self.assertIn(b'\r\n ', raw)  # the long names did fold
        cal = icalendar.Calendar.from_ical(raw)
        self.assertEqual(str(cal['VERSION']), '2.0')
        release = run(['--version']).stdout.decode().split()[-1]  # "1.2" or "trz-cli (TRZ) 1.2"
        self.assertEqual(str(cal['PRODID']), f'-//TRZ//TRZ {release}//RU')
        self.assertEqual(str(cal['CALSCALE']), 'GREGORIAN')
        games = []
        for event in cal.walk('VEVENT'):
            first, second = str(event['SUMMARY']).split(f' {EN_DASH} ')
            description = str(event['DESCRIPTION'])
            round_number = int(description.split(', ')[0].removeprefix('Круг '))
            tour = int(description.split(', ')[1].removeprefix('Тур '))
            self.assertEqual(description, f'Круг {round_number}, Тур {tour}')
            self.assertRegex(str(event['UID']),
                             rf'^[0-9a-f]{{16}}-{round_number}-{tour}-\d+@trz$')
            self.assertEqual(str(event['LOCATION']), venue)
            games.append((round_number, first, second))
        self.assertRoundRobin(LISTED, games, 2)

    def test_every_byte_of_a_name_reads_back(self):
        """Names as a team list file holds them: any Windows-1251 byte but 0, CR and LF."""
        names = [bytes(range(start, min(start + 16, 256))).translate(None, b'\0\r\n')
                 for start in range(0, 256, 16)]

        def expected(name):
            # Python's codec leaves 0x98 undefined; the program gives every byte a character.
            return ''.join(name[i:i + 1].decode('cp1251', errors='replace')
                           for i in range(len(name)))

        doc = json.loads(self.export('--json', names))
        got = sorted({g[s] for t in doc['tours'] for g in t['games'] for s in ('first', 'second')})
        want = sorted(expected(name) for name in names)
        self.assertEqual(len(got), len(want))
        for g, w in zip(got, want):
            self.assertEqual(len(g), len(w))
            self.assertEqual([c for c, d in zip(g, w) if d != '\ufffd'],
                             [d for d in w if d != '\ufffd'])
        rows = csv_rows(self.export('--csv', names))
        self.assertEqual(len(rows), 1 + len(names) * (len(names) - 1) // 2)
        self.assertEqual(sorted({r[4] for r in rows[1:]} | {r[5] for r in rows[1:]}), got)
        raw = self.export('--ics', names, '--start', '2027-01-01')
        self.assertTrue(all(len(line) <= 75 for line in raw.split(b'\r\n')))
        events = icalendar.Calendar.from_ical(raw).walk('VEVENT')
        self.assertEqual(len(events), len(names) * (len(names) - 1) // 2)


if __name__ == '__main__':
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
