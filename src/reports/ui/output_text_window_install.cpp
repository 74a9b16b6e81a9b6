/*
 * Opens output text windows inside the main window and wires them to the rest of the program.
 * InstallOutputTextWindow registers two commands that both lead to NewTextWindow, which fills the
 * services, creates the form, makes it EditForm() and places it. OpenFileInTextWindow builds on
 * that and then loads a file. The callbacks handed to a form hold references to the host, job,
 * state and user interface, so these must outlive it.
 */
#include "reports/ui/output_text_window_install.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

#include "host/window_host.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "reports/ui/output_text_window.h"

namespace quorv {

// A slot without a file gets an empty name, which hides its entry: with two files, MRU3 and MRU4
// disappear.
void ShowRecentTextFiles(WindowHost& window, const QStringList& files) {
  for (int k = 0; k < 4; ++k) {
    QAction* entry = window.MenuAction("MRU" + std::to_string(k + 1));
    if (!entry) continue;
    const QString name = k < files.size() ? files[k] : QString();
    entry->setText(QStringLiteral("&%1 ").arg(k + 1) + name);
    entry->setVisible(!name.isEmpty());
  }
}

// The opener lives in a function-local static. NewTextWindow copies it into the services, so a
// later change does not reach windows already open.
std::function<void(QWidget* owner, bool calculationOutput)>& PictureOptionsOpener() {
  static std::function<void(QWidget*, bool)> opener;
  return opener;
}

TEditForm* NewTextWindow(WindowHost& window, Job& job, ProgramState& state, UserInterface& ui) {
  const Settings& settings = AppSettings();
  const std::string folder =
      settings.DefaultDirectory.empty() ? state.StartFolder : settings.DefaultDirectory;
  // This changes the working directory of the whole process, not just of the new window.
  if (!folder.empty()) QDir::setCurrent(QString::fromStdString(folder));
  const WaitCursor wait(ui);

  EditFormServices services;
  services.ui = &ui;
  services.state = &state;
  services.isFrame2D = [&job] { return job.Is2D(); };
  services.job = &job;
  WindowHost* main = &window;
  services.newTextWindow = [main, &job, &state, &ui] { NewTextWindow(*main, job, state, ui); };
  services.recentFiles = [main] {
    QStringList files;
    for (const std::string& name : main->RecentEditorFileNames())
      files.push_back(QString::fromStdString(name));
    return files;
  };
  services.showRecentFiles = [main](const QStringList& files) {
    ShowRecentTextFiles(*main, files);
  };
  services.placeChild = [main](QWidget* child) { main->PlaceChildWindow(child); };
  services.openPictureOptions = PictureOptionsOpener();
  auto* form = new TEditForm(std::move(services));
  EditForm() = form;
  // The stored size is the client size of the window; the document area
  // keeps it inside.
  window.PlaceChildWindow(form);
  // With the form as context object, Qt drops this connection when the form is destroyed, so the
  // lambda cannot run on a dead pointer.
  QObject::connect(window.mdiArea(), &QMdiArea::subWindowActivated, form,
                   [form](QMdiSubWindow* active) {
                     if (active && active->widget() == form) form->FormActivate();
                   });
  form->FormActivate();
  form->RichEdit1->document()->setModified(false);
  form->SetTextFont(QFont(QStringLiteral("Courier New"), 10));
  if (QAction* start = window.MenuAction("ToolButton5")) start->setEnabled(true);
  form->MRUDisplay();
  return form;
}

TEditForm* OpenFileInTextWindow(WindowHost& window, Job& job, ProgramState& state,
                                UserInterface& ui, const QString& fileName) {
  TEditForm* form = NewTextWindow(window, job, state, ui);
  if (!form->Open(fileName)) {
    // The window already exists when loading fails, so it is closed here and fileUsed is not
    // emitted.
    form->close();
    return nullptr;
  }
  emit form->fileUsed(fileName);
  return form;
}

void InstallOutputTextWindow(WindowHost& window, Job& job, ProgramState& state, UserInterface& ui) {
  WindowHost* main = &window;
  for (const char* name : {"BekijkenFile", "ToolButton3"}) {
    window.RegisterItemCommand(name, JobKinds::Both,
                               [main, &job, &state, &ui] { NewTextWindow(*main, job, state, ui); });
  }
}

}  // namespace quorv
