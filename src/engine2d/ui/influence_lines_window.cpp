/*
 * Runs the input window for influence lines and the moving load system. Activation copies the job
 * into entries_ and the two grids; typing changes the grids, which are read back into entries_
 * when the focus leaves them, before a count changes and before a commit. Commit checks entries_
 * and writes them to the job, both for OK and for saving a load-system file. Opening such a file
 * puts its loads straight into the job and activates the window again. One global pointer tells
 * the open and close commands which window is current.
 */
#include "engine2d/ui/influence_lines_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "engine2d/influence_lines_2d.h"
#include "grids/ui/input_grid_view.h"
#include "host/file_chooser.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/window_host.h"
#include "jobfile/load_system_file.h"
#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

// A QPointer turns null by itself when its widget is destroyed, so a test for null is enough
// before use.
QPointer<InfluenceLinesWindow> influenceLinesWindow;
std::string InfluenceLinesWindow::LoadSystemFileName;

namespace {

constexpr const char* MenuItem = "Invloedslijnen1";
constexpr int BeamWidth = 5;

// A negative number becomes 0, so an index worked out from an empty count cannot wrap round to a
// huge unsigned value.
std::size_t Index(std::int64_t n) { return static_cast<std::size_t>(std::max<std::int64_t>(n, 0)); }

// Puts the blanks before the bracket: unit "mm" with 2 blanks gives "  [mm]".
std::string Bracket(std::string_view unit, int blanks) {
  return std::string(Index(blanks), ' ') + "[" + std::string(unit) + "]";
}

// The same UnitNo means different units in the two systems: 2 is "mm" under ISO_units and "ft"
// otherwise. This gives the heading text only; no value is converted here.
std::string LengthUnit(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo == 2 || u.UnitNo == 4 ? "mm" : "m";
  switch (u.UnitNo) {
    case 1:
    case 4:
      return "in";
    case 2:
    case 5:
      return "ft";
    default:
      return "yd";
  }
}

// Here too the number depends on the system: UnitNo 3 is "N" under ISO_units and "lb" otherwise.
std::string ForceUnit(const TUnitSystem& u) {
  if (u.ISO_units) return u.UnitNo <= 2 ? "kN" : "N";
  return u.UnitNo <= 3 ? "lb" : "cwt";
}

// Keeps only blanks and digits in a count or sections box.
void KeepDigits(QLineEdit* edit) {
  // textEdited is sent for the user's typing and not for setText, so the correction below does not
  // call this handler again.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    QString kept;
    for (QChar c : text)
      if (c == ' ' || c.isDigit()) kept += c;
    if (kept != text) edit->setText(kept);
  });
}

}  // namespace

