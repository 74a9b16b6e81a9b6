// Reading and writing the model's lists of one count-based beam-load kind:
// a count per base case and a record of parallel arrays (beam number, the
// kind's real fields in grid order, the global flag).
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "loads2d/load_grid_window_model.h"
#include "model/job.h"

namespace quorv::load_records {

inline std::size_t Index(long long n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

template <class Record>
using Fields = std::vector<std::vector<double> Record::*>;

template <class Record>
void SizeLists(const Job& job, TBereik& counts, std::vector<Record>& lists) {
  const std::size_t cases = Index(job.BaseCaseCount) + 1;
  counts.resize(cases);
  lists.resize(cases);
  for (std::size_t c = 0; c < cases; ++c) {
    if (counts[c] < 0) counts[c] = 0;
    // A damaged job may carry shorter lists than its count: sized, contents kept.
    if (lists[c].size() < Index(counts[c]) + 1) lists[c].resize(Index(counts[c]) + 1);
  }
}

template <class Record>
void ReadCase(const TBereik& counts, const std::vector<Record>& lists, const Fields<Record>& fields,
              int caseIndex, WorkingLoadCase& out) {
  out = WorkingLoadCase{};
  const int values = static_cast<int>(fields.size());
  const auto c = Index(caseIndex);
  if (c < counts.size() && c < lists.size()) {
    const Record& rec = lists[c];
    out.Count = std::clamp<std::int32_t>(counts[c], 0, static_cast<std::int32_t>(rec.size()));
    out.Size(values);
    for (std::size_t k = 0; k < Index(out.Count); ++k) {
      out.Beam[k] = rec.Beam[k];
      for (std::size_t v = 0; v < fields.size(); ++v) out.Values[v][k] = (rec.*fields[v])[k];
      out.Global[k] = rec.Global[k];
    }
  }
  out.Size(values);
}

template <class Record>
void WriteCase(TBereik& counts, std::vector<Record>& lists, const Fields<Record>& fields,
               int caseIndex, const WorkingLoadCase& in) {
  const auto c = Index(caseIndex);
  if (c >= lists.size() || c >= counts.size()) return;
  const std::size_t n = Index(in.Count);
  counts[c] = in.Count;
  Record& rec = lists[c];
  rec.resize(n + 1);
  for (std::size_t k = 0; k <= n; ++k) {
    const bool has = k < in.Beam.size();
    rec.Beam[k] = has ? SaturatedBeamNumber(in.Beam[k]) : 0;
    for (std::size_t v = 0; v < fields.size(); ++v)
      (rec.*fields[v])[k] = has && v < in.Values.size() && k < in.Values[v].size() ? in.Values[v][k] : 0.0;
    rec.Global[k] = has && in.Global[k];
  }
}

// A kind whose cases are such a count list and record list of the job: its
// model steps read and write the record's fields in grid order.
template <class Record>
class RecordLoadKind : public LoadKindSpec {
 public:
  void SizeModel(Job& job) const override { SizeLists(job, job.*counts_, job.*lists_); }
  void ReadModelCase(const Job& job, int caseIndex, WorkingLoadCase& out) const override {
    ReadCase(job.*counts_, job.*lists_, fields_, caseIndex, out);
  }
  void WriteModelCase(Job& job, int caseIndex, const WorkingLoadCase& in) const override {
    SizeModel(job);
    WriteCase(job.*counts_, job.*lists_, fields_, caseIndex, in);
  }

 protected:
  RecordLoadKind(TBereik Job::*counts, std::vector<Record> Job::*lists, Fields<Record> fields)
      : counts_(counts), lists_(lists), fields_(std::move(fields)) {}

 private:
  TBereik Job::*counts_;
  std::vector<Record> Job::*lists_;
  Fields<Record> fields_;
};

}  // namespace quorv::load_records
