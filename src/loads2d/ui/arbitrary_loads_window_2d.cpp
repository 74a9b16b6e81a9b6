/*
 * Shows the arbitrary-load model in a Qt window: grid, case label, radio buttons and command
 * buttons. User actions call the model, and Refresh then copies the model's state back into the
 * widgets, so the widgets hold no load data of their own. The opening function creates the window,
 * records it in the global pointer and gives its model to the beam-load chooser. Closing first
 * asks the model, then takes back those links before Qt deletes the window.
 */
#include "loads2d/ui/arbitrary_loads_window_2d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grids/ui/dialog_buttons.h"
#include "loads2d/load_window_services.h"
#include "grids/ui/beam_load_copy_window.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "loads2d/ui/load_grid_window.h"
#include "model/help_topics.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

// A QPointer turns null by itself when the window is destroyed, so the test in the closing
// function is enough.
QPointer<ArbitraryLoadsWindow2D> arbitraryLoads2D;

namespace {

// The arbitrary grid's editor is not always shown: it opens on a typed key,
// F2 or a double click, so that a mere selection records no undo entry. A
// double click on the flag column toggles the flag instead (the window's
// handler), with no editor left open on the toggled text.
class ArbitraryGridView : public InputGridView {
 public:
  using InputGridView::InputGridView;

 protected:
  // Only triggers that break out of the switch reach the base view. Returning false for the flag
  // column opens no editor, while the cellDoubleClicked signal still arrives and does the
  // toggling.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    switch (trigger) {
      case AnyKeyPressed:
      case EditKeyPressed: break;
      case DoubleClicked:
        if (index.column() == ArbitraryLoadsWindowModel::FlagColumn) return false;
        break;
      // The base view's own opening on every move of the current cell: left
      // closed, and reported as handled so that Qt does not warn.
      case AllEditTriggers: return true;
      default: return false;
    }
    return InputGridView::edit(index, trigger, event);
  }
};

}  // namespace

// ---- Arbitrary loads ------------------------------------------------------------------------

ArbitraryLoadsWindow2D::ArbitraryLoadsWindow2D(const LoadWindowsContext& c,
                                               BeamLoadChooserLink* chooser, QWidget* parent)
    : QWidget(parent), c_(c) {
  setObjectName("arbitraryLoads2D");
  // An accepted close deletes the window and its model with it, which is why closeEvent has to
  // withdraw the chooser's pointer first.
  setAttribute(Qt::WA_DeleteOnClose);
  setToolTip(TextQ(2996));
  // The model is made before the widgets, since the view is built on its grid and the handlers
  // below call it.
  model_ = std::make_unique<ArbitraryLoadsWindowModel>(c.job, c.state, c.ui,
                                                       ProgramLoadWindowEnvironment(chooser));
  view_ = new ArbitraryGridView(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  const int widths[] = {47, 48, 49, 48, 44, 45};
  // The given widths, widened where this font needs more room for a caption
  // or a number.
  const QFontMetrics metrics(view_->font());
  const InputGrid& grid = model_->Grid();
  for (int col = 0; col < ArbitraryLoadsWindowModel::ColumnCount; ++col) {
    // Six columns have a given width and further ones start at 64. The two heading rows and the
    // first data row can widen a column: a 45 pixel caption plus the margin of 12 turns 48 into
    // 57.
    int width = col < 6 ? widths[col] : 64;
    for (int row = 0; row < std::min(grid.RowCount(), 3); ++row)
      width = std::max(width, metrics.horizontalAdvance(Q(grid.Cell(col, row)).trimmed()) + 12);
    view_->setColumnWidth(col, width);
  }
  view_->generalHint = [] { return TextQ(2997); };
  view_->cellHint = [this](int col, int row) -> std::optional<QString> {
    return Q(model_->GridHint(col, row));
  };
  UndoRedoKeys(*view_, *model_, [this] { Refresh(); });
  view_->onEnter = [this] { model_->RefreshGrid(); };
  // A wind result dragged from the wind-load window.
  view_->externalDropType = QLatin1String(LoadValueMimeType);
  view_->acceptsExternalDrop = [this](int col, int row) { return model_->AcceptsDrop(col, row); };
  // The dropped bytes are not used here; the model is told only which cell received the drop.
  view_->onExternalDropAt = [this](const QByteArray&, int col, int row) {
    model_->DropWindValue(col, row);
    Refresh();
  };
  // Qt passes the row first, whereas the model's calls take the column first.
  connect(view_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    if (!model_->Grid().IsDataCell(col, row)) return;
    if (col != ArbitraryLoadsWindowModel::FlagColumn) return;
    // DoubleClick takes no cell, so the model has to be told beforehand which one is meant.
    model_->EditorOpened(col, row);
    model_->DoubleClick();
    Refresh();
  });
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label2");
  // A label does not paint its own background by default, so without this the yellow set below
  // would not show.
  caseLabel_->setAutoFillBackground(true);
  QPalette yellow = caseLabel_->palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 144));
  caseLabel_->setPalette(yellow);
  allGlobal_ = new QRadioButton(TextQ(473), this);
  allGlobal_->setObjectName("RadioButton1");
  allLocal_ = new QRadioButton(TextQ(474), this);
  allLocal_->setObjectName("RadioButton2");
  // Qt would otherwise keep one of the two buttons checked; with this off, Refresh can show both
  // unchecked when neither state applies to the whole grid.
  for (QRadioButton* r : {allGlobal_, allLocal_}) r->setAutoExclusive(false);
  connect(allGlobal_, &QRadioButton::pressed, this, [this] {
    model_->AllGlobal();
    Refresh();
  });
  connect(allLocal_, &QRadioButton::pressed, this, [this] {
    model_->AllLocal();
    Refresh();
  });
  const EditButtons edit = MakeEditButtons(this, *model_, [this] { Refresh(); });
  undo_ = edit.undo;
  redo_ = edit.redo;
  paste_ = edit.paste;
  const DialogButtons dialog = BeamLoadDialogButtons(this, *model_, [this] { Refresh(); });
  BindHelp(dialog.help, HelpTopic::ArbitraryLoads2D);
  auto* wind = LoadWindowButton(this, "BitBtn6", TextQ(4274));
  // The opener is looked up at each click, and an empty one makes the click do nothing.
  connect(wind, &QPushButton::clicked, this, [this] {
    if (const auto& open = ProgramLoadGeneratorOpeners().wind) open(this);
  });
  auto* copy = LoadWindowButton(this, "BitBtn24", TextQ(4467));
  copy->setToolTip(TextQ(4470));
  connect(copy, &QPushButton::clicked, this,
          [this] { OpenBeamLoadCopyWindow(c_.job, c_.ui, c_.host, this); });
  // The copy window opened from here goes first, so it does not outlast the window it belongs to.
  model_->onClose = [this] {
    CloseBeamLoadCopyWindowOf(this);
    CloseWindowFrame(this);
  };

  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(TextQ(2998), this));
  head->addWidget(caseLabel_);
  head->addStretch();
  head->addWidget(undo_);
  head->addWidget(redo_);
  head->addWidget(edit.toSheet);
  head->addWidget(paste_);
  auto* options = new QHBoxLayout;
  options->addWidget(allGlobal_);
  options->addWidget(allLocal_);
  options->addStretch();
  options->addWidget(new QLabel(TextQ(436), this));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {dialog.ok, dialog.cancel, dialog.help, wind, copy}) buttons->addWidget(b);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(head);
  all->addWidget(view_, 1);
  all->addLayout(options);
  all->addLayout(buttons);
  resize(1000, 480);
  // Has to come last, as Refresh uses the label, the radio buttons and the edit buttons without
  // testing them for null.
  Refresh();
}

