// The two 2D examples. Their numbers are tables of fixed values in two
// versions: the imperial numbers are rounded the way an engineer would
// enter them, not exact conversions of the metric ones.
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "host/shell_window.h"
#include "model/cp1252.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "sections/section_table.h"
#include "wizards/example_jobs.h"
#include "wizards/example_jobs_shared.h"

namespace quorv {

namespace {

using example_detail::Idx;

// ---- The static example --------------------------------------------------------

struct Node2D {
  double xm, ym, xin, yin;
};

// The counts of a 2D example, every array of a family sized before it is
// filled, and the node coordinates from the metric or the imperial column.
template <std::size_t N>
void SizeExample2D(Job& job, const std::array<Node2D, N>& nodes, bool metric, int beams,
                   int baseCases, int combinations) {
  job.NodeCount = static_cast<int>(N);
  job.BeamCount = beams;
  job.BaseCaseCount = baseCases;
  job.EnteredBaseCaseCount = baseCases;
  job.CombinationCount = combinations;
  SetNodeArrayLengths(job);
  job.NodeCoords.resize(Idx(job.NodeCount) + 1);
  SetBeamArrayLengths(job);
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  for (int n = 1; n <= job.NodeCount; ++n) {
    const Node2D& p = nodes[Idx(n - 1)];
    job.NodeCoords[Idx(n - 1)] = {metric ? p.xm : p.xin, metric ? p.ym : p.yin, 0.0};
  }
}
constexpr std::array<Node2D, 9> kStaticNodes{{
    {0, 9, 0, 354.3},
    {0, 3, 0, 118.1},
    {-0.15, 0, -5.9, 0},
    {6.15, 0, 242.1, 0},
    {6, 3, 236.2, 118.1},
    {6, 9, 236.2, 354.3},
    {6.15, 1.5, 242.1, 59.0},
    {10, 5.5, 393.7, 216.5},
    {10, 9, 393.7, 354.3},
}};

struct Section2D {
  double A, I, W, Iout;
};
struct StaticBeam {
  int i, j;
  Section2D m, in;
};
constexpr Section2D kHeavyM{0.03, 0.0002, 0.00288, 0.0001};
constexpr Section2D kHeavyIn{46.5, 480.5, 175.7, 240};
constexpr Section2D kMiddleM{0.015, 0.00002, 0.00134, 0.00001};
constexpr Section2D kMiddleIn{23.25, 48.05, 81.8, 240};
constexpr Section2D kLightM{0.01, 0.000005, 0.00084, 0.000001};
constexpr Section2D kLightIn{15.5, 12.0, 51.25, 60};
constexpr std::array<StaticBeam, 8> kStaticBeams{{
    {1, 2, kHeavyM, kHeavyIn},
    {2, 3, kMiddleM, kMiddleIn},
    {3, 4, kMiddleM, kMiddleIn},
    {4, 7, kMiddleM, kMiddleIn},
    {5, 7, kMiddleM, kMiddleIn},
    {5, 6, kHeavyM, kHeavyIn},
    {7, 8, kLightM, kLightIn},
    {8, 9, kLightM, kLightIn},
}};

// A value in the job's unit version.
struct MI {
  double m, in;
  double operator()(bool metric) const { return metric ? m : in; }
};

struct ArbitraryPoint {
  MI x, value;
};

void SetSupport2D(Job& job, int node, double x, double y, double phi) {
  job.NodeSupports[Idx(node)] = {x, y, phi, FreeMarker, FreeMarker, FreeMarker};
}

// The node arrays of the calculation model: no spring nodes, no roll supports.
void ClearCalculationNodeArrays(Job& job) {
  const std::size_t rows = Idx(job.NodeCount) + 1;
  job.SpringNodes.Nodes.assign(rows, 0);
  job.NodeRollSupport.assign(rows, false);
  job.NodeRollAngle.assign(rows, 0.0);
}

// The main window's part: ready to plot and to calculate.
void EnableCalculation(const ExampleEnvironment& env) {
  if (!env.window) return;
  for (const char* item : {"ToolButton5", "BerekeningStarten", "ToolButton7"})
    env.window->SetItemEnabled(item, true);
}

void StoreUnits(const Job& job, const ExampleEnvironment& env) {
  if (env.window) env.window->UpdateUnitsCaptions();
  if (env.store) WriteUnitsSetting(*env.store, job.UnitSystem);
}

void WriteStaticBeamLoads(Job& job, bool metric) {
  // Record 1 of each table is base case 2; case 1 holds only the self weight.
  job.PointLoadCounts = {0, 1, 0};
  job.PointLoads[1].resize(1);
  {
    TStaafPuntBelasting& p = job.PointLoads[1];
    p.Beam[0] = 3;
    p.Distance[0] = MI{4.0, 157.5}(metric);
    p.Size[0] = MI{33.5, 500}(metric);
    p.Angle[0] = 90;
    p.Global[0] = true;
  }
  job.DistributedLoadCounts = {0, 2, 0};
  job.DistributedLoads[1].resize(2);
  {
    TStaafVerdeeldeBelasting& d = job.DistributedLoads[1];
    d.Beam[0] = 3;
    d.SizeI[0] = MI{20, 112}(metric);
    d.SizeJ[0] = MI{9, 50.4}(metric);
    d.Angle[0] = 90;
    d.Global[0] = true;
    d.Beam[1] = 7;
    d.SizeI[1] = MI{9, 50.4}(metric);
    d.SizeJ[1] = MI{20, 112}(metric);
    d.Angle[1] = 90;
    d.Global[1] = false;
  }
  job.BlockLoadCounts = {0, 1, 0};
  job.BlockLoads[1].resize(1);
  {
    TStaafBlokBelasting& b = job.BlockLoads[1];
    b.Beam[0] = 7;
    b.DistanceLeft[0] = MI{1.2, 47}(metric);
    b.DistanceRight[0] = MI{3.0, 118}(metric);
    b.SizeLeft[0] = MI{12, 67}(metric);
    b.SizeRight[0] = MI{34, 190.5}(metric);
    b.Angle[0] = 90;
    b.Global[0] = true;
  }
  job.MomentLoadCounts = {0, 1, 0};
  job.MomentLoads[1].resize(1);
  {
    TStaafMomentBelasting& m = job.MomentLoads[1];
    m.Beam[0] = 2;
    m.Distance[0] = 1.0;  // the same number in both versions
    m.Size[0] = MI{-25, -21700}(metric);
    m.PlasticMark[0] = false;
  }
  job.TriangularLoadCounts = {0, 1, 0};
  job.TriangularLoads[1].resize(1);
  {
    TStaafDriehoekBelasting& t = job.TriangularLoads[1];
    t.Beam[0] = 6;
    t.Distance[0] = MI{3.0, 118}(metric);
    t.Size[0] = MI{17.5, 98}(metric);
    t.Angle[0] = 0;
    t.Global[0] = true;
  }
  job.TemperatureLoadCounts = {0, 0, 0};
}

void WriteArbitraryLoads(Job& job, bool metric) {
  job.ArbitraryLoads.resize(Idx(job.BaseCaseCount) + 1, Idx(job.BeamCount) + 1);
  for (std::size_t c = 0; c < job.ArbitraryLoads.Points.size(); ++c) {
    for (std::size_t b = 0; b < job.ArbitraryLoads.Points[c].size(); ++b) {
      job.ArbitraryLoads.Global[c][b] = true;
      auto& row = job.ArbitraryLoads.Points[c][b];
      row.fill(0.0);
      row[1] = 90.0;
    }
  }
  const auto put = [&](int beam, double angle, std::initializer_list<ArbitraryPoint> points) {
    auto& row = job.ArbitraryLoads.Points[1][Idx(beam - 1)];
    job.ArbitraryLoads.Global[1][Idx(beam - 1)] = true;
    row[1] = angle;
    std::size_t k = 2;
    for (const ArbitraryPoint& p : points) {
      row[k++] = p.x(metric);
      row[k++] = p.value(metric);
    }
  };
  // Beam 1 jumps at 2.7 from 10 to 35: two points at one place.
  put(1, 0.0,
      {{{1.5, 59}, {40, 224}}, {{2.7, 106}, {10, 56}}, {{2.7, 106}, {35, 196}},
       {{4.5, 177}, {10, 56}}});
  put(3, 45.0,
      {{{1.0, 39}, {40, 224}}, {{2.3, 90.5}, {10, 56}}, {{3.5, 137.8}, {30, 168}},
       {{5.0, 197}, {-15, -84}}, {{6.3, 248}, {-25, -140}}});
  job.ArbitraryLoadsPresent.assign(Idx(job.BaseCaseCount) + 1, false);
  job.ArbitraryLoadsPresent[1] = true;
}

// ---- The eigenfrequency example --------------------------------------------------

constexpr std::array<Node2D, 14> kEigenNodes{{
    {0, 6, 0, 236.2},
    {0, 4, 0, 157.5},
    {0, 2, 0, 78.7},
    {4, 2, 157.5, 78.7},
    {4, 4, 157.5, 157.5},
    {4, 6, 157.5, 236.2},
    {4, 0, 157.5, 0},
    {6, 0, 236.2, 0},
    {8, 0, 315.0, 0},
    {10, 0, 393.7, 0},
    {10, 2, 393.7, 78.7},
    {10, 4, 393.7, 157.5},
    {10, 6, 393.7, 236.2},
    {2, 2, 78.7, 78.7},
}};

struct EigenBeam {
  int i, j;
  int group;  // 0 heavy, 1 light, 2 middle
};
constexpr std::array<EigenBeam, 13> kEigenBeams{{
    {1, 2, 0}, {2, 3, 1}, {4, 5, 1}, {5, 6, 1}, {4, 7, 0}, {7, 8, 0}, {8, 9, 0},
    {9, 10, 0}, {10, 11, 2}, {11, 12, 2}, {12, 13, 2}, {3, 14, 2}, {14, 4, 2},
}};
struct AreaInertia {
  MI A, I;
};
constexpr std::array<AreaInertia, 3> kEigenSections{{
    {{0.005, 7.75}, {6e-7, 1.4415}},
    {{0.001, 1.55}, {1e-7, 0.24}},
    {{0.003, 4.65}, {4e-7, 0.961}},
}};

// ---- The design list ------------------------------------------------------------------

// The entries of the table that read whole: a name line and a line of at
// least 14 finite numbers each, no more than a section number can address.
// The table's own reader then reads exactly these, so that an entry that
// breaks off ends the list where it breaks instead of emptying it.
std::string WholeEntries(const std::string& bytes) {
  const std::vector<std::string> lines = SplitJobFileLines(bytes);
  std::size_t end = std::min<std::size_t>(lines.size(), 3);
  int entries = 0;
  for (std::size_t n = 3; n + 1 < lines.size() && entries < MaxDesignListEntries; n += 2) {
    std::istringstream tokens(lines[n + 1]);
    std::string token;
    int good = 0;
    bool bad = false;
    while (good < 14 && tokens >> token) {
      double x = 0.0;
      if (!ParseReal(token, x) || !std::isfinite(x)) {
        bad = true;
        break;
      }
      ++good;
    }
    if (bad || good < 14) break;
    end = n + 2;
    ++entries;
  }
  std::string whole;
  for (std::size_t n = 0; n < end; ++n) whole += lines[n] + "\r\n";
  return whole;
}

}  // namespace

int ReadExampleDesignList(Job& job, const std::string& path, UserInterface* ui) {
  TOntwerpOptie& design = job.DesignOption;
  design.DesignListCount = 0;
  // The file is tried before it is read, so that a missing table stays silent.
  constexpr std::uint64_t kMaxTableBytes = std::uint64_t{16} << 20;
  const RegularFileRead file = ReadRegularFile(path, kMaxTableBytes);
  if (!file.ok()) return 0;

  RecordingUserInterface silent;
  UserInterface& messages = ui ? *ui : silent;
  const std::optional<SectionTable> table =
      ParseSectionTable(WholeEntries(file.bytes), path, job.UnitSystem, messages);
  if (!table) return 0;

  const std::size_t count = table->sections.size();
  design.DesignListNames.assign(1, std::string());
  design.DesignListProps2D.assign(1, TDesignListProps2D());
  design.DesignListActive.assign(1, false);
  TDesignListEC3Data& e = design.DesignListEC3Data;
  const auto sizeShapes = [&e](std::size_t n) {
    for (std::vector<bool>* flags :
         {&e.RectangularSolid, &e.IOrH, &e.RectangularHollow, &e.CircularHollow, &e.UShape,
          &e.StrongRectangularHollow, &e.StrongIOrH, &e.StrongRectangularSolid, &e.StrongUShape})
      flags->resize(n);
    for (std::vector<double>* values :
         {&e.IWidth, &e.IHeight, &e.IWebThickness, &e.IFlangeThickness, &e.IRootRadius,
          &e.RHSWidth, &e.RHSHeight, &e.RHSThickness, &e.RHSRadius, &e.RectWidth, &e.RectHeight,
          &e.U1, &e.U2, &e.U3, &e.U4, &e.U5, &e.CHSThickness})
      values->resize(n);
  };
  sizeShapes(1);
  double ratio = 0.0;
  for (std::size_t k = 1; k <= count; ++k) {
    const StandardSection& s = table->sections[k - 1];
    const double plastic = s.read[ValWplY], elastic = s.read[ValWy];
    // No plastic modulus: the previous entry's ratio. No elastic modulus
    // beside a plastic one defines no ratio; such an entry counts as elastic.
    if (plastic != 0.0) ratio = elastic != 0.0 ? plastic / elastic : 1.0;
    const double kept = ratio < 1.0 ? 1.0 : ratio;
    design.DesignListNames.push_back(s.name);
    design.DesignListProps2D.push_back({s.A, s.Iy, s.Wy, s.Wy, kept, s.Iz});
    design.DesignListActive.push_back(true);
    sizeShapes(k + 1);
    e.IOrH[k] = true;
    e.IWidth[k] = s.dims[0];
    e.IHeight[k] = s.dims[1];
    e.IWebThickness[k] = s.dims[2];
    e.IFlangeThickness[k] = s.dims[3];
    e.IRootRadius[k] = s.dims[4];
  }
  design.DesignListFamilyFlags = {true, false, false, false, false};
  design.DesignListCount = static_cast<std::int32_t>(count);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    PropertyRow& row = job.BeamProps.PropertyRows[Idx(b - 1)];
    // The yield stress of S355: 355 N/mm2, in an imperial job its 51488
    // lb/in2 (allowable stresses are entered in lb/in2 there; 355 lb/in2
    // would make every beam fail its check about 145 times over).
    const double allowable = job.UnitSystem.ISO_units ? 355.0 : 51488.0;
    row[PropMaxTension] = allowable;
    row[PropMaxCompression] = -allowable;
  }
  design.SmallerBeamsToo = true;
  return static_cast<int>(count);
}

