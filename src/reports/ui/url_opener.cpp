/*
 * Hands an address to the desktop through Qt, but refuses a local file when xdg-open is not found.
 */
#include "reports/ui/url_opener.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace quorv {

bool DesktopUrlOpener::Open(const QUrl& url) {
  if (url.isLocalFile() && QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace quorv
