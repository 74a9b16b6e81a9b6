// Parts that the generation windows of 2D and 3D beam properties share: the
// browser behind "steel sections on the web", their named buttons and the
// step that shows their section picker.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

namespace quorv {

struct Job;
class SectionPickerSource;

// The desktop's browser through the program's one safe opener `Desktop`,
// behind the window model's opener interface `Opener`: the address must
// parse strictly, and the opener takes only http and https.
template <class Opener, class Desktop>
class DesktopWebPageOpener : public Opener {
 public:
  bool Open(const std::string& url) override {
    Desktop desktop;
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

// Shows the picker that `show` makes over the table the window's model read
// (none while the picker's room has not installed it); `onClosed` runs when
// the picker goes, so that the window takes the chosen section's fields.
inline QPointer<QWidget> ShowGenerationPicker(
    const std::function<QWidget*(Job&, SectionPickerSource&, QWidget* owner)>& show, Job& job,
    SectionPickerSource& source, QWidget* window, const std::function<void()>& onClosed) {
  if (!show) return {};
  QWidget* picker = show(job, source, window);
  if (picker == nullptr) return {};
  QObject::connect(picker, &QObject::destroyed, window, onClosed);
  picker->show();
  return picker;
}

}  // namespace quorv
