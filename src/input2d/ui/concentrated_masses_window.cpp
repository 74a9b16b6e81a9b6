/*
 * Edits the mass and the mass moment of inertia of each node in a grid that writes through to
 * NodeMasses while the user works. Typing, undo and OK all read rows back through ReadRow, and
 * RefreshGrid goes the other way. The constructor sizes the node arrays and keeps a snapshot,
 * which CancelChanges puts back. OK refuses negative values and both ways of closing derive
 * MassesPresent from the values, so the flag set during typing is only provisional.
 */
#include "input2d/ui/concentrated_masses_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/node_input_rules.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

// Null while the window is closed; FormClose and the destructor clear it only if it still points
// to their own window.
QPointer<ConcentratedMassesWindow2D> concentratedMasses2D;

namespace {
constexpr int ValueWidth = 12;
constexpr int ValueDecimals = 3;
// Node n stands in row n + 1, so node 1 is row 2, the first below the headers.
constexpr int MassHeaderRows = 2;
}  // namespace

ConcentratedMassesWindow2D::ConcentratedMassesWindow2D(Job& job, ProgramState& state,
                                                       UserInterface& ui, InputWindowHost& host,
                                                       QWidget* parent)
    : InputWindow(job, state, ui, host, parent), grid_(3, 3, 1, MassHeaderRows) {
  setObjectName("concentratedMasses2D");
  setWindowTitle(TextQ(1590));
  setToolTip(TextQ(1590));
  resize(620, 480);
  grid_.SetColumnFilter(1, RealNumberChars);
  grid_.SetColumnFilter(2, RealNumberChars);

  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_,
                {.generalHint = 1596, .dropWidth = ValueWidth, .dropDecimals = ValueDecimals});
  RouteUndoKeys(view_);
  view_->onDropped = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  SetColumnWidths(view_, {90, 150, 190});
  grid_.onSetEditText = [this](int col, int row, const std::string&) {
    // The node numbers and the header rows hold no input.
    if (col < 1 || row < MassHeaderRows) return;
    // Node count and grid can differ until the next rebuild; the smaller of the two keeps ReadRow
    // inside both.
    const int rows = std::min(job_.NodeCount, grid_.RowCount() - MassHeaderRows);
    for (int n = 1; n <= rows; ++n) ReadRow(n);
    job_.MassesPresent = true;
    host_.RepaintGeometryWindow();
  };
  grid_.onGetEditText = [this](int, int) {
    UpdateUndoRedo();
  };

  MakeUndoRedoButtons(grid_, [this] { WriteBackAll(); });
  const OkCancelHelp buttons = MakeOkCancelHelp(
      this, [this] { AcceptMasses(); }, [this] { CancelChanges(); }, {"BitBtn2", "BitBtn1"});
  BindHelp(buttons.help, HelpTopic::ConcentratedMasses2D);
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("Label1");

  auto* side = new QVBoxLayout;
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  side->addWidget(ExplanationPicture(this, dutch ? "Image1" : "Image2", "masses", 947, QSize(180, 150)));
  side->addWidget(optional);
  side->addWidget(undoButton_);
  side->addWidget(redoButton_);
  side->addStretch();
  LayOutBesideOver(this, view_, side, buttons.row);

  // The arrays must have their length before the snapshot is taken, or nodes without an entry
  // could not be restored. The undo list is emptied before the first fill.
  SetNodeArrayLengths(job_);
  snapshot_ = job_.NodeMasses;
  host_.Items().SetItemEnabled("Geconcentreerdemassas1", false);
  grid_.Undo().Clear();
  RefreshGrid();
  view_->onEnter = [this] { RefreshGrid(); };
}

ConcentratedMassesWindow2D::~ConcentratedMassesWindow2D() {
  if (concentratedMasses2D == this) concentratedMasses2D = nullptr;
  // The views work on grid_, a member that is destroyed before the base class deletes its child
  // widgets, so they have to go first.
  DeleteGridViews(this);
}

void ConcentratedMassesWindow2D::CloseOthers() {
  CloseOtherInputWindows(host_, ui_, this);
}

void ConcentratedMassesWindow2D::RefreshGrid() {
  grid_.BeginFill();
  grid_.SetRowCount(job_.NodeCount + MassHeaderRows);
  // The loop below reads an entry for each node, so the array must match NodeCount first.
  SetNodeArrayLengths(job_);
  grid_.SetCell(0, 0, Text(1303));
  grid_.SetCell(1, 0, "  " + Text(1594));
  grid_.SetCell(2, 0, Text(1595));
  grid_.SetCell(0, 1, "");
  grid_.SetCell(1, 1, MassUnitRow(job_.UnitSystem));
  grid_.SetCell(2, 1, InertiaUnitRow(job_.UnitSystem));
  for (int n = 1; n <= job_.NodeCount; ++n) {
    const auto& m = job_.NodeMasses[static_cast<std::size_t>(n - 1)];
    grid_.SetCell(0, n + 1, GridNumber(n, 5));
    grid_.SetCell(1, n + 1, GridReal(m[0], ValueWidth, ValueDecimals));
    grid_.SetCell(2, n + 1, GridReal(m[1], ValueWidth, ValueDecimals));
  }
  grid_.EndFill();
}

void ConcentratedMassesWindow2D::WriteBackAll() {
  const int rows = std::min(job_.NodeCount, grid_.RowCount() - MassHeaderRows);
  for (int n = 1; n <= rows; ++n) ReadRow(n);
  host_.RepaintGeometryWindow();
}

void ConcentratedMassesWindow2D::ReadRow(int n) {
  auto& m = job_.NodeMasses[static_cast<std::size_t>(n - 1)];
  // The old value is passed along with the format of the cell, so an unchanged cell does not lose
  // digits: 1.23456 is shown with three decimals, yet stays 1.23456 in the model.
  m[0] = CellValueOr(grid_.Cell(1, n + 1), m[0], ValueWidth, ValueDecimals);
  m[1] = CellValueOr(grid_.Cell(2, n + 1), m[1], ValueWidth, ValueDecimals);
}

void ConcentratedMassesWindow2D::AcceptMasses() {
  askOnClose_ = false;
  WriteBackAll();
  // Text number 0 means no negative value was found; otherwise the node number is put behind the
  // message and the window stays open. The typed values are in the model by then.
  const auto [textNo, node] = FirstNegativeMass(job_);
  if (textNo == 1593) WarningBeep();
  if (textNo != 0) {
    Message(MessageKind::Error, textNo, Text(textNo) + FormatInt(node));
    return;
  }
  job_.MassesPresent = MassesFromValues(job_);
  host_.Items().SetItemChecked("Geconcentreerdemassas1", true);
  CloseConfirmed();
}

void ConcentratedMassesWindow2D::CancelChanges() {
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  GuardedCancel([this] {
    askOnClose_ = false;
    // Copies entry by entry up to the shorter length, so NodeMasses keeps its present size even if
    // the number of nodes has changed since the snapshot.
    for (std::size_t k = 0; k < job_.NodeMasses.size() && k < snapshot_.size(); ++k)
      job_.NodeMasses[k] = snapshot_[k];
    // Restored values decide, not the last edit.
    job_.MassesPresent = MassesFromValues(job_);
    CloseConfirmed();
  });
}

void ConcentratedMassesWindow2D::FormClose() {
  if (concentratedMasses2D == this) concentratedMasses2D = nullptr;
  // Gives back the menu item that the constructor disabled, whether the window closes by OK or by
  // Cancel.
  host_.Items().SetItemEnabled("Geconcentreerdemassas1", true);
  grid_.Undo().Clear();
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
}

}  // namespace quorv
