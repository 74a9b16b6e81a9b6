/*
 * Lays out and runs the common window of the beam-load grids, leaving all load data in a
 * LoadGridWindowModel. Build creates the widgets and connects them; a user action typically calls
 * the model and then Refresh, which reads the texts, lists and enabled states back from it. A
 * derived window calls Build once in its constructor, before any Refresh, and supplies the
 * generation window through virtual methods. Activation of the surrounding MDI frame is turned
 * into private events, which the window handles in event().
 */
#include "loads2d/ui/load_grid_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QVariant>
#include <QVBoxLayout>

#include "loads2d/load_window_services.h"
#include "grids/ui/count_box_wiring.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/load_window_parts.h"
#include "grids/ui/window_frame.h"
#include "loads2d/ui/load_windows_2d.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

namespace {

// The conversion cells show a push button, pressed while the row's
// conversion is on and greyed while the conversion option is off.
class ConversionButtonDelegate : public QStyledItemDelegate {
 public:
  // Holds the model by reference, so the view that owns the delegate must be deleted before the
  // model.
  ConversionButtonDelegate(LoadGridWindowModel& model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}
  // Only draws: there is no real button in the cell, and presses arrive through the view's
  // cellPressed signal.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row(), col = index.column();
    if (row < 2) {
      // The caption rows keep the fixed cells' colour.
      painter->fillRect(option.rect, QColor(192, 192, 192));
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // Loads start at grid row 2. With a Count of 3, rows 2 to 4 get a button, while row 5 gives 5
    // - 2 = 3 and is left unpainted.
    if (row - 2 >= model_.Working(model_.CurrentCase()).Count) return;
    painter->fillRect(option.rect, QColor(224, 224, 224));
    QStyleOptionButton button;
    // Leaves 2 pixels at the left and right and 1 above and below, so a cell of 60 by 20 holds a
    // button of 56 by 18.
    button.rect = option.rect.adjusted(2, 1, -2, -1);
    // The model is given the grid row, caption rows included, not the load index used in the count
    // test.
    const bool pressed = col == model_.HorizontalColumn() ? model_.HorizontalPressed(row)
                                                          : model_.VerticalPressed(row);
    button.state = pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    // Without this flag the style draws the button greyed, while its sunken or raised state still
    // shows.
    if (model_.ConversionOn()) button.state |= QStyle::State_Enabled;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style) style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
  }

 private:
  LoadGridWindowModel& model_;
};

}  // namespace

// The static locals register both types once, on the first call, so later calls return the same
// numbers and event types can be compared across windows.
QEvent::Type FrameActivationEvent(bool active) {
  static const auto activated = static_cast<QEvent::Type>(QEvent::registerEventType());
  static const auto deactivated = static_cast<QEvent::Type>(QEvent::registerEventType());
  return active ? activated : deactivated;
}

// Does nothing until the window sits in an MDI frame, so it has to be called again once it has
// been placed.
void WatchFrameActivation(QWidget* window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (frame == nullptr) return;
  static const char* const watched = "quorvWatchedFrame";
  // The frame already watched is remembered in a property, so repeated calls do not connect twice
  // and deliver each change twice. A move to another frame is connected anew.
  if (window->property(watched).value<QObject*>() == frame) return;
  window->setProperty(watched, QVariant::fromValue<QObject*>(frame));
  // Sent as an event, so that a window whose own part is already gone in
  // its destruction no longer handles it.
  QObject::connect(frame, &QMdiSubWindow::windowStateChanged, window,
                   [window](Qt::WindowStates before, Qt::WindowStates now) {
                     const bool was = before.testFlag(Qt::WindowActive);
                     const bool is = now.testFlag(Qt::WindowActive);
                     // The signal also reports minimising and maximising. Maximising an active
                     // window gives was = is = true and is dropped; only a flip of the active flag
                     // goes on.
                     if (was == is) return;
                     QEvent event(FrameActivationEvent(is));
                     // sendEvent handles the event before it returns, which is why it can live on
                     // the stack.
                     QCoreApplication::sendEvent(window, &event);
                   });
}

bool BehindAnotherDocumentWindow(const QWidget* window) {
  const auto* frame = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
  // Also true when the area has no active window at all, since null differs from the frame. A
  // window outside an MDI area gives false.
  return frame != nullptr && frame->mdiArea() != nullptr && frame->mdiArea()->activeSubWindow() != frame;
}

