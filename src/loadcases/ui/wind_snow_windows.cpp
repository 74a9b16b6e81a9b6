/*
 * Builds and runs three calculator windows: wind loads, snow loads, and a helper for the
 * structural factor that works on the wind window's model. Typing or choosing in a control goes to
 * the window's model first, and ShowModel then writes the model's state back into the controls.
 * The green result boxes can be dragged out as a load value, and a shared drop source tells the
 * program which window's result was pressed last. The global pointers double as the "is it open"
 * test, so closing clears them at once, before the deferred deletion. InstallLoadGeneratorWindows
 * must fill the shared context before the openers without a context argument are used.
 */
#include "loadcases/ui/wind_snow_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "host/window_host.h"
#include "loadcases/ui/window_places.h"
#include "loads2d/load_window_services.h"
#include "model/help_service.h"
#include "model/program_state.h"
#include "model/qt_text.h"

namespace quorv {

// Each QPointer turns null by itself when its window is destroyed. The close handlers also clear
// it earlier, because a window with WA_DeleteOnClose lives on until the event loop deletes it.
QPointer<TECWindbelasting> ECWindbelasting;
QPointer<TBepalingCsCd> BepalingCsCd;
QPointer<TECSneeuwBelastingen> ECSneeuwBelastingen;

namespace {

// The program's view of the two windows as drag sources: the value of the
// window whose result was pressed last.
class GeneratorDropSources : public LoadDropSources {
 public:
  bool SnowWindowOpen() override { return !ECSneeuwBelastingen.isNull(); }
  bool WindWindowOpen() override { return !ECWindbelasting.isNull(); }
  // Only the window pressed last is asked. If that was the wind window and it has since closed,
  // the text is empty even while the snow window is open, until a snow result is pressed.
  std::string DragValueText() override {
    if (lastWasWind && ECWindbelasting) return ECWindbelasting->Model().DragValueText();
    if (!lastWasWind && ECSneeuwBelastingen) return ECSneeuwBelastingen->Model().DragValueText();
    return {};
  }
  bool DragPerpendicular() override {
    return lastWasWind && ECWindbelasting && ECWindbelasting->Model().DragPerpendicular();
  }
  // Set by the two event filters when a result box is pressed with the left button. Before the
  // first press the wind window is the one asked.
  bool lastWasWind = true;
};

// A function-local static, so the address handed to SetProgramLoadDropSources stays valid after
// both windows are gone.
GeneratorDropSources& GeneratorDrops() {
  static GeneratorDropSources drops;
  return drops;
}

// Installed while either window is open.
void UpdateDropSources(bool closing) {
  // A closing window must clear its global pointer before calling this, or it would count itself
  // as still open and the sources would stay installed. Closing wind while snow is open keeps
  // them, and closing the last window passes null.
  const bool open = !closing || ECWindbelasting || ECSneeuwBelastingen;
  SetProgramLoadDropSources(open ? &GeneratorDrops() : nullptr);
}

// The context used when the program's own buttons open a window. InstallLoadGeneratorWindows fills
// it, and until then its pointers and functions are not set up for the snow window, which
// dereferences two of them.
LoadGeneratorContext& GeneratorContext() {
  static LoadGeneratorContext context;
  return context;
}

// Shown in the document area (or on its own), at its kept place.
void PlaceGeneratorWindow(const LoadGeneratorContext& context, QWidget* w) {
  // Without a place function the window is shown on its own. The kept place is restored last, so
  // that it has the final say over where the window was put.
  if (context.place) {
    context.place(w);
  } else {
    w->show();
  }
  RestoreWindowPlace(w);
}

// A window that goes with its owner: when the owner is destroyed the window
// and its frame go too.
void FollowOwner(QWidget* window, QObject* owner) {
  // Without an owner the window stays until it is closed.
  if (owner == nullptr) return;
  QPointer<QWidget> w(window);
  // The window is the context object of the connection, so the connection ends with the window if
  // that goes first. This path deletes without a close event, which is why the destructors repeat
  // the cleanup that the closeEvent methods do.
  QObject::connect(owner, &QObject::destroyed, window, [w] {
    if (w) delete WindowFrameOf(w);
  });
}

// Input boxes are white, Computed ones cyan, and Result ones green and bold. The builders give an
// event filter for dragging to Result boxes alone.
enum class BoxKind { Input, Computed, Result };

// Bold is set for Result but not taken back for the other kinds. After creation only the WindCsCd
// box is styled again, and it switches between Input and Computed, so its font is not affected.
void StyleBox(QLineEdit* e, BoxKind kind) {
  QPalette p = e->palette();
  switch (kind) {
    case BoxKind::Input:
      p.setColor(QPalette::Base, Qt::white);
      break;
    case BoxKind::Computed:
      p.setColor(QPalette::Base, QColor(0, 255, 255));
      break;
    case BoxKind::Result: {
      p.setColor(QPalette::Base, QColor(0, 255, 0));
      QFont f = e->font();
      f.setBold(true);
      e->setFont(f);
      break;
    }
  }
  // The backgrounds are fixed light colours, so the text colour is fixed as well. With a dark
  // desktop theme the default text could be light and unreadable on them.
  p.setColor(QPalette::Text, Qt::black);
  e->setPalette(p);
}

// The number is both the index in the window's Edit array and part of the object name, so box 5
// becomes "Edit5". Computed and Result boxes are not read-only: typing in them reaches the model
// too, and ShowModel then shows whatever text the model holds.
QLineEdit* MakeBox(QWidget* parent, int number, BoxKind kind) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QStringLiteral("Edit%1").arg(number));
  e->setFixedWidth(72);
  e->setAlignment(Qt::AlignRight);
  e->setAcceptDrops(false);
  StyleBox(e, kind);
  return e;
}

