// The input echo of a 2D job: a readable listing of every input datum,
// written into the job's output file before the engine appends its results
// (or into "Echo" on its own): the header, the calculation options, every
// input table and, for static jobs, the loads of every base case.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <functional>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/text_file.h"
#include "model/user_interface.h"

namespace quorv {

// What the echo takes from its surroundings, replaced in tests.
struct InputEchoEnvironment {
  // Whether another program holds the existing file `path` open (a document
  // open in the word processor); a file that merely cannot be written is not
  // held: it fails when it is created, with its own reason.
  std::function<bool(const std::string& path)> FileHeldByOtherProgram;
  // The clock and the locale of the "Date is: " line.
  std::function<QDateTime()> Now;
  QLocale Locale;
};
// The word processor's lock-file test, the system clock and QLocale::system().
InputEchoEnvironment DefaultInputEchoEnvironment();

// Rewrites FileName with the echo of the job. Sets state.CalcReportInEditor.
// Returns true when the caller may go on: the echo was written, or FileName
// is empty (nothing is written). Returns false, with the message shown
// through `ui`, when the file is held by another program (nothing written,
// the old file left as it was) or cannot be created or written (the file
// name and the system's reason); the calculation must then not start.
bool WriteInputEcho2D(Job& job, ProgramState& state, UserInterface& ui, const std::string& FileName,
                      const InputEchoEnvironment& env = DefaultInputEchoEnvironment());

// The header, the options and every input table (no loads), at the current
// position of `out`; FileName is the name the header prints.
void WriteInput2D(Job& job, OutputTextFile& out, const std::string& FileName,
                  const InputEchoEnvironment& env);
// The block of calculation options.
void WriteCalculationOptions2D(const Job& job, OutputTextFile& out);

}  // namespace quorv
