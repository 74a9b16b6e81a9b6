// The program's entry point.
#include <QApplication>

#include "model/job.h"
#include "model/job_clearing.h"
#include "model/program_state.h"
#include "shell/ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorv"));
  QApplication::setOrganizationName(QStringLiteral("Quorv"));

  // The program starts with the defaults of an empty 2D job.
  quorv::Job job;
  quorv::ProgramState state;
  quorv::InitResultStore(state.results);
  quorv::NewJobDefaults(job, state);

  quorv::MainWindow window;
  window.show();
  const int rc = QApplication::exec();
  quorv::FinalizeModel(job, state);
  return rc;
}