// Both grids start with 3 rows: rows 0 and 1 are headings and the data begins at row 2, so line or
// load k stands in row k + 1. The constructor builds and connects the widgets but loads no job
// data; the first showEvent does that through FormActivate.
InfluenceLinesWindow::InfluenceLinesWindow(Job& job, ProgramState& state, UserInterface& ui,
                                           InputWindowHost& host, QWidget* parent)
    : InputWindow(job, state, ui, host, parent), places_(5, 3, 1, 2), loads_(3, 3, 1, 2) {
  setObjectName("influenceLinesWindow");
  setWindowTitle(TextQ(1348));
  resize(900, 560);

  // The Part's history: every editor opening on a filled cell records.
  places_.SetUndoHistory(UndoHistory(false));
  loads_.SetUndoHistory(UndoHistory(false));
  // Column 3 takes the beam number and column 4 the place on it. Columns 1 and 2 are worked out
  // from the beam number.
  places_.SetColumnFilter(3, DigitChars);
  places_.SetColumnFilter(4, RealNumberChars);
  loads_.SetColumnFilter(1, RealNumberChars);
  loads_.SetColumnFilter(2, RealNumberChars);

  lineCount_ = new CountBox(this);
  lineCount_->Edit()->setToolTip(TextQ(1359));
  // Leaving the box takes over the count without redrawing; the grid gets its new rows when it is
  // entered, through onEnter below. The arrows redraw the grid at once.
  lineCount_->onExit = [this](bool) { ApplyLineCount(); };
  lineCount_->onUp = [this] { AddInfluenceLine(); };
  lineCount_->onDown = [this] { RemoveInfluenceLine(); };
  loadCount_ = new CountBox(this);
  loadCount_->Edit()->setObjectName("MaskEdit3");
  loadCount_->Edit()->setToolTip(TextQ(1360));
  loadCount_->onExit = [this](bool) { ApplyLoadCount(); };
  loadCount_->onUp = [this] { AddSystemLoad(); };
  loadCount_->onDown = [this] { RemoveSystemLoad(); };
  // Only the arrows of the places blink.
  loadCount_->Timer()->stop();
  // Both count boxes name their labels alike, so those of the second are renamed to keep a search
  // by object name in this window unambiguous.
  if (auto* l = loadCount_->findChild<QLabel*>("Label3")) l->setObjectName("Label11");
  if (auto* l = loadCount_->findChild<QLabel*>("Label4")) l->setObjectName("Label12");

  sections_ = new QLineEdit(this);
  sections_->setObjectName("MaskEdit2");
  sections_->setMaximumWidth(70);
  KeepDigits(sections_);
  reversed_ = new QCheckBox(TextQ(1352), this);
  reversed_->setObjectName("CheckBox1");
  reversed_->setToolTip(TextQ(1353));
  beams_ = new QLineEdit(this);
  beams_->setObjectName("Edit1");
  beams_->setReadOnly(true);
  beams_->setMaximumWidth(70);
  beams_->setToolTip(TextQ(1356));

  placesView_ = new InputGridView(places_, this);
  placesView_->setObjectName("StringGrid1");
  placesView_->generalHint = [] { return TextQ(434); };
  loadsView_ = new InputGridView(loads_, this);
  loadsView_->setObjectName("StringGrid2");
  loadsView_->generalHint = [] { return TextQ(434); };
  // Ctrl+Z and Ctrl+Y act on both grids when the key comes up.
  for (InputGridView* v : {placesView_, loadsView_}) {
    v->onUndoKey = [] {};
    v->onRedoKey = [] {};
  }
  // Entering a grid rewrites it from entries_, so entries_ has to be up to date by then; the
  // read-back on leaving the grid sees to that.
  placesView_->onEnter = [this] { RefreshPlaceGrid(); };
  loadsView_->onEnter = [this] { RefreshLoadGrid(); };
  // The edited cell is remembered because the beam's length and node are filled in only when the
  // selection moves on, not at each keystroke.
  places_.onSetEditText = [this](int col, int row, const std::string&) {
    lastEditedCol_ = col;
    lastEditedRow_ = row;
    UpdateUndoButtons();
  };
  places_.onGetEditText = [this](int, int) { UpdateUndoButtons(); };
  loads_.onSetEditText = [this](int, int, const std::string&) { UpdateUndoButtons(); };
  loads_.onGetEditText = [this](int, int) { UpdateUndoButtons(); };
  // After an edit of a beam number, fills the length and first node in the row that was edited,
  // while the row being selected is the one marked in the geometry window. Beam 4 typed in row 3
  // reads BeamNodes[3][0] into column 2 of row 3. A number outside 1 to BeamCount leaves both
  // cells as they were.
  places_.onSelectCell = [this](int, int row) {
    if (lastEditedCol_ == 3 && lastEditedRow_ >= 2 && lastEditedRow_ < places_.RowCount()) {
      const std::int32_t beam = CellDigits(places_.Cell(3, lastEditedRow_));
      if (beam >= 1 && beam <= job_.BeamCount) {
        places_.SetCell(1, lastEditedRow_, GridReal(InfluenceBeamLength(job_, beam), 7, 3));
        places_.SetCell(2, lastEditedRow_,
                        GridNumber(job_.BeamNodes[Index(beam - 1)][0], BeamWidth));
      }
    }
    ShowBeamOfRow(row);
    return true;
  };

  // Ties a button to a member function; the lambda drops the checked flag that clicked passes
  // along, which the slots do not take.
  const auto button = [this](const char* name, const QString& text,
                             void (InfluenceLinesWindow::*slot)()) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
    return b;
  };
  auto* ok = button("BitBtn1", QStringLiteral("&OK"), &InfluenceLinesWindow::AcceptInfluenceLines);
  auto* cancel = button("BitBtn2", TextQ(383), &InfluenceLinesWindow::CancelAndClose);
  // The help button has no page of its own.
  auto* help = new QPushButton(TextQ(363), this);
  help->setObjectName("BitBtn3");
  help->setEnabled(false);
  auto* read = button("BitBtn4", TextQ(1357), &InfluenceLinesWindow::OpenLoadSystemFile);
  auto* write = button("BitBtn5", TextQ(1358), &InfluenceLinesWindow::SaveLoadSystemFile);
  const QString undoHint = TextQ(4349) + " (cltr-Z)", redoHint = TextQ(4348) + " (cltr-Y)";
  undoPlaces_ = button("UndoButton", TextQ(4349), &InfluenceLinesWindow::UndoPlaces);
  redoPlaces_ = button("RedoButton", TextQ(4348), &InfluenceLinesWindow::RedoPlaces);
  undoLoads_ = button("UndoButton1", TextQ(4349), &InfluenceLinesWindow::UndoLoads);
  redoLoads_ = button("RedoButton1", TextQ(4348), &InfluenceLinesWindow::RedoLoads);
  for (QPushButton* b : {undoPlaces_, undoLoads_}) b->setToolTip(undoHint);
  for (QPushButton* b : {redoPlaces_, redoLoads_}) b->setToolTip(redoHint);

  // The grids are read back when the focus leaves them.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // A child widget of the grid counts as inside, so moving the focus between the grid and its
    // own children does not read it back. A null widget, as when the application loses the focus,
    // counts as outside and does.
    const auto inside = [](QWidget* grid, QWidget* w) {
      return w != nullptr && (w == grid || grid->isAncestorOf(w));
    };
    if (inside(placesView_, old) && !inside(placesView_, now)) ReadPlaceGrid();
    if (inside(loadsView_, old) && !inside(loadsView_, now)) ReadLoadGrid();
  });

  // The lambda is called on the spot, so label is the QLabel itself and not a function.
  auto* label = [this](const char* name, int text) {
    auto* l = new QLabel(TextQ(text), this);
    l->setObjectName(name);
    return l;
  }("Label5", 1349);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  auto* loadTitle = new QLabel(TextQ(1354), this);
  loadTitle->setObjectName("Label6");
  loadTitle->setFont(bold);

  auto* placesBox = new QVBoxLayout;
  placesBox->addWidget(label);
  placesBox->addWidget(placesView_, 1);
  auto* placesCount = new QHBoxLayout;
  placesCount->addWidget(new QLabel(TextQ(1170), this));
  placesCount->addWidget(lineCount_);
  placesCount->addWidget(new QLabel(TextQ(1350), this));
  placesCount->addStretch();
  placesCount->addWidget(undoPlaces_);
  placesCount->addWidget(redoPlaces_);
  placesBox->addLayout(placesCount);
  auto* options = new QGridLayout;
  options->addWidget(new QLabel(TextQ(1351), this), 0, 0);
  options->addWidget(sections_, 0, 1);
  options->addWidget(reversed_, 1, 0, 1, 2);
  options->addWidget(new QLabel(TextQ(433), this), 2, 0);
  options->addWidget(beams_, 2, 1);
  placesBox->addLayout(options);

  auto* loadBox = new QVBoxLayout;
  loadBox->addWidget(loadTitle);
  loadBox->addWidget(loadsView_, 1);
  auto* loadCountRow = new QHBoxLayout;
  loadCountRow->addWidget(new QLabel(TextQ(1170), this));
  loadCountRow->addWidget(loadCount_);
  loadCountRow->addWidget(new QLabel(TextQ(1355), this));
  loadCountRow->addStretch();
  loadCountRow->addWidget(undoLoads_);
  loadCountRow->addWidget(redoLoads_);
  loadBox->addLayout(loadCountRow);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(read);
  fileRow->addWidget(write);
  fileRow->addStretch();
  loadBox->addLayout(fileRow);
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");
  loadBox->addWidget(optional);

  auto* top = new QHBoxLayout;
  top->addLayout(placesBox, 3);
  top->addLayout(loadBox, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);

  for (int c = 0; c < 5; ++c) placesView_->setColumnWidth(c, c == 0 ? 70 : c == 2 ? 125 : 95);
  for (int c = 0; c < 3; ++c) loadsView_->setColumnWidth(c, c == 0 ? 100 : 95);

  // Held in a member so that it can be replaced; the save and open commands below work only with
  // the name it returns and treat an empty one as cancelled.
  chooseFile = [this](bool save, const QString& proposed) {
    QFileDialog dialog(this, save ? QStringLiteral("Wegschrijven laststelsel invloedslijnen")
                                  : QStringLiteral("Invoer laststelsel invloedslijnen"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(QStringLiteral("Invoer (*.IVL *.ivl)"));
    // Qt adds this suffix to a name typed without one: "train" comes back as "train.IVL" before
    // the extension is checked.
    dialog.setDefaultSuffix(QStringLiteral("IVL"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The save asks itself, in the program's words, as every save does.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!save) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
  };

  // The menu item stays off while the window is open; FormClose turns it on again.
  host_.Items().SetItemEnabled(MenuItem, false);
  // Both histories start empty, so undo cannot step back into the setting up of the grids.
  places_.Undo().Clear();
  loads_.Undo().Clear();
  UpdateUndoButtons();
}

// Covers a window destroyed without FormClose. The comparison with this keeps a newer window's
// pointer from being cleared by an older one.
InfluenceLinesWindow::~InfluenceLinesWindow() {
  if (influenceLinesWindow == this) influenceLinesWindow = nullptr;
}

void InfluenceLinesWindow::CloseOthers() {
  CloseOtherInputWindows(host_, ui_, this);
}

// The first show fills the window; later fills come from the MDI area's signal. The area is looked
// up here and not in the constructor, because OpenInfluenceLinesWindow builds the window without a
// parent and places it afterwards.
void InfluenceLinesWindow::showEvent(QShowEvent* event) {
  InputWindow::showEvent(event);
  if (activatedOnce_) return;
  activatedOnce_ = true;
  FormActivate();
  wasActive_ = true;
  // A switch back from another child window is an activation; a message
  // box over this one is not.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* area = qobject_cast<QMdiArea*>(w)) {
      connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // Null means that no child window is active now. wasActive_ is left alone, so coming back
        // to this window does not reload it and lose what was typed.
        if (sub == nullptr) return;
        const bool mine = sub->widget() == this;
        // Only the change from another child window to this one reloads. Going from this window to
        // another and back sets wasActive_ to false and then calls FormActivate.
        if (mine && !wasActive_) FormActivate();
        wasActive_ = mine;
      });
      break;
    }
}

