#include <gtest/gtest.h>

#include "cli/clioptions.h"
#include "testing/filebytes.h"
#include "testing/filesizelimit.h"
#include "version.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kTour1 = "=== \xD2\xF3\xF0 1 ===";  // "=== Тур 1 ===", Windows-1251
const std::string kTour2 = "=== \xD2\xF3\xF0 2 ===";
const std::string kTour3 = "=== \xD2\xF3\xF0 3 ===";

class CliTest : public ::testing::Test {
protected:
    // Runs trz-cli in a windows-1251 locale ("C"), where text is windows-1251 by default;
    // inChild runs in the child before trz-cli starts (limits, signal dispositions).
    Outcome run(const QStringList& arguments, const std::string& input = {},
                const std::function<void()>& inChild = {}) {
        return runIn(locale("C"), arguments, input, inChild);
    }
    // The test's environment with only these locale variables set (empty values are set empty).
    static QProcessEnvironment locale(const QString& lcAll, const QString& lcCtype = {},
                                      const QString& lang = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const std::pair<QString, QString> variables[] = {
            {"LC_ALL", lcAll}, {"LC_CTYPE", lcCtype}, {"LANG", lang}};
        for (const auto& [name, value] : variables) {
            environment.remove(name);
            if (!value.isNull()) environment.insert(name, value);
        }
        return environment;
    }
    // trz-cli with its address space limited to the given bytes.
    Outcome runWithMemory(qint64 bytes, const QStringList& arguments) {
        return run(arguments, {}, [bytes] {
            const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
            setrlimit(RLIMIT_AS, &limit);
        });
    }
    Outcome runIn(const QProcessEnvironment& environment, const QStringList& arguments,
                  const std::string& input = {}, const std::function<void()>& inChild = {}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!workingDirectory_.isEmpty()) process.setWorkingDirectory(workingDirectory_);
        if (inChild) process.setChildProcessModifier(inChild);
        process.start(TRZ_CLI_PATH, arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input.data(), qint64(input.size()));
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                std::string(out.constData(), std::size_t(out.size())),
                std::string(err.constData(), std::size_t(err.size()))};
    }
    // A run that wrote listing.txt (exit 0: its bytes are expected), or refused with the expected
    // text on standard error and left listing.txt as "keep".
    void expectListingOrRefusal(const Outcome& result, const char* what, int exitCode,
                                const std::string& listingOrError) {
        EXPECT_EQ(result.exitCode, exitCode) << what << ": " << result.err;
        if (exitCode == 0) {
            EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), listingOrError) << what;
        } else {
            EXPECT_NE(result.err.find(listingOrError), std::string::npos)
                << what << ": " << result.err;
            EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "keep") << what;
        }
    }
    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
    QString qpath(const char* name) const { return dir_.path() + "/" + name; }

    QTemporaryDir dir_;
    QString workingDirectory_;
};

TEST_F(CliTest, keepOrderListsTheInputOrderByteForByte) {
    const Outcome one = run({"--keep-order", "-"}, "A\nB\nC\nD\n");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, kTour1 + "\r\nA - D\r\nB - C\r\n" + kTour2 + "\r\nD - C\r\nA - B\r\n" +
                           kTour3 + "\r\nB - D\r\nC - A\r\n");
    EXPECT_EQ(one.err, "");

    const Outcome two = run({"--keep-order", "--two-rounds", "-"}, "A\r\nB\r\nC\r\n");
    EXPECT_EQ(two.exitCode, 0) << two.err;
    EXPECT_EQ(two.out, "=== 1 \xCA\xF0\xF3\xE3 ===\r\n" + kTour1 + "\r\nB - C\r\n" + kTour2 +
                           "\r\nA - B\r\n" + kTour3 +
                           "\r\nC - A\r\n\r\n=== 2 \xCA\xF0\xF3\xE3 ===\r\n" + kTour1 +
                           "\r\nC - B\r\n" + kTour2 + "\r\nB - A\r\n" + kTour3 + "\r\nA - C\r\n");
}

TEST_F(CliTest, aPublishedSeedReproducesTheDraw) {
    spit(path("six.txt"), "A\nB\nC\nD\nE\nF\n");
    const Outcome first = run({"--seed", "1000", qpath("six.txt")});
    const Outcome again = run({"--seed", "1000", qpath("six.txt")});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // State 1000 draws B, D, C, E, A, F: F is the pivot.
    EXPECT_EQ(first.out.substr(0, kTour1.size() + 23), kTour1 + "\r\nB - F\r\nD - A\r\nC - E\r\n");
    EXPECT_EQ(first.out, again.out);
}

TEST_F(CliTest, htmlPageAndListingFileAreWrittenAsTheProgramWritesThem) {
    spit(path("listing.txt"), "an old listing that is replaced");
    const Outcome result = run(
        {"--two-rounds", "--html", qpath("page.html"), "-o", qpath("listing.txt"), "-"}, "A\nB\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(trz::testing::fileBytes(path("page.html")).size(), 1349u);
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")),
              "=== 1 \xCA\xF0\xF3\xE3 ===\r\n" + kTour1 +
                  "\r\nA - B\r\n\r\n=== 2 \xCA\xF0\xF3\xE3 ===\r\n" + kTour1 + "\r\nB - A\r\n");
}

