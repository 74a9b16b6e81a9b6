/*
 * Builds and runs three child windows with editable beam-data grids: two for timber data and one
 * for buckling data in two planes. The widgets hold little state of their own: clicks, typed texts
 * and row drops go to a window model, and the window then redraws or re-reads what the model says
 * about ticks, greyed cells and button states. Opening goes through one helper that removes the
 * previous instance, builds a new one, places it and shows it. OK closes a window only when its
 * model accepts the data, after an open cell editor has been ended; Cancel lets the model undo its
 * changes first. Since the views show cells that live in the model, the destructors take the views
 * down before the model goes.
 */
#include "design/ui/timber_buckling_windows.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "beamprops2d/ui/beam_props_links_2d.h"
#include "grids/ui/input_window.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

// One slot per window kind, filled by OpenAnew once the constructor has returned, so it is still
// empty while a window is being built. A QPointer clears itself only when the base class
// destructor runs, so the window destructors empty it earlier by hand.
QPointer<TEurocode5ExtraData> Eurocode5ExtraData;
QPointer<TAanvullendKnikElastisch> AanvullendKnikElastisch;
QPointer<TQV2HoutEigenschOntwerp> QV2HoutEigenschOntwerp;

namespace {

const QColor LightGrey(224, 224, 224);
const QColor Silver(192, 192, 192);

// A check-box cell: the style's check-box indicator, ticked or not, centred
// on its background; the cell takes no typing (a click toggles it through
// the window). Rows before `firstRow` and cells `isCheck` refuses draw as
// text.
class CheckCellDelegate : public QStyledItemDelegate {
 public:
  // The callables are kept and asked again at each paint, so a tick is not stored in the view and
  // a viewport update is enough to show a changed one. Whatever they capture must outlive the
  // delegate. `background` may be empty, and the cell is then light grey.
  CheckCellDelegate(QObject* parent, std::function<bool(int row)> isCheck,
                    std::function<bool(int row)> ticked, std::function<QColor(int row)> background)
      : QStyledItemDelegate(parent),
        isCheck_(std::move(isCheck)),
        ticked_(std::move(ticked)),
        background_(std::move(background)) {}
  // No editor for the whole column the delegate is set on, so also not for the cells of that
  // column that are drawn as text.
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return nullptr;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!isCheck_(index.row())) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // An empty std::function throws when called, hence the test before asking for the colour.
    painter->fillRect(option.rect, background_ ? background_(index.row()) : LightGrey);
    QStyleOptionButton box;
    // The square leaves 4 pixels of the row height free and stops at 14: a row of 16 gives a side
    // of 12, a row of 30 gives 14.
    const int side = std::min(option.rect.height() - 4, 14);
    box.rect = QRect(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2,
                     side, side);
    box.state = QStyle::State_Enabled | (ticked_(index.row()) ? QStyle::State_On : QStyle::State_Off);
    const QWidget* widget = option.widget;
    // An option without a widget falls back to the application style, so the indicator can still
    // be drawn.
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
  }

 private:
  std::function<bool(int)> isCheck_, ticked_;
  std::function<QColor(int)> background_;
};

// Columns as wide as their texts, and the grid high enough for `rows` rows.
void FitGrid(QTableWidget* v, int rows, bool toContents = true) {
  // With `toContents` false the widths the caller has set stay, apart from the widening to the
  // button width below.
  if (toContents) v->resizeColumnsToContents();
  // Every data column is at least as wide as the "Equal ^" button under it.
  const int button = QPushButton(TextQ(437)).sizeHint().width();
  for (int c = 1; c < v->columnCount(); ++c) v->setColumnWidth(c, std::max(v->columnWidth(c), button));
  // Room for the vertical scroll bar is counted in whether or not it shows, so the columns keep
  // their space when the list grows long enough to scroll.
  int width = 2 * v->frameWidth() + v->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < v->columnCount(); ++c)
    if (!v->isColumnHidden(c)) width += v->columnWidth(c);
  v->setFixedWidth(width);
  // Rows the grid does not have count with the default height, so a short list gets a window as
  // high as a long one. With `rows` 12 and 5 rows present, 5 real heights and 7 default ones are
  // added.
  int height = 2 * v->frameWidth() + v->horizontalScrollBar()->sizeHint().height();
  for (int r = 0; r < rows; ++r)
    height += r < v->rowCount() ? v->rowHeight(r) : v->verticalHeader()->defaultSectionSize();
  v->setFixedHeight(height);
}

QPushButton* MakeEqualButton(QWidget* parent, const QString& name) {
  auto* b = new QPushButton(TextQ(437), parent);
  b->setObjectName(name);
  return b;
}

