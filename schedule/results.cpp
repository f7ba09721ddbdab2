#include "results.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "rankingrule.h"
#include "resultsnames.h"
#include "support/codepage.h"
#include "support/status.h"

namespace trz {
namespace {

// Names are looked up by view, so a row's field is never copied to find its team.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>()(name);
    }
};

// The pairs of teams a round has listed, each pair once whatever its sides. Few pairs among many
// teams are kept in a hash set; once the pairs fill a fair part of all the pairs there could be,
// one bit per possible pair takes less room, and stays valid as teams are added.
class PairSet {
public:
    // False when the pair was there already.
    bool insert(std::uint32_t a, std::uint32_t b) {
        if (a > b) std::swap(a, b);
        const std::uint64_t key = std::uint64_t(b) * (b - 1) / 2 + a;
        ++count_;
        if (bits_.empty()) {
            if (!sparse_.insert(key).second) return false;
            if (count_ * 64 >= bitWords(key) * 8 + 4096) toBits();
            return true;
        }
        const std::size_t word = std::size_t(key / 64);
        if (word >= bits_.size()) {
            // A file that adds many teams but few games would make the bits grow faster than
            // the games: keep the pairs in the set again then.
            if (bitWords(key) * 8 > count_ * 128 + 65536) {
                toSparse();
                return insert(a, b);
            }
            bits_.resize(std::max(bitWords(key), bits_.size() * 2), 0);
        }
        const std::uint64_t mask = std::uint64_t(1) << (key % 64);
        if (bits_[word] & mask) return false;
        bits_[word] |= mask;
        return true;
    }

private:
    static std::size_t bitWords(std::uint64_t key) { return std::size_t(key / 64 + 1); }
    void toBits() {
        std::uint64_t top = 0;
        for (std::uint64_t key : sparse_) top = std::max(top, key);
        bits_.assign(bitWords(top), 0);
        for (std::uint64_t key : sparse_) bits_[key / 64] |= std::uint64_t(1) << (key % 64);
        sparse_ = {};
    }
    void toSparse() {
        --count_;  // insert() counts the pair again
        for (std::size_t w = 0; w < bits_.size(); ++w) {
            for (std::uint64_t word = bits_[w]; word; word &= word - 1) {
                sparse_.insert(w * 64 + std::uint64_t(__builtin_ctzll(word)));
            }
        }
        bits_ = {};
    }

    std::unordered_set<std::uint64_t> sparse_;
    std::vector<std::uint64_t> bits_;
    std::uint64_t count_ = 0;
};

constexpr std::size_t kNoColumn = std::size_t(-1);

enum class Column { Round, Tour, Game, First, Second, FirstScore, SecondScore, Count };

constexpr std::array<std::string_view, std::size_t(Column::Count)> kColumns = {
    results::kRound,  results::kTour,       results::kGame,       results::kFirst,
    results::kSecond, results::kFirstScore, results::kSecondScore};

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        if (decodeUtf8(text, i, &length) == kNotUtf8) return false;
    }
    return true;
}

// A whole number of digits only; nothing when it is not one or exceeds max.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t max) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

// The reasons of the refusals that say a row is not sound text.
std::string rowProblemText(const ResultsError& e) {
    using Code = ResultsError::Code;
    switch (e.code) {
        case Code::RowTooLong:
            return "the row is longer than " + std::to_string(e.number) + " bytes";
        case Code::NotText:
            return "a NUL byte: this is not a text file";
        case Code::Utf16:
            return "UTF-16 text: save the file as UTF-8 (or windows-1251)";
        case Code::QuoteInField:
            return "a double quote inside a field that is not quoted (quote the field and "
                   "double the quote: \"Al\"\"pha\")";
        case Code::TextAfterQuote:
            return "text after the closing quote of a field";
        case Code::EmptyName:
            return "a team without a name";
        case Code::AlikeNames:
            return trz::quoted(e.text) + " and " + trz::quoted(e.otherText) +
                   " differ only in spaces at either end: one team or two?";
        case Code::ControlCharacter: {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(e.number));
            return "a control character (" + std::string(code) + ") in the column " +
                   trz::quoted(e.text);
        }
        case Code::NameTooLong:
            return "a team name longer than " + std::to_string(e.number) + " characters";
        case Code::TooManyLines:
            return "the file has more than " + std::to_string(e.number) + " lines";
        case Code::SamePlace:
            return "round, tour and game " + escapedText(e.text) +
                   " are given to two games (line " + std::to_string(e.number) + " too)";
        default:
            return {};
    }
}

}  // namespace

