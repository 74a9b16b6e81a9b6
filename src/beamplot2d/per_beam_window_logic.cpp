/*
 * Turns a job's flags and raw widget values into what the per-beam window shows: tabs, pages,
 * sizes, beams and cases. The tab builders fix the order of the tabs, and ChoosePerBeamPage3D and
 * CombinationKindTabRefusal interpret tab indices by that order, so they must change together.
 * Nothing is remembered between calls; results are returned or written into the caller's objects.
 */
#include "beamplot2d/per_beam_window_logic.h"

#include <algorithm>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

bool NonLinearJob2D(const Job& job) {
  return job.GeomNonLinear || job.PlasticHinges ||
         (job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent);
}

// The first matching condition wins, so reinforcement outranks the stress and check flags.
KindTabs2D PerBeamKindTabs2D(const Job& job, bool combinationBeam) {
  if (job.ReinforcementCalc && combinationBeam)
    return {{Text(1848), Text(766), Text(1835), Text(2067)}, 1849};
  if (job.ReinforcementCalc) return {{Text(1848), Text(766) + "/" + Text(2067), Text(1835)}, 1849};
  if (!job.StressCalculation) return {{Text(1848), Text(1835)}, 1850};
  if (job.ElasticStressCheck || job.TimberCheckEC5)
    return {{Text(1848), Text(766), Text(1835)}, 1849};
  return {{Text(1848), Text(1835)}, 1849};
}

KindTabs2D PerBeamKindTabs3D(const Job& job) {
  if (job.ReinforcementData3D) return {{Text(1852), Text(1853), Text(2067), Text(4887)}, 2188};
  if (job.StressCalculation3D && job.ElasticStressCheck)
    return {{Text(1852), Text(1853), Text(766), Text(1835)}, 2188};
  if (job.StressCalculation3D) return {{Text(1852), Text(1853), Text(1835)}, 2188};
  return {{Text(1852), Text(1853)}, 2188};
}

PerBeamPage3D ChoosePerBeamPage3D(const Job& job, int kindTab) {
  // Tested first because tabs 2 and 3 mean other pages in a job without reinforcement data.
  if (job.ReinforcementData3D && (kindTab == 2 || kindTab == 3)) return PerBeamPage3D::Reinforcement;
  if (kindTab == 0 || kindTab == 1) return PerBeamPage3D::ForcesAndMoments;
  if (!job.StressCalculation3D) return PerBeamPage3D::None;
  if (job.ElasticStressCheck) {
    if (kindTab == 2) return PerBeamPage3D::Stresses;
    if (kindTab == 3) return PerBeamPage3D::UnityCheck;
    return PerBeamPage3D::None;
  }
  // Without the elastic check the stress tab is absent, so the unity check moves from index 3 to
  // 2.
  return kindTab == 2 ? PerBeamPage3D::UnityCheck : PerBeamPage3D::None;
}

int PerBeamFontSize(QSize image) {
  // An image of 1000 by 700 gives 1700 x 9 / 1200 = 12.75, so size 13.
  return static_cast<int>(RoundHalfEven((image.width() + image.height()) * 9.0 / 1200.0));
}

int PerBeamPenWidth(int boxWidth, int basePen) {
  // With basePen 4, a box 900 wide gives 6, while one 300 wide gives 2 and is raised to 3.
  const auto pen = static_cast<int>(RoundHalfEven(boxWidth / 600.0 * basePen));
  return std::max(3, pen);
}

std::int32_t BeamFromBox(std::string& text, int item, std::int32_t beamCount) {
  // Signs and points go too, so "1.5" becomes 15; the caller's text is changed even when an item
  // is chosen.
  std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  std::int32_t beam = 1;
  if (item >= 0) {
    beam = item + 1;
  } else if (!text.empty() && !ParseInt(text, beam)) {
    beam = beamCount;  // more digits than a number holds
  }
  // The inner max keeps the upper bound from dropping below 1, which std::clamp does not allow; a
  // job without beams gives 1.
  return std::clamp(beam, 1, std::max(1, beamCount));
}

int PaintCaseIndex2D(const Job& job, bool baseCaseMode, int tabIndex, int extraEarthquakeCase) {
  // FailureBaseCase counts from 1, the result from 0.
  int c = NonLinearJob2D(job) ? job.FailureBaseCase - 1 : tabIndex;
  // Three base cases plus one earthquake case allow indices up to 3. Only the upper end is
  // limited, so tab 0 with no cases gives -1.
  c = baseCaseMode ? std::min(c, job.BaseCaseCount + extraEarthquakeCase - 1)
                   : std::min(c, job.CombinationCount - 1);
  return c;
}

bool AnyReinforcedBeam2D(const Job& job) {
  const auto& flags = job.BeamProps.ConcreteBeam;
  // A beam beyond the end of the flag list counts as not reinforced.
  for (std::int32_t b = 1; b <= job.BeamCount; ++b)
    if (static_cast<std::size_t>(b - 1) < flags.size() && flags[static_cast<std::size_t>(b - 1)])
      return true;
  return false;
}

namespace {

bool ReinforcedBeamNo(const Job& job, std::int32_t beam) {
  const auto& flags = job.BeamProps.ConcreteBeam;
  const std::int32_t b = std::max(beam, 1);
  return static_cast<std::size_t>(b - 1) < flags.size() && flags[static_cast<std::size_t>(b - 1)];
}

}  // namespace

std::string CombinationBeamStartText(std::int32_t beamCount) {
  return "1-" + FormatInt(beamCount);
}

bool AcceptCombinationBeam(const std::string& text, const Job& job, JobDisplayState& display,
                           UserInterface& ui) {
  bool error = false;
  std::int32_t last = -1;
  // Parsing fills a local list, so the display state is touched only after success.
  TBereik items(static_cast<std::size_t>(std::max(job.BeamCount, 0)) + 1, 0);
  ParseBeamRange(text, error, last, job.BeamCount, items, ui);
  if (error) return false;
  // last is the index of the final entry, so last + 1 entries stay; -1 leaves an empty chain.
  items.resize(static_cast<std::size_t>(std::max(last + 1, 0)));
  display.RangeItems = std::move(items);
  display.CombinationBeamText = text;
  return true;
}

int CombinationKindTabRefusal(const Job& job, const TBereik& items, int tab) {
  if (!job.ReinforcementCalc) return 0;
  // none_of is true for an empty list, so an empty chain is refused here as well.
  if (tab == 3 && std::none_of(items.begin(), items.end(),
                               [&](std::int32_t b) { return ReinforcedBeamNo(job, b); }))
    return 4860;
  if (tab == 1 && items.size() == 1 && ReinforcedBeamNo(job, items[0])) return 4861;
  return 0;
}

}  // namespace quorv
