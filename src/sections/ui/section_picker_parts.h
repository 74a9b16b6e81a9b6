// What the section pickers of 2D and 3D jobs share: the bold title of the
// table, the list of its sections, the mass per length and the dimension
// lines of the chosen section, the family picture and the OK, Cancel and
// Help row.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

class QBoxLayout;
class QFont;
class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QWidget;

namespace quorv {

struct StandardSection;
struct TUnitSystem;
enum class SectionFamily;

// The table's file name in bold (Label3).
QLabel* MakePickerTitle(QWidget* window, const std::string& fileName);
// The list (ComboBox1) of `lines`, in the fixed font, added to `layout`.
QComboBox* AddSectionList(QWidget* window, QBoxLayout* layout, const QFont& fixed,
                          const std::vector<std::string>& lines);
// The mass row (Label38, Edit3 read only, Label39 with the unit) and one
// label a dimension line, added to `column`; returns the mass box.
QLineEdit* AddMassAndDimensionLines(QWidget* window, QBoxLayout* column, const TUnitSystem& units,
                                    const QFont& fixed, std::span<QLabel*> lines);
// The frame of the family picture (Image1), added to `row`.
QLabel* AddFamilyPictureFrame(QWidget* window, QBoxLayout* row);
// OK (the default), Cancel and Help at the right of a row added to `layout`.
std::array<QPushButton*, 3> AddPickerButtons(QWidget* window, QBoxLayout* layout);
// The mass and the five dimension lines of `section` (null: all cleared).
void ShowPickedSection(QLineEdit* mass, std::span<QLabel*> lines, const StandardSection* section,
                       SectionFamily family, const TUnitSystem& units);

}  // namespace quorv
