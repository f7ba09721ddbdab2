// Fuzz target over the results file reader and the standings. Properties checked on every input:
// - a refusal names a line the input has (from 1 to its number of lines);
// - fed in pieces of any size, the reader gives what it gives for the whole input;
// - a season read names only its own teams, each once, and has both scores or none per game;
// - the ranking rule it keeps is one the options take;
// - its table lists every team once, and shared places cover exactly the teams sharing them;
// - its names are ones a results file may hold (checkResultsNames), and the season written as a
//   results file reads back as the same teams and games;
// - a refusal's words hold no control character.
// A broken property aborts, which the fuzzer reports like a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "schedule/rankingrule.h"
#include "schedule/results.h"
#include "schedule/resultsnames.h"
#include "schedule/seasonschedule.h"
#include "schedule/standings.h"
#include "support/codepage.h"
#include "support/textlinewriter.h"

namespace {

using namespace trz;

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Lines as the reader counts them: a break is CR LF, CR or LF.
std::size_t lineCount(std::string_view input) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\n' ||
            (input[i] == '\r' && (i + 1 == input.size() || input[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

// Whatever the reader takes, the writer writes so that the reader takes it again.
void checkWrittenReadsBack(const Season& season) {
    require(!checkResultsNames(season.teams), "the reader took a name a results file cannot hold");
    std::string written;
    TextLineWriter sink([&](std::string_view chunk) {
        written.append(chunk);
        return true;
    });
    writeResultsFile(season, nullptr, sink);
    sink.finish();
    const ReadSeason again = readResults(written, true);
    require(!again.error, "a season written as a results file is refused when read back");
    require(again.season.teams == season.teams, "written and read back, other teams");
    require(again.season.games.size() == season.games.size(), "written and read back, other games");
    for (std::size_t i = 0; i < season.games.size(); ++i) {
        const SeasonGame &a = season.games[i], &b = again.season.games[i];
        require(a.first == b.first && a.second == b.second && a.firstScore == b.firstScore &&
                    a.secondScore == b.secondScore,
                "written and read back, another game");
    }
}

void checkSeason(const Season& season) {
    require(std::set<std::string>(season.teams.begin(), season.teams.end()).size() ==
                season.teams.size(),
            "a team listed twice among the teams");
    require(season.places.size() == season.games.size(), "places and games differ in number");
    for (const SeasonGame& game : season.games) {
        require(game.first < season.teams.size() && game.second < season.teams.size(),
                "a game names a team the season has not");
        require(game.first != game.second, "a team plays itself");
        require((game.firstScore >= 0) == (game.secondScore >= 0), "one score without the other");
    }
    // The rule a season keeps is one the options take, and written out it reads back the same.
    const RankingRule rule = rankingRuleOf(season);
    require(season.rule.points.empty() || parsePoints(season.rule.points).ok(),
            "a points rule the options refuse");
    require(season.rule.tieBreaks.empty() || parseTieBreaks(season.rule.tieBreaks).ok(),
            "a tie-break order the options refuse");
    require(season.rule.points.empty() || pointsRuleText(rule.points) ==
                                              pointsRuleText(parsePoints(season.rule.points).value),
            "the points rule changed on the way");
    for (const auto& tieBreaks :
         {defaultTieBreaks(), std::vector<TieBreak>{TieBreak::SonnebornBerger}, rule.tieBreaks}) {
        const std::vector<Standing> table = computeStandings(season, {30, 10, 0}, tieBreaks);
        require(table.size() == season.teams.size(), "the table misses a team");
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Standing& s = table[i];
            require(seen.insert(s.team).second, "a team twice in the table");
            require(s.placeFrom <= std::int32_t(i + 1) && std::int32_t(i + 1) <= s.placeTo,
                    "a place that is not the team's row");
            require(i == 0 || table[i - 1].pointsTenths >= s.pointsTenths, "points not in order");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ReadSeason whole = readResults(input, true);

    ResultsReader reader(true);
    const std::size_t piece = 1 + (size == 0 ? 0 : data[size / 2] % 7);
    for (std::size_t at = 0; at < size; at += piece) reader.feed(input.substr(at, piece));
    const std::optional<ResultsError> refused = reader.finish();
    require(bool(refused) == bool(whole.error), "pieces and the whole disagree");

    if (whole.error) {
        require(whole.error->line >= 1 && whole.error->line <= lineCount(input),
                "a refusal names a line the input has not");
        require(refused->line == whole.error->line && refused->code == whole.error->code,
                "pieces refused elsewhere than the whole");
        const std::string words = whole.error->describe();
        require(!words.empty(), "a refusal without words");
        for (std::size_t i = 0, length = 0; i < words.size(); i += length) {
            const char32_t c = decodeUtf8(words, i, &length);
            require(c == kNotUtf8 || !isControlCharacter(c), "a refusal shows a control character");
        }
        return 0;
    }
    const Season season = reader.takeSeason();
    require(season.teams == whole.season.teams && season.games.size() == whole.season.games.size(),
            "pieces read another season");
    checkSeason(whole.season);
    checkWrittenReadsBack(whole.season);
    return 0;
}
