/*
 * Free functions that build, fill and place controls without keeping any state of their own.
 * Buttons and boxes become children of the widget passed in, and most click connections use that
 * widget as context, so they end with it. Some parts take two steps: MakeCaseTabs makes an empty
 * pair that FillCaseTabs or ShowCaseTabs fills, and MakeEqualStrip makes buttons that have no
 * place until PlaceEqualStrip runs. The two event helpers only return an answer, which the
 * window's own event filter passes on.
 */
#include "grids/ui/load_window_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/input_grid.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/grid_window_3d.h"
#include "grids/ui/input_grid_view.h"
#include "model/localized_texts.h"
#include "model/range_lists.h"

namespace quorv {

namespace {

QString QFromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

QHBoxLayout* LeftRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch();
  return row;
}

DialogButtons MakeDialogButtons(QWidget* parent, const char* okName, const char* cancelName,
                                const char* helpName, std::function<void()> ok,
                                std::function<void()> cancel) {
  DialogButtons b;
  b.ok = NamedButton(parent, QStringLiteral("&OK"), okName);
  b.ok->setDefault(true);
  QObject::connect(b.ok, &QPushButton::clicked, parent, [ok = std::move(ok)] { ok(); });
  b.cancel = NamedButton(parent, TextQ(383), cancelName);
  QObject::connect(b.cancel, &QPushButton::clicked, parent,
                   [cancel = std::move(cancel)] { cancel(); });
  b.help = NamedButton(parent, TextQ(363), helpName);
  b.help->setEnabled(false);  // until the window gives it its topic (BindHelp)
  return b;
}

QHBoxLayout* ActionCloseHelpRow(QWidget* window, int actionText, std::function<void()> act,
                                int helpContext) {
  auto* action = NamedButton(window, TextQ(actionText), "BitBtn1");
  QObject::connect(action, &QPushButton::clicked, window, [act = std::move(act)] { act(); });
  auto* close = NamedButton(window, TextQ(364), "BitBtn2");
  // Connected to QWidget::close, so the window's closeEvent still has its say; the action button
  // only runs `act` and does not close the window by itself.
  QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
  auto* help = NamedButton(window, TextQ(363), "BitBtn3");
  // Disabled before the binding, so that a window without a help context keeps it disabled.
  help->setEnabled(false);
  BindHelpContext(help, helpContext);
  auto* row = new QHBoxLayout;
  row->addWidget(action);
  row->addWidget(close);
  row->addWidget(help);
  return row;
}

// No click is connected here, unlike in the other button makers: the caller connects undo and redo
// itself.
UndoRedoButtons MakeUndoRedoPair(QWidget* parent, bool keyHints) {
  UndoRedoButtons b{NamedButton(parent, TextQ(4349), "UndoButton"),
                    NamedButton(parent, TextQ(4348), "RedoButton")};
  if (keyHints) {
    b.undo->setToolTip(TextQ(4349) + " (cltr-Z)");
    b.redo->setToolTip(TextQ(4348) + " (cltr-Y)");
  }
  return b;
}

SheetButtonPair MakeLoadSheetButtons(QWidget* parent, std::function<void()> copy,
                                     std::function<void()> paste) {
  SheetButtonPair b{NamedButton(parent, QStringLiteral("XLS >"), "NaarExcel"),
                    NamedButton(parent, QStringLiteral("< XLS"), "VanExcel")};
  b.toSheet->setToolTip(TextQ(4403));
  b.fromSheet->setToolTip(TextQ(4404));
  QObject::connect(b.toSheet, &QPushButton::clicked, parent, [copy = std::move(copy)] { copy(); });
  QObject::connect(b.fromSheet, &QPushButton::clicked, parent,
                   [paste = std::move(paste)] { paste(); });
  return b;
}

QLineEdit* FilteredLineEdit(QWidget* parent, const char* name, const std::string& text,
                            std::string_view chars) {
  auto* box = new QLineEdit(QFromStd(text), parent);
  box->setObjectName(name);
  // textEdited reports only the user's edits, so the setText below does not call this again, and
  // the starting text is not filtered. The lambda keeps `chars` as a view, so the characters
  // behind it must live as long as the box. With digits and a point allowed, pasting "1a.5" leaves
  // "1.5". As setText moves the cursor to the end, it runs only when something was dropped.
  QObject::connect(box, &QLineEdit::textEdited, box, [box, chars](const QString& t) {
    std::string kept;
    for (char c : t.toStdString())
      if (InCharSet(chars, c)) kept += c;
    if (QFromStd(kept) != t) box->setText(QFromStd(kept));
  });
  return box;
}

CaseTabs MakeCaseTabs(QWidget* parent, const char* caseBoxName) {
  CaseTabs t;
  t.tabs = new QTabBar(parent);
  t.tabs->setObjectName("TabSet1");
  t.tabs->setShape(QTabBar::RoundedSouth);
  t.tabs->setExpanding(false);
  t.cases = new QComboBox(parent);
  t.cases->setObjectName(caseBoxName);
  t.cases->setToolTip(TextQ(4574));
  QTabBar* tabs = t.tabs;
  // activated comes only from the user's choice, so filling the box or setting its index in code
  // does not switch tabs. The tie runs one way: a click on a tab does not move the box here;
  // ShowCaseTabs sets both.
  QObject::connect(t.cases, &QComboBox::activated, parent, [tabs](int index) {
    if (index != tabs->currentIndex()) tabs->setCurrentIndex(index);
  });
  return t;
}

void FillCaseTabs(const CaseTabs& t, int caseCount) {
  // Removing the current tab and adding the first one both change the current index, which would
  // report switches while the tabs are half built. The earlier blocking state is put back at the
  // end, so a caller that had already blocked the signals keeps them blocked.
  const bool blocked = t.tabs->blockSignals(true);
  while (t.tabs->count() > 0) t.tabs->removeTab(0);
  t.cases->clear();
  for (int c = 1; c <= caseCount; ++c) {
    t.tabs->addTab(TextQ(1399) + QString::number(c));
    t.cases->addItem(QString::number(c));
  }
  t.tabs->setCurrentIndex(0);
  t.tabs->blockSignals(blocked);
  t.cases->setCurrentIndex(0);
}

void ShowCaseTabs(const CaseTabs& t, const std::vector<std::string>& texts, int current,
                  const std::optional<std::string>& hint) {
  // Tabs are reused by index: with 5 tabs and 3 texts, tabs 4 and 3 go and 0 to 2 get new texts;
  // with 2 tabs and 3 texts, the third is added. Signals are not blocked here, so the window's
  // currentChanged handler may run during the call and once more for `current`.
  QTabBar* tabs = t.tabs;
  while (tabs->count() > static_cast<int>(texts.size())) tabs->removeTab(tabs->count() - 1);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const int i = static_cast<int>(k);
    if (i < tabs->count())
      tabs->setTabText(i, QFromStd(texts[k]));
    else
      tabs->addTab(QFromStd(texts[k]));
  }
  // The items are just the numbers 1 to n, so an equal count means they are already right.
  if (t.cases->count() != tabs->count()) {
    t.cases->clear();
    for (int c = 1; c <= tabs->count(); ++c) t.cases->addItem(QString::number(c));
  }
  tabs->setCurrentIndex(current);
  t.cases->setCurrentIndex(current);
  // Without a hint the tabs keep the one they had.
  if (hint) tabs->setToolTip(QFromStd(*hint));
}

