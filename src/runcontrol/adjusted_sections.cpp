/*
 * Copies the sections a design run chose from the calculation's job into the user's, beam by beam,
 * and wipes the marks of earlier runs from beams this run left alone. WriteAdjustedSectionsBack
 * decides per beam on the adjusted mark and hands the section data to the 3D or the 2D copier,
 * both built on CopyAt. Two index bases are in use: the adjusted mark and the limit flags sit at
 * the beam number, the section data one lower, so beam 3 has its mark at 3 and its description at
 * 2.
 */
#include "runcontrol/adjusted_sections.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace quorv {

namespace {

template <class T>
void CopyAt(std::vector<T>& to, const std::vector<T>& from, std::size_t i) {
  // A source without entry i leaves the target as it is. A target that is too short grows just far
  // enough: with i = 3 a vector of 2 becomes 4 long, and entry 2 gets a default value.
  if (i >= from.size()) return;
  if (to.size() <= i) to.resize(i + 1);
  to[i] = from[i];
}
void CopyAt(std::vector<bool>& to, const std::vector<bool>& from, std::size_t i) {
  if (i >= from.size()) return;
  if (to.size() <= i) to.resize(i + 1, false);
  to[i] = from[i];
}

void CopyColumns(TStEig& to, const TStEig& from, std::size_t b, std::initializer_list<int> columns) {
  if (b >= from.PropertyRows.size()) return;
  if (to.PropertyRows.size() <= b) to.PropertyRows.resize(b + 1);
  // Just the listed columns change, so the rest of the user's row keeps its values. The column
  // numbers are not checked against the row's length.
  for (const int c : columns)
    to.PropertyRows[b][static_cast<std::size_t>(c)] =
        from.PropertyRows[b][static_cast<std::size_t>(c)];
}

// The Eurocode 3 shape that came with the chosen entry.
void CopyShape(TStEig& to, const TStEig& from, std::size_t b) {
  const TEC3SectionTypeFlags& ft = from.EC3SectionTypeFlags;
  TEC3SectionTypeFlags& tt = to.EC3SectionTypeFlags;
  // Flags are copied whether set or not, so that the shape the beam had before is switched off as
  // the new one is switched on.
  for (auto field : {&TEC3SectionTypeFlags::RectangularSolid, &TEC3SectionTypeFlags::IOrH,
                     &TEC3SectionTypeFlags::CircularHollow, &TEC3SectionTypeFlags::RectangularHollow,
                     &TEC3SectionTypeFlags::UShape, &TEC3SectionTypeFlags::Undetermined})
    CopyAt(tt.*field, ft.*field, b);
  for (auto field : {&TEC3StrongAxisFlags::RectangularHollow, &TEC3StrongAxisFlags::IOrH,
                     &TEC3StrongAxisFlags::RectangularSolid, &TEC3StrongAxisFlags::UShape})
    CopyAt(to.EC3StrongAxisFlags.*field, from.EC3StrongAxisFlags.*field, b);
  const TEC3SectionDimensions& fd = from.EC3SectionDimensions;
  TEC3SectionDimensions& td = to.EC3SectionDimensions;
  for (auto field :
       {&TEC3SectionDimensions::IWidth, &TEC3SectionDimensions::IHeight,
        &TEC3SectionDimensions::IWebThickness, &TEC3SectionDimensions::IFlangeThickness,
        &TEC3SectionDimensions::IRootRadius, &TEC3SectionDimensions::RHSWidth,
        &TEC3SectionDimensions::RHSHeight, &TEC3SectionDimensions::RHSThickness,
        &TEC3SectionDimensions::RHSRadius, &TEC3SectionDimensions::RectWidth,
        &TEC3SectionDimensions::RectHeight, &TEC3SectionDimensions::CHSThickness,
        &TEC3SectionDimensions::U1, &TEC3SectionDimensions::U2, &TEC3SectionDimensions::U3,
        &TEC3SectionDimensions::U4, &TEC3SectionDimensions::U5, &TEC3SectionDimensions::U6})
    CopyAt(td.*field, fd.*field, b);
}

void CopyBeam3D(TStEig& to, const TStEig& from, std::size_t b) {
  CopyAt(to.Descriptions, from.Descriptions, b);
  CopyColumns(to, from, b,
              {Prop3Area, Prop3Ixx, Prop3Warping, Prop3Iyy, Prop3Izz, Prop3WpWeY, Prop3WpWeZ});
  CopyAt(to.Moduli3D, from.Moduli3D, b);
  CopyShape(to, from, b);
}

void CopyBeam2D(Job& user, const Job& calc, std::size_t b) {
  TStEig& to = user.BeamProps;
  const TStEig& from = calc.BeamProps;
  CopyAt(to.Descriptions, from.Descriptions, b);
  CopyColumns(to, from, b, {PropVi, PropVj, PropModulusAbove, PropModulusUnder, PropWpWe});
  CopyAt(user.Buckling2D.InertiaOutOfPlane, calc.Buckling2D.InertiaOutOfPlane, b);
  // Without the timber check the user's torsion inertia stays as it is.
  if (calc.TimberCheckEC5)
    CopyAt(user.Buckling2D.TimberTorsionInertia, calc.Buckling2D.TimberTorsionInertia, b);
  CopyShape(to, from, b);
}

// Clears v[i] where it is set; true when it was.
bool Cleared(std::vector<bool>& v, std::size_t i) {
  if (i >= v.size() || !v[i]) return false;
  v[i] = false;
  return true;
}

// A beam this run left as it was keeps no mark of an earlier run: its
// section is no longer the one that run chose, or its limit flags would
// speak of a list end it is not at.
bool ClearEarlierMarks(Job& user, std::size_t n) {
  TOntwerpOptie& d = user.DesignOption;
  bool cleared = Cleared(user.BeamProps.AdjustedBeam, n);
  // The call stands before the ||: the other way round, the first mark cleared would short-circuit
  // the remaining calls and leave their flags standing.
  for (auto& flags : d.DesignAtLimitFlags) cleared = Cleared(flags, n) || cleared;
  for (auto* flags :
       {&d.WeakestByArea, &d.StrongestByArea, &d.WeakestByModulus, &d.StrongestByModulus})
    cleared = Cleared(*flags, n) || cleared;
  return cleared;
}

}  // namespace

