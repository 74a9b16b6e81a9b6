#include "sections/design_list_file.h"

#include <QFileInfo>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "jobfile/job_file_errors.h"
#include "jobfile/job_text_reader.h"
#include "jobfile/job_text_writer.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/settings.h"
#include "reports/report_text.h"

namespace quorv {

namespace {

constexpr int TextInvalidNumber = 9010;
constexpr int TextBeyondEnd = 9011;
constexpr int TextInFileLine = 9014;
constexpr int TextNegativeCount = 9017;
constexpr int TextCountTooLarge = 9019;
constexpr int TextOutputNotWritten = 9023;
// 65535 sections of a kilobyte each, more than any list holds.
constexpr std::uint64_t kMaxDesignListBytes = std::uint64_t{64} << 20;

std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }

// Job value = file value x factor.
struct Factors {
  double Area = 1.0, Inertia = 1.0, Modulus = 1.0, Dimension = 1.0;
};

// The factors from a file of the given system into the job's units.
Factors FileToJob(bool fileSI, const TUnitSystem& units) {
  Factors f;
  const std::string_view length = report::LengthToken(units);
  if (units.ISO_units) {
    if (!fileSI) {  // inches to metres first
      f = {6.4516e-4, 4.162314256e-7, 1.6387064e-5, 25.4};
      if (length == "mm") f.Area *= 1e6, f.Inertia *= 1e12, f.Modulus *= 1e9;
    } else if (length == "mm") {
      f = {100.0, 1e4, 1000.0, 1.0};
    } else {
      f = {1e-4, 1e-8, 1e-6, 1.0};
    }
    return f;
  }
  if (fileSI) f = {1 / 6.4516, 1 / 41.62314256, 1 / 16.387064, 1 / 25.4};
  if (length == "ft") f.Area /= 144.0, f.Inertia /= 20736.0, f.Modulus /= 1728.0;
  if (length == "yd") f.Area /= 1296.0, f.Inertia /= 1679616.0, f.Modulus /= 46656.0;
  return f;
}

template <class T>
T ItemAt(const std::vector<T>& v, std::size_t i) {
  return i < v.size() ? v[i] : T{};
}

// The Eurocode 3 families in the file's order, with their dimension fields.
using DimensionField = std::vector<double> TDesignListEC3Data::*;
using Flags = std::vector<bool> TDesignListEC3Data::*;
struct Family {
  Flags type;
  Flags strong;  // null: no strong-axis line
  std::string_view typeHeading, dimHeading, columns;
  std::vector<DimensionField> dims;
};

const std::vector<Family>& Families() {
  using D = TDesignListEC3Data;
  static const std::vector<Family> f = {
      {&D::RectangularSolid, &D::StrongRectangularSolid, "Type rectangular section",
       "Additional geometrical data Rectangular_massive section", "  Width    Height",
       {&D::RectWidth, &D::RectHeight}},
      {&D::IOrH, &D::StrongIOrH, "Type I_or_H section", "Additional geometrical data I_or_H section",
       "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
       {&D::IWidth, &D::IHeight, &D::IWebThickness, &D::IFlangeThickness, &D::IRootRadius}},
      {&D::RectangularHollow, &D::StrongRectangularHollow, "Type Rectangular_hollow section",
       "Additional geometrical data Rectangular_hollow section",
       "  Width    Height   WallThickness  Radius_Root",
       {&D::RHSWidth, &D::RHSHeight, &D::RHSThickness, &D::RHSRadius}},
      {&D::CircularHollow, nullptr, "Type Circular_hollow section",
       "Additional geometrical data circular hollow section", "  Wall thickness",
       {&D::CHSThickness}},
      {&D::UShape, &D::StrongUShape, "Type U_shaped section",
       "Additional geometrical data U_shaped section",
       "  Width    Height   Thickness_Web Thickness_Flange  Radius_Root",
       {&D::U1, &D::U2, &D::U3, &D::U4, &D::U5}}};
  return f;
}

// The dimension blocks are written in this order of the families.
constexpr std::array<std::size_t, 5> DimensionOrder{1, 2, 0, 3, 4};

// ---- Reading ---------------------------------------------------------------

struct ReadError : std::runtime_error {
  ReadError(int textNo, int line) : std::runtime_error(Text(textNo)), line(line) {}
  ReadError(std::string text, int line) : std::runtime_error(std::move(text)), line(line) {}
  int line;
};

class Lines {
 public:
  explicit Lines(std::string_view bytes) : in_(bytes) {}
  // The next line; a missing line is a short file.
  std::string Next() {
    if (in_.AtEnd()) throw ReadError(TextBeyondEnd, in_.LineNumber());
    line_ = in_.LineNumber();
    return in_.ReadLine();
  }
  bool AtEnd() const { return in_.AtEnd(); }
  int Line() const { return line_; }
  // How many lines are left at most.
  std::size_t LinesLeft() const { return in_.BytesLeft(); }

