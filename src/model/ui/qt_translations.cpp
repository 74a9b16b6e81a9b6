/*
 * Swaps the translator behind Qt's own texts, removing the old one before looking for the new, so
 * after a failed load Qt falls back to its built-in English.
 */
#include "model/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace quorv {

bool InstallQtTranslations(int languageNo) {
  // The application owns the translator; QPointer turns null if the application is destroyed
  // first, which prevents a second delete.
  static QPointer<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
  }
  const char* code = languageNo == 1 ? "nl" : languageNo == 3 ? "de" : nullptr;
  if (code == nullptr || QCoreApplication::instance() == nullptr) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  // The qt_ catalogue of a language gathers qtbase and its kin.
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qt_%1").arg(QLatin1String(code)), folder) &&
      !translator->load(QStringLiteral("qtbase_%1").arg(QLatin1String(code)), folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace quorv