// One line of a calculator: symbol, box, unit.
void AddBoxRow(QGridLayout* g, int row, const QString& symbol, QLineEdit* box,
               const QString& unit = {}) {
  // The labels are created without a parent and get one from the layout. A grid that has no widget
  // yet passes this on when it is added to the window's main layout.
  g->addWidget(new QLabel(symbol), row, 0, Qt::AlignRight);
  g->addWidget(box, row, 1);
  if (!unit.isEmpty()) g->addWidget(new QLabel(unit), row, 2);
}

QLabel* NoteLabel(const QString& text, const char* name = nullptr) {
  auto* l = new QLabel(text);
  if (name != nullptr) l->setObjectName(name);
  QFont f = l->font();
  f.setPointSizeF(f.pointSizeF() * 0.9);
  l->setFont(f);
  return l;
}

QPushButton* GeneratorButton(QWidget* parent, const char* name, int textNo) {
  auto* b = new QPushButton(T(textNo), parent);
  b->setObjectName(name);
  return b;
}

// Box texts from a model into line edits, leaving a box that already shows
// its text alone (so that the cursor of the box being typed in stays).
template <typename Model>
void ShowBoxTexts(const Model& model, QLineEdit* const* boxes, int count) {
  // Box numbers start at 1, so slot 0 is skipped and count is one more than the highest number.
  // Null slots are passed over.
  for (int box = 1; box < count; ++box) {
    QLineEdit* e = boxes[box];
    if (e == nullptr) continue;
    const QString text = Q(model.BoxText(box));
    // setText emits textChanged but not textEdited, so writing model texts here does not call the
    // edit handlers again. It also moves the cursor to the end, which is why an equal text is left
    // alone.
    if (e->text() != text) e->setText(text);
  }
}

// The drag of a result box: started by a move after a press on it.
struct ResultPress {
  QPoint at;
  bool armed = false;
};

// Called from the event filters for each event of a result box. Returning true swallows the event,
// and false lets the line edit handle it as usual.
bool StartResultDrag(QWidget* source, ResultPress& press, QEvent* event,
                     const std::function<bool()>& pressResult,
                     const std::function<QMimeData*()>& data) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(event);
    // pressResult runs for the left button only, because of the short circuit. A right click
    // therefore changes neither the remembered window nor the model, and a press the model refuses
    // cannot start a drag.
    press.armed = me->button() == Qt::LeftButton && pressResult();
    press.at = me->position().toPoint();
    return false;
  }
  if (event->type() == QEvent::MouseMove && press.armed) {
    auto* me = static_cast<QMouseEvent*>(event);
    // The distance is the sum of both axes. With a start distance of 10, a move from (20, 8) to
    // (25, 11) counts 5 + 3 = 8 and does nothing yet, while (28, 12) counts 8 + 4 = 12 and starts
    // the drag.
    if ((me->position().toPoint() - press.at).manhattanLength() <
        QApplication::startDragDistance())
      return false;
    // Disarmed before exec, which runs its own event loop until the drop. The box may not get the
    // release that would otherwise disarm it.
    press.armed = false;
    auto* drag = new QDrag(source);
    // The data is built only now, so it holds the model's value at the start of the drag. The drag
    // object takes ownership of it.
    drag->setMimeData(data());
    drag->exec(Qt::CopyAction);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) press.armed = false;
  return false;
}

}  // namespace

QMimeData* LoadValueMimeData(const std::string& text, bool perpendicular) {
  auto* data = new QMimeData;
  // Two lines of text: the value, then 1 for perpendicular or 0 for not. A value of 1.25 that is
  // perpendicular is sent as "1.25", a newline and "1". Code that reads this type depends on this
  // layout.
  data->setData(LoadValueMimeType,
                QByteArray::fromStdString(text + "\n" + (perpendicular ? "1" : "0")));
  return data;
}

// ---- Wind loads -----------------------------------------------------------------------

TECWindbelasting::TECWindbelasting(const LoadGeneratorContext& context, QWidget* owner)
    : QWidget(nullptr), context_(context) {
  // The window has no Qt parent, and its tie to the owner is made by FollowOwner alone. The
  // controls must exist before ShowModel, which uses them without a null check, and the size is
  // fixed last, when the texts are in place.
  setObjectName("ECWindbelasting");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(4275));
  BuildControls();
  ShowModel();
  FollowOwner(this, owner);
  setFixedSize(sizeHint());
}

TECWindbelasting::~TECWindbelasting() {
  // The factor window must go here, while this object's model and boxes still exist, because its
  // destructor calls back into both.
  if (BepalingCsCd) delete WindowFrameOf(BepalingCsCd);
  // The comparison matters because this destructor can run after closeEvent has cleared the
  // pointer and a new window has taken it. The new window's pointer must then stay, and so do the
  // drop sources.
  if (ECWindbelasting == this) ECWindbelasting = nullptr;
  UpdateDropSources(true);
}

