/*
 * Edits the lattice of one plane of the 3D window and acts on it. The constructor fills the boxes
 * from the stored view and plot state; Apply and Copy first write the boxes back into that state,
 * then check the values, and only then show the plane through the 3D window. Node removal and
 * plane copying work on the job itself, so each is followed by a refill of the node list and a new
 * paint. The flags in Plot3D and in the view state tell the paint what to draw, which is why they
 * are set before FormPaint and cleared afterwards.
 */
#include "view3d/ui/lattice_window_3d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "draw2d/geometry_window_logic.h"
#include "grids/ui/load_window_parts.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "render3d/camera_3d.h"
#include "render3d/view_state_3d.h"
#include "view3d/ui/beam_snap_window_3d.h"
#include "view3d/ui/window_3d.h"

namespace quorv {

namespace {

QString Number(double v) {
  return QString::fromStdString(FormatFixed(v, 10, 3));
}

// Keeps only the characters of a real number in `text`.
QString RealCharsOnly(const QString& text) {
  // The test for codes below 128 must come before the cast to char: U+0131, a letter, would
  // otherwise be cut down to 0x31 and pass as the digit 1.
  QString out;
  for (QChar c : text)
    if (c.unicode() < 128 && RealNumberChars.find(static_cast<char>(c.unicode())) != std::string_view::npos)
      out += c;
  return out;
}

}  // namespace

double LatticeValueFromText(const QString& text) {
  double v = 0.0;
  const std::string t = text.trimmed().toStdString();
  // Infinity and NaN are turned into 0 here as well, so the checks and the lattice arithmetic
  // after this get finite numbers.
  if (!ParseReal(t, v) || !std::isfinite(v)) return 0.0;
  return v;
}

TWaardeCoordinaat::TWaardeCoordinaat(LatticeWindowServices services, Window3D* owner)
    : QWidget(owner, Qt::Window),
      services_(std::move(services)),
      job_(*services_.job),
      state_(*services_.state),
      ui_(*services_.ui),
      settings_(services_.settings != nullptr ? *services_.settings : AppSettings()),
      view_(services_.view != nullptr ? *services_.view : AppView3DState()),
      window_(owner) {
  // The references above are bound from services_, which works because services_ is declared
  // before them and so is initialised first. Job, state and ui must not be null; settings and view
  // fall back to the program's own.
  setObjectName("WaardeCoordinaat");
  setAttribute(Qt::WA_DeleteOnClose);
  const std::int32_t kind = Kind();
  // The per-plane arrays start at 0 and the kinds at 1. Kind 2, for example, uses slot 1, title
  // text 4207 and label text 4204.
  const auto k = static_cast<std::size_t>(kind - 1);
  setWindowTitle(T(4202) + ":  " + T(4205 + kind));
  const QString unit = QString::fromStdString("[" + LengthUnitName(job_.UnitSystem) + "]");

  auto* outer = new QVBoxLayout(this);
  auto* title = new QLabel(T(2390), this);
  title->setObjectName("Panel2");
  title->setAlignment(Qt::AlignCenter);
  title->setFrameShape(QFrame::StyledPanel);
  outer->addWidget(title);
  auto* planeRow = new QHBoxLayout;
  auto* label1 = new QLabel(T(4202 + kind) + "  " + unit, this);
  label1->setObjectName("Label1");
  edit1_ = FilteredLineEdit(this, "Edit1", FormatFixed(view_.LatticePlaneCoords[k], 10, 3), RealNumberChars);
  planeRow->addWidget(label1);
  planeRow->addWidget(edit1_);
  planeRow->addStretch();
  outer->addLayout(planeRow);

  // Row 0 holds the captions and the unit; rows 1 to 6 hold the six lattice values, so value r
  // always sits in row r + 1.
  grid_ = new QTableWidget(7, 2, this);
  grid_->setObjectName("StringGrid1");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  const auto fixed = [](const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Without the editable flag the captions cannot be typed over.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
  };
  grid_->setItem(0, 0, fixed(T(2392)));
  grid_->setItem(0, 1, fixed("     " + unit));
  const std::array<int, 6> rows = LatticeRowTexts3D(kind);
  // The boxes open with a proposal for this kind of plane; nothing is stored until Apply or Copy
  // is pressed.
  const LatticeValues3D proposed = ProposedLattice3D(state_.Plot3D, kind);
  for (int r = 0; r < 6; ++r) {
    grid_->setItem(r + 1, 0, fixed(T(rows[static_cast<std::size_t>(r)])));
    grid_->setItem(r + 1, 1, new QTableWidgetItem(Number(proposed[static_cast<std::size_t>(r)])));
  }
  grid_->setColumnWidth(0, 220);
  grid_->setColumnWidth(1, 110);
  grid_->setMinimumHeight(7 * grid_->rowHeight(0) + 6);
  grid_->setMinimumWidth(336);
  outer->addWidget(grid_);
  // Connected after the cells are filled, so the filter acts on later edits only. Its own setText
  // raises itemChanged once more; that second pass finds nothing left to strip and ends. Typing
  // "1a2" thus becomes "12", provided a is no number character.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() != 1) return;
    const QString kept = RealCharsOnly(item->text());
    if (kept != item->text()) item->setText(kept);
  });

  auto* copyBox = new QFrame(this);
  copyBox->setObjectName("Panel1");
  copyBox->setFrameShape(QFrame::StyledPanel);
  auto* copyLayout = new QGridLayout(copyBox);
  auto* label9 = new QLabel(T(4218), copyBox);
  label9->setObjectName("Label9");
  auto* label10 = new QLabel(T(4228), copyBox);
  label10->setObjectName("Label10");
  copyLayout->addWidget(label9, 0, 0, 1, 5);
  copyLayout->addWidget(label10, 1, 0, 1, 5);
  auto* label3 = new QLabel(T(4219), copyBox);
  label3->setObjectName("Label3");
  auto* label4 = new QLabel(T(4221), copyBox);
  label4->setObjectName("Label4");
  auto* label5 = new QLabel("-------->", copyBox);
  label5->setObjectName("Label5");
  // Both copy boxes open with the coordinates stored for this plane. The link that makes Edit2
  // follow Edit1 is connected further down, after both have their texts, so the stored source is
  // not overwritten at opening.
  edit2_ = FilteredLineEdit(copyBox, "Edit2", FormatFixed(view_.LatticeCopyFrom[k], 10, 3), RealNumberChars);
  edit3_ = FilteredLineEdit(copyBox, "Edit3", FormatFixed(view_.LatticeCopyTo[k], 10, 3), RealNumberChars);
  copyLayout->addWidget(label3, 2, 0);
  copyLayout->addWidget(label4, 2, 2);
  copyLayout->addWidget(edit2_, 3, 0);
  copyLayout->addWidget(label5, 3, 1);
  copyLayout->addWidget(edit3_, 3, 2);
  auto* label6 = new QLabel(unit, copyBox);
  label6->setObjectName("Label6");
  copyLayout->addWidget(label6, 3, 3);
  copyBeams_ = new QCheckBox(T(4229), copyBox);
  copyBeams_->setObjectName("CheckBox2");
  copyLayout->addWidget(copyBeams_, 4, 0, 1, 5);
  outer->addWidget(copyBox);
  // The copy source follows the plane.
  connect(edit1_, &QLineEdit::textChanged, edit2_, [this](const QString& t) { edit2_->setText(t); });

  removeNodes_ = new QCheckBox(T(4210), this);
  removeNodes_->setObjectName("CheckBox1");
  outer->addWidget(removeNodes_);
  label8_ = new QLabel(T(4222), this);
  label8_->setObjectName("Label8");
  label11_ = new QLabel(T(4379), this);
  label11_->setObjectName("Label11");
  outer->addWidget(label8_);
  outer->addWidget(label11_);
  // Both labels stay hidden until Apply is pressed; Copy hides them again.
  label8_->hide();
  label11_->hide();

  auto* buttons = new QHBoxLayout;
  apply_ = new QPushButton(T(4209), this);
  apply_->setObjectName("BitBtn1");
  copy_ = new QPushButton(T(4220), this);
  copy_->setObjectName("BitBtn4");
  close_ = new QPushButton(T(364), this);
  close_->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn3");
  help->setEnabled(false);  // this window names no help context
  for (QPushButton* b : {apply_, copy_, close_, help}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(apply_, &QPushButton::clicked, this, [this] { ApplyLattice(); });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyPlane(); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });

  state_.Plot3D.LatticeCopyMode = false;
}