std::string ResultsError::describe() const {
    // Values come from the file: quoted with their control characters escaped, never raw.
    std::string reason;
    switch (code) {
        case Code::Empty:
            reason = "no header line (a results file starts with the CSV export's header)";
            break;
        case Code::MissingColumn:
            reason = "the header has no column " + trz::quoted(text);
            break;
        case Code::RepeatedColumn:
            reason = "the header names the column " + trz::quoted(text) + " twice";
            break;
        case Code::FieldCount:
            reason =
                std::to_string(number) + " fields, but the header has " + std::to_string(other);
            break;
        case Code::UnclosedQuote:
            reason = "a quoted field is not closed";
            break;
        case Code::NotANumber:
            reason = text + " " + trz::quoted(otherText) + " is not a whole number from 1";
            break;
        case Code::BadScore:
            reason = "the score " + trz::quoted(text) + " is not a whole number (0 or more)";
            break;
        case Code::ScoreTooLarge:
            reason = "the score " + trz::quoted(text) + " is too large (at most " +
                     std::to_string(results::kMaxScore) + ")";
            break;
        case Code::OneScore:
            reason = "one score without the other (give both, or neither for a game not played)";
            break;
        case Code::SameTeam:
            reason = trz::quoted(text) + " plays against itself";
            break;
        case Code::ListedTwice:
            reason = "the game " + escapedText(text) + " is listed twice in round " +
                     std::to_string(number);
            break;
        case Code::BadText:
            reason = "a name that is not UTF-8, or holds a character windows-1251 cannot hold";
            break;
        case Code::TeamNotInSchedule:
            reason = "the team " + trz::quoted(text) + " is not in the schedule";
            break;
        case Code::GameNotInSchedule:
            reason = "the schedule has no game " + escapedText(text);
            break;
        case Code::OtherTeams:
            reason = "the schedule's game " + escapedText(text) + " is " + escapedText(otherText);
            break;
        case Code::BadRule:
            reason = "the " + text + " column: " + otherText;
            break;
        case Code::RuleDiffers:
            reason = "the " + text + " column differs from line " + std::to_string(number) +
                     " (one ranking rule for the whole file)";
            break;
        default:
            reason = rowProblemText(*this);
            break;
    }
    return "line " + std::to_string(line) + ": " + reason;
}

bool ResultsError::otherSchedule() const {
    return code == Code::TeamNotInSchedule || code == Code::GameNotInSchedule ||
           code == Code::OtherTeams;
}

struct ResultsReader::Impl {
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    enum class Encoding { Unknown, Utf8, Ansi };

    explicit Impl(bool keep) : keepPlaces(keep) {}

    bool keepPlaces;
    std::optional<ResultsError> error;
    Season season;

    // The CSV's record being read.
    State state = State::FieldStart;
    std::vector<std::string> fields{std::string()};
    bool anyText = false;  // the record holds a character that is not a separator
    bool afterCr = false;
    bool quotedCr = false;
    char separator = 0;  // decided by the header line
    std::size_t line = 1;
    std::size_t recordLine = 1;
    std::string start;  // the first bytes, until the byte-order mark is ruled in or out
    bool started = false;

    // The header's findings.
    bool haveHeader = false;
    std::size_t fieldCount = 0;
    std::array<std::size_t, std::size_t(Column::Count)> columnAt{};
    std::array<std::size_t, 3> calendarAt{kNoColumn, kNoColumn, kNoColumn};  // date, time, venue
    std::array<std::size_t, 2> ruleAt{kNoColumn, kNoColumn};                 // points, tiebreak
    Encoding encoding = Encoding::Unknown;