std::pair<QPushButton*, QPushButton*> UndoRedo(QWidget* parent, int n) {
  auto* undo = new QPushButton(QStringLiteral("↶"), parent);
  undo->setObjectName(QStringLiteral("UndoButton%1").arg(n));
  undo->setToolTip(TextQ(4349) + QStringLiteral(" (ctrl-Z)"));
  auto* redo = new QPushButton(QStringLiteral("↷"), parent);
  redo->setObjectName(QStringLiteral("RedoButton%1").arg(n));
  redo->setToolTip(TextQ(4348) + QStringLiteral(" (ctrl-Y)"));
  return {undo, redo};
}

// Silver text where `greyed` says so, black elsewhere.
void PaintTexts(CodeDataGridView* v, const std::function<bool(int col, int row)>& greyed) {
  // Setting a foreground makes the table report a changed item; with its signals blocked, a
  // repaint is not taken for an edit. The earlier block state is put back afterwards, so a caller
  // that had blocked the signals itself keeps them blocked.
  const bool blocked = v->blockSignals(true);
  for (int r = 0; r < v->rowCount(); ++r)
    for (int c = 1; c < v->columnCount(); ++c) {
      QTableWidgetItem* item = v->item(r, c);
      // Cells without an item have no text to colour. Column 0 is left out by the loop and keeps
      // its own colour.
      if (item == nullptr) continue;
      const QColor colour = greyed(c, r) ? Silver : QColor(Qt::black);
      if (item->foreground().color() != colour) item->setForeground(colour);
    }
  v->blockSignals(blocked);
  v->viewport()->update();
}

struct OkCancelHelp {
  QPushButton *ok, *cancel, *help;
};

// Only Help is connected here; the caller connects OK and Cancel through the returned pointers.
// The buttons belong to `w`, so the struct owns nothing and may be copied or dropped.
OkCancelHelp AddOkCancelHelp(QWidget* w, QBoxLayout* row, int cancelText, int helpText, int helpContext) {
  OkCancelHelp b{};
  b.ok = new QPushButton(QStringLiteral("OK"), w);
  b.ok->setObjectName(QStringLiteral("BitBtn1"));
  b.cancel = new QPushButton(TextQ(cancelText), w);
  b.cancel->setObjectName(QStringLiteral("BitBtn2"));
  b.help = new QPushButton(TextQ(helpText), w);
  b.help->setObjectName(QStringLiteral("BitBtn3"));
  b.help->setProperty("helpContext", helpContext);
  QObject::connect(b.help, &QPushButton::clicked, w, [helpContext] { ShowHelpContext(helpContext); });
  row->addWidget(b.ok), row->addWidget(b.cancel), row->addWidget(b.help);
  return b;
}

// Ctrl+Z / Ctrl+Y (either case) of a key event.
int UndoRedoKey(QEvent* event) {
  // Returns 1 for undo, 2 for redo, 3 for the ShortcutOverride that Qt sends ahead of either key,
  // and 0 for anything else. Modifiers besides Ctrl are not looked at, so Ctrl+Shift+Z also gives
  // 1.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return 0;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!(key->modifiers() & Qt::ControlModifier)) return 0;
  if (key->key() == Qt::Key_Z) return event->type() == QEvent::KeyPress ? 1 : 3;
  if (key->key() == Qt::Key_Y) return event->type() == QEvent::KeyPress ? 2 : 3;
  return 0;
}

// What the three windows set up alike: the name, the title, closing deletes.
void SetUpDataWindow(QWidget* w, const char* name, int title) {
  w->setObjectName(QLatin1String(name));
  // close() therefore ends in a deferred delete: the object lives on until control is back in the
  // event loop, and code running right after close() may still finish.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowTitle(TextQ(title));
}

void AddHeading(QWidget* w, QBoxLayout* layout, int text) {
  auto* heading = new QLabel(TextQ(text), w);
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);
  layout->addWidget(heading);
}

// The bottom row: a note on the left, OK, Cancel and Help on the right.
OkCancelHelp AddButtonRow(QWidget* w, QBoxLayout* layout, int note, int cancelText, int helpText,
                          int helpContext) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(TextQ(note), w));
  buttons->addStretch();
  const OkCancelHelp b = AddOkCancelHelp(w, buttons, cancelText, helpText, helpContext);
  layout->addLayout(buttons);
  return b;
}

// The grid filled from its model and fitted to `rows` rows, drawn once.
void FillAndFitGrid(CodeDataGridView* v, int rows) {
  // Filling and fitting change many cells and sizes; with updates off the steps in between are not
  // drawn. The filling comes first because the widths are measured from the texts.
  v->setUpdatesEnabled(false);
  v->RefreshAll();
  FitGrid(v, rows);
  v->setUpdatesEnabled(true);
}

