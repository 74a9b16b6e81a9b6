#include "runcontrol/echo_headings.h"
#include "runcontrol/echo_text.h"

namespace quorv {

void WriteBeamLengthHead2D(const Job& job, OutputTextFile& out) {}
void WritePrismaticBeamsHead(const Job& job, OutputTextFile& out) {}
void WriteTaperedBeamsHead(const Job& job, OutputTextFile& out) {}
void WriteMixedBeamsHead(const Job& job, OutputTextFile& out) {}
void WriteSectionModuliHead(const Job& job, OutputTextFile& out) {}
void WriteSectionModuliHeadEC3(const Job& job, OutputTextFile& out) {}
void WriteSectionGeometryHeadEC3(const Job& job, OutputTextFile& out) {}
void WriteReinforcementDataHead(const Job& job, OutputTextFile& out) {}
void WriteShearDeformationHead(const Job& job, OutputTextFile& out) {}
void WritePlasticHingesHead(const Job& job, OutputTextFile& out) {}
void WriteEC5LateralBucklingHead(const Job& job, OutputTextFile& out) {}
void WriteBucklingInPlaneHead(const Job& job, OutputTextFile& out) {}
void WriteBucklingInOutPlaneHead(const Job& job, OutputTextFile& out) {}
void WriteBucklingYZHead(const Job& job, OutputTextFile& out) {}
void WriteBucklingOutOfPlaneHead(const Job& job, OutputTextFile& out) {}
void WriteOutOfPlaneDataHead(const Job& job, OutputTextFile& out) {}

}  // namespace quorv
