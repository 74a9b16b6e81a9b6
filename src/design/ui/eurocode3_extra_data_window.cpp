/*
 * Builds the windows for the Eurocode 3 section and buckling data and for the list of out-of-plane
 * inertias, and hooks them into the 2D and 3D beam-properties windows. In the first window grid
 * and button events go to the model, and the model's onChanged calls Sync, which copies the
 * model's state back into the widgets. Global pointers track the open windows; opening one again
 * closes the former. InstallCodeDataWindows fills the hooks through which the beam-properties
 * windows reach all this.
 */
#include "design/ui/eurocode3_extra_data_window.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "beamprops2d/ui/beam_props_links_2d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "design/ui/concrete_factor_windows.h"
#include "design/ui/timber_buckling_windows.h"
#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/input_window.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

// Null means that no such window is open. The pointers also turn null by themselves when the
// window is deleted.
QPointer<TEurocode3ExtraData> Eurocode3ExtraData;
QPointer<TQV2KnikAanvullendOntwerpoptie> QV2KnikAanvullendOntwerpoptie;

namespace {

QPushButton* Equal(QWidget* parent, const char* name) {
  auto* b = new QPushButton(TextQ(437), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

namespace {

// Columns as wide as their texts, and the grid as wide as its columns and
// high enough for `rows` rows.
void FitToContents(QTableView* v, int rows) {
  // Room for the vertical scroll bar is included from the start, so its appearance does not cover
  // the last column.
  int width = 2 * v->frameWidth() + v->verticalScrollBar()->sizeHint().width();
  if (v->verticalHeader()->isVisible()) width += v->verticalHeader()->sizeHint().width();
  const int columns = v->model()->columnCount();
  for (int c = 0; c < columns; ++c) {
    if (v->isColumnHidden(c)) continue;
    // Columns are only widened, never narrowed. The cast is needed because QTableView declares
    // sizeHintForColumn protected, while its base class has it public.
    v->setColumnWidth(c, std::max(v->columnWidth(c), static_cast<const QAbstractItemView*>(v)->sizeHintForColumn(c)));
    width += v->columnWidth(c);
  }
  v->setMinimumWidth(width);
  int height = 2 * v->frameWidth() + v->horizontalScrollBar()->sizeHint().height();
  if (v->horizontalHeader()->isVisible()) height += v->horizontalHeader()->sizeHint().height();
  const int present = v->model()->rowCount();
  // Rows the grid does not have yet count at the default height: with `rows` 7 and four rows
  // present, four real heights and three default ones are added.
  for (int r = 0; r < rows; ++r)
    height += r < present ? v->rowHeight(r) : v->verticalHeader()->defaultSectionSize();
  v->setMinimumHeight(height);
}

}  // namespace

// ---- TEurocode3ExtraData ---------------------------------------------------------------

std::function<void(TEurocode3ExtraData&)>& TEurocode3ExtraData::StandardSections() {
  // A static inside the function exists from the first call on, whatever the order in which other
  // globals are set up. It stays empty, and the standard-sections button disabled in a 2D job,
  // until an opener is assigned through the returned reference.
  static std::function<void(TEurocode3ExtraData&)> open;
  return open;
}

TEurocode3ExtraData::TEurocode3ExtraData(Job& job, UserInterface& ui, bool designList,
                                         QWidget* opener)
    : QWidget(opener, Qt::Window),
      job_(job),
      model_(job, ui, designList) {
  setObjectName(QStringLiteral("Eurocode3ExtraData"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3750));
  // Build comes first because Sync dereferences the widgets it makes. onChanged is set before
  // FormCreate, so changes the model reports while loading already find a complete window.
  Build();
  model_.onChanged = [this] { Sync(); };
  model_.FormCreate();
  // The type grid and the five dimension grids scroll together, which keeps the rows of a section
  // side by side. The buckling grid is left out and scrolls by itself.
  CoupleVerticalScrolling(this, {views_[GridType], views_[GridRectSolid], views_[GridIOrH],
                                 views_[GridRectHollow], views_[GridCircular], views_[GridU]});
  Sync();
  // Measured only now, because the column widths come from the texts that FormCreate put in the
  // cells.
  FitBucklingGrid();
}

// The buckling grid shows its headers in full and several beams at once, so
// that it need not be scrolled sideways and a row can be dragged to another.
void TEurocode3ExtraData::FitBucklingGrid() { FitToContents(views_[GridBuckling], 7); }

TEurocode3ExtraData::~TEurocode3ExtraData() {
  // Cleared before FormClose, so that nothing the model does while closing can call Sync on a
  // window being destroyed.
  model_.onChanged = nullptr;
  model_.FormClose();
  // A closed window may be destroyed only after its successor was registered; the comparison
  // leaves the successor's entry alone.
  if (Eurocode3ExtraData == this) Eurocode3ExtraData = nullptr;
  // The views go while the model whose cells they show still lives; a
  // window this one stands in may already have deleted them as it went.
  DeleteGridViews(this);
  views_.fill(nullptr);
}

// Makes the view for grid `g`, enters it in views_ and connects both sides: the grid's callbacks
// for selecting and editing, and the view's for keys, presses, drops and hints. The callbacks
// capture `this`, so they must not be called once the window is gone.
CodeDataGridView* TEurocode3ExtraData::MakeGrid(int g, QWidget* parent) {
  InputGrid& grid = model_.Grid(g);
  auto* v = new CodeDataGridView(grid, g == GridBuckling, parent);
  // The number in the object name is looked up by grid index and does not follow the index order,
  // so a new grid index needs an entry at its own place in this table.
  v->setObjectName(QStringLiteral("StringGrid%1").arg(
      std::array<int, 7>{4, 2, 3, 5, 9, 8, 1}[static_cast<std::size_t>(g)]));
  views_[static_cast<std::size_t>(g)] = v;
  // The type grid gets no editing callbacks; its cells change through presses, which go to
  // TypeGridClick.
  if (g != GridType) {
    grid.onSelectCell = [this, g](int col, int row) { return model_.CanSelect(g, col, row); };
    grid.onGetEditText = [this, g](int col, int row) {
      model_.EditorOpened(g, col, row);
      UndoButtons();  // the Undo button of a step just recorded
    };
    // Refreshed after each text change, because the edit can change what Undo and Redo have to
    // offer.
    grid.onSetEditText = [this, g](int col, int row, const std::string& text) {
      model_.TextEdited(g, col, row, text);
      UndoButtons();
    };
  }
  for (int c = 1; c < grid.ColCount(); ++c) {
    // Check marks fill the whole type grid, one column of the buckling grid (3 in a 3D job, 2 in a
    // 2D job) and the strong-axis column of each dimension grid. Button22 to Button24 in Build
    // rely on the same shift of the buckling columns.
    const bool checkColumn = g == GridType || (g == GridBuckling && c == (model_.ThreeD() ? 3 : 2)) ||
                             (g < EC3DimensionGrids && c == model_.StrongColumn(g));
    if (checkColumn)
      v->setItemDelegateForColumn(
          c, new CheckMarkDelegate(v, 2, [this, g, c](int row) { return model_.Ticked(g, c, row); }));
  }
  v->onUndoKey = [this] { model_.UndoKey(); };
  v->onRedoKey = [this] { model_.RedoKey(); };
  // Presses in the type grid end in the first branch. Those in the other grids go on to CellPress,
  // also when they armed or disarmed a buckling row.
  v->onPress = [this, g, v](int col, int row, Qt::MouseButton button) {
    if (g == GridType) {
      model_.TypeGridClick(col, row);
      // Selects the same row on every dimension page, so the section is already marked when
      // another tab is opened. Rows 0 and 1 are left out, being headers, although TypeGridClick
      // does receive them.
      for (int o = 0; o < EC3DimensionGrids; ++o)
        if (row >= 2) views_[static_cast<std::size_t>(o)]->selectRow(row);
      return;
    }
    // A press in column 0 arms a row for dragging, and onRowDrop below then completes it. The
    // right button anywhere else in the grid cancels the arming; a left press elsewhere leaves it
    // as it was.
    if (g == GridBuckling) {
      if (col == 0 && row >= 2)
        model_.ArmBuckling(row);
      else if (button == Qt::RightButton)
        model_.DisarmBuckling();
    }
    model_.CellPress(g, col, row);
    (void)v;
  };
  if (g == GridBuckling) {
    v->onRowDrop = [this](int row) {
      model_.DropBuckling(row);
      Sync();
    };
    v->cellHint = [this](int col, int row) -> std::optional<QString> {
      return Q(model_.BucklingHint(col, row));
    };
  }
  if (g == GridType) {
    // Without mouse tracking Qt reports moves only while a button is held, and the cursor below
    // would not follow the pointer.
    v->setMouseTracking(true);
    // Used for its side effect: it shows a hand over header columns 1 to 5 and an arrow elsewhere,
    // and returns no hint text.
    v->cellHint = [v](int col, int row) -> std::optional<QString> {
      v->viewport()->setCursor(row < 2 && col >= 1 && col <= 5 ? Qt::PointingHandCursor
                                                               : Qt::ArrowCursor);
      return std::nullopt;
    };
  }
  return v;
}

// Makes all widgets and fills the views_, undo_, redo_ and gammas_ arrays, which Sync, Paint and
// UndoButtons use without testing for null. It puts no values in the fields; that is left to Sync.
void TEurocode3ExtraData::Build() {
  // Everything but the buttons lies in a scroll area: the window is wider
  // than a small screen, and there it is opened smaller and scrolled, its
  // buttons always in view.
  auto* outer = new QVBoxLayout(this);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("ScrollBox1"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // Lets the content grow with the window; scroll bars appear only when the window is smaller than
  // the content needs.
  scroll_->setWidgetResizable(true);
  auto* content = new QWidget(scroll_);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  designListLabel_ = new QLabel(this);
  designListLabel_->setObjectName(QStringLiteral("Label_DesignList"));
  layout->addWidget(designListLabel_);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);

  // The type grid with its equal buttons.
  auto* typeBox = new QVBoxLayout;
  typeBox->addWidget(new QLabel(TextQ(3758), this));
  typeBox->addWidget(MakeGrid(GridType, this));
  auto* typeEquals = new QHBoxLayout;
  // The button names follow no column order; the number next to each name is the column it copies.
  for (const auto& [name, column] : {std::pair{"Button2", 1}, std::pair{"Button1", 2},
                                     std::pair{"Button3", 3}, std::pair{"Button17", 4},
                                     std::pair{"Button25", 5}}) {
    QPushButton* b = Equal(this, name);
    connect(b, &QPushButton::clicked, this, [this, column] { model_.TypeCopy(column); });
    typeEquals->addWidget(b);
  }
  typeBox->addLayout(typeEquals);
  top->addLayout(typeBox);

  // The five dimension pages.
  auto* pagesBox = new QVBoxLayout;
  pagesBox->addWidget(new QLabel(TextQ(3759), this));
  notebook_ = new QTabWidget(this);
  notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
  struct Page {
    int grid, caption;
    std::vector<std::pair<const char*, int>> equals;  // name, column (negative: flag copy)
  };
  const bool d3 = job_.FrameMode == FrameMode3D;
  // Column 6 of the U page depends on the job: Button32 copies its text in 3D and the strong-axis
  // flag in 2D. Captions are text numbers, and the order of the entries is the order of the tabs.
  const std::vector<Page> pages = {
      {GridRectSolid, 3764, {{"Button11", 1}, {"Button10", 2}, {"Button7", -3}}},
      {GridIOrH, 3765, {{"Button16", 1}, {"Button15", 2}, {"Button14", 3}, {"Button13", 4}, {"Button12", 5}, {"Button5", -6}}},
      {GridRectHollow, 3766, {{"Button21", 1}, {"Button20", 2}, {"Button19", 3}, {"Button18", 4}, {"Button4", -5}}},
      {GridCircular, 3767, {{"Button26", 1}}},
      {GridU, 3768, {{"Button27", 1}, {"Button28", 2}, {"Button29", 3}, {"Button30", 4}, {"Button31", 5},
                     {"Button32", d3 ? 6 : -6}, {"Button36", 7}}},
  };
  for (const Page& p : pages) {
    auto* page = new QWidget(notebook_);
    auto* pl = new QVBoxLayout(page);
    pl->addWidget(MakeGrid(p.grid, page));
    auto* row = new QHBoxLayout;
    for (const auto& [name, column] : p.equals) {
      QPushButton* b = Equal(page, name);
      const int g = p.grid, c = column;
      // Only the sign matters here, since StrongAxisCopy needs just the grid. Button7 with -3 thus
      // copies the flag of the solid-rectangle grid, and like the other flag buttons it is hidden
      // in a 3D job.
      if (c < 0) {
        connect(b, &QPushButton::clicked, this, [this, g] { model_.StrongAxisCopy(g); });
        b->setVisible(!d3);
      } else {
        connect(b, &QPushButton::clicked, this, [this, g, c] { model_.TextCopy(g, c); });
        // Column 7 occurs only on the U page and is offered only in 3D.
        if (c == 7) b->setVisible(d3);
      }
      row->addWidget(b);
    }
    row->addStretch();
    const int g = p.grid;
    auto* undo = new QPushButton(QStringLiteral("↶"), page);
    undo->setObjectName(QStringLiteral("UndoButton%1").arg(g + 1));
    undo->setToolTip(TextQ(4349) + QStringLiteral(" (cltr-Z)"));
    auto* redo = new QPushButton(QStringLiteral("↷"), page);
    redo->setObjectName(QStringLiteral("RedoButton%1").arg(g + 1));
    redo->setToolTip(TextQ(4348) + QStringLiteral(" (cltr-Y)"));
    connect(undo, &QPushButton::clicked, this, [this, g] { model_.Undo(g); });
    connect(redo, &QPushButton::clicked, this, [this, g] { model_.Redo(g); });
    // UndoButtons enables these by grid index, so each dimension grid needs its pair stored here.
    undo_[static_cast<std::size_t>(g)] = undo, redo_[static_cast<std::size_t>(g)] = redo;
    row->addWidget(undo);
    row->addWidget(redo);
    pl->addLayout(row);
    if (p.grid == GridCircular) {
      pl->addWidget(new QLabel(TextQ(3784), page));
      pl->addWidget(new QLabel(TextQ(3785), page));
    }
    notebook_->addTab(page, TextQ(p.caption));
  }
  // Connected after the tabs were added, so adding the first one does not reach the model.
  // currentChanged also fires when Sync selects a page; the flag keeps that from being written
  // back as if the user had chosen it.
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int i) {
    if (!syncing_) model_.SetPage(i);
  });
  pagesBox->addWidget(notebook_);
  top->addLayout(pagesBox);

  // Per beam: buckling, options, factors, standard sections.
  auto* lower = new QHBoxLayout;
  layout->addLayout(lower);
  bucklingPanel_ = new QGroupBox(this);
  bucklingPanel_->setObjectName(QStringLiteral("Panel_Buckling"));
  auto* bl = new QGridLayout(bucklingPanel_);
  bl->addWidget(MakeGrid(GridBuckling, bucklingPanel_), 0, 0, 1, 4);
  QPushButton* b22 = Equal(bucklingPanel_, "Button22");
  QPushButton* b24 = Equal(bucklingPanel_, "Button24");
  QPushButton* b23 = Equal(bucklingPanel_, "Button23");
  connect(b22, &QPushButton::clicked, this, [this] { model_.TextCopy(GridBuckling, 1); });
  // In 3D columns 2 and 3 of the buckling grid are a text and a check mark, in 2D the other way
  // round. Button24 stays with column 2 and Button23 with column 3, so the two swap actions.
  connect(b24, &QPushButton::clicked, this, [this, d3] {
    d3 ? model_.TextCopy(GridBuckling, 2) : model_.ByProgramCopy();
  });
  connect(b23, &QPushButton::clicked, this, [this, d3] {
    d3 ? model_.ByProgramCopy() : model_.TextCopy(GridBuckling, 3);
  });
  bl->addWidget(b22, 1, 0), bl->addWidget(b24, 1, 1), bl->addWidget(b23, 1, 2);
  auto* undo6 = new QPushButton(QStringLiteral("↶"), bucklingPanel_);
  undo6->setObjectName(QStringLiteral("UndoButton6"));
  undo6->setToolTip(TextQ(4349) + QStringLiteral(" (cltr-Z)"));
  auto* redo6 = new QPushButton(QStringLiteral("↷"), bucklingPanel_);
  redo6->setObjectName(QStringLiteral("RedoButton6"));
  redo6->setToolTip(TextQ(4348) + QStringLiteral(" (cltr-Y)"));
  connect(undo6, &QPushButton::clicked, this, [this] { model_.Undo(GridBuckling); });
  connect(redo6, &QPushButton::clicked, this, [this] { model_.Redo(GridBuckling); });
  // These complete the arrays that UndoButtons runs through up to GridBuckling.
  undo_[GridBuckling] = undo6, redo_[GridBuckling] = redo6;
  bl->addWidget(undo6, 1, 3);
  bl->addWidget(redo6, 1, 4);
  auto* group = new QGroupBox(TextQ(3773), bucklingPanel_);
  group->setObjectName(QStringLiteral("RadioGroup1"));
  group->setToolTip(QStringLiteral("Volgens NEN-EN 1993-1-1+C2:2011/NB:2011 geldt de toepassing van Annex B"));
  auto* gl = new QVBoxLayout(group);
  interaction_ = new QButtonGroup(this);
  auto* annexA = new QRadioButton(TextQ(3774), group);
  auto* annexB = new QRadioButton(TextQ(3775), group);
  // The ids 1 and 2 are the values the model uses for the interaction method: Sync looks the
  // button up by them, and a click passes them to SetInteraction.
  interaction_->addButton(annexA, 1);
  interaction_->addButton(annexB, 2);
  gl->addWidget(annexA), gl->addWidget(annexB);
  // idClicked, like the clicked signals of the check boxes below, comes from the user only; the
  // setChecked calls in Sync do not raise it, so no guard is needed.
  connect(interaction_, &QButtonGroup::idClicked, this, [this](int id) { model_.SetInteraction(id); });
  bl->addWidget(group, 2, 0, 1, 2);
  outOfPlane_ = new QCheckBox(TextQ(3772), bucklingPanel_);
  outOfPlane_->setObjectName(QStringLiteral("CheckBox1"));
  connect(outOfPlane_, &QCheckBox::clicked, this, [this](bool on) { model_.SetOutOfPlane(on); });
  bl->addWidget(outOfPlane_, 3, 0, 1, 3);
  torsional_ = new QCheckBox(TextQ(4907), bucklingPanel_);
  torsional_->setObjectName(QStringLiteral("CheckBox2"));
  torsional_->setToolTip(QStringLiteral("Zie NEN-EN 1993-1-1+C2:2011/NB:2011; art. 6.3.1.4"));
  connect(torsional_, &QCheckBox::clicked, this, [this](bool on) { model_.SetTorsionalBox(on); });
  bl->addWidget(torsional_, 4, 0, 1, 3);
  lower->addWidget(bucklingPanel_);

  factorsPanel_ = new QGroupBox(this);
  factorsPanel_->setObjectName(QStringLiteral("Panel_Factors"));
  auto* fl = new QGridLayout(factorsPanel_);
  const char* names[] = {"γM0", "γM1", "γM2"};
  for (int i = 0; i < 3; ++i) {
    auto* edit = new QLineEdit(factorsPanel_);
    edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    // textEdited leaves out the setText calls of Sync, so a value coming from the model is not
    // sent back to it.
    connect(edit, &QLineEdit::textEdited, this,
            [this, i](const QString& t) { model_.SetGamma(i, t.toStdString()); });
    gammas_[static_cast<std::size_t>(i)] = edit;
    fl->addWidget(new QLabel(QString::fromUtf8(names[i]), factorsPanel_), i, 0);
    fl->addWidget(edit, i, 1);
  }
  lower->addWidget(factorsPanel_);

  standardPanel_ = new QGroupBox(this);
  standardPanel_->setObjectName(QStringLiteral("Panel_Standard"));
  auto* sl = new QVBoxLayout(standardPanel_);
  sl->addWidget(new QLabel(TextQ(3783), standardPanel_));
  for (int t : {3764, 3765, 3766, 3767, 3786})
    sl->addWidget(new QLabel(QStringLiteral("- ") + TextQ(t), standardPanel_));
  sl->addWidget(new QLabel(TextQ(1098), standardPanel_));
  standard_ = new QPushButton(TextQ(1087), standardPanel_);
  standard_->setObjectName(QStringLiteral("BitBtn4"));
  connect(standard_, &QPushButton::clicked, this, [this] { OpenStandardSections(); });
  sl->addWidget(standard_);
  lower->addWidget(standardPanel_);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(TextQ(436), this));
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("BitBtn1"));
  cancel_ = new QPushButton(TextQ(383), this);
  cancel_->setObjectName(QStringLiteral("BitBtn2"));
  help_ = new QPushButton(TextQ(363), this);
  help_->setObjectName(QStringLiteral("BitBtn3"));
  help_->setProperty("helpContext", 10004);
  connect(help_, &QPushButton::clicked, this, [] { ShowHelpContext(10004); });
  connect(ok_, &QPushButton::clicked, this, [this] { AcceptEurocode3Data(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelChanges(); });
  buttons->addWidget(ok_), buttons->addWidget(cancel_), buttons->addWidget(help_);
  // Handed over once its layout is complete, so that the scroll area takes its size from the
  // finished content.
  scroll_->setWidget(content);
  // The buttons are added next to the scroll area and not inside it, which keeps them visible
  // however small the window is.
  outer->addWidget(scroll_);
  outer->addLayout(buttons);
}