// The "Equal ^" buttons under columns 1 and 2 of `v`, named `prefix` and
// the column, each as wide as its column; the caller connects them.
std::array<QPushButton*, 2> AddEqualButtons(QWidget* w, QHBoxLayout* row, CodeDataGridView* v,
                                            const QString& prefix) {
  // Call this after the grid has been fitted: the widths are read once, and a later change of a
  // column does not move its button. The spacing in front spans the frame and column 0, so the
  // first button starts under column 1.
  std::array<QPushButton*, 2> equal{};
  row->setSpacing(0);
  row->addSpacing(v->columnWidth(0) + v->frameWidth());
  for (int c : {1, 2}) {
    QPushButton* b = MakeEqualButton(w, prefix + QString::number(c));
    b->setFixedWidth(std::max(v->columnWidth(c), 40));
    // Columns 1 and 2 land at indices 0 and 1.
    equal[static_cast<std::size_t>(c - 1)] = b;
    row->addWidget(b);
  }
  return equal;
}

// OK takes what an open cell editor holds first.
template <class Views>
void EndCellEditing(const Views& views) {
  for (CodeDataGridView* v : views)
    if (v != nullptr && v->Editor() != nullptr) v->Editor()->clearFocus();
}

// OK: the typed cell first, then the model's checks; true when the window
// may close.
template <class Accept, class Views>
bool OkTaken(Accept accept, const Views& views) {
  // The order matters: ending the edit first lets the last typed text reach the model before it is
  // checked. On false the window stays open with its data.
  EndCellEditing(views);
  return accept();
}

// The grid's hooks to grid `g` of the model: which cells take the cursor,
// an editor opened (then `opened`), a text typed (then `typed`).
template <class Model>
void HookGridToModel(InputGrid& grid, Model& model, int g, std::function<void()> opened,
                     std::function<void()> typed) {
  // The hooks hold the model by reference and the grid number by value, so the model must live as
  // long as the hooks can be called. In the two hooks with a follow-up, the model is told first,
  // so that `opened` and `typed` read its new state.
  grid.onSelectCell = [&model, g](int col, int row) { return model.CanSelect(g, col, row); };
  grid.onGetEditText = [&model, g, opened = std::move(opened)](int col, int row) {
    model.EditorOpened(g, col, row);
    opened();
  };
  grid.onSetEditText = [&model, g, typed = std::move(typed)](int col, int row,
                                                             const std::string& text) {
    model.TextEdited(g, col, row, text);
    typed();
  };
}

// Each window is opened anew: an open instance is closed and deleted first.
template <class W, class Make>
W* OpenAnew(QPointer<W>& slot, Make make, const std::function<void(QWidget*)>& place) {
  // close() only schedules the deletion, so the old window is deleted here at once; its destructor
  // has then run, model included, before the new one is built. If the pointer is already empty
  // after close(), deleting null does nothing.
  if (slot) {
    slot->close();
    delete slot.data();
  }
  slot = make();
  // Placing comes before show(), so the window does not appear in one spot and then jump to
  // another.
  if (place) place(slot);
  slot->show();
  return slot;
}

}  // namespace

// ---- TEurocode5ExtraData -------------------------------------------------------------------

