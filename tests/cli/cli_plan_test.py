#!/usr/bin/env python3
"""trz-cli --robinx and --plan: the solution file read back with xml.etree and checked against
the instance by rules written here, apart from the program's own checker."""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

CLI = sys.argv[1]
FAILURES = []

TEAMS = ["Lions", "Bears", "Owls", "Foxes"]


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message)


def instance(constraints, name="Four"):
    """A RobinX instance of our own: four teams, a phased double round robin over six slots."""
    teams = "".join('<team id="%d" league="0" name="%s"/>' % (i, n) for i, n in enumerate(TEAMS))
    slots = "".join('<slot id="%d" name="Slot %d"/>' % (s, s) for s in range(6))
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Instance>\n"
            "<MetaData><InstanceName>%s</InstanceName></MetaData>\n"
            "<Structure><Format><numberRoundRobin>2</numberRoundRobin>"
            "<compactness>C</compactness><gameMode>P</gameMode></Format></Structure>\n"
            "<Resources><Teams>%s</Teams><Slots>%s</Slots></Resources>\n"
            "<Constraints>\n%s\n</Constraints>\n</Instance>\n" % (name, teams, slots, constraints))


FIXED = '<GA1 max="1" meetings="0,1;" min="1" penalty="1" slots="0" type="HARD"/>'
NO_HOME_FIRST = '<CA1 max="0" min="0" mode="H" penalty="1" slots="0" teams="0" type="HARD"/>'
NO_BREAK = ('<BR1 intp="0" mode1="LEQ" mode2="HA" penalty="1" slots="0;1;2;3;4;5" teams="2" '
            'type="HARD"/>')
SOFT_NO_HOME_FIRST = '<CA1 max="0" min="0" mode="H" penalty="5" slots="0" teams="0" type="SOFT"/>'


def run(*args, stdin=None):
    return subprocess.run([CLI] + list(args), input=stdin, capture_output=True, text=True)


def games(xml_text):
    root = ElementTree.fromstring(xml_text)
    check(root.tag == "Solution", "the solution's root is %s" % root.tag)
    value = root.find("MetaData/ObjectiveValue")
    matches = [(int(m.get("home")), int(m.get("away")), int(m.get("slot")))
               for m in root.iter("ScheduledMatch")]
    return matches, value


def check_round_robin(matches, what):
    pairs = sorted((h, a) for h, a, _ in matches)
    expected = sorted((h, a) for h in range(4) for a in range(4) if h != a)
    check(pairs == expected, "%s: every game once, got %r" % (what, pairs))
    for s in range(6):
        teams = [t for h, a, slot in matches if slot == s for t in (h, a)]
        check(sorted(teams) == [0, 1, 2, 3], "%s: slot %d has %r" % (what, s, teams))
    slot = {(h, a): s for h, a, s in matches}
    for h in range(4):
        for a in range(h + 1, 4):
            check((slot[(h, a)] < 3) != (slot[(a, h)] < 3),
                  "%s: %d and %d meet twice in one half" % (what, h, a))
    return slot


def venues(matches, team):
    by_slot = {s: ("H" if h == team else "A") for h, a, s in matches if team in (h, a)}
    return "".join(by_slot[s] for s in range(6))


def main():
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "four.xml")
        solution = os.path.join(work, "four_sol.xml")
        with open(path, "w") as f:
            f.write(instance(FIXED + NO_BREAK))

        # Planned: the file holds a phased double round robin that keeps both constraints.
        result = run("--robinx", path, "--plan", "--time-limit", "20", "--robinx-solution",
                     solution)
        check(result.returncode == 0, "plan: exit %d, %s" % (result.returncode, result.stderr))
        check("every hard constraint holds; soft penalty 0" in result.stdout,
              "plan: summary %r" % result.stdout)
        matches, value = games(open(solution).read())
        slot = check_round_robin(matches, "plan")
        check(slot[(0, 1)] == 0, "the fixed game is in slot %d" % slot[(0, 1)])
        pattern = venues(matches, 2)
        check("HH" not in pattern and "AA" not in pattern, "Owls have a break: %s" % pattern)
        check(value.get("infeasibility") == "0" and value.get("objective") == "0",
              "objective value %r" % value.attrib)

        # The same seed gives the same plan; the solution to standard output, the summary to
        # standard error.
        again = run("--robinx", path, "--plan", "--robinx-solution", "-")
        check(again.returncode == 0 and "every hard constraint holds" in again.stderr,
              "to standard output: exit %d, %r" % (again.returncode, again.stderr))
        check(sorted(games(again.stdout)[0]) == sorted(matches), "another run, another plan")

        # A soft constraint that cannot hold beside the hard one costs its penalty, named.
        with open(path, "w") as f:
            f.write(instance(FIXED + SOFT_NO_HOME_FIRST))
        soft = run("--robinx", path, "--plan", "--robinx-solution", solution)
        check(soft.returncode == 0 and "soft penalty 5" in soft.stdout and
              "missed by 1, penalty 5: constraint 2 (CA1, soft): Lions plays at most 0 home "
              "games in Slot 0" in soft.stdout, "soft: %r" % soft.stdout)
        check(games(open(solution).read())[1].get("objective") == "5", "soft: objective")

        # Hard constraints that cannot hold together: exit 1, both named, no file written.
        os.remove(solution)
        with open(path, "w") as f:
            f.write(instance(NO_BREAK + FIXED + NO_HOME_FIRST))
        conflict = run("--robinx", path, "--plan", "--robinx-solution", solution)
        lines = conflict.stderr.splitlines()
        check(conflict.returncode == 1, "conflict: exit %d" % conflict.returncode)
        check(lines == ["trz-cli: the hard constraints cannot all hold; these 2 conflict:",
                        "  constraint 2 (GA1): the game Lions - Bears is played in Slot 0",
                        "  constraint 3 (CA1): Lions plays at most 0 home games in Slot 0"],
              "conflict: %r" % lines)
        check(not os.path.exists(solution), "conflict: a solution was written")

        # A broken file is refused with its line, and nothing is planned.
        with open(path, "w") as f:
            f.write(instance(FIXED).replace("<Teams>", "<Teams><team id='9' name='x'>"))
        broken = run("--robinx", path, "--plan")
        check(broken.returncode == 1 and broken.stderr.startswith("trz-cli: %s: line 5: " % path),
              "broken: exit %d, %r" % (broken.returncode, broken.stderr))

        # Alone, --robinx describes the instance, here from standard input.
        described = run("--robinx", "-", stdin=instance(FIXED + NO_BREAK))
        check(described.returncode == 0 and described.stdout.splitlines() == [
            "standard input: 4 teams, 6 slots, double round robin, phased, compact; "
            "2 constraints (2 hard, 0 soft)", "  BR1: 1 hard, 0 soft", "  GA1: 1 hard, 0 soft"],
            "described: %r" % described.stdout)

        # Usage errors: two lines, exit 2.
        for args in (["--plan", path], ["--robinx", path, "--time-limit", "9"],
                     ["--robinx", path, "--plan", "--csv", "x.csv"],
                     ["--robinx", path, "--plan", "--time-limit", "0"],
                     ["--robinx", path, "--plan", "--robinx-solution", path],
                     ["--robinx", path, "teams.txt"]):
            usage = run(*args)
            check(usage.returncode == 2 and len(usage.stderr.splitlines()) == 2,
                  "%r: exit %d, %r" % (args, usage.returncode, usage.stderr))
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
