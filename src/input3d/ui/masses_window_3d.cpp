/*
 * Edits the masses of the nodes in a grid that writes straight into the job. The constructor
 * builds the grid, its view and the buttons; FormCreate has to follow, since it sizes the job's
 * mass rows, copies them for Cancel and fills the grid. After that an edit stores the whole grid,
 * OK closes the window once the check has passed, and Cancel puts the copied rows back.
 */
#include "input3d/ui/masses_window_3d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_window.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input3d/node_masses_3d.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<ConcentratedMassesWindow3D> concentratedMasses3D;

ConcentratedMassesWindow3D::ConcentratedMassesWindow3D(Job& job, ProgramState& state,
                                                       UserInterface& ui, InputWindowHost& host,
                                                       QWidget* parent)
    : GridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::Masses), parent),
      grid_(MassGridCols, 4, 1, MassHeaderRows) {
  setObjectName("concentratedMasses3D");
  for (int c = 1; c < MassGridCols; ++c) grid_.SetColumnFilter(c, RealNumberChars);
  setWindowTitle(TextQ(1590));
  setToolTip(TextQ(1590));
  resize(1060, 520);
  view_ = new KeyedGridView(grid_, {}, false, this);
  SetUpGridView(
      view_,
      {.hint = 1591, .generalHint = 1596, .dropWidth = MassWidth, .dropDecimals = MassDecimals});
  RouteUndoKeys(view_);
  view_->afterDrop = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  view_->onEnter = [this] { RefreshGrid(); };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSetEditText = [this](int, int, const std::string&) {
    StoreMassGrid(grid_, job_);
    // Provisional: even a typed zero sets it, and Cancel works it out again from the restored
    // values.
    job_.MassesPresent = true;
    UpdateUndoRedo();
    RepaintView();
  };
  view_->setColumnWidth(0, 80);
  for (int c = 1; c < MassGridCols; ++c) view_->setColumnWidth(c, 190);
  FitColumns(view_);

  auto* side = new QVBoxLayout;
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  side->addWidget(ExplanationPicture(this, dutch ? "Image1" : "Image2", "masses", 947, QSize(180, 150)));
  side->addWidget(NonCompulsoryLabel(this));
  side->addLayout(UndoRedoRow(grid_, [this] { StoreGridToModel(); }));
  side->addStretch();
  LayOut(
      view_, side, HelpContextNumber(HelpTopic::ConcentratedMasses3D), [this] { AcceptMasses(); },
      [this] { CancelChanges(); });
  // This window numbers OK 2 and Cancel 1.
  RenameButton(this, "BitBtn1", "OkButton");
  // The two names are swapped by way of OkButton. Renaming BitBtn1 directly to BitBtn2 would leave
  // two buttons with one name, and the next rename could not tell them apart.
  RenameButton(this, "BitBtn2", "BitBtn1");
  RenameButton(this, "OkButton", "BitBtn2");
}

ConcentratedMassesWindow3D::~ConcentratedMassesWindow3D() {
  if (concentratedMasses3D == this) concentratedMasses3D = nullptr;
  // The member grid_ is destroyed before the base class deletes its child widgets, so the views
  // that use it have to go first.
  DeleteGridViews(this);
}

void ConcentratedMassesWindow3D::FormCreate() {
  OpenCommon();
  SizeNodeMasses3D(job_);
  // Copied after the sizing and before the grid can store anything.
  massesAtOpen_ = job_.NodeMasses;
  RefreshGrid();
  grid_.Undo().Clear();
  UpdateUndoRedo();
}

void ConcentratedMassesWindow3D::RefreshGrid() {
  FillMassGrid(grid_, job_);
}

void ConcentratedMassesWindow3D::StoreGridToModel() {
  StoreMassGrid(grid_, job_);
  RepaintView();
}

void ConcentratedMassesWindow3D::AcceptMasses() {
  if (!CheckAndStoreMasses(grid_, job_, ui_)) return;
  host_.Items().SetItemChecked(Options().menuItem, true);
  CloseConfirmed();
}

void ConcentratedMassesWindow3D::CancelChanges() {
  CancelCommon([this] {
    SizeNodeMasses3D(job_);
    // The node count may have changed since opening, so the shorter length decides: with 5 rows
    // kept and 3 present, 3 are copied; with 3 kept and 5 present, rows 4 and 5 stay as they are.
    std::copy(massesAtOpen_.begin(),
              massesAtOpen_.begin() +
                  static_cast<std::ptrdiff_t>(std::min(massesAtOpen_.size(), job_.NodeMasses.size())),
              job_.NodeMasses.begin());
    // The restored values decide, not the last edit.
    job_.MassesPresent = AnyMass3D(job_);
  });
}

void ConcentratedMassesWindow3D::Closing() {
  grid_.Undo().Clear();
  if (concentratedMasses3D == this) concentratedMasses3D = nullptr;
}

}  // namespace quorv
