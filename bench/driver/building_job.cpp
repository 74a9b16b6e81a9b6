// Whole-process timings of large 3D frames: writes the job file of a
// generated building, or computes a job file as `quorv --calculate` does
// with the static factorisation chosen by the estimates or forced, so that
// both paths can be timed side by side as processes.
//
//   quorv_building_job write NX NY NZ FILE
//   quorv_building_job calculate FILE [estimate|band|sparse]
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>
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
      "       quorv_building_job calculate FILE [estimate|band|sparse]\n",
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
  if ((args.size() == 2 || args.size() == 3) && args[0] == "calculate") {
    const std::string path = args.size() == 3 ? args[2] : "estimate";
    if (path == "band")
      quorv::SetSolverPath3D(quorv::SolverPath3D::Band);
    else if (path == "sparse")
      quorv::SetSolverPath3D(quorv::SolverPath3D::Sparse);
    else if (path != "estimate")
      return Usage();
    QCoreApplication core(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorv"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    return quorv::RunCalculateCommand({"--calculate", args[1]});
  }
  return Usage();
}
