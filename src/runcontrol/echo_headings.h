// The headings of the input echo's tables: a style line, the column titles
// in the current language, the unit line of the job's unit system and a rule
// of dashes that marks the columns. Each writes its lines at the current
// position of `out`; a unit number outside the ten systems writes no unit
// line. Four of them serve the 3D echo too.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

// Node sections (input_echo_2d.cpp).
void WriteNodesHead2D(const Job& job, OutputTextFile& out);
void WriteDeviationsHead2D(const Job& job, OutputTextFile& out);
void WriteSpringNodesHead2D(const Job& job, OutputTextFile& out);
void WritePlasticSpringsHead2D(const Job& job, OutputTextFile& out);

// Beam and design-data sections (echo_beam_headings.cpp).
void WriteBeamLengthHead2D(const Job& job, OutputTextFile& out);
void WritePrismaticBeamsHead(const Job& job, OutputTextFile& out);
void WriteTaperedBeamsHead(const Job& job, OutputTextFile& out);
void WriteMixedBeamsHead(const Job& job, OutputTextFile& out);
void WriteSectionModuliHead(const Job& job, OutputTextFile& out);
void WriteSectionModuliHeadEC3(const Job& job, OutputTextFile& out);
void WriteSectionGeometryHeadEC3(const Job& job, OutputTextFile& out);
void WriteReinforcementDataHead(const Job& job, OutputTextFile& out);
void WriteShearDeformationHead(const Job& job, OutputTextFile& out);
void WritePlasticHingesHead(const Job& job, OutputTextFile& out);
void WriteEC5LateralBucklingHead(const Job& job, OutputTextFile& out);
void WriteBucklingInPlaneHead(const Job& job, OutputTextFile& out);
void WriteBucklingInOutPlaneHead(const Job& job, OutputTextFile& out);  // 2D and 3D
void WriteBucklingYZHead(const Job& job, OutputTextFile& out);          // 3D only
void WriteBucklingOutOfPlaneHead(const Job& job, OutputTextFile& out);  // 3D only
void WriteOutOfPlaneDataHead(const Job& job, OutputTextFile& out);

// Support, connection, tying, influence-line, wall and mass sections
// (echo_support_headings.cpp).
void WritePrescribedDisplacementsHead2D(const Job& job, OutputTextFile& out);
void WriteBeamConnectionsHead2D(const Job& job, OutputTextFile& out);
void WriteEccentricitiesHead2D(const Job& job, OutputTextFile& out);
void WriteSpringBeamsHead2D(const Job& job, OutputTextFile& out);
void WriteTyingsHead(const Job& job, OutputTextFile& out);
void WriteInfluenceLinesHead(const Job& job, OutputTextFile& out);
void WriteWallOutlineHead(const Job& job, OutputTextFile& out, std::int32_t wall);
void WriteHoleOutlineHead(const Job& job, OutputTextFile& out, std::int32_t wall,
                          std::int32_t hole);
void WriteWallTrianglesHead(const Job& job, OutputTextFile& out, std::int32_t wall);
void WriteMassesHead2D(const Job& job, OutputTextFile& out);

}  // namespace quorv