  std::vector<double> Reals(std::size_t count) {
    const std::string text = Next();
    std::vector<double> values;
    std::string_view rest = text;
    while (values.size() < count) {
      const std::size_t start = rest.find_first_not_of(" \t");
      if (start == std::string_view::npos) throw ReadError(TextInvalidNumber, line_);
      rest.remove_prefix(start);
      const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
      double v = 0.0;
      if (!ParseReal(rest.substr(0, end), v)) throw ReadError(TextInvalidNumber, line_);
      values.push_back(v);
      rest.remove_prefix(end);
    }
    return values;
  }
  bool Flag() { return TrimJobLine(Next()) == "Y"; }

 private:
  JobTextReader in_;
  int line_ = 0;
};

// After the last section the count gives: a name line followed by a line
// of `values` numbers is one more section, which no writer puts there; read
// on, it would be taken for a block heading and the rest of the list lost.
void RefuseRowsBeyondCount(const Lines& in, std::int32_t count, std::size_t values) {
  Lines ahead = in;
  if (ahead.AtEnd()) return;
  ahead.Next();
  const int line = ahead.Line();
  if (ahead.AtEnd()) return;
  try {
    ahead.Reals(values);
  } catch (const ReadError&) {
    return;
  }
  throw ReadError(FillText(TextMoreRowsThanCount, {FormatInt(count)}), line);
}

template <class T>
void AtLeast(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

// Where the reader stands among the blocks of a list: the trimmed line read
// last, nothing once the file has ended.
class BlockHeadings {
 public:
  explicit BlockHeadings(Lines& in) : in_(in) { Advance(); }
  void Advance() {
    end_ = in_.AtEnd();
    current_ = end_ ? std::string() : std::string(TrimJobLine(in_.Next()));
  }
  bool ItemAt(std::string_view heading) const { return !end_ && current_ == heading; }
  bool AtEnd() const { return end_; }

 private:
  Lines& in_;
  bool end_ = false;
  std::string current_;
};

// The list as read; the job takes it only when the whole file was read.
struct ReadList {
  TOntwerpOptie option;
  std::array<std::vector<double>, 2> timber;
  TStEig gammas;  // GammaM0..2 of an older file
  bool gammasRead = false;
};

void ReadListBytes(std::string_view bytes, const Job& job, ReadList& out, bool& fileSI) {
  Lines in(bytes);
  fileSI = TrimJobLine(in.Next()) == "SI_system";
  const Factors f = FileToJob(fileSI, job.UnitSystem);
  const bool otherSystem = fileSI != job.UnitSystem.ISO_units;
  const double dim = otherSystem ? f.Dimension : 1.0;
  TOntwerpOptie& d = out.option;
  TDesignListEC3Data& e = d.DesignListEC3Data;
  std::int32_t n = d.DesignListCount;
  const auto count = [&] { return Index(n); };

  BlockHeadings headings(in);
  const auto advance = [&] { headings.Advance(); };
  const auto at = [&](std::string_view heading) { return headings.ItemAt(heading); };
  const auto flags = [&](std::vector<bool>& v) {
    AtLeast(v, count() + 1);
    for (std::size_t k = 1; k <= count(); ++k) v[k] = in.Flag();
  };

  if (at("Number of design sections")) {
    const std::string text(TrimJobLine(in.Next()));
    std::int32_t value = 0;
    if (!ParseInt(text, value)) throw ReadError(TextInvalidNumber, in.Line());
    if (value < 0)
      throw ReadError(FillText(TextNegativeCount, {FormatInt(value)}), in.Line());
    if (Index(value) > in.LinesLeft())
      throw ReadError(FillText(TextCountTooLarge, {FormatInt(value)}), in.Line());
    n = d.DesignListCount = value;
    advance();
  }
  if (at("A  Ix  ModAbove  ModUnder  ModPlast/ModElast")) {
    d.DesignListNames.resize(count() + 1);
    d.DesignListProps2D.resize(count() + 1);
    AtLeast(d.DesignListActive, count() + 1);
    for (std::size_t k = 1; k <= count(); ++k) {
      d.DesignListNames[k] = in.Next();
      const std::vector<double> v = in.Reals(6);
      d.DesignListProps2D[k] = {v[0] * f.Area,    v[1] * f.Inertia, v[3] * f.Modulus,
                                v[4] * f.Modulus, v[5],             v[2] * f.Inertia};
    }
    RefuseRowsBeyondCount(in, n, 6);
    advance();
    // Every layout has blocks after the rows: a file that ends here was cut,
    // and its list would load with defaults for what is missing.
    if (headings.AtEnd()) throw ReadError(TextBeyondEnd, in.Line());
  }
  if (at("Section is active (Y/N")) {
    flags(d.DesignListActive);
    advance();
  }
  const auto typeBlocks = [&](std::size_t families) {
    for (std::size_t i = 0; i < families; ++i) {
      const Family& fam = Families()[i];
      if (!at(fam.typeHeading)) continue;
      flags(e.*fam.type);
      advance();
    }
  };
  if (at("Extra data Eurocode 3")) {
    advance();
    for (const Family& fam : Families()) AtLeast(e.*fam.type, count() + 1);
    typeBlocks(5);
    for (const std::size_t i : DimensionOrder) {
      const Family& fam = Families()[i];
      if (!at(fam.dimHeading)) continue;
      in.Next();  // the column headings
      const std::vector<bool>& typed = e.*fam.type;
      for (std::size_t k = 1; k <= count(); ++k) {
        if (!ItemAt(typed, k)) continue;
        const std::vector<double> v = in.Reals(fam.dims.size());
        for (std::size_t c = 0; c < fam.dims.size(); ++c) {
          AtLeast(e.*fam.dims[c], k + 1);
          (e.*fam.dims[c])[k] = v[c] * dim;
        }
        if (fam.strong) {
          AtLeast(e.*fam.strong, k + 1);
          (e.*fam.strong)[k] = in.Flag();
        }
      }
      advance();
    }
    // An older layout: the partial factors, then three of the type blocks.
    if (at("Partial material factors according Eurocode 3")) {
      const std::vector<double> g = in.Reals(3);
      out.gammas.GammaM0 = g[0], out.gammas.GammaM1 = g[1], out.gammas.GammaM2 = g[2];
      out.gammasRead = true;
      advance();
      typeBlocks(3);
    }
  }
  // Older dimension blocks: a row for every section, whatever its type.
  for (const std::size_t i : {std::size_t{1}, std::size_t{2}}) {
    const Family& fam = Families()[i];
    if (!at(fam.dimHeading)) continue;
    const std::string columns(TrimJobLine(in.Next()));
    if (columns == TrimJobLine(fam.columns)) {
      for (const DimensionField dims : fam.dims) AtLeast(e.*dims, count() + 1);
      for (std::size_t k = 1; k <= count(); ++k) {
        const std::vector<double> v = in.Reals(fam.dims.size());
        for (std::size_t c = 0; c < fam.dims.size(); ++c) (e.*fam.dims[c])[k] = v[c] * dim;
      }
    }
    advance();
  }
  if (at("Extra data Eurocode 5")) {
    for (auto& list : out.timber) list.assign(count(), 0.0);
    for (std::size_t k = 1; k <= count(); ++k) {
      const std::vector<double> v = in.Reals(2);
      out.timber[1][k - 1] = v[0];
      out.timber[0][k - 1] = v[1];
    }
    advance();
  }
  if (at("List of active sections")) flags(d.DesignListActive);
}

bool WriteDesignListBytes(const std::string& name, const std::string& bytes, UserInterface& ui);

// The grid shows a value in this form; what it holds is what it shows.
double AsDisplayed(double x, std::string_view pattern) {
  double shown = x;
  return ParseReal(FormatFloat(x, pattern), shown) ? shown : x;
}

}  // namespace

std::string DesignListFileBytes(const Job& job) {
  const TOntwerpOptie& d = job.DesignOption;
  const TDesignListEC3Data& e = d.DesignListEC3Data;
  const auto& timber = job.Buckling2D.DesignListTimberInertia;
  const bool si = job.UnitSystem.ISO_units;
  const Factors f = FileToJob(si, job.UnitSystem);
  const std::size_t n = Index(std::max(d.DesignListCount, 0));
  JobTextWriter out;
  out.Line(si ? "SI_system" : "IMPERIAL_system");
  out.Line("  Number of design sections");
  out.Line(FormatInt(d.DesignListCount));
  out.Line("  A  Ix  ModAbove  ModUnder  ModPlast/ModElast");
  for (std::size_t k = 1; k <= n; ++k) {
    const TDesignListProps2D p = ItemAt(d.DesignListProps2D, k);
    out.Line(ItemAt(d.DesignListNames, k));
    out.Line(RealsLine({p.Area / f.Area, p.Inertia / f.Inertia, p.InertiaOutOfPlane / f.Inertia,
                        p.ModulusAbove / f.Modulus, p.ModulusUnder / f.Modulus, p.WpWe}));
  }
  out.Line("  Section is active (Y/N");
  for (std::size_t k = 1; k <= n; ++k) out.Line(YesNo(ItemAt(d.DesignListActive, k)));
  out.Line("  Extra data Eurocode 3");
  for (const Family& fam : Families()) {
    out.Line(Indented(2, fam.typeHeading));
    for (std::size_t k = 1; k <= n; ++k) out.Line(FlagLine(4, ItemAt(e.*fam.type, k)));
  }
  for (const std::size_t i : DimensionOrder) {
    const Family& fam = Families()[i];
    out.Line(Indented(2, fam.dimHeading));
    out.Line(fam.columns);
    for (std::size_t k = 1; k <= n; ++k) {
      if (!ItemAt(e.*fam.type, k)) continue;
      std::string line;
      for (const DimensionField dims : fam.dims) {
        if (!line.empty()) line += ' ';
        line += FormatReal(ItemAt(e.*dims, k));
      }
      out.Line(line);
      if (fam.strong) out.Line(YesNo(ItemAt(e.*fam.strong, k)));
    }
  }
  out.Line("  Extra data Eurocode 5");
  for (std::size_t k = 1; k <= n; ++k)
    out.Line(RealsLine({ItemAt(timber[1], k - 1), ItemAt(timber[0], k - 1)}));
  out.Line("List of active sections");
  for (std::size_t k = 1; k <= n; ++k) out.Line(YesNo(ItemAt(d.DesignListActive, k)));
  return out.Bytes();
}

std::string DesignListSaveName(const std::string& chosen, std::string_view extension) {
  const QFileInfo info(QString::fromStdString(chosen));
  QString name = info.fileName();
  const qsizetype dot = name.indexOf('.', 1);
  if (dot > 0) name.truncate(dot);
  const QString folder = info.path();
  const QString file = name + QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
  if (chosen.find('/') == std::string::npos) return file.toStdString();
  return (folder + '/' + file).toStdString();
}

bool SaveDesignListFile(const std::string& chosen, const Job& job, UserInterface& ui) {
  return WriteDesignListBytes(DesignListSaveName(chosen), DesignListFileBytes(job), ui);
}

namespace {

// Asks before an existing file is replaced, then writes.
bool WriteDesignListBytes(const std::string& name, const std::string& bytes, UserInterface& ui) {
  if (!MayReplaceFile(ui, name)) return false;
  // The list goes to a temporary file beside the target, which replaces the
  // target only once every byte is on the disk.
  std::string reason;
  if (ReplaceFile(name, bytes, reason)) return true;
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, TextOutputNotWritten, FillText(TextOutputNotWritten, {name, reason}));
  return false;
}

// Runs one file reader: a read error becomes the error text with its file
// and line; a file in the other unit system is announced (2906/2907).
// A reader that sets `announce` false read a unit line it did not know and
// took the file as SI without a word.
template <class ReadFn>
bool ReadInJobUnits(ReadFn read, const std::string& fileName, const Job& job, UserInterface& ui,
                    std::string& errorText) {
  bool fileSI = true;
  bool announce = true;
  try {
    if (!read(fileSI, announce)) return false;
  } catch (const ReadError& error) {
    errorText = FillText(TextInFileLine, {error.what(), fileName, FormatInt(error.line)});
    return false;
  }
  if (announce && fileSI != job.UnitSystem.ISO_units)
    ui.Show(MessageKind::Information, fileSI ? 2906 : 2907, Text(fileSI ? 2906 : 2907));
  return true;
}

}  // namespace

