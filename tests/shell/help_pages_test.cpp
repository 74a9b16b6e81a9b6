// The help topics and their pages, the tips files that point into them, and
// the web and mail addresses of the Help menu.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <string>
#include <vector>

#include "model/help_service.h"
#include "model/help_topics.h"
#include "shell/help_commands.h"
#include "shell/tip_list.h"

namespace quorv::help_pages_test {
namespace {

// Checks the help pages, the tips files and the address builders against the real resources
// instead of made-up copies. Page turns a topic and a language number into a resource path, and
// ReadAll loads that path as text; an unreadable file gives the same empty string as an empty one,
// so callers test for emptiness. The topic table drives the page tests, while the tips test
// follows the numbers in the tip files back into that table. The help handler is global, so the
// test that replaces it must put the old one back.
QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString Page(HelpTopic topic, int languageNo) {
  return QString::fromStdString(HelpPageResource(topic, languageNo));
}

TEST(HelpPages, EveryTopicHasAPageInBothLanguagesWithWorkingLinks) {
  // The group captures the text between the quotes of an href or src, and [^"]* stops at the
  // closing quote, so several links on one line are matched separately.
  static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
  for (int languageNo : {1, 2}) {
    for (const HelpTopicEntry& entry : AllHelpTopics()) {
      const QString path = Page(entry.topic, languageNo);
      const QString text = ReadAll(path);
      // A missing resource and an empty page both arrive here as empty text. The fatal check ends
      // the test, since an empty page would have no links and pass the loop below unnoticed.
      ASSERT_FALSE(text.isEmpty()) << path.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("<h2>"))) << path.toStdString();
      const QString folder = QFileInfo(path).path();
      for (auto m = link.globalMatch(text); m.hasNext();) {
        const QString target = m.next().captured(1);
        // Targets are resolved against the folder of the page that holds them. A link with an
        // anchor, such as page.html#part, or a web address would fail here, because the whole
        // captured text is taken as a file name.
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + target))
            << path.toStdString() << " -> " << target.toStdString();
      }
    }
  }
}

TEST(HelpPages, ContentsLinkEveryPageAndOtherLanguagesShowEnglish) {
  for (int languageNo : {1, 2}) {
    const QString contents = ReadAll(Page(HelpTopic::Contents, languageNo));
    for (const HelpTopicEntry& entry : AllHelpTopics()) {
      // The contents page need not link to itself.
      if (entry.topic == HelpTopic::Contents) continue;
      EXPECT_TRUE(contents.contains(QStringLiteral("href=\"") + QString::fromUtf8(entry.page.data()) +
                                    QLatin1Char('"')))
          << entry.page;
    }
  }
  // Language 3 has no pages of its own and falls back to the en folder, while 1 gives the nl
  // folder.
  EXPECT_EQ(HelpPageResource(HelpTopic::ExampleChoice, 3), ":/help/en/example_choice.html");
  EXPECT_EQ(HelpPageResource(HelpTopic::ExampleChoice, 1), ":/help/nl/example_choice.html");
  // The pages of the windows of other parts of the program, by their numbers.
  for (int number : {150, 467, 1153, 3072, 3320, 5500})
    EXPECT_TRUE(HelpTopicOf(number).has_value()) << number;
  EXPECT_FALSE(HelpTopicOf(12345).has_value());
}

TEST(HelpPages, ANumberOfNoTopicShowsTheContents) {
  std::vector<HelpTopic> shown;
  // The handler captures the local vector by reference, so it has to be replaced by the previous
  // one before this function returns.
  const HelpHandler before = SetHelpHandler([&](HelpTopic t) { shown.push_back(t); });
  ShowHelpContext(3320);
  ShowHelpContext(-7);
  SetHelpHandler(before);
  // 3320 belongs to ExampleChoice; -7 belongs to no topic and still opens a page, the contents.
  EXPECT_EQ(shown, (std::vector<HelpTopic>{HelpTopic::ExampleChoice, HelpTopic::Contents}));
}

TEST(TipsFiles, EveryTipNamesAnExistingTopic) {
  const QString folder = QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../resources/tips"));
  for (const char* name : {"QV2Tip.tip", "QV2TipEng.tip"}) {
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\r')) << name;
    const TipList tips(bytes.toStdString());
    const auto& lines = tips.Lines();
    // Tips are stored as pairs of lines, the tip text and then the number of its topic. The fatal
    // check on an even count is what allows lines[k + 1] below: with 40 lines the last k is 38 and
    // the last index read is 39.
    ASSERT_EQ(lines.size() % 2, 0u) << name;
    EXPECT_GE(lines.size() / 2, 15u) << name;
    EXPECT_LE(lines.size() / 2, 25u) << name;
    for (std::size_t k = 0; k < lines.size(); k += 2) {
      // A text line that parsed as a number would mean that the pairs have shifted by one line.
      EXPECT_FALSE(TipLineNumber(lines[k]).has_value()) << name << " line " << k;
      const auto number = TipLineNumber(lines[k + 1]);
      ASSERT_TRUE(number.has_value()) << name << " line " << k + 1;
      const auto topic = HelpTopicOf(*number);
      // Contents is refused here because it is also what an unknown number shows, so a tip
      // pointing there would lead to no page of its own.
      EXPECT_TRUE(topic.has_value() && *topic != HelpTopic::Contents) << name << " " << *number;
    }
  }
}

TEST(HelpAddresses, OnlyWebPagesAndPlainMailAddressesAreOpened) {
  // A base address with or without a final slash gives a single slash before the page name.
  EXPECT_EQ(TutorialUrl("https://example.invalid/help", "TypeOfCalculation").toString(),
            QStringLiteral("https://example.invalid/help/TypeOfCalculation.htm"));
  EXPECT_EQ(TutorialUrl("http://example.invalid/", "Output2D").toString(),
            QStringLiteral("http://example.invalid/Output2D.htm"));
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.invalid",
                          "https://", "https://example.invalid/help?x=1", "/usr/bin/xterm"})
    EXPECT_FALSE(TutorialUrl(bad, "TypeOfCalculation").isValid()) << bad;

  const QUrl mail = MailUrl("maker@example.invalid", "Experiences (Version no.= 10.35)");
  ASSERT_TRUE(mail.isValid());
  EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(mail.path(), QStringLiteral("maker@example.invalid"));
  // The query is compared in its encoded form, where the space after Experiences has to appear as
  // %20.
  EXPECT_TRUE(mail.query(QUrl::FullyEncoded).startsWith(QStringLiteral("Subject=Experiences%20")));
  for (const char* bad : {"", "a b@c", "maker@", "@host", "a@b?cc=x@y", "a@b@c", "a@b&body=x",
                          "a@b\n"})
    EXPECT_FALSE(MailUrl(bad, "s").isValid()) << bad;
}

}  // namespace
}  // namespace quorv::help_pages_test
