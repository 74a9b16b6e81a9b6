// The beam-properties window of a 3D job (BeamPropertiesWindow3D): the widgets over the
// window model of beamprops3d, six pages in a notebook, OK and Cancel and
// the status panel. The window shows what the model holds and forwards
// every event to it; the buttons of the editing aids that come later are
// laid out disabled.
#pragma once

#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "beamprops3d/beam_props_window_3d.h"
#include "grids/ui/input_window.h"
#include "grids/ui/widget_declarations.h"

namespace quorv {

class FileChooser;
class WindowHost;
class SpreadsheetLink;
struct InputWindowContext;

class BeamPropertiesWindow3D : public InputWindow {
  Q_OBJECT

 public:
  BeamPropertiesWindow3D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                         SpreadsheetLink& link, QWidget* parent = nullptr);
  ~BeamPropertiesWindow3D() override;

  BeamPropsWindow3D& Model() { return *model_; }
  // Opening, once the window is among the child windows.
  void FormCreate();
  // Refresh entry of other windows: set the page, then call this.
  void ApplyPageRules();
  Q_INVOKABLE void RefreshMaterialGrid();
  Q_INVOKABLE void RefreshGeometryGrid();
  void CalculatePolarInertia(int beam);
  void Sync();
  // The hooks of the section windows that reach this window.
  void LinkSectionWindows();
  // "&Open" and "&Save" of the design list.
  void OpenDesignListFile();
  void SaveDesignListFile();
  // The file dialogs of the design list; null: the Qt dialogs.
  FileChooser* chooser = nullptr;
  void AcceptBeamProperties();  // OK
  void CancelChanges();         // Cancel
  // Closes without the emergency question (a new opening replaces this one).
  void CloseForReplacement();

  QTabWidget* Notebook() const { return notebook_; }
  InputGridView* Grid(int index) const { return views_[static_cast<std::size_t>(index)]; }
  QLabel* StatusPanel() const { return status_; }

  // The file that keeps the window's placement; empty: the program's
  // "SettingsQuorvel.ini" in the configuration folder.
  static QString placeFile;

 protected:
  void FormClose() override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages();
  InputGridView* MakeGrid(InputGrid& grid, const char* name);
  void CoupleScrolling();
  void WatchGridFocus();
  void CloseOtherChildWindows();
  void KeepPlacement();
  // The editing aids (beam_props_aids_form_3d.cpp).
  void WireEditingAids();
  void SyncValueLists();
  void SyncAids();
  // Undo and redo (beam_props_pages_form_3d.cpp): the button pair under
  // each of the eight grids, and Ctrl+Z / Ctrl+Y on key release.
  void AddHistoryButtons();
  void SyncHistoryButtons();
  void AfterHistoryStep(int history);
  std::array<QPushButton*, 8> undo_{}, redo_{};
  // The worksheet buttons of the seven sheets: the row of both, and the paste button.
  void AddSheetButtons();
  void SyncSheetButtons();
  std::array<QWidget*, 7> toSheet_{};
  std::array<QPushButton*, 7> fromSheet_{};

  SpreadsheetLink& link_;
  std::unique_ptr<BeamPropsWindow3D> model_;
  QTabWidget* notebook_ = nullptr;
  // Material, geometry, shear, moduli, stresses, concrete sizes, grades,
  // design list, adjustable beams.
  std::array<InputGridView*, 9> views_{};
  int shownPage_ = 0;  // Qt reports a page switch after it happened
  bool syncing_ = false;
  bool ending_ = false;  // OK, Cancel or a close is under way
  QCheckBox *selfWeight_ = nullptr, *stressBox_ = nullptr, *bucklingBox_ = nullptr,
            *shiftedBox_ = nullptr, *designOn_ = nullptr, *smallerToo_ = nullptr,
            *recalculation_ = nullptr;
  std::array<QCheckBox*, 3> positive_{};
  QButtonGroup *gravityGroup_ = nullptr, *modeGroup_ = nullptr;
  QGroupBox *gravityBox_ = nullptr, *modeBox_ = nullptr;
  QWidget *moduliPanel_ = nullptr, *concretePanel_ = nullptr, *stressPanel_ = nullptr,
          *gradePanel_ = nullptr;
  QPushButton *codeData_ = nullptr, *warping_ = nullptr;
  QLabel *codeDataLabel_ = nullptr, *modeLabel_ = nullptr, *status_ = nullptr;
  QLineEdit* designCount_ = nullptr;
  // Under each beam and concrete grid: its "Equal ^" buttons and arrows.
  std::array<ColumnStrip*, 8> strips_{};  // by grid index, the design list last
  QComboBox *letterBox_ = nullptr, *stressBox2_ = nullptr, *gradeBox_ = nullptr;
  QPushButton *ratioEqual1_ = nullptr, *ratioEqual2_ = nullptr, *polarEqual_ = nullptr;
  QPushButton *allNoneList_ = nullptr, *allNoneBeams_ = nullptr, *designListData_ = nullptr;
  QPushButton *libraryButton_ = nullptr, *stressLibrary_ = nullptr;
  QLabel *arrowRight_ = nullptr, *arrowLeft_ = nullptr;
};

extern QPointer<BeamPropertiesWindow3D> beamProperties3D;

// "Beam properties" of a 3D job: 290 without beams, the 3D window first
// with the numeric-plus-graphic setting, an open window closed for the new
// one; the job counts as changed.
void OpenBeamPropertiesWindow3D(const InputWindowContext& c);
// The beam properties of a drawing of a plane-frame tool (the window made
// when absent): the positive-Z box ticked for a portal, cleared otherwise.
void OpenBeamPropertiesForDrawing3D(const InputWindowContext& c, bool portal);
// Opens the copy window owned by the open window, when no copy window is
// open; the copied rows are refreshed in its grids.
void OpenCopyWindow3D(Job& job, UserInterface& ui);

void InstallBeamPropsWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