bool ReadDesignListBytes(const std::string& bytes, const std::string& fileName, Job& job,
                         UserInterface& ui, std::string& errorText) {
  ReadList list;
  list.option = job.DesignOption;
  list.timber = job.Buckling2D.DesignListTimberInertia;
  const auto read = [&](bool& fileSI, bool&) {
    ReadListBytes(bytes, job, list, fileSI);
    return true;
  };
  if (!ReadInJobUnits(read, fileName, job, ui, errorText))
    return false;
  job.DesignOption = std::move(list.option);
  job.Buckling2D.DesignListTimberInertia = std::move(list.timber);
  if (list.gammasRead) {
    job.BeamProps.GammaM0 = list.gammas.GammaM0;
    job.BeamProps.GammaM1 = list.gammas.GammaM1;
    job.BeamProps.GammaM2 = list.gammas.GammaM2;
  }
  FinishDesignListLoad(job);
  return true;
}

namespace {

using BytesReader = bool (*)(const std::string&, const std::string&, Job&, UserInterface&,
                             std::string&);

// Reads a whole file through `read`; a file that cannot be opened or read
// gives its error inside 9014.
bool LoadWith(BytesReader read, const std::string& fileName, Job& job, UserInterface& ui) {
  const RegularFileRead file = ReadRegularFile(fileName, kMaxDesignListBytes);
  std::string errorText;
  if (!file.ok()) {
    errorText = file.Message(fileName, kMaxDesignListBytes);
    // "Cannot find the data file" names no file: say which list it was.
    if (errorText.find(fileName) == std::string::npos)
      errorText = FillText(TextInFileLine, {errorText, fileName, FormatInt(0)});
  } else {
    if (read(file.bytes, fileName, job, ui, errorText)) return true;
    // A file the reader passed over without an error (a 3D list under a
    // property heading of another kind) changes nothing and says nothing.
    if (errorText.empty()) return false;
  }
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, TextInFileLine, errorText);
  return false;
}

}  // namespace

