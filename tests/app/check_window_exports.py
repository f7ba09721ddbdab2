#!/usr/bin/env python3
"""Reads an export the main window wrote back with real parsers (csv, json, python3-icalendar)
and checks it against the team names.
Usage: check_window_exports.py csv|json FILE NAMES ROUNDS
       check_window_exports.py ics FILE NAMES ROUNDS FIRST_DAY HH:MM MINUTES EVERY_DAYS VENUE
       check_window_exports.py dated-csv|dated-json FILE NAMES ROUNDS FIRST_DAY EVERY_DAYS
           HH:MM[,HH:MM...] VENUE[|VENUE...]
NAMES is a UTF-8 file of the team names, one a line. A dated export's tours fall every
EVERY_DAYS days from FIRST_DAY (no days off), each game of a tour on its own start time and
venue of the tour's day (the places are enough for a tour). Exits non-zero with the reason."""

import collections
import csv
import datetime
import itertools
import json
import sys

import icalendar

EN_DASH = ' \u2013 '


def fail(message):
    sys.exit(message)


def check_pairs(games, names, rounds):
    """Every pairing of two names exactly once a round, nothing else."""
    expected = {frozenset(p) for p in itertools.combinations(names, 2)}
    per_round = collections.defaultdict(list)
    for round_number, first, second in games:
        if first not in names or second not in names:
            fail(f'unknown name in game {first!r} - {second!r}')
        per_round[round_number].append(frozenset((first, second)))
    if sorted(per_round) != list(range(1, rounds + 1)):
        fail(f'rounds {sorted(per_round)}, expected {rounds}')
    for number, pairs in per_round.items():
        if len(pairs) != len(expected) or set(pairs) != expected:
            fail(f'round {number}: {len(pairs)} games, {len(set(pairs))} pairings, '
                 f'expected {len(expected)}')


def check_csv(path, names, rounds):
    with open(path, newline='', encoding='utf-8') as file:
        rows = list(csv.reader(file))
    if rows[0] != ['round', 'tour', 'game', 'date', 'first', 'second']:
        fail(f'header {rows[0]}')
    if any(row[3] for row in rows[1:]):
        fail('a date where none was asked for')
    check_pairs([(int(r[0]), r[4], r[5]) for r in rows[1:]], names, rounds)
    return len(rows) - 1


def check_json(path, names, rounds):
    with open(path, encoding='utf-8') as file:
        document = json.load(file)
    if document['rounds'] != rounds:
        fail(f'rounds {document["rounds"]}')
    games = [(t['round'], g['first'], g['second']) for t in document['tours'] for g in t['games']]
    check_pairs(games, names, rounds)
    return len(games)


def check_ics(path, names, rounds, first_day, start, minutes, every, venue):
    with open(path, 'rb') as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    events = list(calendar.walk('VEVENT'))
    games = []
    days = set()
    first = datetime.datetime.combine(datetime.date.fromisoformat(first_day),
                                      datetime.time.fromisoformat(start))
    for event in events:
        summary = str(event['SUMMARY'])
        if summary.count(EN_DASH) != 1:
            fail(f'summary {summary!r}')
        home, away = summary.split(EN_DASH)
        description = str(event['DESCRIPTION'])
        round_number = int(description.split(',')[0].split()[1])
        games.append((round_number, home, away))
        begin = event['DTSTART'].dt
        if event['DTEND'].dt - begin != datetime.timedelta(minutes=minutes):
            fail(f'length {event["DTEND"].dt - begin}')
        # One start time at one venue is one place: a tour's games go a day each from its date.
        tour = int(description.split(',')[1].split()[1])
        tours = len(names) - 1 if len(names) % 2 == 0 else len(names)
        tour_date = first + datetime.timedelta(days=every * ((round_number - 1) * tours + tour - 1))
        if not tour_date <= begin < tour_date + datetime.timedelta(days=every) or \
                (begin - first).seconds or begin in days:
            fail(f'start {begin} off the tour days from {first}')
        days.add(begin)
        if str(event.get('LOCATION', '')) != venue:
            fail(f'location {event.get("LOCATION")!r}, expected {venue!r}')
    if min(days) != first:
        fail(f'first start {min(days)}, expected {first}')
    uids = {str(e['UID']) for e in events}
    if len(uids) != len(events):
        fail('UIDs repeat')
    check_pairs(games, names, rounds)
    return len(events)


