#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"

namespace quorv {

void WritePrescribedDisplacementsHead2D(const Job& job, OutputTextFile& out) {}
void WriteBeamConnectionsHead2D(const Job& job, OutputTextFile& out) {}
void WriteEccentricitiesHead2D(const Job& job, OutputTextFile& out) {}
void WriteSpringBeamsHead2D(const Job& job, OutputTextFile& out) {}
void WriteTyingsHead(const Job& job, OutputTextFile& out) {}
void WriteInfluenceLinesHead(const Job& job, OutputTextFile& out) {}
void WriteWallOutlineHead(const Job& job, OutputTextFile& out, std::int32_t wall) {}
void WriteHoleOutlineHead(const Job& job, OutputTextFile& out, std::int32_t wall,
                          std::int32_t hole) {}
void WriteWallTrianglesHead(const Job& job, OutputTextFile& out, std::int32_t wall) {}
void WriteMassesHead2D(const Job& job, OutputTextFile& out) {}

}  // namespace quorv
