/*
 * Lets the user tick a kind of section per row in one grid and enter the dimensions of each kind
 * in five others, one per tab. The views work directly on the grids of the model, which also holds
 * the ticks, the current page and the undo steps. Buttons and presses in the kind grid call the
 * model and then Sync, which brings tab, undo buttons and text colours back in line with it. OK
 * closes the window only if the model accepts the data. Hooks let other windows ask whether this
 * one is open and have it reload.
 */
#include "beamprops3d/ui/warping_section_window_3d.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "beamprops3d/ui/beam_props_links_3d.h"
#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/code_data_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/section_preview.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv {

QPointer<TProfielTypenElastisch3D> ProfielTypenElastisch3D;

namespace {

const QSize WarpSketchSize(150, 150);

// The rectangle has no family drawing of the section tables: its outline
// with the two dimension letters.
QPixmap RectangleSketch() {
  QImage image(WarpSketchSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The rectangle runs from x 45 to 104 and y 20 to 119. That leaves room inside the 150 pixel
  // picture for the b line at y 132 with its letter below, and for the h line at x 117 with its
  // letter to the right.
  const QRect r(45, 20, 60, 100);
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(r);
  p.drawLine(r.left(), 132, r.right(), 132);
  p.drawText(QRect(r.left(), 133, r.width(), 16), Qt::AlignCenter, QStringLiteral("b"));
  p.drawLine(117, r.top(), 117, r.bottom());
  p.drawText(QRect(120, r.top(), 20, r.height()), Qt::AlignVCenter, QStringLiteral("h"));
  return QPixmap::fromImage(image);
}

// The solid rectangle has no case of its own and takes the default.
QPixmap WarpSketch(int grid) {
  switch (grid) {
    case GridIOrH: return QPixmap::fromImage(SectionFamilyPicture(SectionFamily::IOrH, WarpSketchSize));
    case GridRectHollow:
      return QPixmap::fromImage(SectionFamilyPicture(SectionFamily::RectangularHollow, WarpSketchSize));
    case GridCircular:
      return QPixmap::fromImage(SectionFamilyPicture(SectionFamily::CircularHollow, WarpSketchSize));
    case GridU: return QPixmap::fromImage(SectionFamilyPicture(SectionFamily::Channel, WarpSketchSize));
    default: return RectangleSketch();
  }
}

QPushButton* WarpEqualButton(QWidget* parent, const char* name) {
  auto* b = new QPushButton(TextQ(437), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

TProfielTypenElastisch3D::TProfielTypenElastisch3D(Job& job, UserInterface& ui, QWidget* owner)
    : QWidget(owner, Qt::Window), job_(job), model_(job, ui) {
  setObjectName(QStringLiteral("ProfielTypenElastisch3D"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4566));
  model_.FormCreate();
  // Refers to the member, not to a local copy, so the callbacks below can keep it as long as the
  // window lives.
  WarpingSectionTypes3DModel& m = model_;

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top, 1);

  // The choice of kind with its equal buttons.
  auto* choice = new QVBoxLayout;
  choice->addWidget(new QLabel(TextQ(3758), this));
  type_ = new CodeDataGridView(m.TypeGrid(), false, this);
  type_->setObjectName(QStringLiteral("StringGrid1"));
  // Without tracking, mouse moves arrive only while a button is held, and the cursor change in
  // cellHint would not follow the pointer.
  type_->setMouseTracking(true);
  for (int c = 1; c <= WarpingSectionTypes3DModel::UndeterminedColumn; ++c)
    type_->setItemDelegateForColumn(c, new CheckMarkDelegate(type_, 2, [&m, c](int row) { return m.Ticked(c, row); }));
  type_->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < 2 || col == 0) return QColor(192, 192, 192);
    return QColor(224, 224, 224);
  };
  // Called for its side effect: it shows a hand over the two heading rows of columns 1 to 5 and an
  // arrow elsewhere. The empty result means there is no hint text.
  type_->cellHint = [this](int col, int row) -> std::optional<QString> {
    type_->viewport()->setCursor(row < 2 && col >= 1 && col <= 5 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return std::nullopt;
  };
  // A press in the heading rows reaches the model too, but leaves the selected rows of the
  // dimension grids as they are.
  type_->onPress = [this, &m](int col, int row, Qt::MouseButton) {
    m.TypeGridMouseDown(col, row);
    // The dimension grids follow the row clicked.
    if (row >= 2)
      for (CodeDataGridView* v : views_) v->selectRow(row);
    Sync();
  };
  choice->addWidget(type_, 1);
  auto* typeEquals = new QHBoxLayout;
  // The names do not run with the columns: Button2 serves column 1 and Button1 column 2. The
  // column is copied into the callback under a new name because a structured binding cannot be
  // captured directly before C++20.
  for (const auto& [name, column] : {std::pair{"Button2", 1}, std::pair{"Button1", 2}, std::pair{"Button3", 3},
                                     std::pair{"Button17", 4}, std::pair{"Button25", 5}, std::pair{"Button22", 6}}) {
    QPushButton* b = WarpEqualButton(this, name);
    connect(b, &QPushButton::clicked, this, [this, &m, c = column] {
      m.TypeCopy(c);
      Sync();
    });
    typeEquals->addWidget(b);
  }
  choice->addLayout(typeEquals);
  top->addLayout(choice, 1);

  // One page per kind: its grid, its equal buttons, undo and redo, its sketch.
  auto* pagesBox = new QVBoxLayout;
  pagesBox->addWidget(new QLabel(TextQ(4567), this));
  notebook_ = new QTabWidget(this);
  notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
  struct Page {
    int grid, caption;
    std::vector<const char*> equals;  // under columns 1..
  };
  // The order of the pages is the order of the tabs, and the tab index is what passes to and from
  // the model as the page. Changing it therefore changes what a page number means to the model.
  const Page pages[] = {{GridRectSolid, 3764, {"Button11", "Button10"}},
                        {GridIOrH, 3765, {"Button16", "Button15", "Button14", "Button13", "Button12"}},
                        {GridRectHollow, 3766, {"Button21", "Button20", "Button19", "Button18"}},
                        {GridCircular, 3767, {"Button26"}},
                        {GridU, 3768, {"Button27", "Button28", "Button29", "Button30", "Button31"}}};
  for (const Page& p : pages) {
    auto* page = new QWidget(notebook_);
    auto* row = new QHBoxLayout(page);
    auto* column = new QVBoxLayout;
    // Also stores the view in views_, which the coupling of the scroll bars and Sync use later.
    column->addWidget(MakeDimensionGrid(p.grid, page), 1);
    auto* buttons = new QHBoxLayout;
    for (std::size_t k = 0; k < p.equals.size(); ++k) {
      QPushButton* b = WarpEqualButton(page, p.equals[k]);
      // The position in the list gives the column: Button14 has k = 2 on its page and so copies
      // column 3.
      connect(b, &QPushButton::clicked, this, [this, &m, g = p.grid, c = static_cast<int>(k) + 1] {
        m.TextCopy(g, c);
        Sync();
      });
      buttons->addWidget(b);
    }
    buttons->addStretch();
    const int g = p.grid;
    auto* undo = new QPushButton(QStringLiteral("↶"), page);
    undo->setObjectName(QStringLiteral("UndoButton%1").arg(g + 1));
    undo->setToolTip(TextQ(4349) + QStringLiteral(" (cltr-Z)"));
    auto* redo = new QPushButton(QStringLiteral("↷"), page);
    redo->setObjectName(QStringLiteral("RedoButton%1").arg(g + 1));
    redo->setToolTip(TextQ(4348) + QStringLiteral(" (cltr-Y)"));
    connect(undo, &QPushButton::clicked, this, [this, &m, g] {
      m.Undo(g);
      Sync();
    });
    connect(redo, &QPushButton::clicked, this, [this, &m, g] {
      m.Redo(g);
      Sync();
    });
    // Indexed by grid number, not by tab position, to match the histories that UndoButtons asks
    // for.
    undo_[static_cast<std::size_t>(g)] = undo;
    redo_[static_cast<std::size_t>(g)] = redo;
    buttons->addWidget(undo);
    buttons->addWidget(redo);
    column->addLayout(buttons);
    if (g == GridCircular) {
      column->addWidget(new QLabel(TextQ(3784), page));
      column->addWidget(new QLabel(TextQ(3785), page));
    }
    row->addLayout(column, 1);
    auto* sketch = new QLabel(page);
    sketch->setObjectName(QStringLiteral("Image%1").arg(g + 1));
    sketch->setPixmap(WarpSketch(g));
    sketch->setAlignment(Qt::AlignTop);
    row->addWidget(sketch);
    notebook_->addTab(page, TextQ(p.caption));
  }
  // Connected after the tabs are added, since the first addTab already changes the current index.
  // The flag keeps a tab change made by Sync itself from going back to the model.
  connect(notebook_, &QTabWidget::currentChanged, this, [this](int i) {
    if (!syncing_) model_.SetPage(i);
  });
  pagesBox->addWidget(notebook_, 1);
  top->addLayout(pagesBox, 2);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(TextQ(436), this));
  bottom->addStretch();
  standard_ = new QPushButton(TextQ(1087), this);
  standard_->setObjectName(QStringLiteral("BitBtn4"));
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("BitBtn1"));
  auto* cancel = new QPushButton(TextQ(383), this);
  cancel->setObjectName(QStringLiteral("BitBtn2"));
  auto* help = new QPushButton(TextQ(363), this);
  help->setObjectName(QStringLiteral("BitBtn3"));
  for (QPushButton* b : {standard_, ok, cancel, help}) bottom->addWidget(b);
  layout->addLayout(bottom);
  connect(standard_, &QPushButton::clicked, this, [this] { OpenStandardSections(); });
  connect(ok, &QPushButton::clicked, this, [this] { AcceptSectionTypes(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelChanges(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::WarpingSections3D); });

  // Needs all six views to exist. Coupled scrolling keeps a row's ticks and its dimensions at the
  // same height.
  CoupleVerticalScrolling(this, {type_, views_[GridRectSolid], views_[GridIOrH], views_[GridRectHollow],
                                 views_[GridCircular], views_[GridU]});
  type_->RefreshAll();
  type_->resizeColumnsToContents();
  for (CodeDataGridView* v : views_) {
    v->RefreshAll();
    v->resizeColumnsToContents();
  }
  resize(1100, 520);
  // Comes last because it uses the notebook, all views and the standard-sections button.
  Sync();
}

// The member model_ is destroyed before the QWidget base deletes its children, so the views have
// to be removed here. The global pointer is cleared first, which keeps the reload hook away from a
// window being taken down.
TProfielTypenElastisch3D::~TProfielTypenElastisch3D() {
  if (ProfielTypenElastisch3D == this) ProfielTypenElastisch3D = nullptr;
  // The views show the model's cells: they go while it still lives.
  DeleteGridViews(this);
  views_.fill(nullptr);
  type_ = nullptr;
}

// A negative number asks for the grid of kinds. Other numbers are used as an index without a check
// and must be those of a dimension grid.
CodeDataGridView* TProfielTypenElastisch3D::View(int grid) const {
  return grid < 0 ? type_ : views_[static_cast<std::size_t>(grid)];
}

CodeDataGridView* TProfielTypenElastisch3D::MakeDimensionGrid(int g, QWidget* parent) {
  InputGrid& grid = model_.Grid(g);
  auto* v = new CodeDataGridView(grid, false, parent);
  // The table is read by grid number: grid 0 becomes StringGrid4 and grid 4 becomes StringGrid9.
  v->setObjectName(QStringLiteral("StringGrid%1").arg(std::array<int, 5>{4, 2, 3, 5, 9}[static_cast<std::size_t>(g)]));
  // The callback sits in a grid of this window's own model, so the captured pointer stays valid
  // while the grid exists.
  grid.onGetEditText = [this](int, int) { UndoButtons(); };  // a step just recorded
  // Headings and the first column turn grey; an empty result leaves a data cell in its normal
  // colour.
  v->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < 2 || col == 0) return QColor(192, 192, 192);
    return std::nullopt;
  };
  v->cellHint = [v](int, int) -> std::optional<QString> {
    v->viewport()->setCursor(Qt::ArrowCursor);
    return std::nullopt;
  };
  views_[static_cast<std::size_t>(g)] = v;
  return v;
}