QHBoxLayout* CaseHeaderRow(QWidget* title, QLabel* caseLabel, QComboBox* cases,
                           std::initializer_list<QWidget*> right) {
  auto* row = new QHBoxLayout;
  row->addWidget(title);
  row->addWidget(caseLabel);
  row->addSpacing(16);
  row->addWidget(cases);
  row->addStretch();
  for (QWidget* w : right) row->addWidget(w);
  return row;
}

QHBoxLayout* GridBesideSide(QWidget* grid, std::initializer_list<QWidget*> below, QLayout* side) {
  auto* column = new QVBoxLayout;
  // The grid alone has a stretch factor, so extra height goes to it and not to the widgets below;
  // in the same way the column, not `side`, takes the extra width.
  column->addWidget(grid, 1);
  for (QWidget* w : below) column->addWidget(w);
  auto* row = new QHBoxLayout;
  row->addLayout(column, 1);
  row->addLayout(side);
  return row;
}

void FitColumnsToTexts(QTableView& view, const InputGrid& grid, int rowLimit, int pad,
                       const std::function<void(int col, int width)>& widened) {
  const QFontMetrics metrics = view.fontMetrics();
  for (int c = 0; c < grid.ColCount(); ++c) {
    // Starting from the present width is what keeps a column from narrowing: at 60 pixels with a
    // pad of 10, a text of 45 leaves it at 60 and one of 72 makes it 82. `widened` runs for
    // unchanged columns too.
    int needed = view.columnWidth(c);
    for (int r = 0; r < std::min(grid.RowCount(), rowLimit); ++r)
      needed = std::max(needed, metrics.horizontalAdvance(QFromStd(grid.Cell(c, r))) + pad);
    view.setColumnWidth(c, needed);
    if (widened) widened(c, needed);
  }
}

std::vector<QPushButton*> MakeEqualStrip(QWidget* strip, std::span<const char* const> names,
                                         std::span<const int> columns, std::size_t hinted,
                                         const std::function<void(int col)>& click) {
  // `names` must hold at least as many entries as `columns`. Each button keeps its own copy of
  // `click` and its column number.
  std::vector<QPushButton*> buttons;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    auto* b = NamedButton(strip, TextQ(437), names[k]);
    if (k < hinted) b->setToolTip(TextQ(438));
    const int col = columns[k];
    QObject::connect(b, &QPushButton::clicked, strip, [click, col] { click(col); });
    buttons.push_back(b);
  }
  // The strip has no layout to give it a height, so it takes that of its first button.
  if (!buttons.empty()) strip->setFixedHeight(buttons.front()->sizeHint().height());
  return buttons;
}

