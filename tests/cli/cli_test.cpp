#include <gtest/gtest.h>

#include "testing/filebytes.h"
#include "testing/filesizelimit.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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
    Outcome run(const QStringList& arguments, const std::string& input = {}) {
        return runProgram(TRZ_CLI_PATH, arguments, input);
    }
    // trz-cli with its address space limited (util-linux's prlimit sets RLIMIT_AS in the child).
    Outcome runWithMemory(qint64 bytes, const QStringList& arguments) {
        return runProgram(
            "prlimit", QStringList{QStringLiteral("--as=%1").arg(bytes), TRZ_CLI_PATH} + arguments,
            {});
    }
    Outcome runProgram(const QString& program, const QStringList& arguments,
                       const std::string& input) {
        QProcess process;
        process.start(program, arguments);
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
    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
    QString qpath(const char* name) const { return dir_.path() + "/" + name; }

    QTemporaryDir dir_;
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
    EXPECT_EQ(result.out, "=== Тур 1 ===\r\nЦСКА - Спартак\r\n");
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
    const Outcome result = run({"--keep-order", "--encoding", "utf-8", qpath("teams.TRZ")});
    EXPECT_EQ(result.exitCode, 1) << "a team list in windows-1251 is not UTF-8";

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
    // 150 MB of address space holds the program and a small list but not these inputs.
    constexpr qint64 kLimit = 150'000'000;
    spit(path("small.trz"), "GenerelSettings,0\r\n623,427,293,1,1\r\n\"\"\r\nB\r\nA\r\n");
    const Outcome small = runWithMemory(kLimit, {qpath("small.trz")});
    ASSERT_EQ(small.exitCode, 0) << "the limit leaves room for an ordinary run: " << small.err;

    // 20 MB of line breaks: 20 million rows as a team list, 20 million names as a text.
    const std::string breaks(20'000'000, '\n');
    spit(path("breaks.trz"), "GenerelSettings,0\r\n623,427,293,1,1\r\n" + breaks);
    spit(path("breaks.txt"), breaks);
    for (const QString& input : {qpath("breaks.trz"), qpath("breaks.txt"), QString("/dev/zero")}) {
        const Outcome result = runWithMemory(kLimit, {"-o", qpath("listing.txt"), input});
        EXPECT_EQ(result.exitCode, 1) << input.toStdString() << ": " << result.err;
        EXPECT_EQ(result.err, "trz-cli: out of memory\n") << input.toStdString();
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

TEST_F(CliTest, usageErrorsExitWithTwo) {
    const QStringList cases[] = {
        {},
        {"--no-such-option", "-"},
        {"--seed", "-1", "-"},
        {"--seed", "4294967296", "-"},
        {"--seed", "12x", "-"},
        {"--seed"},
        {"-o"},
        {"--encoding", "koi8-r", "-"},
        {"--seed", "5", "--keep-order", "-"},
        {"a.txt", "b.txt"},
    };
    for (const QStringList& arguments : cases) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("trz-cli: "), std::string::npos);
    }
}

TEST_F(CliTest, helpAndVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: trz-cli"), std::string::npos);
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "1.1\n");
}

}  // namespace