    // The teams by their key (resultsNameKey): names that differ only in spaces at the ends
    // meet here and are refused.
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> teamIndex;
    std::unordered_map<std::int64_t, PairSet> roundPairs;
    std::string name;             // scratch for a converted name
    std::size_t rowBytes = 0;     // the bytes of the row being read, its line breaks included
    std::size_t extraFields = 0;  // the row's fields past the header's number
    // 16 bytes a game: the line is kept in 32 bits, and a file of more lines is refused.
    struct PlaceSeen {
        std::array<std::int32_t, 3> place;  // round, tour, game
        std::uint32_t line;
        auto operator<=>(const PlaceSeen&) const = default;
    };
    std::vector<PlaceSeen> placesSeen;  // sorted at the end, to find a place given twice

    void refuse(ResultsError::Code code, std::string text = {}, std::int64_t number = 0,
                std::int64_t other = 0, std::string otherText = {}) {
        error =
            ResultsError{code, recordLine, std::move(text), std::move(otherText), number, other};
    }

    void feed(std::string_view bytes);
    bool startFile(std::string_view& bytes);
    bool isSeparator(char c) const {
        return c == separator || (separator == 0 && !haveHeader && (c == ',' || c == ';'));
    }
    bool sound(char c);
    void endRecord();
    void checkPlacesOnce();
    bool checkName(const std::string& ansi, std::string_view column);
    bool checkCalendarText(const std::string& field, std::string_view column);
    void readHeader();
    void readRow();
    void findRuleColumns(std::size_t field, std::string_view title);
    bool readRule();
    std::optional<std::uint32_t> team(const std::string& field, std::string_view column);
    std::string shown(const std::string& field) const;
};

// Holds the first bytes until the byte-order marks are ruled in or out (a mark may come split
// over several pieces); false while undecided or once the file is refused.
bool ResultsReader::Impl::startFile(std::string_view& bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    constexpr std::string_view kUtf16[] = {"\xFF\xFE", "\xFE\xFF"};
    start.append(bytes);
    bytes = {};
    for (std::string_view mark : {kBom, kUtf16[0], kUtf16[1]}) {
        if (start.size() < mark.size() && mark.starts_with(start)) return false;
    }
    started = true;
    if (start.starts_with(kUtf16[0]) || start.starts_with(kUtf16[1])) {
        refuse(ResultsError::Code::Utf16);
        return false;
    }
    if (start.starts_with(kBom)) encoding = Encoding::Utf8;
    return true;
}

// Counts the byte into its row; refuses a NUL byte and a row past the limit. Checked before the
// byte is kept, so that neither a binary file nor an endless line is ever held.
bool ResultsReader::Impl::sound(char c) {
    if (c == '\0') {
        refuse(ResultsError::Code::NotText);
    } else if (++rowBytes > results::kMaxRowBytes) {
        refuse(ResultsError::Code::RowTooLong, {}, std::int64_t(results::kMaxRowBytes));
    }
    return !error;
}

void ResultsReader::Impl::feed(std::string_view bytes) {
    if (!started) {
        if (!startFile(bytes)) return;
        std::string first;
        first.swap(start);
        std::string_view rest = first;
        if (encoding == Encoding::Utf8) rest.remove_prefix(3);
        feed(rest);
        return;
    }
    for (std::size_t i = 0; i < bytes.size() && !error; ++i) {
        const char c = bytes[i];
        if (afterCr) {
            afterCr = false;
            if (c == '\n') continue;
        }
        if (!sound(c)) return;
        switch (state) {
            case State::Quoted:
                if (c == '"') {
                    state = State::QuoteInQuoted;
                } else {
                    // A line break inside quotes is part of the field, and still a line.
                    if (c == '\r' || (c == '\n' && !quotedCr)) ++line;
                    quotedCr = c == '\r';
                    fields.back().push_back(c);
                }
                continue;
            case State::QuoteInQuoted:
                if (c == '"') {
                    fields.back().push_back('"');
                    state = State::Quoted;
                    quotedCr = false;
                    continue;
                }
                // "C"x: what the field was meant to hold is anyone's guess.
                if (!isSeparator(c) && c != '\r' && c != '\n') {
                    return refuse(ResultsError::Code::TextAfterQuote);
                }
                state = State::Unquoted;
                break;
            case State::FieldStart:
                if (c == '"') {
                    state = State::Quoted;
                    quotedCr = false;
                    anyText = true;
                    continue;
                }
                break;
            case State::Unquoted:
                // Al"pha: a spreadsheet would have quoted the field; an editor's slip.
                if (c == '"') return refuse(ResultsError::Code::QuoteInField);
                break;
        }
        if (c == '\r' || c == '\n') {
            afterCr = c == '\r';
            endRecord();
            ++line;
            recordLine = line;
            rowBytes = 0;
            continue;
        }
        if (isSeparator(c)) {
            separator = c;
            // Fields past the header's are counted, not held: such a row is refused at its end.
            if (haveHeader && fields.size() >= fieldCount) {
                ++extraFields;
                fields.back().clear();
            } else {
                fields.emplace_back();
            }
            state = State::FieldStart;
            continue;
        }
        fields.back().push_back(c);
        anyText = true;
        state = State::Unquoted;
    }
}

