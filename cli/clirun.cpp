#include "clirun.h"

#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "schedule/htmlpage.h"
#include "schedule/listing.h"
#include "schedule/randomsource.h"
#include "schedule/roundrobin.h"
#include "support/codepage.h"
#include "support/textfile.h"
#include "support/textlinewriter.h"
#include "teamsource.h"

namespace trz {
namespace {

int fail(std::ostream& err, const std::string& message) {
    err << "trz-cli: " << message << '\n';
    return 1;
}

int failWrite(std::ostream& err, const Status& status) {
    return fail(err, "cannot write '" + status.path() + "': " + status.reason());
}

// An output that converts to UTF-8 on the way when asked.
TextLineWriter::Output encoded(TextLineWriter::Output output, TextEncoding encoding) {
    if (encoding == TextEncoding::Ansi) return output;
    auto table = std::make_shared<AnsiToUtf8>();
    return
        [output = std::move(output), table, utf8 = std::string()](std::string_view chunk) mutable {
            utf8.clear();
            table->append(chunk, utf8);
            return output(utf8);
        };
}

// Streams what write() produces into path, replacing the file only when all of it is written.
template <class Write>
Status writeFile(const std::string& path, TextEncoding encoding, Write write) {
    AtomicFile file(path);
    if (Status status = file.open(); !status.ok()) return status;
    TextLineWriter writer(
        encoded([&](std::string_view chunk) { return file.write(chunk); }, encoding));
    write(writer);
    writer.finish();
    return file.commit();
}

// Streams what write() produces to standard output.
template <class Write>
bool writeStandardOutput(std::ostream& out, TextEncoding encoding, Write write) {
    TextLineWriter writer(encoded(
        [&](std::string_view chunk) {
            out.write(chunk.data(), std::streamsize(chunk.size()));
            return bool(out);
        },
        encoding));
    write(writer);
    return writer.finish() && bool(out.flush());
}

// A UTF-8 page says so on a line of its own before the page itself, so a browser does not
// guess; the windows-1251 page stays as the program writes it.
constexpr std::string_view kUtf8Charset = "<meta charset=\"utf-8\">";

}  // namespace

int runCli(const CliOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string bytes;
    if (options.input == "-") {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return fail(err, "cannot read standard input");
    } else if (Status status = readFile(options.input, bytes); !status.ok()) {
        return fail(err, "cannot read '" + status.path() + "': " + status.reason());
    }

    const bool teamList = options.format == InputFormat::TeamList ||
                          (options.format == InputFormat::Auto && options.input != "-" &&
                           looksLikeTeamList(options.input));
    const TeamSource teams = readTeams(bytes, teamList, options.encoding);
    if (!teams.ok) {
        const std::string source = options.input == "-" ? "standard input" : options.input;
        return fail(err, source + ": " + teams.error);
    }

    // The tours are worked out as they are written, never held: the listing of 2000 teams is
    // two million lines. An unseeded draw takes its seed from the clock here, once, so that it
    // can be shown and given back to --seed.
    const std::uint32_t seed =
        options.seed.value_or(options.keepOrder ? 0 : RandomSource::steadyClockLow32());
    if (options.showSeed) err << "seed " << seed << '\n' << std::flush;
    RandomSource random([seed] { return seed; });
    const RoundRobin tours(teams.names, random,
                           options.keepOrder ? DrawMode::KeepOrder : DrawMode::Random);

    auto writePage = [&](TextLineWriter& page) {
        if (options.encoding == TextEncoding::Utf8) page.append(kUtf8Charset);
        WriteHtmlPage(tours, options.twoRounds, page);
    };
    auto writeListing = [&](TextLineWriter& listing) {
        WriteListing(tours, options.twoRounds, listing);
    };

    // The page first, as the program writes it before it shows the listing; a failure there
    // leaves the listing unwritten too.
    if (options.html == "-") {
        if (!writeStandardOutput(out, options.encoding, writePage)) {
            return fail(err, "cannot write the page to standard output");
        }
    } else if (!options.html.empty()) {
        const Status status = writeFile(options.html, options.encoding, writePage);
        if (!status.ok()) return failWrite(err, status);
    }
    if (!options.output.empty() && options.output != "-") {
        const Status status = writeFile(options.output, options.encoding, writeListing);
        return status.ok() ? 0 : failWrite(err, status);
    }
    if (!writeStandardOutput(out, options.encoding, writeListing)) {
        return fail(err, "cannot write the listing to standard output");
    }
    return 0;
}

}  // namespace trz
