// Small pieces the 3D connection, spring, foundation and mass windows share:
// boxes that keep only some characters, radio groups by index, the
// activation of a window inside the document area, and the renaming of the
// frame's buttons where a window numbers them differently.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QTableWidget;
class QWidget;

namespace quorv {

// A line edit whose every change keeps only what `filter` keeps.
QLineEdit* FilteredEdit(QWidget* parent, const char* name, std::function<void(std::string&)> filter);
// A group box with one radio button per text (object names `name` + index);
// `group` receives the exclusive group (ids 0 ..).
QGroupBox* RadioGroup(QWidget* parent, const char* name, const QString& title,
                      std::initializer_list<int> textNos, QButtonGroup*& group);

// Runs `changed(true)` when the frame of `window` becomes the active window
// of its document area and `changed(false)` when another one does (or the
// application loses the window). Does nothing outside a document area.
void OnMdiActivation(QWidget* window, std::function<void(bool active)> changed);

// The grid keeps room for all its columns.
void FitColumns(QTableWidget* view);

// Closes `window`, through its document-area frame where it has one.
void CloseWindowOrFrame(QWidget* window);
// The button row of a generator: BitBtn1 generate, BitBtn2 close, BitBtn3
// help (opening `helpContext`'s page; 0: none, disabled).
QLayout* GeneratorButtons(QWidget* generator, std::function<void()> generate, int helpContext);
// The head of the foundation-beam generators (2D and 3D), in `all`: caption
// 942, the beam count (Label8), the range box MaskEdit2 ("1-<count>"), which
// `range` receives, and the example line 1023, which is returned.
QLabel* FoundationGeneratorHead(QWidget* generator, QVBoxLayout* all, int beamCount,
                                QLineEdit*& range);
// The "NON compulsory input" label (LabelEffect7).
QLabel* NonCompulsoryLabel(QWidget* parent);
// The grid with its row of Equal buttons below it.
QWidget* GridOverButtons(QWidget* parent, QWidget* grid, QLayout* buttons);

// The lower side panel of the spring and foundation windows: the
// generation button BitBtn4 (returned), the undo row, the spreadsheet row
// with the hints of the all-sheets exchange, the non-compulsory label.
QPushButton* AddListWindowTail(QWidget* window, QVBoxLayout* side, QLayout* undoRow,
                               QLayout* sheetRow, QPushButton* paste,
                               std::function<void()> generate);

// Gives the child button called `from` the name `to` (the windows whose
// help, OK or Cancel buttons carry other numbers).
void RenameButton(QWidget* window, const char* from, const char* to);

}  // namespace quorv
