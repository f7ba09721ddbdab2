"""What the export tests in Python share: names that break naive writers, the en dash of a
calendar's game, and the check that games make a round robin."""

import itertools

EN_DASH = '\u2013'

# The separators and quotes of each format, markup, Cyrillic.
SEPARATORS_AND_MARKUP = [
    'Comma, Team',
    'Quote "Q" Team',
    'Semi;colon',
    'Back\\slash\\',
    '<b>Bold</b> & co',
    'Динамо Москва',
]


def pairings(n):
    """The set of unordered pairs a round must hold, as index pairs."""
    return {frozenset(p) for p in itertools.combinations(range(n), 2)}


class RoundRobinAssertions:
    """A unittest.TestCase mix-in."""

    def assertRoundRobin(self, names, games, rounds):
        """games: (round, first, second) in order; names may repeat only if distinct here."""
        n = len(names)
        self.assertEqual(len(games), rounds * n * (n - 1) // 2)
        index = {name: i for i, name in enumerate(names)}
        for round_number in range(1, rounds + 1):
            pairs = [frozenset((index[a], index[b])) for r, a, b in games if r == round_number]
            self.assertEqual(len(pairs), len(set(pairs)))
            self.assertEqual(set(pairs), pairings(n))
