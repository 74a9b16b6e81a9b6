/*
 * Runs the input window for the distributed beam loads of a 3D job, together with its grid view
 * and the commands that open it. Mouse and button input goes to a DistributedLoadsWindow3D model,
 * which holds the grid and the history; the model reports back through callbacks that update the
 * tabs, radio buttons, conversion switches and history buttons. The constructor makes the model
 * first, then the callbacks, then the controls, and FormCreate fills them for the job. One window
 * is open at a time, tracked by a global pointer that the generator and copy windows are closed
 * along with.
 */
#include "loads3d/ui/distributed_loads_form_3d.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/beam_load_copy_window.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_window.h"
#include "grids/ui/load_window_parts.h"
#include "host/beam_load_chooser_link.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "loads2d/load_window_services.h"
#include "loads3d/ui/beam_load_chooser_3d.h"
#include "loads3d/ui/distributed_load_generator_form_3d.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"

namespace quorv {

// Closing and the destructor clear this only while it still names the window in question, so a
// window that has already taken its place is kept.
QPointer<DistributedLoadInputWindow3D> distributedLoadInput3D;

namespace {

// Paired by index with EqualNames: Button22 goes with column 2 and Button9 with column 16. Both
// arrays must change together, and the column is what EqualButton receives.
constexpr std::array<int, 10> EqualColumns = {2, 3, 4, 6, 7, 8, 9, 14, 15, 16};
constexpr std::array<const char*, 10> EqualNames = {"Button22", "Button1", "Button2", "Button3",
                                                    "Button4",  "Button5", "Button6", "Button7",
                                                    "Button8",  "Button9"};

// The same range, 11 to 13, is used where the delegates are set, and the delegate turns it into
// switch numbers 0 to 2 by subtracting 11.
bool IsConversionCol(int col) { return col >= 11 && col <= 13; }

// The conversion columns: the headers in the option's colour, and in the
// data rows the push-button picture, pressed while the beam's switch is on
// and disabled while the option is off.
class ConversionCellDelegate : public QStyledItemDelegate {
 public:
  // The view is the parent and deletes the delegate, which keeps only a reference to the model, so
  // the model must live longer than the view.
  ConversionCellDelegate(DistributedLoadsWindow3D& model, QWidget* view)
      : QStyledItemDelegate(view), model_(model), view_(view) {}

  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return nullptr;  // never edited
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int col = index.column(), row = index.row();
    if (row < DistributedLoadsWindow3D::FirstRow) {
      painter->fillRect(option.rect, QColor(192, 192, 192));
      painter->setPen(model_.ConversionOption() ? QColor(Qt::yellow) : QColor(Qt::black));
      painter->drawText(option.rect.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        Q(model_.Grid().Cell(col, row)));
      return;
    }
    painter->fillRect(option.rect, QColor(224, 224, 224));
    QStyleOptionButton button;
    // The picture is 22 wide and leaves 2 pixels above and below: a cell 30 high gives 26. Below a
    // cell height of 12 it stays at 8, so it never shrinks to nothing.
    const QSize size(22, std::max(option.rect.height() - 4, 8));
    button.rect = QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
    // The grid's row and column become the model's beam and switch indexes: row 5, column 12 asks
    // for beam index 4 and switch 1.
    const bool on = model_.ConversionSwitch(model_.CurrentCase(), row - 1, col - 11);
    button.state = on ? QStyle::State_Sunken : QStyle::State_Raised;
    if (model_.ConversionOption()) button.state |= QStyle::State_Enabled;
    button.palette = view_->palette();
    button.palette.setColor(QPalette::Button, QColor(Qt::yellow));
    view_->style()->drawControl(QStyle::CE_PushButton, &button, painter, view_);
  }

 private:
  DistributedLoadsWindow3D& model_;
  QWidget* view_;
};

}  // namespace

// ---- The grid --------------------------------------------------------------------------------------

