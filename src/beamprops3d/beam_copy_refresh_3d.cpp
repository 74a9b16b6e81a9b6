/*
 * Writes one beam's values from the job back into the cells of the 3D window. Data go one way,
 * from the job's property rows through a bounds-checked setter to the grids, so the job stays as
 * it is. Angles turn from radians to degrees, and Poisson's ratio is derived because the property
 * row holds the shear modulus instead.
 */
#include "beamprops3d/beam_copy_refresh_3d.h"

#include <numbers>

#include "beamprops3d/beam_props_window_3d.h"
#include "model/job.h"
#include "model/number_format.h"

namespace quorv {

void RefreshCopiedBeam3D(BeamPropsWindow3D& window, const Job& job, int t) {
  if (t < 1 || t > job.BeamCount) return;
  const auto i = static_cast<std::size_t>(t - 1);
  const TStEig& p = job.BeamProps;
  if (i >= p.PropertyRows.size()) return;
  const PropertyRow& v = p.PropertyRows[i];
  // Grid rows 0 and 1 lie above the data, so beam 3 has vector index 2 and grid row 4.
  const int r = t + 1;
  auto set = [r](InputGrid& g, int col, std::string text) {
    if (r < g.RowCount() && col < g.ColCount()) g.SetCell(col, r, std::move(text));
  };
  InputGrid& material = window.Material();
  if (i < p.Descriptions.size()) set(material, 1, p.Descriptions[i]);
  set(material, 2, FormatFixed(v[Prop3Density], 10, 3));
  set(material, 3, FormatFloat(v[Prop3EModulus], FloatFmtE3));
  // Solves G = E / 2 / (ratio + 1) for the ratio: E 210000 and G 80769 give 0.300. With G zero the
  // cell keeps its old text.
  if (v[Prop3ShearModulus] != 0.0)
    set(material, 4, FormatFixed(v[Prop3EModulus] / 2.0 / v[Prop3ShearModulus] - 1.0, 5, 3));
  InputGrid& geometry = window.Geometry();
  set(geometry, 1, FormatFloat(v[Prop3Area], FloatFmtE5));
  set(geometry, 2, FormatFloat(v[Prop3Ixx], FloatFmtE5));
  set(geometry, 3, FormatFloat(v[Prop3Warping], FloatFmtE5));
  if (i < job.SectionCode3D.size() && job.SectionCode3D[i] != '\0')
    set(geometry, 4, std::string("   ") + job.SectionCode3D[i]);
  set(geometry, 5, FormatFloat(v[Prop3Iyy], FloatFmtE5));
  set(geometry, 6, FormatFloat(v[Prop3Izz], FloatFmtE5));
  set(geometry, 7, FormatFixed(v[Prop3Beta] * 180.0 / std::numbers::pi, 7, 3));
  InputGrid& shear = window.Shear();
  set(shear, 1, FormatFixed(v[Prop3ShearFactorY], 6, 4));
  set(shear, 2, FormatFixed(v[Prop3ShearFactorZ], 6, 4));
  if (job.ReinforcementData3D) {
    if (i < p.ReinforcementRows.size()) {
      const ReinforcementRow& rr = p.ReinforcementRows[i];
      for (int c = 0; c <= 5; ++c)
        set(window.ConcreteSizes(), c + 1, FormatFloat(rr[static_cast<std::size_t>(c)], FloatFmtE3));
      set(window.Grades(), 1, rr[6] == 0.0 ? "  35" : FormatFixed(rr[6], 4, 0));
      set(window.Grades(), 2, rr[7] == 0.0 ? " 500" : FormatFixed(rr[7], 4, 0));
    }
  } else {
    if (i < p.Moduli3D.size())
      for (int c = 0; c < 5; ++c)
        set(window.Moduli(), c + 1, FormatFloat(p.Moduli3D[i][static_cast<std::size_t>(c)], FloatFmtE5));
    if (i < p.StressLimits3D.size()) {
      set(window.Stresses(), 1, FormatFixed(p.StressLimits3D[i].MaxTension, 10, 3));
      set(window.Stresses(), 2, FormatFixed(p.StressLimits3D[i].MaxCompression, 10, 3));
    }
    // Ratios below 1 are shown as 1.000; the stored value is not changed.
    auto ratio = [](double x) { return x < 1.0 ? std::string("1.000") : FormatFixed(x, 5, 3); };
    set(window.Stresses(), 3, ratio(v[Prop3WpWeY]));
    set(window.Stresses(), 4, ratio(v[Prop3WpWeZ]));
  }
}

}  // namespace quorv