// Creates the boxes first, in one loop over their numbers, and then places them in the groups. The
// box number links a line edit, its model value and its handler.
void TECWindbelasting::BuildControls() {
  const int computed[] = {WindVb, WindVm, WindQp, WindWe, WindWi, WindFwe, WindFwi};
  for (int box = 1; box < WindBoxCount; ++box) {
    BoxKind kind = BoxKind::Input;
    if (std::find(std::begin(computed), std::end(computed), box) != std::end(computed))
      kind = BoxKind::Computed;
    // Tested after the computed list, so Result would win for a box found in both.
    if (box == WindQtot || box == WindQw || box == WindQfr) kind = BoxKind::Result;
    Edit[box] = MakeBox(this, box, kind);
    // textEdited comes from the user's input and not from setText. With textChanged, the ShowModel
    // call in the handler would lead back into the handler.
    connect(Edit[box], &QLineEdit::textEdited, this, [this, box](const QString& text) {
      model_.EditBox(box, text.toStdString());
      ShowModel();
    });
    if (kind == BoxKind::Result) Edit[box]->installEventFilter(this);
  }
  // editingFinished comes on Return or when the box loses focus, so this step runs on the finished
  // entry and not on each half-typed number.
  connect(Edit[WindCsCd], &QLineEdit::editingFinished, this, [this] {
    model_.LeaveStructuralFactorBox();
    ShowModel();
  });

  const QString ms = "[m/s]", m = "[m]", kNm2 = "[kN/m2]", kNm = "[kN/m']";
  auto group = [this](int textNo, const char* name) {
    auto* g = new QGroupBox(T(textNo), this);
    g->setObjectName(name);
    return g;
  };

  QGroupBox* basis = group(4276, "Label1");
  auto* gb = new QGridLayout(basis);
  AddBoxRow(gb, 0, "vb,0 =", Edit[WindVb0], ms);
  gb->addWidget(NoteLabel(T(4302), "StaticText15"), 0, 3);
  AddBoxRow(gb, 1, "cdir =", Edit[WindCdir]);
  AddBoxRow(gb, 2, "cseason =", Edit[WindCseason]);
  AddBoxRow(gb, 3, "vb = cdir cseason vb,0 =", Edit[WindVb], ms);
  AddBoxRow(gb, 4, QString::fromUtf8("\u03c1 ="), Edit[WindRho], "[kg/m3]");

  QGroupBox* mean = group(4277, "Label22");
  auto* gm = new QGridLayout(mean);
  AddBoxRow(gm, 0, T(4280), Edit[WindZ], m);
  ComboBox1 = new QComboBox(mean);
  ComboBox1->setObjectName("ComboBox1");
  // The item index is what SelectTerrain receives and TerrainItem returns, so the list must keep
  // the order of TerrainCategories.
  for (const TerrainCategory& t : TerrainCategories) ComboBox1->addItem(t.name);
  gm->addWidget(new QLabel(T(4283)), 1, 0, Qt::AlignRight);
  gm->addWidget(ComboBox1, 1, 1);
  AddBoxRow(gm, 2, T(4281), Edit[WindZ0], m);
  AddBoxRow(gm, 3, T(4282), Edit[WindZmin], m);
  AddBoxRow(gm, 4, "cr(z) =", Edit[WindCr]);
  AddBoxRow(gm, 5, "co(z) =", Edit[WindCo]);
  AddBoxRow(gm, 6, "vm(z) = cr co vb =", Edit[WindVm], ms);
  // activated is emitted for a choice by the user only, so setCurrentIndex in ShowModel does not
  // come back here. The other combo boxes rely on the same rule.
  connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int item) {
    model_.SelectTerrain(item);
    ShowModel();
  });

  QGroupBox* peak = group(4278, "Label9");
  auto* gp = new QGridLayout(peak);
  AddBoxRow(gp, 0, "kI =", Edit[WindKI]);
  gp->addWidget(NoteLabel(T(4286), "StaticText5"), 0, 2);
  AddBoxRow(gp, 1, "qp(z) =", Edit[WindQp], kNm2);

  QGroupBox* factor = group(4279, "StaticText13");
  auto* gf = new QGridLayout(factor);
  AddBoxRow(gf, 0, QString::fromUtf8("cs\u00b7cd ="), Edit[WindCsCd]);
  SpeedButton2 = new QToolButton(factor);
  SpeedButton2->setObjectName("SpeedButton2");
  SpeedButton2->setText("...");
  gf->addWidget(SpeedButton2, 0, 2);
  connect(SpeedButton2, &QToolButton::clicked, this, &TECWindbelasting::OpenStructuralFactorWindow);

  QGroupBox* pressures = group(4287, "StaticText6");
  auto* gw = new QGridLayout(pressures);
  AddBoxRow(gw, 0, T(4285) + " =", Edit[WindWidth], m);
  AddBoxRow(gw, 1, "cpe =", Edit[WindCpe]);
  AddBoxRow(gw, 2, "cpi =", Edit[WindCpi]);
  AddBoxRow(gw, 3, "we = qp cpe =", Edit[WindWe], kNm2);
  AddBoxRow(gw, 4, "wi = qp cpi =", Edit[WindWi], kNm2);
  AddBoxRow(gw, 5, QString::fromUtf8("Fw,e = cs\u00b7cd we w ="), Edit[WindFwe], kNm);
  AddBoxRow(gw, 6, "Fw,i = wi w =", Edit[WindFwi], kNm);
  AddBoxRow(gw, 7, "Qtot =", Edit[WindQtot], kNm);
  gw->addWidget(NoteLabel(T(9757), "LabelQtot"), 8, 0, 1, 4);
  gw->addWidget(NoteLabel(T(4288), "Label20"), 9, 0, 1, 4);
  gw->addWidget(NoteLabel(T(4289), "Label21"), 10, 0, 1, 4);
  gw->addWidget(NoteLabel(T(4291), "Label19"), 11, 0, 1, 4);
  auto* friction = new QLabel(T(4293));
  friction->setObjectName("Label14");
  QFont bold = friction->font();
  bold.setBold(true);
  friction->setFont(bold);
  gw->addWidget(friction, 12, 0, 1, 4);
  ComboBox2 = new QComboBox(pressures);
  ComboBox2->setObjectName("ComboBox2");
  // The position in this list is the surface index used by SelectSurface and SurfaceItem.
  for (int n : {4303, 4304, 4305}) ComboBox2->addItem(T(n));
  gw->addWidget(ComboBox2, 13, 0, 1, 4);
  connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, [this](int item) {
    model_.SelectSurface(item);
    ShowModel();
  });
  AddBoxRow(gw, 14, "cfr =", Edit[WindCfr]);
  AddBoxRow(gw, 15, "Qfr = cfr qp w =", Edit[WindQfr], kNm);
  Label15 = NoteLabel(T(4294), "Label15");
  gw->addWidget(Label15, 16, 0, 1, 4);
  // Set after addWidget has given the label a parent, since showing a label without one would open
  // it as a separate window. The job is asked once, while the window is built, and an unset job2D
  // function hides the note.
  Label15->setVisible(context_.job2D && context_.job2D());

  QGroupBox* force = group(4292, "StaticText12");
  auto* gc = new QGridLayout(force);
  AddBoxRow(gc, 0, "cf =", Edit[WindCf]);
  AddBoxRow(gc, 1, QString::fromUtf8("Qw = cs\u00b7cd cf qp w ="), Edit[WindQw], kNm);
  gc->addWidget(NoteLabel(T(4290), "Label8"), 2, 0, 1, 4);
  gc->addWidget(NoteLabel(T(4289), "Label11"), 3, 0, 1, 4);
  gc->addWidget(NoteLabel(T(4291), "Label12"), 4, 0, 1, 4);

  BitBtn1 = GeneratorButton(this, "BitBtn1", 364);
  BitBtn3 = GeneratorButton(this, "BitBtn3", 363);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::WindLoads); });

  auto* left = new QVBoxLayout;
  left->addWidget(basis);
  left->addWidget(mean);
  left->addWidget(peak);
  left->addWidget(factor);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(pressures);
  right->addWidget(force);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  auto* eurocodes = new QLabel("EN 1991-1-4");
  eurocodes->setToolTip("Eurocodes");
  buttons->addWidget(eurocodes);
  buttons->addStretch();
  buttons->addWidget(BitBtn3);
  buttons->addWidget(BitBtn1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* all = new QVBoxLayout(this);
  all->addLayout(columns);
  all->addLayout(buttons);
}