TEST_F(CliTest, namesCannotInjectMarkupIntoThePage) {
    const Outcome result = run({"--html", qpath("page.html"), "-"}, "<script>x</script>\nR&D\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string page = trz::testing::fileBytes(path("page.html"));
    EXPECT_NE(page.find("&lt;script&gt;x&lt;/script&gt; - R&amp;D"), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
}

TEST_F(CliTest, utf8InAndOut) {
    const Outcome result =
        run({"--keep-order", "--encoding", "utf-8", "-"}, "\xEF\xBB\xBFЦСКА\nСпартак\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "=== Тур 1 ===\nЦСКА - Спартак\n");
}

TEST_F(CliTest, utf8NameTheCodePageCannotHoldIsRefusedWithItsLine) {
    const Outcome result =
        run({"--encoding", "utf-8", "-o", qpath("out.txt"), "-"}, "A\nB\nZ\xE2\x9C\x93\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("line 3"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(path("out.txt")));
}

TEST_F(CliTest, teamListFileIsReadByTheProgramsReader) {
    // Rows come back sorted: Динамо Москва, Спартак, ЦСКА.
    spit(path("teams.TRZ"),
         "GenerelSettings,0\r\nFontColSettings,\"clBlack,0,0,0,clBlack\"\r\n"
         "FontRowSettings\r\nUserSettings\r\n623,427,293,209,151\r\n\"\"\r\n"
         "\xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n\xD6\xD1\xCA\xC0\r\n\"\xC4\xE8\xED\xE0\xEC\xEE "
         "\xCC\xEE\xF1\xEA\xE2\xE0\"\r\n");
    // The team list format is windows-1251 whatever the text encoding; the names come out in
    // the output encoding.
    const Outcome utf8 = run({"--keep-order", "--encoding", "utf-8", qpath("teams.TRZ")});
    EXPECT_EQ(utf8.exitCode, 0) << utf8.err;
    EXPECT_EQ(utf8.out,
              "=== Тур 1 ===\nСпартак - ЦСКА\n=== Тур 2 ===\nДинамо Москва - Спартак\n"
              "=== Тур 3 ===\nЦСКА - Динамо Москва\n");
    const Outcome byLocale = runIn(locale("C.UTF-8"), {"--keep-order", qpath("teams.TRZ")});
    EXPECT_EQ(byLocale.exitCode, 0) << byLocale.err;
    EXPECT_EQ(byLocale.out, utf8.out);

    const Outcome ansi = run({"--keep-order", qpath("teams.TRZ")});
    EXPECT_EQ(ansi.exitCode, 0) << ansi.err;
    const std::string dynamo = "\xC4\xE8\xED\xE0\xEC\xEE \xCC\xEE\xF1\xEA\xE2\xE0";
    const std::string spartak = "\xD1\xEF\xE0\xF0\xF2\xE0\xEA";
    const std::string cska = "\xD6\xD1\xCA\xC0";
    EXPECT_EQ(ansi.out, kTour1 + "\r\n" + spartak + " - " + cska + "\r\n" + kTour2 + "\r\n" +
                            dynamo + " - " + spartak + "\r\n" + kTour3 + "\r\n" + cska + " - " +
                            dynamo + "\r\n");
}

TEST_F(CliTest, maximisedTeamListWithoutPlace_isReadAsTheProgramReadsItOnAFullScreen) {
    // The window maximises a list whose stored size fills the screen and then needs no Left and
    // Top; which screen that is does not matter to the names.
    spit(path("max.trz"), "GenerelSettings,0\r\n100000,100000,293\r\n\"\"\r\nB\r\nA\r\n");
    const Outcome maximised = run({"--keep-order", qpath("max.trz")});
    EXPECT_EQ(maximised.exitCode, 0) << maximised.err;
    EXPECT_EQ(maximised.out, kTour1 + "\r\nA - B\r\n");

    // A list no screen can load still fails: a size of 0 is never maximised, so it needs a place.
    spit(path("nowhere.trz"), "GenerelSettings,0\r\n0,427,293\r\n\"\"\r\nB\r\n");
    const Outcome nowhere = run({qpath("nowhere.trz")});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.err.find("line 2: the geometry line has 3 items; item 4 (window left) is "
                               "missing"),
              std::string::npos)
        << nowhere.err;
}

TEST_F(CliTest, inputBeyondMemory_failsWithOneLineNotACrash) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit in a limited address space";
#endif
    // 150 MB of address space holds the program and a small list but not these inputs.
    constexpr qint64 kLimit = 150'000'000;
    spit(path("small.trz"), "GenerelSettings,0\r\n623,427,293,1,1\r\n\"\"\r\nB\r\nA\r\n");
    const Outcome small = runWithMemory(kLimit, {qpath("small.trz")});
    ASSERT_EQ(small.exitCode, 0) << "the limit leaves room for an ordinary run: " << small.err;

    // 20 MB of line breaks: 20 million rows as a team list; 20 MB of one-letter lines: 10
    // million names as a text.
    const std::string breaks(20'000'000, '\n');
    spit(path("breaks.trz"), "GenerelSettings,0\r\n623,427,293,1,1\r\n" + breaks);
    std::string letters(20'000'000, '\n');
    for (std::size_t i = 0; i < letters.size(); i += 2) letters[i] = 'a';
    spit(path("breaks.txt"), letters);
    for (const QString& input : {qpath("breaks.trz"), qpath("breaks.txt")}) {
        const Outcome result = runWithMemory(kLimit, {"-o", qpath("listing.txt"), input});
        EXPECT_EQ(result.exitCode, 1) << input.toStdString() << ": " << result.err;
        EXPECT_EQ(result.err, "trz-cli: out of memory\n") << input.toStdString();
        EXPECT_FALSE(std::filesystem::exists(path("listing.txt")));
    }
}

// Input that never ends, or is one endless line, is refused where that is met: memory stays
// bounded without any limit set, and nothing is written.
TEST_F(CliTest, endlessInputIsRefusedWhereItIsMet) {
    std::string longLine(100'000, 'x');
    spit(path("long.txt"), "A\nB\n" + longLine + "\nC\n");
    spit(path("long.csv"),
         "round,tour,game,first,second,first_score,second_score\n" + std::string(1'000'000, ','));
    const struct {
        QStringList arguments;
        std::string error;
    } cases[] = {
        {{"/dev/zero"}, "trz-cli: /dev/zero: line 1: a NUL byte: this is not a text of names\n"},
        {{"--format", "text", qpath("long.txt")},
         "trz-cli: " + path("long.txt") +
             ": line 3: longer than 65536 bytes: this is not a text of names\n"},
        {{"--standings", "/dev/zero"},
         "trz-cli: /dev/zero: line 1: a NUL byte: this is not a text file\n"},
        {{"--standings", qpath("long.csv")},
         "trz-cli: " + path("long.csv") + ": line 2: the row is longer than 65536 bytes\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments + QStringList{"-o", qpath("listing.txt")});
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_EQ(result.err, c.error);
        EXPECT_FALSE(std::filesystem::exists(path("listing.txt")));
    }
}

TEST_F(CliTest, badInputIsRefusedWithOneLineAndNothingWritten) {
    spit(path("bad.trz"), "GenerelSettings\r\n");
    spit(path("listing.txt"), "keep");
    const struct {
        QStringList arguments;
        std::string mention;
    } cases[] = {
        {{"-o", qpath("listing.txt"), qpath("bad.trz")}, "bad.trz"},
        {{"-o", qpath("listing.txt"), qpath("missing.txt")}, "missing.txt"},
        {{"--format", "trz", "-o", qpath("listing.txt"), "-"}, "standard input"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.mention;
        EXPECT_NE(result.err.find(c.mention), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "keep");
    }
}

TEST_F(CliTest, unwritableTargetsFailAndLeaveNothingPartial) {
    spit(path("listing.txt"), "keep");
    const Outcome page =
        run({"--html", qpath("no/such/dir/p.html"), "-o", qpath("listing.txt"), "-"}, "A\nB\n");
    EXPECT_EQ(page.exitCode, 1);
    EXPECT_NE(page.err.find("p.html"), std::string::npos) << page.err;
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "keep");

    const Outcome listing = run({"-o", qpath("no/such/dir/l.txt"), "-"}, "A\nB\n");
    EXPECT_EQ(listing.exitCode, 1);
    EXPECT_NE(listing.err.find("l.txt"), std::string::npos) << listing.err;
}

TEST_F(CliTest, aWriteCutShortFailsAndKeepsTheOldFile) {
    spit(path("listing.txt"), "keep");
    std::string teams;
    for (int i = 0; i < 40; ++i) teams += "Team " + std::to_string(i) + "\n";
    Outcome result;
    {
        trz::testing::FileSizeLimit limit(1024);
        result = run({"-o", qpath("listing.txt"), "-"}, teams);
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(std::strerror(EFBIG)), std::string::npos) << result.err;
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "keep");
}

// A FIFO named with -o or --html is written for its reader, and stays a FIFO.
TEST_F(CliTest, fifoTargetsAreWrittenForTheirReader) {
    for (const char* option : {"-o", "--html"}) {
        const std::string fifo = path("pipe");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        const Outcome result = run({"--keep-order", option, qpath("pipe"), "-"}, "A\nB\n");
        char buffer[4096] = {};
        const ssize_t received = ::read(reader, buffer, sizeof buffer);
        ::close(reader);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::string text(buffer, std::size_t(received > 0 ? received : 0));
        if (std::string(option) == "-o") {
            EXPECT_EQ(text, kTour1 + "\r\nA - B\r\n");
        } else {
            EXPECT_NE(text.find("A - B</div>"), std::string::npos) << text;
        }
        struct stat info {};
        ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << option;
        ::unlink(fifo.c_str());
    }
}

// The file-size limit ends a write with "File too large", reported like any write error: the
// child starts with the signal at its default action, which would otherwise end it silently.
TEST_F(CliTest, fileSizeLimitIsAWriteErrorNotASilentDeath) {
    spit(path("listing.txt"), "keep");
    std::string teams;
    for (int i = 0; i < 40; ++i) teams += "Team " + std::to_string(i) + "\n";
    const Outcome result = run({"-o", qpath("listing.txt"), "-"}, teams, [] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("listing.txt': " + std::string(std::strerror(EFBIG))),
              std::string::npos)
        << result.err;
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "keep");
}

// A reader that goes away at once: with the broken-pipe signal ignored, the write fails and the
// program says so and exits 1 instead of formatting the 4 million lines of 2000 teams.
TEST_F(CliTest, aClosedPipeEndsTheRunWithAnError) {
    const std::string fifo = path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string teams;
    for (int i = 0; i < 2000; ++i) teams += "Team " + std::to_string(i) + "\n";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    QProcess process;
    process.setChildProcessModifier([] { std::signal(SIGPIPE, SIG_IGN); });
    process.start(TRZ_CLI_PATH, {"--two-rounds", "-o", qpath("pipe"), "-"});
    ASSERT_TRUE(process.waitForStarted());
    process.write(teams.data(), qint64(teams.size()));
    process.closeWriteChannel();
    // Take a little of the listing, then close the reading end.
    char buffer[256];
    while (::read(reader, buffer, sizeof buffer) <= 0 && process.state() == QProcess::Running) {
        process.waitForFinished(10);
    }
    ::close(reader);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_NE(process.readAllStandardError().toStdString().find(std::strerror(EPIPE)),
              std::string::npos);
}

TEST_F(CliTest, helpAndVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: trz-cli"), std::string::npos);
    for (const char* mentioned : {"--show-seed", "--encoding", "--option=VALUE", "LC_ALL", "--"}) {
        EXPECT_NE(help.out.find(mentioned), std::string::npos) << mentioned;
    }
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The release as CMake's project(VERSION) states it.
    EXPECT_EQ(version.out, std::string("trz-cli (TRZ) ") + TRZ_VERSION + "\n");
    EXPECT_TRUE(std::regex_match(version.out, std::regex("trz-cli \\(TRZ\\) [0-9]+\\.[0-9]+\n")))
        << version.out;
}

// Standard output that cannot take the text (a full disk, a file-size limit) is an error with
// the system's reason, whatever goes there: the help, the version, the listing, the page.
TEST_F(CliTest, standardOutputThatFailsGivesTheReasonAndExitsOne) {
    const struct {
        QStringList arguments;
        std::string what;
    } cases[] = {
        {{"--help"}, "the help"},
        {{"--version"}, "the version"},
        {{"--keep-order", "-"}, "the listing"},
        {{"--html", "-", "-o", qpath("listing.txt"), "-"}, "the page"},
    };
    for (const auto& c : cases) {
        QProcess process;
        process.setStandardOutputFile(qpath("out.txt"));
        process.setChildProcessModifier([] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 10;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(TRZ_CLI_PATH, c.arguments);
        ASSERT_TRUE(process.waitForStarted());
        process.write("A\nB\nC\nD\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(process.exitCode(), 1) << c.what;
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  "trz-cli: cannot write " + c.what +
                      " to standard output: " + std::strerror(EFBIG) + "\n");
        EXPECT_EQ(trz::testing::fileBytes(path("out.txt")).size(), 10u) << c.what;
    }
}

// The bytes of text in UTF-16 with its byte-order mark.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The options in one line, for comparing a parse with what it should give.
std::string summary(const trz::CliOptions& o) {
    return "in=" + o.input + " out=" + o.output + " html=" + o.html +
           " seed=" + (o.seed ? std::to_string(*o.seed) : "none") +
           (o.encoding == trz::TextEncoding::Utf8 ? " utf8" : " ansi") +
           (o.format == trz::InputFormat::Auto       ? " auto"
            : o.format == trz::InputFormat::TeamList ? " trz"
                                                     : " text") +
           (o.help ? " help" : "") + (o.showSeed ? " show-seed" : "");
}

TEST(CliOptionsTest, valuesGivenWithEqualsDashesAndTheEndOfOptions) {
    const struct {
        std::vector<std::string> arguments;
        std::string expected;
    } cases[] = {
        {{"--output=out.txt", "-"}, "in=- out=out.txt html= seed=none utf8 auto"},
        {{"--output=a=b", "-"}, "in=- out=a=b html= seed=none utf8 auto"},
        {{"--output=-", "-"}, "in=- out=- html= seed=none utf8 auto"},
        {{"-o", "-", "-"}, "in=- out=- html= seed=none utf8 auto"},
        {{"-ol.txt", "-"}, "in=- out=l.txt html= seed=none utf8 auto"},
        {{"-o-", "-"}, "in=- out=- html= seed=none utf8 auto"},
        {{"-o=x", "-"}, "in=- out==x html= seed=none utf8 auto"},
        {{"-o", "-ol.txt", "-"}, "in=- out=-ol.txt html= seed=none utf8 auto"},
        {{"--html=p.html", "t.txt"}, "in=t.txt out= html=p.html seed=none utf8 auto"},
        {{"--html", "-", "-o", "l.txt", "-"}, "in=- out=l.txt html=- seed=none utf8 auto"},
        {{"--seed=42", "-"}, "in=- out= html= seed=42 utf8 auto"},
        {{"--encoding=cp1251", "-"}, "in=- out= html= seed=none ansi auto"},
        {{"--format=text", "t.trz"}, "in=t.trz out= html= seed=none utf8 text"},
        {{"--format=trz", "-"}, "in=- out= html= seed=none utf8 trz"},
        {{"--show-seed", "-"}, "in=- out= html= seed=none utf8 auto show-seed"},
        {{"--", "-x"}, "in=-x out= html= seed=none utf8 auto"},
        {{"--", "--help"}, "in=--help out= html= seed=none utf8 auto"},
        {{"--seed", "7", "--", "-"}, "in=- out= html= seed=7 utf8 auto"},
        {{"--", "--"}, "in=-- out= html= seed=none utf8 auto"},
    };
    for (const auto& c : cases) {
        const trz::CliParse parse = trz::parseCliArguments(c.arguments, trz::TextEncoding::Utf8);
        ASSERT_TRUE(parse.ok()) << c.expected << ": " << parse.status.message();
        EXPECT_EQ(summary(parse.value), c.expected);
    }
}

TEST(CliOptionsTest, exportTargetsAndTheirDates) {
    using namespace std::chrono;
    const struct {
        std::vector<std::string> arguments;
        trz::TextEncoding encoding;
        std::string csv, json, ics;
        std::optional<year_month_day> start;
        int every, minutes, duration;
        std::string venue;  // Windows-1251
    } cases[] = {
        {{"--csv", "s.csv", "-"},
         trz::TextEncoding::Utf8,
         "s.csv",
         "",
         "",
         std::nullopt,
         7,
         18 * 60,
         90,
         ""},
        {{"--json=-", "-o", "l.txt", "--start=2027-03-01", "--every=14", "-"},
         trz::TextEncoding::Utf8,
         "",
         "-",
         "",
         2027y / March / 1,
         14,
         18 * 60,
         90,
         ""},
        {{"--ics", "c.ics", "--start", "2028-02-29", "--time", "9:05", "--duration", "120",
          "--venue", "Стадион", "t.txt"},
         trz::TextEncoding::Utf8,
         "",
         "",
         "c.ics",
         2028y / February / 29,
         7,
         9 * 60 + 5,
         120,
         "\xD1\xF2\xE0\xE4\xE8\xEE\xED"},
        // In windows-1251 the venue's bytes are already the program's own.
        {{"--ics=c.ics", "--start=2027-01-01", "--venue=\xD1\xF2", "--time=00:00", "t.txt"},
         trz::TextEncoding::Ansi,
         "",
         "",
         "c.ics",
         2027y / January / 1,
         7,
         0,
         90,
         "\xD1\xF2"},
        // Arguments are in the locale's encoding, whatever --encoding says of the team file.
        {{"--ics=c.ics", "--start=2027-01-01", "--venue=Ж", "--encoding=windows-1251", "t.txt"},
         trz::TextEncoding::Utf8,
         "",
         "",
         "c.ics",
         2027y / January / 1,
         7,
         18 * 60,
         90,
         "\xC6"},
    };
    for (const auto& c : cases) {
        const trz::CliParse parse = trz::parseCliArguments(c.arguments, c.encoding);
        ASSERT_TRUE(parse.ok()) << c.arguments.front() << ": " << parse.status.message();
        const trz::CliOptions& o = parse.value;
        EXPECT_EQ(o.csv, c.csv);
        EXPECT_EQ(o.json, c.json);
        EXPECT_EQ(o.ics, c.ics);
        EXPECT_EQ(o.dates.startDate, c.start);
        EXPECT_EQ(o.dates.everyDays, c.every);
        EXPECT_EQ(o.dates.startTimes, std::vector<minutes>{minutes(c.minutes)});
        EXPECT_EQ(o.dates.durationMinutes, c.duration);
        EXPECT_EQ(o.dates.venues,
                  c.venue.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.venue});
    }
}

TEST(CliOptionsTest, seasonOptionsReadTheirLists) {
    using namespace std::chrono;
    const trz::CliParse parse = trz::parseCliArguments(
        {"--csv", "s.csv", "--start", "2027-03-06", "--time", "18:00,19:45", "--venue",
         "Поле 1, север", "--venue=Поле 2", "--skip", "2027-03-08", "--skip=2027-05-01..2027-05-10",
         "--rounds", "3", "-"},
        trz::TextEncoding::Utf8);
    ASSERT_TRUE(parse.ok()) << parse.status.message();
    const trz::CliOptions& o = parse.value;
    EXPECT_EQ(o.rounds, 3);
    EXPECT_EQ(o.dates.startTimes, (std::vector<minutes>{minutes(18 * 60), minutes(19 * 60 + 45)}));
    // Windows-1251: "Поле 1, север" and "Поле 2".
    EXPECT_EQ(o.dates.venues, (std::vector<std::string>{"\xCF\xEE\xEB\xE5 1, \xF1\xE5\xE2\xE5\xF0",
                                                        "\xCF\xEE\xEB\xE5 2"}));
    ASSERT_EQ(o.dates.daysOff.size(), 2u);
    EXPECT_EQ(o.dates.daysOff[0].from, 2027y / March / 8);
    EXPECT_EQ(o.dates.daysOff[0].to, 2027y / March / 8);
    EXPECT_EQ(o.dates.daysOff[1].to, 2027y / May / 10);
    EXPECT_TRUE(o.dates.gamePlaces);

    const auto plain = trz::parseCliArguments({"--csv", "s.csv", "--two-rounds", "-"});
    ASSERT_TRUE(plain.ok()) << plain.status.message();
    EXPECT_EQ(plain.value.rounds, 2);
    EXPECT_FALSE(plain.value.dates.gamePlaces);  // the CSV keeps today's columns
}

// Each bad season value is a usage error whose message names the value.
TEST(CliOptionsTest, badSeasonValuesAreNamed) {
    const struct {
        std::vector<std::string> arguments;
        std::string named;
    } cases[] = {
        {{"--csv=s.csv", "--time", "19:45,18:00", "-"}, "18:00"},
        {{"--csv=s.csv", "--time", "18:00,18:00", "-"}, "18:00 is given twice"},
        {{"--csv=s.csv", "--time", "25:61", "-"}, "25:61"},
        {{"--csv=s.csv", "--venue", "", "-"}, "--venue"},
        {{"--csv=s.csv", "--venue=", "-"}, "--venue"},
        {{"--csv=s.csv", "--start=2027-01-01", "--skip", "2027-01-10..2027-01-01", "-"},
         "2027-01-10..2027-01-01"},
        {{"--csv=s.csv", "--start=2027-01-01", "--skip", "2027-02-30", "-"}, "2027-02-30"},
        {{"--csv=s.csv", "--skip", "2027-01-10", "-"}, "--skip needs --start"},
        {{"--rounds", "11", "-"}, "'11'"},
        {{"--rounds", "0", "-"}, "'0'"},
        {{"--rounds=two", "-"}, "'two'"},
        {{"--rounds", "3", "--two-rounds", "-"}, "3 and 2"},
        {{"--time", "18:00", "-"}, "--time is for the exports"},
        {{"--csv=s.csv", "--duration=60", "-"}, "--duration is for the calendar"},
    };
    for (const auto& c : cases) {
        const trz::CliParse parse = trz::parseCliArguments(c.arguments, trz::TextEncoding::Utf8);
        EXPECT_FALSE(parse.ok()) << c.named;
        EXPECT_NE(parse.status.message().find(c.named), std::string::npos)
            << c.named << ": " << parse.status.message();
    }
}

TEST(CliOptionsTest, encodingNamesInTheirCommonSpellings) {
    using trz::TextEncoding;
    const std::pair<const char*, std::optional<TextEncoding>> cases[] = {
        {"utf-8", TextEncoding::Utf8},
        {"UTF-8", TextEncoding::Utf8},
        {"utf8", TextEncoding::Utf8},
        {"UTF8", TextEncoding::Utf8},
        {"Utf-8", TextEncoding::Utf8},
        {"cp1251", TextEncoding::Ansi},
        {"CP1251", TextEncoding::Ansi},
        {"windows-1251", TextEncoding::Ansi},
        {"WINDOWS-1251", TextEncoding::Ansi},
        {"windows1251", TextEncoding::Ansi},
        {"Windows_1251", TextEncoding::Ansi},
        {"koi8-r", std::nullopt},
        {"utf-16", std::nullopt},
        {"", std::nullopt},
        {"utf", std::nullopt},
        {"1251", std::nullopt},
        {"utf-8 ", std::nullopt},
        {"latin1", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(trz::encodingNamed(name), expected) << "'" << name << "'";
    }
}

TEST(CliOptionsTest, theFirstSetLocaleVariableDecidesTheEncoding) {
    using trz::TextEncoding;
    const struct {
        const char* lcAll;
        const char* lcCtype;
        const char* lang;
        TextEncoding expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, TextEncoding::Ansi},
        {"C.UTF-8", "C", "C", TextEncoding::Utf8},
        {"C", "C.UTF-8", "en_US.UTF-8", TextEncoding::Ansi},
        {"", "ru_RU.utf8", "C", TextEncoding::Utf8},
        {"", "", "ru_RU.UTF8", TextEncoding::Utf8},
        {nullptr, nullptr, "en_US.Utf-8", TextEncoding::Utf8},
        {"ru_RU.CP1251", nullptr, "C.UTF-8", TextEncoding::Ansi},
        {nullptr, "POSIX", "C.UTF-8", TextEncoding::Ansi},
        {"sr_RS.UTF-8@latin", nullptr, nullptr, TextEncoding::Utf8},
        {"", "", "", TextEncoding::Ansi},
        {"C.UTF-16", nullptr, nullptr, TextEncoding::Ansi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trz::localeEncoding(c.lcAll, c.lcCtype, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "unset") << " / " << (c.lcCtype ? c.lcCtype : "unset") << " / "
            << (c.lang ? c.lang : "unset");
    }
}

// Every usage error: exit status 2, nothing on standard output, and on standard error the
// reason and a hint, two lines.
TEST_F(CliTest, usageErrorsPrintTheReasonAndAHint) {
    const QStringList cases[] = {
        {},
        {"-x"},
        {"--no-such-option", "-"},
        {"-hx", "-"},
        {"--two-rounds=yes", "-"},
        {"--show-seed=1", "-"},
        {"--seed"},
        {"--seed=", "-"},
        {"--seed=x1", "-"},
        {"--seed", "-1", "-"},
        {"--seed", "12x", "-"},
        {"--seed", "4294967296", "-"},
        {"-o"},
        {"-o", "", "-"},
        {"--output=", "-"},
        {"--html=", "-"},
        {"--encoding"},
        {"--encoding=koi8-r", "-"},
        {"--encoding", "koi8-r", "-"},
        {"--encoding", "utf-16", "-"},
        {"--format=csv", "-"},
        {"-o", "-", "--html", "-", "-"},
        {"--html", "-", "-"},
        {"--seed", "5", "--keep-order", "-"},
        {"--show-seed", "--keep-order", "-"},
        {"a.txt", "b.txt"},
        {"--", "a.txt", "b.txt"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome result = run(arguments);
        const std::string what = arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        const std::regex twoLines("trz-cli: [^\n]+\nTry 'trz-cli --help'\\.\n");
        EXPECT_TRUE(std::regex_match(result.err, twoLines)) << what << ": " << result.err;
    }
}

// An output that is the team list, or two outputs that are one file, whatever the names: a
// usage error before anything is read or written.
TEST_F(CliTest, outputsThatAreOneFileAreRefusedAndNothingIsWritten) {
    spit(path("in.txt"), "A\nB\n");
    spit(path("c.csv"), "old csv");
    spit(path("other.txt"), "old listing");
    std::filesystem::create_directory(path("sub"));
    std::filesystem::create_symlink("c.csv", path("l.csv"));
    std::filesystem::create_symlink("in.txt", path("team-link.txt"));
    std::filesystem::create_hard_link(path("other.txt"), path("hard.txt"));
    std::filesystem::create_symlink("new.json", path("to-new.json"));
    const struct {
        QStringList arguments;
        std::string reason;
    } cases[] = {
        {{"-o", qpath("in.txt"), qpath("in.txt")},
         "-o '" + path("in.txt") + "' is the team list being read"},
        {{"-o", qpath("sub/../in.txt"), qpath("in.txt")}, "is the team list being read"},
        {{"--html", qpath("team-link.txt"), "-o", qpath("other.txt"), qpath("in.txt")},
         "--html '" + path("team-link.txt") + "' is the team list being read"},
        {{"--csv", qpath("c.csv"), "-o", qpath("l.csv"), qpath("in.txt")},
         "--csv '" + path("c.csv") + "' and -o '" + path("l.csv") + "' are one file"},
        {{"--json", qpath("hard.txt"), "-o", qpath("other.txt"), qpath("in.txt")}, "are one file"},
        {{"--json", qpath("new.json"), "--csv", qpath("to-new.json"), "-o", qpath("other.txt"),
          qpath("in.txt")},
         "are one file"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << what << ": " << result.err;
        EXPECT_NE(result.err.find("\nTry 'trz-cli --help'.\n"), std::string::npos) << result.err;
        EXPECT_EQ(trz::testing::fileBytes(path("in.txt")), "A\nB\n") << what;
        EXPECT_EQ(trz::testing::fileBytes(path("c.csv")), "old csv") << what;
        EXPECT_EQ(trz::testing::fileBytes(path("other.txt")), "old listing") << what;
        EXPECT_TRUE(std::filesystem::is_symlink(path("l.csv"))) << what;
        EXPECT_FALSE(std::filesystem::exists(path("new.json"))) << what;
    }
    // Different files in the same folder are not one file.
    const Outcome distinct =
        run({"--csv", qpath("c.csv"), "-o", qpath("other.txt"), "--keep-order", qpath("in.txt")});
    EXPECT_EQ(distinct.exitCode, 0) << distinct.err;
    EXPECT_EQ(trz::testing::fileBytes(path("other.txt")), kTour1 + "\r\nA - B\r\n");
}

// A value attached to a short option, as other tools take it.
TEST_F(CliTest, anAttachedValueFollowsAShortOption) {
    const Outcome result = run({"--keep-order", "-o" + qpath("listing.txt"), "-"}, "A\nB\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), kTour1 + "\r\nA - B\r\n");
}

// Ctrl+C, a kill or a closed terminal while a large listing is written: the old file stays, the
// temporary file goes, and the exit status says which signal ended the run.
TEST_F(CliTest, aTerminatingSignalRemovesTheTemporaryFile) {
    std::string teams;
    for (int i = 0; i < 3000; ++i) teams += "Team " + std::to_string(i) + "\n";
    spit(path("teams.txt"), teams);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        spit(path("listing.txt"), "keep");
        QProcess process;
        // Started from a shell that ignores SIGINT, as a background job is: not for this test.
        process.setChildProcessModifier([] {
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGHUP, SIG_DFL);
        });
        process.start(TRZ_CLI_PATH,
                      {"--two-rounds", "-o", qpath("listing.txt"), qpath("teams.txt")});
        ASSERT_TRUE(process.waitForStarted());
        // Wait for the temporary file to appear, then end the run while it is written.
        bool seen = false;
        while (!seen && process.state() == QProcess::Running) {
            for (const auto& entry :
                 std::filesystem::directory_iterator(dir_.path().toStdString())) {
                if (entry.path().filename().string().rfind(".listing.txt.", 0) == 0) seen = true;
            }
            if (!seen) ::usleep(200);
        }
        ASSERT_TRUE(seen) << "the run ended before its temporary file was seen";
        ::kill(pid_t(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(process.exitCode(), 128 + signal) << signal;
        EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "keep") << signal;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path().toStdString())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"listing.txt", "teams.txt"})) << signal;
    }
}

TEST_F(CliTest, aDoubleDashLetsAFileNameStartWithADash) {
    spit(path("-x"), "A\nB\n");
    workingDirectory_ = dir_.path();
    const Outcome result = run({"--keep-order", "--", "-x"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kTour1 + "\r\nA - B\r\n");
    EXPECT_EQ(run({"--keep-order", "-x"}).exitCode, 2);
}

TEST_F(CliTest, aDashSendsTheListingOrThePageToStandardOutput) {
    const Outcome plain = run({"--keep-order", "-"}, "A\nB\n");
    const Outcome dash = run({"--keep-order", "--output=-", "-"}, "A\nB\n");
    EXPECT_EQ(dash.exitCode, 0) << dash.err;
    EXPECT_EQ(dash.out, kTour1 + "\r\nA - B\r\n");
    EXPECT_EQ(dash.out, plain.out);
    EXPECT_FALSE(std::filesystem::exists(path("-")));

    const Outcome page =
        run({"--two-rounds", "--html", "-", "-o", qpath("listing.txt"), "-"}, "A\nB\n");
    EXPECT_EQ(page.exitCode, 0) << page.err;
    EXPECT_EQ(page.out.size(), 1349u);
    EXPECT_EQ(page.out.rfind("<body", 0), 0u);
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")),
              "=== 1 \xCA\xF0\xF3\xE3 ===\r\n" + kTour1 +
                  "\r\nA - B\r\n\r\n=== 2 \xCA\xF0\xF3\xE3 ===\r\n" + kTour1 + "\r\nB - A\r\n");
}

TEST_F(CliTest, theLocaleChoosesUtf8OrWindows1251ByDefault) {
    const std::string utf8In = "ЦСКА\nСпартак\n";
    const std::string utf8Out = "=== Тур 1 ===\nЦСКА - Спартак\n";
    const std::string ansiIn = "\xD6\xD1\xCA\xC0\n\xD1\xEF\xE0\xF0\xF2\xE0\xEA\n";
    const std::string ansiOut = kTour1 + "\r\n\xD6\xD1\xCA\xC0 - \xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n";
    const struct {
        QProcessEnvironment environment;
        bool utf8;
    } cases[] = {
        {locale("C.UTF-8"), true},
        {locale("en_US.utf8"), true},
        {locale("", "", "ru_RU.UTF-8"), true},
        {locale({}, "C.UTF-8", "C"), true},
        {locale("C", "C.UTF-8", "ru_RU.UTF-8"), false},
        {locale({}, {}, {}), false},
        {locale("ru_RU.CP1251"), false},
    };
    for (const auto& c : cases) {
        const Outcome result =
            runIn(c.environment, {"--keep-order", "-"}, c.utf8 ? utf8In : ansiIn);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.utf8 ? utf8Out : ansiOut)
            << c.environment.value("LC_ALL").toStdString() << " / "
            << c.environment.value("LC_CTYPE").toStdString() << " / "
            << c.environment.value("LANG").toStdString();
    }

    // An explicit encoding wins over the locale, in any common spelling.
    for (const char* name : {"utf-8", "UTF-8", "utf8", "UTF8"}) {
        const Outcome result = run({"--keep-order", "--encoding", name, "-"}, utf8In);
        EXPECT_EQ(result.out, utf8Out) << name;
    }
    for (const char* name : {"cp1251", "windows1251", "WINDOWS-1251", "windows-1251"}) {
        const Outcome result =
            runIn(locale("C.UTF-8"), {"--keep-order", QString("--encoding=") + name, "-"}, ansiIn);
        EXPECT_EQ(result.out, ansiOut) << name;
    }
}