DistLoadGridView3D::DistLoadGridView3D(DistributedLoadsWindow3D& model, QWidget* parent)
    : RowDragGridView3D(model.Grid(), parent), model_(model) {
  // These hooks hand the base view's drag and drop decisions to the model, so the view itself
  // holds no rules about which rows may be moved.
  dragArmed = [this] { return model_.DragArmed(); };
  acceptsDrop = [this](int col, int row, bool same) { return model_.AcceptsDrop(col, row, same); };
  drop = [this](int col, int row, bool same) { model_.Drop(col, row, same); };
  doubleClick = [this] { model_.DoubleClick(); };
  for (int c = 11; c <= 13; ++c) setItemDelegateForColumn(c, new ConversionCellDelegate(model, this));
  // The header and number-column test comes first, so the header cells of the green columns stay
  // grey.
  cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < DistributedLoadsWindow3D::FirstRow || col == 0) return QColor(192, 192, 192);
    if (col == 1 || col == 5 || col == DistributedLoadsWindow3D::ColLength)
      return QColor(0, 128, 0);
    return QColor(Qt::white);
  };
  cellHint = [this](int col, int row) -> std::optional<QString> {
    return Q(model_.CellHint(col, row));
  };
}

void DistLoadGridView3D::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  // A press beside the cells is passed on too, as column -1 and row -1, so the model must accept
  // these values.
  const int col = at.isValid() ? at.column() : -1, row = at.isValid() ? at.row() : -1;
  model_.MouseDown(col, row);
  // MouseDown may arm a row drag for whichever button was pressed; a right press must not start
  // one, so the drag is disarmed after that call.
  if (event->button() == Qt::RightButton) model_.DisarmDrag();
  model_.GridClick();
  if (event->button() == Qt::LeftButton && IsConversionCol(col)) {
    model_.ConversionCellClick(col, row);
    // The delegate paints the switch from the model, so a repaint is enough to show its new state.
    viewport()->update();
  }
  // The base view comes last because it asks dragArmed, and the model has settled that answer only
  // by now.
  RowDragGridView3D::mousePressEvent(event);
}

void DistLoadGridView3D::mouseDoubleClickEvent(QMouseEvent* event) {
  // Two quick clicks on a conversion switch are two presses: on and off
  // again, not one toggle that leaves the load converted.
  const QModelIndex at = indexAt(event->position().toPoint());
  if (at.isValid() && IsConversionCol(at.column())) {
    // Qt delivers the second press of a double click as a double-click event instead of a press,
    // so it is rebuilt here as a press at the same position and with the same buttons.
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers());
    mousePressEvent(&press);
    return;
  }
  // This goes straight to QTableWidget, past the row-drag view, and the model is told of the
  // double click directly afterwards.
  QTableWidget::mouseDoubleClickEvent(event);
  model_.DoubleClick();
}

// ---- The window ----------------------------------------------------------------------------------

namespace {

GridWindowOptions3D DistributedLoadOptions() {
  GridWindowOptions3D o;
  o.menuItem = "Staafbelastingen1";
  o.undoKeys = false;  // the window acts on Ctrl+Z / Ctrl+Y itself, on key release
  return o;
}

}  // namespace

DistributedLoadInputWindow3D::DistributedLoadInputWindow3D(Job& job, ProgramState& state,
                                                           UserInterface& ui, InputWindowHost& host,
                                                           DistLoadsFormLinks3D links,
                                                           QWidget* parent)
    : GridWindow3D(job, state, ui, host, DistributedLoadOptions(), parent), links_(links) {
  setObjectName("distributedLoadInput3D");
  // The lambda below keeps this pointer and asks the host anew at each call, so the host must
  // outlive the model.
  InputWindowHost* h = &host;
  model_ = std::make_unique<DistributedLoadsWindow3D>(
      job, state,
      DistLoadsWindowLinks3D{ui, host.Items(), View3D(), links.drops, links.sheet,
                             [h] { return h->PortalToolOpen() || h->PlaneToolOpen(); }});
  // The callbacks are set before BuildControls has made a single control. This is why they, and
  // the methods they call, test the control pointers before using them.
  model_->onRadiosChanged = [this] { ShowRadios(); };
  model_->onConversionChanged = [this] { ShowConversionState(); };
  model_->onHistoryChanged = [this] { ShowHistoryButtons(); };
  model_->onCaseShown = [this] {
    const int c = model_->CurrentCase();
    // Set before the tab bar is touched, so the tab handler takes this index for the case already
    // shown and does not choose it again.
    shownTab_ = c;
    if (tabs_ && tabs_->currentIndex() != c) {
      // Blocked so that following the model does not look like a tab picked by the user; the
      // earlier blocking state is put back afterwards.
      const bool blocked = tabs_->blockSignals(true);
      tabs_->setCurrentIndex(c);
      tabs_->blockSignals(blocked);
    }
    if (cases_) cases_->setCurrentIndex(c);
    if (caseLabel_) caseLabel_->setText(Q(model_->CaseLabel()));
    if (tabs_) {
      // Without a hint from the model the tab bar keeps the tooltip it had.
      if (const std::optional<std::string> hint = model_->TabHint()) tabs_->setToolTip(Q(*hint));
    }
    ShowHistoryButtons();
    if (view_) view_->viewport()->update();
    // The generator reads its case from this window's tab bar, so its label may be refreshed only
    // after the tab has been set above.
    if (distributedLoadGeneration3D) distributedLoadGeneration3D->FormActivate();
  };
  BuildControls();
  // Installed on the application, the filter sees events for other objects too, such as a key
  // released in a child control. That is why eventFilter tests `watched`, and why the destructor
  // must remove the filter.
  qApp->installEventFilter(this);
  SetOpenCopyOwner(Kind::Distributed3D, this);
}