// Runs at each activation because the job's unit system may have changed since the last one.
void InfluenceLinesWindow::WriteHeaders() {
  const TUnitSystem& u = job_.UnitSystem;
  const std::string length = LengthUnit(u), force = ForceUnit(u);
  places_.SetCell(0, 0, Text(1344));
  places_.SetCell(0, 1, "  [-]");
  places_.SetCell(1, 0, Text(481));
  places_.SetCell(1, 1, Bracket(length, 1));
  places_.SetCell(2, 0, Text(974));
  places_.SetCell(2, 1, "   [-]");
  places_.SetCell(3, 0, Text(347));
  places_.SetCell(3, 1, "   [-]");
  places_.SetCell(4, 0, Text(1345));
  places_.SetCell(4, 1, Bracket(length, 2));
  loads_.SetCell(0, 0, Text(1346));
  loads_.SetCell(0, 1, "  [-]");
  loads_.SetCell(1, 0, Text(1345));
  loads_.SetCell(1, 1, Bracket(length, 2));
  loads_.SetCell(2, 0, Text(1347));
  loads_.SetCell(2, 1, Bracket(force, 2));
}

// Reloads everything from the job, so typing that was not committed is replaced. The length and
// node columns are filled here because RefreshPlaceGrid, called at the end, writes only the
// number, beam and place of a line and otherwise just blanks those two.
void InfluenceLinesWindow::FormActivate() {
  closeAfterOk_ = true;
  reversed_->setChecked(job_.ReversedWalkingDirection);
  places_.BeginFill();
  loads_.BeginFill();
  WriteHeaders();
  entries_ = {};
  // The clamp keeps the index within the working arrays, which are used from element 1 up to the
  // maximum.
  entries_.LineCount = std::clamp(job_.InfluenceLineCount, 0, MaxInfluenceLines);
  lineCount_->ShowCount(entries_.LineCount, 3);
  // Two heading rows and one row per line, with at least one data row: 4 lines give 6 rows, 0
  // lines give 3.
  places_.SetRowCount(std::max(entries_.LineCount + 2, 3));
  for (std::int32_t k = 1; k <= entries_.LineCount; ++k) {
    const std::size_t i = Index(k);
    // When the job's lists are shorter than its count, the line gets beam 0 and place 0.0; beam 0
    // is not valid and leaves length and node blank.
    const std::int32_t beam = i < job_.InfluenceLines.Beams.size() ? job_.InfluenceLines.Beams[i] : 0;
    entries_.Beams[i] = beam;
    entries_.Places[i] = i < job_.InfluenceLines.Places.size() ? job_.InfluenceLines.Places[i] : 0.0;
    const bool valid = beam >= 1 && beam <= job_.BeamCount && Index(beam - 1) < job_.BeamNodes.size();
    places_.SetCell(1, k + 1, valid ? GridReal(InfluenceBeamLength(job_, beam), 7, 3) : "");
    places_.SetCell(2, k + 1, valid ? GridNumber(job_.BeamNodes[Index(beam - 1)][0], BeamWidth) : "");
  }
  entries_.LoadCount = std::clamp(job_.LoadSystemCount, 0, MaxLoadSystemLoads);
  loadCount_->ShowCount(entries_.LoadCount, 3);
  // Loads are numbered from 1 and element 0 is unused, hence count + 1 rows. This resizes the
  // job's own list; added rows are zero and so show a value of 1 below.
  job_.LoadSystem.resize(Index(job_.LoadSystemCount) + 1, {0.0, 0.0, 0.0});
  for (std::int32_t i = 1; i <= entries_.LoadCount; ++i) {
    const auto& row = job_.LoadSystem[Index(i)];
    // A value of exactly 0 is no load: it is shown, and taken by OK, as 1.
    entries_.Loads[Index(i)] = {0.0, row[1], row[2] == 0.0 ? 1.0 : row[2]};
  }
  places_.EndFill();
  loads_.EndFill();
  beams_->setText(" " + QString::number(job_.BeamCount));
  // The number of sections is not taken from the job; each activation starts again at 10.
  sections_->setText(QStringLiteral("10"));
  RefreshLoadGrid();
  RefreshPlaceGrid();
}

