// The central beam-properties window of a 2D job (BeamPropertiesWindow2D): the widgets over
// the window model of beamprops2d, seven pages in a notebook, the OK and
// Cancel buttons and the status line. The window shows what the model holds
// and forwards every event to it; the controls whose handlers come later are
// laid out and show what opening gives them.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "beamprops2d/beam_props_window.h"
#include "grids/ui/input_window.h"
#include "grids/ui/widget_declarations.h"
#include "host/units_window_opener.h"

class QRadioButton;
class QTimer;

namespace quorv {

// The windows the beam-properties window opens: the units window here, the
// code-data windows through `codeData`.
class BeamPropertiesOwnedWindows2D : public OwnedWindows {
 public:
  explicit BeamPropertiesOwnedWindows2D(std::unique_ptr<OwnedWindows> codeData)
      : codeData_(std::move(codeData)) {}
  void Open(OwnedWindow kind) override {
    if (kind == OwnedWindow::Units)
      OpenUnitsWindow();
    else
      codeData_->Open(kind);
  }
  bool IsOpen(OwnedWindow kind) const override {
    return kind == OwnedWindow::Units ? UnitsWindowOpen() : codeData_->IsOpen(kind);
  }
  void Close(OwnedWindow kind) override {
    if (kind == OwnedWindow::Units)
      CloseUnitsWindow();
    else
      codeData_->Close(kind);
  }
  bool Available(OwnedWindow kind) const override {
    return kind == OwnedWindow::Units || codeData_->Available(kind);
  }

 private:
  std::unique_ptr<OwnedWindows> codeData_;
};

class ColumnStrip;
class InputGridView;
class SpreadsheetLink;
class WindowHost;

class BeamPropertiesWindow2D : public InputWindow {
  Q_OBJECT

 public:
  BeamPropertiesWindow2D(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                         SpreadsheetLink& link, QWidget* parent = nullptr);
  ~BeamPropertiesWindow2D() override;

  BeamPropsWindow& Model() { return model_; }
  // The close-others rule, once the window is among the child windows.
  void CloseOthers();
  // Refresh entry of other windows: set the page, then call this.
  void ApplyPageRules();
  void SetPage(int page);
  // Copies the model's state to the controls.
  void Sync();

  // The Generation/library button: stores the general grid and opens the
  // generation window of beam properties owned by this window.
  void OpenGeneration();
  QPushButton* GenerationButton() const { return generationButton_; }

  void AcceptBeamProperties();  // OK
  void CancelChanges();         // Cancel
  // Closes without the emergency question (a new opening replaces this one).
  void CloseForReplacement();

  QTabWidget* Notebook() const { return notebook_; }
  InputGridView* Grid(int page) const { return views_[static_cast<std::size_t>(page)]; }
  InputGridView* AdjustableGrid() const { return adjustableView_; }
  QCheckBox* BucklingBox() const { return bucklingBox_; }
  QButtonGroup* WayGroup() const { return wayGroup_; }
  QLabel* StatusPanel() const { return status_; }
  QLineEdit* DesignCountBox() const { return designCount_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormClose() override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildPages();
  void KeepGridsWhole();
  void CoupleScrolling();
  void WireGrid(InputGridView* view);
  void ShowBlink();
  // The page controls: option boxes, "Equal ^" buttons, value lists, drops,
  // check-mark columns, undo per page, generation and copy windows
  // (beam_props_controls_2d.cpp).
  void WirePageControls();
  void SyncValueLists();
  // The undo and redo buttons of pages 1 to 5 and the worksheet buttons of
  // pages 1, 2, 3 and 5, enabled as the model says.
  void SyncPageButtons();
  QComboBox *valueList2_ = nullptr, *valueList1_ = nullptr;
  // The "Equal ^" buttons and column-copy arrows under each grid.
  std::array<ColumnStrip*, BeamPropsPageCount> strips_{};
  QPushButton* prismaticEqual_ = nullptr;
  std::vector<QPushButton*> modulusEquals_, reinforcementEquals_;
  std::array<QPushButton*, BeamPropsPageCount> pageUndo_{}, pageRedo_{};
  std::array<QPushButton*, BeamPropsPageCount> toSheet_{}, fromSheet_{};
  // The plastic grid's text colours were set for (normal-force box, rows).
  std::array<int, 2> plasticColourKey_{-1, -1};

  // The units and code-data windows this one opens and owns.
  std::unique_ptr<OwnedWindows> owned_;
  SpreadsheetLink& link_;
  BeamPropsWindow model_;
  QTabWidget* notebook_ = nullptr;
  std::array<InputGridView*, BeamPropsPageCount> views_{};
  InputGridView* adjustableView_ = nullptr;
  QTimer* timer7_ = nullptr;
  QTimer *timer5_ = nullptr, *timer6_ = nullptr;
  bool syncing_ = false;
  std::array<int, 3> colourKey_{-2, -1, -1};

  // General page.
  QGroupBox* gravityPanel_ = nullptr;
  QGroupBox* legendPanel_ = nullptr;
  QLabel *legendArea_ = nullptr, *legendInertia_ = nullptr, *legendHeightI_ = nullptr,
         *legendHeightJ_ = nullptr;
  QLabel *widthLabel1_ = nullptr, *widthLabel2_ = nullptr;
  QPushButton* widthEqual_ = nullptr;
  QCheckBox* selfWeightBox_ = nullptr;
  QLabel *gravityLabel_ = nullptr, *gravityUnit_ = nullptr;
  QLineEdit* gravityEdit_ = nullptr;
  // Stresses page.
  QCheckBox* stressBox_ = nullptr;
  QCheckBox* bucklingBox_ = nullptr;
  QGroupBox* wayBox_ = nullptr;
  QButtonGroup* wayGroup_ = nullptr;
  QPushButton* codeDataButton_ = nullptr;
  QLabel* codeDataLabel_ = nullptr;
  QLabel* eurocodePicture_ = nullptr;
  QPushButton* ratioEqual_ = nullptr;
  QLabel* stressesNote_ = nullptr;
  // Design-list page.
  QCheckBox *designOnBox_ = nullptr, *smallerTooBox_ = nullptr, *recalcBox_ = nullptr;
  QLineEdit* designCount_ = nullptr;
  QPushButton* extraData_ = nullptr;
  QPushButton *countUp_ = nullptr, *countDown_ = nullptr;
  QPushButton *noneList_ = nullptr, *noneBeams_ = nullptr;
  QLabel *arrowRight_ = nullptr, *arrowLeft_ = nullptr;
  // Reinforced-concrete page.
  QCheckBox *reinforcementBox_ = nullptr, *shiftedBox_ = nullptr;
  QGroupBox* codeBox_ = nullptr;
  QButtonGroup* codeGroup_ = nullptr;
  QPushButton* materialFactors_ = nullptr;
  QLabel* reinforcementNote_ = nullptr;
  // Plastic-hinge page.
  QCheckBox *plasticBox_ = nullptr, *normalForceBox_ = nullptr, *connectionsOnlyBox_ = nullptr;
  // Status line.
  QLabel* status_ = nullptr;
  QPushButton* generationButton_ = nullptr;
};

extern QPointer<BeamPropertiesWindow2D> beamProperties2D;

struct InputWindowContext;

// The main-menu command "Beam properties" (Staafeigenschappen1) of a 2D job.
void OpenBeamPropertiesWindow(const InputWindowContext& c);
// Connects the command to the main window.
void InstallBeamPropsWindow2D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui);

}  // namespace quorv
