// The notice that stays on top while a plot is printed or the numerical
// output is prepared; its owner writes the current step into it. It keeps
// its place between runs.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace quorv {

class ProgressNotice : public QWidget {
  Q_OBJECT

 public:
  // `placeFile` is the INI file that keeps the notice's place; empty: the
  // program's "SettingsQuorvel.ini" in the configuration folder.
  explicit ProgressNotice(QWidget* parent = nullptr, QString placeFile = {});

  // Rewrites the step and shows it at once.
  void SetStep(const QString& step);
  void ShowEarthquakeLine();

  static QString DefaultPlaceFile();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* LabelEffect1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString placeFile_;
};

}  // namespace quorv