// Writes entries_ over the grid. Anything typed and not yet read back would be lost, so
// ReadPlaceGrid has to run first, as ApplyLineCount does.
void InfluenceLinesWindow::RefreshPlaceGrid() {
  places_.BeginFill();
  places_.SetRowCount(std::max(entries_.LineCount + 2, 3));
  for (int r = 2; r < places_.RowCount(); ++r) {
    places_.SetCell(0, r, GridNumber(r - 1, 3));
    const int k = r - 1;
    // False only for the single data row that remains when there are no lines; it keeps its number
    // and is blank otherwise.
    const bool line = k <= entries_.LineCount;
    places_.SetCell(3, r, line ? GridNumber(entries_.Beams[Index(k)], BeamWidth) : "");
    places_.SetCell(4, r, line ? GridReal(entries_.Places[Index(k)], 7, 3) : "");
    if (!line) {
      places_.SetCell(1, r, "");
      places_.SetCell(2, r, "");
    }
  }
  places_.EndFill();
}

// The same for the loads: it overwrites typed text, so ReadLoadGrid has to come before it. With no
// loads, one numbered blank row remains.
void InfluenceLinesWindow::RefreshLoadGrid() {
  loads_.BeginFill();
  loads_.SetRowCount(std::max(entries_.LoadCount + 2, 3));
  for (int r = 2; r < loads_.RowCount(); ++r) {
    loads_.SetCell(0, r, GridNumber(r - 1, 3));
    const int i = r - 1;
    const bool load = i <= entries_.LoadCount;
    loads_.SetCell(1, r, load ? GridReal(entries_.Loads[Index(i)][1], 8, 3) : "");
    loads_.SetCell(2, r, load ? GridReal(entries_.Loads[Index(i)][2], 8, 3) : "");
  }
  loads_.EndFill();
}

