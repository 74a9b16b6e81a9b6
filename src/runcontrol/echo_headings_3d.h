// The headings of the 3D input echo's tables, members of the same family as
// the 2D ones (echo_headings.h): the column titles in the current language,
// the unit line of the job's unit system (none for a unit number outside the
// ten systems) and the rule. Each writes its lines at the current position
// of `out`.
#pragma once

#include "model/job.h"
#include "model/text_file.h"

namespace quorv {

void WriteNodeHead3D(const Job& job, OutputTextFile& out);
void WriteBeamLengthHead3D(const Job& job, OutputTextFile& out);
void WriteMaterialHead3D(const Job& job, OutputTextFile& out);
// Its columns depend on the kind of job: a job that is not static lists the
// polar moment too.
void WriteSectionPropertyHead3D(const Job& job, OutputTextFile& out);
void WriteShearFactorHead3D(const Job& job, OutputTextFile& out);
void WriteMassHead3D(const Job& job, OutputTextFile& out);
void WritePrescribedHead3D(const Job& job, OutputTextFile& out);
void WriteHingeCodeHead3D(const Job& job, OutputTextFile& out);
void WriteTranslationSpringHead3D(const Job& job, OutputTextFile& out);
void WriteRotationSpringHead3D(const Job& job, OutputTextFile& out);
void WriteSpringBeamHead3D(const Job& job, OutputTextFile& out);
void WriteEccentricityHead3D(const Job& job, OutputTextFile& out);

}  // namespace quorv
