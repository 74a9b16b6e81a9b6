/*
 * Rescales the numbers of a job when its sub-unit changes within SI or within imperial.
 * ForEachConvertedValue walks the job and hands the numbers to a callback together with their
 * dimensions; UnitFactor turns a dimension and the two unit systems into one factor.
 * ConvertModelUnits runs the walk twice, first to test that the products stay finite and then to
 * multiply, so a failed test leaves the values unchanged. The unit to convert from is kept outside
 * the job in PreviousUnitSystem(), which must be set before job.UnitSystem is overwritten.
 */
#include "model/unit_conversion.h"

#include <cmath>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// The three numbers are the powers of length, force and mass. A moment is force times length, {1,
// 1, 0}; a stiffness is force per area, {-2, 1, 0}.
constexpr UnitDimension Length{1, 0, 0};
constexpr UnitDimension Area{2, 0, 0};
constexpr UnitDimension Modulus{3, 0, 0};  // section modulus
constexpr UnitDimension Inertia{4, 0, 0};
constexpr UnitDimension Warping{6, 0, 0};
constexpr UnitDimension Force{0, 1, 0};
constexpr UnitDimension Moment{1, 1, 0};
constexpr UnitDimension ForcePerLength{-1, 1, 0};
constexpr UnitDimension Stiffness{-2, 1, 0};  // E-modulus, subgrade modulus
constexpr UnitDimension Gradient{-1, 0, 0};
constexpr UnitDimension Mass{0, 0, 1};
constexpr UnitDimension MassInertia{2, 0, 1};

// SI has sub-units 1 to 4 and imperial 1 to 6; LengthUnit and ForceUnit do not check the number,
// so UnitFactor asks here first.
bool ValidUnit(const TUnitSystem& u) {
  return u.UnitNo >= 1 && u.UnitNo <= (u.ISO_units ? 4 : 6);
}

// Length in mm or in, force in N or lb, of each sub-unit.
double LengthUnit(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 2 || u.UnitNo == 4 ? 1.0 : 1000.0;
  // Numbers 1 to 3 and 4 to 6 repeat inch, foot and yard: 5 gives (5 - 1) % 3 = 1, so 12 inches.
  switch ((u.UnitNo - 1) % 3) {
    case 0: return 1.0;
    case 1: return 12.0;
    default: return 36.0;
  }
}
double ForceUnit(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo <= 2 ? 1000.0 : 1.0;
  return u.UnitNo <= 3 ? 1.0 : 100.0;
}

using Visit = std::function<void(const ConvertedQuantity&, double&)>;

void Each(std::vector<double>& values, const ConvertedQuantity& q, const Visit& v) {
  for (double& x : values) v(q, x);
}

}  // namespace

// From kN and m (1) to N and mm (4), l and f are both 1000: a moment grows by 1000 * 1000 = 1e6, a
// force per length keeps its number, and a stiffness is multiplied by 1000 / 1e6 = 0.001. Imperial
// masses scale with the force unit. Two different systems or an invalid number give 1.0, which
// leaves a value as it is and reports nothing.
double UnitFactor(const TUnitSystem& from, const TUnitSystem& to, const UnitDimension& d) {
  if (from.ISO_units != to.ISO_units || !ValidUnit(from) || !ValidUnit(to)) return 1.0;
  const double l = LengthUnit(from) / LengthUnit(to);
  const double f = ForceUnit(from) / ForceUnit(to);
  const double m = to.ISO_units ? 1.0 : f;  // SI masses stay in kg
  return std::pow(l, d.Length) * std::pow(f, d.Force) * std::pow(m, d.Mass);
}

