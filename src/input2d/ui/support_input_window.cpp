/*
 * Supplies the common behaviour of the support, connection and eccentricity windows: arranging the
 * controls, reacting to grid edits, cancelling and closing. A derived window passes its own
 * actions in as callbacks. It must create its Undo and Redo buttons before the layout call, and
 * its view before the edit rule is set. The free functions at the end colour and fill the two node
 * columns of the beam-end grids.
 */
#include "input2d/ui/support_input_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/input_grid.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv {

// Only the pointer to the menu item name is kept, so the text must outlive the window, as a string
// literal does.
SupportInputWindow::SupportInputWindow(Job& job, ProgramState& state, UserInterface& ui,
                                       InputWindowHost& host, const char* menuItem, int columns,
                                       QWidget* parent)
    : InputWindow(job, state, ui, host, parent), menuItem_(menuItem), grid_(columns, 3, 1, 2) {}

void SupportInputWindow::CloseOthers() { CloseOtherInputWindows(host_, ui_, this); }

void SupportInputWindow::CloseForReplacement() {
  // Set before closing, because CloseMenuItemAndGeometry reads it to decide whether the geometry
  // window stays.
  replaced_ = true;
  CloseConfirmed();
}

QPushButton* SupportInputWindow::LayOut(QWidget* grid, std::initializer_list<QWidget*> side,
                                        const ButtonActions& b, QSize size) {
  // A button without an action is created disabled.
  const auto button = [this](const QString& text, const char* name, const std::function<void()>& act) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // The lambda takes its own copy of the action, because the ButtonActions passed in may be gone
    // once the layout returns, as in LayOutBeamEnd.
    if (act)
      connect(button, &QPushButton::clicked, this, [act] { act(); });
    else
      button->setEnabled(false);
    return button;
  };
  auto* ok = button(QStringLiteral("&OK"), "BitBtn1", b.ok);
  auto* cancel = button(TextQ(383), "BitBtn2", b.cancel);
  // Without a generation action there is no button at all, rather than a disabled one.
  QPushButton* generation = b.generation ? button(TextQ(429), "BitBtn3", b.generation) : nullptr;
  // Help gets no action here and so starts disabled; BindHelpContext attaches its help page.
  auto* help = button(TextQ(363), b.helpName, {});
  BindHelpContext(help, b.helpContext);
  auto* status = new QLabel(TextQ(b.statusText), this);
  status->setObjectName("LabelEffect7");

  auto* column = new QVBoxLayout;
  for (QWidget* w : side) column->addWidget(w);
  column->addWidget(status);
  if (undoButton_) column->addWidget(undoButton_);
  if (redoButton_) column->addWidget(redoButton_);
  column->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(grid, 1);
  top->addLayout(column);
  auto* row = new QHBoxLayout;
  row->addWidget(ok);
  row->addWidget(cancel);
  if (generation) row->addWidget(generation);
  row->addWidget(help);
  row->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(row);
  resize(size);
  return generation;
}

QPushButton* SupportInputWindow::LayOutBeamEnd(QWidget* grid, std::initializer_list<QWidget*> side,
                                               QSize size, std::function<void()> ok,
                                               std::function<void()> cancel,
                                               std::function<void()> generation, int helpContext) {
  ButtonActions buttons;
  buttons.ok = std::move(ok);
  buttons.cancel = std::move(cancel);
  buttons.generation = std::move(generation);
  // BitBtn3 is the Generation button here, so Help takes the next name.
  buttons.helpName = "BitBtn4";
  buttons.helpContext = helpContext;
  return LayOut(grid, side, buttons, size);
}

void SupportInputWindow::BeamEndEditRule(std::function<void(int col, int row)> nodeCell,
                                         std::function<void()> valueCell) {
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSetEditText = [this, nodeCell, valueCell](int col, int row, const std::string&) {
    // Rows 0 and 1 are headers. In a data row, columns 1 and 4 go to nodeCell and return without a
    // repaint; column 2, for instance, runs valueCell and then repaints the geometry.
    if (row < 2) return;
    if (IsBeamNodeColumn(col)) {
      nodeCell(col, row);
      return;
    }
    valueCell();
    host_.RepaintGeometryWindow();
  };
  RouteUndoKeys(view_);
}

void SupportInputWindow::MarkBeamOfRow(int row) {
  // Data starts at row 2 and beams count from 1, so row 2 marks beam 1 and row 5 beam 4.
  if (row >= 2 && host_.GeometryWindowOpen()) host_.MarkBeamInGeometryWindow(row - 1);
}

void SupportInputWindow::CancelAfterQuestion(const std::function<void()>& restore) {
  // Any answer but Yes leaves the window open and the job unrestored.
  if (Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes) return;
  // The user has just confirmed, so the question on closing is switched off before the close.
  askOnClose_ = false;
  restore();
  CloseConfirmed();
}

void SupportInputWindow::CloseMenuItemAndGeometry() {
  host_.Items().SetItemEnabled(menuItem_, true);
  // A replacing window goes on using the geometry window, so it is closed only when no successor
  // follows.
  if (!replaced_ && host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
}

bool IsBeamNodeColumn(int col) { return col == 1 || col == 4; }

void ShowBeamNodeColumns(InputGridView& view, InputGrid& grid) {
  grid.SetTabStop(1, false);
  grid.SetTabStop(4, false);
  InputGrid* g = &grid;
  // The row count is read at each call, so rows added later are coloured too; the grid must
  // therefore outlive this callback. Other cells return no colour and keep their own.
  view.cellColour = [g](int col, int row) -> std::optional<QColor> {
    if (IsBeamNodeColumn(col) && row >= g->FixedRows() && row < g->RowCount()) return QColor(Qt::green);
    return std::nullopt;
  };
}

void WriteBeamNodeCells(InputGrid& grid, const Job& job, int row) {
  const std::size_t k = static_cast<std::size_t>(row - grid.FixedRows());
  // A header row would wrap to a huge index, so it is refused explicitly. With two header rows,
  // row 3 gives k = 1, the second beam; rows beyond the last beam stay as they are.
  if (row < grid.FixedRows() || k >= job.BeamNodes.size()) return;
  grid.SetCell(1, row, GridNumber(job.BeamNodes[k][0], 6));
  grid.SetCell(4, row, GridNumber(job.BeamNodes[k][1], 6));
}

}  // namespace quorv
