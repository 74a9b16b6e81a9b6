// Qt's own dialog texts follow the program's language.
#include "model/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

namespace quorv::qt_translations_test {
namespace {

// Asks the installed translators as Qt's dialogs do. When none knows the text, Qt returns the
// source text itself.
QString Translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

TEST(QtTranslations, DialogTextsFollowTheLanguage) {
  struct Case {
    int languageNo;
    const char* cancel;
    const char* lookIn;
  };
  // English comes last, so "Cancel" and "Look in:" also show that the German and Dutch texts of
  // the earlier passes no longer apply.
  for (const Case& c : {Case{3, "Abbrechen", "Suchen in:"}, Case{1, "Annuleren", "Zoeken in:"},
                        Case{2, "Cancel", "Look in:"}}) {
    SCOPED_TRACE(c.languageNo);
    EXPECT_TRUE(InstallQtTranslations(c.languageNo));
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel").toStdString(), c.cancel);
    EXPECT_EQ(Translated("QFileDialog", "Look in:").toStdString(), c.lookIn);
  }
}

}  // namespace
}  // namespace quorv::qt_translations_test
