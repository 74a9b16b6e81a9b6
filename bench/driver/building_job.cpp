// Whole-process timings of large 3D frames: writes the job file of a
// generated building, or computes a job file as `quorv --calculate` does
// with the static factorisation chosen by the estimates or forced, so that
// both paths can be timed side by side as processes.
//
//   quorv_building_job write NX NY NZ FILE
//   quorv_building_job writequake NX NY NZ FILE
//   quorv_building_job write2d BAYS STOREYS FILE
//   quorv_building_job calculate FILE [estimate|band|sparse]
//   quorv_building_job generated NX NY NZ FILE [estimate|band|sparse]
// The last computes the building without a job file (a file holds at most
// 65535 nodes or beams), its output beside FILE. write2d writes a plane
// portal grid with its loads, the small job most users compute; writequake
// the building with steel beam masses, a floor mass of 2,000 kg at every
// node (lumped) and the earthquake on, under the design spectrum of ground
// type C, type 1, agR 2.5 m/s2, q 3.9.
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine2d/frame_generators.h"
#include "engine3d/building_frames_3d.h"
#include "engine3d/sparse_system_3d.h"
#include "jobfile/job_file_frame.h"
#include "jobfile/job_sections_2d.h"
#include "jobfile/job_sections_3d.h"
#include "model/program_state.h"
#include "runcontrol/calculate_command.h"

namespace {

int Usage() {
  std::fputs(
      "usage: quorv_building_job write NX NY NZ FILE\n"
      "       quorv_building_job writequake NX NY NZ FILE\n"
      "       quorv_building_job write2d BAYS STOREYS FILE\n"
      "       quorv_building_job calculate FILE [estimate|band|sparse]\n"
      "       quorv_building_job generated NX NY NZ FILE [estimate|band|sparse]\n",
      stderr);
  return 64;
}

// Bays of 6 m and storeys of 3.5 m with fixed bases, as PortalGrid2D, and
// one base case: a distributed load on every girder and a horizontal load
// at every floor's first node.
quorv::Job PortalGridWithLoads2D(std::int32_t bays, std::int32_t storeys) {
  quorv::FrameBuilder2D f;
  const std::int32_t perFloor = bays + 1;
  for (std::int32_t s = 0; s <= storeys; ++s)
    for (std::int32_t c = 0; c <= bays; ++c) f.Node(c * 6.0, s * 3.5);
  const auto node = [&](std::int32_t s, std::int32_t c) { return s * perFloor + c + 1; };
  const quorv::TSection2D column{2.1e8, 1.0e-2, 2.0e-4};
  const quorv::TSection2D girder{2.1e8, 8.0e-3, 3.0e-4};
  std::int32_t beam = 0;
  for (std::int32_t s = 1; s <= storeys; ++s) {
    for (std::int32_t c = 0; c <= bays; ++c) {
      f.Beam(node(s - 1, c), node(s, c), column);
      ++beam;
    }
    for (std::int32_t c = 0; c < bays; ++c) {
      f.Beam(node(s, c), node(s, c + 1), girder);
      f.DistributedLoad(1, ++beam, -10.0, -10.0, 0.0);
    }
    f.NodalLoad(1, node(s, 0), 5.0, 0.0, 0.0);
  }
  for (std::int32_t c = 0; c <= bays; ++c) f.Fix(node(0, c));
  return f.Build();
}

}  // namespace

// The building with masses under a design spectrum.
void AddEarthquake(quorv::Job& job) {
  for (auto& p : job.BeamProps.PropertyRows) {
    p[quorv::Prop3Density] = 7850.0;
    p[quorv::Prop3Polar] = p[quorv::Prop3Iyy] + p[quorv::Prop3Izz];
  }
  job.LumpedMassMatrix = true;
  job.MassesPresent = true;
  job.NodeMasses.assign(static_cast<std::size_t>(job.NodeCount), {2000.0, 0.0, 0.0, 0.0});
  quorv::TAardbeving& e = job.Earthquake;
  e.SwitchedOn = true;
  e.GroundType = 'C';
  e.SpectrumType = 1;
  e.PeakAcceleration = 2.5;
  e.BehaviourFactor = 3.9;
  e.ModeCount = 10;
}

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 5 && (args[0] == "write" || args[0] == "writequake")) {
    quorv::Job job =
        quorv::BuildingFrame3D(std::stoi(args[1]), std::stoi(args[2]), std::stoi(args[3]));
    if (args[0] == "writequake") AddEarthquake(job);
    const std::string bytes = quorv::JobFileBytes(quorv::JobSections3D(), job, {});
    std::ofstream out(args[4], std::ios::binary);
    out << bytes;
    return out ? 0 : 1;
  }
  if (args.size() == 4 && args[0] == "write2d") {
    quorv::Job job = PortalGridWithLoads2D(std::stoi(args[1]), std::stoi(args[2]));
    const std::string bytes = quorv::JobFileBytes(quorv::JobSections2D(), job, {});
    std::ofstream out(args[3], std::ios::binary);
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
