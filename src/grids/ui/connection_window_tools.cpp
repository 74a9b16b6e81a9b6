/*
 * Builds widgets and layouts for several windows from free functions that keep no state between
 * calls. The widgets belong to the parent or window passed in, while the row GeneratorButtons
 * returns has no owner until the caller adds it to a layout. Callbacks are tied to a widget, and
 * their connections end with it. FoundationGeneratorHead builds on FilteredEdit, and the close
 * button of GeneratorButtons goes through CloseWindowOrFrame.
 */
#include "grids/ui/connection_window_tools.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_window.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

// Listens to textChanged, so text set by code is filtered as well as typing. The setText in the
// handler emits the signal again; this ends because a second pass finds nothing to remove, so
// `filter` must leave its own result unchanged.
QLineEdit* FilteredEdit(QWidget* parent, const char* name, std::function<void(std::string&)> filter) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, filter](const QString& text) {
    std::string s = text.toStdString();
    filter(s);
    const QString kept = QString::fromStdString(s);
    if (kept != text) {
      // Read before setText, which moves the cursor to the end. With a filter that drops letters,
      // "12a" with the cursor at 3 becomes "12" with the cursor at min(3, 2) = 2.
      const int cursor = std::min<int>(edit->cursorPosition(), static_cast<int>(kept.size()));
      edit->setText(kept);
      edit->setCursorPosition(cursor);
    }
  });
  return edit;
}

// The returned box owns the group, so `group` is valid only as long as the box. No button starts
// out checked. Ids follow the order of `textNos`: the third text gets id 2 and a name ending in
// "_2".
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title,
                      std::initializer_list<int> textNos, QButtonGroup*& group) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  group = new QButtonGroup(box);
  group->setExclusive(true);
  auto* layout = new QVBoxLayout(box);
  int id = 0;
  for (int n : textNos) {
    auto* b = new QRadioButton(TextQ(n), box);
    b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(id));
    group->addButton(b, id++);
    layout->addWidget(b);
  }
  return box;
}

// The frame is looked up once, here, so `window` must already sit in its QMdiSubWindow at the time
// of the call.
void OnMdiActivation(QWidget* window, std::function<void(bool active)> changed) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
  if (area == nullptr) return;
  QPointer<QMdiSubWindow> own(frame);
  // Remembers the last state between signals, so `changed` runs only when it turns over, and not
  // for the state found here. A switch between two other windows gives false twice and reports
  // nothing.
  auto active = std::make_shared<bool>(area->activeSubWindow() == frame);
  QObject::connect(area, &QMdiArea::subWindowActivated, window,
                   [own, active, changed](QMdiSubWindow* now) {
                     const bool mine = now != nullptr && now == own;
                     // Null: the application lost the window (a dialog of
                     // our own keeps it active, the area does not say null then).
                     if (mine == *active) return;
                     *active = mine;
                     changed(mine);
                   });
}

// Allows for the vertical scroll bar even while it is hidden. A frame of 1, a bar of 17 and three
// columns of 60 give 2 + 17 + 4 + 180 = 203. Call it again after column widths change.
void FitColumns(QTableWidget* view) {
  int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() + 4;
  for (int c = 0; c < view->columnCount(); ++c) width += view->columnWidth(c);
  view->setMinimumWidth(width);
}

void CloseWindowOrFrame(QWidget* window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->close();
  else
    window->close();
}

QLayout* GeneratorButtons(QWidget* generator, std::function<void()> generate, int helpContext) {
  auto* row = new QHBoxLayout;
  auto* run = new QPushButton(TextQ(429), generator);
  run->setObjectName("BitBtn1");
  QObject::connect(run, &QPushButton::clicked, generator, [generate] { generate(); });
  auto* close = new QPushButton(TextQ(364), generator);
  close->setObjectName("BitBtn2");
  QObject::connect(close, &QPushButton::clicked, generator, [generator] { CloseWindowOrFrame(generator); });
  auto* help = new QPushButton(TextQ(363), generator);
  help->setObjectName("BitBtn3");
  // Disabled first, because BindHelpContext enables the button only for a number that has a topic.
  help->setEnabled(false);
  BindHelpContext(help, helpContext);
  row->addWidget(run);
  row->addWidget(close);
  row->addWidget(help);
  return row;
}

// The generator deletes itself on close, so it must be made with new, and neither `range` nor the
// returned label may be used after that.
QLabel* FoundationGeneratorHead(QWidget* generator, QVBoxLayout* all, int beamCount,
                                QLineEdit*& range) {
  generator->setAttribute(Qt::WA_DeleteOnClose);
  generator->setWindowTitle(TextQ(942));
  generator->setToolTip(TextQ(942));
  auto* count = new QLabel(TextQ(433) + QString::fromStdString(FormatInt(beamCount, 3)), generator);
  count->setObjectName("Label8");
  all->addWidget(count);
  all->addWidget(new QLabel(TextQ(1632), generator));
  range = FilteredEdit(generator, "MaskEdit2", [](std::string& s) { FilterRangeChars(s); });
  // Set after the filter is connected, so this text passes through it too; 12 beams give "1-12".
  range->setText("1-" + QString::number(beamCount));
  all->addWidget(range);
  auto* example = new QLabel(TextQ(1023), generator);
  all->addWidget(example);
  return example;
}

QLabel* NonCompulsoryLabel(QWidget* parent) {
  auto* label = new QLabel(TextQ(436), parent);
  label->setObjectName("LabelEffect7");
  return label;
}

QWidget* GridOverButtons(QWidget* parent, QWidget* grid, QLayout* buttons) {
  auto* both = new QWidget(parent);
  auto* column = new QVBoxLayout(both);
  column->setContentsMargins(0, 0, 0, 0);
  // The grid takes the spare height and becomes a child of the new widget.
  column->addWidget(grid, 1);
  column->addLayout(buttons);
  return both;
}

// Fills `side` from top to bottom and ends with a stretch, so whatever the caller adds later lands
// at the bottom edge. `paste` must not be null.
QPushButton* AddListWindowTail(QWidget* window, QVBoxLayout* side, QLayout* undoRow,
                               QLayout* sheetRow, QPushButton* paste,
                               std::function<void()> generate) {
  auto* generation = new QPushButton(TextQ(429), window);
  generation->setObjectName("BitBtn4");
  QObject::connect(generation, &QPushButton::clicked, window, [generate] { generate(); });
  side->addWidget(generation);
  side->addLayout(undoRow);
  side->addLayout(sheetRow);
  // Found by object name, so the copy button must already be a child of `window`; without one,
  // only its hint is left out.
  if (auto* copy = window->findChild<QPushButton*>("NaarExcel")) copy->setToolTip(TextQ(4403));
  paste->setToolTip(TextQ(4404));
  side->addWidget(NonCompulsoryLabel(window));
  side->addStretch();
  return generation;
}

// The order matters when several buttons change numbers: giving one the name BitBtn3 while another
// still has it leaves two matches, and the next lookup may take the wrong one.
void RenameButton(QWidget* window, const char* from, const char* to) {
  if (auto* b = window->findChild<QPushButton*>(QString::fromLatin1(from)))
    b->setObjectName(QString::fromLatin1(to));
}

}  // namespace quorv