TEurocode5ExtraData::TEurocode5ExtraData(Job& job, UserInterface& ui, QWidget* opener)
    : QWidget(opener, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), model_(job, ui) {
  using M = Eurocode5ExtraDataModel;
  SetUpDataWindow(this, "Eurocode5ExtraData", 3924);
  // The model is set up before anything is read from it: the 2D or 3D choice, the grids and the
  // beam count used below come from it.
  model_.FormCreate();
  const bool d3 = model_.ThreeD();

  auto* layout = new QVBoxLayout(this);
  auto* materialBox = new QGroupBox(TextQ(3925), this);
  auto* ml = new QVBoxLayout(materialBox);
  // MakeGrid must come before EqualRow for the same grid, because EqualRow takes the view and its
  // final column widths from `views_`. The argument order within one call would not guarantee
  // that, so they are separate statements.
  ml->addWidget(MakeGrid(M::Material, materialBox));
  ml->addWidget(EqualRow(M::Material, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, materialBox));
  layout->addWidget(materialBox);

  auto* middle = new QHBoxLayout;
  auto* serviceBox = new QGroupBox(TextQ(3926), this);
  auto* sl = new QVBoxLayout(serviceBox);
  sl->addWidget(MakeGrid(M::ServiceClass, serviceBox));
  sl->addWidget(EqualRow(M::ServiceClass, {1, 2, 3}, serviceBox));
  middle->addWidget(serviceBox);
  auto* durationBox = new QGroupBox(TextQ(3927), this);
  auto* dl = new QVBoxLayout(durationBox);
  dl->addWidget(MakeGrid(M::LoadDuration, durationBox));
  dl->addWidget(EqualRow(M::LoadDuration, {1, 2, 3, 4, 5}, durationBox));
  middle->addWidget(durationBox);
  middle->addStretch();
  layout->addLayout(middle);

  bucklingPanel_ = new QGroupBox(TextQ(3928), this);
  bucklingPanel_->setObjectName(QStringLiteral("Panel_Buckling"));
  auto* bl = new QVBoxLayout(bucklingPanel_);
  CodeDataGridView* buckling = MakeGrid(M::Buckling, bucklingPanel_);
  bl->addWidget(buckling);
  // A 3D job gets buttons under columns 1 to 4, a 2D job under 1 to 8. EqualRow leaves a gap under
  // the visible columns that are not named.
  bl->addWidget(EqualRow(M::Buckling, d3 ? std::vector<int>{1, 2, 3, 4}
                                          : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8},
                         bucklingPanel_));
  auto* tools = new QHBoxLayout;
  outOfPlane_ = new QCheckBox(TextQ(3772), bucklingPanel_);
  outOfPlane_->setObjectName(QStringLiteral("CheckBox1"));
  outOfPlane_->setVisible(!d3);
  tools->addWidget(outOfPlane_);
  tools->addStretch();
  // The hooks set in MakeGrid use these two buttons, though the grids are made earlier. They may
  // therefore not fire before this point in the constructor.
  std::tie(undo_, redo_) = UndoRedo(bucklingPanel_, 1);
  tools->addWidget(undo_), tools->addWidget(redo_);
  bl->addLayout(tools);
  auto* lower = new QHBoxLayout;
  lower->addWidget(bucklingPanel_);
  lower->addStretch();
  layout->addLayout(lower);
  layout->addStretch();

  const OkCancelHelp b = AddButtonRow(this, layout, 436, 383, 363, 10012);
  ok_ = b.ok, cancel_ = b.cancel;

  // clicked comes from the user only and not from setChecked(), so Sync can set the box without
  // calling this slot again.
  connect(outOfPlane_, &QCheckBox::clicked, this, [this](bool on) {
    model_.SetOutOfPlane(on);
    Sync();
  });
  connect(undo_, &QPushButton::clicked, this, [this] { model_.Undo(), Sync(); });
  connect(redo_, &QPushButton::clicked, this, [this] { model_.Redo(), Sync(); });
  connect(ok_, &QPushButton::clicked, this, [this] { AcceptTimberData(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelChanges(); });

  // The box as the job has it, and what its click does.
  outOfPlane_->setChecked(model_.OutOfPlaneOn());
  bucklingPanel_->setVisible(model_.BucklingPanelVisible());
  // The filter sits on the application because an open cell editor would otherwise get Ctrl+Z
  // before the window does. It sees the events of other windows too, so eventFilter has to sort
  // them out.
  qApp->installEventFilter(this);
  Sync();
  // The wider of the two boxes decides, plus 24 for the margins: hints of 620 and 540 give a width
  // of 644. The height is the constant that resizeEvent also enforces.
  const int width = std::max(materialBox->sizeHint().width(), bucklingPanel_->sizeHint().width()) + 24;
  setFixedSize(width, FixedHeight);
}

// The order here is fixed by C++: members such as the model are destroyed before the QWidget base
// deletes its children, so views left to the base would outlive the cells they show. The select
// hook is cleared first, so that a view losing its current cell on the way down does not ask the
// model.
TEurocode5ExtraData::~TEurocode5ExtraData() {
  // Only the views still there: a window this one stands in may have
  // deleted them already.
  for (CodeDataGridView* v : findChildren<CodeDataGridView*>()) v->Grid().onSelectCell = nullptr;
  // Only the registered window empties the slot; another instance going away leaves it alone.
  if (Eurocode5ExtraData == this) Eurocode5ExtraData = nullptr;
  // The views go while the model whose cells they show still lives; a
  // window this one stands in may already have deleted them as it went.
  DeleteGridViews(this);
  views_.fill(nullptr);
}

