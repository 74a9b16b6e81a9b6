// Whole-process timings of large 3D frames: writes the job file of a
// generated building, or computes a job file as `quorv --calculate` does
// with the static factorisation chosen by the estimates or forced, so that
// both paths can be timed side by side as processes.
//
//   quorv_building_job write NX NY NZ FILE
//   quorv_building_job calculate FILE [estimate|band|sparse]
//   quorv_building_job generated NX NY NZ FILE [estimate|band|sparse]
// The last computes the building without a job file (a file holds at most
// 65535 nodes or beams), its output beside FILE.
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "jobfile/job_file_frame.h"
#include "jobfile/job_sections_3d.h"
#include "model/program_state.h"
#include "runcontrol/calculate_command.h"

namespace {

int Usage() {
  std::fputs(
      "usage: quorv_building_job write NX NY NZ FILE\n"
      "       quorv_building_job calculate FILE [estimate|band|sparse]\n"
      "       quorv_building_job generated NX NY NZ FILE [estimate|band|sparse]\n",
      stderr);
  return 64;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 5 && args[0] == "write") {
    quorv::Job job =
        quorv::BuildingFrame3D(std::stoi(args[1]), std::stoi(args[2]), std::stoi(args[3]));
    const std::string bytes = quorv::JobFileBytes(quorv::JobSections3D(), job, {});
    std::ofstream out(args[4], std::ios::binary);
    out << bytes;
    return out ? 0 : 1;
  }
  const bool fromFile = (args.size() == 2 || args.size() == 3) && args[0] == "calculate";
  const bool generated = (args.size() == 5 || args.size() == 6) && args[0] == "generated";
  if (!fromFile && !generated) return Usage();
  const std::string path = args.size() == (fromFile ? 3u : 6u) ? args.back() : "estimate";
  if (path == "band")
    quorv::SetSolverPath3D(quorv::SolverPath3D::Band);
  else if (path == "sparse")
    quorv::SetSolverPath3D(quorv::SolverPath3D::Sparse);
  else if (path != "estimate")
    return Usage();
  QCoreApplication core(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Quorv"));
  QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
  if (fromFile) return quorv::RunCalculateCommand({"--calculate", args[1]});
  quorv::Job job =
      quorv::BuildingFrame3D(std::stoi(args[1]), std::stoi(args[2]), std::stoi(args[3]));
  quorv::ProgramState state;
  return quorv::CalculateWindowless(std::move(job), state, args[4], true);
}