void TProfielTypenElastisch3D::UndoButtons() {
  for (int g = 0; g < EC3DimensionGrids; ++g) {
    // Undo and redo of a grid are set together in the constructor, so testing one covers both. An
    // entry can still be null while the pages are being built.
    if (undo_[static_cast<std::size_t>(g)] == nullptr) continue;
    undo_[static_cast<std::size_t>(g)]->setEnabled(model_.History(g).CanUndo());
    redo_[static_cast<std::size_t>(g)]->setEnabled(model_.History(g).CanRedo());
  }
}

// Changes what is shown, not the data. The flag is up throughout, so that setting the tab does not
// call SetPage.
void TProfielTypenElastisch3D::Sync() {
  syncing_ = true;
  if (notebook_->currentIndex() != model_.Page()) notebook_->setCurrentIndex(model_.Page());
  UndoButtons();
  for (int g = 0; g < EC3DimensionGrids; ++g) {
    CodeDataGridView* v = views_[static_cast<std::size_t>(g)];
    // Setting a colour makes the table report a changed item, which would look like an edit. The
    // earlier state is put back afterwards, not simply false, so a block set by a caller stays in
    // force.
    const bool blocked = v->blockSignals(true);
    for (int r = 2; r < v->rowCount(); ++r)
      for (int c = 1; c < v->columnCount(); ++c)
        if (QTableWidgetItem* item = v->item(r, c)) {
          // Rows the model marks as silver get grey text, the others black. An item that already
          // has the right colour is left alone.
          const QColor ink = model_.Silver(g, r) ? QColor(192, 192, 192) : QColor(Qt::black);
          if (item->foreground().color() != ink) item->setForeground(ink);
        }
    v->blockSignals(blocked);
    v->viewport()->update();
  }
  type_->viewport()->update();
  // The button works only once a hook is installed, which InstallGenerationWindow3D does.
  standard_->setEnabled(static_cast<bool>(BeamPropsWindowHooks3D().openStandardSections));
  syncing_ = false;
}

