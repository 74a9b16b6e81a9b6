// The choice of the job's unit system, with the offer to convert the
// entered values to the new sub-unit.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorv {

struct Job;
struct ProgramState;
class SettingsStore;
class UserInterface;

struct UnitsWindowServices {
  std::function<void()> updateUnitsCaptions;  // the main window's unit captions
  std::function<void(int)> showHelp;          // help context
  SettingsStore* store = nullptr;             // AppSettingsStore() when null
  QString placeFile;  // keeps the placement; empty: the program's "SettingsQuorvel.ini"
};

class TQV2_Eenheden : public QWidget {
 public:
  static constexpr int HelpContext = 1153;

  TQV2_Eenheden(Job& job, ProgramState& state, UserInterface& ui, UnitsWindowServices services,
                QWidget* parent = nullptr);

  QRadioButton* RadioButton1;  // SI
  QRadioButton* RadioButton2;  // imperial
  QWidget* Panel1;
  QWidget* Panel2;  // SI sub-units
  QWidget* Panel3;  // imperial sub-units
  QGroupBox* RadioGroup1;
  QGroupBox* RadioGroup2;
  QButtonGroup* Group1;  // the items of RadioGroup1, ids 1..4
  QButtonGroup* Group2;  // the items of RadioGroup2, ids 1..6
  // The controls keep the names of the window they come from, as the print preview's do.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // Cancel
  QPushButton* BitBtn3;  // Help

  void AcceptUnits();
  void CancelAndClose();
  void ShowUnitsHelp();

  // Moves the window (its frame, once placed) to the kept placement.
  void RestorePlacement();

  // The system shown by the radio buttons (the job changes on OK alone).
  bool SiChosen() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSystem(bool si);

  Job& job_;
  ProgramState& state_;
  UserInterface& ui_;
  UnitsWindowServices services_;
};

// The open units window, null while it is closed.
extern QPointer<TQV2_Eenheden> QV2_Eenheden;

}  // namespace quorv