// Sizes the window to show everything if `area` allows it, otherwise to what fits, and then moves
// it inside `area`. OpenEurocode3ExtraData calls it before the window is shown.
void TEurocode3ExtraData::FitInto(const QRect& area) {
  // Style and layout are normally settled when a window is shown; forcing both here makes the size
  // hints below usable before that.
  ensurePolished();
  layout()->activate();
  // The size at which nothing needs scrolling: the content's, the buttons' row and the margins.
  const QSize content = scroll_->widget()->sizeHint();
  const QSize all = sizeHint();
  const QSize scrollHint = scroll_->sizeHint();
  // Replaces the scroll area's own hint by that of its content. With a window hint of 700, a
  // scroll area hint of 600 and a content of 1100 wide, 700 - 600 + 1100 gives 1200.
  const QSize wanted(all.width() - scrollHint.width() + content.width(),
                     all.height() - scrollHint.height() + content.height());
  // The window system's frame needs room too: as it is once the window was
  // shown, before that a title bar and thin edges.
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const QMargins frame = isVisible() && windowHandle() != nullptr ? windowHandle()->frameMargins()
                                                                  : QMargins(4, title, 4, 4);
  const QRect room = area.marginsRemoved(frame);
  // The frame is already taken off `room`, since resize sets the size without it.
  resize(wanted.boundedTo(room.size()));
  // A window's place is that of its frame.
  QRect placed(pos(), size().grownBy(frame));
  // Right and bottom are corrected first, left and top last. If the window is larger than the area
  // after all, the last two win and the title bar and left edge stay in view.
  if (placed.right() > area.right()) placed.moveRight(area.right());
  if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
  if (placed.left() < area.left()) placed.moveLeft(area.left());
  if (placed.top() < area.top()) placed.moveTop(area.top());
  move(placed.topLeft());
}

