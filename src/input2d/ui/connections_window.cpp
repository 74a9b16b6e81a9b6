/*
 * Edits the connections at both ends of each 2D beam, and offers a tool window that sets one kind
 * of value for a range of beams. The grid is filled from BeamEndStiffness2D by RefreshGrid and
 * read back in two ways: ReadWithoutChecks while the user works or leaves the window, and
 * Toekennen with messages on a drop and on OK. The generation window first has the typed cells
 * read, then changes the job and has the grid rebuilt. Cancel restores the snapshot taken in the
 * constructor.
 */
#include "input2d/ui/connections_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "grids/ui/input_grid_view.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/support_dofs_2d.h"

namespace quorv {

QPointer<BeamConnectionsWindow2D> beamConnections2D;
QPointer<BeamConnectionGenerationWindow2D> beamConnectionGeneration2D;

namespace {

constexpr int ConnectionHeaderRows = 2;
// The index in this list, not the grid column, is the second index of tags_ and of the row texts:
// column 5 is index 2. Column 0 holds the beam number, and columns 1 and 4 the nodes.
constexpr std::array<int, 4> ConnectionValueColumns = {2, 3, 5, 6};
constexpr const char* ConnectionMenuItem = "Aardstaafaansluitingen1";

QColor TagColour(ConnectionColour tag) {
  switch (tag) {
    case ConnectionColour::Red:
      return Qt::red;
    case ConnectionColour::Green:
      return QColor(0, 128, 0);
    default:
      return Qt::black;
  }
}

}  // namespace

BeamConnectionsWindow2D::BeamConnectionsWindow2D(Job& job, ProgramState& state, UserInterface& ui,
                                                 InputWindowHost& host, QWidget* parent)
    : SupportInputWindow(job, state, ui, host, ConnectionMenuItem, 7, parent) {
  setObjectName("beamConnections2D");
  setWindowTitle(TextQ(2588));
  setToolTip(TextQ(2589));
  for (int c : ConnectionValueColumns) grid_.SetColumnFilter(c, GridCodeChars);
  grid_.SetDragKind(RowDragBuffer::Kind::Texts);
  // The first editor opening records an entry like any other.
  grid_.SetUndoHistory(UndoHistory(false));
  BuildControls();

  // The arrays get their size before the snapshot is taken, so that it has an entry for each beam.
  SizeConnectionArrays(job_);
  host_.Items().SetItemEnabled(ConnectionMenuItem, false);
  snapshot_ = TakeConnectionSnapshot(job_);
  bitBtn3_->setEnabled(job_.BeamCount > 0);
  grid_.Undo().Clear();
  RefreshGrid();
}

BeamConnectionsWindow2D::~BeamConnectionsWindow2D() {
  if (beamConnections2D == this) beamConnections2D = nullptr;
  // The views work on grid_, which is destroyed before the base class would delete its child
  // widgets.
  DeleteGridViews(this);
}

void BeamConnectionsWindow2D::BuildControls() {
  view_ = new InputGridView(grid_, this);
  SetUpGridView(view_, {.hint = 2592, .generalHint = 2582});
  SetColumnWidths(view_, {70, 74, 113, 113, 76, 117, 111});
  ShowBeamNodeColumns(*view_, grid_);
  grid_.onSelectCell = [this](int col, int row) {
    // Returning false refuses the cell: the nodes are shown here but edited in the beam positions
    // window, and no beam is marked for them.
    if (IsBeamNodeColumn(col)) return false;
    MarkBeamOfRow(row);
    return true;
  };
  BeamEndEditRule(
      // The nodes are the beam positions window's: a node cell keeps its number.
      [this](int, int row) { WriteBeamNodeCells(grid_, job_, row); },
      [this] { ReadWithoutChecks(); });
  view_->onDropped = [this](int row) {
    WriteBeamNodeCells(grid_, job_, row);  // the drag carries the value cells only
    // Toekennen returns true when a check failed, so the drawing is renewed only after a drop that
    // passed.
    if (!Toekennen()) host_.RepaintGeometryWindow();
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  // Values changed elsewhere, such as by the generation window, show up as soon as the grid gets
  // the focus.
  view_->onEnter = [this] { RefreshGrid(); };

  MakeUndoRedoButtons(grid_, [this] { GridToConnections(); });
  auto* label1 = new QLabel(TextQ(2590), this);
  label1->setObjectName("Label1");
  auto* label2 = new QLabel(TextQ(2591), this);
  label2->setObjectName("Label2");
  auto* allFixed = new QPushButton(TextQ(2593), this);
  allFixed->setObjectName("Button1");
  connect(allFixed, &QPushButton::clicked, this, [this] { FixAllConnections(); });
  const bool dutch = CurrentLanguage().LanguageNo == 1;
  auto* picture = ExplanationPicture(this, dutch ? "Image3" : "Image1", "connections", 947,
                                     QSize(170, 130));
  // The returned button opens the generation window; it is kept because it must be disabled while
  // that window is open.
  bitBtn3_ = LayOutBeamEnd(
      view_, {picture, label1, label2, allFixed}, QSize(1020, 480), [this] { AcceptConnections(); },
      [this] { CancelChanges(); }, [this] { OpenConnectionGeneration(); }, 330);
}

void BeamConnectionsWindow2D::RefreshGrid() {
  SizeConnectionArrays(job_);
  const std::string flexural = ConnectionUnitRow(job_.UnitSystem, true);
  const std::string axial = ConnectionUnitRow(job_.UnitSystem, false);
  grid_.BeginFill();
  grid_.SetRowCount(job_.BeamCount + ConnectionHeaderRows);
  const std::string headers[] = {"", Text(864), Text(2583), Text(2584), Text(865), Text(2583), Text(2584)};
  const std::string units[] = {Text(2292), "  [-]", flexural, axial, "  [-]", flexural, axial};
  for (int c = 0; c < 7; ++c) {
    grid_.SetCell(c, 0, headers[c]);
    grid_.SetCell(c, 1, units[c]);
  }
  // A negative count would turn into a huge unsigned number, so it is raised to 0 first.
  const std::size_t rows = static_cast<std::size_t>(std::max(job_.BeamCount, 0));
  tags_.assign(rows, {});
  for (std::size_t k = 0; k < rows; ++k) {
    const int row = static_cast<int>(k) + ConnectionHeaderRows;
    grid_.SetCell(0, row, GridNumber(static_cast<long long>(k + 1), 7));
    WriteBeamNodeCells(grid_, job_, row);
    const auto texts = ConnectionRowTexts(job_.BeamEndStiffness2D[k]);
    for (std::size_t c = 0; c < 4; ++c) {
      grid_.SetCell(ConnectionValueColumns[c], row, texts[c]);
      // The colour follows from the text just written, so it matches the cell until the user edits
      // it; typing does not recolour a cell.
      tags_[k][c] = ConnectionCellColour(texts[c]);
    }
  }
  grid_.EndFill();
  // Runs after EndFill, when the rows and texts of the rebuild are complete.
  ApplyTags();
}

ConnectionColour BeamConnectionsWindow2D::Tag(int col, int row) const {
  const auto c = std::find(ConnectionValueColumns.begin(), ConnectionValueColumns.end(), col);
  // For a header row this subtraction wraps to a very large number; the tests below catch it
  // before tags_ is read. Row 4 gives entry 2, the third beam.
  const std::size_t k = static_cast<std::size_t>(row - ConnectionHeaderRows);
  if (c == ConnectionValueColumns.end() || row < ConnectionHeaderRows || k >= tags_.size())
    return ConnectionColour::Black;
  return tags_[k][static_cast<std::size_t>(c - ConnectionValueColumns.begin())];
}

// The tags are the cells' foreground: they change at a rebuild only.
void BeamConnectionsWindow2D::ApplyTags() {
  for (std::size_t k = 0; k < tags_.size(); ++k)
    for (std::size_t c = 0; c < 4; ++c)
      if (QTableWidgetItem* item =
              view_->item(static_cast<int>(k) + ConnectionHeaderRows, ConnectionValueColumns[c])) {
        const QColor colour = TagColour(tags_[k][c]);
        // An item without a colour of its own reports black, so plain cells are not touched.
        // Skipping equal colours also spares the table needless change signals.
        if (item->foreground().color() != colour) item->setForeground(colour);
      }
}

void BeamConnectionsWindow2D::ReadWithoutChecks() {
  // Used where a message would be in the way, such as on leaving the window or after an undo. The
  // release list is rebuilt at once, so it follows the stored values even if they would fail the
  // checks.
  ReadConnections(job_, grid_);
  ListBeamEndReleases2D(job_);
}

bool BeamConnectionsWindow2D::Toekennen() {
  // The cells are stored before they are checked, so a refused value is in the model too. The
  // return value is true on failure, and each failure gets its own message. The release list is
  // rebuilt only when there is none.
  ReadConnections(job_, grid_);
  const std::vector<ConnectionMessage> failures = CheckConnections(job_);
  for (const ConnectionMessage& m : failures) {
    WarningBeep();
    Message(MessageKind::Error, m.textNo, m.text);
  }
  if (failures.empty()) ListBeamEndReleases2D(job_);
  return !failures.empty();
}

void BeamConnectionsWindow2D::GridToConnections() {
  ReadWithoutChecks();
  host_.RepaintGeometryWindow();
}

void BeamConnectionsWindow2D::FormDeactivate() {
  ReadWithoutChecks();
}

void BeamConnectionsWindow2D::showEvent(QShowEvent* event) {
  InputWindow::showEvent(event);
  // The window can be shown more than once, but the area must be watched by one connection only.
  if (watchingFrame_) return;
  // The frame exists only after the window was put into the document area, so this cannot be done
  // in the constructor. Without a frame the next show tries again.
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame == nullptr || frame->mdiArea() == nullptr) return;
  watchingFrame_ = true;
  connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* now) {
    // A null window means that no document window is active, which is not a move to another one;
    // only such a move has the cells read.
    if (now != nullptr && now != frame) FormDeactivate();
  });
}