// The views take over the reloaded cells before Sync runs, so that it colours the text by the new
// state of the rows.
void TProfielTypenElastisch3D::LoadGrids() {
  model_.LoadGrids();
  type_->RefreshAll();
  for (CodeDataGridView* v : views_) v->RefreshAll();
  Sync();
}

// Taking the focus from an open editor ends the edit, so its text is in the grid before the model
// judges the data. If the model refuses, the window stays open with the input in place.
void TProfielTypenElastisch3D::AcceptSectionTypes() {
  // A cell still being typed in counts.
  for (CodeDataGridView* v : views_)
    if (v->Editor() != nullptr) v->Editor()->clearFocus();
  if (model_.AcceptSectionTypes()) close();
}

// No result is asked for, so the window closes in every case.
void TProfielTypenElastisch3D::CancelChanges() {
  model_.CancelChanges();
  close();
}

void TProfielTypenElastisch3D::OpenStandardSections() {
  const auto& open = BeamPropsWindowHooks3D().openStandardSections;
  // Tested again here because calling an empty hook would throw. Passing this window makes it the
  // owner of the generation window, which then closes with it.
  if (!open) return;
  open(this);
  job_.BeamProps.EC3DataValid = true;
}

// An open window is returned as it is, without being placed or shown again and without regard to
// the new owner. A new one is placed before it is shown, so it does not appear elsewhere first;
// place may be empty.
TProfielTypenElastisch3D* OpenWarpingSectionTypes3D(Job& job, UserInterface& ui, QWidget* owner,
                                                    const std::function<void(QWidget*)>& place) {
  if (ProfielTypenElastisch3D) return ProfielTypenElastisch3D;
  ProfielTypenElastisch3D = new TProfielTypenElastisch3D(job, ui, owner);
  if (place) place(ProfielTypenElastisch3D);
  ProfielTypenElastisch3D->show();
  return ProfielTypenElastisch3D;
}

// The generation window copies these two hooks in its Connect, so they must be installed before a
// generation is to reach this window. Both look at the global pointer when called, and a reload
// without an open window does nothing.
void InstallWarpingSectionTypes3D() {
  BeamPropsHooks3D& hooks = BeamPropsWindowHooks3D();
  hooks.warpingOpen = [] { return !ProfielTypenElastisch3D.isNull(); };
  hooks.loadWarpingGrids = [] {
    if (ProfielTypenElastisch3D) ProfielTypenElastisch3D->LoadGrids();
  };
}

}  // namespace quorv