// Sets the text colour of each cell from column 1 on: grey where the model calls it greyed, black
// elsewhere. It does not touch the texts.
void TEurocode3ExtraData::Paint(int g) {
  CodeDataGridView* v = views_[static_cast<std::size_t>(g)];
  const InputGrid& grid = model_.Grid(g);
  // Setting a foreground makes the table report a changed item. Blocking keeps that from looking
  // like an edit, and restoring the former state respects a caller that had already blocked the
  // signals.
  const bool blocked = v->blockSignals(true);
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 1; c < grid.ColCount(); ++c) {
      QTableWidgetItem* item = v->item(r, c);
      // A cell without an item has nothing to colour.
      if (item == nullptr) continue;
      const QColor colour = model_.Greyed(g, c, r) ? QColor(192, 192, 192) : QColor(Qt::black);
      if (item->foreground().color() != colour) item->setForeground(colour);
    }
  v->blockSignals(blocked);
  // Redraws the whole grid, so check marks whose state is taken from the model are brought up to
  // date as well.
  v->viewport()->update();
}

// Copies the model's state into the widgets, in that direction only. It runs whenever the model
// reports a change, so each step must be repeatable without causing a new edit.
void TEurocode3ExtraData::Sync() {
  // Held until the last line, because selecting a tab below fires currentChanged. An early return
  // added in between would leave page changes by the user ignored from then on.
  syncing_ = true;
  const EC3Controls& c = model_.Controls();
  designListLabel_->setText(c.designList ? TextQ(3749) : QString());
  designListLabel_->setVisible(c.designList);
  bucklingPanel_->setVisible(c.bucklingPanelVisible);
  factorsPanel_->setVisible(!c.designList);
  standardPanel_->setVisible(!c.designList);
  outOfPlane_->setVisible(c.outOfPlaneVisible);
  outOfPlane_->setChecked(c.outOfPlaneBox);
  torsional_->setVisible(c.torsionalBoxVisible);
  torsional_->setChecked(c.torsionalBox);
  // An id without a button leaves the present choice as it is.
  if (QAbstractButton* b = interaction_->button(c.interaction)) b->setChecked(true);
  // Only differing texts are set; setText would otherwise move the cursor in the field the user is
  // typing in.
  for (int i = 0; i < 3; ++i)
    if (gammas_[static_cast<std::size_t>(i)]->text().toStdString() != c.gammas[static_cast<std::size_t>(i)])
      gammas_[static_cast<std::size_t>(i)]->setText(Q(c.gammas[static_cast<std::size_t>(i)]));
  // In 3D this button copies the check marks and is always enabled. In 2D it copies column 3, and
  // the model decides whether that is allowed.
  if (QPushButton* b23 = EqualButton(QStringLiteral("Button23"))) b23->setEnabled(c.threeD || c.outOfPlaneEqualEnabled);
  // In a 3D job the button opens the 3D generation window, once its room installed it.
  standard_->setEnabled(c.threeD ? static_cast<bool>(BeamPropsWindowHooks3D().openStandardSections)
                                 : static_cast<bool>(StandardSections()));
  if (notebook_->currentIndex() != c.page) notebook_->setCurrentIndex(c.page);
  UndoButtons();
  for (int g = 0; g <= GridType; ++g) Paint(g);
  syncing_ = false;
}