class Calendar:
    """The dates, times and venues a dated export was asked for."""

    def __init__(self, first_day, every, times, venues):
        self.first = datetime.date.fromisoformat(first_day)
        self.every = every
        self.times = times.split(',')
        self.venues = venues.split('|')
        self.places = set()

    def tour_date(self, round_number, tour, tours):
        ordinal = (round_number - 1) * tours + tour - 1
        return (self.first + datetime.timedelta(days=ordinal * self.every)).isoformat()

    def check_game(self, what, date, tour_date, tour_day, time, venue):
        # A tour's games beyond its places go on to its next days (the window sets no day off).
        expected_date = (datetime.date.fromisoformat(tour_date) +
                         datetime.timedelta(days=tour_day - 1)).isoformat()
        if date != expected_date:
            fail(f'{what}: date {date}, expected {expected_date}')
        if time not in self.times or venue not in self.venues:
            fail(f'{what}: place {time} {venue!r}, not one asked for')
        if (date, time, venue) in self.places:
            fail(f'{what}: {date} {time} {venue!r} holds two games')
        self.places.add((date, time, venue))


def check_dated_csv(path, names, rounds, calendar):
    with open(path, newline='', encoding='utf-8') as file:
        rows = list(csv.reader(file))
    if rows[0] != ['round', 'tour', 'game', 'date', 'time', 'venue', 'first', 'second',
                   'tour_day']:
        fail(f'header {rows[0]}')
    games = rows[1:]
    tours = max(int(r[1]) for r in games)
    for row in games:
        expected = calendar.tour_date(int(row[0]), int(row[1]), tours)
        calendar.check_game(f'line {row}', row[3], expected, int(row[8]), row[4], row[5])
    check_pairs([(int(r[0]), r[6], r[7]) for r in games], names, rounds)
    return len(games)


def check_dated_json(path, names, rounds, calendar):
    with open(path, encoding='utf-8') as file:
        document = json.load(file)
    tours = max(t['tour'] for t in document['tours'])
    games = []
    for tour in document['tours']:
        expected = calendar.tour_date(tour['round'], tour['tour'], tours)
        if tour['date'] != expected:
            fail(f'tour {tour["round"]}.{tour["tour"]}: date {tour["date"]}, expected {expected}')
        playing = set()
        for game in tour['games']:
            calendar.check_game(f'tour {tour["round"]}.{tour["tour"]}', game['date'], expected,
                                game['tour_day'], game['time'], game['venue'])
            games.append((tour['round'], game['first'], game['second']))
            playing.update((game['first'], game['second']))
        if len(names) % 2 and [tour.get('rest')] != [n for n in names if n not in playing]:
            fail(f'tour {tour["round"]}.{tour["tour"]}: rest {tour.get("rest")!r}')
    check_pairs(games, names, rounds)
    return len(games)


def main():
    kind, path, names_path, rounds = sys.argv[1:5]
    with open(names_path, encoding='utf-8') as file:
        names = file.read().split('\n')[:-1]
    if kind == 'csv':
        count = check_csv(path, names, int(rounds))
    elif kind == 'json':
        count = check_json(path, names, int(rounds))
    elif kind == 'ics':
        day, start, minutes, every, venue = sys.argv[5:10]
        count = check_ics(path, names, int(rounds), day, start, int(minutes), int(every), venue)
    elif kind in ('dated-csv', 'dated-json'):
        day, every, times, venues = sys.argv[5:9]
        calendar = Calendar(day, int(every), times, venues)
        check = check_dated_csv if kind == 'dated-csv' else check_dated_json
        count = check(path, names, int(rounds), calendar)
    else:
        fail(f'unknown kind {kind}')
    print(count)


if __name__ == '__main__':
    main()