bool LoadDesignListFile(const std::string& fileName, Job& job, UserInterface& ui) {
  return LoadWith(ReadDesignListBytes, fileName, job, ui);
}

namespace {

// What a section table of one family writes into the Eurocode 3 data of an
// entry: its type flag, its strong-axis flag (none for circular hollow
// sections) and its dimension fields with their places among the table's
// dimensions. A table of no known family gives rectangular solids.
struct TableFamilyFields {
  Flags type = &TDesignListEC3Data::RectangularSolid;
  Flags strong = &TDesignListEC3Data::StrongRectangularSolid;
  std::vector<std::pair<DimensionField, std::size_t>> dims = {{&TDesignListEC3Data::RectWidth, 0},
                                                    {&TDesignListEC3Data::RectHeight, 1}};
};

TableFamilyFields FieldsOfTableFamily(SectionFamily family) {
  using D = TDesignListEC3Data;
  TableFamilyFields f;
  switch (family) {
    case SectionFamily::IOrH:
      f.type = &D::IOrH, f.strong = &D::StrongIOrH;
      f.dims = {{&D::IWidth, 0}, {&D::IHeight, 1}, {&D::IWebThickness, 2},
                {&D::IFlangeThickness, 3}, {&D::IRootRadius, 4}};
      break;
    case SectionFamily::Channel:
      f.type = &D::UShape, f.strong = &D::StrongUShape;
      f.dims = {{&D::U1, 0}, {&D::U2, 1}, {&D::U3, 2}, {&D::U4, 3}, {&D::U5, 4}};
      break;
    case SectionFamily::RectangularHollow:
      f.type = &D::RectangularHollow, f.strong = &D::StrongRectangularHollow;
      f.dims = {{&D::RHSWidth, 0}, {&D::RHSHeight, 1}, {&D::RHSThickness, 2}, {&D::RHSRadius, 4}};
      break;
    case SectionFamily::CircularHollow:
      f.type = &D::CircularHollow, f.strong = nullptr;
      f.dims = {{&D::CHSThickness, 2}};
      break;
    case SectionFamily::Other: break;
  }
  return f;
}

// The family flags, the count, every entry active and the Eurocode 3 data
// of each section as its family gives them (the values are the caller's).
void TakeTableFamily(const SectionTable& table, TOntwerpOptie& d) {
  TDesignListEC3Data& e = d.DesignListEC3Data;
  const std::size_t n = table.sections.size();
  const TableFamilyFields fields = FieldsOfTableFamily(table.family);
  d.DesignListFamilyFlags = {table.family == SectionFamily::IOrH,
                             table.family == SectionFamily::RectangularHollow,
                             table.family == SectionFamily::CircularHollow,
                             table.family == SectionFamily::Channel,
                             table.family == SectionFamily::Other};
  d.DesignListCount = static_cast<std::int32_t>(n);
  d.DesignListNames.assign(n + 1, std::string());
  d.DesignListActive.assign(n + 1, true);
  d.DesignListActive[0] = false;
  for (const Family& fam : Families()) {
    AtLeast(e.*fam.type, n + 1);
    if (fam.strong) AtLeast(e.*fam.strong, n + 1);
    for (const DimensionField dim : fam.dims) AtLeast(e.*dim, n + 1);
  }
  for (std::size_t k = 1; k <= n; ++k) {
    const StandardSection& s = table.sections[k - 1];
    d.DesignListNames[k] = s.name;
    for (const Family& fam : Families()) (e.*fam.type)[k] = fam.type == fields.type;
    for (const auto& [field, place] : fields.dims) (e.*field)[k] = s.dims[place];
    if (fields.strong) (e.*fields.strong)[k] = true;
  }
}

}  // namespace