void BeamConnectionsWindow2D::FixAllConnections() {
  grid_.BeginFill();
  // Beam b stands in row b + 1, so beam 1 is row 2. The second condition stops at the last row if
  // the grid has fewer rows than the job has beams.
  for (int b = 1; b <= job_.BeamCount && b + 1 < grid_.RowCount(); ++b)
    for (int c : ConnectionValueColumns) grid_.SetCell(c, b + 1, Text(1858));
  grid_.EndFill();
  // The model is set directly and not read back from the cells, so the two must be changed
  // together.
  MakeAllConnectionsFixed(job_);
}

void BeamConnectionsWindow2D::OpenConnectionGeneration() {
  // Keeps at most one generation window. Its destructor clears the global pointer, which is then
  // set to the new one.
  if (beamConnectionGeneration2D) delete beamConnectionGeneration2D.data();
  auto* generator = new BeamConnectionGenerationWindow2D(job_, ui_, *this);
  beamConnectionGeneration2D = generator;
  // Enabled again by FormClose of the generation window.
  bitBtn3_->setEnabled(false);
  generator->show();
}

void BeamConnectionsWindow2D::AcceptConnections() {
  askOnClose_ = false;
  // True means failures were shown: the window stays open and neither the count nor the menu mark
  // is changed.
  if (Toekennen()) return;
  // Comes after the connections are stored and the releases listed, so the count works on the
  // accepted values.
  CountSupportDofs2D(job_);
  host_.Items().SetItemChecked(ConnectionMenuItem, true);
  CloseConfirmed();
}

