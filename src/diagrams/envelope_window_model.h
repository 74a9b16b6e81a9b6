// What the envelope window and its case choice decide without a widget:
// the tabs a job gets, which envelope page a tab draws, the plot font size
// of a paint, the beam of the beam box, the help topic, the start list of
// cases, the hand-over of a beam and a case list by another window, and the
// case choice's reading of a range text.
#pragma once

#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "diagrams/envelope_window_state.h"
#include "model/job.h"

namespace quorv {

// 1 when the earthquake case counts as base case BaseCaseCount + 1.
std::int32_t EnvelopeEarthquakeExtra(const Job& job);
// The base cases the window offers: BaseCaseCount + the earthquake case.
std::int32_t EnvelopeBaseCaseCount(const Job& job);

struct EnvelopeTabs {
  std::vector<std::string> Captions;
  int HintTextNo = 0;
};
EnvelopeTabs EnvelopeWindowTabs(const Job& job);

// The envelope entry a tab of the window draws.
enum class EnvelopeEntry { None, Beam2D, Forces3D, Reinforcement3D, Stresses3D, Unity3D };
EnvelopeEntry EnvelopeDispatch(const Job& job, int tab);

// 9 x (height + width) of the image / the screen width, rounded, at least 7
// for a vector copy and 10 otherwise.
int EnvelopePlotFontSize(QSize image, int screenWidth, bool vectorCopy);

// The beam of the beam box: the chosen item + 1, else the typed number,
// else 1; within 1 .. beamCount.
std::int32_t EnvelopeBeamChoice(int itemIndex, const std::string& text, std::int32_t beamCount);

// 443 for a 2D job; a 3D job 4120 on tab 2, 3400 otherwise.
int EnvelopeHelpTopic(const Job& job, int tab);

// The window as it opens: every base case (the earthquake case included),
// "1-" + count + ",", tab 0.
void StartEnvelopeWindowState(const Job& job, EnvelopeWindowState& window);

// What another window hands over: the beam (1-based), the case list, its
// kind and its text (without the trailing comma).
struct EnvelopeHandOver {
  std::int32_t Beam = 1;
  std::vector<std::int32_t> Cases;
  bool Combinations = false;
  std::string ListText;
};
// The list, kind and range text written into the window (an empty list
// leaves the window's own); returns the caption of the case label (1423 or
// 1424).
int ApplyEnvelopeHandOver(const EnvelopeHandOver& handOver, EnvelopeWindowState& window);

// The case choice.
// "1" for one case, else "1-" + count ("1" also for one base case with the
// earthquake on).
std::string EnvelopeDefaultRange(const Job& job, bool combinations);
struct EnvelopeRangeVerdict {
  bool Accepted = false;
  int TextNo = 0;       // the first text of a refusal
  std::string Message;  // the whole refusal
  bool Beep = false;    // the warning beep before the message
};
// Reads `text` for base cases or combinations; on success the window gets
// the list, its last index, its kind and the text + ","; a refusal changes
// nothing.
EnvelopeRangeVerdict AcceptEnvelopeRange(const Job& job, const std::string& text,
                                         bool combinations, EnvelopeWindowState& window);

}  // namespace quorv
