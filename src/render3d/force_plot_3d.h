// The beam-force plot of the 3D window: on every shown beam the diagram of
// one component chosen in the force-type window (normal force, the shear
// forces, torsion, the bending moments, the required reinforcement of one
// direction or the unity checks), for one case or as envelopes over cases;
// or the support reactions as arrows at the nodes. Heading, note, legend
// and side notes go into the title band. The numbers come from the
// distributions along the beams (plot_distributions_3d.h) and the reaction
// stores of the results; this layer scales, places, colours and labels
// them. The job and the results are only read; the values the mouse
// readout needs later go into the view state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render3d/render_context_3d.h"

namespace quorv {

enum ForceComponent3D : std::int32_t {
  ComponentN3D = 0,
  ComponentVy3D,
  ComponentVz3D,
  ComponentMx3D,
  ComponentMy3D,
  ComponentMz3D,
  ComponentReinforcementY3D,
  ComponentReinforcementZ3D,
  ComponentReactions3D,
  ComponentUnity3D,
  ComponentNone3D,
};

// What the plot draws for a component.
struct TForceComponentRow3D {
  int Heading = 0;       // text number
  TColour HeadingColour = 0;
  int LegendTitle = 0;   // 0: no legend
  int Note = 0;          // 0: none (the shear and moment notes need shifted lines)
  std::array<const char*, 3> Kinds{};   // I end, outline, J end
  std::array<const char*, 3> Kinds2{};  // the second side of a reinforcement direction
  std::int32_t Direction = 2;  // the local axis the values are drawn along: 1 y, 2 z
  int Mode = 0;                // 0 sign, 1 unity colours
};

// The component of the force-type window's item index, in the layout with or
// without reinforcement data; ComponentNone3D for an index outside the list.
ForceComponent3D ForceComponentOfItem3D(std::int32_t item, bool reinforcementData);
const TForceComponentRow3D& ForceComponentRow3D(ForceComponent3D component);

// Stations along a beam by the beam count: 200 up to 50 beams, down to 10
// above 500.
std::int32_t StationCount3D(std::int32_t beamCount);
// 0.075 D / AbsMax x F; 0 when AbsMax is 0.
double DiagramScale3D(double absMax, double diagonal, double factor);

// What the force plot computes for one beam: the six distributions (N, Vy,
// Vz, Mx, My, Mz), the unity line, the reinforcement sides (upper, lower,
// left, right; a pair of extremes of 1e28 or more marks a side without
// result), and in envelope mode the minimum and maximum lines. Lines that
// are empty are not drawn.
struct TBeamResults3D {
  std::array<std::vector<double>, 6> Lines;
  std::vector<double> Unity;
  std::array<std::vector<double>, 4> Reinforcement;
  std::array<std::array<double, 2>, 4> ReinforcementExtremes{
      {{1e28, 1e28}, {1e28, 1e28}, {1e28, 1e28}, {1e28, 1e28}}};
  std::array<std::vector<double>, 6> EnvelopeMin, EnvelopeMax;
  std::vector<double> UnityMin, UnityMax;
  std::array<std::vector<double>, 4> ReinforcementMin, ReinforcementMax;
  // Minimum, maximum of N .. Mz over the stations; in envelope mode only widened.
  std::array<std::array<double, 2>, 6> BeamExtremes3D{
      {{1e50, -1e50}, {1e50, -1e50}, {1e50, -1e50}, {1e50, -1e50}, {1e50, -1e50}, {1e50, -1e50}}};
  double BeamLength = 0.0;
  // Local x, y, z of the beam in global components.
  std::array<Point3D, 3> LocalAxisTable3D{};
};

// The unity, reinforcement and envelope lines along a beam, for the
// computations that fill them (empty: none).
using BeamResultLines3D = std::function<void(Render3DContext&, bool unity, TBeamResults3D&)>;
BeamResultLines3D& ProgramBeamResultLines3D();

// The results of ctx.CurBeam for the shown base case (ctx.ShownBaseCase) or
// combination (ctx.ShownCombination) at ctx.DivisionCount + 1 stations; the
// store is refreshed by the caller, once per pass. False when nothing could
// be computed (the lines are then zero).
bool ComputeBeamResults3D(Render3DContext& ctx, bool unity, TBeamResults3D& r);

// Shifted moment lines and the cut-off shear line of ctx.CurBeam for the
// distributions in ctx.Distributions: yDirection with My and Vy, else Mz
// and Vz; the section from the beam's reinforcement row (`row` is not
// read). False, the lines empty, for a beam without a usable row.
bool ComputeDeflectionLine3D(const Render3DContext& ctx, const std::vector<double>& moments,
                             const std::vector<double>& shears, double beamLength,
                             const std::array<double, 3>& row, std::vector<double>& shifted1,
                             std::vector<double>& shifted2, std::vector<double>& cutOffShear,
                             bool yDirection);

// The plot-wide numbers a diagram is drawn with.
struct TDiagramScale3D {
  double Scale = 0.0;
  double Min = 1e28;  // for the rainbow colours
  double Max = -1e28;
};

// One diagram of values v[0..n] along beam `beam` (0-based), drawn along
// the unit vector `direction`. Mode 0 sign colours, 1 unity colours, 2
// always red, 3 always blue.
void DrawDiagram3D(Render3DContext& ctx, const std::vector<double>& v, std::int32_t beam,
                   const char* kindI, const char* kindM, const char* kindJ, const Point3D& direction,
                   int mode, bool showValues, const TDiagramScale3D& scale);
// The band between two envelope lines, width 3 in `colour`; `kind` gives only
// the sign rule.
void DrawEnvelopeBand3D(Render3DContext& ctx, std::int32_t beam, const std::vector<double>& minValues,
                        const std::vector<double>& maxValues, const Point3D& direction,
                        const char* kind, TColour colour, const TDiagramScale3D& scale);

// The support reactions of the tab's case as arrows; forces and moments with
// scales of their own. Reactions below 1e-10 draw as 0 (nothing).
void DrawReactions3D(Render3DContext& ctx);
// The per-node maximum and minimum reactions over the chosen cases.
void DrawReactionEnvelopes3D(Render3DContext& ctx);

// The content of plot kind 3, while the force-type window is open.
void DrawForcePlot3D(Render3DContext& ctx);

}  // namespace quorv