void TEurocode3ExtraData::UndoButtons() {
  // Stops at GridBuckling, so the type grid, which has no Undo and Redo buttons, is left out.
  for (int g = 0; g <= GridBuckling; ++g) {
    undo_[static_cast<std::size_t>(g)]->setEnabled(model_.History(g).CanUndo());
    redo_[static_cast<std::size_t>(g)]->setEnabled(model_.History(g).CanRedo());
  }
}

QPushButton* TEurocode3ExtraData::EqualButton(const QString& name) const {
  // Searches all descendants by object name and gives null for an unknown name, so a renamed
  // button is skipped without an error.
  return findChild<QPushButton*>(name);
}

void TEurocode3ExtraData::FillEurocode3Grids() { model_.FillEurocode3Grids(); }

void TEurocode3ExtraData::AcceptEurocode3Data() {
  // A cell editor may still be open when OK is chosen. Taking its focus away runs its focus-out
  // handling before the model checks and stores the grids.
  for (CodeDataGridView* v : views_)
    if (v->Editor() != nullptr) v->Editor()->clearFocus();
  // A refusal keeps the window open with its contents.
  if (model_.AcceptEurocode3Data()) close();
}

void TEurocode3ExtraData::CancelChanges() {
  // The model has to undo its changes before the window closes, since closing by itself restores
  // nothing.
  model_.CancelChanges();
  close();
}

