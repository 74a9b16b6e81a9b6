/*
 * Builds and runs the window in which a 2D job picks a standard section and one of two axes. Each
 * change of the list passes the row to the generation model and then refreshes the picture, mass
 * and dimension lines from the model's table. The radio buttons change only their own colours
 * until OK, when the row and the axis go to the model together. The model is held by reference and
 * must outlive the window.
 */
#include "sections/ui/section_picker_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grids/ui/input_window.h"
#include "grids/ui/section_preview.h"
#include "model/job.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "sections/section_picker.h"
#include "sections/ui/section_picker_parts.h"

namespace quorv {

// A QPointer becomes null when its window is deleted, so it can be tested after the picker has
// closed itself.
QPointer<SectionPickerWindow> sectionPicker;

namespace {

void Colour(QRadioButton* button, bool chosen) {
  QPalette p = button->palette();
  // An unchosen button takes its colour from the parent, not from its own palette, which may still
  // hold the red of an earlier choice.
  p.setColor(QPalette::WindowText, chosen ? QColor(Qt::red) : button->parentWidget()->palette().color(QPalette::WindowText));
  button->setPalette(p);
}

}  // namespace

SectionPickerWindow::SectionPickerWindow(Job& job, SectionPickerSource& generation, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), job_(job), generation_(generation) {
  setObjectName(QStringLiteral("sectionPicker"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(2236));
  setToolTip(TextQ(2236));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  auto* layout = new QVBoxLayout(this);
  Label3 = MakePickerTitle(this, generation.Table() ? generation.Table()->fileName : std::string());
  const bool known = generation.Table() && generation.Table()->family != SectionFamily::Other;
  SupportLabel = new QLabel(TextQ(known ? 1115 : 1116), this);
  SupportLabel->setObjectName(QStringLiteral("SupportLabel"));
  auto* top = new QHBoxLayout;
  top->addWidget(Label3);
  top->addStretch(1);
  top->addWidget(SupportLabel);
  layout->addLayout(top);

  auto* axes = new QHBoxLayout;
  Label2 = new QLabel(TextQ(2239), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label4 = new QLabel(TextQ(2240), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  // Indents the captions by the width of 40 characters of the fixed font, so the gap grows with
  // that font and stays in step with the lines below.
  axes->addSpacing(QFontMetrics(fixed).horizontalAdvance(QString(40, QLatin1Char(' '))));
  axes->addWidget(Label2);
  axes->addStretch(1);
  axes->addWidget(Label4);
  axes->addStretch(1);
  layout->addLayout(axes);
  Label1 = new QLabel(TextQ(2237), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(fixed);
  Label5 = new QLabel(Q(PickerUnitLine(job.UnitSystem)), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setFont(fixed);
  layout->addWidget(Label1);
  layout->addWidget(Label5);

  ComboBox1 = AddSectionList(this, layout, fixed, generation.PickerLines());

  auto* middle = new QHBoxLayout;
  auto* choice = new QVBoxLayout;
  RadioButton1 = new QRadioButton(TextQ(2241), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(TextQ(2242), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton1->setChecked(true);
  choice->addWidget(RadioButton1);
  choice->addWidget(RadioButton2);
  Edit3 = AddMassAndDimensionLines(this, choice, job.UnitSystem, fixed, DimensionLabels);
  middle->addLayout(choice, 1);
  Image1 = AddFamilyPictureFrame(this, middle);
  layout->addLayout(middle, 1);

  const auto buttons = AddPickerButtons(this, layout);
  BitBtn1 = buttons[0], BitBtn2 = buttons[1], BitBtn3 = buttons[2];

  // RadioButton1 was checked before its signal was connected, so its first colour has to be set by
  // hand.
  Colour(RadioButton1, true);
  generation_.SetSteelGradesShown(false);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ChooseSection(); });
  // One connection serves both buttons: they share a parent and exclude each other, so choosing
  // either one also toggles RadioButton1. By the time the signal arrives both states are up to
  // date.
  connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { TakeChosenSection(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  // Filling the list has already moved the index to 0 without a slot connected, so the first row
  // is chosen explicitly.
  ChooseSection();
}

SectionPickerWindow::~SectionPickerWindow() {
  // Clears the variable only if it still refers to this window, so a successor stored there would
  // be kept.
  if (sectionPicker == this) sectionPicker = nullptr;
}

void SectionPickerWindow::ChooseSection() {
  generation_.SetSelectedSection(std::max(ComboBox1->currentIndex(), 0));
  ShowSectionDetails();
}

void SectionPickerWindow::RadioButtonClick() {
  Colour(RadioButton1, RadioButton1->isChecked());
  Colour(RadioButton2, RadioButton2->isChecked());
}

void SectionPickerWindow::ShowSectionDetails() {
  const auto& table = generation_.Table();
  const int i = ComboBox1->currentIndex();
  // The row comes from the list and the section from the table, so the row is checked against the
  // table before it is used as an index. A failed check blanks the picture, the mass and all the
  // lines.
  if (!table || i < 0 || i >= static_cast<int>(table->sections.size())) {
    Image1->clear();
    ShowPickedSection(Edit3, DimensionLabels, nullptr, SectionFamily::Other, job_.UnitSystem);
    return;
  }
  const StandardSection& s = table->sections[static_cast<std::size_t>(i)];
  const QImage picture = SectionFamilyPicture(table->family, Image1->size());
  // A family without a picture must clear the frame, or the previous picture would stay.
  if (picture.isNull()) Image1->clear();
  else Image1->setPixmap(QPixmap::fromImage(picture));
  ShowPickedSection(Edit3, DimensionLabels, &s, table->family, job_.UnitSystem);
}

void SectionPickerWindow::TakeChosenSection() {
  // The hand-over comes before close(), while the list and the radio button are still there to be
  // read.
  generation_.TakeSection(std::max(ComboBox1->currentIndex(), 0), RadioButton1->isChecked());
  close();
}

void SectionPickerWindow::CancelAndClose() {
  // The index that ChooseSection gave the model is not put back; only TakeSection is left out.
  close();
}

SectionPickerWindow* ShowSectionPicker(Job& job, SectionPickerSource& source, QWidget* owner) {
  // The old picker is destroyed first, and its destructor empties the variable before the new
  // window is stored in it.
  if (sectionPicker) delete sectionPicker.data();
  sectionPicker = new SectionPickerWindow(job, source, owner);
  return sectionPicker;
}

}  // namespace quorv