// Also called by the factor window after its own changes and when it closes, so this window
// follows edits made there.
void TECWindbelasting::ShowModel() {
  ShowBoxTexts(model_, Edit.data(), WindBoxCount);
  ComboBox1->setCurrentIndex(model_.TerrainItem());
  ComboBox2->setCurrentIndex(model_.SurfaceItem());
  // The box is cyan while the model reports the structural factor window as open, and turns white
  // again when that window closes.
  StyleBox(Edit[WindCsCd],
           model_.StructuralFactorOpen() ? BoxKind::Computed : BoxKind::Input);
}

void TECWindbelasting::OpenStructuralFactorWindow() {
  // A second click leaves the open factor window as it is.
  if (BepalingCsCd) return;
  BepalingCsCd = new TBepalingCsCd(*this, context_);
  PlaceGeneratorWindow(context_, BepalingCsCd);
}

bool TECWindbelasting::eventFilter(QObject* watched, QEvent* event) {
  for (int box : {WindQtot, WindQw, WindQfr}) {
    if (watched != Edit[box]) continue;
    // One press state serves the three boxes, which works because every new press overwrites both
    // the position and the armed flag.
    static ResultPress press;
    return StartResultDrag(
        Edit[box], press, event,
        [this, box] {
          // Set before the model handles the press, so that the program asks this window for the
          // value while the drag is under way.
          GeneratorDrops().lastWasWind = true;
          return model_.PressResult(box);
        },
        [this] { return LoadValueMimeData(model_.DragValueText(), model_.DragPerpendicular()); });
  }
  return QWidget::eventFilter(watched, event);
}

void TECWindbelasting::closeEvent(QCloseEvent* event) {
  // The place is kept first, while the window still sits in its frame.
  KeepWindowPlace(this);
  // Cleared here, not only in the destructor, since deletion comes later. OpenWindLoadWindow can
  // then open a new window right away, and UpdateDropSources below no longer counts this one.
  if (ECWindbelasting == this) ECWindbelasting = nullptr;
  // Deleted at once, while the wind model it reports back to is still there.
  if (BepalingCsCd) delete WindowFrameOf(BepalingCsCd);
  UpdateDropSources(true);
  event->accept();
}

// ---- Structural factor ------------------------------------------------------------------

TBepalingCsCd::TBepalingCsCd(TECWindbelasting& wind, const LoadGeneratorContext&)
    : QWidget(nullptr), wind_(&wind) {
  setObjectName("BepalingCsCd");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(4301) + "  CsCd" + T(4306));
  BuildControls();
  // The model is made after the controls, and the handlers connected in BuildControls use it only
  // once the user acts. ShowModel dereferences it and so has to come after this line.
  model_ = std::make_unique<StructuralFactorModel>(wind.Model());
  ShowModel();
  wind.ShowModel();
  setFixedSize(sizeHint());
}

TBepalingCsCd::~TBepalingCsCd() {
  if (BepalingCsCd == this) BepalingCsCd = nullptr;
  // Needed here as well as in closeEvent, because deleting the frame, as the wind window does,
  // sends no close event.
  if (wind_) {
    wind_->Model().SetStructuralFactorOpen(false);
    wind_->ShowModel();
  }
}

