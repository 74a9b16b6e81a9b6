/*
 * Stores up to four values for a range of beams on one page of the beam properties: section moduli
 * with stresses, shear, or reinforcement. The kind given at construction selects the labels, the
 * source cells, the checks and the target columns. FormCreate sets the texts, FormActivate loads
 * the starting values from the first beam, and GenerateForRange checks and stores what the fields
 * then hold. Only the job is written; the page's grid is brought up to date through onRefresh.
 */
#include "beamprops2d/page_generators.h"

#include <algorithm>
#include <charconv>

#include "beamprops2d/beam_props_window.h"
#include "grids/input_grid.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// A beam-number field: an integer, anything else 0.
int IntegerField(const std::string& text) {
  // A leading plus or blank must be removed because from_chars accepts neither; "+12 " is read as
  // 12.
  const auto a = text.find_first_not_of(" +");
  if (a == std::string::npos) return 0;
  const std::string t = text.substr(a, text.find_last_not_of(' ') - a + 1);
  long long v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text has to be a number: "3.5" and "4a" stop early and give 0, as does a number too
  // large for long long.
  if (ec != std::errc() || end != t.data() + t.size()) return 0;
  // The limits fit an int, so the narrowing cast cannot change the value.
  return static_cast<int>(std::clamp<long long>(v, -2000000000LL, 2000000000LL));
}

// The bracketed unit of a section modulus (volume) or of a length.
std::string UnitOf(const Job& job, bool volume) {
  // Metric unit 2 gives "[mm3]" for a modulus and "[mm]" for a length; imperial numbers not listed
  // fall back to inches.
  const int u = job.UnitSystem.UnitNo;
  std::string length;
  if (job.UnitSystem.ISO_units)
    length = (u == 2 || u == 4) ? "mm" : "m";
  else
    length = (u == 2 || u == 5) ? "ft" : (u == 3 || u == 6) ? "yd" : "in";
  return "[" + length + (volume ? "3]" : "]");
}

}  // namespace

PageGenerator::PageGenerator(PageGeneratorKind kind, Job& job, UserInterface& ui)
    : job_(job), ui_(ui), kind_(kind) {}

int PageGenerator::Page() const {
  switch (kind_) {
    case PageGeneratorKind::SectionModulus: return PageStresses;
    case PageGeneratorKind::Shear: return PageShear;
    default: return PageReinforcement;
  }
}

void PageGenerator::FormCreate() {
  const bool metric = job_.UnitSystem.ISO_units;
  const std::string stress = metric ? "[N/mm2]" : "[lb/in2]";
  GenerateText = Text(429);
  CloseText = Text(364);
  switch (kind_) {
    case PageGeneratorKind::SectionModulus: {
      Title = Hint = Text(1256);
      FirstLabel = Text(1139);
      LastLabel = Text(1140);
      const bool timber = job_.TimberCheckEC5;
      Labels = {Text(1257), Text(1258), Text(timber ? 859 : 857), Text(timber ? 860 : 858)};
      const std::string volume = UnitOf(job_, true);
      Units = {volume, volume, stress, stress};
      break;
    }
    case PageGeneratorKind::Shear:
      Title = Text(962);
      Hint = Text(963);
      FirstLabel = Text(944);
      LastLabel = Text(945);
      // Shear uses two of the four fields; the empty texts keep the arrays at four entries.
      Labels = {Text(861), Text(964), "", ""};
      Units = {"[-]", "[-]", "", ""};
      break;
    case PageGeneratorKind::Reinforcement: {
      Title = Hint = Text(1138);
      FirstLabel = Text(1139);
      LastLabel = Text(1140);
      Labels = {Text(1141), Text(1143), Text(803), Text(804)};
      const std::string strength = metric ? " [N/mm2]" : " [lb/in2]";
      const std::string length = UnitOf(job_, false);
      Units = {Text(1144) + strength, Text(1145) + strength, length, length};
      ConcreteItems = {"15", "20", "25", "30", "35", "37", "45", "50",
                       "55", "60", "67", "75", "85", "95", "105"};
      SteelItems = {"220", "400", "500"};
      break;
    }
  }
}