// A 3D job uses the hook of the 3D window, a 2D job the opener kept in StandardSections. Without
// an opener it returns early, so the model hears of finished standard sections only after an
// opener has run.
void TEurocode3ExtraData::OpenStandardSections() {
  if (model_.ThreeD()) {
    const auto& open = BeamPropsWindowHooks3D().openStandardSections;
    if (!open) return;
    open(this);
  } else {
    if (!StandardSections()) return;
    StandardSections()(*this);
  }
  model_.StandardSectionsDone();
}

// Serves key presses that reach the window itself; the grid views have their own onUndoKey and
// onRedoKey. Only the Control bit is tested, so Ctrl+Shift+Z undoes too.
void TEurocode3ExtraData::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Z) return model_.UndoKey();
    if (event->key() == Qt::Key_Y) return model_.RedoKey();
  }
  QWidget::keyPressEvent(event);
}

// Detaches the selection callbacks, so that selections changing during the close no longer ask the
// model.
void TEurocode3ExtraData::closeEvent(QCloseEvent* event) {
  // The close box neither stores nor restores.
  for (CodeDataGridView* v : views_) v->Grid().onSelectCell = nullptr;
  // The window is deleted some time after it closes. Clearing the pointer now makes IsOpen and
  // FillEurocode3Grids treat it as gone at once.
  if (Eurocode3ExtraData == this) Eurocode3ExtraData = nullptr;
  QWidget::closeEvent(event);
}

