/*
 * Copies the stored properties of one beam to a range of other beams, straight into the per-beam
 * lists of the job. CopyBeamProperties checks the source and the typed range, sizes the lists, and
 * then calls CopyAllBeamData for one target after another, reporting progress through the hooks.
 * The sizing has to come first, because the copying indexes the lists without checking their
 * length. Which data go along depends on the job being 2D or 3D and on the design check that is
 * switched on.
 */
#include "beamprops2d/beam_copy.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <stdexcept>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

template <typename V>
void Grow(V& v, std::size_t size) {
  if (v.size() < size) v.resize(size);
}

template <typename... V>
void GrowAll(std::size_t size, V&... v) {
  (Grow(v, size), ...);
}

// Copies entry `f` of each list to entry `t`.
template <typename... V>
void CopyEntries(std::size_t f, std::size_t t, V&... v) {
  ((v[t] = static_cast<typename std::decay_t<V>::value_type>(v[f])), ...);
}

// A list that is too short reads as false here, so a missing flag counts as not set.
bool Flag(const std::vector<bool>& v, std::size_t i) { return i < v.size() && v[i]; }

// Removes blanks only, not tabs. For "  3,5 " the first character kept is at 2 and the last at 4,
// which gives three characters.
std::string SpaceTrimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

void SizeBeamCopyLists(Job& job) {
  const auto n = static_cast<std::size_t>(std::max(job.BeamCount, 0));
  TStEig& p = job.BeamProps;
  // Prismatic is indexed by the beam number itself, so 5 beams need index 5 and thus 6 entries;
  // the other lists of this group are used from 0 and have one to spare.
  GrowAll(n + 1, p.Descriptions, p.PropertyRows, p.Prismatic, p.PlasticData, job.SectionCode3D,
          p.ReinforcementRows, p.Moduli3D, p.StressLimits3D);
  GrowAll(n, p.ThreadBeams, p.TimberMaterialKind, p.TimberServiceClass);
  auto& types = p.EC3SectionTypeFlags;
  GrowAll(n, types.RectangularSolid, types.IOrH, types.CircularHollow, types.RectangularHollow,
          types.UShape);
  auto& axes = p.EC3StrongAxisFlags;
  GrowAll(n, axes.RectangularHollow, axes.IOrH, axes.RectangularSolid, axes.UShape);
  auto& d = p.EC3SectionDimensions;
  GrowAll(n, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius, d.RHSWidth,
          d.RHSHeight, d.RHSThickness, d.RHSRadius, d.RectWidth, d.RectHeight, d.CHSThickness, d.U1,
          d.U2, d.U3, d.U4, d.U5, d.U6);
  TKnikEnKip2D& k = job.Buckling2D;
  GrowAll(n, k.BucklingRatioByProgram, k.BucklingRatioIn, k.BucklingRatioOut, k.InertiaOutOfPlane,
          k.TimberTorsionInertia, k.LateralBucklingRatio);
}

