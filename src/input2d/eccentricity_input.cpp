/*
 * Moves the four rigid offsets of each beam between the job, the grid, a snapshot and the range
 * generator. Beam b sits at index b - 1, and every function that writes offsets first sizes the
 * array to the current beam count. Reading the grid and restoring a snapshot then work out the
 * job-wide flag again from the offsets; zeroing and generating leave that flag as it was.
 */
#include "input2d/eccentricity_input.h"

#include <algorithm>

#include "grids/input_grid.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

namespace {

constexpr int EccentricityValueWidth = 8;
constexpr int EccentricityValueDecimals = 5;
// The grid columns of the four offsets.
constexpr std::array<int, 4> OffsetColumns = {2, 3, 5, 6};

}  // namespace

void SizeEccentricityArrays(Job& job) {
  job.BeamEccentricities.resize(ClampedIndex(job.BeamCount) + 1);
}

std::array<std::string, 4> EccentricityRowTexts(const Job& job, std::int32_t beam) {
  std::array<std::string, 4> texts;
  // A beam past the end of the array shows zero offsets, so a row can be drawn before the array
  // has been sized.
  const std::size_t k = ClampedIndex(beam - 1);
  for (std::size_t c = 0; c < 4; ++c) {
    const double v = k < job.BeamEccentricities.size() ? job.BeamEccentricities[k][c] : 0.0;
    texts[c] = FormatFixed(v, EccentricityValueWidth, EccentricityValueDecimals);
  }
  return texts;
}

bool EccentricitiesFromOffsets(const Job& job) {
  // The array has one entry more than there are beams; stopping at BeamCount keeps that spare
  // entry from setting the flag.
  const std::size_t beams = std::min(ClampedIndex(job.BeamCount), job.BeamEccentricities.size());
  for (std::size_t k = 0; k < beams; ++k)
    for (std::size_t c = 0; c < 4; ++c)
      if (job.BeamEccentricities[k][c] != 0.0) return true;
  return false;
}

void AssignEccentricities(Job& job, const InputGrid& grid) {
  SizeEccentricityArrays(job);
  // Two grid rows are headings: a grid of 5 rows covers beams 1 to 3, and with BeamCount 4 the
  // fourth beam keeps its offsets.
  const std::int32_t rows = std::min(job.BeamCount, grid.RowCount() - 2);
  for (std::int32_t b = 1; b <= rows; ++b) {
    auto& e = job.BeamEccentricities[ClampedIndex(b - 1)];
    for (std::size_t c = 0; c < 4; ++c)
      e[c] = CellValueOr(grid.Cell(OffsetColumns[c], b + 1), e[c], EccentricityValueWidth,
                         EccentricityValueDecimals);
  }
  job.EccentricConnectionsPresent = EccentricitiesFromOffsets(job);
}

void MakeAllEccentricitiesZero(Job& job) {
  SizeEccentricityArrays(job);
  for (auto& e : job.BeamEccentricities) std::fill_n(e.begin(), 4, 0.0);
}

EccentricitySnapshot TakeEccentricitySnapshot(Job& job) {
  SizeEccentricityArrays(job);
  // Job entries are wider than four values, since 3D jobs use six. Only the first four are saved,
  // so a restore leaves the rest alone.
  EccentricitySnapshot s(job.BeamEccentricities.size());
  for (std::size_t k = 0; k < s.size(); ++k)
    std::copy_n(job.BeamEccentricities[k].begin(), 4, s[k].begin());
  return s;
}

void RestoreEccentricitySnapshot(Job& job, const EccentricitySnapshot& snapshot) {
  SizeEccentricityArrays(job);
  const std::size_t n = std::min(snapshot.size(), job.BeamEccentricities.size());
  for (std::size_t k = 0; k < n; ++k)
    std::copy_n(snapshot[k].begin(), 4, job.BeamEccentricities[k].begin());
  job.EccentricConnectionsPresent = EccentricitiesFromOffsets(job);
}

bool GenerateEccentricities(Job& job, int type, const std::string& valueText,
                            const std::string& rangeText, UserInterface& ui, bool write) {
  std::string value;
  for (char c : valueText)
    if (InCharSet(RealNumberCharsNoBlank, c)) value.push_back(c);
  if (value.empty()) {
    if (AppSettings().SoundOnWarnings) ui.Beep();
    ui.Show(MessageKind::Error, 1153, Text(1153));
    return false;
  }
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(rangeText, error, last, job.BeamCount, list, ui);
  // The range is parsed before this test, so its messages appear even when nothing is to be
  // written.
  if (error || !write) return false;
  const double v = CellReal(value);
  const std::size_t c = ClampedIndex(std::clamp(type, 0, 3));
  SizeEccentricityArrays(job);
  // The variable last is the index of the last parsed beam, so its starting value of -1 means no
  // beams and no turn of the loop.
  for (std::int32_t k = 0; k <= last && ClampedIndex(k) < list.size(); ++k) {
    const std::int32_t b = list[ClampedIndex(k)];
    if (b >= 1 && b <= job.BeamCount) job.BeamEccentricities[ClampedIndex(b - 1)][c] = v;
  }
  return true;
}

std::string EccentricityGenerationStartValue() { return FormatFixed(0.0, 8, 4); }

}  // namespace quorv