DistributedLoadInputWindow3D::~DistributedLoadInputWindow3D() {
  qApp->removeEventFilter(this);
  // The grid view and its delegates refer to the model. C++ destroys the members, the model among
  // them, before the QWidget base deletes its remaining children, so the views have to go here,
  // while the model still exists.
  DeleteSatellitesAndGridViews(this);
  view_ = nullptr;
  ClearOpenCopyOwner(this);
  CloseBeamLoadCopyWindowOf(this);
  if (distributedLoadInput3D == this) distributedLoadInput3D = nullptr;
}

void DistributedLoadInputWindow3D::BuildControls() {
  setWindowTitle(TextQ(3584));
  resize(1180, 560);

  caseTabs_ = MakeCaseTabs(this, "ComboBox1");
  tabs_ = caseTabs_.tabs;
  cases_ = caseTabs_.cases;
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    // shownTab_ is the case last shown, so a tab set from the model is ignored, as is the -1 of an
    // empty tab bar.
    if (index >= 0 && index != shownTab_) ChooseCase(index);
  });
  auto* caseTitle = new QLabel(TextQ(2575), this);
  caseTitle->setObjectName("Label2");
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label3");

  view_ = new DistLoadGridView3D(*model_, this);
  view_->setObjectName("StringGrid1");
  view_->onEnter = [this] { RefreshGrid(); };
  view_->setColumnWidth(0, 48);
  for (int c = 1; c < DistributedLoadsWindow3D::ColCount; ++c)
    view_->setColumnWidth(c, c == 1 || c == 5 || c == 9 ? 58 : 76);

  equalStrip_ = new QWidget(this);
  equalStrip_->setObjectName("EqualButtons");
  equal_ = MakeEqualStrip(equalStrip_, EqualNames, EqualColumns, 7,
                          [this](int col) { model_->EqualButton(col); });
  equalStrip_->installEventFilter(this);
  // The button strip lies outside the grid and does not scroll with it, so its buttons are placed
  // again whenever the columns move sideways.
  connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { PlaceEqualButtons(); });

  allGlobal_ = new QRadioButton(TextQ(528), this);
  allGlobal_->setObjectName("RadioButton1");
  allLocal_ = new QRadioButton(TextQ(529), this);
  allLocal_->setObjectName("RadioButton2");
  for (QRadioButton* r : {allGlobal_, allLocal_}) {
    r->setAutoExclusive(false);  // both may be off: the case mixes global and local beams
    r->installEventFilter(this);
    connect(r, &QRadioButton::clicked, this, [this, r] { model_->SetAllAxes(r == allGlobal_); });
  }
  conversion_ = new QCheckBox(TextQ(476), this);
  conversion_->setObjectName("CheckBox1");
  conversion_->setToolTip(TextQ(477));
  connect(conversion_, &QCheckBox::toggled, this,
          [this](bool on) { model_->SetConversionOption(on); });
  conversionLabel_ = new QLabel(TextQ(3583), this);
  conversionLabel_->setObjectName("Label1");

  const UndoRedoButtons undoRedo = MakeUndoRedoPair(this, true);
  undo_ = undoRedo.undo;
  redo_ = undoRedo.redo;
  connect(undo_, &QPushButton::clicked, this, [this] { UndoButtonClick(); });
  connect(redo_, &QPushButton::clicked, this, [this] { RedoButtonClick(); });

  QPushButton* paste = nullptr;
  QLayout* sheet = SheetButtons(
      [this] {
        model_->NaarExcelClick();
        // Found by name because `paste` is a local variable that this same SheetButtons call
        // fills, after the lambda has been made; it no longer exists when the button is clicked.
        if (QPushButton* from = findChild<QPushButton*>("VanExcel")) from->setEnabled(model_->PasteEnabled());
      },
      [this] {
        model_->VanExcelClick();
        view_->RefreshAll();
        // The callback is run by hand so that the radio buttons are read from the model again
        // after the paste.
        if (model_->onRadiosChanged) model_->onRadiosChanged();
      },
      paste);
  // All worksheets at once: one per base case.
  if (auto* toSheet = findChild<QPushButton*>("NaarExcel")) toSheet->setToolTip(TextQ(4403));
  paste->setToolTip(TextQ(4404));
  // The generation, copy, snow and wind windows come later.
  const auto later = [this](const char* name, int textNo, int hintNo) {
    auto* b = new QPushButton(TextQ(textNo), this);
    b->setObjectName(name);
    if (hintNo) b->setToolTip(TextQ(hintNo));
    b->setEnabled(false);
    return b;
  };
  // The helper returns a disabled button, so each of the four made with it is enabled separately
  // once it exists. A hint number of 0 means no tooltip.
  QPushButton* generation = later("BitBtn3", 429, 0);
  generation->setEnabled(true);
  connect(generation, &QPushButton::clicked, this, [this] { OpenDistributedLoadGeneration(); });
  QPushButton* snow = later("BitBtn5", 4246, 0);
  QPushButton* wind = later("BitBtn6", 4274, 0);
  snow->setEnabled(true);
  wind->setEnabled(true);
  connect(snow, &QPushButton::clicked, this, [this] {
    // The opener is looked up at the click, not when the window is built, so one set in the
    // meantime is used. While it is empty the click does nothing.
    if (const auto& open = ProgramLoadGeneratorOpeners().snow) open(this);
  });
  connect(wind, &QPushButton::clicked, this, [this] {
    if (const auto& open = ProgramLoadGeneratorOpeners().wind) open(this);
  });
  QPushButton* copy = later("BitBtn24", 4467, 4470);
  copy->setEnabled(true);
  connect(copy, &QPushButton::clicked, this, [this] { OpenBeamLoadCopyWindow(job_, ui_, host_, this); });
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");

  const DialogButtons dialog = MakeDialogButtons(
      this, "BitBtn1", "BitBtn2", "BitBtn4", [this] { AcceptDistributedLoads(); },
      [this] { CancelChanges(); });
  BindHelp(dialog.help, HelpTopic::DistributedLoads3D);

  auto* top = new QHBoxLayout;
  top->addWidget(caseTitle);
  top->addWidget(caseLabel_);
  top->addSpacing(16);
  top->addWidget(cases_);
  top->addStretch();
  top->addWidget(conversion_);
  top->addWidget(conversionLabel_);

  auto* side = new QVBoxLayout;
  side->addWidget(allGlobal_);
  side->addWidget(allLocal_);
  side->addSpacing(8);
  auto* history = new QHBoxLayout;
  history->addWidget(undo_);
  history->addWidget(redo_);
  side->addLayout(history);
  side->addLayout(sheet);
  side->addWidget(generation);
  side->addWidget(snow);
  side->addWidget(wind);
  side->addWidget(copy);
  side->addWidget(optional);
  side->addStretch();

  auto* middle = GridBesideSide(view_, {equalStrip_, tabs_}, side);

  auto* buttons = LeftRow({dialog.ok, dialog.cancel, dialog.help});

  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(middle, 1);
  all->addLayout(buttons);
}

