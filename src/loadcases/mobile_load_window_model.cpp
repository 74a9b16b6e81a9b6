/*
 * Holds the choices of the mobile-load window and turns them into generated base cases. The job's
 * mobile load system stores the values, while this class keeps the texts shown for them. Load
 * cells stay text until LoadTableExit copies them into the job, so that call has to come before a
 * table rebuild or a generation. Generate checks the input, prepares the cases, gets conflicting
 * windows closed and then commits. The flags closeGuard_ and generationDone_ decide which question
 * is asked when the window is left.
 */
#include "loadcases/mobile_load_window_model.h"

#include <algorithm>
#include <optional>

#include "loadcases/mobile_loads.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/range_lists.h"

namespace quorv {

std::function<void(QWidget* owner, MobileLoadChooserHooks hooks)>& ProgramMobileLoadOpener() {
  // One opener for the whole program, created at the first call. It is returned by reference so
  // that it can be installed through this function, and it is empty until then.
  static std::function<void(QWidget*, MobileLoadChooserHooks)> opener;
  return opener;
}

namespace {

// Negative numbers become 0 and do not wrap to a huge index. An index of -1 therefore looks like
// the first element, which is why callers test the beam or load number separately.
std::size_t At(long long n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

std::string KeepOnly(const std::string& text, std::string_view allowed) {
  std::string kept;
  for (const char c : text)
    if (InCharSet(allowed, c)) kept += c;
  return kept;
}

template <class F>
void Call(const std::function<F>& f) {
  // Calling an empty std::function throws, so a hook that is not set is skipped.
  if (f) f();
}

}  // namespace

MobileLoadWindowModel::MobileLoadWindowModel(Job& job, ProgramState& state, UserInterface& ui,
                                             MobileLoadNeighbours neighbours)
    : job_(job), state_(state), ui_(ui), n_(std::move(neighbours)) {}

bool MobileLoadWindowModel::Is3D() const { return job_.Is3D(); }

void MobileLoadWindowModel::FormCreate() {
  closeGuard_ = true;
  generationDone_ = false;
  // The count before generation is the base for the total shown and for the number of the first
  // generated case.
  job_.EnteredBaseCaseCount = job_.BaseCaseCount;
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  const std::size_t beams = At(job_.BeamCount);
  // Resizing keeps the choices made earlier for existing beams; added beams start unchecked, and
  // the loop below gives them 10 places.
  mobile.BeamChecked.resize(beams, false);
  mobile.PlacesOnBeam.resize(beams, 0);
  placesText_.assign(beams, {});
  for (std::size_t j = 0; j < beams; ++j) {
    if (mobile.PlacesOnBeam[j] < 1) mobile.PlacesOnBeam[j] = 10;
    placesText_[j] = FormatInt(mobile.PlacesOnBeam[j], 3);
  }
  if (mobile.LoadCount < 1) mobile.LoadCount = 1;
  mobile.Loads.resize(At(mobile.LoadCount), {0.0, 0.0});
  loadCells_.assign(mobile.Loads.size(), {});
  for (std::size_t k = 0; k < mobile.Loads.size(); ++k)
    loadCells_[k] = {FormatFixed(mobile.Loads[k][0], 7, 3), FormatFixed(mobile.Loads[k][1], 7, 3)};
  UpdateCaseTotal();
  angleText_ = FormatFixed(mobile.Angle, 8, 3);
  countText_ = FormatInt(mobile.LoadCount);
  alongConnected_ = true;
  if (Is3D()) {
    state_.Display.MobileGenerationActive = true;
    Call(n_.chooser.checkPointKind);
  }
}

// ---- Beam table --------------------------------------------------------------------------

int MobileLoadWindowModel::BeamRows() const { return std::max(job_.BeamCount, 0) + 2; }

std::string MobileLoadWindowModel::LengthUnit() const {
  const int u = job_.UnitSystem.UnitNo;
  if (job_.UnitSystem.ISO_units) return u == 2 || u == 4 ? " [mm]" : " [m]";
  static const char* imperial[] = {" [in]", " [ft]", " [yd]"};
  // The three imperial lengths repeat after unit 3: unit 5 gives (5 - 1) % 3 = 1, feet. The clamp
  // keeps the index inside the table.
  return imperial[(std::clamp(u, 1, 6) - 1) % 3];
}

std::string MobileLoadWindowModel::ForceUnit() const {
  const int u = job_.UnitSystem.UnitNo;
  if (job_.UnitSystem.ISO_units) return u <= 2 ? "  [kN]" : "  [N]";
  return u <= 3 ? "  [lb]" : "  [cwt]";
}

std::string MobileLoadWindowModel::BeamCell(int col, int row) const {
  if (row == 0) {
    static constexpr int headings[BeamColumns] = {2292, 481, 974, 4046, 4047};
    return col >= 0 && col < BeamColumns ? Text(headings[col]) : std::string();
  }
  if (row == 1) {
    static const char* units[BeamColumns] = {"  [-]", "", "   [-]", "   [-]", "   [-]"};
    if (col == 1) return LengthUnit();
    return col >= 0 && col < BeamColumns ? units[col] : std::string();
  }
  // Rows 0 and 1 hold headings and units, so beam 1 stands in row 2.
  const int beam = row - 1;
  if (beam < 1 || beam > job_.BeamCount) return {};
  switch (col) {
    case 0:
      return FormatInt(beam, 4);
    case 1:
      return FormatFixed(Is3D() ? MobileBeamLength3D(job_, beam) : MobileBeamLength2D(job_, beam), 7, 3);
    case 2:
      return At(beam - 1) < job_.BeamNodes.size() ? FormatInt(job_.BeamNodes[At(beam - 1)][0], 6)
                                                  : std::string();
    case 4:
      return At(beam - 1) < placesText_.size() ? placesText_[At(beam - 1)] : std::string();
    default:
      return {};
  }
}

bool MobileLoadWindowModel::BeamChecked(int beam) const {
  const auto& checked = job_.MobileLoadSystem.BeamChecked;
  return beam >= 1 && At(beam - 1) < checked.size() && checked[At(beam - 1)];
}

void MobileLoadWindowModel::ToggleBeam(int beam) {
  auto& checked = job_.MobileLoadSystem.BeamChecked;
  if (beam < 1 || At(beam - 1) >= checked.size()) return;
  checked[At(beam - 1)] = !checked[At(beam - 1)];
  UpdateCaseTotal();
}

void MobileLoadWindowModel::SetPlacesText(int beam, const std::string& text) {
  auto& places = job_.MobileLoadSystem.PlacesOnBeam;
  // A new number of places is accepted for a checked beam and ignored for the others.
  if (!BeamChecked(beam) || At(beam - 1) >= places.size() || At(beam - 1) >= placesText_.size())
    return;
  placesText_[At(beam - 1)] = KeepOnly(text, DigitChars);
  places[At(beam - 1)] = CellDigits(placesText_[At(beam - 1)]);
  UpdateCaseTotal();
}

void MobileLoadWindowModel::SelectBeamRow(int row) {
  const int beam = row - 1;
  if (beam >= 1 && beam <= job_.BeamCount && n_.markBeam) n_.markBeam(beam);
}

// Adds up the places of the checked beams. With 4 base cases and two checked beams of 10 and 5
// places the total shown is 19. The sum runs in 64 bits and is capped at 2^30, so that it fits an
// int.
void MobileLoadWindowModel::UpdateCaseTotal() {
  const TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  long long total = 0;
  for (std::size_t j = 0; j < mobile.BeamChecked.size() && j < mobile.PlacesOnBeam.size(); ++j)
    if (mobile.BeamChecked[j]) total += mobile.PlacesOnBeam[j];
  placesTotal_ = static_cast<int>(std::min<long long>(total, 1LL << 30));
  caseTotalText_ = FormatInt(job_.EnteredBaseCaseCount + static_cast<long long>(placesTotal_), 3);
}

// ---- Load-system table ----------------------------------------------------------------------

int MobileLoadWindowModel::LoadRows() const {
  // At least one row stays below the two heading rows, even with no loads.
  return std::max(static_cast<int>(loadCells_.size()) + 2, 3);
}

std::string MobileLoadWindowModel::LoadCell(int col, int row) const {
  if (row == 0) {
    static constexpr int headings[LoadColumns] = {1346, 4068, 1347};
    return col >= 0 && col < LoadColumns ? Text(headings[col]) : std::string();
  }
  if (row == 1) {
    if (col == 0) return "  [-]";
    if (col == 1) return LengthUnit() + "  >=0";
    return col == 2 ? ForceUnit() : std::string();
  }
  const int k = row - 1;
  if (k < 1 || At(k - 1) >= loadCells_.size()) return {};
  if (col == 0) return FormatInt(k, 3);
  return col == 1 || col == 2 ? loadCells_[At(k - 1)][At(col - 1)] : std::string();
}

void MobileLoadWindowModel::SetLoadCell(int col, int row, const std::string& text) {
  const int k = row - 1;
  if ((col != 1 && col != 2) || k < 1 || At(k - 1) >= loadCells_.size()) return;
  // Changes the text alone; the job gets the number in LoadTableExit.
  loadCells_[At(k - 1)][At(col - 1)] = KeepOnly(text, RealNumberChars);
}

void MobileLoadWindowModel::LoadTableExit() {
  auto& loads = job_.MobileLoadSystem.Loads;
  for (std::size_t k = 0; k < loadCells_.size() && k < loads.size(); ++k)
    loads[k] = {CellReal(loadCells_[k][0]), CellReal(loadCells_[k][1])};
}

// Fills the cells again from the job, so typed text that has not been copied there is lost. A
// smaller count drops the last loads, a larger one adds loads of 0.
void MobileLoadWindowModel::RebuildLoadTable() {
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  mobile.Loads.resize(At(mobile.LoadCount), {0.0, 0.0});
  loadCells_.assign(mobile.Loads.size(), {});
  for (std::size_t k = 0; k < mobile.Loads.size(); ++k)
    loadCells_[k] = {FormatFixed(mobile.Loads[k][0], 8, 3), FormatFixed(mobile.Loads[k][1], 8, 3)};
}

std::vector<std::string> MobileLoadWindowModel::ValueCells() const {
  std::vector<std::string> cells;
  cells.reserve(loadCells_.size());
  for (const auto& row : loadCells_) cells.push_back(row[1]);
  return cells;
}

// ---- Count, angle, direction ---------------------------------------------------------------

void MobileLoadWindowModel::SetCountText(const std::string& text) {
  countText_ = text;
  FilterIntegerChars(countText_);
}

void MobileLoadWindowModel::CountExit() {
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  const std::int32_t value = CellDigits(countText_);
  mobile.LoadCount = value;
  // A count above 10 shows error 4048 and falls back to MaxLoads, with the count text rewritten to
  // match, before the table is rebuilt.
  if (value > 10) {
    ui_.Show(MessageKind::Error, 4048, Text(4048) + FormatInt(value) + Text(4049) + "10");
    mobile.LoadCount = mobile.MaxLoads;
    countText_ = FormatInt(mobile.LoadCount);
  }
  RebuildLoadTable();
}

void MobileLoadWindowModel::SpinDown() {
  // Saves the typed cells first, since CountExit rebuilds the table from the job.
  LoadTableExit();
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  if (mobile.LoadCount <= 1) return;
  --mobile.LoadCount;
  countText_ = FormatInt(mobile.LoadCount, 3);
  CountExit();
}

void MobileLoadWindowModel::SpinUp() {
  LoadTableExit();
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  // There is no upper limit here: a step from 10 to 11 is caught by CountExit.
  ++mobile.LoadCount;
  countText_ = FormatInt(mobile.LoadCount, 3);
  CountExit();
}

bool MobileLoadWindowModel::ContinuationEnabled() const {
  return job_.MobileLoadSystem.LoadCount >= 2;
}

void MobileLoadWindowModel::SetAngleText(const std::string& text) {
  angleText_ = KeepOnly(text, RealNumberCharsNoBlank);
}

void MobileLoadWindowModel::ReadAngle() {
  // Trailing blanks are removed before parsing, and a text that is still no number gives 90
  // degrees.
  std::string t = angleText_;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  double angle = 90.0;
  if (!ParseReal(t, angle)) angle = 90.0;
  job_.MobileLoadSystem.Angle = angle;
}

int MobileLoadWindowModel::DirectionItem() const {
  // The job counts directions 1..3 and the list items 0..2; a stored value outside that range
  // shows the nearest item.
  return std::clamp(job_.MobileLoadSystem.Direction, 1, 3) - 1;
}

void MobileLoadWindowModel::SetDirectionItem(int item) {
  if (item < 0 || item > 2) return;
  job_.MobileLoadSystem.Direction = item + 1;
  if (n_.setViewDirection) n_.setViewDirection(item);
}

// ---- Buttons ---------------------------------------------------------------------------------

bool MobileLoadWindowModel::Generate() {
  TMobielLaststelsel& mobile = job_.MobileLoadSystem;
  // Copies the cells into the job, so that the check and the preparation work with the values on
  // screen.
  LoadTableExit();
  mobile.AnyBeamChecked =
      std::find(mobile.BeamChecked.begin(), mobile.BeamChecked.end(), true) != mobile.BeamChecked.end();
  if (!mobile.AnyBeamChecked) {
    ui_.Show(MessageKind::Warning, 4076, Text(4076));
    return false;
  }
  // True means that the check failed, the reverse of most results here.
  checkFailed_ = CheckLoadSystem(job_, ValueCells(), ui_);
  if (checkFailed_) return false;
  mobile.AlongConnectedBeams = alongConnected_;
  if (!Is3D()) ReadAngle();
  // The cases are prepared before a window is closed or the job's cases are replaced, so a failure
  // here can simply return.
  std::optional<std::vector<MobileCase>> cases = PrepareMobileCases(job_, ui_);
  if (!cases) return false;
  // The flag is already set while the other windows are asked to close, and the old value is put
  // back if one of them refuses.
  const bool before = job_.MobileLoadsGenerated;
  job_.MobileLoadsGenerated = true;
  if (!Is3D()) {
    // A point window that stays open would later write its working copy
    // over the new cases, so then nothing is generated.
    const bool plotClosed = !n_.closeLoadPlotWindow || n_.closeLoadPlotWindow();
    // The point window is not asked once the plot window has refused. A hook that is not set
    // counts as closed.
    const bool pointClosed = plotClosed && (!n_.chooser.closePointWindow || n_.chooser.closePointWindow());
    if (!plotClosed || !pointClosed) {
      job_.MobileLoadsGenerated = before;
      return false;
    }
  }
  ui_.SetWaitCursor(true);
  CommitMobileCases(job_, *cases);
  ui_.SetWaitCursor(false);
  generationDone_ = true;
  // After the commit the total comes from the job itself and is no longer the forecast of
  // UpdateCaseTotal.
  caseTotalText_ = FormatInt(job_.BaseCaseCount);
  Call(n_.chooser.markCloseButton);
  if (Is3D()) mobile.ShowGeneratedCases3D = true;
  // With 4 entered cases the display starts at case 5.
  if (n_.chooser.showGeneratedCases) n_.chooser.showGeneratedCases(job_.EnteredBaseCaseCount + 1);
  return true;
}

bool MobileLoadWindowModel::Cancel() {
  // Lowering the guard keeps RequestClose from asking question 4430 after the user has chosen to
  // cancel. It is raised again if the user answers 4078 with anything but Yes.
  closeGuard_ = false;
  if (generationDone_ &&
      ui_.Ask(MessageKind::Warning, 4078, Text(4078), Buttons::YesNo) != Answer::Yes) {
    closeGuard_ = true;
    return false;
  }
  // The reset comes before the hooks, so windows closing below find the mobile load system already
  // cleared.
  ResetMobileLoadSystem(job_);
  Call(n_.chooser.closeChooser);
  if (Is3D()) Call(n_.close3DWindow);
  else Call(n_.closePlotWindow);
  Call(n_.closeWindow);
  return true;
}

void MobileLoadWindowModel::CloseButton() {
  // As in Cancel, a deliberate close must not lead to question 4430.
  closeGuard_ = false;
  Call(n_.closePlotWindow);
  Call(n_.closeWindow);
}

bool MobileLoadWindowModel::RequestClose() {
  // The question is asked when the guard is up and no cases have been generated; after a
  // generation the window closes without it.
  if (closeGuard_ && !job_.MobileLoadsGenerated &&
      ui_.Ask(MessageKind::Warning, 4430, Text(4430), Buttons::YesNo) != Answer::Yes)
    return false;
  // The guard is raised for the next opening, and the generated mark is cleared so that it does
  // not suppress the question then.
  closeGuard_ = true;
  job_.MobileLoadsGenerated = false;
  state_.Display.MobileGenerationActive = false;
  Call(n_.closeGeometryWindow);
  return true;
}

}  // namespace quorv
