// Section, material and code-check data of the beams: the beam-property record
// `TStEig` with its per-beam arrays, the design option, the buckling data and
// the governing-check markers. Index conventions are those of job.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model_types.h"

namespace quorv {

// Columns of a 2D property row.
enum PropertyColumn2D : int {
  PropEModulus = 0,
  PropVi = 1,  // area, or height at node I of a tapered beam
  PropVj = 2,  // moment of inertia, or height at node J
  PropDensity = 3,
  PropModulusAbove = 4,
  PropModulusUnder = 5,
  PropShearFactor = 6,
  PropPoisson = 7,
  PropMaxTension = 8,
  PropMaxCompression = 9,
  PropWidth = 10,  // tapered beams
  PropWpWe = 11,
};
inline constexpr int PropertyColumns2D = 12;

// Columns of a 3D property row.
enum PropertyColumn3D : int {
  Prop3EModulus = 0,
  Prop3ShearModulus = 1,
  Prop3Area = 2,
  Prop3Ixx = 3,  // torsion constant
  Prop3Iyy = 4,
  Prop3Izz = 5,
  Prop3Beta = 6,  // angle of the principal axes
  Prop3Density = 7,
  Prop3ShearFactorY = 8,
  Prop3ShearFactorZ = 9,
  Prop3Warping = 10,  // warping constant; warping torsion when > 0 and section code not F/f
  Prop3WpWeY = 11,
  Prop3WpWeZ = 12,
  Prop3Polar = 13,
};
inline constexpr int PropertyColumns3D = 14;

using PropertyRow = std::array<double, PropertyColumns3D>;  // 2D rows use columns 0..11
using ReinforcementRow = std::array<double, 8>;             // 2D rows use columns 0..4

// The buckling length ratios last used by the checks for a beam: in plane
// (3D: about local y) and out of plane (3D: about local z).
struct TBucklingResult {
  double RatioIn = 0.0;
  double RatioOut = 0.0;
  bool operator==(const TBucklingResult&) const = default;
};

// Plastic data of one beam.
struct TPlasticData {
  double PlastMomNodeI = 0.0;
  double PlastMomNodeJ = 0.0;
  double PlastForceNodeI = 0.0;
  double PlastForceNodeJ = 0.0;
  double Alpha = 0.0;
  double Beta = 0.0;
  bool operator==(const TPlasticData&) const = default;
};

struct TStressLimits3D {
  double MaxTension = 0.0;
  double MaxCompression = 0.0;
  bool operator==(const TStressLimits3D&) const = default;
};

// Tension-only data of one beam.
struct TDraad {
  bool IsThread = false;
  // One entry per base case (by number - 1): the 2D engine found the beam in
  // compression in that case and switched it off. All False before a calculation.
  std::vector<bool> SwitchedOffInCase;
  bool operator==(const TDraad&) const = default;
};

// The section shape of each beam for the Eurocode 3 check (by number - 1).
struct TEC3SectionTypeFlags {
  std::vector<bool> RectangularSolid;
  std::vector<bool> IOrH;
  std::vector<bool> CircularHollow;
  std::vector<bool> RectangularHollow;
  std::vector<bool> UShape;
  std::vector<bool> Undetermined;  // 3D only
  bool operator==(const TEC3SectionTypeFlags&) const = default;
};

// Bending about the strong axis, per shape (by number - 1).
struct TEC3StrongAxisFlags {
  std::vector<bool> RectangularHollow;
  std::vector<bool> IOrH;
  std::vector<bool> RectangularSolid;
  std::vector<bool> UShape;
  bool operator==(const TEC3StrongAxisFlags&) const = default;
};

// Shape dimensions of each beam (by number - 1).
struct TEC3SectionDimensions {
  std::vector<double> IWidth, IHeight, IWebThickness, IFlangeThickness, IRootRadius;
  std::vector<double> RHSWidth, RHSHeight, RHSThickness, RHSRadius;
  std::vector<double> RectWidth, RectHeight;
  std::vector<double> CHSThickness;
  std::vector<double> U1, U2, U3, U4, U5, U6;
  std::vector<double> CentreOfGravity, ShearCentre;  // 3D
  bool operator==(const TEC3SectionDimensions&) const = default;
};

struct TStEig {
  double GammaM0 = 1.0;
  double GammaM1 = 1.0;
  double GammaM2 = 1.25;
  bool SectionFamilyIH = false;
  bool TorsionalBucklingIncluded = true;
  std::vector<PropertyRow> PropertyRows;            // by number - 1
  std::vector<ReinforcementRow> ReinforcementRows;  // by number - 1
  std::vector<TBucklingResult> BucklingResults;     // by number - 1
  std::vector<bool> Prismatic;                      // by number, BeamCount + 1
  std::vector<TDraad> ThreadBeams;                  // by number - 1
  std::vector<std::string> Descriptions;            // by number - 1, BeamCount + 1
  std::vector<TPlasticData> PlasticData;            // by number - 1
  std::vector<std::array<double, 5>> Moduli3D;  // by number - 1: WyAbove WyUnder WzAbove WzUnder Wt
  std::vector<TStressLimits3D> StressLimits3D;  // by number - 1
  std::vector<bool> ConcreteBeam;               // BeamCount + 1
  std::vector<bool> AdjustedBeam;               // by number
  std::vector<bool> DesignChangeable;           // by number
  std::vector<bool> BeamCheckFlags;             // by number - 1
  std::vector<std::int32_t> ReinforcementCombinationNo;  // by number - 1, 0 = none
  bool EC3DataValid = false;
  TEC3SectionTypeFlags EC3SectionTypeFlags;
  TEC3StrongAxisFlags EC3StrongAxisFlags;
  TEC3SectionDimensions EC3SectionDimensions;
  // solid timber, glulam, LVL, plywood, OSB, particleboard, fibreboard hard, medium, MDF
  std::vector<std::array<bool, 9>> TimberMaterialKind;  // by number - 1
  std::vector<std::array<bool, 3>> TimberServiceClass;  // by number - 1
  // permanent, long-term, medium-term, short-term, instantaneous; per base case
  std::vector<std::array<bool, 5>> LoadDurationClass;  // by case number - 1
  std::vector<double> TimberMaterialFactor;            // by number - 1; 0 = none entered
  bool MomentShiftOff = false;
  bool operator==(const TStEig&) const = default;
};

struct TDesignListProps2D {
  double Area = 0.0, Inertia = 0.0, ModulusAbove = 0.0, ModulusUnder = 0.0, WpWe = 0.0,
         InertiaOutOfPlane = 0.0;
  bool operator==(const TDesignListProps2D&) const = default;
};

struct TDesignListProps3D {
  double Area = 0.0, TorsionConstant = 0.0, WarpingConstant = 0.0, Iy = 0.0, Iz = 0.0;
  double WyAbove = 0.0, WyUnder = 0.0, WzAbove = 0.0, WzUnder = 0.0, TorsionModulus = 0.0;
  double WpWeY = 0.0, WpWeZ = 0.0;
  bool operator==(const TDesignListProps3D&) const = default;
};

// Eurocode 3 data of the design-list sections, by list number, in the order
// of the design lists (which differs from the per-beam fields).
struct TDesignListEC3Data {
  std::vector<bool> RectangularSolid, IOrH, RectangularHollow, CircularHollow, UShape;
  std::vector<bool> StrongRectangularHollow, StrongIOrH, StrongRectangularSolid, StrongUShape;
  std::vector<double> IWidth, IHeight, IWebThickness, IFlangeThickness, IRootRadius;
  std::vector<double> RHSWidth, RHSHeight, RHSThickness, RHSRadius;
  std::vector<double> RectWidth, RectHeight;
  std::vector<double> U1, U2, U3, U4, U5;
  std::vector<double> CHSThickness;
  bool operator==(const TDesignListEC3Data&) const = default;
};

// The design option: automatic choice of sections from a design list.
struct TOntwerpOptie {
  bool SwitchedOn = false;
  bool SmallerBeamsToo = false;
  bool Recalculation = false;
  std::int32_t DesignListCount = 0;
  std::vector<std::string> DesignListNames;           // by list number
  std::vector<TDesignListProps2D> DesignListProps2D;  // by list number
  std::vector<TDesignListProps3D> DesignListProps3D;  // by list number
  std::vector<bool> DesignListActive;                 // by list number
  // 2D design result per beam (BeamCount + 1).
  std::vector<bool> WeakestByModulus, StrongestByModulus, WeakestByArea, StrongestByArea;
  // 3D design result per beam (by number): weakest / strongest by area, by
  // modulus about y, by modulus about z.
  std::array<std::vector<bool>, 6> DesignAtLimitFlags;
  // Family of the last loaded section table: I or H, rectangular hollow,
  // circular hollow, U channel, and a fifth set by the 3D readers only.
  std::array<bool, 5> DesignListFamilyFlags{true, false, false, false, false};
  TDesignListEC3Data DesignListEC3Data;
  bool operator==(const TOntwerpOptie&) const = default;
};

// Buckling and lateral-torsional buckling data; per-beam arrays by number - 1.
struct TKnikEnKip2D {
  double InertiaFromSection = 0.0;
  std::int32_t InteractionFactorMethod = 2;  // 1 = Annex A, 2 = Annex B of EN 1993-1-1
  bool BucklingOutOfPlane = true;
  std::vector<bool> BucklingRatioByProgram;
  std::vector<bool> TimberRectangularSection;
  std::vector<bool> TimberHardwood;
  std::vector<double> BucklingRatioIn;
  std::vector<double> BucklingRatioOut;
  std::vector<double> InertiaOutOfPlane;
  std::vector<double> TimberTorsionInertia;
  std::vector<double> LateralBucklingRatio;
  // Per design-list section: torsion moment of inertia, inertia out of plane.
  std::array<std::vector<double>, 2> DesignListTimberInertia;
  bool operator==(const TKnikEnKip2D&) const = default;
};

// Which buckling case governs at one place along the current beam (filled
// by the member checks): about local y / in plane, about local z / out of
// plane, torsional or lateral-torsional (Eurocode 3 only).
struct TKnikKipMaatgevend {
  bool Y = false;
  bool Z = false;
  bool T = false;
  bool operator==(const TKnikKipMaatgevend&) const = default;
};

// Results of the 3D reinforcement calculation.
struct TWapening3D {
  // Per beam (BeamCount + 1), about y and about z; may be empty, and then
  // nothing is marked.
  std::array<std::vector<bool>, 2> ShearReinforcementNeeded3D;
  // Per place along the current beam (DivisionCount + 1), about y and about z.
  std::array<std::vector<double>, 2> ShearReinforcement3D;
  // Minimum reinforcement of the first and second moment line of the last call.
  std::array<double, 2> MinReinforcement3D{};
  bool operator==(const TWapening3D&) const = default;
};

}  // namespace quorv