void TBepalingCsCd::BuildControls() {
  auto* heading = new QLabel(T(4295) + " CsCd", this);
  heading->setObjectName("LabelEffect1");
  QFont f = heading->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.2);
  heading->setFont(f);
  for (int box = 1; box < StructuralFactorBoxCount; ++box) {
    // FactorResult is styled as Computed, not Result, and gets no event filter, so it cannot be
    // dragged from here.
    Edit[box] = MakeBox(this, box, box == FactorResult ? BoxKind::Computed : BoxKind::Input);
    connect(Edit[box], &QLineEdit::textEdited, this, [this, box](const QString& text) {
      model_->EditBox(box, text.toStdString());
      ShowModel();
    });
  }
  auto* g = new QGridLayout;
  AddBoxRow(g, 0, T(4296) + " n=", Edit[FactorN], "[-]");
  AddBoxRow(g, 1, T(741) + " b=", Edit[FactorB], "[m]");
  AddBoxRow(g, 2, T(3760) + " h=", Edit[FactorH], "[m]");
  AddBoxRow(g, 3, T(4297) + " Zs=", Edit[FactorZs], "[m]");
  AddBoxRow(g, 4, T(4307), Edit[FactorMe], "[kg/m']");
  AddBoxRow(g, 5, T(4308), Edit[FactorDs], "[-]");
  g->addWidget(NoteLabel(T(4309), "StaticText13"), 5, 3);

  auto* procedures = new QGroupBox(T(4298), this);
  procedures->setObjectName("RadioGroup1");
  auto* pv = new QVBoxLayout(procedures);
  for (int item = 0; item < 2; ++item) {
    // Item 0 takes text 4299 and item 1 text 4300. The same index goes to SelectProcedure and
    // comes back from Procedure.
    RadioGroup1[item] = new QRadioButton(T(4299 + item), procedures);
    pv->addWidget(RadioGroup1[item]);
    // clicked is emitted for the user's click but not for setChecked, so ShowModel can set the
    // button without selecting the procedure again.
    connect(RadioGroup1[item], &QRadioButton::clicked, this, [this, item] {
      model_->SelectProcedure(item);
      ShowModel();
    });
  }
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* pg = new QGridLayout(Panel1);
  pg->setContentsMargins(0, 0, 0, 0);
  AddBoxRow(pg, 0, "Gy=", Edit[FactorGy]);
  AddBoxRow(pg, 1, "Gz=", Edit[FactorGz]);
  pg->addWidget(NoteLabel(T(4310), "StaticText16"), 0, 2, 2, 1);
  pv->addWidget(Panel1);

  auto* result = new QGridLayout;
  AddBoxRow(result, 0, QString::fromUtf8("cs\u00b7cd ="), Edit[FactorResult]);
  auto* note = NoteLabel(T(9759), "LabelNote");
  note->setWordWrap(true);

  BitBtn1 = GeneratorButton(this, "BitBtn1", 364);
  BitBtn3 = GeneratorButton(this, "BitBtn3", 363);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::StructuralFactor); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn3);
  buttons->addWidget(BitBtn1);

  auto* all = new QVBoxLayout(this);
  all->addWidget(heading);
  all->addLayout(g);
  all->addWidget(procedures);
  all->addLayout(result);
  all->addWidget(note);
  all->addLayout(buttons);
}

void TBepalingCsCd::ShowModel() {
  ShowBoxTexts(*model_, Edit.data(), StructuralFactorBoxCount);
  // Procedure is used as an index without a check, so it must be 0 or 1.
  RadioGroup1[model_->Procedure()]->setChecked(true);
  Panel1->setVisible(model_->ModeShapePanelVisible());
  // The wind window is redrawn after each change here, so that it shows what its model now holds.
  if (wind_) wind_->ShowModel();
}

void TBepalingCsCd::closeEvent(QCloseEvent* event) {
  KeepWindowPlace(this);
  if (BepalingCsCd == this) BepalingCsCd = nullptr;
  if (wind_) {
    wind_->Model().SetStructuralFactorOpen(false);
    wind_->ShowModel();
  }
  event->accept();
}

// ---- Snow loads -------------------------------------------------------------------------

TECSneeuwBelastingen::TECSneeuwBelastingen(const LoadGeneratorContext& context, QWidget* owner,
                                           SnowLoadModel::PictureLoader loader)
    : QWidget(nullptr), context_(context) {
  setObjectName("ECSneeuwBelastingen");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(4267));
  BuildControls();
  // The default loader puts pictures into this window's labels. A caller can pass its own loader
  // instead.
  if (!loader) loader = [this](const std::string& name) { return LoadPicture(name); };
  // The annex flags and the user interface are dereferenced, so the context must have both set.
  // The labels must already exist too, in case the model asks the loader for a picture while it is
  // being constructed.
  model_ = std::make_unique<SnowLoadModel>(*context_.annexFlags, *context_.ui, std::move(loader));
  ShowModel();
  FollowOwner(this, owner);
  setFixedSize(sizeHint());
}

TECSneeuwBelastingen::~TECSneeuwBelastingen() {
  if (ECSneeuwBelastingen == this) ECSneeuwBelastingen = nullptr;
  UpdateDropSources(true);
}

namespace {

QPixmap SnowPicture(const QString& name, QSize size) {
  QSvgRenderer svg(QStringLiteral(":/loadcases/%1.svg").arg(name));
  // A missing or unreadable resource gives a null pixmap, which LoadPicture reports as false.
  if (!svg.isValid()) return {};
  QPixmap pixmap(size);
  // A new pixmap has undefined contents, so it is filled before drawing, or transparent parts of
  // the picture would show them.
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  svg.render(&p);
  return pixmap;
}

}  // namespace

bool TECSneeuwBelastingen::LoadPicture(const std::string& name) {
  const bool result = name == "Snow0";
  // "Snow0" goes to the result picture and other names to the map label of the region tab the
  // model reports at that moment. While the model is still being constructed model_ is null, and
  // tab 0 is used.
  QLabel* target = result ? resultPicture_ : maps_[static_cast<std::size_t>(model_ ? model_->RegionTab() : 0)];
  const QPixmap pixmap = SnowPicture(Q(name), result ? QSize(240, 120) : QSize(360, 240));
  // On failure the label keeps the picture it had.
  if (pixmap.isNull()) return false;
  target->setPixmap(pixmap);
  return true;
}