void DesignListFromSectionTable(const SectionTable& table, Job& job) {
  TOntwerpOptie& d = job.DesignOption;
  const std::size_t n = table.sections.size();
  TakeTableFamily(table, d);
  d.DesignListProps2D.assign(n + 1, TDesignListProps2D{});
  for (std::size_t k = 1; k <= n; ++k) {
    const StandardSection& s = table.sections[k - 1];
    double ratio = s.Wy > 0.0 && s.WplY > 0.0 ? s.WplY / s.Wy : 1.0;
    if (ratio < 1.0) ratio = 1.0;
    d.DesignListProps2D[k] = {s.A, s.Iy, s.Wy, s.Wy, ratio, s.Iz};
  }
  FinishDesignListLoad(job);
}

void DesignList3DFromSectionTable(const SectionTable& table, TOntwerpOptie& d) {
  const std::size_t n = table.sections.size();
  TakeTableFamily(table, d);
  d.DesignListProps3D.assign(n + 1, TDesignListProps3D{});
  for (std::size_t k = 1; k <= n; ++k) {
    const StandardSection& s = table.sections[k - 1];
    TDesignListProps3D& p = d.DesignListProps3D[k];
    p.Area = s.A;
    p.TorsionConstant = s.It;
    p.WarpingConstant = s.Iw;
    p.Iy = s.Iy;
    p.Iz = s.Iz;
    p.WyAbove = p.WyUnder = s.Wy;
    // Above: the modulus at the other edge (a channel's back of the web).
    p.WzAbove = s.secondWeakModulus;
    p.WzUnder = s.Wz;
    p.TorsionModulus = s.Wt;
    p.WpWeY = s.ratioY;
    p.WpWeZ = s.ratioZ;
  }
}

