/*
 * Turns a pointer position into a beam and the shown result into what the opened window needs.
 * HitTestBeam works in device units and gives a 0-based beam, which MakeEnvelopePick shifts to
 * 1-based and joins with the cases, their list text and the kind of diagram. KindTabOf later finds
 * the tab for that kind by its localized name. The pick goes to the link EnvelopeWindow2D returns,
 * whose base class answers with a message.
 */
#include "plotwindow2d/result_beam_pick_2d.h"

#include <algorithm>
#include <cmath>

#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

namespace {

// The distance of p from the segment a-b, in device units.
double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = d.x() * d.x() + d.y() * d.y();
  double t = 0.0;
  // Clamping measures to the nearer end when p lies beyond the segment: for a=(0,0), b=(10,0),
  // p=(13,4) t is 1.3, becomes 1 and the distance is 5. A beam seen as a single point keeps t at
  // 0, which avoids the division by zero.
  if (length2 > 0.0) t = std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0);
  const QPointF q = a + t * d - p;
  return std::hypot(q.x(), q.y());
}

EnvelopeWindowLink*& InstalledEnvelopeLink() {
  static EnvelopeWindowLink* link = nullptr;
  return link;
}

}  // namespace

BeamHitResult2D HitTestBeam(const Job& job, FunctionRef<QPoint(double, double)> toDevice,
                            QPoint device, int tolerance) {
  BeamHitResult2D hit;
  // The test below is strict, so the default tolerance of 4 accepts distances under 4.5. On equal
  // distances the beam with the lower index stays picked.
  double best = tolerance + 0.5;
  const std::size_t beams =
      std::min(job.BeamNodes.size(), static_cast<std::size_t>(std::max(job.BeamCount, 0)));
  for (std::size_t b = 0; b < beams; ++b) {
    const auto [i, j] = job.BeamNodes[b];
    // Node numbers are 1-based; a beam that refers to a node without coordinates cannot be hit.
    if (i < 1 || j < 1 || static_cast<std::size_t>(i) > job.NodeCoords.size() ||
        static_cast<std::size_t>(j) > job.NodeCoords.size())
      continue;
    const auto& ci = job.NodeCoords[static_cast<std::size_t>(i - 1)];
    const auto& cj = job.NodeCoords[static_cast<std::size_t>(j - 1)];
    const double d = SegmentDistance(QPointF(device), QPointF(toDevice(ci[0], ci[1])),
                                     QPointF(toDevice(cj[0], cj[1])));
    if (d < best) {
      best = d;
      hit.BeamHit = true;
      hit.PickedBeam = static_cast<std::int32_t>(b);
    }
  }
  return hit;
}

KindMeaning2D KindOfResultChoice(ResultChoice2D choice) {
  switch (choice) {
    case ResultChoice2D::Moments:
    case ResultChoice2D::ShearForces:
    case ResultChoice2D::NormalForces:
      return KindMeaning2D::Forces;
    case ResultChoice2D::UnityChecks:
      return KindMeaning2D::UnityCheck;
    case ResultChoice2D::ElasticStresses:
      return KindMeaning2D::Stresses;
    default:
      return KindMeaning2D::Keep;
  }
}

int KindTabOf(const std::vector<std::string>& tabs, KindMeaning2D meaning) {
  const auto named = [&](const std::string& a, const std::string& b) {
    // The first match wins, and an empty second name is ignored so that it cannot match a tab
    // without a caption.
    for (std::size_t i = 0; i < tabs.size(); ++i)
      if (tabs[i] == a || (!b.empty() && tabs[i] == b)) return static_cast<int>(i);
    return -1;
  };
  switch (meaning) {
    case KindMeaning2D::Forces:
      return tabs.empty() ? -1 : 0;
    case KindMeaning2D::UnityCheck:
      return named(Text(1835), {});
    case KindMeaning2D::Stresses:
      return named(Text(766), Text(766) + "/" + Text(2067));
    default:
      return -1;
  }
}

EnvelopePick2D MakeEnvelopePick(const JobDisplayState& display, std::int32_t hoveredBeam,
                                bool baseCasesShown, ResultChoice2D choice) {
  EnvelopePick2D pick;
  // Beam index 4 becomes number 5; a negative index, no beam hovered, becomes 0.
  pick.Beam = hoveredBeam >= 0 ? hoveredBeam + 1 : 0;
  pick.Combinations = !baseCasesShown;
  const TBereik& cases = baseCasesShown ? display.EnvelopeBaseCases : display.EnvelopeCombinations;
  pick.Cases.assign(cases.begin(), cases.end());
  for (std::size_t i = 0; i < pick.Cases.size(); ++i)
    pick.ListText += (i > 0 ? "," : "") + FormatInt(pick.Cases[i]);
  pick.Label1 = Text(baseCasesShown ? 1423 : 1424);
  pick.Kind = KindOfResultChoice(choice);
  return pick;
}

void EnvelopeWindowLink::OpenOnBeam(const EnvelopePick2D&, UserInterface& ui) {
  ui.Show(MessageKind::Information, 9322, Text(9322));
}

EnvelopeWindowLink& EnvelopeWindow2D() {
  static EnvelopeWindowLink closed;
  return InstalledEnvelopeLink() != nullptr ? *InstalledEnvelopeLink() : closed;
}

void InstallEnvelopeWindowLink(EnvelopeWindowLink* link) {
  InstalledEnvelopeLink() = link;
}

}  // namespace quorv