void PageGenerator::FormActivate(const InputGrid& grid) {
  First = FormatInt(1, 3);
  Last = FormatInt(job_.BeamCount, 3);
  // Row 2 is the first beam's row. A grid without it gives empty texts instead of a read past its
  // end.
  auto cell = [&](int col) { return grid.RowCount() > 2 ? grid.Cell(col, 2) : std::string(); };
  switch (kind_) {
    // Column 3 is passed over: in the stress grid it holds the ratio, which this generator does
    // not change.
    case PageGeneratorKind::SectionModulus: Values = {cell(1), cell(2), cell(4), cell(5)}; break;
    case PageGeneratorKind::Shear: Values = {cell(1), cell(2), "", ""}; break;
    case PageGeneratorKind::Reinforcement: {
      // Prismatic is indexed by beam number, so element 1 is beam 1. Such a beam takes no
      // reinforcement values, so fixed starting values are offered instead of its cells.
      const auto& flags = job_.BeamProps.Prismatic;
      if (flags.size() > 1 && flags[1])
        Values = {"35", "500", "0.05", "0.05"};
      else
        Values = {cell(1), cell(2), cell(3), cell(4)};
      break;
    }
  }
}

void PageGenerator::GenerateForRange() {
  const int n = job_.BeamCount;
  // Both ends are forced into the job's beams: with 10 beams, "50" becomes 10 and unreadable text
  // becomes 1. A first beam above the last makes the loop in store run zero times.
  const int first = std::clamp(IntegerField(First), 1, std::max(n, 1));
  const int last = std::clamp(IntegerField(Last), 1, std::max(n, 1));
  TStEig& p = job_.BeamProps;
  if (n >= 1) {
    p.PropertyRows.resize(std::max(p.PropertyRows.size(), static_cast<std::size_t>(n) + 1));
    p.ReinforcementRows.resize(std::max(p.ReinforcementRows.size(), static_cast<std::size_t>(n) + 1));
    p.Prismatic.resize(std::max(p.Prismatic.size(), static_cast<std::size_t>(n) + 1));
  }
  const bool sound = AppSettings().SoundOnWarnings;
  auto refuse = [&](int textNo) {
    if (sound) ui_.Beep();
    ui_.Show(MessageKind::Warning, textNo, Text(textNo));
  };
  // Passes the beam number for Prismatic and the zero-based index for the rows. The caller has to
  // check the value first.
  auto store = [&](auto&& write) {
    if (n < 1) return;
    for (int b = first; b <= last; ++b) write(b, static_cast<std::size_t>(b - 1));
  };
  switch (kind_) {
    case PageGeneratorKind::SectionModulus: {
      static constexpr int columns[] = {PropModulusAbove, PropModulusUnder, PropMaxTension,
                                        PropMaxCompression};
      static constexpr int refusals[] = {1252, 1253, 1254, 1255};
      // Each value is judged on its own, so a refused one leaves its column unchanged while the
      // others are still stored.
      for (int i = 0; i < 4; ++i) {
        const double v = CellReal(Values[static_cast<std::size_t>(i)]);
        // The first three values may not be negative and the fourth, compression, may not be
        // positive. Zero passes and is stored, unlike in GenerationWindow::WriteBeam, where it
        // keeps the old limit.
        if (i < 3 ? v < 0.0 : v > 0.0) {
          refuse(refusals[i]);
          continue;
        }
        store([&](int, std::size_t ix) { p.PropertyRows[ix][static_cast<std::size_t>(columns[i])] = v; });
      }
      break;
    }
    case PageGeneratorKind::Shear: {
      const double shape = CellReal(Values[0]);
      if (shape < 0.0)
        refuse(965);
      else
        store([&](int, std::size_t ix) { p.PropertyRows[ix][PropShearFactor] = shape; });
      // Poisson's ratio is accepted from 0 to 0.5, both included, with its own message for each
      // side. It is handled even when the shape factor was refused.
      const double poisson = CellReal(Values[1]);
      if (poisson < 0.0)
        refuse(967);
      else if (poisson > 0.5)
        refuse(966);
      else
        store([&](int, std::size_t ix) { p.PropertyRows[ix][PropPoisson] = poisson; });
      break;
    }
    case PageGeneratorKind::Reinforcement: {
      static constexpr int refusals[] = {1134, 1135, 1136, 1137};
      for (int i = 0; i < 4; ++i) {
        const double v = CellReal(Values[static_cast<std::size_t>(i)]);
        if (v < 0.0) {
          refuse(refusals[i]);
          continue;
        }
        // Value i goes to column i + 1, so column 0 is not touched. Prismatic beams inside the
        // range are skipped without a message.
        store([&](int b, std::size_t ix) {
          if (!p.Prismatic[static_cast<std::size_t>(b)])
            p.ReinforcementRows[ix][static_cast<std::size_t>(i + 1)] = v;
        });
      }
      break;
    }
  }
  // Runs after refusals too, because other values may have been stored. The refresh comes before
  // the close, and a callback that is not set is skipped.
  if (onRefresh) onRefresh(Page());
  if (onClose) onClose();
}

// Leaves without storing or refreshing anything.
void PageGenerator::CloseGenerator() {
  if (onClose) onClose();
}

}  // namespace quorv
