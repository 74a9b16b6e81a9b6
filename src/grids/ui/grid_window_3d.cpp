/*
 * Carries a 3D job's numeric input window from opening to closing, with the steps chosen by the
 * options it was built with. OpenCommon deals with the sibling windows and takes the menu item
 * away; FormClose gives the item back and closes the 3D view unless keepViewOnClose_ is set.
 * CloseForReplacement and CancelCommon both end in CloseConfirmed, after setting the flags that
 * shape the closing. The remaining methods build buttons, layouts and edit handlers around a grid
 * that the window supplies.
 */
#include "grids/ui/grid_window_3d.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/grid_tools.h"
#include "grids/input_grid.h"
#include "grids/ui/dialog_buttons.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv {

GridWindow3D::GridWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                           InputWindowHost& host, GridWindowOptions3D options, QWidget* parent)
    : InputWindow(job, state, ui, host, parent), options_(std::move(options)) {}

void GridWindow3D::OpenCommon() {
  const int children = host_.Items().ChildWindowCount();
  if (OtherWindowsMustClose(options_, children, AppSettings().NumericPlusGraphic,
                            state_.Display)) {
    WarningBeep();
    Message(MessageKind::Warning, 423);
    // This window is already among the children by now, so it has to be exempted or it would be
    // asked to close too.
    host_.CloseChildWindowsExcept(this);
  }
  // A running wizard matters only together with keepOthersWhileWizard: with that option and either
  // wizard on, the children keep their state; with the option off they are restored even during a
  // wizard.
  if (options_.normalizeChildren && !(options_.keepOthersWhileWizard &&
                                      (state_.Display.ContinuousBeamWizardOn ||
                                       state_.Display.SpringBeamWizardOn))) {
    // The area is not the direct parent, since Qt puts the subwindow frame and the area's viewport
    // between, so the search climbs until it meets one. A window outside any area changes nothing.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
      if (auto* area = qobject_cast<QMdiArea*>(w)) {
        for (QMdiSubWindow* sub : area->subWindowList()) sub->showNormal();
        break;
      }
  }
  if (!options_.menuItem.empty()) {
    host_.Items().SetItemEnabled(options_.menuItem, false);
    if (options_.checkMarkOnEveryClose) host_.Items().SetItemChecked(options_.menuItem, false);
  }
}

void GridWindow3D::CloseForReplacement() {
  // Must be set before the close, because FormClose reads it to decide whether the 3D view goes
  // too.
  keepViewOnClose_ = true;
  CloseConfirmed();
}

void GridWindow3D::CancelCommon(const std::function<void()>& restore) {
  // Without cancelAsks the question is skipped altogether; any answer but Yes leaves the window as
  // it was.
  if (options_.cancelAsks &&
      Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes)
    return;
  // The lambda holds `restore` by reference, so it may only run before this method returns.
  GuardedCancel([&] {
    askOnClose_ = false;
    restore();
    if (options_.cancelClosesView) CloseView();
    CloseConfirmed();
  });
}

void GridWindow3D::FormClose() {
  Closing();
  if (!options_.menuItem.empty()) {
    host_.Items().SetItemEnabled(options_.menuItem, true);
    if (options_.checkMarkOnEveryClose) host_.Items().SetItemChecked(options_.menuItem, true);
  }
  if (!keepViewOnClose_) CloseView();
}

bool GridWindow3D::ViewOpen() { return View3D().IsOpen(); }

void GridWindow3D::RepaintView() {
  if (ViewOpen()) View3D().Repaint();
}

void GridWindow3D::MarkNodeInView(int node) {
  if (ViewOpen()) View3D().RepaintMarkNode(node);
}

void GridWindow3D::MarkBeamInView(int beamIndex) {
  if (ViewOpen()) View3D().RepaintMarkBeam(beamIndex);
}

void GridWindow3D::CloseView() {
  if (ViewOpen()) View3D().Close();
}