void CopyAllBeamData(Job& job, std::int32_t source, std::int32_t target) {
  if (source < 1 || source > job.BeamCount || target < 1 || target > job.BeamCount ||
      source == target)
    return;
  const auto f = static_cast<std::size_t>(source - 1);
  const auto t = static_cast<std::size_t>(target - 1);
  const bool is2D = job.Is2D();
  TStEig& p = job.BeamProps;
  TKnikEnKip2D& k = job.Buckling2D;

  p.Descriptions[t] = p.Descriptions[f];
  // Columns 0 to 11 are common to 2D and 3D jobs; 12 and 13 go along in 3D only.
  for (int c = 0; c <= 11; ++c) p.PropertyRows[t][static_cast<std::size_t>(c)] = p.PropertyRows[f][static_cast<std::size_t>(c)];
  if (!is2D) {
    job.SectionCode3D[t] = job.SectionCode3D[f];
    p.PropertyRows[t][12] = p.PropertyRows[f][12];
    p.PropertyRows[t][13] = p.PropertyRows[f][13];
    if (job.ReinforcementData3D) {
      p.ReinforcementRows[t] = p.ReinforcementRows[f];
    } else {
      p.Moduli3D[t] = p.Moduli3D[f];
      p.StressLimits3D[t] = p.StressLimits3D[f];
    }
  } else {
    // The one list here that takes the beam number unchanged, not the number less one.
    p.Prismatic[static_cast<std::size_t>(target)] = p.Prismatic[static_cast<std::size_t>(source)];
    // Only this member is copied; the rest of the target's entry stays as it was.
    p.ThreadBeams[t].IsThread = p.ThreadBeams[f].IsThread;
    p.PlasticData[t] = p.PlasticData[f];
    // "Copy ALL data": the concrete reinforcement of the beam goes along too.
    for (std::size_t c = 1; c <= 4; ++c) p.ReinforcementRows[t][c] = p.ReinforcementRows[f][c];
  }

  const bool design = is2D ? job.StressCalculation
                           : (job.StressCalculation3D && !job.ReinforcementData3D);
  if (!design) return;
  // Two job flags select the check: neither set is Eurocode 3, the elastic flag alone is the
  // elastic check, and both together are Eurocode 5. With the timber flag alone none of the three
  // holds and no design data are copied.
  const bool elastic = job.ElasticStressCheck && !job.TimberCheckEC5;
  const bool ec3 = !job.ElasticStressCheck && !job.TimberCheckEC5;
  const bool ec5 = job.TimberCheckEC5 && job.ElasticStressCheck;
  if (elastic && job.ElasticBucklingCheck) {
    CopyEntries(f, t, k.BucklingRatioIn);
    if (k.BucklingOutOfPlane) {
      CopyEntries(f, t, k.BucklingRatioOut);
      if (is2D) CopyEntries(f, t, k.InertiaOutOfPlane);
    }
  }
  if (ec3) {
    auto& ty = p.EC3SectionTypeFlags;
    auto& ax = p.EC3StrongAxisFlags;
    auto& d = p.EC3SectionDimensions;
    // Handles one section type. A type the source lacks is switched off at the target but its old
    // dimensions stay; a type it has brings its dimensions along.
    auto type = [&](std::vector<bool>& flags, auto&& copyData) {
      if (Flag(flags, f)) {
        flags[t] = true;
        copyData();
      } else {
        flags[t] = false;
      }
    };
    type(ty.RectangularSolid, [&] { CopyEntries(f, t, d.RectWidth, d.RectHeight); });
    type(ty.IOrH, [&] {
      CopyEntries(f, t, d.IWidth, d.IHeight, d.IWebThickness, d.IFlangeThickness, d.IRootRadius,
                  ax.IOrH);
    });
    type(ty.CircularHollow, [&] { CopyEntries(f, t, d.CHSThickness); });
    type(ty.RectangularHollow, [&] {
      CopyEntries(f, t, d.RHSWidth, d.RHSHeight, d.RHSThickness, d.RHSRadius, ax.RectangularHollow);
    });
    type(ty.UShape,
         [&] { CopyEntries(f, t, d.U1, d.U2, d.U3, d.U4, d.U5, d.U6, ax.UShape); });
    if (is2D) CopyEntries(f, t, k.InertiaOutOfPlane);
    // When the program finds the ratios, the target gets only that mark and its own ratios are
    // left alone. Otherwise the cleared mark and the ratios are copied together.
    if (!job.BucklingCheckEC3 || Flag(k.BucklingRatioByProgram, f)) {
      k.BucklingRatioByProgram[t] = true;
    } else {
      CopyEntries(f, t, k.BucklingRatioByProgram, k.BucklingRatioIn);
      if (k.BucklingOutOfPlane || !is2D) CopyEntries(f, t, k.BucklingRatioOut);
    }
  }
  if (ec5) {
    CopyEntries(f, t, p.TimberMaterialKind, p.TimberServiceClass);
    if (job.BucklingCheckEC5) {
      if (is2D) {
        CopyEntries(f, t, k.BucklingRatioIn);
        if (k.BucklingOutOfPlane)
          CopyEntries(f, t, k.InertiaOutOfPlane, k.TimberTorsionInertia, k.LateralBucklingRatio);
      } else {
        CopyEntries(f, t, k.LateralBucklingRatio);
        if (Flag(k.BucklingRatioByProgram, f)) {
          k.BucklingRatioByProgram[t] = true;
        } else {
          CopyEntries(f, t, k.BucklingRatioByProgram, k.BucklingRatioIn, k.BucklingRatioOut);
        }
      }
    }
  }
}

