// Parts that the generation windows of 2D and 3D beam properties share: the
// browser behind "steel sections on the web" and their named buttons.
#pragma once

#include <QPushButton>
#include <QString>
#include <QUrl>
#include <string>

#include "beamprops2d/generation_window.h"
#include "reports/ui/url_opener.h"

namespace quorv {

// The desktop's browser through the program's one safe opener: the address
// must parse strictly, and the opener takes only http and https.
class DesktopWebPageOpener : public WebPageOpener {
 public:
  bool Open(const std::string& url) override {
    DesktopUrlOpener desktop;
    return desktop.Open(QUrl(QString::fromStdString(url), QUrl::StrictMode));
  }
};

// A button with its caption, hint (none when empty) and object name.
inline QPushButton* GenerationButton(QWidget* parent, const QString& text, const QString& hint,
                                     const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(name));
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

}  // namespace quorv
