// Starting the built program without a display, for the end-to-end tests of
// the windowless road: its settings come from `configFolder`.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

namespace quorv::testing {

struct ProgramRun {
  int exitCode = -1;  // -1: it crashed or did not finish in time
  std::string errors;  // standard error
  std::string output;  // standard output
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
};

inline ProgramRun RunProgram(const QString& configFolder, const std::vector<std::string>& arguments,
                             int timeoutMs = 60000) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.insert("XDG_CONFIG_HOME", configFolder);
  env.insert("LANG", "C.UTF-8");
  process.setProcessEnvironment(env);
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  process.start(QStringLiteral(QUORV_PROGRAM), args);
  ProgramRun run;
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.errors = process.readAllStandardError().toStdString();
  run.output = process.readAllStandardOutput().toStdString();
  return run;
}

// The whole file, or "" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace quorv::testing