TEST_F(CliTest, aUtf8PageDeclaresItsCharset) {
    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty()) << "python3 is needed to parse the page";
    const Outcome result =
        runIn(locale("C.UTF-8"),
              {"--keep-order", "--html", qpath("page.html"), "-o", qpath("listing.txt"), "-"},
              "ЦСКА\nR&D\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;

    // Decoded strictly as UTF-8 and parsed: the first tag is the charset, the row is the text.
    const char* script = R"(
import sys, html.parser
text = open(sys.argv[1], 'rb').read().decode('utf-8')
class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.tags, self.data = [], []
    def handle_starttag(self, tag, attrs):
        self.tags.append((tag, dict(attrs)))
    def handle_data(self, data):
        if data.strip():
            self.data.append(data.strip())
page = Page()
page.feed(text)
page.close()
print(page.tags[0][0], page.tags[0][1].get('charset'))
print(page.tags[1][0])
print('|'.join(page.data))
)";
    QProcess parser;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PYTHONIOENCODING", "utf-8");
    parser.setProcessEnvironment(environment);
    parser.start(python, {"-c", script, qpath("page.html")});
    ASSERT_TRUE(parser.waitForFinished(30000));
    const std::string parsed = parser.readAllStandardOutput().toStdString();
    ASSERT_EQ(parser.exitCode(), 0) << parser.readAllStandardError().toStdString();
    EXPECT_EQ(parsed, "meta utf-8\nbody\nТур 1|ЦСКА - R&D|GENERATED BY TRZ v. 1.1\n");
    EXPECT_EQ(trz::testing::fileBytes(path("listing.txt")), "=== Тур 1 ===\nЦСКА - R&D\n");

    // The windows-1251 page carries no such line.
    const Outcome ansi =
        run({"--keep-order", "--html", qpath("ansi.html"), "-o", qpath("l.txt"), "-"}, "A\nB\n");
    ASSERT_EQ(ansi.exitCode, 0) << ansi.err;
    EXPECT_EQ(trz::testing::fileBytes(path("ansi.html")).rfind("<body", 0), 0u);
}

