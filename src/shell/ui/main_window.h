// The program's main window: a multiple-document frame in which the input and
// output windows open as children.
#pragma once

#include <QMainWindow>

class QMdiArea;

namespace quorv {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdiArea_; }

 private:
  QMdiArea* mdiArea_ = nullptr;
};

}  // namespace quorv
