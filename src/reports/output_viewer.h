// Showing an output file to the user, and closing the external viewer that
// shows an earlier one. Every report that ends a run uses it.
//
// The viewer setting (Settings::ExternalTextProcessor) chooses: 2 the
// external word processor (LibreOffice Writer), 1 the Microsoft one, which
// does not exist on this system, anything else the program's own output
// text window. Writer is started as a process of ours, with an argument list
// and no shell, on the absolute path of the file; only a viewer this
// program started is ever asked to close.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Starts and closes the external viewer processes. The program's launcher
// keeps every process it started with the file it shows.
class ViewerProcesses {
 public:
  virtual ~ViewerProcesses() = default;
  // Starts `program` with `arguments` to show `file`; false when it could
  // not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& file) = 0;
  // Asks the viewer started for `file` to close; nothing when none of ours
  // shows it (any other program's window is left alone).
  virtual void Close(const std::string& file) = 0;
};

// The launcher in use: the process launcher of the program unless a test
// replaced it.
ViewerProcesses& OutputViewerProcesses();

// Replaces the launcher for the life of the object.
class ScopedViewerProcesses {
 public:
  explicit ScopedViewerProcesses(ViewerProcesses& replacement);
  ~ScopedViewerProcesses();
  ScopedViewerProcesses(const ScopedViewerProcesses&) = delete;
  ScopedViewerProcesses& operator=(const ScopedViewerProcesses&) = delete;

 private:
  ViewerProcesses* saved_;
};

// The program and the arguments that start Writer on `absolutePath`, with a
// profile of our own so that a Writer the user already runs does not take
// the document over (our process would end at once and leave nothing of
// ours to close).
inline constexpr const char* WriterProgram = "soffice";
std::vector<std::string> WriterArguments(const std::string& absolutePath);

// Shows `name` (an output file) as the viewer setting says: in Writer, after
// closing our viewer of the file shown before; with the Microsoft setting
// warning 2350 and nothing started; otherwise in the output text window,
// the window shown before closed first in a 2D design-option run.
void ShowOutputFile(const Job& job, ProgramState& state, UserInterface& ui,
                    const std::string& name);

// Closes our external viewer of `name` (normally ExternalViewerFileName)
// when the setting is an external word processor.
void CloseOutputInWordProcessor(const std::string& name);

}  // namespace quorv