void BeamConnectionsWindow2D::CancelChanges() {
  CancelAfterQuestion([this] { RestoreConnectionSnapshot(job_, snapshot_); });
}

void BeamConnectionsWindow2D::FormClose() {
  if (beamConnections2D == this) beamConnections2D = nullptr;
  snapshot_ = {};
  tags_.clear();
  ApplyTags();
  CloseMenuItemAndGeometry();
  // The generation window works on this window's button and grid, so it goes too. A plain delete
  // sends no close event, so its FormClose does not run.
  if (beamConnectionGeneration2D) delete beamConnectionGeneration2D.data();
  beamConnectionGeneration2D = nullptr;
  grid_.Undo().Clear();
}

// ---- BeamConnectionGenerationWindow2D
// ----------------------------------------------------------------------------

BeamConnectionGenerationWindow2D::BeamConnectionGenerationWindow2D(Job& job, UserInterface& ui,
                                                                   BeamConnectionsWindow2D& owner)
    : BeamRangeGenerator(job, owner, 1240, {1241, 1242, 1243, 1244}, GridCodeChars, 1260),
      job_(job),
      ui_(ui),
      owner_(&owner) {
  // The job_ of this class is a writable reference and hides the base's const one, because the
  // generation changes the job.
  setObjectName("beamConnectionGeneration2D");
  auto* label4 = new QLabel(TextQ(1245), this);
  label4->setObjectName("Label4");
  label5_ = new QLabel(TextQ(1233), this);
  label5_->setObjectName("Label5");
  auto* legend = new QVBoxLayout;
  legend->addWidget(label4);
  legend->addWidget(label5_);
  Layout()->addLayout(legend, 4, 0, 1, 2);
  // Must come after label5_ is made, as TypeChosen writes to it. The choice checks the first
  // button, so FormActivate does not choose again and only fills range and count, then calls
  // Activated.
  ChooseGenerationType(0);
  FormActivate();
}