// Runs before model_ exists, so nothing in here may use the model directly. The handlers do, but
// only when they are called later.
void TECSneeuwBelastingen::BuildControls() {
  const int computed[] = {SnowMu1a1, SnowMu1a2, SnowMu2, SnowCe, SnowCt, SnowSk, SnowWidth};
  for (int box = 1; box < SnowBoxCount; ++box) {
    BoxKind kind = BoxKind::Input;
    if (std::find(std::begin(computed), std::end(computed), box) != std::end(computed))
      kind = BoxKind::Computed;
    if (box == SnowS1 || box == SnowS2 || box == SnowS3) kind = BoxKind::Result;
    Edit[box] = MakeBox(this, box, kind);
    connect(Edit[box], &QLineEdit::textEdited, this, [this, box](const QString& text) {
      model_->EditBox(box, text.toStdString());
      ShowModel();
    });
    if (kind == BoxKind::Result) {
      Edit[box]->installEventFilter(this);
      Edit[box]->setToolTip(T(4269));
    }
  }
  auto* heading = new QLabel(T(4235), this);
  heading->setObjectName("Label1");
  QFont hf = heading->font();
  hf.setBold(true);
  hf.setPointSizeF(hf.pointSizeF() * 1.2);
  heading->setFont(hf);

  // Roof shapes.
  PageControl2 = new QTabWidget(this);
  PageControl2->setObjectName("PageControl2");
  for (int tab = 0; tab < 3; ++tab) {
    auto* picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(SnowPicture(QStringLiteral("Roof%1").arg(tab), QSize(240, 120)));
    PageControl2->addTab(picture, T(4250 + tab));
  }
  // Connected after the tabs are added, because adding the first tab already emits currentChanged
  // and the handler would meet a null model. That signal also comes from setCurrentIndex, unlike
  // activated of a combo box, hence the showing_ test.
  connect(PageControl2, &QTabWidget::currentChanged, this, [this](int tab) {
    if (showing_) return;
    model_->SelectRoofTab(tab);
    ShowModel();
  });

  const QString degrees = T(534);
  auto* shape = new QGridLayout;
  shape->addWidget(NoteLabel(T(4249), "Label6"), 0, 0, 1, 4);
  auto addSnowRow = [this, shape](int row, const QString& symbol, int box, const QString& unit) {
    // The symbol label is remembered so that ShowModel can hide it together with its box.
    boxLabels_[box] = new QLabel(symbol);
    shape->addWidget(boxLabels_[box], row, 0, Qt::AlignRight);
    shape->addWidget(Edit[box], row, 1);
    if (!unit.isEmpty()) shape->addWidget(new QLabel(unit), row, 2);
  };
  addSnowRow(1, T(4268) + QString::fromUtf8(" \u03b11 ="), SnowAlpha1, degrees);
  addSnowRow(2, T(4268) + QString::fromUtf8(" \u03b12 ="), SnowAlpha2, degrees);
  addSnowRow(3, QString::fromUtf8("\u03bc1(\u03b11) ="), SnowMu1a1, {});
  addSnowRow(4, QString::fromUtf8("\u03bc1(\u03b12) ="), SnowMu1a2, {});
  addSnowRow(5, QString::fromUtf8("\u03bc2 ="), SnowMu2, {});
  shape->addWidget(NoteLabel(T(4237), "Label2"), 3, 3);
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto* caseRow = new QHBoxLayout(Panel2);
  caseRow->setContentsMargins(0, 0, 0, 0);
  caseRow->addWidget(new QLabel(T(9760)));
  ComboBox3 = new QComboBox(Panel2);
  ComboBox3->setObjectName("ComboBox3");
  caseRow->addWidget(ComboBox3);
  shape->addWidget(Panel2, 6, 1, 1, 3);
  connect(ComboBox3, qOverload<int>(&QComboBox::activated), this, [this](int item) {
    model_->SelectCase(item);
    ShowModel();
  });

  auto* factors = new QGridLayout;
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName("ComboBox2");
  for (int n : {4271, 4272, 4273}) ComboBox2->addItem(T(n));
  connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, [this](int item) {
    model_->SelectExposure(item);
    ShowModel();
  });
  factors->addWidget(new QLabel("Ce ="), 0, 0, Qt::AlignRight);
  factors->addWidget(Edit[SnowCe], 0, 1);
  factors->addWidget(new QLabel("[-]"), 0, 2);
  factors->addWidget(ComboBox2, 0, 3);
  factors->addWidget(NoteLabel(T(4238), "Label3"), 0, 4);
  factors->addWidget(new QLabel("Ct ="), 1, 0, Qt::AlignRight);
  factors->addWidget(Edit[SnowCt], 1, 1);
  factors->addWidget(new QLabel("[-]"), 1, 2);
  factors->addWidget(NoteLabel(T(4239), "Label5"), 1, 3, 1, 2);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  // The region index is the position in this list: texts 4254 to 4266 are items 0 to 12, and the
  // six below follow as 13 to 18. SelectRegionItem and the tab captions depend on this order.
  for (int n = 4254; n <= 4266; ++n) ComboBox1->addItem(T(n));
  for (int n : {4521, 4527, 4529, 4533, 4535, 4537}) ComboBox1->addItem(T(n));
  connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int item) {
    model_->SelectRegionItem(item);
    ShowModel();
  });
  factors->addWidget(new QLabel(T(4240)), 2, 0, Qt::AlignRight);
  factors->addWidget(ComboBox1, 2, 1, 1, 4);
  altitudeLabel_ = new QLabel(T(4241) + " A =");
  factors->addWidget(altitudeLabel_, 3, 0, Qt::AlignRight);
  factors->addWidget(Edit[SnowAltitude], 3, 1);
  altitudeUnit_ = new QLabel("[m]");
  factors->addWidget(altitudeUnit_, 3, 2);
  zoneLabel_ = new QLabel(T(4242) + " Z =");
  factors->addWidget(zoneLabel_, 4, 0, Qt::AlignRight);
  factors->addWidget(Edit[SnowZone], 4, 1);
  Label25 = new QLabel(this);
  Label25->setObjectName("Label25");
  factors->addWidget(Label25, 4, 2, 1, 3);
  factors->addWidget(new QLabel("sk ="), 5, 0, Qt::AlignRight);
  factors->addWidget(Edit[SnowSk], 5, 1);
  factors->addWidget(new QLabel("[kN/m2]"), 5, 2);
  factors->addWidget(new QLabel(T(4243) + " ="), 6, 0, Qt::AlignRight);
  factors->addWidget(Edit[SnowWidth], 6, 1);
  factors->addWidget(new QLabel("[m]"), 6, 2);

  auto* results = new QGroupBox(T(4246), this);
  results->setObjectName("Label10");
  auto* gr = new QGridLayout(results);
  gr->addWidget(NoteLabel(T(4244), "Label20"), 0, 0, 1, 4);
  gr->addWidget(NoteLabel(T(4245), "Label21"), 1, 0, 1, 4);
  int row = 2;
  for (auto [box, name] : {std::pair{SnowS1, "S1 ="}, {SnowS2, "S2 ="}, {SnowS3, "S3 ="}}) {
    boxLabels_[box] = new QLabel(name);
    gr->addWidget(boxLabels_[box], row, 0, Qt::AlignRight);
    gr->addWidget(Edit[box], row, 1);
    gr->addWidget(new QLabel(T(4236)), row, 2);
    ++row;
  }
  // The loop used rows 2 to 4, so the two notes land in rows 5 and 6. The picture stands beside
  // the results, from row 2 over three rows.
  gr->addWidget(NoteLabel(T(4247), "Label18"), row++, 0, 1, 4);
  gr->addWidget(NoteLabel(T(4248), "Label19"), row++, 0, 1, 4);
  resultPicture_ = new QLabel(results);
  resultPicture_->setObjectName("Image2");
  gr->addWidget(resultPicture_, 2, 3, 3, 1);

  // Climate regions and national annexes.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setUsesScrollButtons(true);
  // Tab 0 has its own caption, and tab n takes that of region item n - 1, so tab 1 shows text
  // 4254. ComboBox1 must therefore be filled before this loop.
  for (int tab = 0; tab <= SnowRegionCount; ++tab) {
    maps_[static_cast<std::size_t>(tab)] = new QLabel;
    maps_[static_cast<std::size_t>(tab)]->setAlignment(Qt::AlignCenter);
    maps_[static_cast<std::size_t>(tab)]->setMinimumSize(360, 240);
    PageControl1->addTab(maps_[static_cast<std::size_t>(tab)],
                         tab == 0 ? T(4253) : ComboBox1->itemText(tab - 1));
  }
  // Connected after the tabs exist and guarded by showing_, for the same reasons as the roof tabs.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
    if (showing_) return;
    model_->SelectRegionTab(tab);
    ShowModel();
  });
  auto* annexes = new QGroupBox(T(4526), this);
  annexes->setObjectName("Panel3");
  auto* ga = new QGridLayout(annexes);
  // Listed by annex index, not by text number: box 10 has text 4544, box 11 has 4540 and box 12
  // has 4542. Sorting the list would put captions on the wrong flags.
  const int captions[SnowAnnexCount] = {4520, 4523, 4524, 4525, 4530, 4531, 4532,
                                        4534, 4536, 4538, 4544, 4540, 4542};
  for (int box = 0; box < SnowAnnexCount; ++box) {
    CheckBox[box] = new QCheckBox(T(captions[box]), annexes);
    CheckBox[box]->setObjectName(QStringLiteral("CheckBox%1").arg(box + 1));
    // Three boxes to a row, so box 10 stands in row 10 / 3 = 3 and column 10 % 3 = 1.
    ga->addWidget(CheckBox[box], box / 3, box % 3);
    connect(CheckBox[box], &QCheckBox::clicked, this, [this, box](bool checked) {
      model_->SetAnnexTicked(box, checked);
      ShowModel();
    });
  }

  BitBtn1 = GeneratorButton(this, "BitBtn1", 364);
  BitBtn3 = GeneratorButton(this, "BitBtn3", 363);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::SnowLoads); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel("EN 1991-1-3"));
  buttons->addStretch();
  buttons->addWidget(BitBtn3);
  buttons->addWidget(BitBtn1);

  auto* left = new QVBoxLayout;
  left->addWidget(PageControl2);
  left->addLayout(shape);
  left->addLayout(factors);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(PageControl1);
  right->addWidget(annexes);
  right->addWidget(results);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* all = new QVBoxLayout(this);
  all->addWidget(heading);
  all->addLayout(columns);
  all->addLayout(buttons);
}

