/*
 * Derives from the job what the envelope window offers and keeps its case selection consistent.
 * EnvelopeWindowTabs and EnvelopeDispatch branch on the same job flags, so a change to the tab
 * order in one has to be made in the other. StartEnvelopeWindowState fills the first selection;
 * ApplyEnvelopeHandOver and AcceptEnvelopeRange can replace it later, and each writes list, last
 * index, kind and range text together.
 */
#include "diagrams/envelope_window_model.h"

#include <algorithm>
#include <charconv>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "plotwindow2d/envelope_ranges.h"

namespace quorv {

std::int32_t EnvelopeEarthquakeExtra(const Job& job) { return job.Earthquake.SwitchedOn ? 1 : 0; }

std::int32_t EnvelopeBaseCaseCount(const Job& job) {
  // A negative count is taken as 0 before the earthquake case is added: 4 base cases with the
  // earthquake on give 5, and -1 gives 1.
  return std::max(job.BaseCaseCount, 0) + EnvelopeEarthquakeExtra(job);
}

EnvelopeTabs EnvelopeWindowTabs(const Job& job) {
  EnvelopeTabs tabs;
  if (job.Is3D()) {
    tabs.Captions = {Text(1852), Text(1853)};
    tabs.HintTextNo = 1851;
    if (job.StressCalculation3D) {
      // The order of these pushes fixes the tab numbers EnvelopeDispatch expects: with the elastic
      // check text 766 is tab 2 and text 1835 tab 3, without it text 1835 moves up to tab 2.
      if (!job.ReinforcementData3D) {
        if (job.ElasticStressCheck) tabs.Captions.push_back(Text(766));
        tabs.Captions.push_back(Text(1835));
      } else if (!job.Earthquake.SwitchedOn) {
        tabs.Captions.push_back(Text(2067));
      }
    }
    return tabs;
  }
  tabs.Captions = {Text(1848)};
  // The middle tab needs either the elastic check together with the stress calculation, or the
  // reinforcement calculation alone. Such a job has three tabs, another 2D job two.
  if ((job.ElasticStressCheck && job.StressCalculation) || job.ReinforcementCalc) {
    tabs.Captions.push_back(job.ReinforcementCalc ? Text(766) + "/" + Text(2067) : Text(766));
    tabs.Captions.push_back(Text(1835));
    tabs.HintTextNo = 1849;
  } else {
    tabs.Captions.push_back(Text(1835));
    tabs.HintTextNo = 1850;
  }
  return tabs;
}

EnvelopeEntry EnvelopeDispatch(const Job& job, int tab) {
  // The tab number plays no part for a 2D job: its tabs share one entry.
  if (job.Is2D()) return EnvelopeEntry::Beam2D;
  if (tab == 0 || tab == 1) return EnvelopeEntry::Forces3D;
  if (!job.StressCalculation3D) return EnvelopeEntry::None;
  // Reinforcement first: with its data the third tab is the reinforcement.
  if (job.ReinforcementData3D) return tab == 2 ? EnvelopeEntry::Reinforcement3D : EnvelopeEntry::None;
  if (job.ElasticStressCheck) {
    if (tab == 2) return EnvelopeEntry::Stresses3D;
    if (tab == 3) return EnvelopeEntry::Unity3D;
    return EnvelopeEntry::None;
  }
  return tab == 2 ? EnvelopeEntry::Unity3D : EnvelopeEntry::None;
}

int EnvelopePlotFontSize(QSize image, int screenWidth, bool vectorCopy) {
  // Without a screen the plot is scaled for one of 1920 pixels.
  const int screen = screenWidth > 0 ? screenWidth : 1920;
  // An image of 1000 by 600 on a 1920 pixel screen gives 9 x 1600 / 1920 = 7.5, rounded to 8. A
  // vector copy keeps that 8, while a normal paint is raised to 10.
  const auto size = static_cast<int>(
      RoundHalfEven(9.0 * (image.height() + image.width()) / static_cast<double>(screen)));
  return std::max(size, vectorCopy ? 7 : 10);
}

std::int32_t EnvelopeBeamChoice(int itemIndex, const std::string& text, std::int32_t beamCount) {
  std::int32_t beam = 1;
  if (itemIndex >= 0) {
    beam = itemIndex + 1;
  } else {
    // from_chars does not skip leading blanks, so they are stepped over first. It stops at the
    // first character that is no digit, so "12x" reads as 12. The clamp below keeps the narrowing
    // to 32 bits in range.
    const auto first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
      long long typed = 0;
      const char* begin = text.data() + first;
      const char* end = text.data() + text.size();
      const auto [ptr, ec] = std::from_chars(begin, end, typed);
      // Non-numeric text counts as 0 and becomes 1; a number too long for
      // the box is the largest beam.
      if (ec == std::errc::result_out_of_range)
        beam = beamCount;
      else if (ec == std::errc() && ptr != begin)
        beam = static_cast<std::int32_t>(std::clamp<long long>(typed, 0, 1LL << 30));
    }
  }
  // The upper bound is held at 1 or more because std::clamp needs its bounds in order; a job
  // without beams therefore gives beam 1.
  return std::clamp(beam, 1, std::max(beamCount, 1));
}