void ResultsReader::Impl::endRecord() {
    const bool empty = !anyText && std::all_of(fields.begin(), fields.end(),
                                               [](const std::string& f) { return f.empty(); });
    if (!empty && extraFields > 0) {
        refuse(ResultsError::Code::FieldCount, {}, std::int64_t(fields.size() + extraFields),
               std::int64_t(fieldCount));
    } else if (!empty) {
        if (haveHeader) {
            readRow();
        } else {
            readHeader();
        }
    }
    for (std::string& field : fields) field.clear();
    fields.resize(1);
    extraFields = 0;
    anyText = false;
    state = State::FieldStart;
}

void ResultsReader::Impl::readHeader() {
    haveHeader = true;
    fieldCount = fields.size();
    constexpr std::size_t kNone = kNoColumn;
    columnAt.fill(kNone);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        std::string_view title = fields[f];
        while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
        while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
        const std::string_view calendar[] = {results::kDate, results::kTime, results::kVenue};
        for (std::size_t c = 0; c < 3; ++c) {
            if (title == calendar[c] && calendarAt[c] == kNone) calendarAt[c] = f;
        }
        findRuleColumns(f, title);
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            if (title != kColumns[c]) continue;
            if (columnAt[c] != kNone) return refuse(ResultsError::Code::RepeatedColumn, fields[f]);
            columnAt[c] = f;
        }
    }
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        if (columnAt[c] == kNone) {
            return refuse(ResultsError::Code::MissingColumn, std::string(kColumns[c]));
        }
    }
    season.calendarColumns = calendarAt[1] != kNone || calendarAt[2] != kNone;
}

void ResultsReader::Impl::findRuleColumns(std::size_t field, std::string_view title) {
    const std::string_view names[] = {results::kPoints, results::kTieBreak};
    for (std::size_t c = 0; c < ruleAt.size(); ++c) {
        if (title == names[c] && ruleAt[c] == kNoColumn) ruleAt[c] = field;
    }
}

// The ranking rule's columns of a row: each value given must be one the options take, and the
// same on every row that gives one (an empty field gives none).
bool ResultsReader::Impl::readRule() {
    using Code = ResultsError::Code;
    const std::string_view names[] = {results::kPoints, results::kTieBreak};
    std::string* kept[] = {&season.rule.points, &season.rule.tieBreaks};
    for (std::size_t c = 0; c < ruleAt.size(); ++c) {
        if (ruleAt[c] == kNoColumn || fields[ruleAt[c]].empty()) continue;
        const std::string& value = fields[ruleAt[c]];
        if (kept[c]->empty()) {
            // Refused before it is parsed: the parser's reason quotes the value as given, in the
            // file's encoding, where a control character is not yet one to escape.
            if (!checkCalendarText(value, names[c])) return false;
            if (const auto refused = ruleValueRefusal(names[c], value)) {
                refuse(Code::BadRule, std::string(names[c]), 0, 0, shown(*refused));
                return false;
            }
            *kept[c] = value;
            if (season.rule.line == 0) season.rule.line = recordLine;
        } else if (*kept[c] != value) {
            refuse(Code::RuleDiffers, std::string(names[c]), std::int64_t(season.rule.line));
            return false;
        }
    }
    return true;
}

std::string ResultsReader::Impl::shown(const std::string& field) const {
    if (encoding == Encoding::Ansi) return ansiToUtf8(field);
    return isUtf8(field) ? field : ansiToUtf8(field);
}