void DistributedLoadInputWindow3D::PlaceEqualButtons() {
  if (equalStrip_ && view_) PlaceEqualStrip(this, *view_, *equalStrip_, equal_, EqualColumns);
}

void DistributedLoadInputWindow3D::FormCreate() {
  // openedByChooser must be set before this runs. A window opened by the chooser only disables the
  // menu item here; one opened without it goes through OpenCommon.
  if (openedByChooser)
    host_.Items().SetItemEnabled("Staafbelastingen1", false);
  else
    OpenCommon();
  // A job without base cases still gets one tab: a count of 0 gives 1, a count of 4 gives 4. The
  // tabs are filled before the model starts, so that a case it reports can be selected.
  FillCaseTabs(caseTabs_, std::max(job_.BaseCaseCount, 1));
  shownTab_ = 0;
  model_->Create();
  view_->RefreshAll();
  FitColumnsToTexts();
  ShowConversionState();
  PlaceEqualButtons();
}

// The column texts differ in length by language ("QX--XAchse",
// "Umrechnung"): a column is widened until its headers and values show whole.
void DistributedLoadInputWindow3D::FitColumnsToTexts() {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // arguments, and hides the free function.
  quorv::FitColumnsToTexts(*view_, model_->Grid(), model_->Grid().RowCount(), 12);
}