void TECSneeuwBelastingen::ShowModel() {
  // The model is made after the controls, so a call that comes before it exists does nothing.
  if (!model_) return;
  // Keeps the tab handlers quiet while the tabs are set below. Without it a tab change made here
  // would select that tab in the model and call ShowModel again from inside itself.
  showing_ = true;
  ShowBoxTexts(*model_, Edit.data(), SnowBoxCount);
  for (int box = 1; box < SnowBoxCount; ++box) {
    const bool visible = model_->BoxVisible(box);
    Edit[box]->setVisible(visible);
    if (boxLabels_[box] != nullptr) boxLabels_[box]->setVisible(visible);
  }
  QFont skFont = Edit[SnowSk]->font();
  // Font and colour are set on every call, so the bold red mark goes away once the model no longer
  // reports a failure.
  skFont.setBold(model_->SkFailed());
  Edit[SnowSk]->setFont(skFont);
  QPalette skPalette = Edit[SnowSk]->palette();
  skPalette.setColor(QPalette::Text, model_->SkFailed() ? Qt::red : Qt::black);
  Edit[SnowSk]->setPalette(skPalette);
  Edit[SnowAltitude]->setEnabled(model_->AltitudeEnabled());
  altitudeLabel_->setEnabled(model_->AltitudeEnabled());
  altitudeUnit_->setEnabled(model_->AltitudeEnabled());
  Edit[SnowZone]->setEnabled(model_->ZoneEnabled());
  zoneLabel_->setEnabled(model_->ZoneEnabled());
  Label25->setEnabled(model_->ZoneEnabled());
  Label25->setText(Q(model_->ZoneHint()));
  PageControl2->setCurrentIndex(model_->RoofTab());
  Panel2->setVisible(model_->CasePanelVisible());
  // The case list belongs to the model's present state, so it is filled anew each time before the
  // current item is set. Neither step emits activated, so SelectCase is not called.
  ComboBox3->clear();
  for (const std::string& item : model_->CaseItems()) ComboBox3->addItem(Q(item));
  ComboBox3->setCurrentIndex(model_->CaseItem());
  ComboBox2->setCurrentIndex(model_->ExposureItem());
  ComboBox1->setCurrentIndex(model_->RegionItem());
  PageControl1->setCurrentIndex(model_->RegionTab());
  for (int box = 0; box < SnowAnnexCount; ++box) CheckBox[box]->setChecked(model_->AnnexTicked(box));
  showing_ = false;
}