TWaardeCoordinaat::~TWaardeCoordinaat() {
  // window_ is a QPointer and reads null when the 3D window goes first. The comparison with this
  // leaves the pointer alone if it already refers to another lattice window.
  if (window_ && window_->WaardeCoordinaat == this) window_->WaardeCoordinaat = nullptr;
}

std::int32_t TWaardeCoordinaat::Kind() const {
  // The clamp keeps kind - 1 a valid index even when the state holds a number outside the three
  // planes.
  return std::clamp(state_.Plot3D.LatticePlaneKind, LatticeKindXY, LatticeKindYZ);
}

// Gives null for any n other than 1, 2 or 3.
QLineEdit* TWaardeCoordinaat::Edit(int n) const {
  return n == 1 ? edit1_ : n == 2 ? edit2_ : n == 3 ? edit3_ : nullptr;
}

LatticeValues3D TWaardeCoordinaat::GridValues() const {
  LatticeValues3D v{};
  for (int r = 0; r < 6; ++r) {
    const QTableWidgetItem* item = grid_->item(r + 1, 1);
    // A cell without an item counts as 0, the same as a text that is no number.
    v[static_cast<std::size_t>(r)] = item != nullptr ? LatticeValueFromText(item->text()) : 0.0;
  }
  return v;
}