QHBoxLayout* EqualButtonRow(QWidget* parent, int frame, std::span<const int> widths,
                            std::span<const char* const> names, int hint,
                            const std::function<void(int col)>& click,
                            std::vector<QPushButton*>& buttons) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  // The gap stands for column 0 and the grid's frame, so `widths` must not be empty. With widths
  // 40, 70, 70 and a frame of 1, the first button starts at 41 and the second at 111; zero spacing
  // keeps them in line with the columns. New buttons are added behind what `buttons` already
  // holds.
  row->addSpacing(widths[0] + frame);
  for (std::size_t k = 0; k < names.size() && k + 1 < widths.size(); ++k) {
    auto* b = NamedButton(parent, TextQ(437), names[k]);
    b->setFixedWidth(widths[k + 1]);
    b->setToolTip(TextQ(hint));
    const int col = static_cast<int>(k) + 1;
    QObject::connect(b, &QPushButton::clicked, parent, [click, col] { click(col); });
    row->addWidget(b);
    buttons.push_back(b);
  }
  row->addStretch();
  return row;
}

void PlaceEqualStrip(QWidget* window, QTableView& view, QWidget& strip,
                     std::span<QPushButton* const> buttons, std::span<const int> columns) {
  // The left edge of the grid's viewport in the strip's coordinates; `window` must be an ancestor
  // of both. With the viewport at 30 and the strip at 10 the offset is 20, so a column at 50, 70
  // wide, gets a button from 71, 68 wide. Scrolled to -15, its x is 5, left of the offset, and the
  // button is hidden. The result holds only until the next scroll or change of width, after which
  // this must run again.
  const int offset = view.viewport()->mapTo(window, QPoint(0, 0)).x() -
                     strip.mapTo(window, QPoint(0, 0)).x();
  for (std::size_t k = 0; k < buttons.size() && k < columns.size(); ++k) {
    const int col = columns[k];
    const int x = offset + view.columnViewportPosition(col);
    const int w = view.columnWidth(col);
    // The floor of 8 keeps the width positive for a very narrow or zero-width column.
    buttons[k]->setGeometry(x + 1, 0, std::max(w - 2, 8), strip.height());
    buttons[k]->setVisible(x >= offset && x + w <= offset + view.viewport()->width());
  }
}

bool UndoRedoOnKeyRelease(QWidget* window, QObject* watched, QEvent* event,
                          const std::function<void()>& undo, const std::function<void()>& redo) {
  if (event->type() != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);
  // A held key can send repeated releases, which are skipped so that one press gives one step.
  // Ctrl must still be down when the letter comes up; if it is let go first, nothing happens.
  // isAncestorOf stops at window borders, so keys in a child that is a window of its own do not
  // count.
  if (w == nullptr || (w != window && !window->isAncestorOf(w)) || key->isAutoRepeat() ||
      !(key->modifiers() & Qt::ControlModifier))
    return false;
  if (key->key() == Qt::Key_Z) {
    undo();
    return true;
  }
  if (key->key() == Qt::Key_Y) {
    redo();
    return true;
  }
  return false;
}

std::optional<bool> PressOnlyButtonFilter(QEvent* event, const std::function<void()>& act) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick)
    return std::nullopt;
  if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
  // The second press of a quick pair arrives as a double click and not as a press, so `act` runs
  // once for it.
  if (type == QEvent::MouseButtonPress) act();
  return true;
}

void DeleteSatellitesAndGridViews(QWidget* window) {
  // The satellites are gathered before the first is deleted, and held by QPointer, because
  // deleting one may take another with it; its pointer is then null and the delete does nothing.
  std::vector<QPointer<QWidget>> satellites;
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow()) satellites.emplace_back(child);
  for (const QPointer<QWidget>& satellite : satellites) delete satellite.data();
  // A page widget whose grids go would report a page switch to a window
  // that no longer wants one.
  for (QTabWidget* pages : window->findChildren<QTabWidget*>()) pages->blockSignals(true);
  DeleteGridViews(window);
}

void CloseWithOwner(GridWindow3D* window, QObject* owner) {
  if (!owner) return;
  QPointer<GridWindow3D> held(window);
  // With the window as context the connection ends if the window goes first. When destroyed is
  // emitted the owner is no more than a bare QObject, so the lambda uses only the window.
  QObject::connect(owner, &QObject::destroyed, window, [held] {
    if (held) held->CloseForReplacement();
  });
}

}  // namespace quorv