bool TECSneeuwBelastingen::eventFilter(QObject* watched, QEvent* event) {
  for (int box : {SnowS1, SnowS2, SnowS3}) {
    if (watched != Edit[box]) continue;
    static ResultPress press;
    return StartResultDrag(
        Edit[box], press, event,
        [this, box] {
          // Makes the program read the drop value from this window. A snow value is always sent as
          // not perpendicular.
          GeneratorDrops().lastWasWind = false;
          return model_->PressResult(box);
        },
        [this] { return LoadValueMimeData(model_->DragValueText(), false); });
  }
  return QWidget::eventFilter(watched, event);
}

// Each time the window becomes active the model's Activate runs and the controls are redrawn. The
// event then goes on to QWidget, which still needs it.
bool TECSneeuwBelastingen::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && model_) {
    model_->Activate();
    ShowModel();
  }
  return QWidget::event(event);
}

void TECSneeuwBelastingen::closeEvent(QCloseEvent* event) {
  KeepWindowPlace(this);
  // The pointer is cleared before UpdateDropSources, so the sources stay only if the wind window
  // is open.
  if (ECSneeuwBelastingen == this) ECSneeuwBelastingen = nullptr;
  UpdateDropSources(true);
  event->accept();
}

// ---- Opening ----------------------------------------------------------------------------

TECWindbelasting* OpenWindLoadWindow(QWidget* owner, const LoadGeneratorContext& context) {
  // An open window gives null, not the existing window, so callers must be ready for a null
  // result.
  if (ECWindbelasting) return nullptr;
  ECWindbelasting = new TECWindbelasting(context, owner);
  // The sources are installed after the global pointer is set, since they find the window through
  // it.
  UpdateDropSources(false);
  PlaceGeneratorWindow(context, ECWindbelasting);
  return ECWindbelasting;
}

TECSneeuwBelastingen* OpenSnowLoadWindow(QWidget* owner, const LoadGeneratorContext& context) {
  if (ECSneeuwBelastingen) return nullptr;
  ECSneeuwBelastingen = new TECSneeuwBelastingen(context, owner);
  UpdateDropSources(false);
  PlaceGeneratorWindow(context, ECSneeuwBelastingen);
  // The first activation runs before the window is shown in some places.
  ECSneeuwBelastingen->Model().Activate();
  // Activate works on the model only, so the controls are brought up to date separately.
  ECSneeuwBelastingen->ShowModel();
  return ECSneeuwBelastingen;
}

TECWindbelasting* OpenWindLoadWindow(QWidget* owner) {
  return OpenWindLoadWindow(owner, GeneratorContext());
}

TECSneeuwBelastingen* OpenSnowLoadWindow(QWidget* owner) {
  return OpenSnowLoadWindow(owner, GeneratorContext());
}

void InstallLoadGeneratorWindows(WindowHost& main, ProgramState& state, UserInterface& ui,
                                 std::function<bool()> job2D) {
  LoadGeneratorContext& context = GeneratorContext();
  // The context keeps plain pointers to the flags, the user interface and the main window. These
  // must outlive every use of the openers and the windows.
  context.annexFlags = &state.SnowAnnexes;
  context.ui = &ui;
  context.job2D = std::move(job2D);
  WindowHost* m = &main;
  context.place = [m](QWidget* w) { m->PlaceChildWindow(w); };
  // The openers drop the returned pointer, so a request while the window is already open simply
  // has no effect.
  ProgramLoadGeneratorOpeners().wind = [](QWidget* owner) { OpenWindLoadWindow(owner); };
  ProgramLoadGeneratorOpeners().snow = [](QWidget* owner) { OpenSnowLoadWindow(owner); };
}

}  // namespace quorv
