#include "design/code_data_checks.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {
namespace {

// Strictly positive; zero, negative values and NaN fail.
bool Positive(double x) { return x > 0.0; }

template <class T>
T At(const std::vector<T>& v, std::size_t i) {
  return i < v.size() ? v[i] : T{};
}

bool AtBool(const std::vector<bool>& v, std::size_t i) { return i < v.size() && v[i]; }

// Reports the first gap of one check only: every later gap is passed over.
class GapReporter {
 public:
  GapReporter(UserInterface& ui, bool beep) : ui_(ui), beep_(beep) {}

  void Text(int textNo) { Report(textNo, quorv::Text(textNo), beep_); }
  void Numbered(int lead, int number, int trail, bool beep) {
    Report(trail, quorv::Text(lead) + std::to_string(number) + quorv::Text(trail), beep);
  }
  void Numbered(int lead, int number, int trail) { Numbered(lead, number, trail, beep_); }
  bool Found() const { return found_; }

 private:
  void Report(int textNo, const std::string& text, bool beep) {
    if (found_) return;
    found_ = true;
    if (beep) ui_.WarningBeep();
    ui_.Show(MessageKind::Error, textNo, text);
  }

  UserInterface& ui_;
  bool beep_;
  bool found_ = false;
};

std::size_t Count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

// The dimensions of one section, in the order of the messages.
struct SectionChecks {
  bool iOrH, rectHollow, rectSolid, circHollow, uShape;
  double iW, iH, iWeb, iFlange;
  double rhsW, rhsH, rhsT;
  double rectW, rectH;
  double chsT;
  double u1, u2, u3, u4;
};

void CheckSection(GapReporter& gaps, int number, const SectionChecks& s, int uFirstText,
                  bool circularBeep) {
  auto need = [&](bool on, double value, int text) {
    if (on && !Positive(value)) gaps.Numbered(703, number, text);
  };
  need(s.iOrH, s.iW, 3794);
  need(s.iOrH, s.iH, 3795);
  need(s.iOrH, s.iWeb, 3796);
  need(s.iOrH, s.iFlange, 3797);
  need(s.rectHollow, s.rhsW, 3798);
  need(s.rectHollow, s.rhsH, 3799);
  need(s.rectHollow, s.rhsT, 3800);
  need(s.rectSolid, s.rectW, 3801);
  need(s.rectSolid, s.rectH, 3802);
  if (s.circHollow && !Positive(s.chsT)) gaps.Numbered(703, number, 3803, circularBeep);
  need(s.uShape, s.u1, uFirstText);
  need(s.uShape, s.u2, uFirstText + 1);
  need(s.uShape, s.u3, uFirstText + 2);
  need(s.uShape, s.u4, uFirstText + 3);
}

}  // namespace

bool CheckEulerBucklingData(Job& job, UserInterface& ui) {
  GapReporter gaps(ui, true);
  TKnikEnKip2D& k = job.Buckling2D;
  const std::size_t n = Count(job.BeamCount);
  const bool outOfPlane = k.BucklingOutOfPlane;
  k.BucklingRatioIn.resize(n);
  if (outOfPlane) {
    k.BucklingRatioOut.resize(n);
    if (job.Is2D()) k.InertiaOutOfPlane.resize(n);
  }
  for (std::size_t i = 0; i < n && !gaps.Found(); ++i) {
    const int b = static_cast<int>(i) + 1;
    if (!Positive(k.BucklingRatioIn[i])) gaps.Numbered(703, b, 3790);
    if (outOfPlane && !Positive(k.BucklingRatioOut[i])) gaps.Numbered(703, b, 3792);
    if (outOfPlane && job.Is2D() && !Positive(k.InertiaOutOfPlane[i])) gaps.Numbered(703, b, 3836);
  }
  return gaps.Found();
}

