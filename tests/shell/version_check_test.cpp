/*
 * Tests the version check at three levels. Plain functions come first: reading the version file,
 * comparing numbers and building the file's address. Then a VersionChecker runs through a real
 * fetcher against a loopback HTTP server, and the tests read its effects from the fixture: text
 * numbers shown, result windows counted, change lines and the saved copy. Last comes the online
 * check, which walks a fixed order of address positions and tries TCP connections one after
 * another. Checks finish asynchronously, so a test has to wait until Running() is false before it
 * reads results.
 */
#include "shell/version_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <set>

#include "loopback_http_server.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "shell_test_support.h"

namespace quorv::version_check_test {

using shell_test::ClosedLoopbackPort;
using shell_test::LoopbackHttpServer;
using shell_test::WaitFor;

// The change lines are numbered like the file's lines: index 0 stays empty and index 1 holds what
// follows the number on the first line. For "9.5 and more" that is " and more", for "10.36" it is
// empty, and "first" on the second line lands at index 2. A line end at the close of the file adds
// no extra entry.
TEST(VersionFile, NumberAndChangeLines) {
  const auto file = ParseVersionFile("10.36\r\nfirst\r\nsee https://example.invalid/new\r\n");
  ASSERT_TRUE(file);
  EXPECT_DOUBLE_EQ(file->latest, 10.36);
  EXPECT_EQ(file->changeLines,
            (std::vector<std::string>{"", "", "first", "see https://example.invalid/new"}));
  // Leading blanks skipped, the number ends at a blank; LF line ends.
  const auto rest = ParseVersionFile("   9.5 and more\nsecond");
  ASSERT_TRUE(rest);
  EXPECT_DOUBLE_EQ(rest->latest, 9.5);
  EXPECT_EQ(rest->changeLines, (std::vector<std::string>{"", " and more", "second"}));
  // Not valid UTF-8: read as Windows-1252 (0xE9 is e acute).
  const auto latin = ParseVersionFile("10.4\r\ncaf\xE9\r\n");
  ASSERT_TRUE(latin);
  EXPECT_EQ(latin->changeLines[2], "caf\xC3\xA9");
}

// The number must be finite and must end at a blank, a line end or the end of the text. So "10.3x"
// fails although "9.5 and more" passes, and "1e999" fails because it is beyond the range of a
// double.
TEST(VersionFile, NoNumberAtTheStart) {
  for (const char* text : {"abc", "inf", "nan", "1e999", "", "\r\n", "10.3x", "0x10"})
    EXPECT_FALSE(ParseVersionFile(text)) << text;
}

// Versions compare as decimal numbers, not part by part: 10.4 is newer than 10.35 although 4 is
// less than 35, and 10.350 equals 10.35.
TEST(VersionFile, ComparisonAndFormat) {
  EXPECT_GT(*ParseVersionNumber("10.4"), *ParseVersionNumber("10.35"));
  EXPECT_FALSE(*ParseVersionNumber("10.350") > *ParseVersionNumber("10.35"));
  EXPECT_EQ(FormatLatestVersion(10.36), "10.36");
  // Two decimals, padded on the left to five characters, so 9.5 gets a leading blank and 10.36
  // does not.
  EXPECT_EQ(FormatLatestVersion(9.5), " 9.50");
}

// Language 1 gets its own file; 2 and 3 share the other. A slash is put between address and file
// name when the address lacks one, and is not doubled when it has one.
TEST(VersionFile, AddressesUnderTheHomePage) {
  EXPECT_EQ(VersionFileUrl("http://127.0.0.1:8080/q", 1).toString(),
            "http://127.0.0.1:8080/q/VersieNed.txt");
  EXPECT_EQ(VersionFileUrl("https://h.invalid/", 2).toString(), "https://h.invalid/Versie.txt");
  EXPECT_EQ(VersionFileUrl("https://h.invalid/", 3).toString(), "https://h.invalid/Versie.txt");
  // An address needs the http or https scheme and a host, and may not carry a query. Anything else
  // gives an invalid URL, which callers must test for.
  for (const char* bad : {"", "   ", "file:///etc/hosts", "ftp://127.0.0.1/", "127.0.0.1/x",
                          "http:///nohost", "http://h.invalid/?q=1", "javascript:alert(1)"})
    EXPECT_FALSE(VersionFileUrl(bad, 2).isValid()) << bad;
}

// The check against a server of the test's own.
class VersionCheckTest : public ::testing::Test {
 protected:
  // Sets a known start: default settings and language 2, so that the file asked for is Versie.txt.
  // The services refer back to the fixture's own members; changeLines returns a reference, so what
  // the checker stores there is what the tests read in lines.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    AppSettings() = Settings();
    SetLanguage(CurrentLanguage(), 2);
    VersionChecker::Services s;
    s.ui = &ui;
    s.fetcher = &fetcher;
    s.copyFolder = [this] { return dir.path(); };
    s.changeLines = [this]() -> std::vector<std::string>& { return lines; };
    s.showResult = [this] { ++resultWindows; };
    checker = std::make_unique<VersionChecker>(std::move(s));
  }
  // The home page address and the path must agree: the checker appends the file name for the
  // current language to "/q", so a test in another language has to pass its own path.
  void Serve(const QByteArray& body, const std::string& path = "/q/Versie.txt") {
    server.answers[path] = {200, body, {}};
    AppSettings().HomePageAddress = server.Address("/q");
  }
  // False means either that Check refused to start or that the check was still running when the
  // wait ended.
  bool RunCheck(bool manual) {
    if (!checker->Check(manual)) return false;
    return WaitFor([this] { return !checker->Running(); }, 20000);
  }
  std::vector<int> Shown() const {
    std::vector<int> numbers;
    for (const auto& e : ui.events) numbers.push_back(e.textNo);
    return numbers;
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  QTemporaryDir dir;
  LoopbackHttpServer server;
  NetworkUrlFetcher fetcher;
  RecordingUserInterface ui;
  std::vector<std::string> lines;
  int resultWindows = 0;
  // Declared last and so destroyed first, while the ui, fetcher, folder and lines it was given
  // still exist.
  std::unique_ptr<VersionChecker> checker;
};

TEST_F(VersionCheckTest, NewerVersionOpensTheResultWithItsLines) {
  Serve("10.36\r\nfirst\r\nsee https://example.invalid/new\r\n");
  ASSERT_TRUE(RunCheck(false));
  EXPECT_EQ(resultWindows, 1);
  EXPECT_TRUE(checker->State().NewerVersionAvailable);
  EXPECT_DOUBLE_EQ(checker->State().LatestVersion, 10.36);
  // Two entries for the number line (index 0 and its empty rest) plus the two text lines.
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_FALSE(ui.WaitCursorShown());
  EXPECT_EQ(server.paths, (std::vector<std::string>{"/q/Versie.txt"}));
  // The local copy in the configuration folder.
  QFile copy(QDir(dir.path()).filePath("VersieCheck.txt"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_TRUE(copy.readAll().startsWith("10.36"));
}

// An automatic check stays silent when the file holds 10.35, which does not count as newer; a
// manual one answers with the window anyway.
TEST_F(VersionCheckTest, SameVersionShowsOnlyAfterAManualCheck) {
  Serve("10.35\r\n");
  ASSERT_TRUE(RunCheck(false));
  EXPECT_EQ(resultWindows, 0);
  ASSERT_TRUE(RunCheck(true));
  EXPECT_EQ(resultWindows, 1);
  EXPECT_FALSE(checker->State().NewerVersionAvailable);
  // After a manual check every later check of the run shows the window.
  ASSERT_TRUE(RunCheck(false));
  EXPECT_EQ(resultWindows, 2);
  Serve("10.4");
  ASSERT_TRUE(RunCheck(false));
  EXPECT_TRUE(checker->State().NewerVersionAvailable);
}

TEST_F(VersionCheckTest, TheDutchFileForDutch) {
  // The checker was already built under language 2, so this passes only if the language is read
  // when the check runs.
  SetLanguage(CurrentLanguage(), 1);
  Serve("10.36\r\n", "/q/VersieNed.txt");
  ASSERT_TRUE(RunCheck(false));
  EXPECT_EQ(server.paths, (std::vector<std::string>{"/q/VersieNed.txt"}));
  EXPECT_EQ(resultWindows, 1);
}

TEST_F(VersionCheckTest, FailuresNameTheHomePage) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Answer answer;
  };
  // The 500 and 404 answers carry a valid number on purpose: the status alone must make them fail.
  const std::vector<Case> cases = {
      {"no number", {200, "abc\r\n", {}}},
      {"too large", {200, QByteArray(70 * 1024, '1'), {}}},
      {"status 500", {500, "10.36", {}}},
      {"not found", {404, "10.36", {}}},
      {"redirect to another port",
       {302, "",
        "Location: http://127.0.0.1:" + QByteArray::number(ClosedLoopbackPort()) +
            "/q/Versie.txt\r\n"}},
      {"redirect to another scheme", {302, "", "Location: https://127.0.0.1/q/Versie.txt\r\n"}},
  };
  for (const Case& c : cases) {
    ui.events.clear();
    server.answers["/q/Versie.txt"] = c.answer;
    AppSettings().HomePageAddress = server.Address("/q");
    ASSERT_TRUE(RunCheck(true)) << c.name;
    // Exactly one message. Following the redirect to the closed port would end in a failed
    // connection, which is announced by 265 before 329, as the test with nothing listening shows.
    EXPECT_EQ(Shown(), (std::vector<int>{329})) << c.name;
    // EXPECT does not stop the test, so an empty list must not be indexed here.
    if (!ui.events.empty()) {
      EXPECT_EQ(ui.events[0].text, Text(329) + server.Address("/q") + Text(330)) << c.name;
    }
    EXPECT_EQ(resultWindows, 0) << c.name;
    EXPECT_FALSE(ui.WaitCursorShown()) << c.name;
  }
}

TEST_F(VersionCheckTest, SameOriginRedirectIsFollowed) {
  // A relative Location keeps scheme, host and port, which is what sets it apart from the two
  // refused redirects above.
  server.answers["/q/Versie.txt"] = {301, "", "Location: /moved/Versie.txt\r\n"};
  server.answers["/moved/Versie.txt"] = {200, "10.36", {}};
  AppSettings().HomePageAddress = server.Address("/q");
  ASSERT_TRUE(RunCheck(false));
  EXPECT_EQ(resultWindows, 1);
}

TEST_F(VersionCheckTest, NothingListeningGivesTheConnectionWarningFirst) {
  AppSettings().HomePageAddress = "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/q";
  ASSERT_TRUE(RunCheck(true));
  ASSERT_EQ(Shown(), (std::vector<int>{265, 329}));
  EXPECT_EQ(ui.events[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.events[1].kind, MessageKind::Error);
  EXPECT_EQ(ui.events[1].text, Text(329) + AppSettings().HomePageAddress + Text(330));
  EXPECT_FALSE(ui.WaitCursorShown());
}

// Without a usable address Check returns false and starts nothing. The automatic check says
// nothing about it; the manual one shows a single message.
TEST_F(VersionCheckTest, NoUsableAddressSendsNothing) {
  for (const char* address : {"", "file:///etc/hosts", "ftp://127.0.0.1/"}) {
    ui.events.clear();
    AppSettings().HomePageAddress = address;
    EXPECT_FALSE(checker->Check(false)) << address;
    EXPECT_TRUE(ui.events.empty()) << address;
    EXPECT_FALSE(checker->Check(true)) << address;
    EXPECT_EQ(Shown(), (std::vector<int>{NoVersionAddressTextNo})) << address;
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(server.connections, 0);
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("VersieCheck.txt")));
}

// Check returns before the answer has been handled, so the second call meets a running check,
// returns false and sends no request of its own.
TEST_F(VersionCheckTest, ASecondRequestWhileRunningIsIgnored) {
  Serve("10.36");
  ASSERT_TRUE(checker->Check(false));
  EXPECT_FALSE(checker->Check(false));
  ASSERT_TRUE(WaitFor([this] { return !checker->Running(); }));
  EXPECT_EQ(server.paths.size(), 1u);
}

// ---- The online check ----------------------------------------------------------------

TEST(OnlineCheckOrder, FourFiveFiveFiveSix) {
  const std::vector<int> positions = OnlineCheckPositions();
  ASSERT_EQ(positions.size(), 25u);
  std::vector<int> counts(5, 0);
  for (int p : positions) ++counts[static_cast<std::size_t>(p)];
  EXPECT_EQ(counts, (std::vector<int>{4, 5, 5, 5, 6}));
  EXPECT_EQ(positions[9], 2);  // try 10 is the third address's first
}

// Blanks and semicolons both separate addresses, and https without a port means 443. An unusable
// entry keeps its place with an empty host, so later addresses do not move up; a sixth address is
// dropped.
TEST(OnlineCheckOrder, TargetsFromTheSetting) {
  const auto targets = OnlineCheckTargets("http://127.0.0.1:81/ ; https://h.invalid file:/x");
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(targets[0].host, "127.0.0.1");
  EXPECT_EQ(targets[0].port, 81);
  EXPECT_EQ(targets[1].port, 443);
  EXPECT_TRUE(targets[2].host.isEmpty());
  EXPECT_TRUE(OnlineCheckTargets("").empty());
  EXPECT_EQ(OnlineCheckTargets("http://a.invalid http://b.invalid http://c.invalid "
                               "http://d.invalid http://e.invalid http://f.invalid")
                .size(),
            5u);
}

// Counts the sockets open at once around the real prober.
class CountingProber : public TcpProber {
 public:
  // The count goes up before the real call, in case the answer comes during it, and down before
  // done, because done may start the next try at once. The other way round, two tries in sequence
  // would be counted as two open sockets.
  void TryConnect(const QString& host, quint16 port, int timeoutMs,
                  std::function<void(bool)> done) override {
    ++tries;
    ++open;
    mostOpen = std::max(mostOpen, open);
    real.TryConnect(host, port, timeoutMs, [this, done](bool connected) {
      --open;
      done(connected);
    });
  }
  SocketTcpProber real;
  int tries = 0, open = 0, mostOpen = 0;
};

// The listening port is the third address: 4 tries on the first and 5 on the second fail, and the
// tenth connects and ends the run.
TEST(OnlineCheckRun, StopsAtTheFirstConnection) {
  QTcpServer listening;
  ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
  const std::string closed1 = std::to_string(ClosedLoopbackPort());
  const std::string closed2 = std::to_string(ClosedLoopbackPort());
  CountingProber prober;
  OnlineCheck check(prober);
  check.Start(OnlineCheckTargets("http://127.0.0.1:" + closed1 + " http://127.0.0.1:" + closed2 +
                                 " http://127.0.0.1:" + std::to_string(listening.serverPort())));
  ASSERT_TRUE(WaitFor([&] { return !check.Running(); }, 20000));
  EXPECT_TRUE(check.Connected());
  EXPECT_EQ(check.TriesCounted(), 10);
  EXPECT_EQ(prober.tries, 10);
  EXPECT_EQ(prober.mostOpen, 1);
}

// Neither an empty list nor a list of unusable addresses leaves the check running, so no wait is
// needed.
TEST(OnlineCheckRun, EmptyListTriesNothing) {
  CountingProber prober;
  OnlineCheck check(prober);
  check.Start(OnlineCheckTargets(""));
  check.Start(OnlineCheckTargets("file:/x ftp://127.0.0.1/"));
  EXPECT_FALSE(check.Running());
  EXPECT_EQ(prober.tries, 0);
}

// A single address fills position 0, which has 4 tries. The other 21 are counted without opening a
// socket, giving 25 counted and 4 made.
TEST(OnlineCheckRun, PositionsWithoutAnAddressCountButSendNothing) {
  const std::string closed = std::to_string(ClosedLoopbackPort());
  CountingProber prober;
  OnlineCheck check(prober);
  check.Start(OnlineCheckTargets("http://127.0.0.1:" + closed));
  ASSERT_TRUE(WaitFor([&] { return !check.Running(); }, 20000));
  EXPECT_FALSE(check.Connected());
  EXPECT_EQ(check.TriesCounted(), 25);
  EXPECT_EQ(prober.tries, 4);
}

}  // namespace quorv::version_check_test