// Makes the view for grid `g` of the model, hooks it up, fills it and fixes its size. The window
// model keeps the InputGrid; the view belongs to `parent`, and `views_` only points to it.
CodeDataGridView* TEurocode5ExtraData::MakeGrid(int g, QWidget* parent) {
  using M = Eurocode5ExtraDataModel;
  InputGrid& grid = model_.Grid(g);
  auto* v = new CodeDataGridView(grid, g == M::Buckling, parent);
  v->setObjectName(QStringLiteral("StringGrid%1").arg(g + 1));
  views_[static_cast<std::size_t>(g)] = v;
  v->setMouseTracking(true);
  // Opening an editor runs a full Sync, while typing updates just the undo and redo buttons, so a
  // keystroke does not recolour the whole buckling grid.
  HookGridToModel(grid, model_, g, [this] { Sync(); }, [this] {
    undo_->setEnabled(model_.History().CanUndo());
    redo_->setEnabled(model_.History().CanRedo());
  });
  for (int c = 1; c < grid.ColCount(); ++c) {
    // One row stands for the column: row 1 in the load-duration grid, row 2 in the others. If it
    // is no check cell, the column keeps its normal delegate and can be typed in. Without beams
    // that row proves nothing, so every data column gets the check delegate, which still decides
    // row by row what to draw.
    if (!model_.IsCheckCell(g, c, g == M::LoadDuration ? 1 : 2) && model_.BeamCount() > 0) continue;
    v->setItemDelegateForColumn(
        c, new CheckCellDelegate(
               v, [this, g, c](int row) { return model_.IsCheckCell(g, c, row); },
               [this, g, c](int row) { return model_.Ticked(g, c, row); },
               [this, c](int row) { return model_.WarmBackground(c, row) ? QColor(255, 200, 150) : LightGrey; }));
  }
  v->onUndoKey = [this] { model_.Undo(), Sync(); };
  v->onRedoKey = [this] { model_.Redo(), Sync(); };
  // A left press goes to the model for any cell and, outside the number cells, also unlocks the
  // drag. A right press outside the number cells disarms. On a number cell the other buttons act
  // like the left one. With 2 fixed rows, the number cells are those of column 0 from row 2 down.
  v->onPress = [this, g, v](int col, int row, Qt::MouseButton button) {
    const bool numberCell = col == 0 && row >= v->Grid().FixedRows();
    if (button == Qt::LeftButton) {
      model_.Click(g, col, row);
      if (!numberCell) v->Grid().Drag().Unlock();
    } else if (button == Qt::RightButton && !numberCell) {
      model_.Disarm();
    } else if (numberCell) {
      model_.Click(g, col, row);
    }
    Repaint();
  };
  v->cellHint = [this, g](int col, int row) -> std::optional<QString> {
    return Q(model_.HintAt(g, col, row));
  };
  if (g == M::Buckling) {
    // Only the buckling grid takes row drops; the model moves the data and the view is just
    // redrawn.
    v->onRowDrop = [this](int row) {
      model_.Drop(row);
      Repaint();
    };
    if (model_.ThreeD()) v->setColumnHidden(5, true);  // the lateral ratio, kept as it is
  }
  // Any column hiding is done by now, so FitGrid leaves a hidden column out of the total width.
  v->setUpdatesEnabled(false);
  v->RefreshAll();
  const int rows = g == M::Material ? 8 : g == M::Buckling ? 7 : 6;
  if (g == M::ServiceClass) {
    // The three classes share their header: one width for all three.
    v->resizeColumnsToContents();
    // The widest of the three counts, with 60 as the minimum: 48, 71 and 55 give 71 for each.
    // FitGrid is then told not to fit to the contents, which would make them unequal again.
    const int width = std::max({v->columnWidth(1), v->columnWidth(2), v->columnWidth(3), 60});
    for (int c = 1; c <= 3; ++c) v->setColumnWidth(c, width);
  }
  FitGrid(v, rows, g != M::ServiceClass);
  v->setUpdatesEnabled(true);
  return v;
}

// Walks over the view's columns from left to right: a hidden one is skipped, one not in `columns`
// becomes a gap of its own width, and the rest get a button. For {1, 2, 3} column 0 is a gap and
// the buttons stand under columns 1 to 3.
QWidget* TEurocode5ExtraData::EqualRow(int g, const std::vector<int>& columns, QWidget* parent) {
  CodeDataGridView* v = views_[static_cast<std::size_t>(g)];
  auto* row = new QWidget(parent);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(v->frameWidth(), 0, 0, 0);
  l->setSpacing(0);
  for (int c = 0; c < v->columnCount(); ++c) {
    if (v->isColumnHidden(c)) continue;
    if (std::find(columns.begin(), columns.end(), c) == columns.end()) {
      l->addSpacing(v->columnWidth(c));
      continue;
    }
    QPushButton* b = MakeEqualButton(row, QStringLiteral("Equal_%1_%2").arg(g).arg(c));
    b->setFixedWidth(std::max(v->columnWidth(c), 40));
    connect(b, &QPushButton::clicked, this, [this, g, c] {
      model_.Equal(g, c);
      Repaint();
    });
    // Keyed by grid and column, so that Sync can pick out the buckling buttons and EqualButton can
    // find a single one.
    equals_[{g, c}] = b;
    l->addWidget(b);
  }
  l->addStretch();
  return row;
}

// Null for a column without a button, such as column 0, so callers have to test the result.
QPushButton* TEurocode5ExtraData::EqualButton(int grid, int col) const {
  auto it = equals_.find({grid, col});
  return it == equals_.end() ? nullptr : it->second;
}

// Only the buckling grid has texts that turn grey. The others need no more than a viewport update,
// as their check cells ask the model while painting.
void TEurocode5ExtraData::Repaint() {
  using M = Eurocode5ExtraDataModel;
  PaintTexts(views_[M::Buckling], [this](int col, int row) { return model_.Greyed(col, row); });
  for (CodeDataGridView* v : views_) v->viewport()->update();
}