bool CheckEurocode3Data(Job& job, UserInterface& ui, bool forDesignList) {
  GapReporter gaps(ui, true);
  if (forDesignList) {
    TDesignListEC3Data& d = job.DesignOption.DesignListEC3Data;
    const std::int32_t count = std::max(job.DesignOption.DesignListCount, 0);
    const std::size_t len = static_cast<std::size_t>(count) + 1;
    for (auto* flags : {&d.IOrH, &d.RectangularHollow, &d.RectangularSolid, &d.CircularHollow,
                        &d.UShape})
      flags->resize(len);
    for (auto* values : {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness,
                         &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RectWidth, &d.RectHeight,
                         &d.CHSThickness, &d.U1, &d.U2, &d.U3, &d.U4})
      values->resize(len);
    for (std::int32_t e = 1; e <= count && !gaps.Found(); ++e) {
      const auto i = static_cast<std::size_t>(e);
      CheckSection(gaps, e,
                   {d.IOrH[i], d.RectangularHollow[i], d.RectangularSolid[i], d.CircularHollow[i],
                    d.UShape[i], d.IWidth[i], d.IHeight[i], d.IWebThickness[i],
                    d.IFlangeThickness[i], d.RHSWidth[i], d.RHSHeight[i], d.RHSThickness[i],
                    d.RectWidth[i], d.RectHeight[i], d.CHSThickness[i], d.U1[i], d.U2[i], d.U3[i],
                    d.U4[i]},
                   3808, true);
    }
    return gaps.Found();
  }

  const TStEig& p = job.BeamProps;
  if (!Positive(p.GammaM0)) gaps.Text(3787);
  if (!Positive(p.GammaM1)) gaps.Text(3788);
  if (!Positive(p.GammaM2)) gaps.Text(3789);
  TKnikEnKip2D& k = job.Buckling2D;
  const std::size_t n = Count(job.BeamCount);
  k.BucklingRatioByProgram.resize(n);
  const bool is3D = job.Is3D();
  const TEC3SectionTypeFlags& t = p.EC3SectionTypeFlags;
  const TEC3SectionDimensions& d = p.EC3SectionDimensions;
  for (std::size_t i = 0; i < n && !gaps.Found(); ++i) {
    const int b = static_cast<int>(i) + 1;
    if (job.BucklingCheckEC3 && !k.BucklingRatioByProgram[i]) {
      if (!Positive(At(k.BucklingRatioIn, i))) gaps.Numbered(703, b, is3D ? 3791 : 3790);
      if ((k.BucklingOutOfPlane || is3D) && !Positive(At(k.BucklingRatioOut, i)))
        gaps.Numbered(703, b, is3D ? 3793 : 3792);
    }
    const bool rectSolid =
        AtBool(t.RectangularSolid, i) && (is3D || AtBool(p.Prismatic, i + 1));
    CheckSection(gaps, b,
                 {AtBool(t.IOrH, i), AtBool(t.RectangularHollow, i), rectSolid,
                  AtBool(t.CircularHollow, i), AtBool(t.UShape, i), At(d.IWidth, i),
                  At(d.IHeight, i), At(d.IWebThickness, i), At(d.IFlangeThickness, i),
                  At(d.RHSWidth, i), At(d.RHSHeight, i), At(d.RHSThickness, i),
                  At(d.RectWidth, i), At(d.RectHeight, i), At(d.CHSThickness, i), At(d.U1, i),
                  At(d.U2, i), At(d.U3, i), At(d.U4, i)},
                 3804, false);
  }
  return gaps.Found();
}

bool CheckEurocode5Data(Job& job, UserInterface& ui) {
  TStEig& p = job.BeamProps;
  const std::size_t n = Count(job.BeamCount);
  bool failed = false;
  auto none = [](const auto& flags) {
    return std::none_of(flags.begin(), flags.end(), [](bool f) { return f; });
  };

  // Material, service class and load-duration class: one message at most.
  {
    GapReporter gaps(ui, false);
    p.TimberMaterialKind.resize(n);
    for (std::size_t i = 0; i < n && !gaps.Found(); ++i)
      if (none(p.TimberMaterialKind[i])) gaps.Numbered(3935, static_cast<int>(i) + 1, 3936);
    for (std::size_t i = 0; i < n && !gaps.Found(); ++i)
      if (none(At(p.TimberServiceClass, i))) gaps.Numbered(3937, static_cast<int>(i) + 1, 3936);
    const int cases = std::max(job.BaseCaseCount, 0) + (job.Earthquake.SwitchedOn ? 1 : 0);
    for (int c = 1; c <= cases && !gaps.Found(); ++c)
      if (none(At(p.LoadDurationClass, static_cast<std::size_t>(c - 1))))
        gaps.Numbered(3938, c, 3936);
    failed = failed || gaps.Found();
  }
  if (!job.BucklingCheckEC5) return failed;

  TKnikEnKip2D& k = job.Buckling2D;
  if (job.Is2D()) {
    GapReporter gaps(ui, false);
    for (std::size_t i = 0; i < n && !gaps.Found(); ++i) {
      const int b = static_cast<int>(i) + 1;
      if (!Positive(At(k.BucklingRatioIn, i))) gaps.Numbered(3845, b, 4231);
      if (k.BucklingOutOfPlane) {
        if (!Positive(At(k.InertiaOutOfPlane, i))) gaps.Numbered(3845, b, 3939);
        if (!Positive(At(k.TimberTorsionInertia, i))) gaps.Numbered(3845, b, 3940);
      }
      if (!Positive(At(k.LateralBucklingRatio, i))) gaps.Numbered(3845, b, 3941);
    }
    return failed || gaps.Found();
  }

  k.LateralBucklingRatio.resize(n);
  GapReporter lateral(ui, false);
  for (std::size_t i = 0; i < n && !lateral.Found(); ++i)
    if (!Positive(k.LateralBucklingRatio[i])) lateral.Numbered(3845, static_cast<int>(i) + 1, 3941);
  GapReporter ratios(ui, false);
  for (std::size_t i = 0; i < n && !ratios.Found(); ++i) {
    if (AtBool(k.BucklingRatioByProgram, i)) continue;
    const int b = static_cast<int>(i) + 1;
    if (!Positive(At(k.BucklingRatioIn, i))) ratios.Numbered(3845, b, 3942);
    if (!Positive(At(k.BucklingRatioOut, i))) ratios.Numbered(3845, b, 3943);
  }
  return failed || lateral.Found() || ratios.Found();
}

CodeDataGap CheckCodeDataOfWay(Job& job, UserInterface& ui) {
  if (!job.ElasticStressCheck)
    return CheckEurocode3Data(job, ui, false) ? CodeDataGap::Eurocode3Data : CodeDataGap::None;
  if (job.TimberCheckEC5)
    return CheckEurocode5Data(job, ui) ? CodeDataGap::Eurocode5Data : CodeDataGap::None;
  if (job.ElasticBucklingCheck && CheckEulerBucklingData(job, ui)) return CodeDataGap::EulerData;
  return CodeDataGap::None;
}

}  // namespace quorv
