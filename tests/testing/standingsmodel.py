#!/usr/bin/env python3
"""The standings of a results file, written from the rules as the issue states them, not from
trz-cli's code, to check trz-cli against:

- points per win, draw and loss (3, 1, 0 by default); only games with both scores count;
- order: points, then the tie-breaks in the order given. h2h, h2hdiff, h2hfor are points,
  score difference and scores made in the games among the tied teams only; diff, for, wins
  over the whole season; sb is the sum of the points of the teams a team beat plus half those
  of the teams it drew with.
- Consecutive head-to-head tie-breaks form a block. A block splits the tied group by its values
  taken together (the first, then the next, higher first); each part it split off that is
  still equal is ranked again from the block's first tie-break, recomputed among that part
  only; a group the block did not split goes on to the tie-break after the block. Any other
  tie-break splits the group by its value, higher first, and each still-equal part goes on to
  the next tie-break. Teams equal after the last share a place ("3-4") and are listed by name
  in Unicode code-point order.

Run as a script, it prints the table of a results file as CSV and the seconds and peak memory
it took (for the benchmark beside trz-cli)."""

import csv
import io
import resource
import sys
import time
from fractions import Fraction

HEAD_TO_HEAD = ('h2h', 'h2hdiff', 'h2hfor')
DEFAULT_TIEBREAKS = ['h2h', 'h2hdiff', 'h2hfor', 'diff', 'for', 'wins']


def read_results(raw):
    """(teams in order of first appearance, games as (first, second, score, score) or None)."""
    if raw.startswith(b'\xef\xbb\xbf'):
        text = raw[3:].decode('utf-8')
    else:
        try:
            text = raw.decode('utf-8')
        except UnicodeDecodeError:
            text = raw.decode('cp1251')
    header_line = text.split('\n', 1)[0]
    delimiter = ';' if header_line.find(';') != -1 and (
        header_line.find(',') == -1 or header_line.find(';') < header_line.find(',')) else ','
    rows = csv.reader(io.StringIO(text, newline=''), delimiter=delimiter)
    header = None
    teams, games = {}, []
    for row in rows:
        if not any(row):
            continue
        if header is None:
            header = {name.strip(' '): i for i, name in enumerate(row)}
            continue
        first, second = row[header['first']], row[header['second']]
        a, b = row[header['first_score']], row[header['second_score']]
        for name in (first, second):
            teams.setdefault(name, len(teams))
        games.append((first, second, (int(a), int(b)) if a != '' else None))
    return list(teams), games


def standings(teams, games, points=(Fraction(3), Fraction(1), Fraction(0)),
              tiebreaks=DEFAULT_TIEBREAKS):
    """Rows (place, team, played, won, drawn, lost, for, against, difference, points)."""
    win, draw, loss = points
    played = [g for g in games if g[2] is not None]
    stat = {t: dict(played=0, won=0, drawn=0, lost=0, made=0, let=0) for t in teams}
    for first, second, (a, b) in played:
        for team, made, let in ((first, a, b), (second, b, a)):
            s = stat[team]
            s['played'] += 1
            s['made'] += made
            s['let'] += let
            s['won' if made > let else 'drawn' if made == let else 'lost'] += 1
    total = {t: s['won'] * win + s['drawn'] * draw + s['lost'] * loss for t, s in stat.items()}
    sb = {t: Fraction(0) for t in teams}
    for first, second, (a, b) in played:
        if a > b:
            sb[first] += total[second]
        elif a < b:
            sb[second] += total[first]
        else:
            sb[first] += total[second] / 2
            sb[second] += total[first] / 2

    def season_value(name, team):
        s = stat[team]
        return {'diff': s['made'] - s['let'], 'for': s['made'], 'wins': s['won'],
                'sb': sb[team]}[name]

    games_of = {t: [] for t in teams}
    for game in played:
        games_of[game[0]].append(game)

    def among(group):
        members = set(group)
        value = {t: {'h2h': Fraction(0), 'h2hdiff': 0, 'h2hfor': 0} for t in group}
        for first, second, (a, b) in (g for t in group for g in games_of[t]):
            if second in members:
                for team, made, let in ((first, a, b), (second, b, a)):
                    v = value[team]
                    v['h2h'] += win if made > let else draw if made == let else loss
                    v['h2hdiff'] += made - let
                    v['h2hfor'] += made
        return value

    def split(group, key):
        """The group in runs of equal key, higher first."""
        runs = {}
        for team in group:
            runs.setdefault(key(team), []).append(team)
        return [runs[k] for k in sorted(runs, reverse=True)]

    def rank(group, i):
        """The group in shares: lists of teams that share their places."""
        if len(group) == 1:
            return [group]
        if i == len(tiebreaks):
            return [sorted(group)]  # str order is code-point order
        if tiebreaks[i] in HEAD_TO_HEAD:
            end = i
            while end < len(tiebreaks) and tiebreaks[end] in HEAD_TO_HEAD:
                end += 1
            value = among(group)
            parts = split(group, lambda t: tuple(value[t][name] for name in tiebreaks[i:end]))
            if len(parts) == 1:
                return rank(group, end)
            return [share for part in parts for share in rank(part, i)]
        parts = split(group, lambda t: season_value(tiebreaks[i], t))
        return [share for part in parts for share in rank(part, i + 1)]

    rows = []
    for group in split(teams, lambda t: total[t]):
        for share in rank(group, 0):
            first = len(rows) + 1
            place = str(first) if len(share) == 1 else f'{first}-{first + len(share) - 1}'
            for team in share:
                s = stat[team]
                rows.append((place, team, s['played'], s['won'], s['drawn'], s['lost'],
                             s['made'], s['let'], s['made'] - s['let'], points_text(total[team])))
    return rows


def points_text(value):
    """Whole points without a fraction, others with one decimal."""
    if value.denominator == 1:
        return str(value.numerator)
    tenths = value * 10
    assert tenths.denominator == 1, value
    return f'{tenths.numerator // 10}.{tenths.numerator % 10}'


def parse_points(text):
    return tuple(Fraction(part) for part in text.split(','))


def main(argv):
    """standingsmodel.py RESULTS.csv [W,D,L] [TIEBREAKS]: the table as CSV on standard output,
    'python: S seconds, M MB' on standard error."""
    start = time.perf_counter()
    with open(argv[1], 'rb') as file:
        teams, games = read_results(file.read())
    points = parse_points(argv[2]) if len(argv) > 2 else (Fraction(3), Fraction(1), Fraction(0))
    tiebreaks = argv[3].split(',') if len(argv) > 3 else DEFAULT_TIEBREAKS
    rows = standings(teams, games, points, tiebreaks)
    out = csv.writer(sys.stdout, lineterminator='\n')
    out.writerow(['place', 'team', 'played', 'won', 'drawn', 'lost', 'for', 'against',
                  'difference', 'points'])
    out.writerows(rows)
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f'python: {time.perf_counter() - start:.2f} s, {peak:.0f} MB', file=sys.stderr)


if __name__ == '__main__':
    main(sys.argv)
