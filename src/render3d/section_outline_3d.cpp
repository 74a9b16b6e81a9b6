// The cross-section outlines of the beams in the geometry plot: an I or H
// section, a rectangular or circular hollow section, a U section, a solid
// rectangle or, without a shape, the plain rectangle of the extreme fibres,
// turned with the beam's local axes and enlarged by the section-height
// scale, along the whole beam or once at mid-length. The extreme fibres come
// from I / W; plate thicknesses from the stored section dimensions in
// millimetres. Everything is read with bounds: a missing entry counts as
// unset or 0, and an outline that would need a division by nothing is left
// out.
#include <array>
#include <cmath>
#include <numbers>

#include "draw2d/plot_canvas.h"
#include "model/job.h"
#include "model/program_state.h"
#include "render3d/camera_3d.h"
#include "render3d/segment_3d.h"
#include "render3d/view_state_3d.h"

namespace quorv {

namespace {

// An index past the end gives a value-initialised T, so a missing number reads as 0.
template <class T>
T At(const std::vector<T>& v, std::size_t i) {
  return i < v.size() ? v[i] : T{};
}

bool Flag(const std::vector<bool>& v, std::size_t i) {
  return i < v.size() && v[i];
}

// Millimetres of the stored dimensions in the job's length unit; the
// imperial systems store inches.
double MillimetresToLengthUnit(double x, const TUnitSystem& units) {
  // This mapping must agree with LengthUnitLabel, which names the unit: a 10 mm plate is 0.01 in a
  // job in metres and stays 10 in one in millimetres.
  if (units.ISO_units) return units.UnitNo == 2 || units.UnitNo == 4 ? x : x * 0.001;
  switch (units.UnitNo) {
    case 2:
    case 5:
      return x / 12.0;
    case 3:
    case 6:
      return x / 36.0;
    default:
      return x;
  }
}

struct Dimensions {
  double b = 0.0, h = 0.0, tw = 0.0, tf = 0.0;
};

// Draws lines given in section coordinates y and z at end I, end J or mid-length. It keeps
// references to the two points and to the code, so these must outlive it, and it copies the local
// axes on construction, so ctx.Beam must hold the right beam by then.
class Outline {
 public:
  Outline(Render3DContext& ctx, const Point3D& i, const Point3D& j, std::int32_t& code, double value,
          double scale)
      : ctx_(ctx), i_(i), j_(j), code_(code), value_(value), s_(scale) {
    const auto& t = ctx.Beam.BeamRotationT;
    for (std::size_t k = 0; k < 3; ++k) {
      y_[k] = t[k][1];
      z_[k] = t[k][2];
      m_[k] = 0.5 * (i[k] + j[k]);
    }
  }

  // The flag lives in the context, where DrawSegment3D reads it for kind H, and it stays as last
  // set after an outline is finished. That is why each shape sets it before its first line.
  void Dotted(bool on) { ctx_.SectionLinesDotted = on; }

  enum Station { I, J, M };

  // A line at a station between two section points.
  void At(Station st, double ya, double za, double yb, double zb, TColour c) {
    const Point3D& p = Of(st);
    Draw(Place(p, ya, za), Place(p, yb, zb), c);
  }
  // A longitudinal line from PointI to PointJ at a section point.
  void Along(double y, double z, TColour c) { Draw(Place(i_, y, z), Place(j_, y, z), c); }

  // The rectangle [y1, y2] x [z1, z2] at a station, in the order of the corners.
  void Rectangle(Station st, double y1, double y2, double z1, double z2) {
    At(st, y1, z1, y2, z1, ColourGray);
    At(st, y2, z2, y1, z2, ColourGray);
    At(st, y1, z1, y1, z2, ColourGray);
    At(st, y2, z1, y2, z2, ColourGray);
  }

