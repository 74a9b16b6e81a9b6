// The influence-line window of a 2D job (TForm84): the beam and place of
// every influence line, the number of sections per beam, the walking
// direction and the moving load system (at most 10 point loads), with its
// ".IVL" file. OK checks the entries and writes them into the job; the
// window's working copies are reloaded from the job on every activation.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "engine2d/influence_line_input.h"
#include "grids/input_grid.h"
#include "grids/ui/input_window.h"
#include "model/job.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quorv {

class InputGridView;
class WindowHost;

class TForm84 : public InputWindow {
  Q_OBJECT

 public:
  TForm84(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
          QWidget* parent = nullptr);
  ~TForm84() override;

  void CloseOthers();
  // Every activation: the working copies and both grids from the job.
  void FormActivate();

  void MaskEdit1Exit();
  void MaskEdit3Exit();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SpinButton2UpClick();
  void SpinButton2DownClick();
  void StringGrid1Enter();
  void StringGrid2Enter();
  // The grids read back into the working copies.
  void StringGrid1Exit();
  void StringGrid2Exit();
  void UndoPlaces();
  void RedoPlaces();
  void UndoLoads();
  void RedoLoads();
  void Timer1Timer();

  void BitBtn1Click();  // OK
  void BitBtn2Click();  // Cancel
  void BitBtn4Click();  // read a load-system file
  void BitBtn5Click();  // write a load-system file

  // The file dialogs; tests put their own choice here (empty: cancelled).
  std::function<QString(bool save, const QString& proposed)> chooseFile;

  InputGrid& PlacesGrid() { return places_; }
  InputGrid& LoadGrid() { return loads_; }
  InputGridView* StringGrid1() const { return placesView_; }
  InputGridView* StringGrid2() const { return loadsView_; }
  CountBox* LineCount() const { return lineCount_; }
  CountBox* LoadCount() const { return loadCount_; }
  QLineEdit* MaskEdit2() const { return sections_; }
  QCheckBox* CheckBox1() const { return reversed_; }
  QLineEdit* Edit1() const { return beams_; }
  const TInfluenceLineEntries& Entries() const { return entries_; }

  // The last load-system file read or written.
  static std::string LoadSystemFileName;

 protected:
  void FormClose() override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The checks and the commit of OK; false when a check failed.
  bool Commit();
  void RefreshPlacesGrid();
  void RefreshLoadSystemGrid();
  void UpdateUndoButtons();
  void WriteHeaders();
  void ShowBeamOfRow(int row);

  TInfluenceLineEntries entries_;
  InputGrid places_;
  InputGrid loads_;
  InputGridView* placesView_ = nullptr;
  InputGridView* loadsView_ = nullptr;
  CountBox* lineCount_ = nullptr;
  CountBox* loadCount_ = nullptr;
  QLineEdit* sections_ = nullptr;
  QCheckBox* reversed_ = nullptr;
  QLineEdit* beams_ = nullptr;
  QPushButton* undoPlaces_ = nullptr;
  QPushButton* redoPlaces_ = nullptr;
  QPushButton* undoLoads_ = nullptr;
  QPushButton* redoLoads_ = nullptr;
  bool closeAfterOk_ = true;
  bool activatedOnce_ = false;
  bool wasActive_ = false;
  int lastEditedCol_ = -1;
  int lastEditedRow_ = -1;
};

extern QPointer<TForm84> Form84;

// Opens a new influence-line window (the window command's checks, the
// geometry window and the closing of an open one are the command table's).
void OpenInfluenceLinesWindow(Job& job, ProgramState& state, UserInterface& ui,
                              InputWindowHost& host);

// Registers TForm84 with the main window's command table.
void InstallInfluenceLinesWindow(WindowHost& main, Job& job, ProgramState& state,
                                 UserInterface& ui);

}  // namespace quorv
