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
    // two million lines.
    const std::uint32_t seed = options.seed.value_or(0);
    RandomSource random = options.seed ? RandomSource([seed] { return seed; }) : RandomSource();
    const RoundRobin tours(teams.names, random,
                           options.keepOrder ? DrawMode::KeepOrder : DrawMode::Random);

    // The page first, as the program writes it before it shows the listing; a failure there
    // leaves the listing unwritten too.
    if (!options.html.empty()) {
        const Status status = writeFile(options.html, options.encoding, [&](TextLineWriter& page) {
            WriteHtmlPage(tours, options.twoRounds, page);
        });
        if (!status.ok()) return failWrite(err, status);
    }
    if (!options.output.empty()) {
        const Status status = writeFile(
            options.output, options.encoding,
            [&](TextLineWriter& listing) { WriteListing(tours, options.twoRounds, listing); });
        return status.ok() ? 0 : failWrite(err, status);
    }

    TextLineWriter listing(encoded(
        [&](std::string_view chunk) {
            out.write(chunk.data(), std::streamsize(chunk.size()));
            return bool(out);
        },
        options.encoding));
    WriteListing(tours, options.twoRounds, listing);
    if (!listing.finish() || !out.flush()) {
        return fail(err, "cannot write the listing to standard output");
    }
    return 0;
}

}  // namespace trz
