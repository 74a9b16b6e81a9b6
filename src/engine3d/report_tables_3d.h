// The table layouts of the 3D results report: the heading writers of every
// table, the row pieces they share, and the closing line of a report.
#pragma once

#include <cstdint>

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

void WriteSelfWeightHeading3D(const Job& job, OutputTextFile& out);
void WriteDisplacementHeading3D(const Job& job, OutputTextFile& out);
void WriteBeamForceHeading3D(const Job& job, OutputTextFile& out);
void WriteTranslationHeading3D(const Job& job, OutputTextFile& out);
void WriteSupportForceHeading3D(const Job& job, OutputTextFile& out);
// The support-force envelope over the base cases (BaseCases) or the
// combinations, force block (Forces) or moment block; Count cases in the title.
void WriteEnvelopeHeading3D(const Job& job, OutputTextFile& out, bool BaseCases, bool Forces,
                            std::int32_t Count);
void WriteSectionPropertyHeading3D(const Job& job, OutputTextFile& out);
void WriteModulusHeading3D(const Job& job, OutputTextFile& out);
// The closing line of a report and the rich-text trailer.
void WriteEndOfCalculation3D(const Job& job, OutputTextFile& out);

}  // namespace quorv