bool OpenDesignListCommand(FileChooser& chooser, Job& job, UserInterface& ui,
                           const std::string& folder) {
  FileDialogRequest request;
  request.title = Text(910);
  request.filter = Text(909);
  request.folder = folder;
  request.sectionPreview = true;
  request.sectionPreviewFilter = 2;
  const std::optional<std::string> path = chooser.ChooseOpenFile(request);
  if (!path) return false;
  // The chosen filter decides the reader, whatever the extension; a chooser
  // that cannot tell leaves it to the extension.
  const int filter = chooser.LastFilterIndex();
  const bool table =
      filter == 2 ||
      (filter == 0 &&
       QString::fromStdString(*path).endsWith(QStringLiteral(".Section"), Qt::CaseInsensitive));
  if (table) {
    const std::optional<SectionTable> table = ReadSectionTable(*path, job.UnitSystem, ui);
    if (!table) return false;
    DesignListFromSectionTable(*table, job);
    return true;
  }
  return LoadDesignListFile(*path, job, ui);
}

bool SaveDesignListCommand(FileChooser& chooser, const Job& job, UserInterface& ui,
                           const std::string& folder) {
  FileDialogRequest request;
  request.title = Text(915);
  request.filter = Text(914);
  request.folder = folder;
  request.defaultSuffix = "DesignList";
  const std::optional<std::string> path = chooser.ChooseSaveFile(request);
  if (!path) return false;
  return SaveDesignListFile(*path, job, ui);
}

void FinishDesignListLoad(Job& job) {
  TOntwerpOptie& d = job.DesignOption;
  const std::size_t n = Index(std::max(d.DesignListCount, 0));
  d.DesignListNames.resize(n + 1);
  d.DesignListProps2D.resize(n + 1);
  constexpr std::string_view Shown = " 0.00000E+00;-0.00000E+00";
  for (std::size_t k = 1; k <= n; ++k) {
    TDesignListProps2D& p = d.DesignListProps2D[k];
    for (double* v : {&p.Area, &p.Inertia, &p.ModulusAbove, &p.ModulusUnder})
      *v = AsDisplayed(*v, Shown);
    double ratio = p.WpWe;
    if (ParseReal(FormatFixed(p.WpWe, 6, 3), ratio)) p.WpWe = ratio;
  }
  const std::size_t beams = Index(std::max(job.BeamCount, 0));
  job.BeamProps.DesignChangeable.assign(beams + 1, true);
  if (!job.BeamProps.DesignChangeable.empty()) job.BeamProps.DesignChangeable[0] = false;
}

// ---- The 3D design list ----------------------------------------------------------

