#!/usr/bin/env python3
"""A season on the calendar through trz-cli: start times, venues, days off, more rounds and the
resting team. Every calendar is read back with python3-icalendar, the CSV with Python's csv and
the JSON with json, and checked against the listing trz-cli printed for the same run.
Usage: cli_season_test.py PATH/TO/trz-cli"""

import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest
from collections import Counter

import icalendar

sys.dont_write_bytecode = True
CLI = None
UTF8 = {'LC_ALL': 'C.UTF-8'}
EN_DASH = '\u2013'


def run(args, names, expect=0, cwd=None):
    env = {k: v for k, v in os.environ.items() if k not in ('LC_ALL', 'LC_CTYPE', 'LANG')}
    env.update(UTF8)
    data = ''.join(n + '\n' for n in names).encode('utf-8')
    done = subprocess.run([CLI, *args, '-'], input=data, capture_output=True, check=False,
                          env=env, cwd=cwd)
    if done.returncode != expect:
        raise AssertionError(f'{args}: exit {done.returncode}, expected {expect}: '
                             f'{done.stderr!r}')
    return done


def listing_games(text):
    """(round, tour, first, second) of a UTF-8 listing, in order."""
    games, round_number, tour = [], 1, 0
    for line in text.replace('\r\n', '\n').split('\n'):
        if line.startswith('=== ') and line.endswith(' Круг ==='):
            round_number = int(line.split()[1])
        elif line.startswith('=== Тур '):
            tour = int(line.split()[2])
        elif ' - ' in line:
            first, second = line.split(' - ')
            games.append((round_number, tour, first, second))
    return games


def season(args, names, tmp):
    """Runs trz-cli writing all three exports and the listing; returns them parsed."""
    paths = {k: os.path.join(tmp, k) for k in ('c.csv', 'j.json', 'i.ics', 'l.txt')}
    run(['--csv', paths['c.csv'], '--json', paths['j.json'], '--ics', paths['i.ics'],
         '-o', paths['l.txt'], *args], names)
    with open(paths['l.txt'], encoding='utf-8', newline='') as f:
        listing = listing_games(f.read())
    with open(paths['c.csv'], encoding='utf-8', newline='') as f:
        rows = list(csv.reader(f, strict=True))
    with open(paths['j.json'], encoding='utf-8') as f:
        doc = json.load(f)
    with open(paths['i.ics'], 'rb') as f:
        events = list(icalendar.Calendar.from_ical(f.read()).walk('VEVENT'))
    return listing, rows, doc, events


def event_game(event):
    first, second = str(event['SUMMARY']).split(f' {EN_DASH} ')
    round_text, tour_text = str(event['DESCRIPTION']).split(', ')
    return (int(round_text.removeprefix('Круг ')), int(tour_text.removeprefix('Тур ')),
            first, second)


