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
class QLineEdit;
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

// Gives the child button called `from` the name `to` (the windows whose
// help, OK or Cancel buttons carry other numbers).
void RenameButton(QWidget* window, const char* from, const char* to);

}  // namespace quorv
