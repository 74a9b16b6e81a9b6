/*
 * Turns an already calculated polygon section into its report file. WriteSectionReport derives the
 * name, fills the frame with dimension, units, format and date, and opens the file;
 * WriteSectionReportLines then sends the body through one SectionReportWriter, which adds the rich
 * text codes or, in plain text, none. The order of the calls matters, because a continued line
 * takes its look from the last styled one. Values are printed as stored, without unit conversion;
 * only the centroid gets an offset added.
 */
#include "sections/polygon_section_report.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "jobfile/job_file_errors.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "model/user_interface.h"
#include "sections/polygon_section_file.h"

namespace quorv {

namespace {

// The report has a colour table of its own: black 0, red 1, green 2, blue 3.
enum ReportColour { Black = 0, Red = 1 };
// The values are positions in ReportFontTable and end up in the \f code, so 3 must stay Courier
// New and 4 Times New Roman there.
enum ReportFont { CourierNew = 3, TimesNewRoman = 4 };

// The first brace stays open past this string: all later output lies inside that group, so the
// trailer has to come last.
constexpr const char* ReportFontTable =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil Symbol;}"
    "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New Roman;}"
    "{\\f5\\fnil Arial;}}";
constexpr const char* ReportColourTable =
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
    "\\red0\\green0\\blue255;}";

// Keeps references to the file and the frame, so both must outlive the writer. Text is written as
// given; whatever the user typed has to pass through User first.
class SectionReportWriter {
 public:
  SectionReportWriter(OutputTextFile& f, const SectionReportFrame& frame) : f_(f), frame_(frame) {}

  // A line in a new character style.
  void Styled(ReportFont font, int size, ReportColour colour, bool bold, bool italic,
              bool underline, const std::string& text) {
    std::string lead;
    if (frame_.Rtf) {
      // \plain drops the attributes of the line before, so bold or underline can't leak into this
      // one. \fs counts half points, hence the doubling: size 10 gives \fs20, and a bold Courier
      // line starts "\par \plain\f3\fs20\cf0\b ".
      lead = "\\par \\plain\\f" + std::to_string(font) + "\\fs" + std::to_string(2 * size) +
             "\\cf" + std::to_string(colour);
      if (bold) lead += "\\b";
      if (italic) lead += "\\i";
      if (underline) lead += "\\ul";
      // The blank ends the last control word; without it, text starting with a letter or digit
      // would be read as part of the code.
      lead += " ";
    }
    f_.WriteLine(lead + text);
  }
  void Courier(const std::string& text, bool bold = false, bool italic = false) {
    Styled(CourierNew, 10, Black, bold, italic, false, text);
  }
  // Bold in every case; only italic and underline are the caller's choice.
  void Times(int size, bool italic, bool underline, const std::string& text) {
    Styled(TimesNewRoman, size, Black, true, italic, underline, text);
  }
  // A line that continues in the style of the line before.
  void Line(const std::string& text = {}) { f_.WriteLine((frame_.Rtf ? "\\par " : "") + text); }
  // Text of the user: escaped in rich text, unchanged in plain text.
  std::string User(const std::string& text) const {
    return frame_.Rtf ? RtfEscape(text) : text;
  }

