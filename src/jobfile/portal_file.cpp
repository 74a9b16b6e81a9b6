/*
 * Turns a portal into text and back, and wraps both directions in file access that reports trouble
 * through a status. PortalFileBytes and ReadPortalBytes walk the same sections in the same order
 * with nothing but line positions to guide them, so a change in one needs its counterpart in the
 * other. The parser collects all sections in local vectors and hands them over at the end; an
 * exception on the way leaves the caller's job, display state and coupling as they were.
 * ReadPortalFile turns such an exception into a Failed status, while WritePortalFile builds the
 * whole text before it opens a file.
 */
#include "jobfile/portal_file.h"

#include <QString>
#include <algorithm>
#include <array>
#include <new>

#include "jobfile/checked_file.h"
#include "jobfile/job_file_errors.h"
#include "jobfile/job_text_reader.h"
#include "jobfile/job_text_writer.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/model_types.h"
#include "model/number_format.h"
#include "model/regular_file.h"
#include "model/text_file.h"

namespace quorv {

namespace {

// The one heading the reader compares. A file whose line differs from this text counts as one
// without lattice values, so the wording is part of the format.
constexpr std::string_view kPortalLatticeHeading = "Gegevens van het raster";
constexpr std::int32_t kMaxCount = 65535;
// 65535 nodes and twice 65535 beams with their lines full, and room for the
// descriptions: a larger file is no portal.
constexpr std::uint64_t kMaxPortalFileBytes = std::uint64_t{256} << 20;
// The property columns in file order: density first, then the 3D row's
// stiffness columns, then the two shear shape factors.
constexpr std::array<std::size_t, 10> kPropertyColumns{7, 0, 1, 2, 3, 4, 5, 6, 8, 9};

// A negative count gives 0; cast directly it would become a huge unsigned size.
std::size_t Length(std::int64_t count) {
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Returns a copy of entry k, or the fallback when the vector is shorter. This lets the writer loop
// over the counts even when the job's arrays have fewer entries.
template <typename T>
T EntryOr(const std::vector<T>& v, std::size_t k, T fallback = T{}) {
  return k < v.size() ? v[k] : fallback;
}

// Leaves the message empty: the callers here have already shown the text to the user.
JobFileStatus Refused(int textNo) {
  JobFileStatus status;
  status.outcome = JobFileStatus::Outcome::Refused;
  status.textNo = textNo;
  return status;
}

JobFileStatus Failed(const JobFileError& error, const std::string& fileName) {
  JobFileStatus status;
  status.outcome = JobFileStatus::Outcome::Failed;
  status.textNo = error.textNo();
  status.line = error.line();
  status.message =
      error.line() > 0
          ? FillText(TextInFileAtLine, {error.what(), fileName, std::to_string(error.line())})
          : FillText(TextInFile, {error.what(), fileName});
  return status;
}

}  // namespace

std::string PortalFileBytes(const Job& job, const JobDisplayState& display,
                            const PortalCoupling& coupling, bool planeDrawingToolOpen) {
  const std::int32_t n = std::max(job.NodeCount, 0);
  const std::int32_t b = std::max(job.BeamCount, 0);
  const std::int32_t c = std::max(coupling.CoupledBeamCount, 0);
  // With the tool open, 10 own and 3 coupled beams give the counts 13 and 3, from which the reader
  // gets 13 - 3 = 10 own beams back.
  const std::int32_t beams = planeDrawingToolOpen ? b + c : b;
  const TStEig& p = job.BeamProps;

  JobTextWriter out;
  out.Line("Aantallen");
  out.Line("Knopen Staven DoorGekoppelde staven");
  out.Line(FormatInt(n) + Blanks(5) + FormatInt(beams) + Blanks(2) + FormatInt(c));
  out.Line("KnoopCo\u00f6rdinaten per knoop");
  out.Line("  X-as         Y-as");
  for (std::size_t k = 0; k < Length(n); ++k) {
    const std::array<double, 3> xy = EntryOr(job.NodeCoords, k);
    out.Line(FormatReal(xy[0]) + Blanks(4) + FormatReal(xy[1]));
  }
  out.Line("Ligging staven");
  out.Line("Knoop I     Knoop J");
  for (std::size_t k = 0; k < Length(beams); ++k) {
    const std::array<NodeNumber, 2> ends = EntryOr(job.BeamNodes, k);
    out.Line(FormatInt(ends[0]) + Blanks(7) + FormatInt(ends[1]));
  }
  out.Line(
      "Soortelijke massa     E-modulus      E/2/(1+pois)     A        Ix     Iy     Iz      Beta");
  // There are more property rows than beam pairs: counts 13 and 3 give 16 rows. The reader derives
  // the same number from the counts line, so both sums must stay equal. Rows the job lacks are
  // written as zeros.
  for (std::size_t k = 0; k < Length(std::int64_t{beams} + c); ++k) {
    const PropertyRow row = EntryOr(p.PropertyRows, k);
    std::string line;
    for (const std::size_t column : kPropertyColumns) {
      if (!line.empty()) line += ' ';
      line += FormatReal(row[column]);
    }
    out.Line(line);
  }
  out.Line("Per knoop doorkoppelen 1= ja  0= nee");
  for (std::size_t k = 0; k < Length(n); ++k)
    out.Line(EntryOr(coupling.CoupledNodes, k, false) ? "1" : "0");
  out.Line("Opleggingen");
  // A node without a support row is written with the free marker, not with EntryOr's usual zeros.
  std::array<double, 6> freeRow;
  freeRow.fill(FreeMarker);
  // Supports are indexed by the node number itself, with entry 0 unused, whereas coordinates and
  // coupling flags sit at number - 1. Of the six values in a row the file carries the first three.
  for (std::size_t node = 1; node <= Length(n); ++node) {
    const std::array<double, 6> s = EntryOr(job.NodeSupports, node, freeRow);
    out.Line(RealsLine({s[0], s[1], s[2]}));
  }
  out.Line(job.UnitSystem.ISO_units ? "1" : "0");
  out.Line(kPortalLatticeHeading);
  out.Line(RealsLine({display.LatticeXMin, display.LatticeXMax, display.LatticeYMin,
                      display.LatticeYMax, display.LatticeStepX, display.LatticeStepY,
                      display.NodePickRadius}));
  // Descriptions follow the portal's own beams, so this loop runs to b even when the counts line
  // includes the coupled ones.
  for (std::size_t k = 0; k < Length(b); ++k) out.Line(EntryOr(p.Descriptions, k));
  out.Flush();
  return out.Bytes();
}

JobFileStatus WritePortalFile(const std::string& fileName, const Job& job,
                              const JobDisplayState& display, const PortalCoupling& coupling,
                              bool planeDrawingToolOpen, UserInterface& ui) {
  WaitCursor wait(ui);
  const std::string bytes = PortalFileBytes(job, display, coupling, planeDrawingToolOpen);
  AtomicFile file;
  if (!file.Begin(fileName)) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, TextFileAccessError, Text(TextFileAccessError));
    return Refused(TextFileAccessError);
  }
  if (!file.Write(bytes) || !file.Commit()) {
    // A failed rename is reported to the user here and returned as Refused; other write errors
    // come back as Failed, for the caller to show.
    if (file.RenameFailed()) {
      WarningBeep(ui);
      ui.Show(MessageKind::Error, TextFileInUse, Text(TextFileInUse));
      return Refused(TextFileInUse);
    }
    // The code is taken before Abandon, so the cleanup has no influence on what is reported.
    const int code = WriteErrorCode(file.Error());
    file.Abandon();
    return Failed(JobFileError::System(code, 0), fileName);
  }
  return {};
}

