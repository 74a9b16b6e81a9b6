/*
 * Shows the dialog that generates distributed loads for a range of beams, and passes its input to
 * the DistributedLoadGenerator3D. GenerateForRange copies the texts and choices into the model and
 * runs it; on success the owning load window refreshes its grid. The case is not chosen here: it
 * is read from the owner's tab bar, and the label is brought up to date whenever the dialog
 * becomes active. The owner is held through a QPointer, so the dialog can outlast it without using
 * a dead window.
 */
#include "loads3d/ui/distributed_load_generator_form_3d.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/load_window_parts.h"
#include "host/view3d_link.h"
#include "loads3d/ui/distributed_loads_form_3d.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<DistributedLoadGenerationWindow3D> distributedLoadGeneration3D;

namespace {

}  // namespace

DistributedLoadGenerationWindow3D::DistributedLoadGenerationWindow3D(
    Job& job, UserInterface& ui, DistributedLoadInputWindow3D& owner)
    : QDialog(&owner),
      model_(job, ui, View3D(), owner.Model(),
             [o = QPointer<DistributedLoadInputWindow3D>(&owner)] {
               // Once the owner is gone, this answers case 0 instead of reading its tab bar.
               return o ? o->TabSet1()->currentIndex() : 0;
             }),
      owner_(&owner) {
  setObjectName("distributedLoadGeneration3D");
  // Closing therefore leads to the destructor, which tells the owner that its generator is gone.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3719));
  // The array follows the box names, not the order of creation: indexes 0 and 2 hold the beam
  // range and start with the model's own texts, while 1, 3 and 4 hold the values and start empty.
  boxes_[0] = FilteredLineEdit(this, "MaskEdit1", model_.first, DigitChars);
  boxes_[2] = FilteredLineEdit(this, "MaskEdit3", model_.last, DigitChars);
  boxes_[1] = FilteredLineEdit(this, "MaskEdit2", {}, RealNumberChars);
  boxes_[3] = FilteredLineEdit(this, "MaskEdit4", {}, RealNumberChars);
  boxes_[4] = FilteredLineEdit(this, "MaskEdit5", {}, RealNumberChars);
  const std::array<std::string, 3> labels = DistributedLoadValueLabels3D(job.UnitSystem);

  auto* place = new QGroupBox(TextQ(3720), this);
  place->setObjectName("RadioGroup1");
  auto* atI = new QRadioButton(TextQ(3721), place);
  atJ_ = new QRadioButton(TextQ(3722), place);
  atI->setChecked(true);
  auto* placeLayout = new QVBoxLayout(place);
  placeLayout->addWidget(atI);
  placeLayout->addWidget(atJ_);
  global_ = new QCheckBox(TextQ(484), this);
  global_->setObjectName("CheckBox1");
  global_->setChecked(true);

  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label5");
  auto* beams = new QLabel(Q(model_.BeamCountLabel()), this);
  beams->setObjectName("Label7");

  auto* form = new QGridLayout(this);
  int row = 0;
  form->addWidget(new QLabel(TextQ(2602), this), row, 0);
  form->addWidget(beams, row++, 1);
  form->addWidget(new QLabel(TextQ(1871), this), row, 0);
  form->addWidget(caseLabel_, row++, 1);
  form->addWidget(new QLabel(TextQ(1165), this), row, 0);
  form->addWidget(boxes_[0], row++, 1);
  form->addWidget(new QLabel(TextQ(1166), this), row, 0);
  form->addWidget(boxes_[2], row++, 1);
  // Indexes 1, 3 and 4 are MaskEdit2, MaskEdit4 and MaskEdit5, later read as qx, qy and qz. Index
  // 2 is skipped because it ends the beam range and already has its row.
  const std::array<int, 3> valueBoxes = {1, 3, 4};
  const std::array<const char*, 3> labelNames = {"Label1", "Label8", "Label9"};
  for (std::size_t k = 0; k < 3; ++k) {
    auto* l = new QLabel(Q(labels[k]), this);
    l->setObjectName(labelNames[k]);
    form->addWidget(l, row, 0);
    form->addWidget(boxes_[static_cast<std::size_t>(valueBoxes[k])], row++, 1);
  }
  form->addWidget(place, row++, 0, 1, 2);
  form->addWidget(global_, row++, 0, 1, 2);
  form->addLayout(ActionCloseHelpRow(
                      this, 429, [this] { GenerateForRange(); },
                      HelpContextNumber(HelpTopic::DistributedLoadGeneration3D)),
                  row, 0, 1, 2);
  FormActivate();
}

DistributedLoadGenerationWindow3D::~DistributedLoadGenerationWindow3D() {
  // The pointer is cleared only while it still names this dialog, so a newer one registered in its
  // place is kept.
  if (distributedLoadGeneration3D == this) distributedLoadGeneration3D = nullptr;
  if (owner_) owner_->GeneratorClosed();
}

QLineEdit* DistributedLoadGenerationWindow3D::MaskEdit(int n) const {
  // Counts from 1, so MaskEdit(3) gives boxes_[2]; a number outside 1 to 5 gives null.
  return n >= 1 && n <= 5 ? boxes_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void DistributedLoadGenerationWindow3D::FormActivate() {
  caseLabel_->setText(Q(model_.CaseLabel()));
}

void DistributedLoadGenerationWindow3D::GenerateForRange() {
  model_.first = boxes_[0]->text().toStdString();
  model_.qx = boxes_[1]->text().toStdString();
  model_.last = boxes_[2]->text().toStdString();
  model_.qy = boxes_[3]->text().toStdString();
  model_.qz = boxes_[4]->text().toStdString();
  model_.atNodeJ = atJ_->isChecked();
  model_.global = global_->isChecked();
  if (model_.Generate() && owner_) owner_->RefreshGrid();
}

bool DistributedLoadGenerationWindow3D::event(QEvent* e) {
  // The user may have picked another case in the owner while this dialog was inactive.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(e);
}

}  // namespace quorv
