// Every text number the windows use has its text in Dutch, English and
// German: a number missing from a table shows nothing, or stays English.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <set>
#include <string>

#include "model/localized_texts.h"

namespace quorv::window_texts_test {
namespace {

// The text numbers named in the window sources: Text(N), QText(N), Q(N),
// T(N), the menu tables' captions and hints, and the tool buttons' hints.
std::map<int, std::string> WindowTextNumbers() {
  static const QRegularExpression call(
      QStringLiteral("\\b(?:Text|QText|Q|T)\\((\\d+)\\)"));
  static const QRegularExpression menuItem(
      QStringLiteral("\\b(?:I|H)\\(\\d+, \"\\w+\", (\\d+)(?:, (\\d+))?\\)"));
  static const QRegularExpression toolButton(QStringLiteral("\\{\"ToolButton\\d+\", (\\d+)\\}"));
  std::map<int, std::string> numbers;
  const QString src = QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../src"));
  QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const bool window = path.contains(QStringLiteral("/ui/")) || path.endsWith("main_menu_texts.cpp");
    if (!window) continue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    const QString name = path.mid(src.size() + 1);
    for (const QRegularExpression* pattern : {&call, &menuItem, &toolButton})
      for (auto m = pattern->globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        for (int group = 1; group <= found.lastCapturedIndex(); ++group) {
          const int n = found.captured(group).toInt();
          if (n > 0) numbers.emplace(n, name.toStdString());
        }
      }
  }
  return numbers;
}

TEST(WindowTexts, EveryNumberTheWindowsUseIsInAllThreeLanguages) {
  const std::map<int, std::string> numbers = WindowTextNumbers();
  ASSERT_GT(numbers.size(), 200u) << "the window sources were found";
  for (const std::int32_t offset : {DutchResOffset, EnglishResOffset, GermanResOffset})
    for (const auto& [n, file] : numbers)
      EXPECT_FALSE(GetString(offset, n).empty()) << "text " << n << " of " << file << " in table "
                                                 << offset;
  // The texts that stayed English in the other languages.
  for (const int n : {9200, 9201, 9203, 9204, 9208}) {
    EXPECT_NE(GetString(DutchResOffset, n), GetString(EnglishResOffset, n)) << n;
    EXPECT_NE(GetString(GermanResOffset, n), GetString(EnglishResOffset, n)) << n;
  }
}

}  // namespace
}  // namespace quorv::window_texts_test
