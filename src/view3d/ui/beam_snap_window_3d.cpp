/*
 * Builds the beam snap window and keeps its controls, the display state and the settings in step.
 * Choosing a kind or ticking the box updates that state and goes straight to ValidateAndStoreSnap,
 * which writes to the store or reports a bad size. Typing only takes the number over; the check
 * follows on the next mouse move, which the event filter catches over child widgets too. One
 * global pointer tracks the open window, and opening another closes it first.
 */
#include "view3d/ui/beam_snap_window_3d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "draw2d/geometry_window_logic.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {

// A QPointer turns null by itself when the widget is destroyed, be it by Close, by its owner or by
// CloseBeamSnapWindow.
QPointer<TSnapGrootteStaaf> SnapGrootteStaaf;

namespace {

}  // namespace

// Display and ui are dereferenced here and must not be null; OpenBeamSnapWindow checks that. The
// window keeps references, so the objects behind them must outlive it. services_ is declared ahead
// of these references and is therefore ready when they read from it.
TSnapGrootteStaaf::TSnapGrootteStaaf(BeamSnapServices services, TUnitSystem units, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint),
      services_(std::move(services)),
      display_(*services_.display),
      ui_(*services_.ui),
      settings_(services_.settings != nullptr ? *services_.settings : AppSettings()),
      store_(services_.store != nullptr ? *services_.store : AppSettingsStore()),
      units_(units) {
  setObjectName("SnapGrootteStaaf");
  // Closing deletes the object, so it has to be created with new, and plain pointers to it dangle
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  // Must come before the controls are filled below, as they show what this reads.
  ReadSnapSettings(store_, display_, settings_);
  setWindowTitle(T(4510));

  auto* outer = new QVBoxLayout(this);
  auto* group = new QGroupBox(T(4506), this);
  group->setObjectName("RadioGroup1");
  kinds_ = new QButtonGroup(group);
  auto* items = new QVBoxLayout(group);
  // The loop index becomes the button id, which Kind() casts to SnapKind3D, so the captions must
  // stay in the order of that enum.
  const int captions[] = {4507, 4508, 4513};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(T(captions[i]), group);
    kinds_->addButton(r, i);
    items->addWidget(r);
  }
  outer->addWidget(group);
  checkBox1_ = new QCheckBox(T(4509), this);
  checkBox1_->setObjectName("CheckBox1");
  outer->addWidget(checkBox1_);
  panel2_ = new QWidget(this);
  panel2_->setObjectName("Panel2");
  auto* sizeRow = new QHBoxLayout(panel2_);
  sizeRow->setContentsMargins(0, 0, 0, 0);
  label1_ = new QLabel(panel2_);
  label1_->setObjectName("Label1");
  maskEdit1_ = new QLineEdit(panel2_);
  maskEdit1_->setObjectName("MaskEdit1");
  maskEdit1_->setMaximumWidth(90);
  label2_ = new QLabel(panel2_);
  label2_->setObjectName("Label2");
  sizeRow->addWidget(label1_);
  sizeRow->addWidget(maskEdit1_);
  sizeRow->addWidget(label2_);
  sizeRow->addStretch();
  outer->addWidget(panel2_);
  auto* buttons = new QHBoxLayout;
  close_ = new QPushButton(T(28), this);
  close_->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(4), this);
  help->setObjectName("BitBtn3");
  help->setEnabled(false);  // this window names no help context
  buttons->addStretch();
  buttons->addWidget(close_);
  buttons->addWidget(help);
  outer->addLayout(buttons);

  checkBox1_->setChecked(display_.SnapStaaf_Ingeschakeld);
  ColourCheckBox();
  // Halfway is asked first: ChooseSnapKind sets the relative flag for it as well, so that flag
  // alone cannot tell the two apart.
  const int item = settings_.SnapHalfway ? 2 : display_.SnapStaaf_AardsnapGrRelatiefStaaf ? 1 : 0;
  kinds_->button(item)->setChecked(true);
  panel2_->setVisible(item != 2);
  // Needs the radio button already chosen, since the labels depend on Kind().
  ShowSnapSize();

  // These signals come from user actions, not from setChecked or setText, so ShowSnapSize can
  // refill the box without setting off TakeSnapSize.
  connect(kinds_, &QButtonGroup::idClicked, this, [this](int) { ChooseSnapKind(); });
  connect(checkBox1_, &QCheckBox::clicked, this, [this] { ToggleBeamSnap(); });
  connect(maskEdit1_, &QLineEdit::textEdited, this, [this](const QString& t) { TakeSnapSize(t); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  // A move over any part of the window checks the size typed.
  for (QWidget* w : findChildren<QWidget*>()) {
    // Without tracking, a widget gets moves only while a button is held. The loop covers the
    // children that exist now, so a control added later needs the same two calls.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  SnapGrootteStaaf = this;
}

TSnapGrootteStaaf::~TSnapGrootteStaaf() {
  // The comparison keeps a window that is no longer the current one from clearing the pointer to
  // its successor.
  if (SnapGrootteStaaf == this) SnapGrootteStaaf = nullptr;
}

SnapKind3D TSnapGrootteStaaf::Kind() const {
  // checkedId is -1 when no button is checked; that falls back to the first kind.
  return static_cast<SnapKind3D>(std::max(0, kinds_->checkedId()));
}

void TSnapGrootteStaaf::ColourCheckBox() {
  QPalette p = checkBox1_->palette();
  p.setColor(QPalette::WindowText, checkBox1_->isChecked() ? QColor(Qt::red) : QColor(Qt::gray));
  checkBox1_->setPalette(p);
}

void TSnapGrootteStaaf::ShowSnapSize() {
  if (Kind() == SnapKind3D::Absolute) {
    label1_->setText(T(4504));
    label2_->setText(QString::fromStdString("[" + LengthUnitName(units_) + "]"));
  } else {
    label1_->setText(T(4505));
    label2_->setText(QStringLiteral("(> 0; < 1)"));
  }
  maskEdit1_->setText(
      QString::fromStdString(SnapSizeText(display_.SnapStaaf_SnapGrootte, settings_.ScientificFormat)));
}

// The size is not converted when the kind changes: the same number is shown under the new label
// and checked by the new kind's rule.
void TSnapGrootteStaaf::ChooseSnapKind() {
  ShowSnapSize();
  const SnapKind3D kind = Kind();
  display_.SnapStaaf_AardsnapGrRelatiefStaaf = kind != SnapKind3D::Absolute;
  panel2_->setVisible(kind != SnapKind3D::Halfway);
  settings_.SnapHalfway = kind == SnapKind3D::Halfway;
  ValidateAndStoreSnap();
}

void TSnapGrootteStaaf::ToggleBeamSnap() {
  display_.SnapStaaf_Ingeschakeld = checkBox1_->isChecked();
  ColourCheckBox();
  // The size is checked here as well, so the new on or off state reaches the store only along with
  // a size that passes.
  ValidateAndStoreSnap();
}

void TSnapGrootteStaaf::TakeSnapSize(const QString& text) {
  // Taken as typed; the next move over the window checks it.
  display_.SnapStaaf_SnapGrootte = SnapSizeFromText(text.toStdString());
  // A new text may be reported again, so the next mouse move runs the check.
  errorShown_ = false;
}

void TSnapGrootteStaaf::PanelMouseMove() {
  // Without this test every further move over the window would bring the same message up again.
  if (!errorShown_) ValidateAndStoreSnap();
}

void TSnapGrootteStaaf::ValidateAndStoreSnap() {
  switch (CheckSnap3D(Kind(), display_.SnapStaaf_SnapGrootte)) {
    case SnapCheck3D::Store:
      WriteSnapSettings(store_, display_, settings_);
      return;
    case SnapCheck3D::RelativeOutOfRange:
      // Coming from a mouse move the flag is false and turns true before Show, so moves that
      // arrive while the message is up do not start another check.
      errorShown_ = !errorShown_;
      ui_.Show(MessageKind::Error, 4505, Text(4505) + Text(4511));
      return;
    case SnapCheck3D::AbsoluteNotPositive:
      errorShown_ = !errorShown_;
      ui_.Show(MessageKind::Error, 4512, Text(4512));
      return;
  }
}

bool TSnapGrootteStaaf::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) PanelMouseMove();
  // Passes the event on, so the child still handles its own mouse moves.
  return QWidget::eventFilter(watched, event);
}

// The event filter sits on the children only; moves over the window's bare area arrive here.
void TSnapGrootteStaaf::mouseMoveEvent(QMouseEvent* event) {
  PanelMouseMove();
  QWidget::mouseMoveEvent(event);
}

TSnapGrootteStaaf* OpenBeamSnapWindow(const BeamSnapServices& services, TUnitSystem units, QWidget* owner) {
  // Tested before the close, so a call that cannot open a window leaves the present one alone.
  if (services.display == nullptr || services.ui == nullptr) return nullptr;
  CloseBeamSnapWindow();
  auto* w = new TSnapGrootteStaaf(services, units, owner);
  w->show();
  return w;
}

void CloseBeamSnapWindow() {
  // Deletes at once instead of calling close(), so the old window is gone before a new one is
  // built; with none open it does nothing.
  if (SnapGrootteStaaf) delete SnapGrootteStaaf.data();
}

}  // namespace quorv
