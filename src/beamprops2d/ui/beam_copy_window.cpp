/*
 * Shows the form that copies one beam's data to a list of beams, on top of a BeamCopyWindow model.
 * The model supplies the source list and the count text, filters the typed targets and does the
 * copying; the form feeds it the user's input. OpenCopyWindow keeps to one form at a time through
 * the global pointer and attaches the two callbacks before showing it. The 2D opener uses those
 * callbacks to refresh the open beam-properties window, while the 3D window receives
 * OpenCopyWindow itself as a hook.
 */
#include "beamprops2d/ui/beam_copy_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/qt_text.h"

namespace quorv {

// Goes null by itself when the form is deleted, which lets OpenCopyWindow open the next one.
QPointer<BeamDataCopyWindow> beamDataCopy;

namespace {

// The copy window becomes a child of the document area the owner sits in.
void ShowAsChild(BeamDataCopyWindow* form, QWidget* owner) {
  QMdiArea* area = nullptr;
  // Starts at the owner itself and climbs until a QMdiArea is found or the parents run out.
  for (QWidget* w = owner; w != nullptr && area == nullptr; w = w->parentWidget())
    area = qobject_cast<QMdiArea*>(w);
  if (area != nullptr) {
    QMdiSubWindow* sub = area->addSubWindow(form, Qt::SubWindow | Qt::MSWindowsFixedSizeDialogHint |
                                                      Qt::WindowMinimizeButtonHint |
                                                      Qt::WindowSystemMenuHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The frame belongs to the document area, not to the owner, so without this link it would
    // outlive the owner.
    QObject::connect(owner, &QObject::destroyed, sub, &QObject::deleteLater);
    sub->show();
  } else {
    form->show();
  }
}

}  // namespace

BeamDataCopyWindow::BeamDataCopyWindow(Job& job, UserInterface& ui, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), model_(job, ui) {
  setObjectName("beamDataCopy");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4470));
  model_.FormCreate();
  auto* layout = new QGridLayout(this);
  auto* panel1 = new QGroupBox(TextQ(4471), this);
  panel1->setObjectName("Panel1");
  auto* sourceRow = new QGridLayout(panel1);
  ComboBox1 = new QComboBox(panel1);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  for (const std::string& s : model_.SourceItems) ComboBox1->addItem(Q(s));
  ComboBox1->setCurrentText(Q(model_.SourceText));
  sourceRow->addWidget(new QLabel(TextQ(1783), panel1), 0, 0);
  sourceRow->addWidget(ComboBox1, 0, 1);
  auto* panel2 = new QGroupBox(TextQ(4472), this);
  panel2->setObjectName("Panel2");
  auto* targetRow = new QGridLayout(panel2);
  Edit2 = new QLineEdit(panel2);
  Edit2->setObjectName("Edit2");
  targetRow->addWidget(Edit2, 0, 0);
  targetRow->addWidget(new QLabel(TextQ(1023), panel2), 1, 0);
  Label3 = new QLabel(Q(model_.BeamCountText), this);
  Label3->setObjectName("Label3");
  BitBtn1 = new QPushButton(TextQ(4473), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(TextQ(364), this);
  BitBtn2->setObjectName("BitBtn2");
  layout->addWidget(panel1, 0, 0, 1, 2);
  layout->addWidget(panel2, 1, 0, 1, 2);
  layout->addWidget(new QLabel(TextQ(1097), this), 2, 0);
  layout->addWidget(Label3, 2, 1);
  layout->addWidget(BitBtn1, 3, 0);
  layout->addWidget(BitBtn2, 3, 1);
  // The user's choice only: filling the box must not warn.
  connect(ComboBox1, &QComboBox::textActivated, this,
          [this](const QString& t) { model_.ChooseSourceBeam(t.toStdString()); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.ChooseSourceBeam(t.toStdString()); });
  connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString filtered = Q(model_.FilterTargetBeams(t.toStdString()));
    // Rewritten only on a difference, so accepted typing keeps its cursor position. setText does
    // not emit textEdited, so the handler does not call itself.
    if (filtered != t) Edit2->setText(filtered);
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { CopyBeamProperties(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    // Placed in a document area, the form sits in a frame that has to be closed with it; standing
    // alone, it closes itself.
    if (QWidget* w = parentWidget(); qobject_cast<QMdiSubWindow*>(w) != nullptr)
      w->close();
    else
      close();
  });
}

BeamDataCopyWindow::~BeamDataCopyWindow() {
  if (beamDataCopy == this) beamDataCopy = nullptr;
}

void BeamDataCopyWindow::CopyBeamProperties() {
  // The targets are taken from the edit at the moment of copying.
  model_.TargetText = Edit2->text().toStdString();
  BitBtn1->setFocus();
  model_.CopyBeamProperties();
}

void OpenCopyWindow(Job& job, UserInterface& ui, QWidget* owner,
                    std::function<void(std::int32_t beam)> targetCopied,
                    std::function<void()> copyDone) {
  if (beamDataCopy || !owner) return;
  auto* form = new BeamDataCopyWindow(job, ui, owner);
  beamDataCopy = form;
  // The callbacks are attached before the form is shown, so no copy can run without them.
  form->Model().onTargetCopied = std::move(targetCopied);
  form->Model().onCopyDone = std::move(copyDone);
  ShowAsChild(form, owner);
}

// With no 2D window open the owner is null and OpenCopyWindow returns without doing anything.
void OpenCopyWindow2D(Job& job, UserInterface& ui) {
  OpenCopyWindow(
      job, ui, beamProperties2D,
      [](std::int32_t t) {
        // The callbacks outlive this call, so they test the global pointer each time they run
        // instead of keeping the window.
        if (beamProperties2D) beamProperties2D->Model().RefreshCopiedBeam(t);
      },
      [] {
        if (!beamProperties2D) return;
        beamProperties2D->Model().RefreshGeneralGrid();
        beamProperties2D->ApplyPageRules();
        beamProperties2D->update();
      });
}

void InstallCopyWindow3D() { BeamPropsWindowHooks3D().openCopyWindow = OpenCopyWindow; }

}  // namespace quorv
