/*
 * Puts the same load values on each beam of a consecutive run, one position per beam, from a typed
 * position on. GenerateLoadRange turns the typed texts into numbers, runs its checks and touches
 * the case only when none has failed. LoadGenerationModel fills the boxes with starting values,
 * hands them over with the current working case of its window and calls Generated() after a
 * success. The window must outlive the model, because the destructor clears the window's mark.
 */
#include "loads2d/load_generation.h"

#include <limits>

#include "loadcases/load_case_services.h"
#include "loads2d/kept_chars.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

bool GenerateLoadRange(const Job& job, UserInterface& ui, WorkingLoadCase* w, int valueCount,
                       const std::string& position, const std::string& first,
                       const std::string& last, const std::vector<std::string>& values) {
  const auto digits = [](const std::string& t) {
    // More digits than any count holds read as the largest number, which
    // every check below then refuses.
    return CountBoxDigits(t).value_or(std::numeric_limits<long long>::max());
  };
  const long long pos = digits(position), b1 = digits(first), b2 = digits(last);
  std::vector<double> v;
  for (const auto& text : values) v.push_back(CellReal(KeepChars(text, RealNumberCharsNoBlank)));
  // Missing values become 0 and surplus ones are dropped, so `v` has one value per column that
  // Size() creates below.
  v.resize(ClampedIndex(valueCount));
  const std::string beams = FormatInt(job.BeamCount);
  bool fault = false;
  // A failure is noted and the checks go on, so one try can show several messages: first 0 with
  // last 0 gives 949 and 951.
  auto fail = [&](int textNo, const std::string& text) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, textNo, text);
    fault = true;
  };
  if (pos < 1) fail(948, Text(948));
  if (b1 < 1) fail(949, Text(949));
  if (b1 > job.BeamCount) fail(950, Text(950) + beams);
  if (b2 < 1) fail(951, Text(951));
  if (b2 > job.BeamCount) fail(952, Text(952) + beams);
  if (b2 < b1) fail(953, Text(953));
  if (fault) return false;
  // Compared before adding: a start of twenty digits plus the beam range
  // would otherwise wrap past the largest number and slip through.
  if (pos > MaxLoadCountPerCase - (b2 - b1)) {
    fail(9703, Text(9703));
    return false;
  }
  // Position 4 with beams 2 to 6 ends at 4 + 6 - 2 = 8, five positions.
  const long long end = pos + b2 - b1;
  if (!w) return true;
  // The count goes up before Size(), which takes the list lengths from it.
  if (w->Count < end) w->Count = static_cast<std::int32_t>(end);
  w->Size(valueCount);
  for (long long p = pos, b = b1; p <= end; ++p, ++b) {
    const auto k = ClampedIndex(p - 1);
    w->Beam[k] = static_cast<std::int32_t>(b);
    for (std::size_t c = 0; c < v.size(); ++c) w->Values[c][k] = v[c];
  }
  return true;
}

LoadGenerationModel::LoadGenerationModel(const Job& job, UserInterface& ui,
                                         LoadGridWindowModel* window)
    : job_(job), ui_(ui), window_(window) {
  if (window_) window_->generationOpen = true;
  int count = 0;
  if (window_) count = window_->Working(window_->CurrentCase()).Count;
  position = FormatInt(count > 0 ? count : 1, 3);
  first = FormatInt(1, 3);
  last = FormatInt(job_.BeamCount, 3);
}

LoadGenerationModel::~LoadGenerationModel() {
  if (window_) window_->generationOpen = false;
}

std::string LoadGenerationModel::BeamCountLabel() const { return FormatInt(job_.BeamCount, 3); }

std::string LoadGenerationModel::AngleLabel() const { return Text(956); }

bool LoadGenerationModel::Generate() {
  const bool open = window_ && !window_->Closed();
  // Without an open window `w` stays null: the texts are checked, nothing is stored, and the value
  // count comes from the boxes.
  WorkingLoadCase* w = open ? &window_->MutableWorking(window_->CurrentCase()) : nullptr;
  const int valueCount = open ? window_->Spec().ValueColumnCount() : static_cast<int>(values.size());
  if (!GenerateLoadRange(job_, ui_, w, valueCount, position, first, last, values)) return false;
  Generated();
  return true;
}

}  // namespace quorv
