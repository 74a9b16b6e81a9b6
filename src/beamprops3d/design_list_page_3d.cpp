// The design-list page of the 3D beam-properties window: typing in the list
// grid, the list's file (open and save), the import of a section table and
// the Eurocode 3 data of the entries. The file itself is read and written by
// the design-list file module; this page moves the list between that module,
// the grid and the ratio window.
#include <QString>
#include <algorithm>
#include <optional>
#include <string>

#include "beamprops3d/beam_props_window_3d.h"
#include "host/file_chooser.h"
#include "model/cell_numbers.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "sections/design_list_file.h"
#include "sections/section_table.h"

namespace quorv {

namespace {

ClosedDesignListRatios3D& ClosedRatioWindow3D() {
  static ClosedDesignListRatios3D closed;
  return closed;
}

// The ten section values of an entry in the order of grid columns 2 to 11.
std::array<double*, 10> DesignListFields3D(TDesignListProps3D& p) {
  return {&p.Area,    &p.TorsionConstant, &p.WarpingConstant, &p.Iy,      &p.Iz,
          &p.WyAbove, &p.WyUnder,         &p.WzAbove,         &p.WzUnder, &p.TorsionModulus};
}

std::string RatioCellText3D(double ratio) { return FormatFixed(ratio, 5, 3); }

}  // namespace

DesignListRatios3D& BeamPropsWindow3D::Ratios() const {
  return links_.ratios != nullptr ? *links_.ratios : ClosedRatioWindow3D();
}

// A typed name or value is the entry's at once (row r shows entry r - 1).
void BeamPropsWindow3D::WireDesignListTyping() {
  designList_.SetUndoHistory(UndoHistory(false));
  designList_.onSetEditText = [this](int col, int row, const std::string& text) {
    TOntwerpOptie& o = job_.DesignOption;
    const int entry = row - 1;
    if (entry < 1 || entry > o.DesignListCount || col < 1 || col > 11) return;
    SizeDesignList();
    if (col == 1) {
      o.DesignListNames[PlainIndex(entry)] = text;
      return;
    }
    *DesignListFields3D(o.DesignListProps3D[PlainIndex(entry)])[PlainIndex(col - 2)] = CellReal(text);
  };
}

void BeamPropsWindow3D::DesignListRowInto(int row, std::string& name, TDesignListProps3D& p) const {
  const bool inGrid = row >= 2 && row < designList_.RowCount();
  name = inGrid ? designList_.Cell(1, row) : std::string();
  const std::array<double*, 10> fields = DesignListFields3D(p);
  for (int c = 0; c < 10; ++c)
    *fields[PlainIndex(c)] = inGrid ? CellReal(designList_.Cell(2 + c, row)) : 0.0;
}

void BeamPropsWindow3D::ShowRatiosInRatioWindow(int numberWidth) {
  DesignListRatios3D& ratios = Ratios();
  if (!ratios.IsOpen()) return;
  const TOntwerpOptie& o = job_.DesignOption;
  const int n = std::max(o.DesignListCount, 0);
  ratios.SetRowCount(n > 0 ? n + 2 : 3);
  for (int k = 1; k <= n; ++k) {
    const TDesignListProps3D& p = o.DesignListProps3D[PlainIndex(k)];
    ratios.SetRow(k + 1, FormatInt(k, numberWidth), RatioCellText3D(p.WpWeY), RatioCellText3D(p.WpWeZ));
  }
}

bool BeamPropsWindow3D::LoadDesignListFile(const std::string& path) {
  if (!quorv::LoadDesignList3DFile(path, job_, ui_)) return false;
  const int n = std::max(job_.DesignOption.DesignListCount, 0);
  designList_.SetRowCount(n > 0 ? n + 2 : 3);
  FillDesignListRows(4);
  ShowRatiosInRatioWindow(4);
  DesignListCommonSteps();
  return true;
}

bool BeamPropsWindow3D::ImportSectionTable(const std::string& path) {
  const std::optional<SectionTable> table = ReadSectionTable(path, job_.UnitSystem, ui_);
  if (!table) return false;
  DesignList3DFromSectionTable(*table, job_.DesignOption);
  const int n = job_.DesignOption.DesignListCount;
  designList_.SetRowCount(n > 0 ? n + 2 : 3);
  if (n <= 0) {
    // An empty table leaves an empty list: no row of the list before stays.
    designList_.BeginFill();
    for (int c = 0; c < designList_.ColCount(); ++c) designList_.SetCell(c, 2, std::string());
    designList_.EndFill();
  }
  FillDesignListRows(3);
  ShowRatiosInRatioWindow(3);
  DesignListCommonSteps();
  return true;
}

// What the program holds after a load is what the grid shows: the values
// pass through the grid's six digits, the ratios through the ratio window
// while it is open.
void BeamPropsWindow3D::DesignListCommonSteps() {
  TOntwerpOptie& o = job_.DesignOption;
  controls_.designCount = FormatInt(o.DesignListCount);
  const int rows = designList_.RowCount();
  const std::size_t size = PlainIndex(std::max(rows - 1, 1));
  o.DesignListNames.resize(size);
  o.DesignListProps3D.resize(size);
  if (o.DesignListActive.size() < size) o.DesignListActive.resize(size, true);
  const DesignListRatios3D& ratios = Ratios();
  for (int r = 2; r < rows; ++r) {
    const std::size_t k = PlainIndex(r - 1);
    TDesignListProps3D& p = o.DesignListProps3D[k];
    DesignListRowInto(r, o.DesignListNames[k], p);
    if (ratios.IsOpen()) {
      const std::array<double, 2> pair = ratios.Ratios(r);
      p.WpWeY = pair[0];
      p.WpWeZ = pair[1];
    }
  }
  const std::size_t beams = PlainIndex(std::max(job_.BeamCount, 0));
  job_.BeamProps.DesignChangeable.assign(beams + 1, true);
  job_.BeamProps.DesignChangeable[0] = false;
}

bool BeamPropsWindow3D::OpenDesignListFile(FileChooser& chooser) {
  FileDialogRequest request;
  request.title = Text(3113);
  request.filter = Text(3112);
  request.folder = AppSettings().SectionsDirectory;
  request.sectionPreview = true;
  request.sectionPreviewFilter = 2;
  const std::optional<std::string> path = chooser.ChooseOpenFile(request);
  if (!path) return false;
  // The chosen filter decides the reader; a chooser that cannot tell
  // leaves it to the extension.
  const int filter = chooser.LastFilterIndex();
  const bool table =
      filter == 2 ||
      (filter == 0 &&
       QString::fromStdString(*path).endsWith(QStringLiteral(".Section"), Qt::CaseInsensitive));
  return table ? ImportSectionTable(*path) : LoadDesignListFile(*path);
}

bool BeamPropsWindow3D::SaveDesignListFile(FileChooser& chooser) {
  FileDialogRequest request;
  request.title = Text(3115);
  request.filter = Text(3114);
  request.folder = AppSettings().SectionsDirectory;
  request.defaultSuffix = "DesignList3D";
  const std::optional<std::string> path = chooser.ChooseSaveFile(request);
  if (!path) return false;
  // The list as the grid shows it; the job's own list is not changed.
  TOntwerpOptie list = job_.DesignOption;
  const int n = std::max(list.DesignListCount, 0);
  list.DesignListNames.resize(PlainIndex(n) + 1);
  list.DesignListProps3D.resize(PlainIndex(n) + 1);
  const DesignListRatios3D& ratios = Ratios();
  for (int k = 1; k <= n; ++k) {
    const int r = k + 1;
    TDesignListProps3D& p = list.DesignListProps3D[PlainIndex(k)];
    DesignListRowInto(r, list.DesignListNames[PlainIndex(k)], p);
    if (ratios.IsOpen()) {
      const std::array<double, 2> pair = ratios.Ratios(r);
      p.WpWeY = pair[0];
      p.WpWeZ = pair[1];
    }
  }
  return SaveDesignList3DFile(*path, list, job_.UnitSystem, ui_);
}

void BeamPropsWindow3D::OpenDesignListCodeData() {
  CodeDataForDesignList = true;
  if (job_.ElasticStressCheck) return;
  if (links_.openEurocode3ForDesignList) links_.openEurocode3ForDesignList();
}

}  // namespace quorv
