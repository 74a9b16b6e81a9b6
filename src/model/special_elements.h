// Springs, foundations, tyings, influence lines, shear walls, the earthquake
// data and the state of the mobile-load generator.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorv {

// Maximum and minimum force (or moment) of a plastic spring.
struct TSpringLimits {
  double Maximum = 0.0;
  double Minimum = 0.0;
  bool operator==(const TSpringLimits&) const = default;
};

// Spring-supported nodes, indexed by spring number 1..SpringNodeCount (entry 0 empty).
struct VerendeKnopenTyp {
  bool PlasticPresent = false;
  std::vector<std::int32_t> Nodes;
  // 2D: [1] X, [2] Y, [3] rotation; 3D: [1..6] translation X Y Z, rotation X Y Z.
  // A constant of 1.1e28 is rigid.
  std::vector<std::array<double, 7>> Constants;
  std::vector<TSpringLimits> LimitsX;
  std::vector<TSpringLimits> LimitsY;
  std::vector<TSpringLimits> LimitsRotation;
  // State of the non-linear springs, cleared by the 2D engine before each calculation.
  std::vector<bool> PlasticStateX;
  std::vector<bool> PlasticStateY;
  std::vector<bool> PlasticStateRotation;
  // Sets every array for `count` springs (count + 1 entries).
  void resize(std::size_t count);
  bool operator==(const VerendeKnopenTyp&) const = default;
};

// Beams on an elastic foundation, indexed by list position 0..SpringBeamCount - 1.
struct BeddingConstant {
  std::vector<std::int32_t> Beams;
  // 2D: [1] modulus of subgrade reaction per unit length; 3D: [1] along local
  // y, [2] along local z; [0] empty.
  std::vector<std::array<double, 3>> Moduli;
  void resize(std::size_t count) {
    Beams.resize(count);
    Moduli.resize(count);
  }
  bool operator==(const BeddingConstant&) const = default;
};

// One tying: the displacements of the dependent node follow from those of the
// independent node through T and C (2D: X, Y, rotation).
struct NGekoppeldeKNP {
  std::int32_t DependentNode = 0;
  std::int32_t IndependentNode = 0;
  std::array<std::array<double, 3>, 3> T{};  // row by row
  std::array<std::array<double, 2>, 3> C{};  // [row][0] is the value the job files carry
  bool operator==(const NGekoppeldeKNP&) const = default;
};

// Influence lines (2D), indexed by line number 1..InfluenceLineCount.
struct InvloedslijnenTypeN2D {
  std::vector<std::int32_t> Beams;
  std::vector<double> Places;  // measured from node I
  void resize(std::size_t entries) {
    Beams.resize(entries);
    Places.resize(entries);
  }
  bool operator==(const InvloedslijnenTypeN2D&) const = default;
};

// A polygon of a shear wall through existing frame nodes (1-based numbers),
// stored closed: the last entry repeats the first and is counted in Count.
struct TypeKnopenSchijven {
  std::int32_t Count = 0;
  std::vector<std::int32_t> Nodes;
  bool operator==(const TypeKnopenSchijven&) const = default;
};

struct TMeshPoint {
  double X = 0.0;
  double Y = 0.0;
  bool operator==(const TMeshPoint&) const = default;
};

// The generated mesh of one wall.
struct TypePlotDriehoekenMesh {
  std::int32_t PointCount = 0;
  std::int32_t TriangleCount = 0;
  std::int32_t CornerCount = 0;  // nodes per triangle, 6
  std::int32_t HoleCount = 0;
  std::int32_t SegmentCount = 0;
  std::vector<TMeshPoint> Points;                      // 0-based
  std::vector<std::array<std::int32_t, 6>> Triangles;  // corners ccw, then mid-sides 1-2, 2-3, 3-1
  std::vector<std::array<std::int32_t, 2>> Segments;   // boundary segment end points
  std::vector<std::int32_t> SegmentMarkers;            // 1-based polygon side of each segment
  std::vector<std::array<double, 2>> SegmentSupports;  // per outline side DX, DY; 1.1e28 = free
  bool operator==(const TypePlotDriehoekenMesh&) const = default;
};

