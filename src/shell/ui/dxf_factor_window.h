// The factor window of the DXF import, for a drawing without a length unit:
// the user types the factor by which every coordinate is multiplied. It stays
// on top and acts on the job as it is when OK is pressed.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace quorv {

struct Job;
class MainWindow;
class UserInterface;
struct ProgramState;

class TConversieDXF_Quorvel : public QWidget {
 public:
  // plotGeometry: the main window's geometry plot command. placeFile: where
  // the window keeps its placement (the program's "SettingsQuorvel.ini" when
  // empty).
  TConversieDXF_Quorvel(Job& job, UserInterface& ui, std::function<void()> plotGeometry,
                        QWidget* parent = nullptr, QString placeFile = {});

  QLineEdit* MaskEdit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void OkClick();

  Job& job_;
  UserInterface& ui_;
  std::function<void()> plotGeometry_;
  QString placeFile_;
};

// The open factor window, null while closed.
extern QPointer<TConversieDXF_Quorvel> ConversieDXF_Quorvel;

// Closes an open factor window and opens a new one.
TConversieDXF_Quorvel* OpenDxfFactorWindow(Job& job, UserInterface& ui,
                                           std::function<void()> plotGeometry,
                                           QWidget* parent = nullptr);

// Registers the Files menu's DXF import.
void InstallDxfImport(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
