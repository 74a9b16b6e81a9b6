// Opening an address or a file outside the program: the desktop's browser,
// mail program or PDF viewer. The output text window opens its links through
// it, and every window with a web button; tests record instead.
#pragma once

class QUrl;

namespace quorv {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the desktop has no program to open it with.
  virtual bool Open(const QUrl& url) = 0;
};

// Through QDesktopServices; a local file only when the desktop's opener
// (xdg-open) is there, so that a desktop without one is told by our own
// message rather than by a warning on standard error.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override;
};

}  // namespace quorv
