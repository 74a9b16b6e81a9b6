/*
 * Turns the entries for influence lines and a moving load system into job data. The check runs
 * first and gives the number of one text; the commit then copies and sorts the entries, adds the
 * settings and collects notices. The commit clamps the counts but does not test beams or places
 * again, so it needs entries that passed.
 */
#include "engine2d/influence_line_input.h"

#include <algorithm>

#include "engine2d/influence_lines_2d.h"
#include "jobfile/load_system_file.h"
#include "model/index_cast.h"
#include "model/number_format.h"

namespace quorv {

namespace {

std::string CountText(long long n) {
  return FormatInt(n);
}

}  // namespace

TInfluenceEntryCheck CheckInfluenceEntries(const Job& job, const TInfluenceLineEntries& e) {
  // The order matters: the line count is capped before it serves as an index, and the beam number
  // is known to exist before its length is asked. A place equal to the length passes.
  if (e.LineCount < 0) return {1320, {}};
  if (e.LineCount > MaxInfluenceLines) return {1321, CountText(MaxInfluenceLines)};
  for (std::int32_t k = 1; k <= e.LineCount; ++k) {
    const std::int32_t beam = e.Beams[ClampedIndex(k)];
    const double place = e.Places[ClampedIndex(k)];
    if (beam <= 0) return {1322, {}};
    if (beam > job.BeamCount) return {1323, CountText(job.BeamCount)};
    if (place < 0.0) return {1324, {}};
    const double length = InfluenceBeamLength(job, beam);
    if (place > length) return {1325, FormatFixed(length, 7, 3)};
  }
  if (e.LoadCount < 1) return {1326, {}};
  return {};
}

std::int32_t InfluenceSectionsFromText(const std::string& text) {
  std::int32_t sections = 0;
  std::string_view t = text;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  // Only trailing blanks are cut before parsing. "abc" gives 10, "2" gives 3 and "5000" gives
  // 1000.
  if (!ParseInt(t, sections)) return 10;
  return std::clamp(sections, 3, 1000);
}

std::vector<int> CommitInfluenceEntries(Job& job, const TInfluenceLineEntries& e,
                                        const std::string& sectionsText, bool reversed,
                                        const std::function<void()>& duplicate) {
  const std::int32_t lines = std::clamp(e.LineCount, 0, MaxInfluenceLines);
  job.InfluenceLineCount = lines;
  job.InfluenceLines.resize(ClampedIndex(lines) + 1);
  for (std::size_t k = 1; k <= ClampedIndex(lines); ++k) {
    job.InfluenceLines.Beams[k] = e.Beams[k];
    job.InfluenceLines.Places[k] = e.Places[k];
  }
  const std::int32_t loads = std::clamp(e.LoadCount, 0, MaxLoadSystemLoads);
  job.LoadSystemCount = loads;
  job.LoadSystem.assign(ClampedIndex(loads) + 1, {0.0, 0.0, 0.0});
  for (std::size_t i = 1; i <= ClampedIndex(loads) && i < e.Loads.size(); ++i)
    job.LoadSystem[i] = e.Loads[i];
  SortInfluenceLines(job, duplicate);
  SortLoadSystem(job);
  job.InfluenceSectionsPerBeam = InfluenceSectionsFromText(sectionsText);
  job.ReversedWalkingDirection = reversed;

  std::vector<int> notices;
  // The count is read from the job again because sorting can have removed repeated lines. Without
  // lines there are no notices and PlasticHinges stays as it was.
  if (job.InfluenceLineCount > 0) {
    if (job.PlasticHinges) {
      notices.push_back(1327);
      job.PlasticHinges = false;
    }
    if (job.ElasticStressCheck && job.ElasticBucklingCheck) notices.push_back(1328);
    if (!job.ElasticStressCheck && job.BucklingCheckEC3) notices.push_back(1329);
    auto& threads = job.BeamProps.ThreadBeams;
    threads.resize(ClampedIndex(job.BeamCount));
    if (std::any_of(threads.begin(), threads.end(), [](const TDraad& d) { return d.IsThread; }))
      notices.push_back(1330);
  }
  return notices;
}

}  // namespace quorv
