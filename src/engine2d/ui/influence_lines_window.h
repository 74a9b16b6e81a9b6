// The influence-line window of a 2D job (InfluenceLinesWindow): the beam and place of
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

class InfluenceLinesWindow : public InputWindow {
  Q_OBJECT

 public:
  InfluenceLinesWindow(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                       QWidget* parent = nullptr);
  ~InfluenceLinesWindow() override;

  void CloseOthers();
  // Every activation: the working copies and both grids from the job.
  void FormActivate();

  void ApplyLineCount();
  void ApplyLoadCount();
  void AddInfluenceLine();
  void RemoveInfluenceLine();
  void AddSystemLoad();
  void RemoveSystemLoad();
  void RefreshPlaceGrid();
  void RefreshLoadGrid();
  // The grids read back into the working copies.
  void ReadPlaceGrid();
  void ReadLoadGrid();
  void UndoPlaces();
  void RedoPlaces();
  void UndoLoads();
  void RedoLoads();
  void BlinkCountArrows();

  void AcceptInfluenceLines();  // OK
  void CancelAndClose();        // Cancel
  void OpenLoadSystemFile();    // read a load-system file
  void SaveLoadSystemFile();    // write a load-system file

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

extern QPointer<InfluenceLinesWindow> influenceLinesWindow;

// Opens a new influence-line window (the window command's checks, the
// geometry window and the closing of an open one are the command table's).
void OpenInfluenceLinesWindow(Job& job, ProgramState& state, UserInterface& ui,
                              InputWindowHost& host);

// Registers InfluenceLinesWindow with the main window's command table.
void InstallInfluenceLinesWindow(WindowHost& main, Job& job, ProgramState& state,
                                 UserInterface& ui);

}  // namespace quorv