// Writes the boxes into the state without checking them, so values refused by the check afterwards
// stay stored. The copy coordinates are written only when `copy` is true; Apply leaves the earlier
// ones as they were.
void TWaardeCoordinaat::StoreFields(bool copy) {
  const std::int32_t kind = Kind();
  const auto k = static_cast<std::size_t>(kind - 1);
  TData3Dplot& p = state_.Plot3D;
  view_.LatticePlaneCoords[k] = LatticeValueFromText(edit1_->text());
  // The coordinate is kept twice: per kind in the view state, to fill the box at the next opening,
  // and as the single coordinate of the current plane in Plot3D.
  p.LatticePlaneCoord = view_.LatticePlaneCoords[k];
  StoreLattice3D(p, kind, GridValues());
  if (copy) {
    view_.LatticeCopyFrom[k] = LatticeValueFromText(edit2_->text());
    view_.LatticeCopyTo[k] = LatticeValueFromText(edit3_->text());
  }
}

// The order is store, check, show, and then remove nodes if the box is ticked. A refused lattice
// returns before the plane is made active or the job is touched.
void TWaardeCoordinaat::ApplyLattice() {
  TData3Dplot& p = state_.Plot3D;
  p.LatticeCopyMode = false;
  label8_->show();
  label11_->show();
  StoreFields(false);
  const std::int32_t kind = Kind();
  const LatticeValues3D v = StoredLattice3D(p, kind);
  // There is no target plane here, so the two copy coordinates are passed as zeros.
  if (!ValidateLattice3D(v, false, 0.0, 0.0, ui_, settings_.SoundOnWarnings)) return;
  if (!window_) return;
  ShowPlaneInWindow(kind);
  // The plane is painted before the removal starts. When nodes were removed, the list and the
  // picture are both out of date, hence the refill and the second paint.
  if (removeNodes_->isChecked() &&
      RemovePlaneNodes3D(job_, kind, p.LatticePlaneCoord, v, ui_, settings_.SoundOnWarnings)) {
    window_->RefillNodeList();
    window_->FormPaint();
  }
  // This flag is up only for the paints that Apply and Copy cause themselves; left on, later
  // paints would still count as theirs.
  view_.LatticeApplyPaint = false;
}

