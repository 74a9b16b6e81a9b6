/*
 * Shows the ratio model's grid in a tool window tied to the beam-properties window, by an event
 * filter for its position and by linked scroll bars for its rows and columns. Undo and redo, from
 * keys or buttons, go to the model, and the buttons then take their state from it. OpenRatioWindow
 * keeps the single instance in a global pointer and hands it to the beam-properties side; Finish
 * takes it back, once, on closing or destruction.
 */
#include "sections/ui/design_list_ratio_window.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "sections/section_library_links.h"

namespace quorv {

// Goes null by itself when the window is destroyed, so a null test tells whether a ratio window
// exists.
QPointer<TAanvullendDesignList3DForm> AanvullendDesignList3DForm;

TAanvullendDesignList3DForm::TAanvullendDesignList3DForm(Job& job, QWidget* beside,
                                                         QAbstractScrollArea* designGrid)
    : QWidget(beside, Qt::Tool), job_(job), model_(job), beside_(beside), designGrid_(designGrid) {
  setObjectName(QStringLiteral("AanvullendDesignList3DForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(351));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* tools = new QHBoxLayout;
  UndoButton1 = new QPushButton(QStringLiteral("\u21B6"), this);
  UndoButton1->setObjectName(QStringLiteral("UndoButton1"));
  UndoButton1->setToolTip(QStringLiteral("Undo (ctrl-Z)"));
  RedoButton1 = new QPushButton(QStringLiteral("\u21B7"), this);
  RedoButton1->setObjectName(QStringLiteral("RedoButton1"));
  RedoButton1->setToolTip(QStringLiteral("Redo (ctrl-Y)"));
  for (QPushButton* b : {UndoButton1, RedoButton1}) {
    b->setFixedSize(28, 24);
    tools->addWidget(b);
  }
  tools->addStretch(1);
  layout->addLayout(tools);
  StringGrid1 = new InputGridView(model_.Grid(), this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setColumnWidth(0, 60);
  StringGrid1->setColumnWidth(1, 110);
  StringGrid1->setColumnWidth(2, 110);
  StringGrid1->onUndoKey = [this] { UndoLastChange(); };
  StringGrid1->onRedoKey = [this] { RedoLastChange(); };
  layout->addWidget(StringGrid1, 1);
  resize(320, 180);
  connect(UndoButton1, &QPushButton::clicked, this, [this] { UndoLastChange(); });
  connect(RedoButton1, &QPushButton::clicked, this, [this] { RedoLastChange(); });
  model_.Grid().onGetEditText = [this](int, int) { SyncUndoButtons(); };
  // The model is set up first; the grid and the undo buttons then take their contents from it.
  model_.FormCreate();
  StringGrid1->RefreshAll();
  SyncUndoButtons();
  CoupleScrolling();
  if (beside_) {
    beside_->installEventFilter(this);
    if (!beside_->isWindow()) {
      outer_ = beside_->window();
      outer_->installEventFilter(this);
    }
  }
  FollowFrame();
}

// Finish covers a window deleted without being closed; after a close it returns at once.
TAanvullendDesignList3DForm::~TAanvullendDesignList3DForm() {
  Finish();
  // Cleared only when it names this window, and before the grid goes, so code running during the
  // rest of the teardown finds no ratio window.
  if (AanvullendDesignList3DForm == this) AanvullendDesignList3DForm = nullptr;
  // The grid shows the model's cells: it goes before the model does (a
  // window above this one may have taken it already with its own grids).
  DeleteGridViews(this);
  StringGrid1 = nullptr;
}

void TAanvullendDesignList3DForm::CoupleScrolling() {
  if (!designGrid_) return;
  // Either grid's bar moves the other's; the flag keeps them from
  // answering each other. The bar's own signals stay on: its grid scrolls
  // its cells by them. A wheel turn moves a bar, so it follows too.
  const auto couple = [this](QScrollBar* a, QScrollBar* b) {
    // With this window as the receiver, Qt drops the connections on the design grid's bars when
    // the window goes.
    connect(a, &QScrollBar::valueChanged, this, [this, b](int v) {
      if (coupling_) return;
      coupling_ = true;
      b->setValue(v);
      coupling_ = false;
    });
  };
  couple(StringGrid1->verticalScrollBar(), designGrid_->verticalScrollBar());
  couple(designGrid_->verticalScrollBar(), StringGrid1->verticalScrollBar());
  couple(StringGrid1->horizontalScrollBar(), designGrid_->horizontalScrollBar());
  couple(designGrid_->horizontalScrollBar(), StringGrid1->horizontalScrollBar());
}

void TAanvullendDesignList3DForm::FollowFrame() {
  if (!beside_) return;
  // A top-level frame reports screen coordinates, an embedded one those of its parent, which must
  // be mapped to the screen first.
  const QPoint at = beside_->isWindow()
                        ? beside_->frameGeometry().topLeft()
                        : beside_->parentWidget()->mapToGlobal(beside_->geometry().topLeft());
  // The lower edge lands on the frame's upper edge: a frame at (400, 500) and an own height of 210
  // give (400, 290).
  move(at.x(), at.y() - frameGeometry().height());
}

bool TAanvullendDesignList3DForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == beside_ || (watched == outer_ && outer_)) &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    FollowFrame();
  // The filter only observes: the event still reaches the watched window.
  return QWidget::eventFilter(watched, event);
}

void TAanvullendDesignList3DForm::SyncUndoButtons() {
  UndoButton1->setEnabled(model_.CanUndo());
  RedoButton1->setEnabled(model_.CanRedo());
}

void TAanvullendDesignList3DForm::RefreshRatios() {
  model_.RefreshRatios();
  StringGrid1->RefreshAll();
}

void TAanvullendDesignList3DForm::UndoLastChange() {
  model_.Undo();
  SyncUndoButtons();
}

void TAanvullendDesignList3DForm::RedoLastChange() {
  model_.Redo();
  SyncUndoButtons();
}

int TAanvullendDesignList3DForm::RowCount() const { return model_.Grid().RowCount(); }

// The grid keeps at least three rows: a request for 1 gives 3, one for 7 gives 7.
void TAanvullendDesignList3DForm::SetRowCount(int rows) {
  model_.Grid().SetRowCount(std::max(rows, 3));
}

std::array<double, 2> TAanvullendDesignList3DForm::Ratios(int row) const { return model_.Ratios(row); }

void TAanvullendDesignList3DForm::SetRow(int row, const std::string& number,
                                         const std::string& ratioY, const std::string& ratioZ) {
  model_.SetRow(row, number, ratioY, ratioZ);
}

void TAanvullendDesignList3DForm::Finish() {
  if (finished_) return;
  // Set before the work, so the destructor's call after a close, or a nested one, does not store
  // the model twice.
  finished_ = true;
  // This also runs from the destructor, where an escaping exception would end the program.
  try {
    model_.FormClose();
    if (beside_) beside_->removeEventFilter(this);
    if (outer_) outer_->removeEventFilter(this);
    SectionLibraryHooks& h = SectionLibraryLinks();
    // The beam-properties side must not keep a pointer to a window about to be destroyed.
    if (h.setBeamProps3DRatios) h.setBeamProps3DRatios(nullptr);
  } catch (...) {
    // The window closes whatever its last store met.
  }
}

void TAanvullendDesignList3DForm::closeEvent(QCloseEvent* event) {
  Finish();
  event->accept();
}

void OpenRatioWindow(Job& job) {
  if (AanvullendDesignList3DForm) return;
  SectionLibraryHooks& h = SectionLibraryLinks();
  // Hooks may be unset; the window then opens without a frame to follow or a grid to scroll with.
  QWidget* frame = h.beamProps3DFrame ? h.beamProps3DFrame() : nullptr;
  QAbstractScrollArea* grid = h.beamProps3DDesignGrid ? h.beamProps3DDesignGrid() : nullptr;
  auto* w = new TAanvullendDesignList3DForm(job, frame, grid);
  AanvullendDesignList3DForm = w;
  if (h.setBeamProps3DRatios) h.setBeamProps3DRatios(w);
  w->show();
  // Once more after showing, because the frame height used for the position includes the title bar
  // only when the window is on screen.
  w->FollowFrame();
}

void CloseRatioWindow() {
  if (!AanvullendDesignList3DForm) return;
  TAanvullendDesignList3DForm* w = AanvullendDesignList3DForm.data();
  // close() runs Finish and merely schedules the deletion, so the object still exists for the
  // delete below. On return the window is really gone and the global pointer is null.
  w->close();
  delete w;
}

}  // namespace quorv
