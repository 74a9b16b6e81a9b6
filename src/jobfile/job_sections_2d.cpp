/*
 * The table that drives the reading and writing of the 2D job file: the frame finds a section line
 * by the name in a row and calls that row's reader, or goes down the rows and calls each writer.
 */
#include "jobfile/job_sections_2d.h"

#include <array>

namespace quorv {

std::span<const JobSection> JobSections2D() {
  // Static, so the returned span stays valid after the call. The rows ending in true hold the
  // counts that size the tables of other sections, which is why they are read first.
  static constexpr std::array<JobSection, 19> sections{{
      {"&HeaderText", ReadHeaderTextSection, WriteHeaderTextSection},
      {"&SetUps", ReadSetUps2D, WriteSetUps2D, true},
      {"&LoadCases", ReadLoadCases, WriteLoadCases, true},
      {"&NodalCoordinates", ReadNodalCoordinates2D, WriteNodalCoordinates2D},
      {"&BeamConnections", ReadBeamConnections, WriteBeamConnections},
      {"&BeamProperties", ReadBeamProperties2D, WriteBeamProperties2D},
      {"&Supports/PrescribedDisplacements", ReadSupports2D, WriteSupports2D},
      {"&KindOfBeamConnections", ReadBeamEndConnections2D, WriteBeamEndConnections2D},
      {"&EccentricConnections", ReadEccentricities2D, WriteEccentricities2D},
      {"&NodalLoads", ReadNodalLoads2D, WriteNodalLoads2D},
      {"&BeamLoads", ReadBeamLoads2D, WriteBeamLoads2D},
      {"&SpringSupportedNodes", ReadSpringNodes2D, WriteSpringNodes2D},
      {"&SpringSupportedBeams", ReadSpringBeams2D, WriteSpringBeams2D},
      {"&ConcentratedMasses", ReadMasses2D, WriteMasses2D},
      {"&Tyings", ReadTyings2D, WriteTyings2D},
      {"&InfluenceLines", ReadInfluenceLines2D, WriteInfluenceLines2D},
      {"&ShearWallsGeometry", ReadWallGeometry2D, WriteWallGeometry2D},
      {"&ShearWallsSupports", ReadWallSupports2D, WriteWallSupports2D},
      {"&ShearWallsProperties", ReadWallProperties2D, WriteWallProperties2D},
  }};
  return sections;
}

}  // namespace quorv