// Apply and Copy both show the plane in the 3D window: the lattice of its two
// directions written into the job, a paint, and the lattice button down.
void TWaardeCoordinaat::ShowPlaneInWindow(std::int32_t kind) {
  TData3Dplot& p = state_.Plot3D;
  // Both flags and the lattice counts below must be in place before FormPaint, which draws from
  // them.
  p.LatticePlaneActive = true;
  view_.LatticeApplyPaint = true;
  const PlaneAxes3D ax = LatticePlaneAxes3D(kind);
  const std::array<std::int32_t, 3> counts = LatticeIntervalCounts3D(p);
  // Only the two directions lying in the plane get a new count. For an XY plane those are X and Y,
  // and the count for Z stays what it was.
  job_.GraphicalLattice[ax.a] = counts[ax.a];
  job_.GraphicalLattice[ax.b] = counts[ax.b];
  window_->FormPaint();
  // Down as the lattice mode, the other modes of its group up, no handler run.
  window_->SetButtonDown("FEMenuSpeedButton2", true);
}

// Shows the source plane first and then asks, so the user decides with the lattice in view. The
// plane is taken off the picture after either answer; only Yes changes the job.
void TWaardeCoordinaat::CopyPlane() {
  TData3Dplot& p = state_.Plot3D;
  p.LatticeCopyMode = true;
  label8_->hide();
  label11_->hide();
  StoreFields(true);
  const std::int32_t kind = Kind();
  const auto k = static_cast<std::size_t>(kind - 1);
  const LatticeValues3D v = StoredLattice3D(p, kind);
  const double from = view_.LatticeCopyFrom[k], to = view_.LatticeCopyTo[k];
  // Unlike in Apply, the check also gets the source and target coordinates.
  if (!ValidateLattice3D(v, true, from, to, ui_, settings_.SoundOnWarnings)) return;
  if (!window_) return;
  ShowPlaneInWindow(kind);
  const Answer answer = ui_.Ask(MessageKind::Information, 4223, Text(4223), Buttons::YesNo);
  // Switched off and painted before the answer is acted on, so that No also leaves a picture
  // without the lattice plane.
  p.LatticePlaneActive = false;
  window_->FormPaint();
  if (answer == Answer::Yes) {
    const PlaneCopy3D c = CopyPlane3D(job_, state_, kind, from, to, v, view_.LatticeStartNode,
                                      view_.LatticeStartBeam, copyBeams_->isChecked());
    // This counts the nodes that qualified, not those added. A copy that finds nodes but adds none
    // still takes the other branch and reports 0 added.
    if (c.NodesQualified == 0) {
      ui_.Show(MessageKind::Information, 4226, Text(4226));
      window_->FormPaint();
    } else {
      // The caption shows the number the next new node will get: with 12 nodes after the copy it
      // reads 13.
      window_->SetNewNodeCaption(Text(3150) + std::to_string(job_.NodeCount + 1));
      window_->RefillNodeList();
      window_->FormPaint();
      ui_.Show(MessageKind::Information, 4224, Text(4224) + std::to_string(c.NodesAdded) + Text(4225));
    }
  }
  view_.LatticeApplyPaint = false;
}

void TWaardeCoordinaat::closeEvent(QCloseEvent* event) {
  // closed_ makes the clean-up run once, even if a second close event arrives.
  if (!closed_) {
    closed_ = true;
    view_.LatticeApplyPaint = false;
    if (window_) {
      // The fixed user views are released before the view is saved, and the plane is switched off
      // before the last paint, so that this paint no longer shows it.
      state_.Plot3D.UserViewFixed.fill(false);
      if (!state_.Display.SavePictureMode) window_->SaveViewNow();
      state_.Plot3D.LatticePlaneActive = false;
      window_->FormPaint();
    }
    // Runs even when the 3D window is already gone.
    CloseBeamSnapWindow();
    // With WA_DeleteOnClose the object itself is deleted later, from the event loop. Clearing the
    // pointer now keeps the 3D window from using a closed dialog in the meantime.
    if (window_ && window_->WaardeCoordinaat == this) window_->WaardeCoordinaat = nullptr;
  }
  event->accept();
}

}  // namespace quorv