void InfluenceLinesWindow::ReadPlaceGrid() {
  for (std::int32_t k = 1; k <= entries_.LineCount && k + 1 < places_.RowCount(); ++k) {
    entries_.Beams[Index(k)] = CellDigits(places_.Cell(3, k + 1));
    entries_.Places[Index(k)] = CellReal(places_.Cell(4, k + 1));
  }
}

// Element 0 of a load has no column in the grid and is left as it is.
void InfluenceLinesWindow::ReadLoadGrid() {
  for (std::int32_t i = 1; i <= entries_.LoadCount && i + 1 < loads_.RowCount(); ++i) {
    entries_.Loads[Index(i)][1] = CellReal(loads_.Cell(1, i + 1));
    entries_.Loads[Index(i)][2] = CellReal(loads_.Cell(2, i + 1));
  }
}

void InfluenceLinesWindow::ApplyLineCount() {
  ReadPlaceGrid();
  std::int32_t count = CellDigits(lineCount_->Edit()->text().toStdString());
  if (count > MaxInfluenceLines) {
    lineCount_->ShowCount(MaxInfluenceLines, 3);
    WarningBeep();
    // The limit is spelled out in the message, so it has to be changed together with
    // MaxInfluenceLines.
    Message(MessageKind::Error, 1321, Text(1321) + "50");
    count = MaxInfluenceLines;
  }
  entries_.LineCount = std::max(count, 0);
}