 private:
  const Point3D& Of(Station st) const { return st == I ? i_ : st == J ? j_ : m_; }
  // Only the offset from the beam axis is scaled, not the length: with a scale of 5, y = 0.1 moves
  // the point 0.5 along local y.
  Point3D Place(const Point3D& p, double y, double z) const {
    return {p[0] + s_ * (y * y_[0] + z * z_[0]), p[1] + s_ * (y * y_[1] + z * z_[1]),
            p[2] + s_ * (y * y_[2] + z * z_[2])};
  }
  void Draw(const Point3D& a, const Point3D& b, TColour c) {
    if (ctx_.SectionLineLog != nullptr) ctx_.SectionLineLog->push_back({a, b, c, ctx_.SectionLinesDotted});
    TCameraPoint3D ca, cb;
    SegmentToCamera3D(ctx_, a, b, ca, cb);
    // Calling DrawSegment3D rather than Draw3DBeam keeps the outline out of SegmentLog and away
    // from another call of DrawBeamSection3D.
    DrawSegment3D(ctx_, code_, c, c, ca.X, ca.Y, ca.W, cb.X, cb.Y, cb.W, "H", false, false, false,
                  value_);
  }

  Render3DContext& ctx_;
  const Point3D& i_;
  const Point3D& j_;
  std::int32_t& code_;
  double value_;
  double s_;
  Point3D y_{}, z_{}, m_{};
};

// Step 5 of the gate: the moduli are there, else what the window must do.
bool ModuliValid(Render3DContext& ctx, std::size_t row) {
  const auto& moduli = ctx.job.BeamProps.Moduli3D;
  if (row < moduli.size()) {
    const auto& w = moduli[row];
    // DrawBeamSection3D divides by the four moduli, so each must be above 0. An infinite one
    // passes those tests but makes the sum infinite, which the last test rejects.
    if (w[0] > 0.0 && w[1] > 0.0 && w[2] > 0.0 && w[3] > 0.0 && std::isfinite(w[0] + w[1] + w[2] + w[3]))
      return true;
  }
  const View3DState& view = *ctx.View;
  if (!view.PlotOptionsWindowOpen3D) {
    // The outlines are off from this beam on; the window switches the
    // setting off in memory after the pass.
    ctx.ShowSectionHeight3D = false;
    ctx.SectionHeightsSwitchedOff3D = true;
  } else if (ctx.State.SectionWarningPending && !ctx.BeamInputMode) {
    // ShowSectionHeight3D stays on here, so later beams that have moduli still get their outline.
    ctx.SectionModuliWarning3D = true;
  }
  return false;
}

void DrawIOrH(Outline& o, bool along, double y1, double y2, double z1, double z2, double tw, double tf) {
  using S = Outline::Station;
  // Flange inner faces and half the web, which is centred on y = 0: with z1 = -0.15, z2 = 0.15, tf
  // = 0.01 and tw = 0.008 they lie at z = -0.14 and 0.14 and at y = -0.004 and 0.004.
  const double zi1 = z1 + tf, zi2 = z2 - tf, w = tw / 2.0;
  o.Dotted(false);
  const auto faces = [&](S st) {
    o.At(st, y1, z1, y2, z1, ColourGray);
    o.At(st, y2, z2, y1, z2, ColourGray);
  };
  const auto end = [&](S st) {
    o.At(st, y2, zi1, y1, zi1, ColourGray);
    o.At(st, y2, zi2, y1, zi2, ColourGray);
    o.At(st, y2, z1, y2, zi1, ColourGray);
    o.At(st, y1, z1, y1, zi1, ColourGray);
    o.At(st, y2, z2, y2, zi2, ColourGray);
    o.At(st, y1, z2, y1, zi2, ColourGray);
    o.At(st, w, zi1, w, zi2, ColourGray);
    o.At(st, -w, zi1, -w, zi2, ColourGray);
  };
  if (!along) {
    faces(S::M);
    end(S::M);
    return;
  }
  faces(S::I);
  faces(S::J);
  o.Along(y1, z1, ColourSilver);
  o.Along(y2, z1, ColourSilver);
  o.Along(y2, z2, ColourSilver);
  o.Along(y1, z2, ColourSilver);
  end(S::I);
  end(S::J);
  o.Along(y2, zi1, ColourSilver);
  o.Along(y1, zi1, ColourSilver);
  o.Along(y1, zi2, ColourSilver);
  o.Along(y2, zi2, ColourSilver);
  o.Dotted(true);
  o.Along(w, zi1, ColourSilver);
  o.Along(-w, zi1, ColourSilver);
  o.Along(w, zi2, ColourSilver);
  o.Along(-w, zi2, ColourSilver);
}

void DrawBox(Outline& o, double y1, double y2, double z1, double z2) {
  using S = Outline::Station;
  o.Dotted(false);
  o.Rectangle(S::I, y1, y2, z1, z2);
  o.Rectangle(S::J, y1, y2, z1, z2);
  o.Along(y1, z1, ColourSilver);
  o.Along(y2, z1, ColourSilver);
  o.Along(y2, z2, ColourSilver);
  o.Along(y1, z2, ColourSilver);
}

void DrawMidRectangle(Outline& o, double y1, double y2, double z1, double z2) {
  o.Dotted(false);
  o.Rectangle(Outline::M, y1, y2, z1, z2);
}

void DrawRectangularHollow(Outline& o, bool along, double y1, double y2, double z1, double z2, double t) {
  using S = Outline::Station;
  // The inner rectangle is inset by the wall on each side: y from -0.05 to 0.05 with t = 0.005
  // gives a = -0.045 and b = 0.045.
  const double a = y1 + t, b = y2 - t, c = z1 + t, d = z2 - t;
  const auto inner = [&](S st) {
    o.At(st, b, c, a, c, ColourGray);
    o.At(st, b, d, a, d, ColourGray);
    o.At(st, b, c, b, d, ColourGray);
    o.At(st, a, c, a, d, ColourGray);
  };
  if (!along) {
    DrawMidRectangle(o, y1, y2, z1, z2);
    inner(S::M);
    return;
  }
  DrawBox(o, y1, y2, z1, z2);
  o.Dotted(true);
  inner(S::I);
  inner(S::J);
  o.Along(a, c, ColourGray);
  o.Along(b, c, ColourGray);
  o.Along(b, d, ColourGray);
  o.Along(a, d, ColourGray);
  o.Dotted(false);
}

void DrawCircularHollow(Render3DContext& ctx, Outline& o, bool along, double R, double t) {
  using S = Outline::Station;
  // The circle becomes 10 chords of 36 degrees along the beam, or 15 of 24 degrees for the single
  // station at mid-length.
  const int n = along ? 10 : 15;
  // Room for n + 1 points, at most 16: the last one repeats the first at a full turn, so that
  // chord k can read point k + 1 without wrapping.
  std::array<std::array<double, 2>, 16> unit{};
  for (int k = 0; k <= n; ++k) {
    const double th = k * 2.0 * std::numbers::pi / n;
    unit[static_cast<std::size_t>(k)] = {std::cos(th), std::sin(th)};
  }
  const auto chords = [&](S st, double r) {
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
      o.At(st, r * unit[k][0], r * unit[k][1], r * unit[k + 1][0], r * unit[k + 1][1], ColourGray);
  };
  const double r = R - t;
  if (!along) {
    if (ctx.Canvas != nullptr) ctx.Canvas->SetPlotPen(ColourBlack, PenSolid, PenModeCopy, 1);
    o.Dotted(false);
    chords(S::M, R);
    chords(S::M, r);
    return;
  }
  o.Dotted(false);
  for (std::size_t k = 0; k < 10; ++k) {
    o.At(S::I, R * unit[k][0], R * unit[k][1], R * unit[k + 1][0], R * unit[k + 1][1], ColourGray);
    o.At(S::J, R * unit[k][0], R * unit[k][1], R * unit[k + 1][0], R * unit[k + 1][1], ColourGray);
    // Lengthwise lines are drawn for the outer circle alone; the inner one appears dotted at the
    // two ends.
    o.Along(R * unit[k][0], R * unit[k][1], ColourSilver);
  }
  o.Dotted(true);
  for (std::size_t k = 0; k < 10; ++k) {
    o.At(S::I, r * unit[k][0], r * unit[k][1], r * unit[k + 1][0], r * unit[k + 1][1], ColourGray);
    o.At(S::J, r * unit[k][0], r * unit[k][1], r * unit[k + 1][0], r * unit[k + 1][1], ColourGray);
  }
}

void DrawU(Outline& o, bool along, double y1, double y2, double z1, double z2, double tw, double tf) {
  using S = Outline::Station;
  // The web lies on the y1 side and the section opens towards y2, so the web's inner face is at y1
  // + tw, and the flange tips are closed at y2.
  const double yw = y1 + tw, zi1 = z1 + tf, zi2 = z2 - tf;
  o.Dotted(false);
  const auto inner = [&](S st) {
    o.At(st, y2, zi1, yw, zi1, ColourGray);
    o.At(st, y2, zi2, yw, zi2, ColourGray);
    o.At(st, yw, zi1, yw, zi2, ColourGray);
    o.At(st, y2, z1, y2, zi1, ColourGray);
    o.At(st, y2, z2, y2, zi2, ColourGray);
  };
  if (!along) {
    o.At(S::M, y1, z1, y2, z1, ColourGray);
    o.At(S::M, y2, z2, y1, z2, ColourGray);
    o.At(S::M, y1, z1, y1, z2, ColourGray);
    inner(S::M);
    return;
  }
  o.At(S::I, y1, z1, y2, z1, ColourSilver);
  o.At(S::I, y2, z2, y1, z2, ColourSilver);
  o.At(S::I, y1, z1, y1, z2, ColourSilver);
  o.At(S::J, y1, z1, y2, z1, ColourSilver);
  o.At(S::J, y1, z2, y2, z2, ColourSilver);
  o.At(S::J, y1, z1, y1, z2, ColourSilver);
  o.Along(y1, z1, ColourSilver);
  o.Along(y2, z1, ColourSilver);
  o.Along(y1, z2, ColourSilver);
  o.Along(y2, z2, ColourSilver);
  inner(S::I);
  inner(S::J);
  o.Dotted(true);
  o.Along(yw, zi1, ColourSilver);
  o.Along(yw, zi2, ColourSilver);
  o.Dotted(false);
}

}  // namespace

// Called by Draw3DBeam after the beam itself. It passes a row of gates and returns without drawing
// when one fails, then derives the extreme fibres and picks the shape.
void DrawBeamSection3D(Render3DContext& ctx, const Point3D& pointI, const Point3D& pointJ,
                       std::int32_t& code, double value) {
  const Job& job = ctx.job;
  // 1-4.
  if (!ctx.ShowSectionHeight3D || ctx.PlotKind != PlotGeometry) return;
  // A beam b carries the code 2b, so 14 gives beam 7; the sign is ignored.
  const std::int64_t beam = std::llabs(static_cast<std::int64_t>(std::nearbyint(code * 0.5)));
  if (beam < 1 || beam > job.BeamCount) return;
  const auto row = static_cast<std::size_t>(beam - 1);
  if (row >= job.BeamPlotState3D.size() || !job.BeamPlotState3D[row].Visible) return;
  // 5-6.
  if (!ModuliValid(ctx, row)) return;
  // Tested after ModuliValid, so the flags for the window are raised even while it is closed.
  if (!ctx.View->Window3DOpen) return;
  // 7-8.
  RenderBeamAxes3D(ctx, static_cast<std::int32_t>(beam - 1));
  const PropertyRow props = At(job.BeamProps.PropertyRows, row);
  const auto& w = job.BeamProps.Moduli3D[row];  // WyAbove WyUnder WzAbove WzUnder
  // The distance of an extreme fibre is I / W: Izz with the Wz pair gives y, Iyy with the Wy pair
  // gives z. For Iyy = 6e-5 and WyAbove = 4e-4, z1 is -0.15.
  const double y1 = -props[Prop3Izz] / w[2], y2 = props[Prop3Izz] / w[3];
  const double z1 = -props[Prop3Iyy] / w[0], z2 = props[Prop3Iyy] / w[1];
  if (!std::isfinite(y1 + y2 + z1 + z2)) return;
  // 9: a shape whose dimensions are not all there gives no outline at all.
  const TEC3SectionTypeFlags& f = job.BeamProps.EC3SectionTypeFlags;
  const TEC3SectionDimensions& d = job.BeamProps.EC3SectionDimensions;
  const auto pos = [row](const std::vector<double>& v) { return At(v, row) > 0.0; };
  const bool iOrH = Flag(f.IOrH, row), rhs = Flag(f.RectangularHollow, row),
             rect = Flag(f.RectangularSolid, row), chs = Flag(f.CircularHollow, row),
             u = Flag(f.UShape, row);
  // Width and height are required but not used for the drawing: its outer size comes from the
  // fibres, and only the thicknesses are read later.
  if (iOrH && !(pos(d.IWidth) && pos(d.IHeight) && pos(d.IWebThickness) && pos(d.IFlangeThickness))) return;
  if (rhs && !(pos(d.RHSWidth) && pos(d.RHSHeight) && pos(d.RHSThickness))) return;
  if (rect && !(pos(d.RectWidth) && pos(d.RectHeight))) return;
  if (chs && !pos(d.CHSThickness)) return;
  if (u && !(pos(d.U1) && pos(d.U2) && pos(d.U3) && pos(d.U4))) return;
  // 10.
  const double scale = job.PlotLayout3D.SectionHeightScale;
  Outline o(ctx, pointI, pointJ, code, value, std::isfinite(scale) ? scale : 0.0);
  const bool along = ctx.ShowBeamLengths3D;
  const auto mm = [&](const std::vector<double>& v) { return MillimetresToLengthUnit(At(v, row), job.UnitSystem); };
  bool drawn = false;
  // The shape tests are independent, so a row with two flags set gets both outlines.
  if (iOrH) {
    DrawIOrH(o, along, y1, y2, z1, z2, mm(d.IWebThickness), mm(d.IFlangeThickness));
    drawn = true;
  }
  if (rhs) {
    DrawRectangularHollow(o, along, y1, y2, z1, z2, mm(d.RHSThickness));
    drawn = true;
  }
  if (rect) {
    if (along)
      DrawBox(o, y1, y2, z1, z2);
    else
      DrawMidRectangle(o, y1, y2, z1, z2);
    drawn = true;
  }
  if (chs) {
    // A tube of area A and wall t: mean diameter A / (pi t).
    const double t = mm(d.CHSThickness);
    const double area = props[Prop3Area];
    if (t > 0.0 && area > 0.0) {
      // With area 0.003 and t = 0.01 the mean diameter is 0.0955, so R = 0.0527 and the inner
      // radius is 0.0427.
      const double R = (area / (std::numbers::pi * t) + t) / 2.0;
      if (std::isfinite(R)) DrawCircularHollow(ctx, o, along, R, t);
    }
    // Set even when the tube was left out for lack of an area, so the plain rectangle below
    // doesn't take its place.
    drawn = true;
  }
  if (u) {
    DrawU(o, along, y1, y2, z1, z2, mm(d.U3), mm(d.U4));
    drawn = true;
  }
  // 11.
  if (!drawn) {
    if (along)
      DrawBox(o, y1, y2, z1, z2);
    else
      DrawMidRectangle(o, y1, y2, z1, z2);
  }
}

}  // namespace quorv
