// Jobs and fakes for the tests of the beam-properties window.
#pragma once

#include <utility>
#include <vector>

#include "beamprops2d/beam_props_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/recording_user_interface.h"

namespace quorv {

// Records what the window asks of its owned windows.
class RecordingOwnedWindows : public OwnedWindows {
 public:
  void Open(OwnedWindow kind) override {
    opened.push_back(kind);
    open[static_cast<int>(kind)] = true;
  }
  bool IsOpen(OwnedWindow kind) const override { return open[static_cast<int>(kind)]; }
  void Close(OwnedWindow kind) override { open[static_cast<int>(kind)] = false; }
  bool Available(OwnedWindow) const override { return true; }
  std::vector<OwnedWindow> opened;
  bool open[8] = {};
};

// A static 2D job of `count` prismatic steel beams whose every value passes
// the checks of OK; stresses are not calculated, self weight is.
inline Job SteelBeams(int count) {
  Job job;
  job.NodeCount = count + 1;
  job.BeamCount = count;
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  for (int b = 1; b <= count; ++b) {
    PropertyRow& p = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
    p[PropEModulus] = 2.1e8;
    p[PropVi] = 5.38e-3;
    p[PropVj] = 8.36e-5;
    p[PropDensity] = 7850.0;
    p[PropModulusAbove] = 5.57e-4;
    p[PropModulusUnder] = 5.57e-4;
    p[PropShearFactor] = 1.2;
    p[PropPoisson] = 0.3;
    p[PropMaxTension] = 235.0;
    p[PropMaxCompression] = -235.0;
    p[PropWidth] = 0.0;
    p[PropWpWe] = 1.14;
    job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = true;
    job.BeamProps.Descriptions[static_cast<std::size_t>(b - 1)] = "IPE 300";
  }
  job.SelfWeight = true;
  job.StressCalculation = false;
  return job;
}

// Gives every beam an I section with all its dimensions (Eurocode 3).
inline void GiveISections(Job& job) {
  const auto n = static_cast<std::size_t>(job.BeamCount);
  job.BeamProps.EC3SectionTypeFlags.IOrH.assign(n, true);
  auto& d = job.BeamProps.EC3SectionDimensions;
  d.IWidth.assign(n, 0.15);
  d.IHeight.assign(n, 0.3);
  d.IWebThickness.assign(n, 0.0071);
  d.IFlangeThickness.assign(n, 0.0107);
  d.IRootRadius.assign(n, 0.015);
}

inline void MakeTapered(Job& job, int b, double hI, double hJ, double width) {
  PropertyRow& p = job.BeamProps.PropertyRows[static_cast<std::size_t>(b - 1)];
  p[PropVi] = hI;
  p[PropVj] = hJ;
  p[PropWidth] = width;
  job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = false;
}

// The window over a job, with a recording user and owned windows.
struct WindowFixture {
  explicit WindowFixture(Job j) : job(std::move(j)), window(job, ui, windows, nullptr) {}
  void Open() {
    window.FormCreate();
    window.FormActivate();
  }
  Job job;
  RecordingUserInterface ui;
  RecordingOwnedWindows windows;
  BeamPropsWindow window;
};

inline std::string Composed(int lead, const std::string& number, int trail) {
  return Text(lead) + number + Text(trail);
}

}  // namespace quorv