TEST_F(CliTest, nulBytesAndUtf16InTextInput) {
    const std::string ansiOut = kTour1 + "\r\n\xD6\xD1\xCA\xC0 - \xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n";
    const struct {
        const char* what;
        QStringList arguments;
        std::string input;
        int exitCode;
        std::string outOrError;  // the listing on success, a part of the error otherwise
    } cases[] = {
        {"NUL", {"-"}, std::string("A\nB\0C\nD\n", 8), 1, "line 2"},
        {"NUL in UTF-8",
         {"--encoding=utf-8", "-"},
         std::string("A\r\nB\r\n\0\r\n", 9),
         1,
         "line 3"},
        // Without --encoding a byte-order mark names the encoding.
        {"UTF-16LE", {"--keep-order", "-"}, utf16(u"ЦСКА\r\nСпартак\r\n", false), 0, ansiOut},
        {"UTF-16BE", {"--keep-order", "-"}, utf16(u"ЦСКА\nСпартак", true), 0, ansiOut},
        {"UTF-8 mark", {"--keep-order", "-"}, "\xEF\xBB\xBFЦСКА\nСпартак\n", 0, ansiOut},
        {"UTF-16 character cp1251 lacks", {"-"}, utf16(u"A\nB\nZ\u2713\n", false), 1, "line 3"},
        {"UTF-16 outside the BMP", {"-"}, utf16(u"A\n\U0001F600\nB\n", true), 1, "line 2"},
        {"UTF-16 lone high surrogate", {"-"}, utf16(u"A\n\xD800x\nB\n", false), 1, "line 2"},
        {"UTF-16 lone low surrogate", {"-"}, utf16(u"A\nB\r\n\xDC00\n", false), 1, "line 3"},
        {"UTF-16 NUL", {"-"}, utf16(std::u16string(u"A\nB\0\n", 5), false), 1, "line 2"},
        {"UTF-16 odd length", {"-"}, utf16(u"A\nB\n", false) + "C", 1, "line 3"},
        // An encoding given is obeyed: FF FE are the letters "яю" in windows-1251, and not
        // UTF-8 at all.
        {"windows-1251 given",
         {"--keep-order", "--encoding", "windows-1251", "-"},
         "\xFF\xFE\xD6\xD1\xCA\xC0\n\xD1\xEF\xE0\xF0\xF2\xE0\xEA\n",
         0,
         kTour1 + "\r\n\xFF\xFE\xD6\xD1\xCA\xC0 - \xD1\xEF\xE0\xF0\xF2\xE0\xEA\r\n"},
        {"UTF-8 given, UTF-16 read",
         {"--encoding", "utf-8", "-"},
         utf16(u"A\nB\n", false),
         1,
         "line 1: not UTF-8"},
    };
    for (const auto& c : cases) {
        spit(path("listing.txt"), "keep");
        const Outcome result = run(c.arguments + QStringList{"-o", qpath("listing.txt")}, c.input);
        expectListingOrRefusal(result, c.what, c.exitCode, c.outOrError);
    }
}