class SeasonTest(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.tmp = self._tmp.name

    def tearDown(self):
        self._tmp.cleanup()

    # One row per season: teams, rounds, start times, venues, days off, every, duration.
    SEASONS = [
        (4, 1, ['18:00'], [], [], 7, 90),
        (5, 2, ['18:00', '19:45'], ['Поле 1, север', 'Поле 2'], ['2027-03-13'], 7, 90),
        (7, 3, ['10:00', '12:00', '14:00'], ['Арена'], ['2027-03-20..2027-04-02'], 7, 100),
        (10, 4, ['18:00', '19:45'], ['A', 'B'], ['2027-03-07', '2027-03-10..2027-03-11'], 4, 90),
        (12, 2, ['09:00'], ['A', 'B', 'C'], [], 2, 45),
        (16, 1, ['17:00', '18:30', '20:00'], [], ['2027-03-02'], 5, 80),
        (9, 10, ['18:00', '20:00'], ['Корт «1»', 'Корт; 2', 'Корт\\3'], [], 1, 60),
    ]

    def test_every_season_parses_and_keeps_its_rules(self):
        start = datetime.date(2027, 3, 6)
        for n, rounds, times, venues, skips, every, duration in self.SEASONS:
            names = [f'Команда {i}' for i in range(n)]
            args = ['--seed', '2026', '--rounds', str(rounds), '--start', start.isoformat(),
                    '--every', str(every), '--time', ','.join(times), '--duration', str(duration)]
            for venue in venues:
                args += ['--venue', venue]
            days_off = set()
            for skip in skips:
                args += ['--skip', skip]
                first, _, last = skip.partition('..')
                day, last = datetime.date.fromisoformat(first), datetime.date.fromisoformat(last or first)
                while day <= last:
                    days_off.add(day)
                    day += datetime.timedelta(days=1)
            places = len(times) * max(1, len(venues))
            with self.subTest(n=n, rounds=rounds, times=times, venues=venues, skips=skips):
                listing, rows, doc, events = season(args, names, self.tmp)
                tours_per_round = n - 1 if n % 2 == 0 else n
                self.assertEqual(len(listing), rounds * n * (n - 1) // 2)
                # The listing's games, each exactly once, in every export.
                games = Counter(listing)
                self.assertEqual(Counter(event_game(e) for e in events), games)
                self.assertEqual(rows[0], ['round', 'tour', 'game', 'date', 'time', 'venue',
                                           'first', 'second', 'tour_day'])
                self.assertEqual(Counter((int(r[0]), int(r[1]), r[6], r[7]) for r in rows[1:]),
                                 games)
                self.assertEqual(doc['rounds'], rounds)
                self.assertEqual(Counter((t['round'], t['tour'], g['first'], g['second'])
                                         for t in doc['tours'] for g in t['games']), games)

                busy_places, team_days = set(), set()
                for event in events:
                    begin, end = event['DTSTART'].dt, event['DTEND'].dt
                    self.assertEqual(end - begin, datetime.timedelta(minutes=duration))
                    self.assertIn(begin.strftime('%H:%M'), times)
                    venue = str(event.get('LOCATION', ''))
                    self.assertEqual(venue in venues, bool(venues))
                    if not venues:
                        self.assertNotIn('LOCATION', event)
                    # No game on a day off.
                    self.assertNotIn(begin.date(), days_off)
                    # Each tour on or after its planned date.
                    round_number, tour, first, second = event_game(event)
                    k = (round_number - 1) * tours_per_round + tour - 1
                    planned = start + datetime.timedelta(days=k * every)
                    self.assertGreaterEqual(begin.date(), planned)
                    # No two games at one venue and time, however few the places.
                    self.assertNotIn((begin, venue), busy_places)
                    busy_places.add((begin, venue))
                    # No team in two games on one day.
                    for team in (first, second):
                        self.assertNotIn((team, begin.date()), team_days)
                        team_days.add((team, begin.date()))

                # CSV and JSON say the same day, time and venue as the calendar.
                when = {event_game(e): (e['DTSTART'].dt.date().isoformat(),
                                        e['DTSTART'].dt.strftime('%H:%M'),
                                        str(e.get('LOCATION', ''))) for e in events}
                for r in rows[1:]:
                    self.assertEqual((r[3], r[4], r[5]), when[(int(r[0]), int(r[1]), r[6], r[7])])
                for t in doc['tours']:
                    for g in t['games']:
                        key = (t['round'], t['tour'], g['first'], g['second'])
                        self.assertEqual((g['date'], g['time'], g['venue'] or ''), when[key])

                # tour_day counts the tour's playing days from 1: the days off between them
                # are stepped over, and every day but the last holds all the places.
                tour_dates = {}
                for r in rows[1:]:
                    tour_dates.setdefault((r[0], r[1]), set()).add(r[3])
                day_games = Counter()
                for r in rows[1:]:
                    dates = sorted(tour_dates[(r[0], r[1])])
                    self.assertEqual(int(r[8]), dates.index(r[3]) + 1)
                    day_games[(r[0], r[1], int(r[8]))] += 1
                for (round_text, tour_text, day), count in day_games.items():
                    if (round_text, tour_text, day + 1) in day_games:
                        self.assertEqual(count, places)
                json_days = {(t['round'], t['tour'], g['first'], g['second']): g['tour_day']
                             for t in doc['tours'] for g in t['games']}
                self.assertEqual(json_days, {(int(r[0]), int(r[1]), r[6], r[7]): int(r[8])
                                             for r in rows[1:]})

                # The resting team: with an odd count the one team not playing in the tour.
                for t in doc['tours']:
                    playing = {x for g in t['games'] for x in (g['first'], g['second'])}
                    if n % 2:
                        self.assertEqual(set(names) - playing, {t['rest']})
                    else:
                        self.assertNotIn('rest', t)

    def test_a_tour_that_reaches_the_next_is_a_usage_error(self):
        names = [f'T{i}' for i in range(10)]  # 5 games a tour
        out = os.path.join(self.tmp, 'c.ics')
        done = run(['--ics', out, '--start', '2027-03-01', '--every', '2',
                    '--time', '18:00,20:00', '-o', os.path.join(self.tmp, 'l.txt')], names,
                   expect=2)
        self.assertIn(b'3 days', done.stderr)
        self.assertIn(b'2 days apart', done.stderr)
        self.assertEqual(os.listdir(self.tmp), [])
        # A day off inside the tour's days counts too: 4 games on 2 places, March 2 off.
        done = run(['--csv', out, '--start', '2027-03-01', '--every', '2', '--skip', '2027-03-02',
                    '--time', '18:00,20:00', '-o', os.path.join(self.tmp, 'l.txt')],
                   names[:8], expect=2)
        self.assertIn(b'3 days', done.stderr)
        self.assertEqual(os.listdir(self.tmp), [])

    def test_a_calendar_without_games_is_refused(self):
        for names in ([], ['Одна']):
            with self.subTest(names=names):
                done = run(['--ics', os.path.join(self.tmp, 'c.ics'), '--start', '2027-03-01',
                            '-o', os.path.join(self.tmp, 'l.txt')], names, expect=1)
                self.assertIn(b'no games', done.stderr)
                self.assertEqual(os.listdir(self.tmp), [])

    def test_without_a_start_the_tour_day_tells_the_days_apart(self):
        """Without dates a place is told apart by tour, tour_day, time and venue: none twice."""
        for extra in ([], ['--venue', 'Solo'], ['--time', '18:00,19:45', '--venue', 'A',
                                                '--venue', 'B']):
            args = ['--seed', '7', '--rounds', '2', '--time', '18:00', *extra]
            with self.subTest(args=args):
                done = run(['--csv', '-', '--json', os.path.join(self.tmp, 'j.json'),
                            '-o', os.path.join(self.tmp, 'l.txt'), *args],
                           [f'T{i}' for i in range(10)])
                rows = list(csv.reader(io.StringIO(done.stdout.decode('utf-8'), newline='')))
                self.assertEqual(rows[0][-1], 'tour_day')
                seen = set()
                for r in rows[1:]:
                    self.assertEqual(r[3], '')
                    place = (r[0], r[1], r[8], r[4], r[5])
                    self.assertNotIn(place, seen)
                    seen.add(place)
                with open(os.path.join(self.tmp, 'j.json'), encoding='utf-8') as f:
                    doc = json.load(f)
                places = {(t['round'], t['tour'], g['tour_day'], g['time'], g['venue'])
                          for t in doc['tours'] for g in t['games']}
                self.assertEqual(len(places), len(rows) - 1)

    def test_one_place_given_holds_a_game_a_day(self):
        """--time and --venue naming one place: the tour's games go one a day, days off
        stepped over; without either the tour's games share the date and 18:00 as before."""
        names = [f'T{i}' for i in range(10)]
        done = run(['--csv', '-', '-o', os.path.join(self.tmp, 'l.txt'), '--start', '2027-03-01',
                    '--time', '18:00', '--venue', 'Solo', '--skip', '2027-03-03'], names)
        rows = list(csv.reader(io.StringIO(done.stdout.decode('utf-8'), newline='')))
        first_tour = [r for r in rows[1:] if r[:2] == ['1', '1']]
        self.assertEqual(sorted(r[3] for r in first_tour),
                         ['2027-03-01', '2027-03-02', '2027-03-04', '2027-03-05', '2027-03-06'])
        self.assertEqual(sorted(int(r[8]) for r in first_tour), [1, 2, 3, 4, 5])
        self.assertEqual(len({(r[3], r[4], r[5]) for r in rows[1:]}), len(rows) - 1)
        done = run(['--csv', '-', '-o', os.path.join(self.tmp, 'l.txt'), '--start', '2027-03-01'],
                   names)
        rows = list(csv.reader(io.StringIO(done.stdout.decode('utf-8'), newline='')))
        self.assertEqual({r[3] for r in rows[1:] if r[:2] == ['1', '1']}, {'2027-03-01'})

    def test_two_rounds_is_rounds_2(self):
        """--two-rounds writes what --rounds 2 writes, the resting team's "rest" too."""
        names = ['A', 'B', 'C', 'D', 'E']
        outputs = []
        for option in (['--two-rounds'], ['--rounds', '2']):
            done = run(['--json', '-', '-o', os.path.join(self.tmp, 'l.txt'), '--seed', '3',
                        *option], names)
            outputs.append(done.stdout)
        self.assertEqual(outputs[0], outputs[1])
        for tour in json.loads(outputs[0])['tours']:
            playing = {x for g in tour['games'] for x in (g['first'], g['second'])}
            self.assertEqual(set(names) - playing, {tour['rest']})

    def test_one_time_two_courts_spread_evenly_over_two_rounds(self):
        """4 teams, 2 rounds, one start time, two courts: each team 3 games on each court."""
        done = run(['--csv', '-', '-o', os.path.join(self.tmp, 'l.txt'), '--keep-order',
                    '--two-rounds', '--venue', 'Court 1', '--venue', 'Court 2'],
                   ['A', 'B', 'C', 'D'])
        rows = list(csv.reader(io.StringIO(done.stdout.decode('utf-8'), newline='')))
        courts = Counter()
        for r in rows[1:]:
            for team in (r[6], r[7]):
                courts[(team, r[5])] += 1
        self.assertEqual(set(courts.values()), {3})
        self.assertEqual(len(courts), 8)

    def test_without_the_new_options_the_columns_stay(self):
        names = ['A', 'B', 'C']
        done = run(['--csv', '-', '-o', os.path.join(self.tmp, 'l.txt'), '--start', '2027-03-01'],
                   names)
        rows = list(csv.reader(io.StringIO(done.stdout.decode('utf-8'), newline='')))
        self.assertEqual(rows[0], ['round', 'tour', 'game', 'date', 'first', 'second'])
        done = run(['--json', '-', '-o', os.path.join(self.tmp, 'l.txt')], names)
        for tour in json.loads(done.stdout)['tours']:
            for game in tour['games']:
                self.assertEqual(set(game), {'first', 'second'})


if __name__ == '__main__':
    CLI = sys.argv.pop(1)
    unittest.main()