// Works as ApplyLineCount does, on the load grid: read back, then limit, then store. The caller
// redraws.
void InfluenceLinesWindow::ApplyLoadCount() {
  ReadLoadGrid();
  std::int32_t count = CellDigits(loadCount_->Edit()->text().toStdString());
  if (count > MaxLoadSystemLoads) {
    loadCount_->ShowCount(MaxLoadSystemLoads, 3);
    WarningBeep();
    // This literal has to agree with MaxLoadSystemLoads.
    Message(MessageKind::Error, 1331, Text(1331) + "10");
    count = MaxLoadSystemLoads;
  }
  entries_.LoadCount = std::max(count, 0);
}

// Goes through the text of the count box, so the arrow meets the same limit as typing: at the
// maximum, one more is shown, refused with the message and set back.
void InfluenceLinesWindow::AddInfluenceLine() {
  lineCount_->ShowCount(entries_.LineCount + 1, 3);
  ApplyLineCount();
  RefreshPlaceGrid();
}

// The arrow can take the lines down to none, unlike the one for the loads.
void InfluenceLinesWindow::RemoveInfluenceLine() {
  if (entries_.LineCount < 1) return;
  lineCount_->ShowCount(entries_.LineCount - 1, 3);
  ApplyLineCount();
  RefreshPlaceGrid();
}

void InfluenceLinesWindow::AddSystemLoad() {
  loadCount_->ShowCount(entries_.LoadCount + 1, 3);
  ApplyLoadCount();
  RefreshLoadGrid();
}

// The arrow stops at one load; a count of 0 can still be typed, as ApplyLoadCount accepts it.
void InfluenceLinesWindow::RemoveSystemLoad() {
  if (entries_.LoadCount < 2) return;
  loadCount_->ShowCount(entries_.LoadCount - 1, 3);
  ApplyLoadCount();
  RefreshLoadGrid();
}

// The load count is left out because its timer was stopped in the constructor.
void InfluenceLinesWindow::BlinkCountArrows() {
  lineCount_->BlinkCountArrows();
}

// Needed after each edit and each undo or redo, since these change what the two histories can
// still do.
void InfluenceLinesWindow::UpdateUndoButtons() {
  undoPlaces_->setEnabled(places_.Undo().CanUndo());
  redoPlaces_->setEnabled(places_.Undo().CanRedo());
  undoLoads_->setEnabled(loads_.Undo().CanUndo());
  redoLoads_->setEnabled(loads_.Undo().CanRedo());
}