void DistributedLoadInputWindow3D::RefreshGrid() {
  // The generator calls this after a successful run; the model refreshes its cells first, and the
  // repaint then shows them.
  model_->RefreshGrid();
  view_->viewport()->update();
}

void DistributedLoadInputWindow3D::ChooseCase(int index) {
  model_->ChooseCase(index);
}

void DistributedLoadInputWindow3D::GridToDistributedLoads() {
  model_->GridToDistributedLoads();
}

void DistributedLoadInputWindow3D::ShowBeamRow(int c, int beam) {
  model_->ShowBeamRow(c, beam);
}

void DistributedLoadInputWindow3D::UndoButtonClick() {
  model_->UndoButtonClick();
  ShowHistoryButtons();
}

void DistributedLoadInputWindow3D::RedoButtonClick() {
  model_->RedoButtonClick();
  ShowHistoryButtons();
}

void DistributedLoadInputWindow3D::ShowHistoryButtons() {
  if (undo_) undo_->setEnabled(model_->History().UndoEnabled());
  if (redo_) redo_->setEnabled(model_->History().RedoEnabled());
}

void DistributedLoadInputWindow3D::ShowRadios() {
  if (!allGlobal_) return;
  // setChecked does not emit clicked, so showing the state never runs SetAllAxes.
  allGlobal_->setChecked(model_->AllGlobalInCase());
  allLocal_->setChecked(model_->AllLocalInCase());
}

void DistributedLoadInputWindow3D::ShowConversionState() {
  // Testing the box is enough for the label and the grid as well: the grid is made before the box,
  // and the label follows it in BuildControls without a model callback in between.
  if (!conversion_) return;
  conversion_->setEnabled(model_->ConversionBoxEnabled());
  QPalette p = conversionLabel_->palette();
  p.setColor(QPalette::WindowText, model_->ConversionOption() ? QColor(Qt::yellow) : QColor(Qt::black));
  conversionLabel_->setPalette(p);
  // The delegate takes the header colour and the enabled look of the switches from the same
  // option, so the grid has to be painted again.
  view_->viewport()->update();
}

// The checks run in order. Placing the strip does not consume the event; the radio filter ends it
// only when it returns an answer, and an empty one lets the event go on to the undo keys and the
// base class.
bool DistributedLoadInputWindow3D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == equalStrip_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    PlaceEqualButtons();
  // The radio buttons act on the press, as the case is refilled at once.
  if (watched == allGlobal_ || watched == allLocal_)
    if (const std::optional<bool> answer =
            PressOnlyButtonFilter(event, [&] { model_->SetAllAxes(watched == allGlobal_); }))
      return *answer;
  // Returning true stops the key release here, so that it is not handled a second time further on.
  if (UndoRedoOnKeyRelease(this, watched, event, [this] { UndoButtonClick(); },
                           [this] { RedoButtonClick(); }))
    return true;
  if (watched == view_ && event->type() == QEvent::Resize) PlaceEqualButtons();
  return GridWindow3D::eventFilter(watched, event);
}

void DistributedLoadInputWindow3D::AcceptDistributedLoads() {
  GuardedCancel([this] {
    // The model gets the selected tab's index, and the window closes only when Ok returns true;
    // otherwise it stays open with its input.
    if (model_->Ok(tabs_->currentIndex())) CloseConfirmed();
  });
}

