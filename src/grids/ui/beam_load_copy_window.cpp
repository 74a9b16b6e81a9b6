/*
 * Builds the copy window's controls and hands what the user does to BeamLoadCopyModel, which does
 * the copying. A change in the source box goes to the model at once, while the target text is read
 * only when the copy button is clicked. The global KopieerBelastingen points at the one open
 * window: opening sets it, the destructor clears it, and closing on behalf of the owner goes
 * through it.
 */
#include "grids/ui/beam_load_copy_window.h"

#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "grids/ui/input_window.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

QPointer<TKopieerBelastingen> KopieerBelastingen;

namespace {

QPushButton* CopyWindowButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

// The owner is only remembered, not made the QWidget parent, so Qt does not delete this window
// along with it; CloseBeamLoadCopyWindowOf ties the two together.
TKopieerBelastingen::TKopieerBelastingen(Job& job, UserInterface& ui, QWidget* owner)
    : QWidget(nullptr), model_(job, ui), owner_(owner) {
  setObjectName("KopieerBelastingen");
  // An accepted close deletes the window, so a raw pointer to it must not be used after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4470));
  model_.repaint3D = [] {
    if (View3D().IsOpen()) View3D().Repaint();
  };
  auto* source = new QComboBox(this);
  source->setObjectName("ComboBox1");
  source->setEditable(true);
  for (const auto& item : model_.SourceItems()) source->addItem(Q(item));
  source->setCurrentText("1");
  // Connected after the items and the text "1" are in, so that filling the box does not reach the
  // model as a change of source.
  connect(source, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // An editable box can be empty while the user retypes a number; that passing state is not sent
    // to the model.
    if (!text.trimmed().isEmpty()) model_.SourceChanged(text.toStdString());
  });
  auto* target = new QLineEdit(this);
  target->setObjectName("Edit1");
  auto* example = new QLabel(TextQ(1023), this);
  example->setObjectName("Label3");
  example->setAutoFillBackground(true);
  QPalette aqua = example->palette();
  aqua.setColor(QPalette::Window, QColor(0, 255, 255));
  example->setPalette(aqua);
  auto* beams = new QLabel(Q(model_.BeamCountLabel()), this);
  beams->setObjectName("Label4");
  panel3_ = new QLabel(this);
  panel3_->setObjectName("Panel3");
  panel3_->setFrameShape(QFrame::Panel);
  auto* copy = CopyWindowButton(this, "BitBtn1", TextQ(4473));
  copy->setDefault(true);
  auto* close = CopyWindowButton(this, "BitBtn2", TextQ(364));
  connect(copy, &QPushButton::clicked, this, [this, copy, target] {
    // A click does not give a button the focus on every platform, so it is taken here: a field
    // being edited loses it before the target text is read.
    copy->setFocus();
    model_.Copy(target->text().toStdString());
  });
  connect(close, &QPushButton::clicked, this, [this] { CloseWindowFrame(this); });

  auto* form = new QGridLayout(this);
  auto* from = new QLabel(TextQ(4475), this);
  from->setFrameShape(QFrame::Panel);
  form->addWidget(from, 0, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(1783), this), 1, 0);
  form->addWidget(source, 1, 1);
  auto* to = new QLabel(TextQ(4472), this);
  to->setFrameShape(QFrame::Panel);
  form->addWidget(to, 2, 0, 1, 2);
  form->addWidget(target, 3, 0, 1, 2);
  form->addWidget(example, 4, 0, 1, 2);
  form->addWidget(beams, 5, 0, 1, 2);
  form->addWidget(panel3_, 6, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addWidget(close);
  form->addLayout(buttons, 7, 0, 1, 2);
  RefreshCasePanel();
}

TKopieerBelastingen::~TKopieerBelastingen() {
  // The QPointer would clear itself only when the base class is destroyed; clearing it here keeps
  // other code from reaching a half-destroyed window.
  if (KopieerBelastingen == this) KopieerBelastingen = nullptr;
}

void TKopieerBelastingen::RefreshCasePanel() { panel3_->setText(Q(model_.CaseLabel())); }

void OpenBeamLoadCopyWindow(Job& job, UserInterface& ui, InputWindowHost& host, QWidget* owner) {
  // While a copy window is open this does nothing, even for another owner, and the open window
  // keeps the owner it has.
  if (KopieerBelastingen) return;
  auto* w = new TKopieerBelastingen(job, ui, owner);
  // Set before the host places the window, so code that runs during the placing already finds it.
  KopieerBelastingen = w;
  host.PlaceChildWindow(w);
  // A small window of one size with a minimise button only, wide enough to
  // show its caption whole.
  QFont bold = w->font();
  bold.setBold(true);
  // A caption that measures 200 pixels in bold asks for a width of 320.
  FixWindowFrameSize(w, QFontMetrics(bold).horizontalAdvance(w->windowTitle()) + 120);
}

void CloseBeamLoadCopyWindowOf(QWidget* owner) {
  if (KopieerBelastingen && KopieerBelastingen->Owner() == owner) CloseWindowFrame(KopieerBelastingen);
}

}  // namespace quorv