// A name a results file may hold: not empty, no control character, not too long. The name is
// in Windows-1251 here, where every byte is one character.
bool ResultsReader::Impl::checkName(const std::string& ansi, std::string_view column) {
    using Code = ResultsError::Code;
    if (resultsNameKey(ansi).empty()) {
        refuse(Code::EmptyName);
        return false;
    }
    for (char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        // An ASCII letter is itself; the code page is asked only about the others.
        const char32_t character = byte < 0x80 ? char32_t(byte) : ansiCharacter(byte);
        if (isControlCharacter(character)) {
            refuse(Code::ControlCharacter, std::string(column), std::int64_t(character));
            return false;
        }
    }
    if (ansi.size() > results::kMaxNameBytes) {
        refuse(Code::NameTooLong, {}, std::int64_t(results::kMaxNameBytes));
        return false;
    }
    return true;
}

// The date, time and venue are shown and written back as the file gave them: no control
// character either.
bool ResultsReader::Impl::checkCalendarText(const std::string& field, std::string_view column) {
    const std::string utf8 = shown(field);
    for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
        const char32_t character = decodeUtf8(utf8, i, &length);
        if (character != kNotUtf8 && isControlCharacter(character)) {
            refuse(ResultsError::Code::ControlCharacter, std::string(column),
                   std::int64_t(character));
            return false;
        }
    }
    return true;
}

std::optional<std::uint32_t> ResultsReader::Impl::team(const std::string& field,
                                                       std::string_view column) {
    const std::string* bytes = &field;
    if (!isAscii(field)) {
        if (encoding == Encoding::Unknown)
            encoding = isUtf8(field) ? Encoding::Utf8 : Encoding::Ansi;
        if (encoding == Encoding::Utf8) {
            std::optional<std::string> ansi = utf8ToAnsi(field);
            if (!ansi) {
                refuse(ResultsError::Code::BadText);
                return std::nullopt;
            }
            name = std::move(*ansi);
            bytes = &name;
        }
    }
    if (!checkName(*bytes, column)) return std::nullopt;
    const std::string_view key = resultsNameKey(*bytes);
    if (const auto found = teamIndex.find(key); found != teamIndex.end()) {
        const std::string& known = season.teams[found->second];
        if (known != *bytes) {
            refuse(ResultsError::Code::AlikeNames, ansiToUtf8(known), 0, 0, ansiToUtf8(*bytes));
            return std::nullopt;
        }
        return found->second;
    }
    const auto index = std::uint32_t(season.teams.size());
    season.teams.push_back(*bytes);
    teamIndex.emplace(key, index);
    return index;
}

void ResultsReader::Impl::readRow() {
    using Code = ResultsError::Code;
    if (fields.size() != fieldCount) {
        return refuse(Code::FieldCount, {}, std::int64_t(fields.size()), std::int64_t(fieldCount));
    }
    auto field = [&](Column column) -> const std::string& {
        return fields[columnAt[std::size_t(column)]];
    };
    std::array<std::int32_t, 3> place{};
    for (Column column : {Column::Round, Column::Tour, Column::Game}) {
        const auto number = wholeNumber(field(column), INT32_MAX);
        if (!number || *number == 0) {
            return refuse(Code::NotANumber, std::string(kColumns[std::size_t(column)]), 0, 0,
                          shown(field(column)));
        }
        place[std::size_t(column)] = std::int32_t(*number);
    }

    SeasonGame game;
    const std::string &firstScore = field(Column::FirstScore),
                      &secondScore = field(Column::SecondScore);
    if (firstScore.empty() != secondScore.empty()) return refuse(Code::OneScore);
    if (!firstScore.empty()) {
        for (const std::string* score : {&firstScore, &secondScore}) {
            if (!std::all_of(score->begin(), score->end(),
                             [](char c) { return c >= '0' && c <= '9'; })) {
                return refuse(Code::BadScore, shown(*score));
            }
            if (!wholeNumber(*score, results::kMaxScore)) {
                return refuse(Code::ScoreTooLarge, shown(*score));
            }
        }
        game.firstScore = std::int32_t(*wholeNumber(firstScore, results::kMaxScore));
        game.secondScore = std::int32_t(*wholeNumber(secondScore, results::kMaxScore));
    }

    const auto first = team(field(Column::First), results::kFirst);
    if (!first) return;
    const auto second = team(field(Column::Second), results::kSecond);
    if (!second) return;
    if (*first == *second) return refuse(Code::SameTeam, shown(field(Column::First)));
    if (!roundPairs[place[0]].insert(*first, *second)) {
        return refuse(Code::ListedTwice,
                      shown(field(Column::First)) + " - " + shown(field(Column::Second)), place[0]);
    }
    const std::string_view calendarColumns[] = {results::kDate, results::kTime, results::kVenue};
    for (std::size_t c = 0; c < 3; ++c) {
        if (calendarAt[c] != kNoColumn && !fields[calendarAt[c]].empty() &&
            !checkCalendarText(fields[calendarAt[c]], calendarColumns[c])) {
            return;
        }
    }
    if (!readRule()) return;
    game.first = *first;
    game.second = *second;
    season.games.push_back(game);
    if (recordLine > UINT32_MAX) {
        return refuse(ResultsError::Code::TooManyLines, {}, std::int64_t(UINT32_MAX));
    }
    placesSeen.push_back({place, std::uint32_t(recordLine)});
    if (keepPlaces) {
        GamePlace kept{place[0], place[1], place[2], recordLine, {}, {}, {}};
        for (auto [at, into] :
             {std::pair{calendarAt[0], &kept.date}, std::pair{calendarAt[1], &kept.time},
              std::pair{calendarAt[2], &kept.venue}}) {
            if (at != kNoColumn) *into = shown(fields[at]);
        }
        season.places.push_back(std::move(kept));
    }
}

