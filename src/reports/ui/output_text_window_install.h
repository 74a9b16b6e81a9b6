// The output text window in the main window: the "Text editor" command and
// its tool button, the recent-file entries of the text editor, and opening a
// file in a new text window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorv {

class WindowHost;
class TEditForm;
class UserInterface;
struct Job;
struct ProgramState;

// The plot options that "Options" of the picture row opens, owned by the
// text window (the options windows are installed beside this one); every new
// text window takes it.
std::function<void(QWidget* owner, bool calculationOutput)>& PictureOptionsOpener();

// Connects the main window's "Text editor" command and tool button.
void InstallOutputTextWindow(WindowHost& window, Job& job, ProgramState& state, UserInterface& ui);

// The "Text editor" command: a new empty text window, which becomes EditForm.
TEditForm* NewTextWindow(WindowHost& window, Job& job, ProgramState& state, UserInterface& ui);

// A new text window showing `fileName` (the output of a calculation, a recent
// file); null when the file could not be opened (the window then closes).
TEditForm* OpenFileInTextWindow(WindowHost& window, Job& job, ProgramState& state,
                                UserInterface& ui, const QString& fileName);

// The first four recent files as the main window's entries MRU1 to MRU4.
void ShowRecentTextFiles(WindowHost& window, const QStringList& files);

}  // namespace quorv