int EnvelopeHelpTopic(const Job& job, int tab) {
  if (job.Is2D()) return 443;
  return tab == 2 ? 4120 : 3400;
}

void StartEnvelopeWindowState(const Job& job, EnvelopeWindowState& window) {
  const std::int32_t count = EnvelopeBaseCaseCount(job);
  window.ShowCombinations = false;
  // Five cases give the list 1 to 5 with LastIndex 4. Without cases the list is empty and
  // LastIndex is -1, which EnvelopeListCount reads as no entries.
  window.CaseList.resize(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) window.CaseList[static_cast<std::size_t>(i)] = i + 1;
  window.LastIndex = count - 1;
  window.RangeText = "1-" + FormatInt(count) + ",";
  window.SelectedTab = 0;
}

int ApplyEnvelopeHandOver(const EnvelopeHandOver& handOver, EnvelopeWindowState& window) {
  if (!handOver.Cases.empty()) {
    window.CaseList = handOver.Cases;
    window.LastIndex = static_cast<std::int32_t>(handOver.Cases.size()) - 1;
    window.ShowCombinations = handOver.Combinations;
    window.RangeText = handOver.ListText;
  }
  // Read after the update, so an empty hand-over gives the caption of the kind the window already
  // had.
  return window.ShowCombinations ? 1424 : 1423;
}

std::string EnvelopeDefaultRange(const Job& job, bool combinations) {
  if (combinations) return job.CombinationCount == 1 ? "1" : "1-" + FormatInt(job.CombinationCount);
  return job.BaseCaseCount == 1 ? "1" : "1-" + FormatInt(EnvelopeBaseCaseCount(job));
}

EnvelopeRangeVerdict AcceptEnvelopeRange(const Job& job, const std::string& text,
                                         bool combinations, EnvelopeWindowState& window) {
  EnvelopeRangeVerdict verdict;
  // The earthquake case raises the limit for base cases only; combinations go by their own count.
  const std::int32_t limit = combinations ? job.CombinationCount : EnvelopeBaseCaseCount(job);
  const EnvelopeRangeResult r = ParseEnvelopeRange(text, limit, combinations);
  if (r.Error) {
    verdict.TextNo = r.TextNo;
    verdict.Message = r.Text;
    // The choice warns with a beep before a wrong character or a number
    // too large; an entry of 0 is only told.
    verdict.Beep = r.TextNo == 1417 || r.TextNo == 1419 || r.TextNo == 1421;
    return verdict;
  }
  verdict.Accepted = true;
  // The window is first touched here, after the refusal has returned, so list, index, kind and
  // text always belong to the same accepted entry.
  window.CaseList.assign(r.List.begin(), r.List.end());
  window.LastIndex = static_cast<std::int32_t>(window.CaseList.size()) - 1;
  window.ShowCombinations = combinations;
  window.RangeText = text + ",";
  return verdict;
}

}  // namespace quorv
