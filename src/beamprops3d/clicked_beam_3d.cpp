/*
 * Shows one beam's values as texts and two one-row grids, and writes what the user typed back into
 * the job. FormCreate fills the cells from the beam's property row and Store reads the same cells
 * back, so the two must agree on cell positions and conversions. The row holds radians and the
 * shear modulus, the grids show degrees and Poisson's ratio. AcceptClickedBeam and CopyToBeams
 * both go through Store, so a copy takes the values as typed. FormCreate has to run before a
 * store, because it puts the values into the cells.
 */
#include "beamprops3d/clicked_beam_3d.h"

#include <algorithm>
#include <numbers>

#include "beamprops3d/beam_props_window_3d.h"
#include "model/beam_design_copy.h"
#include "model/beam_edits.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// The unit row of the two grids starts with two blanks: "  [kN/m2]".
std::string ClickedUnit(const std::string& bracketed) {
  // Whatever stands before the bracket is dropped, so " [kN/m2]" and "E [kN/m2]" both give "
  // [kN/m2]". A text without a bracket is kept whole behind the two blanks.
  std::size_t start = bracketed.find('[');
  return "  " + (start == std::string::npos ? bracketed : bracketed.substr(start));
}

}  // namespace

ClickedBeamWindow3D::ClickedBeamWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                         const Settings& settings, ClickedBeamLinks3D links,
                                         int beamIndex)
    : job_(job),
      state_(state),
      ui_(ui),
      settings_(settings),
      links_(std::move(links)),
      index_(beamIndex),
      material_(3, 3, 0, 2),
      geometry_(5, 3, 0, 2) {}

// FormCreate indexes BeamNodes without a check of its own, so an index beyond that array has to be
// refused here even if BeamCount allows it.
bool ClickedBeamWindow3D::CanOpen(const Job& job, int index) {
  return index >= 0 && index < job.BeamCount &&
         static_cast<std::size_t>(index) < job.BeamNodes.size();
}

void ClickedBeamWindow3D::FormCreate() {
  // Runs before the references into BeamProps are taken: a later resize of PropertyRows would
  // leave r dangling.
  SetBeamArrayLengths(job_);
  const std::size_t i = static_cast<std::size_t>(index_);
  const int beam = index_ + 1;
  const TStEig& p = job_.BeamProps;
  const PropertyRow& r = p.PropertyRows[i];
  beamNumber = FormatInt(beam, 3);
  copyFrom = FormatInt(beam, 3);
  startNode = std::to_string(job_.BeamNodes[i][0]);
  endNode = std::to_string(job_.BeamNodes[i][1]);
  description = i < p.Descriptions.size() ? p.Descriptions[i] : std::string();
  copyRange = "1-" + std::to_string(job_.BeamCount);

  const BeamUnitTexts3D u = BeamUnitTexts3DFor(job_.UnitSystem);
  InputGrid& m = material_;
  m.BeginFill();
  m.SetCell(0, 0, Text(739));
  m.SetCell(1, 0, Text(746));
  m.SetCell(2, 0, Text(862));
  m.SetCell(0, 1, ClickedUnit(u.density));
  m.SetCell(1, 1, ClickedUnit(u.forceArea));
  m.SetCell(2, 1, "  [-]");
  m.SetCell(0, 2, FormatFixed(r[Prop3Density], 10, 3));
  m.SetCell(1, 2, FormatFixed(r[Prop3EModulus], 10, 0));
  const double g = r[Prop3ShearModulus];
  // Solves G = E / (2(1 + v)) for v: E = 2.1E8 and G = 8.076923E7 give 1.3 - 1 = 0.3. A shear
  // modulus of 0 would divide by zero, so it shows as "0".
  m.SetCell(2, 2, g == 0.0 ? "0" : FormatFixed(r[Prop3EModulus] / (2.0 * g) - 1.0, 5, 3));
  m.EndFill();

  InputGrid& s = geometry_;
  s.BeginFill();
  const int heads[] = {744, 3065, 3068, 3069};
  const std::string units[] = {u.area, u.inertia, u.inertia, u.inertia};
  const int cols[] = {Prop3Area, Prop3Ixx, Prop3Iyy, Prop3Izz};
  for (int c = 0; c < 4; ++c) {
    s.SetCell(c, 0, Text(heads[c]));
    s.SetCell(c, 1, ClickedUnit(units[c]));
    s.SetCell(c, 2, FormatFloat(r[static_cast<std::size_t>(cols[c])], FloatFmtE4));
  }
  s.SetCell(4, 0, "  " + Text(3070));
  s.SetCell(4, 1, Text(534));
  s.SetCell(4, 2, FormatFloat(r[Prop3Beta] * 180.0 / std::numbers::pi, FloatFmtE4));
  s.EndFill();
}

