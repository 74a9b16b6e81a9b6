// The section table of the 3D job file, and "&SetUpsPlotLayout",
// "&EarthQuake_data", "&SetUps" and "&NodalCoordinates".
#include <array>
#include <string>

#include "jobfile/job_sections_2d.h"
#include "jobfile/job_sections_3d.h"
#include "jobfile/job_sections_shared.h"
#include "model/cp1252.h"
#include "model/number_format.h"

namespace quorv {

// Gives the fixed table that ties each section keyword of the 3D job file to the function that
// reads it and the one that writes it, and holds those functions for the plot layout, the
// earthquake data, the set-ups and the node coordinates. Reader and writer of a section each list
// its lines for themselves, so a change in one needs the same change in the other. The node and
// beam counts taken by ReadSetUps3D size the node and beam tables. The job3d helpers change
// between UTF-8 text and the Windows-1252 bytes in which single-character codes are kept.
std::span<const JobSection> JobSections3D() {
  // Static, so the span stays valid after the return. The 16 has to follow the list: a longer list
  // does not compile, while a shorter one would be filled up with empty entries.
  static constexpr std::array<JobSection, 16> sections{{
      {"&HeaderText", ReadHeaderTextSection, WriteHeaderTextSection},
      {"&SetUpsPlotLayout", ReadPlotLayout3D, WritePlotLayout3D},
      {"&EarthQuake_data", ReadEarthquake3D, WriteEarthquake3D},
      {"&SetUps", ReadSetUps3D, WriteSetUps3D, true},
      {"&LoadCases", ReadLoadCases, WriteLoadCases, true},
      {"&NodalCoordinates", ReadNodalCoordinates3D, WriteNodalCoordinates3D},
      {"&BeamConnections", ReadBeamConnections, WriteBeamConnections},
      {"&BeamProperties", ReadBeamProperties3D, WriteBeamProperties3D},
      {"&Supports/PrescribedDisplacements", ReadSupports3D, WriteSupports3D},
      {"&KindOfBeamConnections", ReadHingeCodes3D, WriteHingeCodes3D},
      {"&EccentricConnections", ReadEccentricities3D, WriteEccentricities3D},
      {"&NodalLoads", ReadNodalLoads3D, WriteNodalLoads3D},
      {"&BeamLoads", ReadBeamLoads3D, WriteBeamLoads3D},
      {"&SpringSupportedNodes", ReadSpringNodes3D, WriteSpringNodes3D},
      {"&SpringSupportedBeams", ReadSpringBeams3D, WriteSpringBeams3D},
      {"&Graphical Setup", ReadGraphicalSetup3D, WriteGraphicalSetup3D},
  }};
  return sections;
}

namespace job3d {

// Gives text in which one character is one byte, so that a code can be picked by its column. Plain
// ASCII is the same in both encodings and is only copied; a byte of 0x80 or more has the whole
// line converted, as with "é", which is two bytes in UTF-8 and the one byte 0xE9 in Windows-1252.
std::string FileBytes(std::string_view utf8Line) {
  for (const char c : utf8Line) {
    if (static_cast<unsigned char>(c) >= 0x80) return Utf8ToCp1252(utf8Line);
  }
  return std::string(utf8Line);
}

// Converts only when the first character is not ASCII, where front() alone would give just the
// first part of a longer UTF-8 sequence. An empty line gives the zero character.
char FirstByte(std::string_view utf8Line) {
  if (utf8Line.empty()) return '\0';
  if (static_cast<unsigned char>(utf8Line.front()) < 0x80) return utf8Line.front();
  const std::string bytes = Utf8ToCp1252(utf8Line);
  return bytes.empty() ? '\0' : bytes.front();
}

// The way back from FirstByte. The zero character gives a string of length 1, not an empty one, so
// callers with unset codes have to replace them first.
std::string CharText(char c) {
  if (static_cast<unsigned char>(c) < 0x80) return std::string(1, c);
  return Cp1252ToUtf8(std::string_view(&c, 1));
}

}  // namespace job3d

using job3d::OneZero;

namespace {

constexpr std::string_view kScaleKeyword = "Scale Section Height";
constexpr std::string_view kUserSpectrumType1 =
    "User defined parameters Type 1 elastic response spectra";
constexpr std::string_view kUserSpectrumType2 =
    "User defined parameters Type 2 elastic response spectra";
constexpr std::string_view kCoordinatesHeading3D =
    "X-Coordinates             Y-Coordinates            Z-Coordinates";

// No count stands in the file: the table type fixes the number of rows, and each row is closed by
// its line end.
void ReadSpectrum(JobTextReader& text, TSpectrumTable& table) {
  for (TSpectrumRow& row : table) {
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = text.ReadReal();
    text.SkipLine();
  }
}

void WriteSpectrum(JobTextWriter& out, const TSpectrumTable& table) {
  for (const TSpectrumRow& row : table) out.Line(RealsLine({row[0], row[1], row[2], row[3]}));
}

}  // namespace

// ---- &SetUpsPlotLayout ------------------------------------------------------------------
// Read once, line by line, all in column 1.

void ReadPlotLayout3D(JobSectionReader& in, Job& job, ProgramState& state) {
  JobTextReader& text = in.text();
  TPlotLayout3D& layout = job.PlotLayout3D;
  layout.ViewStateFlag = in.ReadIntLine() == 1;
  layout.EyeAngle = text.ReadReal();
  layout.Zoom = text.ReadReal();
  layout.PanX = text.ReadReal();
  // The last value of a line goes through ReadRealLine, which also leaves the line, so the next
  // read starts on a new one.
  layout.PanY = in.ReadRealLine();
  for (double& v : layout.RotationVector) v = text.ReadReal();
  for (double& v : layout.EyePoint) v = text.ReadReal();
  for (double& v : layout.ViewPoint) v = text.ReadReal();
  text.SkipLine();
  layout.ScrollRangeH = text.ReadInt();
  layout.ScrollRangeV = text.ReadInt();
  layout.PictureWidth = text.ReadInt();
  layout.PictureHeight = in.ReadIntLine();
  // The scale is optional. Without its keyword the line read here is taken to be the section's end
  // and SectionHeightScale keeps its value; with it, one more line has to be read to get past that
  // end.
  if (TrimJobLine(text.ReadLine()) == kScaleKeyword) {
    layout.SectionHeightScale = in.ReadRealLine();
    text.ReadLine();  // the section's "&End", not examined
  }
  // Set last, so that an exception while reading leaves both flags as they were.
  state.Display.PlotLayoutRead = true;
  state.PlotLayoutStored = true;
}

// Must keep the reader's division into lines of 1, 4, 9 and 4 values, as only their position tells
// these 18 values apart; the scale alone has a keyword.
void WritePlotLayout3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const TPlotLayout3D& l = job.PlotLayout3D;
  out.Line(OneZero(l.ViewStateFlag));
  out.Line(RealsLine({l.EyeAngle, l.Zoom, l.PanX, l.PanY}));
  out.Line(
      RealsLine({l.RotationVector[0], l.RotationVector[1], l.RotationVector[2], l.EyePoint[0],
                 l.EyePoint[1], l.EyePoint[2], l.ViewPoint[0], l.ViewPoint[1], l.ViewPoint[2]}));
  out.Line(FormatInt(l.ScrollRangeH) + " " + FormatInt(l.ScrollRangeV) + " " +
           FormatInt(l.PictureWidth) + " " + FormatInt(l.PictureHeight));
  out.Line(kScaleKeyword);
  out.Line(FormatReal(l.SectionHeightScale));
}