QPushButton* LoadWindowButton(QWidget* parent, const char* name, const QString& text) {
  return NamedButton(parent, text, name);
}

EditButtons MakeEditButtons(QWidget* w, std::function<void()> undo, std::function<void()> redo,
                            std::function<void()> toSheet, std::function<void()> paste,
                            std::function<void()> refresh) {
  EditButtons b{LoadWindowButton(w, "UndoButton", TextQ(4349)),
                LoadWindowButton(w, "RedoButton", TextQ(4348)),
                LoadWindowButton(w, "NaarExcel", "XLS >"), LoadWindowButton(w, "VanExcel", "< XLS")};
  b.undo->setToolTip(TextQ(4349) + " (cltr-Z)");
  b.redo->setToolTip(TextQ(4348) + " (cltr-Y)");
  b.toSheet->setToolTip(TextQ(4403));
  b.paste->setToolTip(TextQ(4404));
  // The action and the refresh are copied into each connection, because the parameters are gone
  // when the buttons are first clicked. Refresh comes second so that it shows the result of the
  // action, such as whether another undo is possible.
  auto wire = [refresh, w](QPushButton* button, std::function<void()> action) {
    QObject::connect(button, &QPushButton::clicked, w, [action, refresh] {
      action();
      refresh();
    });
  };
  wire(b.undo, undo);
  wire(b.redo, redo);
  wire(b.toSheet, toSheet);
  wire(b.paste, paste);
  return b;
}

LoadGridWindow::LoadGridWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
}

LoadGridWindow::~LoadGridWindow() = default;

