/*
 * Shows one beam in a window that stays on top: its number and end nodes, a material and a
 * geometry grid, and a field for the beams to copy to. The widgets are filled from the model when
 * the window is built; CommitEditors carries the entries back before the model accepts or copies.
 * Page changes are passed by caption between this window and the open beam-properties window, with
 * following_ stopping the echo. Other windows reach it through the hooks set by the install
 * function, and a single global pointer tells whether one is open. Closing stores the placement
 * and clears that pointer.
 */
#include "beamprops3d/ui/clicked_beam_form_3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "grids/ui/input_grid_view.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/ui/progress_notice.h"

namespace quorv {

// Refers to the open window, or is null. It is cleared as soon as the window closes, not when the
// object is finally deleted.
QPointer<ClickedBeamPropertiesWindow3D> clickedBeamProperties3D;
QString ClickedBeamPropertiesWindow3D::placeFile;

namespace {

const QString ClickedPlaceKey = QStringLiteral("clickedBeamProperties3D/geometry");

// Both reading and writing the placement go through here, so a path set in placeFile redirects the
// two together.
QString ClickedPlaceFile() {
  return ClickedBeamPropertiesWindow3D::placeFile.isEmpty()
             ? ProgressNotice::DefaultPlaceFile()
             : ClickedBeamPropertiesWindow3D::placeFile;
}

QLabel* ClickedLabel(QWidget* parent, const QString& text, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace

ClickedBeamPropertiesWindow3D::ClickedBeamPropertiesWindow3D(Job& job, ProgramState& state,
                                                             UserInterface& ui,
                                                             ClickedBeamLinks3D links,
                                                             int beamIndex, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(job, state, ui, AppSettings(), std::move(links), beamIndex) {
  setObjectName(QStringLiteral("clickedBeamProperties3D"));
  // Closing deletes the window, but only later, from the event loop; closeEvent and the destructor
  // both allow for that delay.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(2061));
  setToolTip(TextQ(2061));
  // Has to come before the widgets, which take their texts and grids from the model while they are
  // built.
  model_.FormCreate();

  auto* layout = new QVBoxLayout(this);
  auto* header = ClickedLabel(this, TextQ(2062), "Header1");
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);
  layout->addWidget(header);
  auto* top = new QGridLayout;
  top->addWidget(ClickedLabel(this, TextQ(2292), "Label1"), 0, 0);
  // The beam number, nodes, description and copy source are read from the model once, here and
  // below; nothing in this class sets these widgets again, so a later change in the model does not
  // show by itself.
  Label6 = ClickedLabel(this, Q(model_.beamNumber), "Label6");
  Label6->setFont(bold);
  top->addWidget(Label6, 0, 1);
  top->addWidget(ClickedLabel(this, TextQ(2074), "Label16"), 1, 0);
  MaskEdit8 = new QLineEdit(Q(model_.startNode), this);
  MaskEdit8->setObjectName(QStringLiteral("MaskEdit8"));
  MaskEdit8->setReadOnly(true);
  MaskEdit8->setMaximumWidth(80);
  top->addWidget(MaskEdit8, 1, 1);
  top->addWidget(ClickedLabel(this, TextQ(2075), "Label17"), 1, 2);
  MaskEdit9 = new QLineEdit(Q(model_.endNode), this);
  MaskEdit9->setObjectName(QStringLiteral("MaskEdit9"));
  MaskEdit9->setReadOnly(true);
  MaskEdit9->setMaximumWidth(80);
  top->addWidget(MaskEdit9, 1, 3);
  Label3 = ClickedLabel(this, Q(model_.description), "Label3");
  top->addWidget(Label3, 2, 0, 1, 4);
  top->setColumnStretch(4, 1);
  layout->addLayout(top);

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  StringGrid1 = new InputGridView(model_.Material(), TabbedNotebook1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid2 = new InputGridView(model_.Geometry(), TabbedNotebook1);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
  for (InputGridView* v : {StringGrid1, StringGrid2}) {
    // The top two rows are grey: row 1 gets the colour, row 2 returns nullopt and keeps the view's
    // own.
    v->cellColour = [](int, int row) -> std::optional<QColor> {
      if (row < 2) return QColor(192, 192, 192);
      return std::nullopt;
    };
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    v->setMinimumHeight(110);
  }
  TabbedNotebook1->addTab(StringGrid1, TextQ(3044));
  TabbedNotebook1->addTab(StringGrid2, TextQ(3045));
  // Connected after both pages are in, because adding the first tab to an empty QTabWidget already
  // emits currentChanged and would switch the page of an open beam-properties window.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this] { FollowPageInPropertiesWindow(); });
  layout->addWidget(TabbedNotebook1, 1);

  auto* copy = new QGridLayout;
  auto* copyTitle = ClickedLabel(this, TextQ(4123), "Label7");
  copyTitle->setFont(bold);
  copy->addWidget(copyTitle, 0, 0, 1, 6);
  copy->addWidget(ClickedLabel(this, TextQ(3004), "Label8"), 1, 0);
  Label10 = ClickedLabel(this, Q(model_.copyFrom), "Label10");
  copy->addWidget(Label10, 1, 1);
  copy->addWidget(ClickedLabel(this, TextQ(4112), "Label9"), 1, 2);
  MaskEdit1 = new QLineEdit(Q(model_.copyRange), this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  copy->addWidget(MaskEdit1, 1, 3);
  copy->addWidget(ClickedLabel(this, TextQ(4113), "Label11"), 1, 4);
  BitBtn4 = new QPushButton(TextQ(4114), this);
  BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
  copy->addWidget(BitBtn4, 1, 5);
  copy->addWidget(ClickedLabel(this, TextQ(1023), "Label12"), 2, 0, 1, 6);
  copy->setColumnStretch(3, 1);
  layout->addLayout(copy);

  CheckBox1 = new QCheckBox(TextQ(2063), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  layout->addWidget(CheckBox1);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(TextQ(383), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn3 = new QPushButton(TextQ(363), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  buttons->addStretch(1);
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { AcceptClickedBeam(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::BeamProperties3D); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { CopyToBeams(); });

  QSettings place(ClickedPlaceFile(), QSettings::IniFormat);
  // A missing entry converts to a null rectangle, which isValid rejects, so the first opening uses
  // 560 by 380. The size test also turns down a stored window that is too small to use: a width of
  // 100 is refused, 101 passes.
  const QRect r = place.value(ClickedPlaceKey).toRect();
  if (r.isValid() && r.width() > 100 && r.height() > 100) setGeometry(r);
  else resize(560, 380);
}

ClickedBeamPropertiesWindow3D::~ClickedBeamPropertiesWindow3D() {
  // By the time a closed window is deleted the pointer may already refer to its successor, so it
  // is cleared only when it still refers to this one.
  if (clickedBeamProperties3D == this) clickedBeamProperties3D = nullptr;
}

// Both actions of the window call this first. An open cell editor gives up the focus before the
// tick box and the beam range are copied, so that an entry being typed is finished before the
// model is asked to use it.
void ClickedBeamPropertiesWindow3D::CommitEditors() {
  for (InputGridView* v : {StringGrid1, StringGrid2})
    if (v->Editor() != nullptr) v->Editor()->clearFocus();
  model_.deleteBeam = CheckBox1->isChecked();
  model_.copyRange = MaskEdit1->text().toStdString();
}

void ClickedBeamPropertiesWindow3D::AcceptClickedBeam() {
  CommitEditors();
  // The window closes only when the model accepts; on a refusal it stays open with the entries in
  // place.
  if (model_.AcceptClickedBeam()) close();
}

void ClickedBeamPropertiesWindow3D::CopyToBeams() {
  CommitEditors();
  // Copying leaves the window open, so several ranges can be copied one after the other.
  model_.CopyToBeams();
}

// The window is a plain QWidget, not a QDialog, so a default button does not bring Enter and
// Escape handling for the whole window; both keys are dealt with here. Enter takes the same path
// as OK, and Escape closes without committing the entries.
void ClickedBeamPropertiesWindow3D::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      AcceptClickedBeam();
      return;
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void ClickedBeamPropertiesWindow3D::closeEvent(QCloseEvent* event) {
  QSettings place(ClickedPlaceFile(), QSettings::IniFormat);
  // geometry() leaves out the window frame, as does the setGeometry call that restores it, so the
  // window does not creep by the frame's size from one opening to the next.
  place.setValue(ClickedPlaceKey, geometry());
  // Deletion follows later, so the pointer is cleared now; otherwise other code would take the
  // closed window for an open one.
  if (clickedBeamProperties3D == this) clickedBeamProperties3D = nullptr;
  QWidget::closeEvent(event);
}

// The pages follow each other: this window's page change shows the page of
// the same caption in the beam-properties window, and the other way round.
void ClickedBeamPropertiesWindow3D::FollowPageInPropertiesWindow() {
  // setCurrentIndex emits currentChanged at once, and the other window may answer through
  // ShowPageTitled. The flag makes that answer return immediately, so the two windows cannot keep
  // switching each other. Without an open beam-properties window there is nothing to follow.
  if (following_ || !beamProperties3D) return;
  following_ = true;
  // Pages are matched by caption because the two notebooks have different pages, so their indexes
  // do not correspond. A caption without a counterpart leaves the other window where it is.
  const QString title = TabbedNotebook1->tabText(TabbedNotebook1->currentIndex());
  QTabWidget* book = beamProperties3D->Notebook();
  for (int p = 0; book != nullptr && p < book->count(); ++p)
    if (book->tabText(p) == title && book->currentIndex() != p) book->setCurrentIndex(p);
  following_ = false;
}

void ClickedBeamPropertiesWindow3D::ShowPageTitled(const QString& title) {
  if (following_) return;
  // Changing the tab below fires FollowPageInPropertiesWindow, which sees the flag and does not
  // send the change back.
  following_ = true;
  for (int p = 0; p < TabbedNotebook1->count(); ++p)
    if (TabbedNotebook1->tabText(p) == title) TabbedNotebook1->setCurrentIndex(p);
  following_ = false;
}

ClickedBeamPropertiesWindow3D* OpenClickedBeamWindow3D(Job& job, ProgramState& state,
                                                       UserInterface& ui, ClickedBeamLinks3D links,
                                                       int beamIndex, QWidget* owner) {
  if (clickedBeamProperties3D) {
    clickedBeamProperties3D->close();
    // closeEvent normally has cleared the pointer by now, so this deletes null, which does
    // nothing, and the old window goes through its delete-on-close attribute. Should the pointer
    // still be set, the window is destroyed here.
    delete clickedBeamProperties3D.data();
  }
  // Tested after the old window is closed, so an index that cannot be opened still closes the
  // previous window and returns null.
  if (!ClickedBeamWindow3D::CanOpen(job, beamIndex)) return nullptr;
  clickedBeamProperties3D =
      new ClickedBeamPropertiesWindow3D(job, state, ui, std::move(links), beamIndex, owner);
  clickedBeamProperties3D->show();
  return clickedBeamProperties3D;
}

namespace {

// The beam-position window among the child windows, by its name.
QWidget* ClickedBeamPositionWindow(WindowHost& main) {
  // Without an MDI area the window counts as not open. The search goes by object name, so renaming
  // that window would break the link without a compile error.
  QMdiArea* area = main.mdiArea();
  if (area == nullptr) return nullptr;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->widget() != nullptr &&
        sub->widget()->objectName() == QLatin1String("beamPositionsWindow"))
      return sub->widget();
  return nullptr;
}

}  // namespace

void InstallClickedBeamWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  WindowHost* m = &main;
  BeamPropsHooks3D& hooks = BeamPropsWindowHooks3D();
  // The hook outlives this call and holds references to the job, state and interface, so these
  // must live as long as the hook can be called.
  hooks.openClickedBeam = [m, &job, &state, &ui](QWidget* owner, int beamIndex) {
    // Set before the opening is tried, so it holds the clicked index even when no window opens for
    // it.
    state.Plot3D.ClickedBeamIndex = beamIndex;
    ClickedBeamLinks3D links;
    links.repaint3D = [] { View3D().Repaint(); };
    links.window3DOpen = [] { return View3D().IsOpen(); };
    links.beamPositionsOpen = [m] { return ClickedBeamPositionWindow(*m) != nullptr; };
    // Its count box and its rows from the job, as its own entries refill them.
    links.refreshBeamPositions = [m] {
      if (QWidget* w = ClickedBeamPositionWindow(*m)) {
        // Called by name, so the code needs no knowledge of the window's class; both methods must
        // be slots or invokable. On the window's own thread they run at once, the count before the
        // rows.
        QMetaObject::invokeMethod(w, "RefreshCount");
        QMetaObject::invokeMethod(w, "RefreshGrid");
      }
    };
    OpenClickedBeamWindow3D(job, state, ui, std::move(links), beamIndex,
                            owner != nullptr ? owner : View3D().Window());
  };
  hooks.closeClickedBeam = [] {
    // Closing the window is enough: closeEvent clears the pointer, and a second call then finds
    // nothing to do.
    if (clickedBeamProperties3D) clickedBeamProperties3D->close();
  };
}

}  // namespace quorv