bool ReadPortalBytes(std::string_view bytes, Job& job, JobDisplayState& display,
                     PortalCoupling& coupling) {
  JobTextReader text(bytes);
  JobSectionReader in(text, {});
  // These headings are skipped without a look at their wording; their number of lines is what
  // matters.
  text.SkipLine();
  text.SkipLine();
  // Cut inside the counts or the node and beam tables, a portal would read
  // as empty or with every beam from node 0 to node 0; after them a short
  // file keeps the rule of the format (missing values read as 0).
  text.RefuseEndInside(TextPortalEndsInNodes, "");
  const std::int32_t n = in.ReadCount(kMaxCount);
  const std::int32_t beams = in.ReadCount(kMaxCount);
  const std::int32_t c = in.ReadCount(kMaxCount);
  text.SkipLine();
  // Same sum as in the writer: 13 beams and 3 coupled ones give 16 property rows.
  const std::size_t rows = Length(std::int64_t{beams} + c);
  // Checked before the vectors are sized, so that a short file with large counts is refused before
  // memory is taken for them. For 4 nodes, 3 beams and 1 coupled beam the sum is 4 + 3 + 4 = 11
  // items.
  in.CheckItemsFit(std::int64_t{n} + beams + static_cast<std::int64_t>(rows), text.LineNumber());

  std::vector<std::array<double, 3>> coords(Length(n));
  text.SkipLine();
  text.SkipLine();
  for (auto& xy : coords) {
    // The third coordinate is not in the file and stays 0, which keeps the frame in its plane.
    xy[0] = text.ReadReal();
    xy[1] = text.ReadReal();
    text.SkipLine();
  }
  std::vector<std::array<NodeNumber, 2>> ends(Length(beams));
  text.SkipLine();
  text.SkipLine();
  text.RefuseEndInside(TextPortalEndsInBeams, "");
  for (std::size_t k = 0; k < ends.size(); ++k) {
    for (NodeNumber& end : ends[k]) {
      end = in.ReadNumber16();
      // Node 0 stands in the pairs a writer adds for coupled-through beams;
      // a node above the count is in no file the program writes.
      if (end > n) {
        // Reports the beam by its 1-based number, k + 1, and the line on which the offending
        // number stood.
        throw JobFileError(TextPortalNodeAboveCount,
                           FillText(TextPortalNodeAboveCount,
                                    {std::to_string(k + 1), std::to_string(end),
                                     std::to_string(n)}),
                           text.TokenLine());
      }
    }
    text.SkipLine();
  }
  // Text number 0 lifts the guard set for the tables above.
  text.RefuseEndInside(0, "");
  std::vector<PropertyRow> properties(rows, PropertyRow{});
  // Columns the file does not carry keep the job's values.
  for (std::size_t k = 0; k < rows && k < job.BeamProps.PropertyRows.size(); ++k)
    properties[k] = job.BeamProps.PropertyRows[k];
  text.SkipLine();
  for (PropertyRow& row : properties) {
    for (const std::size_t column : kPropertyColumns) row[column] = text.ReadReal();
    text.SkipLine();
  }
  // One entry longer than the node count; the flag of a node is at its number - 1, so the last
  // entry stays false.
  std::vector<bool> coupled(Length(n) + 1, false);
  text.SkipLine();
  for (std::size_t k = 0; k < Length(n); ++k) {
    // Any number other than 1 counts as not coupled.
    coupled[k] = text.ReadInt() == 1;
    text.SkipLine();
  }
  // Clamped because the file may state more coupled beams than beams in total.
  const std::int32_t beamCount = std::max(beams - c, 0);
  std::vector<std::array<double, 3>> supports(Length(n) + 1);
  text.SkipLine();
  for (std::size_t node = 1; node <= Length(n); ++node) {
    for (double& v : supports[node]) v = text.ReadReal();
    text.SkipLine();
  }
  const bool si = text.ReadInt() == 1;
  text.SkipLine();
  std::array<double, 7> lattice{};
  // Without the heading the seven values are not read, and the display state keeps the caller's
  // lattice.
  const bool latticeRead = text.ReadLine() == kPortalLatticeHeading;
  if (latticeRead) {
    for (double& v : lattice) v = text.ReadReal();
    text.SkipLine();
  }
  std::vector<std::string> descriptions(Length(beamCount));
  for (std::string& d : descriptions) d = text.ReadLine();

  // Everything was read: the job takes it over.
  Job fresh = job;
  // The counts are set before the two length functions, which receive nothing but the job; the
  // copies below rely on arrays of the new lengths.
  fresh.NodeCount = n;
  fresh.BeamCount = beamCount;
  SetNodeArrayLengths(fresh);
  SetBeamArrayLengths(fresh);
  std::copy(coords.begin(), coords.end(), fresh.NodeCoords.begin());
  for (std::size_t node = 1; node <= Length(n); ++node)
    std::copy(supports[node].begin(), supports[node].end(), fresh.NodeSupports[node].begin());
  // The file says nothing about roll supports; without this, those of the previous job would stay
  // on nodes that happen to have the same number.
  std::fill(fresh.NodeRollSupport.begin(), fresh.NodeRollSupport.end(), false);
  // The coupled-through beams stay behind the portal's own in the pairs and rows.
  fresh.BeamNodes = std::move(ends);
  TStEig& p = fresh.BeamProps;
  // The rows include those for coupled beams, for example 16 rows for 10 own beams, so the array
  // must grow before the copy or it would run past the end.
  if (p.PropertyRows.size() < properties.size()) p.PropertyRows.resize(properties.size());
  std::copy(properties.begin(), properties.end(), p.PropertyRows.begin());
  std::fill(p.Prismatic.begin(), p.Prismatic.end(), true);
  for (std::size_t k = 0; k < descriptions.size(); ++k) p.Descriptions[k] = descriptions[k];
  if (fresh.UnitSystem.ISO_units != si) {
    fresh.UnitSystem.ISO_units = si;
    // SI knows units 1 to 4, the imperial family 1 to 6.
    const int last = si ? 4 : 6;
    // A unit number valid in both families is kept: going to SI, 3 stays 3 while 5 becomes 1.
    if (fresh.UnitSystem.UnitNo < 1 || fresh.UnitSystem.UnitNo > last) fresh.UnitSystem.UnitNo = 1;
  }
  // The caller's objects change from here on, after the last read that can throw.
  job = std::move(fresh);
  coupling.CoupledNodes = std::move(coupled);
  coupling.CoupledBeamCount = c;
  if (latticeRead) {
    display.LatticeXMin = lattice[0];
    display.LatticeXMax = lattice[1];
    display.LatticeYMin = lattice[2];
    display.LatticeYMax = lattice[3];
    display.LatticeStepX = lattice[4];
    display.LatticeStepY = lattice[5];
    display.NodePickRadius = lattice[6];
  }
  return latticeRead;
}

PortalReadResult ReadPortalFile(const std::string& fileName, Job& job, JobDisplayState& display,
                                PortalCoupling& coupling, UserInterface& ui) {
  WaitCursor wait(ui);
  PortalReadResult result;
  const RegularFileRead file = ReadRegularFile(fileName, kMaxPortalFileBytes);
  if (!file.ok()) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, file.textNo(), file.Message(fileName, kMaxPortalFileBytes));
    result.status = Refused(file.textNo());
    // Refused leaves the message empty, so the text just shown is stored here as well.
    result.status.message = file.Message(fileName, kMaxPortalFileBytes);
    return result;
  }
  try {
    result.latticeRead = ReadPortalBytes(file.bytes, job, display, coupling);
  } catch (const JobFileError& error) {
    result.status = Failed(error, fileName);
  } catch (const std::bad_alloc&) {
    result.status = Failed(
        JobFileError(TextTooLittleMemoryToRead, FillText(TextTooLittleMemoryToRead, {fileName}), 0),
        fileName);
  }
  return result;
}

}  // namespace quorv