// Keeps only a pointer to the model, which the derived class owns and must keep alive until the
// view and the handlers here are gone.
void LoadGridWindow::Build(LoadGridWindowModel& model, const LoadGridWindowTexts& texts) {
  grid_ = &model;
  setObjectName(texts.objectName);
  setToolTip(TextQ(texts.windowHint));
  view_ = new InputGridView(model.Grid(), this);
  view_->setObjectName("StringGrid1");
  for (std::size_t i = 0; i < texts.widths.size(); ++i)
    view_->setColumnWidth(static_cast<int>(i), texts.widths[i]);
  view_->generalHint = [] { return TextQ(434); };
  view_->cellHint = [this](int col, int row) -> std::optional<QString> {
    return Q(grid_->GridHint(col, row));
  };
  UndoRedoKeys(*view_, *grid_, [this] { Refresh(); });
  // A result dragged from the wind or snow window.
  view_->externalDropType = QLatin1String(LoadValueMimeType);
  view_->acceptsExternalDrop = [this](int col, int row) { return grid_->AcceptsDrop(col, row); };
  // The dropped bytes are ignored; the model is told only which cell was hit.
  view_->onExternalDropAt = [this](const QByteArray&, int col, int row) {
    grid_->DropGeneratorValue(col, row);
    Refresh();
  };
  view_->onEnter = [this] {
    // What was typed before the focus left the grid is kept, then the grid
    // is rebuilt from the working copy.
    grid_->FormDeactivate();
    grid_->RefreshGrid();
    Refresh();
  };
  view_->cellColour = [this](int col, int row) -> std::optional<QColor> {
    switch (grid_->CellColourAt(col, row)) {
      case LoadGridWindowModel::CellColour::Silver: return QColor(192, 192, 192);
      case LoadGridWindowModel::CellColour::Lime: return QColor(0, 255, 0);
      case LoadGridWindowModel::CellColour::LightGrey: return QColor(224, 224, 224);
      default: return QColor(Qt::white);
    }
  };
  if (model.HasConversion()) {
    // A view does not take ownership of a delegate set for a column, so the view is made its
    // parent. One delegate serves both columns and tells them apart by index.
    auto* buttons = new ConversionButtonDelegate(model, view_);
    view_->setItemDelegateForColumn(model.HorizontalColumn(), buttons);
    view_->setItemDelegateForColumn(model.VerticalColumn(), buttons);
  }
  connect(view_, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    grid_->DoubleClick();
    Refresh();
  });
  // Qt reports the row first while the model takes the column first, hence the swapped arguments.
  // Presses outside the two conversion columns are left to the view.
  connect(view_, &QTableWidget::cellPressed, this, [this](int row, int col) {
    if (grid_->HasConversion() &&
        (col == grid_->HorizontalColumn() || col == grid_->VerticalColumn())) {
      grid_->PressConversion(col, row);
      Refresh();
    }
  });
  count_ = new CountBox(this);
  count_->Edit()->setToolTip(TextQ(texts.countHint));
  WireCountBox(
      count_, model,
      [this](bool modified) {
        // The count is committed first, as it can change the number of rows that RefreshGrid then
        // rebuilds.
        grid_->CountBoxExit(modified);
        grid_->RefreshGrid();
      },
      [this] { Refresh(); });
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label2");
  beamsLabel_ = new QLabel(this);
  beamsLabel_->setObjectName("Label5");
  insert_ = new QComboBox(this);
  insert_->setObjectName("ComboBox1");
  delete_ = new QComboBox(this);
  delete_->setObjectName("ComboBox2");
  // The activated signal comes only from a choice by the user. Refresh clears and refills these
  // boxes, and with currentIndexChanged it would trigger an insertion and call itself again.
  connect(insert_, &QComboBox::activated, this, [this](int i) {
    grid_->InsertChosen(i);
    Refresh();
  });
  connect(delete_, &QComboBox::activated, this, [this](int i) {
    grid_->DeleteChosen(i);
    Refresh();
  });
  allGlobal_ = new QRadioButton(TextQ(texts.allGlobal), this);
  allGlobal_->setObjectName("RadioButton1");
  allLocal_ = new QRadioButton(TextQ(texts.allLocal), this);
  allLocal_->setObjectName("RadioButton2");
  // Uses clicked and not toggled for the same reason: Refresh calls setChecked, which emits
  // toggled but not clicked.
  connect(allGlobal_, &QRadioButton::clicked, this, [this] {
    grid_->AllGlobal();
    Refresh();
  });
  connect(allLocal_, &QRadioButton::clicked, this, [this] {
    grid_->AllLocal();
    Refresh();
  });
  if (model.HasConversion()) {
    conversion_ = new QCheckBox(TextQ(476), this);
    conversion_->setObjectName("CheckBox1");
    conversion_->setToolTip(TextQ(477));
    connect(conversion_, &QCheckBox::toggled, this, [this](bool on) {
      grid_->SetConversionOn(on);
      // A repaint is enough here, as the delegate reads ConversionOn each time it draws.
      view_->viewport()->update();
    });
  }
  auto* equalRow = new QHBoxLayout;
  for (std::size_t v = 0; v < texts.equalNames.size(); ++v) {
    auto* b = LoadWindowButton(this, texts.equalNames[v], TextQ(437));
    b->setToolTip(TextQ(438));
    // The index is captured by value because the loop variable is gone by the time of the click.
    // It tells the model which of the equal buttons was pressed.
    connect(b, &QPushButton::clicked, this, [this, v] {
      grid_->Equal(static_cast<int>(v));
      grid_->RefreshGrid();
      Refresh();
    });
    equal_.push_back(b);
    equalRow->addWidget(b);
  }
  equalRow->addStretch();
  equalRow->addWidget(new QLabel(TextQ(436), this));
  const EditButtons edit = MakeEditButtons(this, model, [this] { Refresh(); });
  undo_ = edit.undo;
  redo_ = edit.redo;
  paste_ = edit.paste;
  const DialogButtons dialog = BeamLoadDialogButtons(this, *grid_, [this] { Refresh(); });
  generation_ = LoadWindowButton(this, "BitBtn4", TextQ(429));
  connect(generation_, &QPushButton::clicked, this, [this] {
    OpenGeneration();
    Refresh();
  });
  // Lets the model close its window. The generation window goes first, since it works on this
  // window's model.
  model.onClose = [this] {
    CloseOwned();
    CloseWindowFrame(this);
  };

  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(TextQ(texts.caseLabel), this));
  head->addWidget(caseLabel_);
  head->addWidget(new QLabel(TextQ(433), this));
  head->addWidget(beamsLabel_);
  head->addStretch();
  head->addWidget(undo_);
  head->addWidget(redo_);
  head->addWidget(edit.toSheet);
  head->addWidget(paste_);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(TextQ(texts.countLabel), this));
  countRow->addWidget(count_);
  countRow->addWidget(new QLabel(TextQ(430), this));
  countRow->addWidget(insert_);
  countRow->addWidget(new QLabel(TextQ(431), this));
  countRow->addWidget(delete_);
  countRow->addStretch();
  auto* options = new QHBoxLayout;
  options->addWidget(allGlobal_);
  options->addWidget(allLocal_);
  // Kinds without a global column have no all-global and all-local choice.
  allGlobal_->setVisible(model.Spec().HasGlobalColumn());
  allLocal_->setVisible(model.Spec().HasGlobalColumn());
  // A text number of 0 means that the kind has no axes label.
  if (texts.axesLabel) {
    auto* axes = new QLabel(TextQ(texts.axesLabel), this);
    axes->setObjectName("Label10");
    options->addWidget(axes);
  }
  if (conversion_) options->addWidget(conversion_);
  options->addStretch();
  // Kept as a member without a closing stretch, so that derived windows can add their own buttons
  // and then the stretch.
  buttons_ = new QHBoxLayout;
  for (QPushButton* b : {dialog.ok, dialog.cancel, generation_, dialog.help}) buttons_->addWidget(b);
  auto* all = new QVBoxLayout(this);
  all->addLayout(head);
  all->addWidget(view_, 1);
  all->addLayout(equalRow);
  all->addLayout(countRow);
  all->addLayout(options);
  all->addLayout(buttons_);
  // The column widths plus 40, but at least 820. The block widths add up to 835 and give 875; the
  // point widths add up to 558, and 598 is raised to 820.
  int width = 40;
  for (int w : texts.widths) width += w;
  resize(std::max(width, 820), 460);
}