BeamConnectionGenerationWindow2D::~BeamConnectionGenerationWindow2D() {
  if (beamConnectionGeneration2D == this) beamConnectionGeneration2D = nullptr;
}

// The connections window is left for this one: what was typed there counts.
void BeamConnectionGenerationWindow2D::Activated() {
  // Without this, the refresh after a generation would overwrite cells that were typed but not yet
  // stored.
  if (owner_) owner_->FormDeactivate();
}

QString BeamConnectionGenerationWindow2D::ValueLabel() const {
  static constexpr int names[] = {1232, 1234, 1235, 1236};
  // Types 0 and 2 are flexural, 1 and 3 axial; the unit behind the label follows from that. Type 2
  // gives text 1235 with the flexural unit.
  const bool flexural = Type() == 0 || Type() == 2;
  return QString::fromStdString(Text(names[Type()]) +
                                ConnectionGenerationUnit(job_.UnitSystem, flexural));
}

void BeamConnectionGenerationWindow2D::TypeChosen() {
  // The extra legend line belongs to the flexural types only and is emptied for the others.
  if (label5_) label5_->setText(Type() == 0 || Type() == 2 ? TextQ(1233) : QString());
}

void BeamConnectionGenerationWindow2D::GenerateForRange() {
  // With any other result the grid stays as it is and no message of success follows.
  if (GenerateConnections(job_, Type(), MaskEdit3()->text().toStdString(),
                          MaskEdit1()->text().toStdString(), ui_) != GenerationResult::Generated)
    return;
  // The connections window is optional here: the job is already changed, and the grid is rebuilt
  // only if there is one.
  if (beamConnections2D) {
    beamConnections2D->RefreshGrid();
    beamConnections2D->StringGrid1()->setFocus();
  }
  ui_.Show(MessageKind::Information, 1239, Text(1239));
}

void BeamConnectionGenerationWindow2D::FormClose() {
  // Runs on closing only. The owner and its button are tested first, as either can be missing.
  if (owner_ && owner_->BitBtn3()) owner_->BitBtn3()->setEnabled(true);
  if (beamConnectionGeneration2D == this) beamConnectionGeneration2D = nullptr;
}

}  // namespace quorv