void GridWindow3D::KeepKeyCellsOnEdit(InputGrid& grid, const KeyColumns& keys,
                                      std::function<void()> edited) {
  grid.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  // The grid and the key columns are held by reference and must outlive these handlers, while
  // `edited` is copied. `edited` is called unchecked, so it must not be empty.
  grid.onSetEditText = [this, &grid, &keys, edited](int col, int row, const std::string&) {
    if (keys.Contains(col)) {
      keys.Restore(grid, col, row);
      // Returning here keeps a rejected key edit from reaching `edited`.
      return;
    }
    UpdateUndoRedo();
    edited();
  };
}

QPushButton* GridWindow3D::MakeEqualButton(InputGrid& grid, int col, bool nodeGrid,
                                           std::function<void(int col)> writeBack) {
  auto* button = new QPushButton(TextQ(437), this);
  button->setToolTip(TextQ(nodeGrid ? 1390 : 438));
  connect(button, &QPushButton::clicked, this, [&grid, col, writeBack] {
    CopyFirstRowDown(grid, col);
    // Runs after the copy, so it sees the filled column; it may be empty.
    if (writeBack) writeBack(col);
  });
  return button;
}

}  // namespace quorv

namespace quorv {

void GridWindow3D::LayOut(QWidget* grid, QLayout* side, int helpContext, std::function<void()> ok,
                          std::function<void()> cancel) {
  const auto button = [this](const char* name, const QString& text, std::function<void()> act) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    // An empty action connects nothing, which is how the Help button is made.
    if (act) connect(b, &QPushButton::clicked, this, [act = std::move(act)] { act(); });
    return b;
  };
  QPushButton* okButton = button("BitBtn1", QStringLiteral("&OK"), std::move(ok));
  okButton->setDefault(true);
  QPushButton* cancelButton = button("BitBtn2", TextQ(383), std::move(cancel));
  QPushButton* help = button("BitBtn3", TextQ(363), {});
  // Disabled before the binding, so that this line cannot override a state the binding sets.
  help->setEnabled(false);
  BindHelpContext(help, helpContext);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  buttons->addWidget(help);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(grid, 1);
  top->addLayout(side);
  // Becomes the window's own layout; Qt refuses a second one, so call LayOut once per window.
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
}

QLayout* GridWindow3D::UndoRedoRow(InputGrid& grid, std::function<void()> writeBack) {
  // Has to come first, as the row takes its buttons from undoButton_ and redoButton_.
  MakeUndoRedoButtons(grid, std::move(writeBack));
  auto* row = new QHBoxLayout;
  row->addWidget(undoButton_);
  row->addWidget(redoButton_);
  return row;
}

QLayout* GridWindow3D::SheetButtons(std::function<void()> copy, std::function<void()> pasteAction,
                                    QPushButton*& paste) {
  auto* toSheet = new QPushButton(QStringLiteral("\u2192 XLS"), this);
  toSheet->setObjectName("NaarExcel");
  toSheet->setToolTip(TextQ(4394));
  connect(toSheet, &QPushButton::clicked, this, [copy = std::move(copy)] { copy(); });
  // The caller needs this pointer to enable the button later, since nothing here does.
  paste = new QPushButton(QStringLiteral("\u2190 XLS"), this);
  paste->setObjectName("VanExcel");
  paste->setToolTip(TextQ(4395));
  paste->setEnabled(false);  // until a copy succeeded
  connect(paste, &QPushButton::clicked, this, [act = std::move(pasteAction)] { act(); });
  auto* row = new QHBoxLayout;
  row->addWidget(toSheet);
  row->addWidget(paste);
  return row;
}

// A shape of {6, 11, 1, 1} gives 6 columns and 11 rows, one of each fixed. The view and generation
// button stay null until the derived window makes them.
KeyedGridWindow3D::KeyedGridWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                     InputWindowHost& host, GridWindowOptions3D options,
                                     std::array<int, 4> gridShape, QWidget* parent)
    : GridWindow3D(job, state, ui, host, std::move(options), parent),
      grid_(gridShape[0], gridShape[1], gridShape[2], gridShape[3]) {}

}  // namespace quorv