void LoadGridWindow::Refresh() {
  setWindowTitle(Q(grid_->Caption()));
  view_->RefreshAll();
  caseLabel_->setText(Q(grid_->CaseLabel()));
  beamsLabel_->setText(Q(grid_->BeamCountLabel()));
  // Text being typed in the count box is not overwritten; it is left until the box has lost the
  // focus.
  if (!count_->Edit()->hasFocus()) count_->Edit()->setText(Q(grid_->CountBoxText()));
  QStringList positions;
  for (const auto& p : grid_->PositionList()) positions << Q(p);
  for (QComboBox* box : {insert_, delete_}) {
    box->clear();
    box->addItems(positions);
    // No entry stays selected, so the box shows no position as chosen after an insertion or
    // deletion has been carried out.
    box->setCurrentIndex(-1);
  }
  // Exclusive radio buttons refuse to uncheck the one that is on. With this off, both can be
  // cleared when the model reports neither all global nor all local.
  allGlobal_->setAutoExclusive(false);
  allLocal_->setAutoExclusive(false);
  allGlobal_->setChecked(grid_->AllGlobalChecked());
  allLocal_->setChecked(grid_->AllLocalChecked());
  if (conversion_) conversion_->setEnabled(grid_->ConversionAllowed());
  for (QPushButton* b : equal_) b->setEnabled(grid_->EqualButtonsEnabled());
  undo_->setEnabled(grid_->CanUndo());
  redo_->setEnabled(grid_->CanRedo());
  paste_->setEnabled(grid_->PasteEnabled());
  // Greyed while a generation window is open, even if the model would allow generation.
  generation_->setEnabled(!GenerationOpen() && grid_->GenerationEnabled());
}

bool LoadGridWindow::event(QEvent* e) {
  // Runs for every event, and the event then still goes to QWidget, whatever was done with it
  // here.
  FollowActivation(this, e, grid_, [this] { Refresh(); });
  return QWidget::event(e);
}

void LoadGridWindow::closeEvent(QCloseEvent* event) {
  // A refusal leaves everything in place: the generation window, the registration with the chooser
  // and the global pointer are touched only once closing is certain.
  if (!grid_->RequestClose()) {
    event->ignore();
    return;
  }
  CloseOwned();
  // Takes the model out of the chooser before it is deleted, so no dangling pointer stays behind.
  // The chooser may itself be gone already, hence the test.
  if (beamLoadChooser2D) beamLoadChooser2D->Model().SetWindow(grid_->Spec().Kind(), nullptr);
  // Deletion follows later from the event loop, so the global pointer is cleared now and lookups
  // no longer find a window that is closing.
  Forget();
  event->accept();
}

}  // namespace quorv