void BuildStaticExample2D(Job& job, ProgramState& state, const ExampleEnvironment& env) {
  const bool metric = job.UnitSystem.ISO_units;
  // 1.
  ClearJobData(job, state);
  // The arrays are sized for the kind of job: a 2D example is a 2D job
  // whatever the job held before.
  job.FrameMode = FrameMode2D;
  job.EccentricConnectionsPresent = true;
  job.HeaderText = Text(2900) + '\r' + Text(2901);
  state.OutputFileName.clear();
  // 2.
  job.UnitSystem.UnitNo = 1;
  // 3.
  SizeExample2D(job, kStaticNodes, metric, 8, 2, 1);
  job.DefaultDensity = metric ? 7850 : 0.28359;
  job.SteelEModulus = metric ? 2.1e8 : 2.987e7;
  TStEig& props = job.BeamProps;
  for (int b = 1; b <= job.BeamCount; ++b) {
    const StaticBeam& beam = kStaticBeams[Idx(b - 1)];
    const Section2D& s = metric ? beam.m : beam.in;
    job.BeamNodes[Idx(b - 1)] = {static_cast<NodeNumber>(beam.i), static_cast<NodeNumber>(beam.j)};
    PropertyRow row{};
    row[PropEModulus] = job.SteelEModulus;
    row[PropVi] = s.A;
    row[PropVj] = s.I;
    row[PropDensity] = job.DefaultDensity;
    row[PropModulusAbove] = s.W;
    row[PropModulusUnder] = s.W;
    props.PropertyRows[Idx(b - 1)] = row;
    props.Descriptions[Idx(b - 1)] = metric ? Text(2902) + " " + std::to_string(b) : std::string();
    job.Buckling2D.InertiaOutOfPlane[Idx(b - 1)] = s.Iout;
    props.DesignChangeable[Idx(b)] = true;
  }
  SetSupport2D(job, 1, 0, 0, 0);
  SetSupport2D(job, 6, 0, 0, 0);
  SetSupport2D(job, 9, 0, 0, FreeMarker);
  for (std::size_t b = 0; b < job.BeamEndStiffness2D.size(); ++b)
    job.BeamEndStiffness2D[b] = RigidBeamEnds2D();
  job.BeamEndStiffness2D[6].FlexuralI = 0.0;  // the hinge at node I of beam 7
  job.HingeCount = 1;
  job.HingeList = {THingeEntry{7, 1}};
  for (auto& e : job.BeamEccentricities) e.fill(0.0);
  job.BeamEccentricities[1][0] = metric ? -0.15 : -5.9;
  job.BeamEccentricities[4][0] = metric ? 0.15 : 5.9;
  job.SpringBeamCount = 0;
  job.BaseCaseTexts[1] = Text(2903);
  job.BaseCaseTexts[2] = Text(2904);
  // Nodal loads of base case 2: F-X, F-Y and moment per node.
  std::vector<double>& nodal = job.NodalLoads[1];
  nodal[3 * 1 + 1] = metric ? 50 : 11000;
  nodal[3 * 2 + 2] = metric ? -10.5 : -2300;
  nodal[3 * 4 + 1] = metric ? 7 : 1500;
  nodal[3 * 7 + 0] = metric ? -13.5 : -2980;
  job.NodalLoadCounts = {0, 4, 0};
  WriteStaticBeamLoads(job, metric);
  job.CombinationTexts[1] = Text(2905);
  SetCombination(job, 1, {1, 2}, {1.7, 1.5});
  for (auto& m : job.NodeMasses) m.fill(0.0);
  job.NodeMasses[3] = {metric ? 100.0 : 220.0, metric ? 250.0 : 900.0, 0.0, 0.0};
  job.MassesPresent = true;
  for (int b = 1; b <= job.BeamCount; ++b) props.Prismatic[Idx(b)] = true;
  WriteArbitraryLoads(job, metric);
  // 4.
  ClearCalculationNodeArrays(job);
  job.StressCalculation = true;
  state.Display.CoordinatesEntered = true;
  EnableCalculation(env);
  job.InfluenceLineCount = 0;
  job.ShearDeformation = false;
  job.PlasticHinges = false;
  props.PlasticData.clear();
  job.CalcSupports.assign(Idx(job.NodeCount) + 1, {});
  job.CalcRollAngle.assign(Idx(job.NodeCount) + 1, 0.0);
  for (int n = 1; n <= job.NodeCount; ++n) {
    job.CalcSupports[Idx(n)] = job.NodeSupports[Idx(n)];
    job.CalcRollAngle[Idx(n)] = job.NodeRollAngle[Idx(n)];
  }
  props.ThreadBeams.assign(Idx(job.BeamCount), TDraad{});
  for (auto& t : props.ThreadBeams) t.SwitchedOffInCase.assign(Idx(job.BaseCaseCount) + 1, false);
  job.ThreadBeamsOn = false;
  // 5.
  StoreUnits(job, env);
  // 6. The table in the chosen sections folder, else the program's own.
  std::string table = env.sectionsFolder + ExampleSectionTableName;
  std::error_code error;
  if (env.sectionsFolder.empty() || !std::filesystem::is_regular_file(table, error))
    table = env.fixedSectionsFolder + ExampleSectionTableName;
  ReadExampleDesignList(job, table, env.ui);
  state.CalculationDone = false;
}