namespace {

constexpr std::string_view Heading3D =
    "Area ITorsion Warping I_Y_axis I_Z_axis Mod_Y_axisAbove Mod_Y_axisUnder Mod_Z_axisAbove "
    "Mod_Z_axisUnder ModTorsion Mod_Plas_Elas_Y_axis Mod_Plas_Elas_Z_axis";
constexpr std::string_view UType3D = "Type U-shaped section";
constexpr std::string_view UDimensions3D = "Additional geometrical U-shaped section";
constexpr std::size_t UFamily = 4;
constexpr std::string_view ActiveHeading3D = "List of active sections";

// Job warping constant = file value x this (dm6 in SI files, in6 in
// imperial files).
double WarpingFileToJob(bool fileSI, const TUnitSystem& units) {
  const std::string_view length = report::LengthToken(units);
  if (units.ISO_units) {
    const double toMetres = fileSI ? 1e-6 : 2.685358665e-10;
    return length == "mm" ? toMetres * 1e18 : toMetres;
  }
  const double toInches = fileSI ? 3723.897343 : 1.0;
  if (length == "ft") return toInches / 2985984.0;
  if (length == "yd") return toInches / 2176782336.0;
  return toInches;
}

std::string_view TypeHeading3D(std::size_t family) {
  return family == UFamily ? UType3D : Families()[family].typeHeading;
}

// The twelve values of an entry in file order, in file units. The Z moduli
// stand under before above, although the heading names them the other way:
// the files have always been so.
std::array<double, 12> FileValues3D(const TDesignListProps3D& p, const Factors& f, double warping) {
  return {p.Area / f.Area,       p.TorsionConstant / f.Inertia, p.WarpingConstant / warping,
          p.Iy / f.Inertia,      p.Iz / f.Inertia,              p.WyAbove / f.Modulus,
          p.WyUnder / f.Modulus, p.WzUnder / f.Modulus,         p.WzAbove / f.Modulus,
          p.TorsionModulus / f.Modulus, p.WpWeY,                p.WpWeZ};
}

TDesignListProps3D JobValues3D(const std::vector<double>& v, const Factors& f, double warping) {
  TDesignListProps3D p;
  p.Area = v[0] * f.Area;
  p.TorsionConstant = v[1] * f.Inertia;
  p.WarpingConstant = v[2] * warping;
  p.Iy = v[3] * f.Inertia;
  p.Iz = v[4] * f.Inertia;
  p.WyAbove = v[5] * f.Modulus;
  p.WyUnder = v[6] * f.Modulus;
  p.WzUnder = v[7] * f.Modulus;
  p.WzAbove = v[8] * f.Modulus;
  p.TorsionModulus = v[9] * f.Modulus;
  p.WpWeY = v.size() > 10 ? v[10] : 1.0;
  p.WpWeZ = v.size() > 11 ? v[11] : 1.0;
  return p;
}

// Every Eurocode 3 array of the list sized to `size` entries, filled with
// no type and no dimension.
void ClearEC3Data(TDesignListEC3Data& e, std::size_t size) {
  e = TDesignListEC3Data{};
  for (const Family& fam : Families()) {
    (e.*fam.type).assign(size, false);
    if (fam.strong) (e.*fam.strong).assign(size, false);
    for (const DimensionField dims : fam.dims) (e.*dims).assign(size, 0.0);
  }
}

// The unit line of a 3D list: "SI_system" and "IMPERIAL_system" say the
// file's system; any other text is SI, read without a message.
void Units3D(std::string_view line, bool& fileSI, bool& announce) {
  const std::string_view unit = TrimJobLine(line);
  fileSI = unit != "IMPERIAL_system";
  announce = unit == "SI_system" || unit == "IMPERIAL_system";
}

// False when the list was passed over: a property heading of another kind.
bool Read3D(std::string_view bytes, const Job& job, TOntwerpOptie& d, bool& fileSI,
            bool& announce) {
  Lines in(bytes);
  Units3D(in.Next(), fileSI, announce);
  const Factors f = FileToJob(fileSI, job.UnitSystem);
  const double warping = WarpingFileToJob(fileSI, job.UnitSystem);
  const double dim = fileSI != job.UnitSystem.ISO_units ? f.Dimension : 1.0;
  TDesignListEC3Data& e = d.DesignListEC3Data;

  if (in.AtEnd()) return true;
  std::string first = in.Next();
  if (TrimJobLine(first) != "Number of design sections") {
    // The older layout: a description and ten values per section up to the
    // end of the file; ratios 1.0, every section active, and no code-check
    // data, so that no entry keeps the type of the list it replaces.
    std::vector<std::string> names;
    std::vector<TDesignListProps3D> props;
    for (;;) {
      names.push_back(first);
      props.push_back(JobValues3D(in.Reals(10), f, warping));
      if (in.AtEnd()) break;
      first = in.Next();
      if (TrimJobLine(first).empty() && in.AtEnd()) break;
    }
    const std::size_t n = names.size();
    d.DesignListCount = static_cast<std::int32_t>(n);
    d.DesignListNames.assign(n + 1, std::string());
    d.DesignListProps3D.assign(n + 1, TDesignListProps3D{});
    for (std::size_t k = 1; k <= n; ++k) {
      d.DesignListNames[k] = names[k - 1];
      d.DesignListProps3D[k] = props[k - 1];
    }
    d.DesignListActive.assign(n + 1, true);
    d.DesignListActive[0] = false;
    ClearEC3Data(e, n + 1);
    return true;
  }
  const std::string text(TrimJobLine(in.Next()));
  std::int32_t n = 0;
  if (!ParseInt(text, n)) throw ReadError(TextInvalidNumber, in.Line());
  if (n < 0) throw ReadError(FillText(TextNegativeCount, {FormatInt(n)}), in.Line());
  if (Index(n) > in.LinesLeft())
    throw ReadError(FillText(TextCountTooLarge, {FormatInt(n)}), in.Line());
  const std::size_t count = Index(n);

  BlockHeadings headings(in);
  const auto advance = [&] { headings.Advance(); };
  const auto at = [&](std::string_view heading) { return headings.ItemAt(heading); };
  // A list of another kind of values: the list stays as it is.
  if (!at(Heading3D)) return false;

  d.DesignListCount = n;
  // Every list the count covers exists, whichever blocks follow; each entry
  // read takes part until the file's active list says otherwise.
  d.DesignListActive.assign(count + 1, true);
  d.DesignListActive[0] = false;
  d.DesignListNames.resize(count + 1);
  d.DesignListProps3D.resize(count + 1);
  for (const Family& fam : Families()) AtLeast(e.*fam.type, count + 1);
  for (std::size_t k = 1; k <= count; ++k) {
    d.DesignListNames[k] = in.Next();
    d.DesignListProps3D[k] = JobValues3D(in.Reals(12), f, warping);
  }
  RefuseRowsBeyondCount(in, n, 12);
  advance();
  if (headings.AtEnd()) throw ReadError(TextBeyondEnd, in.Line());
  if (at("Extra data Eurocode 3")) {
    advance();
    for (std::size_t i = 0; i < Families().size(); ++i) {
      std::vector<bool>& flags = e.*Families()[i].type;
      if (!at(TypeHeading3D(i))) continue;
      for (std::size_t k = 1; k <= count; ++k) flags[k] = in.Flag();
      advance();
    }
    for (const std::size_t i : DimensionOrder) {
      const Family& fam = Families()[i];
      if (!at(i == UFamily ? UDimensions3D : fam.dimHeading)) continue;
      in.Next();  // the column headings
      // The U rows go with the I-or-H flag: the files have always been so.
      const std::vector<bool> typed = i == UFamily ? e.IOrH : e.*fam.type;
      for (std::size_t k = 1; k <= count; ++k) {
        if (!ItemAt(typed, k)) continue;
        const std::vector<double> v = in.Reals(fam.dims.size());
        for (std::size_t c = 0; c < fam.dims.size(); ++c) {
          AtLeast(e.*fam.dims[c], k + 1);
          (e.*fam.dims[c])[k] = v[c] * dim;
        }
      }
      advance();
    }
  }
  if (at(ActiveHeading3D))
    for (std::size_t k = 1; k <= count; ++k) d.DesignListActive[k] = in.Flag();
  return true;
}

}  // namespace