bool ClickedBeamWindow3D::Store() {
  SetBeamArrayLengths(job_);
  PropertyRow& r = job_.BeamProps.PropertyRows[static_cast<std::size_t>(index_)];
  r[Prop3Density] = CellReal(material_.Cell(0, 2));
  r[Prop3EModulus] = CellReal(material_.Cell(1, 2));
  // Zero and 0.5 themselves are accepted. The ratio is not kept as such; it lives on in the shear
  // modulus and is worked out again at the next FormCreate.
  const double v = CellReal(material_.Cell(2, 2));
  bool ok = true;
  if (v < 0.0 || v > 0.5) {
    // G keeps its value; the window stays open for the correction.
    if (settings_.SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Error, 3503, Text(3503));
    ok = false;
  } else {
    // Uses the E stored just above, so a changed E changes G too: 2.1E8 with v = 0.3 gives 1.05E8
    // / 1.3 = 8.0769E7.
    r[Prop3ShearModulus] = r[Prop3EModulus] / 2.0 / (1.0 + v);
  }
  r[Prop3Area] = CellReal(geometry_.Cell(0, 2));
  r[Prop3Ixx] = CellReal(geometry_.Cell(1, 2));
  r[Prop3Iyy] = CellReal(geometry_.Cell(2, 2));
  r[Prop3Izz] = CellReal(geometry_.Cell(3, 2));
  r[Prop3Beta] = CellReal(geometry_.Cell(4, 2)) * std::numbers::pi / 180.0;
  return ok;
}

bool ClickedBeamWindow3D::AcceptClickedBeam() {
  // Deletion comes first and skips Store, so edits typed into the grids are dropped with the beam.
  if (deleteBeam) {
    DeleteBeam3D(job_, state_, job_.BeamCount, index_ + 1);
    // An empty std::function throws when called, so each link is tested before use.
    if (links_.beamPositionsOpen && links_.beamPositionsOpen() && links_.refreshBeamPositions)
      links_.refreshBeamPositions();
    if (links_.repaint3D) links_.repaint3D();
    return true;
  }
  // The repaint follows a refused ratio as well, because the other values are in the job by then.
  const bool ok = Store();
  if (links_.repaint3D) links_.repaint3D();
  return ok;
}

bool ClickedBeamWindow3D::CopyToBeams() {
  if (!links_.window3DOpen || !links_.window3DOpen()) return false;
  if (!Store()) return false;
  bool error = false;
  // last is the index of the final item, not a count; starting at -1 makes the loop below run zero
  // times if the parser sets nothing.
  std::int32_t last = -1;
  TBereik items;
  ParseBeamRange(copyRange, error, last, job_.BeamCount, items, ui_);
  if (error) return false;
  SetBeamArrayLengths(job_);
  TStEig& p = job_.BeamProps;
  const auto n = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  // The arrays grow and do not shrink, and they grow before the loop, since both the source slot f
  // and the target slot t are indexed without further checks.
  p.Moduli3D.resize(std::max(p.Moduli3D.size(), n));
  p.StressLimits3D.resize(std::max(p.StressLimits3D.size(), n));
  p.Descriptions.resize(std::max(p.Descriptions.size(), n + 1));
  job_.SectionCode3D.resize(std::max(job_.SectionCode3D.size(), n));
  const int from = index_ + 1;
  const std::size_t f = static_cast<std::size_t>(index_);
  // One pass over the range; the clicked beam and numbers below 1 are skipped.
  for (std::int32_t k = 0; k <= last; ++k) {
    const int b = items[static_cast<std::size_t>(k)];
    if (b < 1 || b == from || b > job_.BeamCount) continue;
    const std::size_t t = static_cast<std::size_t>(b - 1);
    // The target keeps its own polar value: the whole row is overwritten and this one entry is put
    // back afterwards.
    const double polar = p.PropertyRows[t][Prop3Polar];
    p.PropertyRows[t] = p.PropertyRows[f];
    p.PropertyRows[t][Prop3Polar] = polar;
    p.Descriptions[t] = p.Descriptions[f];
    job_.SectionCode3D[t] = job_.SectionCode3D[f];
    p.Moduli3D[t] = p.Moduli3D[f];
    p.StressLimits3D[t] = p.StressLimits3D[f];
    CopyBeamDesignData3D(job_, from, b);
  }
  ui_.Show(MessageKind::Information, 4119, Text(4119));
  return true;
}

}  // namespace quorv
