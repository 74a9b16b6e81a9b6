/*
 * Carries out the calculator's commands on one shared PolygonSection. Open and New fill its Store,
 * Calculate turns it into Results and writes the report, and the copy commands pass those results
 * to whichever target is open. PolygonCalculated links the steps: Calculate sets it only after the
 * report is written, and both copies refuse to run without it. PolygonFileName is shared by saving
 * and reporting, so each can change the name the other starts from.
 */
#include "sections/polygon_section_calculator.h"

#include <filesystem>

#include "model/localized_texts.h"
#include "model/user_interface.h"
#include "sections/polygon_section_file.h"
#include "sections/polygon_section_links.h"
#include "sections/polygon_section_properties.h"
#include "sections/polygon_section_report.h"

namespace quorv {

// Cuts the last four characters off the report name, so it counts on that name ending in a point
// and three letters: "Beam.DSU" has 8 characters, 4 remain, and the result is "Beam.DSI".
std::string SectionFileNameDsi(const std::string& fileName) {
  const std::string dsu = SectionReportFileName(fileName);
  return dsu.substr(0, dsu.size() - 4) + ".DSI";
}

PolygonCalculator::PolygonCalculator(PolygonSection& section, Job& job, UserInterface& ui,
                                     std::string reportFolder)
    : section_(section), job_(job), ui_(ui), reportFolder_(std::move(reportFolder)) {}

void PolygonCalculator::New() {
  section_.Store = PolygonSectionStore{};
  // Tells the input form to refill its boxes and grids from the store at its next activation.
  LoadInputOnActivate = true;
}

bool PolygonCalculator::Open(const std::string& fileName) {
  // Reading into a local store keeps the present section whole when the file is refused.
  PolygonSectionStore read;
  if (!ReadSectionFile(fileName, read, ui_)) return false;
  // Called for its reload flag; the empty store it leaves is replaced by the next line.
  New();
  section_.Store = std::move(read);
  section_.PolygonFileName = fileName;
  // The results still in memory belong to the section before this one and must not be copied.
  section_.PolygonCalculated = false;
  return true;
}

bool PolygonCalculator::Save() {
  if (section_.PolygonFileName.empty()) return false;
  // The new name is kept even when the write below fails.
  section_.PolygonFileName = SectionFileNameDsi(section_.PolygonFileName);
  return WriteSectionFile(section_.PolygonFileName, section_.Store, ui_);
}

bool PolygonCalculator::SaveAs(const std::string& fileName) {
  section_.PolygonFileName = fileName;
  return WriteSectionFile(fileName, section_.Store, ui_);
}

bool PolygonCalculator::Calculate() {
  CalculateSection(section_, ui_);
  if (section_.PolygonError) {
    // Clearing the flag on each failure keeps the copies from using results of an earlier run.
    section_.PolygonCalculated = false;
    return false;
  }
  // A section without a name reports into the calculator's own folder,
  // never into the current one.
  if (section_.PolygonFileName.empty() ||
      !std::filesystem::path(section_.PolygonFileName).is_absolute())
    section_.PolygonFileName = (std::filesystem::path(reportFolder_) / "Section.DSU").string();
  if (!WriteSectionReport(section_, job_, ui_)) {
    section_.PolygonCalculated = false;
    return false;
  }
  section_.PolygonCalculated = true;
  return true;
}

bool PolygonCalculator::Copy2D(bool useI1) {
  if (!section_.PolygonCalculated) return false;
  UseI1 = useI1;
  PolygonCopyTargets& t = PolygonSectionCopyTargets();
  // Set before any window is looked at, so the job gets this moment even when the function returns
  // false.
  const PolygonSectionResults& r = section_.Results;
  // The other principal moment is the out-of-plane moment 2D generation gives its beams.
  job_.Buckling2D.InertiaFromSection = useI1 ? r.PolygonI2 : r.PolygonI1;
  bool copied = false;
  if (t.designList2D.IsOpen()) {
    AddCalculatedRow(t.designList2D, FirstCopyRowPending, section_.Store.PolygonDescription,
                     PolygonDesignRow2D(r, useI1));
    ui_.Show(MessageKind::Information, TextCopiedToDesignList, Text(TextCopiedToDesignList));
    copied = true;
  } else if (t.generation2DOpen && t.generation2DOpen() && t.generation2D) {
    t.generation2D(PolygonCopy2D(r, useI1));
    ui_.Show(MessageKind::Information, TextCopiedToGeneration, Text(TextCopiedToGeneration));
    copied = true;
  }
  // Runs whichever branch was taken above and does not count as a copy in the return value.
  if (t.beamProps2DOpen && t.beamProps2DOpen() && t.beamProps2DNotApplicable)
    t.beamProps2DNotApplicable();
  return copied;
}

bool PolygonCalculator::Copy3D() {
  if (!section_.PolygonCalculated) return false;
  PolygonCopyTargets& t = PolygonSectionCopyTargets();
  const PolygonSectionResults& r = section_.Results;
  if (t.designList3D.IsOpen()) {
    AddCalculatedRow(t.designList3D, FirstCopyRowPending, section_.Store.PolygonDescription,
                     PolygonDesignRow3D(r));
    ui_.Show(MessageKind::Information, TextCopiedToDesignList, Text(TextCopiedToDesignList));
    return true;
  }
  if (t.generation3DOpen && t.generation3DOpen() && t.generation3D) {
    t.generation3D(PolygonCopy3D(r));
    ui_.Show(MessageKind::Information, TextCopiedToGeneration, Text(TextCopiedToGeneration));
    return true;
  }
  return false;
}

}  // namespace quorv