// Runs the other way from RefreshPlaceGrid, whose name differs by one letter: this one takes the
// grid as the truth, reads it into entries_ and then repaints. Swapping the two after an undo
// would write the old entries_ back over the restored cells.
void InfluenceLinesWindow::RefreshPlacesGrid() {
  ReadPlaceGrid();
  placesView_->RefreshAll();
  if (host_.GeometryWindowOpen()) host_.RepaintGeometryWindow();
}

// The counterpart for the loads: grid to entries_, where RefreshLoadGrid goes from entries_ to
// grid.
void InfluenceLinesWindow::RefreshLoadSystemGrid() {
  ReadLoadGrid();
  loadsView_->RefreshAll();
  if (host_.GeometryWindowOpen()) host_.RepaintGeometryWindow();
}

// The history changes only the grid's cells, so entries_ must be brought into line afterwards; the
// refresh at the end does this.
void InfluenceLinesWindow::UndoPlaces() {
  places_.Undo().Undo(places_);
  UpdateUndoButtons();
  RefreshPlacesGrid();
}

void InfluenceLinesWindow::RedoPlaces() {
  places_.Undo().Redo(places_);
  UpdateUndoButtons();
  RefreshPlacesGrid();
}

void InfluenceLinesWindow::UndoLoads() {
  loads_.Undo().Undo(loads_);
  UpdateUndoButtons();
  RefreshLoadSystemGrid();
}

void InfluenceLinesWindow::RedoLoads() {
  loads_.Undo().Redo(loads_);
  UpdateUndoButtons();
  RefreshLoadSystemGrid();
}

// One key press steps both histories, while each button steps only its own grid. A handled key is
// not passed on to the base class.
void InfluenceLinesWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_Z) {
      UndoPlaces();
      UndoLoads();
      return;
    }
    if (event->key() == Qt::Key_Y) {
      RedoPlaces();
      RedoLoads();
      return;
    }
  }
  InputWindow::keyReleaseEvent(event);
}

// Does nothing without a geometry window or on the two heading rows. The beam number is taken from
// the cell, so it may be one just typed and not yet in entries_.
void InfluenceLinesWindow::ShowBeamOfRow(int row) {
  if (!host_.GeometryWindowOpen() || row < 2 || row >= places_.RowCount()) return;
  host_.MarkBeamInGeometryWindow(CellDigits(places_.Cell(3, row)));
}

// The grids are read first because a cell may still hold text that no loss of focus has read back.
// Nothing is written to the job before the check has passed, so a false result leaves the job's
// data untouched.
bool InfluenceLinesWindow::Commit() {
  ReadPlaceGrid();
  ReadLoadGrid();
  const TInfluenceEntryCheck check = CheckInfluenceEntries(job_, entries_);
  // Text is the number of the message for the failed check, 0 when all is well; Tail is added to
  // that message.
  if (check.Text != 0) {
    WarningBeep();
    Message(MessageKind::Error, check.Text, Text(check.Text) + check.Tail);
    return false;
  }
  // The callback lets warning 1310 appear while the commit is running. The notices it returns are
  // shown afterwards, once the menus are set.
  const std::vector<int> notices =
      CommitInfluenceEntries(job_, entries_, sections_->text().toStdString(),
                             reversed_->isChecked(),
                             [this] { Message(MessageKind::Warning, 1310); });
  host_.Items().SetMenusForCalculationType(true);
  for (int n : notices) Message(MessageKind::Warning, n);
  return true;
}

// askOnClose_ is lowered before the commit and raised again on each path that keeps the window
// open.
void InfluenceLinesWindow::AcceptInfluenceLines() {
  askOnClose_ = false;
  // A failed check keeps the window and what was typed; the job is as it was.
  if (!Commit()) {
    askOnClose_ = true;
    return;
  }
  if (closeAfterOk_)
    CloseConfirmed();
  else
    askOnClose_ = true;
}