std::string DesignList3DFileBytes(const TOntwerpOptie& d, const TUnitSystem& units) {
  const TDesignListEC3Data& e = d.DesignListEC3Data;
  const bool si = units.ISO_units;
  const Factors f = FileToJob(si, units);
  const double warping = WarpingFileToJob(si, units);
  const std::size_t n = Index(std::max(d.DesignListCount, 0));
  JobTextWriter out;
  out.Line(si ? "SI_system" : "IMPERIAL_system");
  out.Line("Number of design sections");
  out.Line(FormatInt(d.DesignListCount));
  out.Line(Heading3D);
  for (std::size_t k = 1; k <= n; ++k) {
    out.Line(ItemAt(d.DesignListNames, k));
    std::string line;
    for (const double v : FileValues3D(ItemAt(d.DesignListProps3D, k), f, warping)) {
      if (!line.empty()) line += ' ';
      line += FormatReal(v);
    }
    out.Line(line);
  }
  out.Line("  Extra data Eurocode 3");
  for (std::size_t i = 0; i < Families().size(); ++i) {
    out.Line(Indented(2, TypeHeading3D(i)));
    for (std::size_t k = 1; k <= n; ++k) out.Line(FlagLine(4, ItemAt(e.*Families()[i].type, k)));
  }
  for (const std::size_t i : DimensionOrder) {
    const Family& fam = Families()[i];
    out.Line(Indented(2, i == UFamily ? UDimensions3D : fam.dimHeading));
    out.Line(fam.columns);
    const std::vector<bool>& typed = i == UFamily ? e.IOrH : e.*fam.type;
    for (std::size_t k = 1; k <= n; ++k) {
      if (!ItemAt(typed, k)) continue;
      std::string line;
      for (const DimensionField dims : fam.dims) {
        if (!line.empty()) line += ' ';
        line += FormatReal(ItemAt(e.*dims, k));
      }
      out.Line(line);
    }
  }
  // Which sections take part: without this block a loaded list would bring
  // every section back active.
  out.Line(ActiveHeading3D);
  for (std::size_t k = 1; k <= n; ++k) out.Line(YesNo(ItemAt(d.DesignListActive, k)));
  return out.Bytes();
}

std::string DesignList3DFileBytes(const Job& job) {
  return DesignList3DFileBytes(job.DesignOption, job.UnitSystem);
}

bool ReadDesignList3DBytes(const std::string& bytes, const std::string& fileName, Job& job,
                           UserInterface& ui, std::string& errorText) {
  TOntwerpOptie list = job.DesignOption;
  const auto read = [&](bool& fileSI, bool& announce) {
    return Read3D(bytes, job, list, fileSI, announce);
  };
  if (!ReadInJobUnits(read, fileName, job, ui, errorText)) return false;
  job.DesignOption = std::move(list);
  return true;
}

bool LoadDesignList3DFile(const std::string& fileName, Job& job, UserInterface& ui) {
  return LoadWith(ReadDesignList3DBytes, fileName, job, ui);
}

bool SaveDesignList3DFile(const std::string& chosen, const TOntwerpOptie& list,
                          const TUnitSystem& units, UserInterface& ui) {
  return WriteDesignListBytes(DesignListSaveName(chosen, ".DesignList3D"),
                              DesignList3DFileBytes(list, units), ui);
}

bool SaveDesignList3DFile(const std::string& chosen, const Job& job, UserInterface& ui) {
  return SaveDesignList3DFile(chosen, job.DesignOption, job.UnitSystem, ui);
}

}  // namespace quorv
