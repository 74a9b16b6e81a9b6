// The rules of the per-beam plot window that need no widget: the kind tabs a
// 2D job gets, the plot font and pen of a window size, the beam typed into
// the beam box, the case a paint shows, and the state the per-beam plots
// share with the combination beam.
#pragma once

#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "model/job.h"

namespace quorv {

// Shared by the per-beam window and the combination-beam windows.
struct PerBeamPlotSession {
  bool CombinationBeamMode = false;    // the window draws a chain of beams
  bool CombinationBeamChosen = false;  // the combination-beam command was chosen
};
PerBeamPlotSession& AppPerBeamPlotSession();

// Geometric non-linearity, plastic hinges or plastic spring nodes: results
// exist for the failure base case only.
bool NonLinearJob2D(const Job& job);

// The kind tabs of a 2D job and their hint text number.
struct KindTabs2D {
  std::vector<std::string> Texts;
  int Hint = 0;
};
KindTabs2D PerBeamKindTabs2D(const Job& job);
// The kind tabs of a 3D job: moments and forces, then the reinforcement
// pages when the job has reinforcement data, else the check pages when
// stresses are calculated.
KindTabs2D PerBeamKindTabs3D(const Job& job);

// The page a 3D paint draws for a kind tab: reinforcement first, then the
// force pages, then the stress or unity pages.
enum class PerBeamPage3D { None, ForcesAndMoments, Reinforcement, Stresses, UnityCheck };
PerBeamPage3D ChoosePerBeamPage3D(const Job& job, int kindTab);

// round((width + height) x 9 / 1200), halves to even, with no lower bound.
int PerBeamFontSize(QSize image);
// round(boxWidth / 600 x basePen), at least 3.
int PerBeamPenWidth(int boxWidth, int basePen);

// The beam box: `text` loses every character that is not a digit; the beam
// is item + 1 when an item is chosen (item >= 0), else the typed number (1
// for an empty box, beamCount for one too long to read), kept within
// 1 .. beamCount.
std::int32_t BeamFromBox(std::string& text, int item, std::int32_t beamCount);

// The case index (0-based) a paint shows: the failure case in a non-linear
// job, else the tab, kept below the base cases (with the earthquake case)
// or the combinations.
int PaintCaseIndex2D(const Job& job, bool baseCaseMode, int tabIndex, int extraEarthquakeCase);

// Some beam of the job has its reinforcement calculated.
bool AnyReinforcedBeam2D(const Job& job);

}  // namespace quorv