// Members are destroyed before the QWidget base deletes remaining children. The grid view is
// therefore deleted here, while the model whose grid it shows still exists.
ArbitraryLoadsWindow2D::~ArbitraryLoadsWindow2D() {
  DeleteSatellitesAndGridViews(this);
  CloseBeamLoadCopyWindowOf(this);
  // Compared first so that a newer window already recorded in the pointer is not forgotten when an
  // older one goes.
  if (arbitraryLoads2D == this) arbitraryLoads2D = nullptr;
}

void ArbitraryLoadsWindow2D::Refresh() {
  setWindowTitle(Q(model_->Caption()));
  view_->RefreshAll();
  // The flag colours are data of the cells.
  const int flag = ArbitraryLoadsWindowModel::FlagColumn;
  // Rows 0 and 1 are headings. The colours are set after RefreshAll so that they match the texts
  // just shown, and the empty brush returns a cell to the default colour when its flag is no
  // longer red or green.
  for (int row = 2; row < view_->rowCount(); ++row) {
    QTableWidgetItem* cell = view_->item(row, flag);
    if (!cell) continue;
    switch (model_->CellTextColour(flag, row)) {
      case ArbitraryLoadsWindowModel::TextColour::Red: cell->setForeground(QColor(255, 0, 0)); break;
      case ArbitraryLoadsWindowModel::TextColour::Green: cell->setForeground(QColor(0, 128, 0)); break;
      default: cell->setForeground(QBrush());
    }
  }
  caseLabel_->setText(Q(model_->CaseLabel()));
  // Setting the check marks from code does not emit pressed, so this cannot start AllGlobal or
  // AllLocal again.
  allGlobal_->setChecked(model_->AllGlobalChecked());
  allLocal_->setChecked(model_->AllLocalChecked());
  undo_->setEnabled(model_->CanUndo());
  redo_->setEnabled(model_->CanRedo());
  paste_->setEnabled(model_->PasteEnabled());
}

bool ArbitraryLoadsWindow2D::event(QEvent* e) {
  FollowActivation(this, e, model_.get(), [this] { Refresh(); });
  return QWidget::event(e);
}

void ArbitraryLoadsWindow2D::closeEvent(QCloseEvent* event) {
  // The model may refuse the close; the window then stays open with all its links intact.
  if (!model_->RequestClose()) {
    event->ignore();
    return;
  }
  CloseBeamLoadCopyWindowOf(this);
  // The chooser may already be gone. If it exists, it must drop its pointer to the model before
  // the accepted close destroys that model.
  if (beamLoadChooser2D)
    beamLoadChooser2D->Model().SetWindow(ArbitraryLoadsWindowModel::ChooserKind, nullptr);
  if (arbitraryLoads2D == this) arbitraryLoads2D = nullptr;
  event->accept();
}

// Returns false for any other kind, without creating anything, so the caller can tell that the
// kind was not handled here. The global pointer and the chooser's link are set before the host
// places the window, so both are ready when it appears.
bool OpenArbitraryLoadWindow2D(int kind, const LoadWindowsContext& c, BeamLoadChooserModel& chooser) {
  if (kind != ArbitraryLoadsWindowModel::ChooserKind) return false;
  auto* f = new ArbitraryLoadsWindow2D(c, &chooser);
  arbitraryLoads2D = f;
  chooser.SetWindow(kind, &f->Model());
  c.host.PlaceChildWindow(f);
  return true;
}

void CloseArbitraryLoadWindow2D() {
  if (arbitraryLoads2D) CloseWindowFrame(arbitraryLoads2D);
}

}  // namespace quorv