// ---- &EarthQuake_data ----------------------------------------------------------------------
// One keyword per pass, so the keywords may stand in any order; a missing
// one keeps the recommended value clearing gave it.

void ReadEarthquake3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  TAardbeving& quake = job.Earthquake;
  // The branches take their value and go no further; reaching the next keyword is left to
  // RepeatPasses.
  in.RepeatPasses([&] {
    if (in.CurrentIs("SwitchedON")) {
      quake.SwitchedOn = in.ReadOneZeroLine();
    } else if (in.CurrentIs("Spectrum_Type")) {
      quake.SpectrumType = static_cast<std::uint8_t>(in.ReadIntLine());
    } else if (in.CurrentIs("Ground_Type")) {
      // The letter as it stands in column 1: "   B" gives a blank.
      const std::string value = text.ReadLine();
      // An empty line keeps the ground type the job has.
      if (!value.empty()) quake.GroundType = job3d::FirstByte(value);
    } else if (in.CurrentIs("Behaviour_factor")) {
      quake.BehaviourFactor = in.ReadRealLine();
    } else if (in.CurrentIs("Importance_factor")) {
      quake.ImportanceFactor = in.ReadRealLine();
    } else if (in.CurrentIs("Peak_acceleration")) {
      quake.PeakAcceleration = in.ReadRealLine();
    } else if (in.CurrentIs("Lower_Bound_Value")) {
      quake.LowerBound = in.ReadRealLine();
    } else if (in.CurrentIs("Number_Eigenmodus")) {
      quake.ModeCount = in.ReadIntLine();
    } else if (in.CurrentIs("Max_Number_Eigenfrequencies")) {
      quake.MaxEigenfrequencies = in.ReadIntLine();
    } else if (in.CurrentIs("Extended_output")) {
      quake.ExtendedOutput = in.ReadOneZeroLine();
    } else if (in.CurrentIs(kUserSpectrumType1)) {
      ReadSpectrum(text, quake.UserSpectrumType1);
    } else if (in.CurrentIs(kUserSpectrumType2)) {
      ReadSpectrum(text, quake.UserSpectrumType2);
    }
  });
}