void BuildInfluenceLineExample2D(Job& job, ProgramState& state, const ExampleEnvironment& env) {
  BuildStaticExample2D(job, state, env);
  const bool metric = job.UnitSystem.ISO_units;
  job.InfluenceLineCount = 2;
  job.InfluenceLines.resize(3);
  job.InfluenceLines.Beams[1] = 1;
  job.InfluenceLines.Places[1] = metric ? 3.0 : 118.11;
  job.InfluenceLines.Beams[2] = 3;
  job.InfluenceLines.Places[2] = metric ? 2.0 : 78.74;
  job.LoadSystemCount = 1;
  job.LoadSystem.assign(2, {0.0, 0.0, 0.0});
  job.LoadSystem[1] = {0.0, 0.0, 100.0};  // place 0, size 100
  job.InfluenceSectionsPerBeam = 10;
  job.ReversedWalkingDirection = false;
  job.PlasticHinges = false;
}

void BuildEigenExample2D(Job& job, ProgramState& state, const ExampleEnvironment& env) {
  const bool metric = job.UnitSystem.ISO_units;
  // 1.
  ClearJobData(job, state);
  job.FrameMode = FrameMode2D;
  job.HeaderText = Text(2909) + '\r' + Text(2910);
  job.StaticCalculation = false;
  state.OutputFileName.clear();
  // 2.
  job.UnitSystem.UnitNo = 1;
  SizeExample2D(job, kEigenNodes, metric, 13, 1, 0);
  // 3.
  job.DefaultDensity = metric ? 7860 : 0.2841;
  job.SteelEModulus = metric ? 2e8 : 2.84e7;
  TStEig& props = job.BeamProps;
  props.PropertyRows.assign(Idx(job.BeamCount) + 1, PropertyRow{});
  for (int b = 1; b <= job.BeamCount; ++b) {
    const EigenBeam& beam = kEigenBeams[Idx(b - 1)];
    const AreaInertia& s = kEigenSections[Idx(beam.group)];
    job.BeamNodes[Idx(b - 1)] = {static_cast<NodeNumber>(beam.i), static_cast<NodeNumber>(beam.j)};
    PropertyRow& row = props.PropertyRows[Idx(b - 1)];
    row[PropEModulus] = job.SteelEModulus;
    row[PropVi] = s.A(metric);
    row[PropVj] = s.I(metric);
    row[PropDensity] = job.DefaultDensity;
    props.Descriptions[Idx(b - 1)].clear();
  }
  // 4.
  SetSupport2D(job, 1, 0, 0, 0);
  SetSupport2D(job, 6, 0, 0, 0);
  SetSupport2D(job, 13, 0, 0, FreeMarker);
  job.SpringBeamCount = 0;
  job.BaseCaseTexts[1] = Text(2903);
  // 5.
  for (auto& m : job.NodeMasses) m.fill(0.0);
  job.NodeMasses[7] = {metric ? 100.0 : 220.0, metric ? 250.0 : 500.0, 0.0, 0.0};
  job.MassesPresent = true;
  // 6.
  for (int b = 1; b <= job.BeamCount; ++b) props.Prismatic[Idx(b)] = true;
  state.Display.CoordinatesEntered = true;
  for (std::size_t b = 0; b < job.BeamEndStiffness2D.size(); ++b)
    job.BeamEndStiffness2D[b] = RigidBeamEnds2D();
  for (auto& e : job.BeamEccentricities) e.fill(0.0);
  const std::size_t cases = Idx(job.BaseCaseCount) + 1;
  for (TBereik* counts : {&job.MomentLoadCounts, &job.TriangularLoadCounts, &job.PointLoadCounts,
                          &job.DistributedLoadCounts, &job.BlockLoadCounts,
                          &job.TemperatureLoadCounts})
    counts->assign(cases, 0);
  job.LoadSystemCount = 0;
  props.ReinforcementRows.assign(Idx(job.BeamCount) + 1, ReinforcementRow{});
  ClearCalculationNodeArrays(job);
  // 7.
  EnableCalculation(env);
  job.ShearDeformation = false;
  job.PlasticHinges = false;
  // 8.
  StoreUnits(job, env);
}

}  // namespace quorv