// Brings the widgets in line with the model after a change: the box, the buckling buttons, undo
// and redo, and finally the cells. The Equal buttons of the other three grids are not touched and
// stay enabled.
void TEurocode5ExtraData::Sync() {
  using M = Eurocode5ExtraDataModel;
  if (outOfPlane_->isChecked() != model_.OutOfPlaneOn()) outOfPlane_->setChecked(model_.OutOfPlaneOn());
  for (auto& [key, button] : equals_)
    if (key.first == M::Buckling) button->setEnabled(model_.BucklingEqualEnabled(key.second));
  undo_->setEnabled(model_.History().CanUndo());
  redo_->setEnabled(model_.History().CanRedo());
  Repaint();
}

void TEurocode5ExtraData::AcceptTimberData() {
  if (OkTaken([this] { return model_.AcceptTimberData(); }, views_)) close();
}

void TEurocode5ExtraData::CancelChanges() {
  model_.CancelChanges();
  close();
}

bool TEurocode5ExtraData::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  // isAncestorOf holds only within one window, so keys typed in a separate window opened from here
  // pass through untouched. Watched objects that are no widgets pass as well.
  if (w != nullptr && (w == this || isAncestorOf(w))) {
    switch (UndoRedoKey(event)) {
      case 1: model_.Undo(), Sync(); return true;
      case 2: model_.Redo(), Sync(); return true;
      // Accepting the override makes Qt deliver the key as an ordinary KeyPress instead of a
      // shortcut. That KeyPress comes through this filter again and then gives case 1 or 2, so the
      // undo runs once and not twice.
      case 3: event->accept(); return true;  // no shortcut of the editor takes it
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TEurocode5ExtraData::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Resizing from here sends a second resize event, which already has the right height, so it
  // stops after one round. The width is passed on unchanged.
  if (event->size().height() != FixedHeight) resize(event->size().width(), FixedHeight);
}

TEurocode5ExtraData* OpenEurocode5ExtraData(Job& job, UserInterface& ui, QWidget* opener,
                                            const std::function<void(QWidget*)>& place) {
  return OpenAnew(
      Eurocode5ExtraData, [&] { return new TEurocode5ExtraData(job, ui, opener); }, place);
}

// ---- TAanvullendKnikElastisch ----------------------------------------------------------------

TAanvullendKnikElastisch::TAanvullendKnikElastisch(Job& job, UserInterface& ui, bool designListEntries,
                                                   QWidget* opener)
    : QWidget(opener, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      job_(job),
      ui_(ui),
      model_(job, ui, designListEntries) {
  using M = EulerBucklingDataModel;
  SetUpDataWindow(this, "AanvullendKnikElastisch", 3837);
  model_.FormCreate();
  auto* layout = new QVBoxLayout(this);
  // The window follows the size its layout wants and the user cannot resize it, so the grids'
  // fixed sizes decide how large it is.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  AddHeading(this, layout, 3838);
  auto* grids = new QHBoxLayout;
  for (int g : {M::InPlane, M::OutOfPlane}) {
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(TextQ(g == M::InPlane ? 3839 : 3840), this));
    InputGrid& grid = model_.Grid(g);
    auto* v = new CodeDataGridView(grid, true, this);
    v->setObjectName(QStringLiteral("StringGrid%1").arg(g + 1));
    v->setMouseTracking(true);
    views_[static_cast<std::size_t>(g)] = v;
    // Both hooks run the full Sync, which uses the buttons of both grids and the option widgets.
    // These are created further down, so the hooks may not fire before the constructor has made
    // them.
    HookGridToModel(grid, model_, g, [this] { Sync(); }, [this] { Sync(); });
    // Column 2 of the in-plane grid shows boxes only when the model asks for them. The beam rows
    // start at 2, so with 5 beams rows 2 to 6 are check cells and other rows draw as text. The
    // empty last argument gives the light grey background.
    if (g == M::InPlane && model_.CheckBoxesDrawn())
      v->setItemDelegateForColumn(
          2, new CheckCellDelegate(
                 v, [this](int row) { return row >= 2 && row <= model_.BeamCount() + 1; },
                 [this](int row) { return model_.Ticked(row); }, {}));
    v->onUndoKey = [this, g] { model_.Undo(g), Sync(); };
    v->onRedoKey = [this, g] { model_.Redo(g), Sync(); };
    v->onPress = [this, g, v](int col, int row, Qt::MouseButton button) {
      // A left press, or any button on a number cell, goes to the model; a right press elsewhere
      // disarms this grid alone. The drag is unlocked for every button outside the number cells.
      // Sync follows because a press may change the undo state as well as the cells.
      const bool numberCell = col == 0 && row >= 2;
      if (button == Qt::LeftButton || numberCell) model_.Press(g, col, row);
      else if (button == Qt::RightButton) model_.Disarm(g);
      if (!numberCell) v->Grid().Drag().Unlock();
      Sync();
    };
    v->onRowDrop = [this, g](int row) {
      model_.Drop(g, row);
      Sync();
    };
    v->cellHint = [this, g](int col, int row) -> std::optional<QString> {
      return Q(model_.HintAt(g, col, row));
    };
    FillAndFitGrid(v, 12);
    box->addWidget(v);
    auto* row = new QHBoxLayout;
    // Comes after FillAndFitGrid, since the button widths are taken from the fitted columns.
    const auto equal = AddEqualButtons(this, row, v, QStringLiteral("Equal_%1_").arg(g));
    for (int c : {1, 2}) {
      QPushButton* b = equal[static_cast<std::size_t>(c - 1)];
      connect(b, &QPushButton::clicked, this, [this, g, c] {
        model_.Equal(g, c);
        Sync();
      });
      equals_[{g, c}] = b;
    }
    row->addStretch();
    auto [undo, redo] = UndoRedo(this, g + 1);
    // Each grid has its own undo history, so the buttons and keys of one leave the other's changes
    // alone.
    undo_[static_cast<std::size_t>(g)] = undo, redo_[static_cast<std::size_t>(g)] = redo;
    connect(undo, &QPushButton::clicked, this, [this, g] { model_.Undo(g), Sync(); });
    connect(redo, &QPushButton::clicked, this, [this, g] { model_.Redo(g), Sync(); });
    row->addWidget(undo), row->addWidget(redo);
    box->addLayout(row);
    grids->addLayout(box);
  }
  layout->addLayout(grids);
  // The two grids scroll as one, whichever is scrolled (bars, keys, wheel).
  for (auto bar : {&QAbstractScrollArea::verticalScrollBar, &QAbstractScrollArea::horizontalScrollBar}) {
    // `bar` is a pointer to a member function, so the same body links the vertical bars in the
    // first round and the horizontal ones in the second. Both views must exist by now.
    QScrollBar* a = (views_[0]->*bar)();
    QScrollBar* b = (views_[1]->*bar)();
    auto follow = [this](QScrollBar* to) {
      return [this, to](int value) {
        // Setting the other bar makes it signal back, and the flag stops that echo. Without it a
        // shorter grid would pull the longer one back: moved to 30 against a maximum of 20, the
        // second bar stops at 20 and would send 20 to the first.
        if (scrolling_) return;
        scrolling_ = true;
        to->setValue(value);
        scrolling_ = false;
      };
    };
    connect(a, &QScrollBar::valueChanged, this, follow(b));
    connect(b, &QScrollBar::valueChanged, this, follow(a));
  }
  auto* options = new QHBoxLayout;
  outOfPlane_ = new QCheckBox(TextQ(3772), this);
  outOfPlane_->setObjectName(QStringLiteral("CheckBox1"));
  options->addWidget(outOfPlane_);
  options->addStretch();
  standard_ = new QPushButton(TextQ(3014), this);
  standard_->setObjectName(QStringLiteral("BitBtn4"));
  options->addWidget(standard_);
  layout->addLayout(options);
  const OkCancelHelp b = AddButtonRow(this, layout, 3062, 383, 363, 10002);
  ok_ = b.ok, cancel_ = b.cancel;
  connect(outOfPlane_, &QCheckBox::clicked, this, [this](bool on) {
    model_.SetOutOfPlane(on);
    Sync();
  });
  connect(standard_, &QPushButton::clicked, this, [this] { OpenStandardSections(); });
  connect(ok_, &QPushButton::clicked, this, [this] { AcceptBucklingData(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelChanges(); });
  outOfPlane_->setChecked(model_.OutOfPlaneOn());
  Sync();
}

TAanvullendKnikElastisch::~TAanvullendKnikElastisch() {
  // Only the views still there: a window this one stands in may have
  // deleted them already.
  for (CodeDataGridView* v : findChildren<CodeDataGridView*>()) v->Grid().onSelectCell = nullptr;
  if (AanvullendKnikElastisch == this) AanvullendKnikElastisch = nullptr;
  // The views go while the model whose cells they show still lives; a
  // window this one stands in may already have deleted them as it went.
  DeleteGridViews(this);
  views_.fill(nullptr);
}

QPushButton* TAanvullendKnikElastisch::EqualButton(int grid, int col) const {
  auto it = equals_.find({grid, col});
  return it == equals_.end() ? nullptr : it->second;
}

// Run after each change to bring the widgets in line with the model. The out-of-plane choice
// governs the Equal buttons of the second grid and, together with an open central 2D window, the
// standard-sections button; the in-plane Equal buttons stay as they are.
void TAanvullendKnikElastisch::Sync() {
  using M = EulerBucklingDataModel;
  const bool on = model_.OutOfPlaneOn();
  if (outOfPlane_->isChecked() != on) outOfPlane_->setChecked(on);
  for (int c : {1, 2})
    if (QPushButton* b = EqualButton(M::OutOfPlane, c)) b->setEnabled(on);
  standard_->setEnabled(on && CentralWindow2D().IsOpen());
  for (int g : {M::InPlane, M::OutOfPlane}) {
    undo_[static_cast<std::size_t>(g)]->setEnabled(model_.History(g).CanUndo());
    redo_[static_cast<std::size_t>(g)]->setEnabled(model_.History(g).CanRedo());
    PaintTexts(views_[static_cast<std::size_t>(g)],
               [this, g](int col, int row) { return model_.Greyed(g, col, row); });
  }
}

void TAanvullendKnikElastisch::AcceptBucklingData() {
  if (OkTaken([this] { return model_.AcceptBucklingData(); }, views_)) close();
}

void TAanvullendKnikElastisch::CancelChanges() {
  model_.CancelChanges();
  close();
}

void TAanvullendKnikElastisch::OpenStandardSections() {
  // The same conditions as for the button in Sync, tested again: the central window may have
  // closed since the last Sync, which would leave the button enabled, and this method can also be
  // called directly.
  if (!CentralWindow2D().IsOpen() || !model_.OutOfPlaneOn()) return;
  CentralWindow2D().OpenStandardSections(job_, ui_, Eurocode3GenerationRefresh(), this);
}

// The model reads the inertias anew, and Sync then shows them with the matching colours and button
// states.
void TAanvullendKnikElastisch::RefreshOutOfPlaneInertia() {
  model_.RefreshOutOfPlaneInertia();
  Sync();
}

// For callers that do not know whether the buckling window is open; without one, nothing happens.
void RefreshEulerOutOfPlaneInertia() {
  if (AanvullendKnikElastisch) AanvullendKnikElastisch->RefreshOutOfPlaneInertia();
}

TAanvullendKnikElastisch* OpenEulerBucklingData(Job& job, UserInterface& ui, bool designListEntries,
                                                QWidget* opener,
                                                const std::function<void(QWidget*)>& place) {
  // The lambda captures by reference, which holds because OpenAnew calls it before returning and
  // does not keep it.
  return OpenAnew(
      AanvullendKnikElastisch,
      [&] { return new TAanvullendKnikElastisch(job, ui, designListEntries, opener); }, place);
}

// ---- TQV2HoutEigenschOntwerp ------------------------------------------------------------------

TQV2HoutEigenschOntwerp::TQV2HoutEigenschOntwerp(Job& job, UserInterface& ui, QWidget* opener)
    : QWidget(opener, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), model_(job, ui) {
  SetUpDataWindow(this, "QV2HoutEigenschOntwerp", 1266);
  model_.FormCreate();
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  AddHeading(this, layout, 4041);
  // This window sets no select, edit or undo hooks on its grid, so it needs no Sync: the buttons
  // below work straight on the model.
  view_ = new CodeDataGridView(model_.Grid(), false, this);
  view_->setObjectName(QStringLiteral("StringGrid1"));
  FillAndFitGrid(view_, 10);
  layout->addWidget(view_);
  auto* row = new QHBoxLayout;
  equal_ = AddEqualButtons(this, row, view_, QStringLiteral("Equal_"));
  for (int c : {1, 2})
    connect(equal_[static_cast<std::size_t>(c - 1)], &QPushButton::clicked, this,
            [this, c] { model_.Equal(c); });
  row->addStretch();
  layout->addLayout(row);
  const OkCancelHelp b = AddButtonRow(this, layout, 436, 3, 4, 10012);
  ok_ = b.ok, cancel_ = b.cancel;
  connect(ok_, &QPushButton::clicked, this, [this] {
    // OkTaken loops over a collection of views, so the single view is wrapped in an array of one.
    // A refusal by the model leaves the window open.
    if (OkTaken([this] { return model_.AcceptTimberInertias(); },
                std::array<CodeDataGridView*, 1>{view_}))
      close();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    model_.CancelChanges();
    close();
  });
}

// No select hook has to be cleared, as this window sets none. The view still has to go before the
// model member, which is destroyed ahead of the QWidget base and its children.
TQV2HoutEigenschOntwerp::~TQV2HoutEigenschOntwerp() {
  if (QV2HoutEigenschOntwerp == this) QV2HoutEigenschOntwerp = nullptr;
  DeleteGridViews(this);  // before the model they show, unless already gone
  view_ = nullptr;
}

TQV2HoutEigenschOntwerp* OpenTimberDesignList(Job& job, UserInterface& ui, QWidget* opener,
                                              const std::function<void(QWidget*)>& place) {
  return OpenAnew(
      QV2HoutEigenschOntwerp, [&] { return new TQV2HoutEigenschOntwerp(job, ui, opener); }, place);
}

}  // namespace quorv
