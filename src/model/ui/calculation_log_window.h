// The calculation log window: the lines every stage of a calculation writes,
// the design-option loop's iteration count and the button that stops that
// loop. It is freed when it closes; whoever holds it keeps a QPointer.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quorv {

class CalculationLogWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CalculationLogWindow(QWidget* parent = nullptr);

  void AppendLine(const QString& line);
  // Line `index` (0-based) written again; an index past the end is ignored.
  void RewriteLine(int index, const QString& line);
  void RewriteLastLine(const QString& line);
  int LineCount() const;
  QStringList Lines() const;

  // The button offers to abort the design-option loop before its first
  // iteration; after each one it offers to close and the count is shown.
  void ShowDesignLoopRunning();
  void ShowDesignIteration(int iteration);
  void ShowEarthquakeLine();

  QPushButton* BitBtn1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* LabelEffect1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

 signals:
  // The window is closing, by its button or its close box.
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CloseLog();

  QFrame* Bevel1 = nullptr;
  QProgressBar* AniIcon1 = nullptr;
  int lineCount_ = 0;
};

}  // namespace quorv