// Replaces an open window instead of raising it, because `designList` may differ from that of the
// former one. The job and the user interface are passed on by reference and have to outlive the
// window.
TEurocode3ExtraData* OpenEurocode3ExtraData(Job& job, UserInterface& ui, bool designList,
                                            QWidget* opener,
                                            const std::function<void(QWidget*)>& place) {
  if (Eurocode3ExtraData) {
    Eurocode3ExtraData->close();
    delete Eurocode3ExtraData.data();
  }
  Eurocode3ExtraData = new TEurocode3ExtraData(job, ui, designList, opener);
  // The opener's screen decides the available area, or the primary screen when there is no opener.
  // `place` comes after this and so has the last word on the position.
  if (const QScreen* screen = opener != nullptr ? opener->screen() : QGuiApplication::primaryScreen())
    Eurocode3ExtraData->FitInto(screen->availableGeometry());
  if (place) place(Eurocode3ExtraData);
  Eurocode3ExtraData->show();
  return Eurocode3ExtraData;
}

void FillEurocode3Grids() {
  // Callers need not check first: without an open window this does nothing.
  if (Eurocode3ExtraData) Eurocode3ExtraData->FillEurocode3Grids();
}

// ---- TQV2KnikAanvullendOntwerpoptie ------------------------------------------------------