// One round, tour and game number for two games: which one the scores belong to is anyone's
// guess. Checked once the file is read, by sorting what it gave (a spreadsheet may have sorted
// the rows any way); the refusal names the line where the second such game stands.
void ResultsReader::Impl::checkPlacesOnce() {
    // A file in the schedule's order (as TRZ writes it) is sorted already.
    if (!std::is_sorted(placesSeen.begin(), placesSeen.end())) {
        std::sort(placesSeen.begin(), placesSeen.end());
    }
    const PlaceSeen* twice = nullptr;
    const PlaceSeen* first = nullptr;
    for (std::size_t i = 1; i < placesSeen.size(); ++i) {
        // Sorted by place, then line: a group's second entry is where its repeat is met.
        const bool repeat = placesSeen[i].place == placesSeen[i - 1].place;
        if (!repeat || (i >= 2 && placesSeen[i - 2].place == placesSeen[i].place)) continue;
        if (!twice || placesSeen[i].line < twice->line) {
            twice = &placesSeen[i];
            first = &placesSeen[i - 1];
        }
    }
    placesSeen = {};
    if (!twice) return;
    recordLine = twice->line;
    refuse(ResultsError::Code::SamePlace,
           std::to_string(twice->place[0]) + "/" + std::to_string(twice->place[1]) + "/" +
               std::to_string(twice->place[2]),
           std::int64_t(first->line));
}

ResultsReader::ResultsReader(bool keepPlaces) : impl_(std::make_unique<Impl>(keepPlaces)) {}
ResultsReader::~ResultsReader() = default;

bool ResultsReader::feed(std::string_view bytes) {
    if (!impl_->error) impl_->feed(bytes);
    return !impl_->error;
}

std::optional<ResultsError> ResultsReader::finish() {
    Impl& r = *impl_;
    if (!r.error && !r.started) {
        // A file shorter than a byte-order mark.
        r.started = true;
        std::string first;
        first.swap(r.start);
        r.feed(first);
    }
    if (!r.error) {
        if (r.state == Impl::State::Quoted) {
            r.refuse(ResultsError::Code::UnclosedQuote);
        } else {
            r.endRecord();
            if (!r.error && !r.haveHeader) r.refuse(ResultsError::Code::Empty);
            if (!r.error) r.checkPlacesOnce();
        }
    }
    if (r.error && r.error->code == ResultsError::Code::Empty) r.error->line = 1;
    return r.error;
}

Season ResultsReader::takeSeason() {
    Season season = std::move(impl_->season);
    impl_->season = {};
    return season;
}

ReadSeason readResults(std::string_view bytes, bool keepPlaces) {
    ResultsReader reader(keepPlaces);
    reader.feed(bytes);
    ReadSeason read;
    read.error = reader.finish();
    if (!read.error) read.season = reader.takeSeason();
    return read;
}

}  // namespace trz
