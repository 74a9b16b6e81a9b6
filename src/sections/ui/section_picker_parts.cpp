/*
 * Creates the widgets that the 2D and 3D section pickers have in common and fills in the details
 * of the chosen section. Each helper makes its widgets as children of the given window, which
 * therefore owns them, and returns the pointers that the caller keeps. ShowPickedSection is called
 * later, on every new choice, with the mass box and labels made here.
 */
#include "sections/ui/section_picker_parts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "sections/section_picker.h"

namespace quorv {

// The title is only created; the caller places it in a layout, whereas the other helpers add their
// widgets themselves.
QLabel* MakePickerTitle(QWidget* window, const std::string& fileName) {
  auto* title = new QLabel(Q(fileName), window);
  title->setObjectName(QStringLiteral("Label3"));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  return title;
}

QComboBox* AddSectionList(QWidget* window, QBoxLayout* layout, const QFont& fixed,
                          const std::vector<std::string>& lines) {
  auto* list = new QComboBox(window);
  list->setObjectName(QStringLiteral("ComboBox1"));
  list->setFont(fixed);
  list->setToolTip(TextQ(2238));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Items are added in the order of `lines`, and the pickers use the row number as the index of
  // the section in the table.
  for (const std::string& line : lines) list->addItem(Q(line));
  layout->addWidget(list);
  return list;
}

QLineEdit* AddMassAndDimensionLines(QWidget* window, QBoxLayout* column, const TUnitSystem& units,
                                    const QFont& fixed, std::span<QLabel*> lines) {
  auto* mass = new QHBoxLayout;
  auto* label = new QLabel(TextQ(1594), window);
  label->setObjectName(QStringLiteral("Label38"));
  auto* edit = new QLineEdit(window);
  edit->setObjectName(QStringLiteral("Edit3"));
  edit->setReadOnly(true);
  edit->setMaximumWidth(120);
  auto* unit = new QLabel(Q(PickerMassUnit(units)), window);
  unit->setObjectName(QStringLiteral("Label39"));
  mass->addWidget(label);
  mass->addWidget(edit);
  mass->addWidget(unit);
  mass->addStretch(1);
  column->addSpacing(12);
  column->addLayout(mass);
  // The reference writes each new label back into the caller's array, so the length of the span
  // sets the number of lines: five in the 2D picker, seven in the 3D one.
  for (QLabel*& l : lines) {
    l = new QLabel(window);
    l->setFont(fixed);
    column->addWidget(l);
  }
  column->addStretch(1);
  return edit;
}

QLabel* AddFamilyPictureFrame(QWidget* window, QBoxLayout* row) {
  auto* image = new QLabel(window);
  image->setObjectName(QStringLiteral("Image1"));
  image->setFixedSize(180, 180);
  image->setFrameShape(QFrame::StyledPanel);
  row->addWidget(image, 0, Qt::AlignTop);
  return image;
}

std::array<QPushButton*, 3> AddPickerButtons(QWidget* window, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  std::array<QPushButton*, 3> b{new QPushButton(QStringLiteral("OK"), window),
                                new QPushButton(TextQ(383), window), new QPushButton(TextQ(363), window)};
  b[0]->setDefault(true);
  row->addStretch(1);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // Index 0 becomes BitBtn1; callers rely on the order OK, Cancel, Help when they unpack the
    // array.
    b[i]->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
    row->addWidget(b[i]);
  }
  layout->addLayout(row);
  return b;
}

void ShowPickedSection(QLineEdit* mass, std::span<QLabel*> lines, const StandardSection* section,
                       SectionFamily family, const TUnitSystem& units) {
  if (section == nullptr) {
    mass->clear();
    for (QLabel* l : lines) l->clear();
    return;
  }
  mass->setText(Q(PickerMassText(section->A, units, AppSettings().ScientificFormat)));
  const auto text = PickerDimensionLines(*section, family, units.ISO_units);
  // Stops at the shorter of the two, so a label beyond the last text keeps what it showed before.
  for (std::size_t k = 0; k < text.size() && k < lines.size(); ++k) lines[k]->setText(Q(text[k]));
}

}  // namespace quorv