TQV2KnikAanvullendOntwerpoptie::TQV2KnikAanvullendOntwerpoptie(Job& job, UserInterface& ui,
                                                               QWidget* opener)
    : QWidget(opener, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), model_(job, ui) {
  setObjectName(QStringLiteral("QV2KnikAanvullendOntwerpoptie"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(1382));
  // The model fills its grid before the view is made, so FitToContents below measures real texts.
  model_.FormCreate();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(TextQ(1383), this));
  view_ = new CodeDataGridView(model_.Grid(), true, this);
  view_->setObjectName(QStringLiteral("StringGrid1"));
  // Column 0 from row 2 on arms a row for dragging, and the drop handler below passes the target
  // row. A right press elsewhere drops the arming, as in the buckling grid of the other window.
  view_->onPress = [this](int col, int row, Qt::MouseButton button) {
    if (col == 0 && row >= 2)
      model_.Arm(row);
    else if (button == Qt::RightButton)
      model_.Disarm();
  };
  view_->onRowDrop = [this](int row) { model_.Drop(row); };
  view_->cellHint = [this](int col, int row) -> std::optional<QString> {
    return Q(model_.HintAt(col, row));
  };
  // Leaves room for eight rows, counting rows the list does not have at the default height.
  FitToContents(view_, 8);
  layout->addWidget(view_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(TextQ(436), this));
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("BitBtn1"));
  auto* cancel = new QPushButton(TextQ(383), this);
  cancel->setObjectName(QStringLiteral("BitBtn2"));
  auto* help = new QPushButton(TextQ(363), this);
  help->setObjectName(QStringLiteral("BitBtn3"));
  help->setProperty("helpContext", 10010);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(10010); });
  connect(ok, &QPushButton::clicked, this, [this] { AcceptOutOfPlaneInertias(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  buttons->addWidget(ok), buttons->addWidget(cancel), buttons->addWidget(help);
  layout->addLayout(buttons);
}

TQV2KnikAanvullendOntwerpoptie::~TQV2KnikAanvullendOntwerpoptie() {
  // Cleared only if it still refers to this window, as in the destructor of the Eurocode 3 window.
  if (QV2KnikAanvullendOntwerpoptie == this) QV2KnikAanvullendOntwerpoptie = nullptr;
  DeleteGridViews(this);  // before the model they show, unless already gone
  view_ = nullptr;
}

void TQV2KnikAanvullendOntwerpoptie::AcceptOutOfPlaneInertias() {
  // The window closes only when the model has accepted the inertias.
  if (model_.AcceptOutOfPlaneInertias()) close();
}

void TQV2KnikAanvullendOntwerpoptie::CancelAndClose() {
  close();
}

TQV2KnikAanvullendOntwerpoptie* OpenOutOfPlaneList(Job& job, UserInterface& ui, QWidget* opener,
                                                   const std::function<void(QWidget*)>& place) {
  // A window still present is closed and deleted before the new one is made, so the list is shown
  // by one window at a time.
  if (QV2KnikAanvullendOntwerpoptie) {
    QV2KnikAanvullendOntwerpoptie->close();
    delete QV2KnikAanvullendOntwerpoptie.data();
  }
  QV2KnikAanvullendOntwerpoptie = new TQV2KnikAanvullendOntwerpoptie(job, ui, opener);
  if (place) place(QV2KnikAanvullendOntwerpoptie);
  QV2KnikAanvullendOntwerpoptie->show();
  return QV2KnikAanvullendOntwerpoptie;
}

// ---- What the 2D beam-properties window opens ------------------------------------------

namespace {

// Lets the 2D beam-properties window open, query and close the code-data windows by kind. It keeps
// no window pointers of its own but uses the globals, so it also sees windows opened by another
// route.
class CodeDataWindows : public OwnedWindows {
 public:
  // Holds references to the job and the user interface and a plain pointer to the owner; all three
  // must outlive this object.
  CodeDataWindows(Job& job, UserInterface& ui, QWidget* owner)
      : job_(job), ui_(ui), owner_(owner) {}
  void Open(OwnedWindow kind) override {
    if (kind == OwnedWindow::Eurocode3Data) {
      // The design list's code-data button opens the same window on the list.
      const bool designList = CentralWindow2D().CodeDataForDesignList();
      // Makes a fresh window each time, so the callback set below always belongs to the window
      // just opened.
      TEurocode3ExtraData* w = OpenEurocode3ExtraData(job_, ui_, designList, owner_);
      // The strong-axis change writes through the open 2D window's pages.
      w->Model().propertyPages = [] { return CentralWindow2D().Pages(); };
    } else if (kind == OwnedWindow::DesignListOutOfPlane) {
      OpenOutOfPlaneList(job_, ui_, owner_);
    } else if (kind == OwnedWindow::EulerData) {
      OpenEulerBucklingData(job_, ui_, false, owner_);
    } else if (kind == OwnedWindow::Eurocode5Data) {
      OpenEurocode5ExtraData(job_, ui_, owner_);
    } else if (kind == OwnedWindow::TimberDesignList) {
      OpenTimberDesignList(job_, ui_, owner_);
    } else if (kind == OwnedWindow::ConcreteFactorsEurocode || kind == OwnedWindow::ConcreteFactorsNen) {
      // OpenConcreteFactorWindow declines while a window of that code exists. Closing it first
      // means that a request here always gives a new window, with the job's values loaded again.
      Close(kind);
      OpenConcreteFactorWindow(job_, ui_, kind == OwnedWindow::ConcreteFactorsEurocode ? 0 : 1, owner_);
    }
  }
  // A kind without a window in this list, such as Units, counts as not open.
  bool IsOpen(OwnedWindow kind) const override {
    if (kind == OwnedWindow::Eurocode3Data) return !Eurocode3ExtraData.isNull();
    if (kind == OwnedWindow::DesignListOutOfPlane) return !QV2KnikAanvullendOntwerpoptie.isNull();
    if (kind == OwnedWindow::EulerData) return !AanvullendKnikElastisch.isNull();
    if (kind == OwnedWindow::Eurocode5Data) return !Eurocode5ExtraData.isNull();
    if (kind == OwnedWindow::TimberDesignList) return !QV2HoutEigenschOntwerp.isNull();
    if (kind == OwnedWindow::ConcreteFactorsEurocode) return !WapeningsFactorenEurocode.isNull();
    if (kind == OwnedWindow::ConcreteFactorsNen) return !WapeningsFactoren.isNull();
    return false;
  }
  // Destroys the window at once instead of asking it to close, so for the windows defined here
  // neither the OK nor the Cancel handler runs. Nothing happens for a kind that is not open.
  void Close(OwnedWindow kind) override {
    if (kind == OwnedWindow::Eurocode3Data && Eurocode3ExtraData) delete Eurocode3ExtraData.data();
    if (kind == OwnedWindow::DesignListOutOfPlane && QV2KnikAanvullendOntwerpoptie)
      delete QV2KnikAanvullendOntwerpoptie.data();
    if (kind == OwnedWindow::EulerData && AanvullendKnikElastisch) delete AanvullendKnikElastisch.data();
    if (kind == OwnedWindow::Eurocode5Data && Eurocode5ExtraData) delete Eurocode5ExtraData.data();
    if (kind == OwnedWindow::TimberDesignList && QV2HoutEigenschOntwerp) delete QV2HoutEigenschOntwerp.data();
    if (kind == OwnedWindow::ConcreteFactorsEurocode && WapeningsFactorenEurocode)
      delete WapeningsFactorenEurocode.data();
    if (kind == OwnedWindow::ConcreteFactorsNen && WapeningsFactoren) delete WapeningsFactoren.data();
  }
  // Units is the one kind that Open has no branch for and that is reported as unavailable.
  bool Available(OwnedWindow kind) const override { return kind != OwnedWindow::Units; }

 private:
  Job& job_;
  UserInterface& ui_;
  QWidget* owner_;
};

// Lets section generation ask which windows are open and refill them. It has no state and reads
// the globals at each call.
class Eurocode3Refresh : public GenerationRefresh {
 public:
  bool Eurocode3WindowOpen() const override { return !Eurocode3ExtraData.isNull(); }
  bool EulerWindowOpen() const override { return !AanvullendKnikElastisch.isNull(); }
  void RefillEulerOutOfPlane() override { RefreshEulerOutOfPlaneInertia(); }
  // The qualification is essential: unqualified, the name would find this member and the call
  // would repeat itself without end.
  void FillEurocode3Grids() override { quorv::FillEurocode3Grids(); }
};

}  // namespace

std::unique_ptr<OwnedWindows> MakeCodeDataWindows(Job& job, UserInterface& ui, QWidget* owner) {
  return std::make_unique<CodeDataWindows>(job, ui, owner);
}

GenerationRefresh& Eurocode3GenerationRefresh() {
  // One shared instance that lasts until the program ends, so the hook below can hand out a
  // reference to it.
  static Eurocode3Refresh refresh;
  return refresh;
}

// Has to run before the beam-properties windows call these hooks. It only stores functions; no
// window is made until one of them is called.
void InstallCodeDataWindows() {
  BeamPropsHooks2D& hooks = BeamPropsWindowHooks2D();
  // Each call also renews the standard-sections opener. That opener captures the job and the user
  // interface by reference and outlives this call, so both must remain valid for as long as the
  // button can be used.
  hooks.codeDataWindows = [](Job& job, UserInterface& ui, QWidget* owner) {
    // The Eurocode 3 window's standard-sections button opens the 2D
    // generation window from now on.
    TEurocode3ExtraData::StandardSections() = [&job, &ui](TEurocode3ExtraData& window) {
      // Does nothing when the 2D window is not open or the job is in 3D mode; OpenStandardSections
      // of the Eurocode 3 window uses the 3D hook in that case.
      if (CentralWindow2D().IsOpen() && job.FrameMode != FrameMode3D)
        CentralWindow2D().OpenStandardSections(job, ui, Eurocode3GenerationRefresh(), &window);
    };
    return MakeCodeDataWindows(job, ui, owner);
  };
  hooks.generationRefresh = []() -> GenerationRefresh& { return Eurocode3GenerationRefresh(); };
  BeamPropsHooks3D& hooks3D = BeamPropsWindowHooks3D();
  // What a 3D generation reloads while the window is open.
  hooks3D.eurocode3Open = [] { return !Eurocode3ExtraData.isNull(); };
  // The free function tests for an open window itself, so this may be called at any time.
  hooks3D.fillEurocode3Grids = [] { FillEurocode3Grids(); };
  hooks3D.openEurocode3Data = [](Job& job, UserInterface& ui, QWidget* owner) {
    OpenEurocode3ExtraData(job, ui, false, owner);
  };
  // Same window as above; `true` makes it edit the design list instead of the beams' sections.
  hooks3D.openEurocode3DesignList = [](Job& job, UserInterface& ui, QWidget* owner) {
    OpenEurocode3ExtraData(job, ui, true, owner);
  };
  hooks3D.openEurocode5Data = [](Job& job, UserInterface& ui, QWidget* owner) {
    OpenEurocode5ExtraData(job, ui, owner);
  };
  hooks3D.openConcreteFactors = [](Job& job, UserInterface& ui, QWidget* owner) {
    // The 3D window always opens the factors anew.
    delete WapeningsFactorenEurocode.data();
    // Code 0 selects the EN 1992-1-1 window. The deletion above is needed because this call opens
    // nothing while the former window exists.
    OpenConcreteFactorWindow(job, ui, 0, owner);
  };
}

}  // namespace quorv