std::int32_t WriteAdjustedSectionsBack(Job& user, const Job& calc, ProgramState& state) {
  std::int32_t copied = 0;
  bool cleared = false;
  const TStEig& from = calc.BeamProps;
  for (std::int32_t beam = 1; beam <= user.BeamCount; ++beam) {
    const auto n = static_cast<std::size_t>(beam);
    // A mark array too short to reach the beam counts as not adjusted.
    if (!(n < from.AdjustedBeam.size() && from.AdjustedBeam[n])) {
      cleared = ClearEarlierMarks(user, n) || cleared;
      continue;
    }
    CopyAt(user.BeamProps.AdjustedBeam, from.AdjustedBeam, n);
    TOntwerpOptie& to = user.DesignOption;
    const TOntwerpOptie& d = calc.DesignOption;
    if (calc.Is3D()) {
      CopyBeam3D(user.BeamProps, from, n - 1);
      for (std::size_t k = 0; k < 6; ++k)
        CopyAt(to.DesignAtLimitFlags[k], d.DesignAtLimitFlags[k], n);
    } else {
      CopyBeam2D(user, calc, n - 1);
      CopyAt(to.WeakestByArea, d.WeakestByArea, n);
      CopyAt(to.StrongestByArea, d.StrongestByArea, n);
      CopyAt(to.WeakestByModulus, d.WeakestByModulus, n);
      CopyAt(to.StrongestByModulus, d.StrongestByModulus, n);
    }
    ++copied;
  }
  // Set to false or left alone: a job with earlier unsaved changes stays unsaved when nothing is
  // written here.
  if (copied > 0 || cleared) state.JobSaved = false;
  return copied;
}

}  // namespace quorv