 private:
  OutputTextFile& f_;
  const SectionReportFrame& frame_;
};

std::string Fixed(double x, int width) { return FormatFixed(x, width, 3); }
std::string Sci(double x) { return FormatFloat(x, FloatFmtE5); }

std::string Bracketed(const std::string& unit, const char* power) {
  return "[" + unit + power + "]";
}

// Pads but never cuts: "[mm3]" to 9 gets four blanks, while a longer string comes back unchanged.
std::string PaddedTo(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Points count from 1: element 0 is skipped, so the array needs count + 1 elements. A count of 0
// leaves just the heading.
void PointTable(SectionReportWriter& w, const SectionReportFrame& frame, const std::string& unit,
                const PolygonPoint* points, int count) {
  w.Courier(Text(frame.Is3D ? 3971 : 3970));
  const std::string u = Bracketed(unit, "");
  w.Line(" [-]         " + PaddedTo(u, 15) + u);
  w.Line("-------------------------------------");
  for (int i = 1; i <= count; ++i)
    w.Line(FormatInt(i, 4) + "    " + Fixed(points[i].X, 9) + "       " + Fixed(points[i].Y, 9));
  w.Line();
}

// An exact comparison with the marker 1e35 in either sign, so the marker must arrive here
// unrounded and unscaled.
bool Undetermined(double distance) { return std::abs(distance) == 1e35; }

}  // namespace

std::string SectionReportFileName(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.find_last_of("/\\");
  // The point must follow the last slash, or a folder such as "a.b/beam" would be cut. "beam.pol"
  // has 8 - 4 = 4 characters from the point and becomes "beam.DSU"; "beam.json" has 5 and becomes
  // "beam.json.DSU".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                            fileName.size() - dot <= 4;
  return (hasExtension ? fileName.substr(0, dot) : fileName) + ".DSU";
}

std::string SectionLengthUnit(const TUnitSystem& units) {
  if (units.ISO_units) return units.UnitNo == 2 || units.UnitNo == 4 ? "mm" : "m";
  switch (units.UnitNo) {
    case 2:
    case 5: return "ft";
    case 3:
    case 6: return "yd";
    default: return "in";
  }
}

void WriteSectionReportLines(OutputTextFile& f, const PolygonSection& section,
                             const SectionReportFrame& frame) {
  SectionReportWriter w(f, frame);
  const PolygonSectionStore& st = section.Store;
  const PolygonSectionResults& r = section.Results;
  const bool d3 = frame.Is3D;
  const std::string unit = SectionLengthUnit(frame.Units);
  const std::string length = Bracketed(unit, "");
  const std::string area = Bracketed(unit, "2");
  const std::string modulus = Bracketed(unit, "3");
  const std::string inertia = Bracketed(unit, "4");
  // Padding the unit to a fixed width keeps the equals signs in one column whether the unit is
  // "[m3]" or "[mm3]".
  const std::string firstSuffix = "   " + PaddedTo(modulus, 9) + "=";
  const std::string inertiaSuffix = "  " + PaddedTo(inertia, 9) + "=";

  if (frame.Rtf) {
    f.WriteLine(ReportFontTable);
    f.WriteLine(ReportColourTable);
  }
  w.Styled(TimesNewRoman, 12, Red, true, false, false, Text(3966));
  w.Line();
  w.Courier(Text(1761) + frame.Date);
  // The name is a full path, whose backslashes would act as control codes in rich text unless
  // escaped.
  w.Line(Text(1762) + w.User(frame.ReportName));
  w.Line();
  w.Times(12, true, true, Text(3967));
  // An empty line that also switches back from the underlined heading to Courier, which the
  // description lines then inherit.
  w.Courier("");
  for (const std::string& line : st.PolygonDescription) w.Line(w.User(line));
  w.Line();
  w.Courier(Text(3968), true);
  w.Line();
  w.Courier(Text(3969), true);
  // The clamp keeps a stored count that is negative or too large from reading outside the array.
  PointTable(w, frame, unit, st.PolygonPoints.data(), std::clamp(st.PolygonPointCount, 0, PolygonMaxPoints));
  for (int h = 1; h <= PolygonMaxHoles; ++h) {
    const int n = std::min(st.PolygonHoleCounts[h], PolygonMaxHolePoints);
    // Fewer than 3 points enclose no area. The hole keeps its own number in the heading, so the
    // printed numbers may have gaps.
    if (n < 3) continue;
    w.Courier(Text(3972) + std::to_string(h), true, true);
    w.Courier(Text(3973), true);
    PointTable(w, frame, unit, st.PolygonHoles[h].data(), n);
  }
  w.Line();
  w.Times(12, true, true, Text(3974));
  w.Line();
  w.Times(10, true, false, Text(3975));
  w.Line();
  w.Courier(Text(3976), true);
  // The tables above list the points of the store, while the calculation works on a shifted copy;
  // the offsets are added for the printed centroid only.
  w.Courier(Text(d3 ? 4313 : 3977) + length + " = " + Fixed(r.PolygonCentroidX + r.SectionValue, 9));
  w.Line(Text(3978) + length + " = " + Fixed(r.PolygonCentroidY + r.SectionValueY, 9));
  w.Line();
  if (r.PolygonAxesCoincide) {
    w.Line(Text(3979));
    w.Line(Text(3980));
  } else {
    w.Line(Text(d3 ? 4314 : 3981));
    w.Line(Text(3982) + Fixed(r.PolygonAngle, 8) + Text(3983));
  }
  w.Line();
  w.Courier(Text(3984), true);
  w.Courier(Text(3985) + "          " + area + " =" + Sci(r.PolygonArea));
  w.Line(Text(3986) + (d3 ? " Izz(I1)" : " I1   ") + inertia + " =" + Sci(r.PolygonI1));
  w.Line(Text(3986) + (d3 ? " Iyy(I2)" : " I2   ") + inertia + " =" + Sci(r.PolygonI2));

  // The four integers are text numbers. They follow no regular step between the sides, so each row
  // spells them out.
  struct Extreme {
    double distance, modulus;
    int undetermined, modulus2D, modulus3D, distanceText;
  };
  const Extreme extremes[] = {
      {r.PolygonTop, r.PolygonW1Top, 3987, 3989, 3990, 3991},
      {r.PolygonBottom, r.PolygonW1Bottom, 3992, 4002, 4011, 4012},
      {r.PolygonLeft, r.PolygonW2Left, 3993, 3994, 3995, 3996},
      {r.PolygonRight, r.PolygonW2Right, 3997, 3998, 3999, 4000},
  };
  for (const Extreme& e : extremes) {
    // With no determined distance the modulus is left out too, and two lines of text take the
    // place of the two values.
    if (Undetermined(e.distance)) {
      w.Line(Text(e.undetermined));
      w.Line(Text(3988));
    } else {
      w.Line(Text(d3 ? e.modulus3D : e.modulus2D) + modulus + " =" + Sci(e.modulus));
      w.Line(Text(e.distanceText) + length + "  =" + Sci(e.distance));
    }
  }
  w.Line();
  w.Line();
  w.Times(10, true, false, Text(4001));
  w.Line();
  w.Courier(Text(d3 ? 4013 : 4003) + firstSuffix + Sci(r.PolygonSx));
  w.Line(Text(4004) + firstSuffix + Sci(r.PolygonSy));
  w.Line(Text(d3 ? 4014 : 4005) + inertiaSuffix + Sci(r.PolygonIxx0));
  w.Line(Text(4006) + inertiaSuffix + Sci(r.PolygonIyy0));
  w.Line(Text(d3 ? 4015 : 4007) + inertiaSuffix + Sci(r.PolygonIxy0));
  w.Line();
  w.Line();
  w.Times(10, true, false, Text(4008));
  w.Line(Text(4009));
  w.Line(Text(4010));
  w.Line();
  // The same labels as in the block before, now with the Ixc, Iyc and Ixyc values; only the
  // headings tell the two blocks apart.
  w.Courier(Text(d3 ? 4014 : 4005) + inertiaSuffix + Sci(r.PolygonIxc));
  w.Line(Text(4006) + inertiaSuffix + Sci(r.PolygonIyc));
  w.Line(Text(d3 ? 4015 : 4007) + inertiaSuffix + Sci(r.PolygonIxyc));
  w.Line();
  w.Line(Text(1775));
  if (frame.Rtf) WriteRtfTrailer(f);
}

bool WriteSectionReport(PolygonSection& section, const Job& job, UserInterface& ui) {
  const std::string name = SectionReportFileName(section.PolygonFileName);
  // Never the current folder: the caller gives an absolute name.
  if (section.PolygonFileName.empty() || !std::filesystem::path(name).is_absolute()) return false;
  // Set before the file is created, so the section carries the report's name even if writing
  // fails. Repeating the call is harmless to the name, as ".DSU" is replaced by itself.
  section.PolygonFileName = name;
  SectionReportFrame frame;
  frame.Is3D = !job.Is2D();
  frame.Units = job.UnitSystem;
  frame.Rtf = AppSettings().RtfOutput;
  frame.Date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  frame.ReportName = name;
  OutputTextFile f;
  if (!f.Create(name)) {
    ShowSectionFileError(ui, Text(TextFileAccessError), name);
    return false;
  }
  try {
    WriteSectionReportLines(f, section, frame);
    // Closing inside the try lets a TextFileError raised at that point be reported like one from a
    // line.
    f.Close();
  } catch (const TextFileError& e) {
    ShowSectionFileError(ui, SystemErrorText(e.code()), name);
    return false;
  }
  return true;
}

}  // namespace quorv