// Passes the numbers by reference, so the visitor can change them in place. ConvertModelUnits
// scales what this walk visits and nothing else: a length or force added to the job but not here
// would keep its old number after a change of unit, and one visited twice would be scaled twice.
void ForEachConvertedValue(Job& job, const Visit& v) {
  const bool is3D = job.Is3D();
  const std::size_t dims = is3D ? 3 : 2;

  // ---- Nodes ---------------------------------------------------------------
  for (auto& c : job.NodeCoords)
    for (std::size_t k = 0; k < 3; ++k) v({"NodeCoords", Length}, c[k]);
  // Translations of prescribed supports; rotations are never scaled.
  for (auto* supports : {&job.NodeSupports, &job.CalcSupports})
    for (auto& row : *supports)
      for (std::size_t k = 0; k < dims; ++k) v({"NodeSupports", Length}, row[k]);
  for (auto& row : job.NodalLoads) {
    // In 2D entries 0 and 1 of a node are forces and 2 its moment; in 3D 0 to 2 are forces and 3
    // to 5 moments. Entry 7 in 3D gives 7 % 6 = 1, a force on the second node.
    const std::size_t dof = is3D ? 6 : 3;
    for (std::size_t i = 0; i < row.size(); ++i) {
      // The components of node n start at 3 (n - 1) or 6 (n - 1): forces
      // first, then moments.
      const bool force = i % dof < dims;
      v({"NodalLoads", force ? Force : Moment}, row[i]);
    }
  }
  for (auto& m : job.NodeMasses) {
    v({"NodeMasses", Mass}, m[0]);
    for (std::size_t k = 1; k < (is3D ? 4u : 2u); ++k) v({"NodeMassInertia", MassInertia}, m[k]);
  }
  for (auto& d : job.NodeDeviations) {
    v({"NodeDeviations", Length}, d[0]);
    v({"NodeDeviations", Length}, d[1]);
  }
  for (auto& d : job.DeviatedCoords) {
    v({"DeviatedCoords", Length}, d[0]);
    v({"DeviatedCoords", Length}, d[1]);
  }

  // ---- Springs at nodes ----------------------------------------------------
  VerendeKnopenTyp& sn = job.SpringNodes;
  for (auto& c : sn.Constants) {
    // Constants are used from index 1: in 2D 1 and 2 are translations and 3 the rotation, in 3D 1
    // to 3 and 4 to 6. A rotational spring is moment per angle, and the angle is not converted, so
    // it scales as a moment.
    const std::size_t translations = is3D ? 3 : 2;
    for (std::size_t k = 1; k <= translations; ++k) v({"SpringNodeTranslation", ForcePerLength}, c[k]);
    for (std::size_t k = translations + 1; k <= (is3D ? 6u : 3u); ++k)
      v({"SpringNodeRotation", Moment}, c[k]);
  }
  for (auto* limits : {&sn.LimitsX, &sn.LimitsY})
    for (auto& l : *limits) {
      v({"SpringNodeLimit", Force}, l.Maximum);
      v({"SpringNodeLimit", Force}, l.Minimum);
    }
  for (auto& l : sn.LimitsRotation) {
    v({"SpringNodeRotationLimit", Moment}, l.Maximum);
    v({"SpringNodeRotationLimit", Moment}, l.Minimum);
  }

  // ---- Beams ---------------------------------------------------------------
  TStEig& p = job.BeamProps;
  for (std::size_t b = 0; b < p.PropertyRows.size(); ++b) {
    PropertyRow& r = p.PropertyRows[b];
    if (is3D) {
      v({"EModulus3D", Stiffness}, r[Prop3EModulus]);
      v({"ShearModulus3D", Stiffness}, r[Prop3ShearModulus]);
      v({"Area3D", Area}, r[Prop3Area]);
      for (int k : {Prop3Ixx, Prop3Iyy, Prop3Izz, Prop3Polar}) v({"Inertia3D", Inertia}, r[k]);
      v({"WarpingConstant3D", Warping}, r[Prop3Warping]);
    } else {
      // Area and inertia of a prismatic beam, the heights of a tapered one.
      const bool prismatic = b + 1 >= p.Prismatic.size() || p.Prismatic[b + 1];
      v({"EModulus2D", Stiffness}, r[PropEModulus]);
      // The flag for row b stands at b + 1, and a row without a flag counts as prismatic. From m
      // to mm the number grows by 1e6 as an area but by 1000 as a height.
      v({"Vi", prismatic ? Area : Length}, r[PropVi]);
      v({"Vj", prismatic ? Inertia : Length}, r[PropVj]);
      v({"SectionModulus2D", Modulus}, r[PropModulusAbove]);
      v({"SectionModulus2D", Modulus}, r[PropModulusUnder]);
      v({"Width2D", Length}, r[PropWidth]);
    }
  }
  for (auto& r : p.ReinforcementRows) {
    if (is3D) {
      // Width, two covers, height, two covers; the two strengths stay.
      for (std::size_t k = 0; k < 6; ++k) v({"Reinforcement3D", Length}, r[k]);
    } else {
      v({"Cover2D", Length}, r[3]);
      v({"Cover2D", Length}, r[4]);
    }
  }
  for (auto& m : p.Moduli3D)
    for (double& x : m) v({"Moduli3D", Modulus}, x);
  for (auto& d : p.PlasticData) {
    v({"PlasticMoment", Moment}, d.PlastMomNodeI);
    v({"PlasticMoment", Moment}, d.PlastMomNodeJ);
    v({"PlasticForce", Force}, d.PlastForceNodeI);
    v({"PlasticForce", Force}, d.PlastForceNodeJ);
  }
  for (auto& e : job.BeamEndStiffness2D) {
    v({"FlexuralEndStiffness", Moment}, e.FlexuralI);
    v({"FlexuralEndStiffness", Moment}, e.FlexuralJ);
    v({"AxialEndStiffness", ForcePerLength}, e.AxialI);
    v({"AxialEndStiffness", ForcePerLength}, e.AxialJ);
  }
  for (auto& e : job.BeamEccentricities)
    for (std::size_t k = 0; k < 2 * dims; ++k) v({"BeamEccentricities", Length}, e[k]);
  // The two copies hold moduli of their own and must change with the original, or they would stay
  // in the old unit.
  for (auto* springs : {&job.SpringBeams, &job.SpringBeamsInfluenceCopy, &job.SpringBeamsPlotCopy})
    for (auto& m : springs->Moduli) {
      v({"SubgradeModulus", Stiffness}, m[1]);
      v({"SubgradeModulus", Stiffness}, m[2]);
    }
  TKnikEnKip2D& k = job.Buckling2D;
  Each(k.InertiaOutOfPlane, {"InertiaOutOfPlane", Inertia}, v);
  Each(k.TimberTorsionInertia, {"TimberTorsionInertia", Inertia}, v);
  for (auto& list : k.DesignListTimberInertia) Each(list, {"DesignListTimberInertia", Inertia}, v);
  for (auto& d : job.DesignOption.DesignListProps2D) {
    v({"DesignListArea", Area}, d.Area);
    v({"DesignListInertia", Inertia}, d.Inertia);
    v({"DesignListInertia", Inertia}, d.InertiaOutOfPlane);
    v({"DesignListModulus", Modulus}, d.ModulusAbove);
    v({"DesignListModulus", Modulus}, d.ModulusUnder);
  }
  for (auto& d : job.DesignOption.DesignListProps3D) {
    v({"DesignListArea", Area}, d.Area);
    for (double* x : {&d.TorsionConstant, &d.Iy, &d.Iz}) v({"DesignListInertia", Inertia}, *x);
    v({"DesignListWarping", Warping}, d.WarpingConstant);
    for (double* x : {&d.WyAbove, &d.WyUnder, &d.WzAbove, &d.WzUnder, &d.TorsionModulus})
      v({"DesignListModulus", Modulus}, *x);
  }
  v({"SteelEModulus", Stiffness}, job.SteelEModulus);

  // ---- 2D beam loads ---------------------------------------------------------
  for (auto& r : job.DistributedLoads) {
    Each(r.SizeI, {"DistributedLoad", ForcePerLength}, v);
    Each(r.SizeJ, {"DistributedLoad", ForcePerLength}, v);
  }
  for (auto& r : job.BlockLoads) {
    Each(r.DistanceLeft, {"LoadDistance", Length}, v);
    Each(r.DistanceRight, {"LoadDistance", Length}, v);
    Each(r.SizeLeft, {"BlockLoad", ForcePerLength}, v);
    Each(r.SizeRight, {"BlockLoad", ForcePerLength}, v);
  }
  for (auto& r : job.TriangularLoads) {
    Each(r.Distance, {"LoadDistance", Length}, v);
    Each(r.Size, {"TriangularLoad", ForcePerLength}, v);
  }
  for (auto& r : job.PointLoads) {
    Each(r.Distance, {"LoadDistance", Length}, v);
    Each(r.Size, {"PointLoad", Force}, v);
  }
  for (auto& r : job.MomentLoads) {
    Each(r.Distance, {"LoadDistance", Length}, v);
    Each(r.Size, {"MomentLoad", Moment}, v);
  }
  // The test on i + 1 keeps a row that ends early from being read past its end.
  for (auto& perCase : job.ArbitraryLoads.Points)
    for (auto& pts : perCase)  // [1] angle, [2..21] ten pairs of place and value
      for (std::size_t i = 2; i + 1 < pts.size(); i += 2) {
        v({"ArbitraryLoadPlace", Length}, pts[i]);
        v({"ArbitraryLoad", ForcePerLength}, pts[i + 1]);
      }
  // A gradient is a temperature difference per length, so its number shrinks when the length unit
  // does: 20 per m becomes 0.02 per mm. t[0] is left alone.
  for (auto& perCase : job.TemperatureLoads.Values)
    for (auto& t : perCase) v({"TemperatureGradient", Gradient}, t[1]);

  // ---- 3D beam loads -----------------------------------------------------------
  for (auto* field : {&job.DistLoads3D.LoadX, &job.DistLoads3D.LoadY, &job.DistLoads3D.LoadZ})
    for (auto& perCase : *field)
      for (auto& q : perCase) {
        v({"DistributedLoad3D", ForcePerLength}, q[0]);
        v({"DistributedLoad3D", ForcePerLength}, q[1]);
      }
  for (auto& perCase : job.PointLoads3D)
    for (auto& dir : perCase)
      for (auto& l : dir) {
        v({"PointLoadPlace3D", Length}, l.XP);
        v({"PointLoad3D", Force}, l.FP);
      }
  for (auto& perCase : job.TempLoads3D)
    for (auto& t : perCase) {
      v({"TemperatureGradient3D", Gradient}, t.GradientY);
      v({"TemperatureGradient3D", Gradient}, t.GradientZ);
    }
  for (auto& perCase : job.ArbitraryLoads3D)
    for (auto& dir : perCase.Directions)
      for (auto& l : dir)
        for (std::size_t i = 0; i < 20; i += 2) {
          v({"ArbitraryLoadPlace3D", Length}, l.Points[i]);
          v({"ArbitraryLoad3D", ForcePerLength}, l.Points[i + 1]);
        }

  // ---- Tyings, influence lines, walls, earthquake --------------------------------
  for (auto& t : job.Tyings) {
    // Rows and columns 0 and 1 are translations, 2 the rotation: the terms
    // that couple a translation to a rotation carry a length.
    v({"TyingArm", Length}, t.T[0][2]);
    v({"TyingArm", Length}, t.T[1][2]);
    // A rotation derived from a translation is per length, hence the inverse power: from m to mm
    // these terms are divided by 1000.
    v({"TyingInverseArm", Gradient}, t.T[2][0]);
    v({"TyingInverseArm", Gradient}, t.T[2][1]);
    for (std::size_t r = 0; r < 2; ++r)
      for (double& c : t.C[r]) v({"TyingTranslation", Length}, c);
  }
  Each(job.InfluenceLines.Places, {"InfluenceLinePlace", Length}, v);
  for (auto& l : job.LoadSystem) {
    v({"LoadSystemPlace", Length}, l[1]);
    v({"LoadSystemLoad", Force}, l[2]);
  }
  // The mobile-load system lives for the program run, but its places and
  // values are quantities of the job's units all the same.
  for (auto& l : job.MobileLoadSystem.Loads) {
    v({"MobileLoadPlace", Length}, l[0]);
    v({"MobileLoadValue", Force}, l[1]);
  }
  for (auto& w : job.WallProperties) {
    v({"WallThickness", Length}, w.Thickness);
    v({"WallEModulus", Stiffness}, w.EModulus);
  }
  for (auto& m : job.WallMeshes) {
    for (auto& pt : m.Points) {
      v({"WallMeshPoint", Length}, pt.X);
      v({"WallMeshPoint", Length}, pt.Y);
    }
    for (auto& s : m.SegmentSupports) {
      v({"WallSupportDisplacement", Length}, s[0]);
      v({"WallSupportDisplacement", Length}, s[1]);
    }
  }
  // An acceleration is length per time squared; the time unit does not change, so it scales as a
  // length.
  v({"PeakAcceleration", Length}, job.Earthquake.PeakAcceleration);
}

