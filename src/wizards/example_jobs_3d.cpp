// The 3D arch-bridge example: two vertical arch planes, each a straight
// chord, a parabolic arch and fifteen hangers, joined by cross beams at the
// chord nodes and by five braces between the arches.
#include <array>

#include "host/shell_window.h"
#include "model/job_clearing.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "wizards/example_jobs.h"
#include "wizards/example_jobs_shared.h"

namespace quorv {

namespace {

using example_detail::Idx;

// Chord and arch stations k = 1 .. 15 (index k - 1). The heights follow
// 29 (1 - ((k - 8) / 8)^2) rounded to 0.01 m; the inch values are entered
// numbers, rounded to 0.1 in.
constexpr std::array<double, 15> kXm{10.32, 20.64, 30.96, 41.28,  51.6,   61.92,  72.24, 82.56,
                                     92.88, 103.2, 113.52, 123.84, 134.16, 144.48, 154.8};
constexpr std::array<double, 15> kHm{6.8,   12.69, 17.67, 21.75, 24.92, 27.19, 28.55, 29.0,
                                     28.55, 27.19, 24.92, 21.75, 17.67, 12.69, 6.8};
// Each entry is k * 406.3, so station 15 lies at 15 * 406.3 = 6094.5.
constexpr std::array<double, 15> kXin{406.3,  812.6,  1218.9, 1625.2, 2031.5,
                                      2437.8, 2844.1, 3250.4, 3656.7, 4063.0,
                                      4469.3, 4875.6, 5281.9, 5688.2, 6094.5};
constexpr std::array<double, 15> kHin{267.7,  499.6,  695.7, 856.3, 981.1, 1070.5, 1124.0, 1141.7,
                                      1124.0, 1070.5, 981.1, 856.3, 695.7, 499.6,  267.7};

// One cross-section: the area and three moments of inertia, in m2 and m4 or in in2 and in4. The
// two sets are entered separately, so a changed metric value needs its inch partner changed by
// hand; the arch area of 4.0 m2 stands beside 6200 in2.
struct Section3D {
  double A, Ixx, Iyy, Izz;
};
// An inclusive range of 1-based beam numbers that share one section, held in both unit systems.
struct BridgeGroup {
  int first, last;  // beam numbers
  Section3D m, in;
};
// Chords, arches, hangers (both planes each), cross beams, braces.
constexpr Section3D kChordM{1.7, 0.3553, 0.1417, 0.409}, kChordIn{2635, 853600, 340400, 982600};
constexpr Section3D kArchM{4.0, 17.126, 1.809, 5.62}, kArchIn{6200, 4.114e7, 4.346e6, 1.35e7};
constexpr Section3D kHangerM{5.0, 0.001, 0.001, 0.001}, kHangerIn{7750, 0.1, 0.1, 0.1};
// The ranges must match the order in which the beams are pushed in step 3. Together they cover 1
// to 116 without gap or overlap; a beam left out would keep the empty section values of its fresh
// property row.
constexpr std::array<BridgeGroup, 8> kGroups{{
    {1, 16, kChordM, kChordIn},
    {48, 63, kChordM, kChordIn},
    {17, 32, kArchM, kArchIn},
    {64, 79, kArchM, kArchIn},
    {33, 47, kHangerM, kHangerIn},
    {80, 94, kHangerM, kHangerIn},
    {95, 111, {5.0224, 0.1694, 1000.0, 0.793}, {7784.7, 406990, 2.4e9, 1.905e6}},
    {112, 116, {0.75, 0.04931, 0.01563, 0.1406}, {1162.5, 118500, 37550, 337800}},
}};

}  // namespace

// Fills the job from scratch in the unit system it already has. Counts are set before the arrays
// are sized, and arrays are sized before they are filled. The window and the store in env may both
// be null; the job is then built without menu updates or saved settings.
void BuildArchBridge3D(Job& job, ProgramState& state, const ExampleEnvironment& env) {
  // Read before the job is cleared, so the choice of units cannot depend on what clearing leaves
  // behind.
  const bool metric = job.UnitSystem.ISO_units;
  // 1.
  ClearJobData(job, state);
  job.FrameMode = FrameMode3D;
  job.HeaderText = Text(2911) + '\r' + Text(2901);
  state.OutputFileName.clear();
  // 2. Nodes: 1 and 32 at the ends of the chord, 2k on the chord and 2k + 1
  // on the arch above it; nodes 33 .. 64 mirror 1 .. 32 in the second plane.
  job.NodeCount = 64;
  job.UnitSystem.UnitNo = 1;
  job.BeamCount = 116;
  job.BaseCaseCount = 3;
  job.EnteredBaseCaseCount = 3;
  job.CombinationCount = 1;
  SetNodeArrayLengths(job);
  // Coordinates are 0-based, node n in slot n - 1, although the array has one slot more than there
  // are nodes.
  job.NodeCoords.resize(Idx(job.NodeCount) + 1);
  const double width = metric ? 30.02 : 1181.9;
  const auto& xs = metric ? kXm : kXin;
  const auto& hs = metric ? kHm : kHin;
  job.NodeCoords[0] = {0, 0, 0};
  // Station k fills slots 2k - 1 and 2k, which are nodes 2k and 2k + 1. For k = 8 these are nodes
  // 16 and 17 at x = 82.56 m, with the crown 29 m up.
  for (int k = 1; k <= 15; ++k) {
    job.NodeCoords[Idx(2 * k - 1)] = {xs[Idx(k - 1)], 0, 0};
    job.NodeCoords[Idx(2 * k)] = {xs[Idx(k - 1)], 0, hs[Idx(k - 1)]};
  }
  // The end is entered on its own and is not 16 equal panels: 16 * 10.32 would be 165.12, so the
  // last panel is 10.3 m long.
  job.NodeCoords[31] = {metric ? 165.1 : 6500.0, 0, 0};
  // Needs nodes 1 to 32 complete, since each is copied with only Y changed; node 3 becomes node
  // 35.
  for (int n = 1; n <= 32; ++n) {
    const auto& p = job.NodeCoords[Idx(n - 1)];
    job.NodeCoords[Idx(n + 31)] = {p[0], width, p[2]};
  }
  // 3.
  SetBeamArrayLengths(job);
  // The push order is the beam numbering: chord 1 to 16, arch 17 to 32, hangers 33 to 47, their
  // mirror 48 to 94, cross beams 95 to 111, braces 112 to 116. The section groups and the loads
  // below rely on these numbers.
  std::vector<std::array<int, 2>> beams;
  beams.reserve(Idx(job.BeamCount));
  beams.push_back({1, 2});  // chord
  for (int k = 1; k <= 15; ++k) beams.push_back({2 * k, 2 * k + 2});
  beams.push_back({1, 3});  // arch
  for (int k = 1; k <= 14; ++k) beams.push_back({2 * k + 1, 2 * k + 3});
  beams.push_back({31, 32});
  for (int k = 1; k <= 15; ++k) beams.push_back({2 * k, 2 * k + 1});  // hangers
  // Beam b of the first plane returns as beam b + 47 with both nodes raised by 32, so arch beam 17
  // (1 to 3) gives beam 64 (33 to 35).
  for (int b = 0; b < 47; ++b) beams.push_back({beams[Idx(b)][0] + 32, beams[Idx(b)][1] + 32});
  beams.push_back({1, 33});  // cross beams
  for (int k = 1; k <= 15; ++k) beams.push_back({2 * k, 2 * k + 32});
  beams.push_back({32, 64});
  // The braces sit at arch stations 2, 5, 8, 11 and 14, symmetric about the crown node 17.
  for (const auto& brace :
       std::initializer_list<std::array<int, 2>>{{5, 37}, {11, 43}, {17, 49}, {23, 55}, {29, 61}})
    beams.push_back(brace);
  for (std::size_t b = 0; b < beams.size(); ++b)
    job.BeamNodes[b] = {static_cast<NodeNumber>(beams[b][0]), static_cast<NodeNumber>(beams[b][1])};
  TStEig& props = job.BeamProps;
  props.Descriptions.assign(Idx(job.BeamCount), std::string());
  for (int b = 1; b <= job.BeamCount; ++b)
    props.Descriptions[Idx(b - 1)] = Text(2902) + " " + std::to_string(b);
  // A support row has six entries, one per degree of freedom; FreeMarker leaves it free and 0
  // holds it.
  std::array<double, 6> free;
  free.fill(FreeMarker);
  job.NodeSupports.assign(Idx(job.NodeCount) + 1, free);
  // Supports are indexed by the node number itself, unlike the coordinates. All four corners are
  // held in Z, but X only at the far end and Y only in the second plane, so the deck can change
  // length and width freely.
  job.NodeSupports[1][2] = 0;  // node 1: Z
  job.NodeSupports[32][0] = job.NodeSupports[32][2] = 0;  // node 32: X, Z
  job.NodeSupports[33][1] = job.NodeSupports[33][2] = 0;  // node 33: Y, Z
  job.NodeSupports[64][0] = job.NodeSupports[64][1] = job.NodeSupports[64][2] = 0;
  // 4.
  job.SpringNodeCount = 0;
  job.SpringBeamCount = 0;
  job.SelfWeight = true;
  job.GravityAxis3D = 'Z';
  job.GravityPositive3D = false;
  // 5.
  props.PropertyRows.assign(Idx(job.BeamCount) + 1, PropertyRow{});
  for (int b = 1; b <= job.BeamCount; ++b) {
    PropertyRow& row = props.PropertyRows[Idx(b - 1)];
    row[Prop3Density] = metric ? 2400 : 0.08675;
    row[Prop3EModulus] = metric ? 3.74e7 : 5.32e6;
    // The metric value is E / 2.4, which is E / (2 (1 + 0.2)) for a Poisson's ratio of 0.2.
    row[Prop3ShearModulus] = metric ? 15583333.3333 : 2.2165e6;
    row[Prop3Polar] = 0;
  }
  // The material is the same for all beams; only the section differs, so it is laid over the rows
  // by group.
  for (const BridgeGroup& g : kGroups) {
    const Section3D& s = metric ? g.m : g.in;
    for (int b = g.first; b <= g.last; ++b) {
      PropertyRow& row = props.PropertyRows[Idx(b - 1)];
      row[Prop3Area] = s.A;
      row[Prop3Ixx] = s.Ixx;
      row[Prop3Iyy] = s.Iyy;
      row[Prop3Izz] = s.Izz;
      row[Prop3Beta] = 0;
    }
  }
  // 6.
  SetCaseArrayLengths(job);
  SetCombinationArrayLengths(job);
  job.BaseCaseTexts[1] = Text(2903);
  job.BaseCaseTexts[2] = Text(2904);
  job.BaseCaseTexts[3] = Text(2912);
  job.CombinationTexts[1] = Text(2905);
  // Case numbers and factors pair up by position: 1.2 times case 1 plus 1.7 times cases 2 and 3.
  SetCombination(job, 1, {1, 2, 3}, {1.2, 1.7, 1.7});
  // 7. Base case 2: Z loads per unit length in global axes on the chords,
  // the arches and the braces.
  job.DistLoads3D.resize(Idx(job.BaseCaseCount) + 1, Idx(job.BeamCount) + 1);
  // The case index is 0-based here, so [1] is base case 2, whereas BaseCaseTexts uses the case
  // number itself. The equal pair makes the load uniform over the beam.
  const auto distributed = [&](int first, int last, double q) {
    for (int b = first; b <= last; ++b) {
      job.DistLoads3D.LoadZ[1][Idx(b - 1)] = {q, q};
      job.DistLoads3D.Global[1][Idx(b - 1)] = true;
    }
  };
  // Negative values act downwards. The metric ones are 25 times the section area, 1.7 * 25 = 42.5
  // for the chord and 4.0 * 25 = 100 for the arch, and do not follow if an area is changed.
  const double chordLoad = metric ? -42.5 : -238, archLoad = metric ? -100 : -560,
               braceLoad = metric ? -18.75 : -105;
  distributed(1, 16, chordLoad);
  distributed(48, 63, chordLoad);
  distributed(17, 32, archLoad);
  distributed(64, 79, archLoad);
  distributed(112, 116, braceLoad);
  // Base case 3: wind on the plane Y = 0, F Y at the arch and chord nodes.
  for (int n = 3; n <= 31; n += 2) job.NodalLoads[2][Idx(6 * (n - 1) + 1)] = metric ? 50 : 11000;
  // Each node has six entries and offset 1 is F Y, so node 2 uses index 6 * 1 + 1 = 7. The end
  // nodes 1 and 32 get no wind.
  for (int n = 2; n <= 30; n += 2) job.NodalLoads[2][Idx(6 * (n - 1) + 1)] = metric ? 35 : 7720;
  // 8.
  job.BeamHingeCodes3D.assign(Idx(job.BeamCount) + 1, TBeamHingeCodes3D{'V', 'V'});
  job.SpringNodes.Nodes.assign(Idx(job.NodeCount) + 1, 0);
  job.NodeRollSupport.assign(Idx(job.NodeCount) + 1, false);
  job.NodeRollAngle.assign(Idx(job.NodeCount) + 1, 0.0);
  // This array is indexed by the beam number itself, not by b - 1 as the property rows are.
  for (int b = 1; b <= job.BeamCount; ++b) props.Prismatic[Idx(b)] = true;
  job.BeamEndStiffness2D.assign(Idx(job.BeamCount) + 1, RigidBeamEnds2D());
  // 9.
  job.TempLoadsEntered3D = false;
  state.Display.CoordinatesEntered = true;
  if (env.window)
    for (const char* item : {"ToolButton5", "BerekeningStarten", "ToolButton7"})
      env.window->SetItemEnabled(item, true);
  job.ShearDeformation = false;
  job.StressCalculation3D = false;
  job.ArbitraryLoadsEntered3D = false;
  job.BeamPlotState3D.clear();
  job.PlasticHinges = false;
  props.StressLimits3D.assign(Idx(job.BeamCount), TStressLimits3D{});
  // 10.
  if (env.window) env.window->UpdateUnitsCaptions();
  if (env.store) WriteUnitsSetting(*env.store, job.UnitSystem);
  // 11.
  state.Display.ViewDirectionChanged = false;
  state.Display.AxisNormalDirection[2] = true;
  if (env.store && env.store->RegistryUsable) WriteAxisNormalDirection3Setting(*env.store, true);
  // 12. The view of the job file's plot layout, in its order.
  TPlotLayout3D& layout = job.PlotLayout3D;
  layout.ViewStateFlag = false;
  layout.EyeAngle = 0.011449359893;
  layout.Zoom = 1.0;
  layout.PanX = 0;
  layout.PanY = 0;
  layout.RotationVector = {0, 0, 1.0};
  layout.EyePoint = {8515.0, 6812.0, 10218.0};
  // Half of the metric length, width and height: 165.1 / 2, 30.02 / 2 and 29 / 2, the middle of
  // the bridge.
  layout.ViewPoint = {82.55, 15.01, 14.5};
  layout.ScrollRangeH = 0;
  layout.ScrollRangeV = 0;
  layout.PictureWidth = 614;
  layout.PictureHeight = 436;
  state.Display.PlotLayoutRead = true;
  state.PlotLayoutStored = true;
  // 13.
  props.EC3SectionTypeFlags.Undetermined.assign(Idx(job.BeamCount), false);
}

}  // namespace quorv