void WriteEarthquake3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const TAardbeving& q = job.Earthquake;
  out.Line("  SwitchedON");
  out.Line(OneZero(q.SwitchedOn));
  out.Line("  Spectrum_Type");
  out.Line(FormatInt(q.SpectrumType));
  out.Line("  Ground_Type");
  out.Line(job3d::CharText(q.GroundType));
  out.Line("  Behaviour_factor");
  out.Line(FormatReal(q.BehaviourFactor));
  out.Line("  Importance_factor");
  out.Line(FormatReal(q.ImportanceFactor));
  out.Line("  Peak_acceleration");
  out.Line(FormatReal(q.PeakAcceleration));
  out.Line("  Lower_Bound_Value");
  out.Line(FormatReal(q.LowerBound));
  out.Line("  Number_Eigenmodus");
  out.Line(FormatInt(q.ModeCount));
  out.Line("  Max_Number_Eigenfrequencies");
  out.Line(FormatInt(q.MaxEigenfrequencies));
  out.Line("  Extended_output");
  out.Line(OneZero(q.ExtendedOutput));
  out.Line(kUserSpectrumType1);
  WriteSpectrum(out, q.UserSpectrumType1);
  out.Line(kUserSpectrumType2);
  WriteSpectrum(out, q.UserSpectrumType2);
}

// ---- &SetUps -----------------------------------------------------------------------------------

void ReadSetUps3D(JobSectionReader& in, Job& job, ProgramState& state) {
  JobTextReader& text = in.text();
  // A block that matches holds the next line at once, so the keywords from "ViewDirectionChanged"
  // on are taken in one pass when they stand in the written order; in another order they are met
  // in a later pass.
  in.RepeatPasses([&] {
    ReadNodeAndBeamCounts(in, job);
    ReadUnitLines(in, job);
    if (in.CurrentIs("ViewDirectionChanged")) {
      state.Display.ViewDirectionChanged = in.ReadYesNoLine();
      in.NextLine();
    }
    if (in.CurrentIs("WhichFrameMode")) {
      // Read past, not used: whatever it says, the job read is a 3D job.
      text.ReadLine();
      in.NextLine();
    }
    if (in.CurrentIs("Statical calculation")) {
      // Together with the earthquake switch this decides whether &BeamProperties carries node
      // masses.
      job.StaticCalculation3D = in.ReadOneZeroLine();
      in.NextLine();
    }
    if (in.CurrentIs("Lumped mass matrix")) {
      job.LumpedMassMatrix = in.ReadOneZeroLine();
      in.NextLine();
    }
  });
}

void WriteSetUps3D(JobTextWriter& out, Job& job, const ProgramState& state) {
  WriteNodeAndBeamCounts(out, job);
  WriteUnitLines(out, job);
  // Nothing of this table is written here; it is only brought to the beam count.
  job.BeamPlotState3D.resize(RowsOf(job.BeamCount));
  out.Line("  ViewDirectionChanged");
  out.Line(FlagLine(3, state.Display.ViewDirectionChanged));
  out.Line("  WhichFrameMode");
  out.Line(Indented(3, FrameMode3D));
  out.Line("  Statical calculation");
  out.Line("   " + OneZero(job.StaticCalculation3D));
  out.Line("  Lumped mass matrix");
  out.Line("   " + OneZero(job.LumpedMassMatrix));
}

// ---- &NodalCoordinates ----------------------------------------------------------------------

void ReadNodalCoordinates3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  in.RepeatPasses([&] {
    if (!in.CurrentIs(kCoordinatesHeading3D)) return;
    // NodeCount has to be known by now. The first row goes to index 0, whereas NodeSupports keeps
    // node 1 at index 1.
    job.NodeCoords.resize(RowsOf(job.NodeCount));
    for (auto& node : job.NodeCoords) {
      node[0] = text.ReadReal();
      node[1] = text.ReadReal();
      node[2] = in.ReadRealLine();
    }
    in.RefuseRowsBeyondCount(job.NodeCount);
    in.NextLine();
  });
}

void WriteNodalCoordinates3D(JobTextWriter& out, Job& job, const ProgramState&) {
  // Makes the number of rows agree with the count the reader will go by.
  job.NodeCoords.resize(RowsOf(job.NodeCount));
  out.Line(Indented(2, kCoordinatesHeading3D));
  for (const auto& node : job.NodeCoords) {
    out.Line("   " + FormatReal(node[0]) + "  " + FormatReal(node[1]) + "  " + FormatReal(node[2]));
  }
}

}  // namespace quorv