// One value for the whole program run, returned by reference so that callers can assign to it: the
// units window sets it on opening, and ConvertModelUnits moves it on to the new system.
TUnitSystem& PreviousUnitSystem() {
  static TUnitSystem previous;
  return previous;
}

// Converts from `previous` to job.UnitSystem, which the caller must already have set. A change
// between SI and imperial ends in a warning with the numbers as they were; an equal or invalid
// sub-unit number returns without a message.
void ConvertModelUnits(Job& job, ProgramState& state, TUnitSystem& previous, UserInterface& ui) {
  const TUnitSystem from = previous;
  const TUnitSystem to = job.UnitSystem;
  // Set ahead of the early returns, so a second call with the same job finds equal systems and
  // does not scale again.
  previous = to;
  if (from.ISO_units != to.ISO_units) {
    ui.Show(MessageKind::Warning, 3826, Text(3826));
    return;
  }
  if (from.UnitNo == to.UnitNo || !ValidUnit(from) || !ValidUnit(to)) return;

  // Values the readers take as the free or rigid marker keep it; every other
  // product must stay finite, or nothing is converted.
  bool finite = true;
  // The test pass changes nothing. With a single pass an overflow halfway would leave part of the
  // job in the new unit and the rest in the old.
  ForEachConvertedValue(job, [&](const ConvertedQuantity& q, double& x) {
    if (IsFreeValue(x)) return;
    if (!std::isfinite(x * UnitFactor(from, to, q.Dimension))) finite = false;
  });
  if (!finite) {
    ui.Show(MessageKind::Warning, 9410, Text(9410));
    return;
  }
  // Arrays shorter than their counts get their missing entries (zero) first.
  SetNodeArrayLengths(job);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  ForEachConvertedValue(job, [&](const ConvertedQuantity& q, double& x) {
    if (!IsFreeValue(x)) x *= UnitFactor(from, to, q.Dimension);
  });
  // Reached after a completed conversion alone; the early returns leave the flag as it was.
  state.ExampleLoaded = false;
  ui.Show(MessageKind::Information, 3825, Text(3825));
}

}  // namespace quorv
