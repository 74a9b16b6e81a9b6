/*
 * Builds and runs the window in which a 3D job picks a standard section from the table of the
 * generation model. The constructor makes the widgets, partly through helpers shared with the 2D
 * picker, and ends with a first ChooseSection. After that, a change of the list index goes to the
 * model, and the details are written again from the same index. OK hands the index over and
 * closes; Cancel and Escape only close. A global pointer keeps track of the open picker.
 */
#include "sections/ui/section_picker_3d_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/ui/input_window.h"
#include "grids/ui/section_preview.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "sections/section_picker.h"
#include "sections/ui/section_picker_parts.h"

namespace quorv {

QPointer<TQV2_3DInlezenProfielen> QV2_3DInlezenProfielen;

TQV2_3DInlezenProfielen::TQV2_3DInlezenProfielen(Job& job, SectionPickerSource& generation,
                                                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), job_(job), generation_(generation) {
  setObjectName(QStringLiteral("QV2_3DInlezenProfielen"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(2236));
  setToolTip(TextQ(2236));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The table may be absent: the title is then blank, the family falls back to Other and no
  // picture is set.
  const auto& table = generation.Table();

  auto* layout = new QVBoxLayout(this);
  Label3 = MakePickerTitle(this, table ? table->fileName : std::string());
  LabelEffect1 = new QLabel(TextQ(1115), this);
  LabelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  Label6 = new QLabel(TextQ(PickerWarpingTextNo(table ? table->family : SectionFamily::Other)), this);
  Label6->setObjectName(QStringLiteral("Label6"));
  auto* top = new QHBoxLayout;
  top->addWidget(Label3);
  top->addStretch(1);
  top->addWidget(Label6);
  top->addSpacing(16);
  top->addWidget(LabelEffect1);
  layout->addLayout(top);

  Label1 = new QLabel(TextQ(3504), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(fixed);
  Label2 = new QLabel(Q(PickerUnitLine3D(job.UnitSystem)), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(fixed);
  layout->addWidget(Label1);
  layout->addWidget(Label2);

  ComboBox1 = AddSectionList(this, layout, fixed, generation.PickerLines());

  auto* middle = new QHBoxLayout;
  auto* details = new QVBoxLayout;
  Label4 = new QLabel(TextQ(3507), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label5 = new QLabel(TextQ(3508), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  details->addWidget(Label4);
  details->addWidget(Label5);
  Edit3 = AddMassAndDimensionLines(this, details, job.UnitSystem, fixed, DimensionLabels);
  middle->addLayout(details, 1);
  Image1 = AddFamilyPictureFrame(this, middle);
  layout->addLayout(middle, 1);
  // The family picture once, at creation.
  if (table) {
    // The helper gave Image1 a fixed size of 180 by 180, so size() is right before the layout has
    // run.
    const QImage picture = SectionFamilyPicture(table->family, Image1->size());
    if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
  }

  const auto buttons = AddPickerButtons(this, layout);
  BitBtn1 = buttons[0], BitBtn2 = buttons[1], BitBtn3 = buttons[2];

  // Connected only after the list is filled: the first addItem moves the index from -1 to 0 and
  // would call ChooseSection while Edit3 and the dimension labels are still null. The call below
  // makes the first choice instead.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ChooseSection(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { TakeChosenSection(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::BeamProperties3D); });
  ChooseSection();
}

TQV2_3DInlezenProfielen::~TQV2_3DInlezenProfielen() {
  if (QV2_3DInlezenProfielen == this) QV2_3DInlezenProfielen = nullptr;
}

// A plain QWidget, unlike a QDialog, has no Escape handling of its own.
void TQV2_3DInlezenProfielen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelAndClose();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TQV2_3DInlezenProfielen::ChooseSection() {
  // An empty list has index -1, which reaches the model as 0.
  generation_.SetSelectedSection(std::max(ComboBox1->currentIndex(), 0));
  ShowSectionDetails3D();
}

void TQV2_3DInlezenProfielen::ShowSectionDetails3D() {
  const auto& table = generation_.Table();
  const int i = ComboBox1->currentIndex();
  if (!table || i < 0 || i >= static_cast<int>(table->sections.size())) {
    ShowPickedSection(Edit3, DimensionLabels, nullptr, SectionFamily::Other, job_.UnitSystem);
    return;
  }
  const StandardSection& s = table->sections[static_cast<std::size_t>(i)];
  const bool metric = job_.UnitSystem.ISO_units;
  ShowPickedSection(Edit3, std::span<QLabel*>(DimensionLabels).first(5), &s, table->family, job_.UnitSystem);
  const auto channel = PickerChannelLines(s, table->family, metric);
  for (std::size_t k = 0; k < channel.size(); ++k) {
    // Labels 0 to 4 were filled above. PickerChannelLines may return at most two lines, as k = 1
    // already writes label 6, the last of the seven. An empty line hides its label.
    DimensionLabels[5 + k]->setText(Q(channel[k]));
    DimensionLabels[5 + k]->setVisible(!channel[k].empty());
  }
}

void TQV2_3DInlezenProfielen::TakeChosenSection() {
  // The 2D picker passes the state of its first radio button here; without an axis choice the flag
  // is fixed.
  generation_.TakeSection(std::max(ComboBox1->currentIndex(), 0), true);
  close();
}

void TQV2_3DInlezenProfielen::CancelAndClose() {
  close();
}

TQV2_3DInlezenProfielen* ShowSectionPicker3D(Job& job, SectionPickerSource& source, QWidget* owner) {
  // Deleted at once, because close() would leave the deletion to the event loop and the old window
  // would outlive the creation of the new one.
  if (QV2_3DInlezenProfielen) delete QV2_3DInlezenProfielen.data();
  QV2_3DInlezenProfielen = new TQV2_3DInlezenProfielen(job, source, owner);
  return QV2_3DInlezenProfielen;
}

}  // namespace quorv
