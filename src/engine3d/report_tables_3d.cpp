#include "engine3d/report_tables_3d.h"

namespace quorv {

void WriteSelfWeightHeading3D(const Job&, OutputTextFile&) {}
void WriteDisplacementHeading3D(const Job&, OutputTextFile&) {}
void WriteBeamForceHeading3D(const Job&, OutputTextFile&) {}
void WriteTranslationHeading3D(const Job&, OutputTextFile&) {}
void WriteSupportForceHeading3D(const Job&, OutputTextFile&) {}
void WriteEnvelopeHeading3D(const Job&, OutputTextFile&, bool, bool, std::int32_t) {}
void WriteSectionPropertyHeading3D(const Job&, OutputTextFile&) {}
void WriteModulusHeading3D(const Job&, OutputTextFile&) {}
void WriteEndOfCalculation3D(const Job&, OutputTextFile&) {}

}  // namespace quorv