// Text input follows the window's rule for pasted and dropped names: tabs end a name, blank
// lines at the end are left out, a spreadsheet's quoted cell is one name, and a control
// character is refused with its line rather than reaching the listing.
TEST_F(CliTest, textInputFollowsTheWindowsRuleForNames) {
    const struct {
        const char* what;
        std::string input;
        int exitCode;
        std::string outOrError;
    } cases[] = {
        {"tab and trailing blank lines", "A\tB\nC\n\n\n", 0, kTour1 + "\r\nA - C\r\n"},
        {"quoted cell with a line break", "\"Line1\r\nLine2\"\r\nB\r\n", 0,
         kTour1 + "\r\nLine1 Line2 - B\r\n"},
        {"escape sequence", "A\n\x1B[31mB\n", 1,
         "standard input: line 2: a control character (U+001B)"},
        {"bell", "A\nB\nC\x07\n", 1, "line 3: a control character (U+0007)"},
        {"0x98 stands for a control", "A\n\x98\n", 1, "line 2: a control character (U+0098)"},
    };
    for (const auto& c : cases) {
        spit(path("listing.txt"), "keep");
        const Outcome result = run({"--keep-order", "-o", qpath("listing.txt"), "-"}, c.input);
        expectListingOrRefusal(result, c.what, c.exitCode, c.outOrError);
    }
}

