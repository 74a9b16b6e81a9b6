#include "jobfile/job_sections_2d.h"

#include <array>

namespace quorv {

std::span<const JobSection> JobSections2D() {
  static constexpr std::array<JobSection, 10> sections{{
      {"&HeaderText", ReadHeaderTextSection, WriteHeaderTextSection},
      {"&SetUps", ReadSetUps2D, WriteSetUps2D},
      {"&LoadCases", ReadLoadCases, WriteLoadCases},
      {"&NodalCoordinates", ReadNodalCoordinates2D, WriteNodalCoordinates2D},
      {"&BeamConnections", ReadBeamConnections, WriteBeamConnections},
      {"&Supports/PrescribedDisplacements", ReadSupports2D, WriteSupports2D},
      {"&KindOfBeamConnections", ReadBeamEndConnections2D, WriteBeamEndConnections2D},
      {"&EccentricConnections", ReadEccentricities2D, WriteEccentricities2D},
      {"&NodalLoads", ReadNodalLoads2D, WriteNodalLoads2D},
      {"&BeamLoads", ReadBeamLoads2D, WriteBeamLoads2D},
  }};
  return sections;
}

}  // namespace quorv