// The working copies need no undoing, as they reach the job only through Commit. A load system
// opened from a file went into the job at that moment and stays there.
void InfluenceLinesWindow::CancelAndClose() {
  askOnClose_ = false;
  CloseConfirmed();
}

void InfluenceLinesWindow::SaveLoadSystemFile() {
  const QString proposed =
      QString::fromStdString(LoadSystemFileName.empty() ? "Naamloos" : LoadSystemFileName);
  const QString chosen = chooseFile ? chooseFile(true, proposed) : QString();
  if (chosen.isEmpty()) return;
  // Stored before the extension is checked, so a refused name is proposed again next time. The
  // member is static and outlives the window.
  LoadSystemFileName = chosen.toStdString();
  if (!HasLoadSystemExtension(LoadSystemFileName)) {
    Message(MessageKind::Error, 1343);
    return;
  }
  if (!MayReplaceFile(ui_, LoadSystemFileName)) return;
  // The file holds what the grid shows, so it is written only once the
  // entries have passed the checks and reached the job.
  closeAfterOk_ = false;
  // This commits the influence lines as well as the loads. When a check fails, Commit has already
  // shown the message and no file is written.
  const bool passed = Commit();
  closeAfterOk_ = true;
  if (!passed) return;
  std::string error;
  if (!WriteLoadSystemFile(job_, LoadSystemFileName, error)) Message(MessageKind::Error, 9385, error);
}

void InfluenceLinesWindow::OpenLoadSystemFile() {
  const QString proposed = QString::fromStdString(LoadSystemFileName.empty() ? "*.IVL" : LoadSystemFileName);
  const QString chosen = chooseFile ? chooseFile(false, proposed) : QString();
  if (chosen.isEmpty()) return;
  LoadSystemFileName = chosen.toStdString();
  if (!HasLoadSystemExtension(LoadSystemFileName)) {
    Message(MessageKind::Error, 1343);
    return;
  }
  // The file is read into locals, so a failed read leaves the job's load system as it was.
  std::int32_t count = 0;
  std::vector<std::array<double, 3>> loads;
  std::string error;
  if (!ReadLoadSystemFile(LoadSystemFileName, count, loads, error)) {
    Message(MessageKind::Error, 9381, error);
    return;
  }
  job_.LoadSystemCount = count;
  job_.LoadSystem = std::move(loads);
  // Shows the new loads by reloading the whole window; influence lines typed but not committed go
  // back to the job's values too.
  FormActivate();
}

// Undoes what opening did: the global pointer and the menu item. The geometry window is closed
// along with this one.
void InfluenceLinesWindow::FormClose() {
  if (influenceLinesWindow == this) influenceLinesWindow = nullptr;
  host_.Items().SetItemEnabled(MenuItem, true);
  places_.Undo().Clear();
  loads_.Undo().Clear();
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
}

// The old window has to be closed before the new one is built: FormClose enables the menu item and
// the constructor disables it, so the other order would leave it enabled with a window open. A job
// that is not 2D opens nothing.
void OpenInfluenceLinesWindow(Job& job, ProgramState& state, UserInterface& ui,
                              InputWindowHost& host) {
  if (!job.Is2D()) return;
  if (influenceLinesWindow) influenceLinesWindow->CloseConfirmed();
  auto* window = new InfluenceLinesWindow(job, state, ui, host);
  // Set before the window is placed, so that code run by its first show already finds it.
  influenceLinesWindow = window;
  host.PlaceChildWindow(window);
  window->CloseOthers();
}

// The command keeps references to job, state and ui, so these must live as long as the command
// table. The host is captured as a copied pointer, since the local variable is gone when the
// command runs.
void InstallInfluenceLinesWindow(WindowHost& main, Job& job, ProgramState& state,
                                 UserInterface& ui) {
  auto* host = &main.InputHost();
  main.RegisterWindowCommand(
      "influenceLinesWindow",
      [&job, &state, &ui, host] { OpenInfluenceLinesWindow(job, state, ui, *host); },
      [] { return !influenceLinesWindow.isNull(); },
      [] {
        if (influenceLinesWindow) influenceLinesWindow->CloseConfirmed();
      });
}

}  // namespace quorv
