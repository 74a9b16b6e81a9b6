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
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Geometric non-linearity, plastic hinges or plastic spring nodes: results
// exist for the failure base case only.
bool NonLinearJob2D(const Job& job);

// The kind tabs of a 2D job and their hint text number.
struct KindTabs2D {
  std::vector<std::string> Texts;
  int Hint = 0;
};
// With `combinationBeam` (the combination-beam command was chosen) a job
// with reinforcement gets the stresses and the reinforcement on tabs of
// their own.
KindTabs2D PerBeamKindTabs2D(const Job& job, bool combinationBeam = false);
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

// ---- The combination beam -------------------------------------------------------------
// The range text the definition window starts with: "1-" + the beam count.
std::string CombinationBeamStartText(std::int32_t beamCount);
// Open: the chain of `text` (beams 1 .. BeamCount, in the order typed)
// becomes the display state's chain and its text. A text the parser refuses
// (after its message) changes neither and gives false, so that an open plot
// keeps the chain it draws.
bool AcceptCombinationBeam(const std::string& text, const Job& job, JobDisplayState& display,
                           UserInterface& ui);
// The refusal of kind tab `tab` for the chain `items` of a job with
// reinforcement: 4860 for the reinforcement tab (3) of a chain without a
// reinforced beam, 4861 for the stress tab (1) of a chain of one reinforced
// beam, else 0. An entry below 1 counts as beam 1.
int CombinationKindTabRefusal(const Job& job, const TBereik& items, int tab);

}  // namespace quorv