// The listing and the page end lines as text in their encoding does (LF in UTF-8, CR LF in
// windows-1251); the exports in CR LF, as their documents say. --line-ends overrides all but
// the calendar, whose standard asks for CR LF.
TEST_F(CliTest, lineEndsFollowTheEncodingAndTheFormat) {
    enum Ends { Lf, CrLf };
    // Every line break of the file is of one kind, and there is at least one.
    auto ends = [](const std::string& bytes) {
        const auto breaks = std::count(bytes.begin(), bytes.end(), '\n');
        const auto crlf = std::count(bytes.begin(), bytes.end(), '\r');
        EXPECT_GT(breaks, 0);
        if (crlf == 0) return Lf;
        EXPECT_EQ(crlf, breaks) << bytes;
        EXPECT_EQ(bytes.find("\r\n", bytes.size() - 2), bytes.size() - 2);
        return CrLf;
    };
    const struct {
        const char* what;
        QStringList arguments;
        Ends listing, page, csv, json, ics;
    } cases[] = {
        {"UTF-8", {"--encoding", "utf-8"}, Lf, Lf, CrLf, CrLf, CrLf},
        {"windows-1251", {"--encoding", "windows-1251"}, CrLf, CrLf, CrLf, CrLf, CrLf},
        {"UTF-8, crlf",
         {"--encoding", "utf-8", "--line-ends", "crlf"},
         CrLf,
         CrLf,
         CrLf,
         CrLf,
         CrLf},
        {"windows-1251, lf", {"--encoding=windows-1251", "--line-ends=lf"}, Lf, Lf, Lf, Lf, CrLf},
    };
    for (const auto& c : cases) {
        const Outcome result = run(
            c.arguments + QStringList{"--two-rounds", "--start", "2027-03-06", "-o", qpath("l.txt"),
                                      "--html", qpath("p.html"), "--csv", qpath("g.csv"), "--json",
                                      qpath("s.json"), "--ics", qpath("c.ics"), "-"},
            "A\nB\nC\n");
        ASSERT_EQ(result.exitCode, 0) << c.what << ": " << result.err;
        EXPECT_EQ(ends(trz::testing::fileBytes(path("l.txt"))), c.listing) << c.what;
        EXPECT_EQ(ends(trz::testing::fileBytes(path("p.html"))), c.page) << c.what;
        EXPECT_EQ(ends(trz::testing::fileBytes(path("g.csv"))), c.csv) << c.what;
        EXPECT_EQ(ends(trz::testing::fileBytes(path("s.json"))), c.json) << c.what;
        EXPECT_EQ(ends(trz::testing::fileBytes(path("c.ics"))), c.ics) << c.what;
    }
    // The UTF-8 listing on standard output ends lines where grep looks for them.
    const Outcome piped = runIn(locale("C.UTF-8"), {"--keep-order", "-"}, "ЦСКА\nСпартак\n");
    EXPECT_EQ(piped.out, "=== Тур 1 ===\nЦСКА - Спартак\n");
}

TEST_F(CliTest, theShownSeedReproducesAnUnseededDraw) {
    spit(path("eight.txt"), "A\nB\nC\nD\nE\nF\nG\nH\n");
    const std::regex seedLine("seed ([0-9]+)\n");
    for (int i = 0; i < 3; ++i) {
        const Outcome drawn = run({"--show-seed", qpath("eight.txt")});
        ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(drawn.err, match, seedLine)) << drawn.err;
        const Outcome again = run({"--seed", QString::fromStdString(match[1]), qpath("eight.txt")});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(again.out, drawn.out) << "seed " << match[1];
        EXPECT_EQ(again.err, "");
    }
    const Outcome given = run({"--seed=1000", "--show-seed", qpath("eight.txt")});
    EXPECT_EQ(given.err, "seed 1000\n");
    EXPECT_EQ(given.out, run({"--seed", "1000", qpath("eight.txt")}).out);
}

}  // namespace