BeamCopyWindow::BeamCopyWindow(Job& job, UserInterface& ui) : job_(job), ui_(ui) {}

void BeamCopyWindow::FormCreate() {
  SourceItems.clear();
  for (int b = 1; b <= job_.BeamCount; ++b) SourceItems.push_back(FormatInt(b));
  CopySourceBeam = 1;
  SourceText = FormatInt(CopySourceBeam);
  BeamCountText = FormatInt(job_.BeamCount);
}

void BeamCopyWindow::ChooseSourceBeam(const std::string& text) {
  SourceText = text;
  // The box's text as an integer; anything that is not one reads 0.
  const std::string t = SpaceTrimmed(text);
  std::int32_t value = 0;
  // The whole text has to be a number: "3a" stops at the letter and so gives 0, as do an empty
  // text and a number too large for 32 bits.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  CopySourceBeam = (ec == std::errc() && end == t.data() + t.size()) ? value : 0;
  // This only warns; the wrong number is kept, and CopyBeamProperties refuses it again.
  if (CopySourceBeam > job_.BeamCount || CopySourceBeam <= 0)
    ui_.Show(MessageKind::Warning, 4474, Text(4474));
}

std::string BeamCopyWindow::FilterTargetBeams(std::string text) {
  FilterRangeChars(text);
  TargetText = text;
  return text;
}

bool BeamCopyWindow::CopyBeamProperties() {
  if (ui_.Ask(MessageKind::Information, 2209, Text(2209), Buttons::YesNo) != Answer::Yes)
    return false;
  if (CopySourceBeam < 1 || CopySourceBeam > job_.BeamCount) {
    ui_.Show(MessageKind::Warning, 4474, Text(4474));
    return false;
  }
  const bool sound = AppSettings().SoundOnWarnings;
  const std::string target = SpaceTrimmed(TargetText);
  if (target.empty()) {
    if (sound) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4469, Text(4469));
    return false;
  }
  bool error = false;
  // With -1 the loop below makes no pass, unless the parser sets a last index.
  std::int32_t last = -1;
  TBereik items;
  ParseBeamRange(target, error, last, job_.BeamCount, items, ui_);
  if (error) return false;
  try {
    SizeBeamCopyLists(job_);
    for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < items.size(); ++i) {
      const std::int32_t t = items[static_cast<std::size_t>(i)];
      // A number below 1 ends the list; the items after it are not looked at.
      if (t < 1) break;
      // If the range includes the source beam, this call changes nothing, but the hook below still
      // runs for it.
      CopyAllBeamData(job_, CopySourceBeam, t);
      if (onTargetCopied) onTargetCopied(t);
    }
    // Comes before the message, so the window can refresh before the user is told that the copying
    // is done.
    if (onCopyDone) onCopyDone();
    ui_.Show(MessageKind::Information, 4468, Text(4468));
    if (eurocode3Open && fillEurocode3Grids && eurocode3Open()) fillEurocode3Grids();
  } catch (const std::exception&) {
    // Targets copied before the failure keep their values.
    if (sound) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
    return false;
  }
  return true;
}

}  // namespace quorv