void DistributedLoadInputWindow3D::CancelChanges() {
  CancelCommon([this] { model_->RestoreOpeningCopy(); });
}

void DistributedLoadInputWindow3D::OpenDistributedLoadGeneration() {
  if (distributedLoadGeneration3D) {
    distributedLoadGeneration3D->close();
    // The dialog is deleted on close, but close() leaves that to the event loop. Deleting it at
    // once runs its destructor now, which calls GeneratorClosed and enables BitBtn3. A later
    // deletion would enable the button while the new generator is open.
    delete distributedLoadGeneration3D.data();
  }
  auto* g = new DistributedLoadGenerationWindow3D(job_, ui_, *this);
  distributedLoadGeneration3D = g;
  // Must come after the old generator is gone, because its destructor enables this button.
  if (auto* b = findChild<QPushButton*>("BitBtn3")) b->setEnabled(false);
  g->show();
}

void DistributedLoadInputWindow3D::GeneratorClosed() {
  if (auto* b = findChild<QPushButton*>("BitBtn3")) b->setEnabled(true);
}

// The generator goes first, as it works on this window's model and grid. Some of the clearing is
// repeated in the destructor, which also covers a window destroyed without being closed.
void DistributedLoadInputWindow3D::Closing() {
  if (distributedLoadGeneration3D) distributedLoadGeneration3D->close();
  ClearOpenCopyOwner(this);
  CloseBeamLoadCopyWindowOf(this);
  links_.sheet.CloseSpreadsheet(ui_);
  if (distributedLoadInput3D == this) distributedLoadInput3D = nullptr;
  if (links_.wizards.GrillageWizardOpen() && AppSettings().NumericPlusGraphic) {
    // The plot kind is set before the 3D view is made again, so that the new view finds the
    // geometry setting.
    state_.PlotKind = PlotGeometry;
    keepViewOnClose_ = true;  // closed and made again at once
    View3D().Recreate();
  }
}

// ---- The menu command ----------------------------------------------------------------------------

DistributedLoadInputWindow3D* OpenDistributedLoadWindow3D(Job& job, ProgramState& state,
                                                          UserInterface& ui, InputWindowHost& host,
                                                          DistLoadsFormLinks3D links,
                                                          QObject* owner) {
  // The old window must give up its place first, since both share one global pointer.
  if (distributedLoadInput3D) distributedLoadInput3D->CloseForReplacement();
  auto* window = new DistributedLoadInputWindow3D(job, state, ui, host, links);
  // Set before PlaceAndOpen, because FormCreate chooses its way of opening by this flag.
  window->openedByChooser = owner != nullptr;
  return PlaceAndOpen(distributedLoadInput3D, window, host, owner);
}

// The registered commands outlive this call. They hold the host by pointer and the job, state and
// user interface by reference, so these must exist for as long as the commands can run;
// openEarthquake is copied.
void InstallLoadWindows3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui,
                          std::function<QWidget*(QWidget* owner)> openEarthquake) {
  auto* host = &main.InputHost();
  const auto open = [host, &job, &state, &ui, openEarthquake] {
    // The item command is registered for 3D jobs only, but the window command is given no job
    // kind, so this test is what stops it for a 2D job.
    if (!job.Is3D()) return;  // the 2D command has its own windows
    // The spreadsheet link, drop sources and wizards are asked for at each opening, not once at
    // registration.
    OpenBeamLoadChooser3D(BeamLoadChooserContext3D{
        job, state, ui, *host,
        DistLoadsFormLinks3D{ProgramSpreadsheetLink(), ProgramLoadDropSources(),
                             ProgramLoadWizards()},
        openEarthquake});
  };
  main.RegisterItemCommand("Staafbelastingen1", JobKinds::Only3D, open);
  // The same `open` serves the menu item and the window command; the other two functions report
  // whether the chooser exists and close it through its own close handling.
  main.RegisterWindowCommand(
      "TQV2_3D_Keuzestaafbel", open, [] { return !QV2_3D_Keuzestaafbel.isNull(); },
      [] {
        if (QV2_3D_Keuzestaafbel) CloseChildThroughItsHandling(QV2_3D_Keuzestaafbel.data());
      });
}

}  // namespace quorv