// The frame-node indices of one wall's triangles (0-based into NodeCoords).
struct TypeSchijfKnopenTotaal {
  std::int32_t Count = 0;
  std::vector<std::array<std::int32_t, 6>> TriangleNodes;
  bool operator==(const TypeSchijfKnopenTotaal&) const = default;
};

struct TWallProperties {
  double Thickness = 0.0;
  double EModulus = 0.0;
  double Poisson = 0.0;
  double Density = 0.0;
  bool operator==(const TWallProperties&) const = default;
};

// S, TB, TC, TD of one ground type.
using TSpectrumRow = std::array<double, 4>;
// Rows for ground types A..E.
using TSpectrumTable = std::array<TSpectrumRow, 5>;

// Recommended elastic response spectra of EN 1998-1, Tables 3.2 (Type 1) and 3.3 (Type 2).
inline constexpr TSpectrumTable RecommendedSpectrumType1{{
    {1.0, 0.15, 0.4, 2.0},
    {1.2, 0.15, 0.5, 2.0},
    {1.15, 0.2, 0.6, 2.0},
    {1.35, 0.2, 0.8, 2.0},
    {1.4, 0.15, 0.5, 2.0},
}};
inline constexpr TSpectrumTable RecommendedSpectrumType2{{
    {1.0, 0.05, 0.25, 1.2},
    {1.35, 0.05, 0.25, 1.2},
    {1.5, 0.1, 0.25, 1.2},
    {1.8, 0.1, 0.3, 1.2},
    {1.6, 0.05, 0.25, 1.2},
}};

// Earthquake (response-spectrum) data of a 3D job.
struct TAardbeving {
  char GroundType = 'A';
  std::uint8_t SpectrumType = 1;
  double BehaviourFactor = 1.5;
  double ImportanceFactor = 1.0;
  double PeakAcceleration = 1.0;
  double LowerBound = 0.2;
  std::int32_t ModeCount = 10;
  std::int32_t EarthquakeCaseNo = 2;     // the load case that shows the earthquake load
  std::int32_t EarthquakeModesUsed = 0;  // size of the modal response arrays
  std::int32_t MaxEigenfrequencies = 0;  // kept by clearing; set by the earthquake window
  bool SwitchedOn = false;
  bool ExtendedOutput = false;
  bool EarthquakeModeCut = false;  // used by the modal response report
  TSpectrumTable UserSpectrumType1 = RecommendedSpectrumType1;
  TSpectrumTable UserSpectrumType2 = RecommendedSpectrumType2;
  TSpectrumTable RecommendedType1 = RecommendedSpectrumType1;
  TSpectrumTable RecommendedType2 = RecommendedSpectrumType2;
  // Results of the modal response analysis.
  using EndForces12 = std::array<double, 12>;
  std::vector<std::vector<std::array<double, 4>>> ModalDisplacements;  // [mode][node]: [1..3] X Y Z
  std::vector<std::vector<double>> ModalCorrelation;         // CQC coefficient of modes i and j
  std::vector<std::array<double, 6>> CombinedDisplacements;  // per node
  std::vector<EndForces12> CombinedRunEndForces;             // per beam, of the combined run
  std::array<std::vector<std::vector<EndForces12>>, 3> ModalEndForces;  // [direction][mode][beam]
  // Per beam the largest absolute modal normal force at end J, times 1000.
  std::vector<double> MaxModalNormalForce;
  std::vector<EndForces12> CombinedEndForces;  // per beam
  bool operator==(const TAardbeving&) const = default;
};

// Settings and per-beam data of the generator of mobile beam loads; kept for
// the program run, not written to job files.
struct TMobielLaststelsel {
  std::int32_t MaxLoads = 10;
  std::int32_t LoadCount = 1;
  std::int32_t Direction = 3;                // 3D: 1 X, 2 Y, 3 Z
  std::vector<std::array<double, 2>> Loads;  // relative place, value
  std::vector<bool> BeamChecked;             // by beam - 1
  std::vector<std::int32_t> PlacesOnBeam;    // by beam - 1
  bool AlongConnectedBeams = false;
  bool AnyBeamChecked = false;
  bool ShowGeneratedCases3D = false;
  double Angle = 90.0;  // 2D, degrees
  bool operator==(const TMobielLaststelsel&) const = default;
};

}  // namespace quorv
