/*
 * Shows and applies settings of the 2D geometry editor through five small Qt windows: the lattice,
 * the snap size, the marking of one beam or node, the coordinates or removal of a node, and the
 * plot options. The lattice, snap and node windows keep edits in their controls until OK, the mark
 * window acts on each choice, and the plot options let some ticks act at once and the rest on
 * Apply. Results go straight into job, display and settings objects held by reference or pointer,
 * so these must outlive the window. Each window deletes itself on closing, so a pointer kept to it
 * goes stale.
 */
#include "draw2d/ui/geometry_dialogs_2d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "draw2d/frame_plot_2d.h"
#include "draw2d/geometry_editing_2d.h"
#include "draw2d/geometry_lattice.h"
#include "draw2d/geometry_window_logic.h"
#include "model/job.h"
#include "model/cell_numbers.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {
namespace {

// Reports text that is no number through the return value, so a dialog can refuse it; the node
// dialog's CellReal turns such text into 0 instead. Blanks around the number are trimmed first.
bool ReadNumber(const QString& text, double& out) {
  return ParseReal(text.trimmed().toStdString(), out);
}

// OK, Cancel and Help in a row; Help has no topic here.
QHBoxLayout* DialogButtons(QWidget* owner, const std::function<void()>& ok) {
  auto* row = new QHBoxLayout;
  auto* okButton = new QPushButton(T(9132), owner);
  okButton->setObjectName("BitBtn1");
  auto* cancel = new QPushButton(T(383), owner);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), owner);
  help->setObjectName("BitBtn3");
  help->setEnabled(false);
  row->addWidget(okButton);
  row->addWidget(cancel);
  row->addWidget(help);
  // With the owner as context the connection ends when the dialog is destroyed. The button does
  // not close the dialog itself: ok has to, so that refused input can leave it open.
  QObject::connect(okButton, &QPushButton::clicked, owner, ok);
  QObject::connect(cancel, &QPushButton::clicked, owner, &QWidget::close);
  return row;
}

}  // namespace

// ---- Lattice dialog ---------------------------------------------------------------------

LatticeDialog::LatticeDialog(JobDisplayState& display, const TUnitSystem& units,
                             bool portalGeneratorOpen, int generationDirection, bool planeToolOpen,
                             UserInterface& ui, QWidget* parent)
    : QWidget(parent), display_(display), ui_(ui) {
  setObjectName("latticeDialog");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(2389));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(T(2390), this);
  heading->setObjectName("Label1");
  layout->addWidget(heading);
  StringGrid1 = new QTableWidget(8, 2, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  // The table takes ownership of the item. Clearing the editable flag limits typing to the value
  // cells that are filled without this helper.
  auto fixed = [this](int row, int col, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    StringGrid1->setItem(row, col, item);
  };
  fixed(0, 0, T(2392));
  fixed(0, 1, QStringLiteral("     [") + Q(LengthUnitName(units)) + "]");
  const std::array<int, 6> labels =
      LatticeRowLabels(portalGeneratorOpen, generationDirection, planeToolOpen);
  // A radius of 0 is replaced in the display state itself and not just in the cell, so the 0.1
  // stays even when the dialog is cancelled.
  if (display_.NodePickRadius == 0.0) display_.NodePickRadius = 0.1;
  // The order is shared with the rows below and with v in Accept: row r holds element r - 1, so
  // row 5 is LatticeStepX at index 4. A change here must be made in both places.
  const std::array<double, 7> values = {
      display_.LatticeXMin,  display_.LatticeXMax,  display_.LatticeYMin,   display_.LatticeYMax,
      display_.LatticeStepX, display_.LatticeStepY, display_.NodePickRadius};
  for (int row = 1; row <= 7; ++row) {
    // The label table covers rows 1 to 6 only; row 7, the pick radius, takes the text that the
    // snap-size dialog has as its title.
    fixed(row, 0, row <= 6 ? T(labels[static_cast<std::size_t>(row - 1)]) : T(2525));
    // Accept reads this text back, not the stored double, so OK without any edit can still drop
    // digits that the cell does not show.
    StringGrid1->setItem(
        row, 1,
        new QTableWidgetItem(Q(FormatFixed(values[static_cast<std::size_t>(row - 1)], 10, 3))));
  }
  StringGrid1->resizeColumnsToContents();
  layout->addWidget(StringGrid1);
  CheckBox1 = new QCheckBox(T(2391), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(display_.LatticeOn);
  layout->addWidget(CheckBox1);
  layout->addLayout(DialogButtons(this, [this] { Accept(); }));
}

// All or nothing: the seven values are read and checked as a set before the first is stored. On
// failure the display state is untouched, the dialog stays open with the typed text, and false is
// returned.
bool LatticeDialog::Accept() {
  std::array<double, 7> v{};
  bool numbers = true;
  for (int row = 1; row <= 7; ++row) {
    const QTableWidgetItem* item = StringGrid1->item(row, 1);
    // The && chain stops parsing at the first empty or unreadable cell, leaving the later elements
    // of v at 0. That is harmless because the test below looks at numbers first and then never
    // passes the half-filled array to LatticeValuesValid.
    numbers = numbers && item != nullptr &&
              ReadNumber(item->text(), v[static_cast<std::size_t>(row - 1)]);
  }
  if (!numbers || !LatticeValuesValid(v[0], v[1], v[2], v[3], v[4], v[5], v[6])) {
    ui_.Beep();
    ui_.Show(MessageKind::Error, 9130, Text(9130));
    return false;
  }
  display_.LatticeXMin = v[0];
  display_.LatticeXMax = v[1];
  display_.LatticeYMin = v[2];
  display_.LatticeYMax = v[3];
  display_.LatticeStepX = v[4];
  display_.LatticeStepY = v[5];
  display_.NodePickRadius = v[6];
  display_.LatticeOn = CheckBox1->isChecked();
  // Set on every accepted OK, also when no value was altered.
  display_.LatticeSetByUser = true;
  close();
  return true;
}

// ---- Snap-size dialog -------------------------------------------------------------------

SnapSizeDialog::SnapSizeDialog(JobDisplayState& display, const TUnitSystem& units,
                               UserInterface& ui, QWidget* parent)
    : QWidget(parent), display_(display), ui_(ui) {
  setObjectName("snapSizeDialog");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(2525));
  setToolTip(T(2525));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(T(2526), this));
  auto* row = new QHBoxLayout;
  UnitLabel = new QLabel(T(2525) + "[" + Q(LengthUnitName(units)) + "]", this);
  UnitLabel->setObjectName("Label2");
  // Edits the same NodePickRadius as row 7 of the lattice dialog. Here a radius of 0 is shown as
  // it is, without the 0.1 default.
  MaskEdit1 = new QLineEdit(Q(FormatFixed(display_.NodePickRadius, 10, 3)), this);
  MaskEdit1->setObjectName("MaskEdit1");
  row->addWidget(UnitLabel);
  row->addWidget(MaskEdit1);
  layout->addLayout(row);
  layout->addLayout(DialogButtons(this, [this] { Accept(); }));
}

bool SnapSizeDialog::Accept() {
  double v = 0.0;
  // Written as !(v > 0.0) and not v <= 0.0 so that NaN, which fails every comparison, is refused
  // too; isfinite then refuses infinity. So 0.25 is stored, while 0 and -1 give the error and keep
  // the dialog open.
  if (!ReadNumber(MaskEdit1->text(), v) || !(v > 0.0) || !std::isfinite(v)) {
    ui_.Beep();
    ui_.Show(MessageKind::Error, 9131, Text(9131));
    return false;
  }
  display_.NodePickRadius = v;
  close();
  return true;
}

// ---- Mark dialog ------------------------------------------------------------------------

MarkDialog::MarkDialog(int markMode, int count, JobDisplayState& display,
                       std::function<void()> paint, QWidget* anchor, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      markMode_(markMode),
      count_(count),
      display_(display),
      paint_(std::move(paint)),
      anchor_(anchor) {
  setObjectName("Markeren2D");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  // Mode 1 marks beams and any other value marks nodes; ComboChanged makes the same split.
  Label1 = new QLabel(T(markMode == 1 ? 3849 : 3850), this);
  Label1->setObjectName("Label1");
  setWindowTitle(Label1->text());
  layout->addWidget(Label1);
  layout->addWidget(new QLabel(T(3848), this));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // A typed number must not be added to the list, which holds exactly the numbers 1 to count.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  for (int k = 1; k <= count; ++k) ComboBox1->addItem(Q(FormatInt(k, 3)));
  // Qt selects the first item added to an empty box. Clearing the choice keeps the box from
  // showing number 1 while nothing is marked.
  ComboBox1->setCurrentIndex(-1);
  layout->addWidget(ComboBox1);
  auto* close = new QPushButton(T(364), this);
  close->setObjectName("BitBtn1");
  layout->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Two signals are needed: textActivated covers a pick from the list and textEdited covers each
  // keystroke. Neither fires on changes made from code.
  connect(ComboBox1, &QComboBox::textActivated, this, [this] { ComboChanged(); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboChanged(); });
}

// Stores the number, raises the mark flag, paints, and lowers the flag again. The flag is up only
// during paint_, so paint_ must draw before it returns; a merely scheduled paint would find the
// flag down and show no mark.
void MarkDialog::ComboChanged() {
  const QString text = ComboBox1->currentText();
  // Gives -1 when the typed text is not exactly an item's text; MarkNumber then has only the text
  // and the count to work from.
  const int chosen = ComboBox1->findText(text, Qt::MatchExactly);
  const int number = MarkNumber(chosen, text.toStdString(), count_);
  // A reference, so the two assignments around the paint reach the display state and not a copy.
  bool& on = markMode_ == 1 ? display_.MarkBeamOn : display_.MarkNodeOn;
  (markMode_ == 1 ? display_.MarkedBeamNo : display_.MarkedNodeNo) = number;
  on = true;
  if (paint_) paint_();
  on = false;
}

void MarkDialog::MoveToAnchor() {
  // This is a top-level window, positioned in screen coordinates, so the anchor's corner has to be
  // mapped first. The anchor is a raw pointer: it may be null, but otherwise must live as long as
  // this window.
  if (anchor_ != nullptr) move(anchor_->mapToGlobal(QPoint(0, 0)));
}

// Placed on each show and resize only; if the anchor moves in between, the window does not follow.
void MarkDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  MoveToAnchor();
}

void MarkDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  MoveToAnchor();
}

// ---- Node properties dialog --------------------------------------------------------------

NodePropertiesDialog::NodePropertiesDialog(Job& job, int node, UserInterface& ui,
                                           std::function<void(bool)> changed, QWidget* parent)
    : QWidget(parent), job_(job), node_(node), ui_(ui), changed_(std::move(changed)) {
  setObjectName("nodePropertiesDialog");
  setAttribute(Qt::WA_DeleteOnClose);
  // A QWidget with a parent is drawn inside that parent unless it has a window flag; this makes it
  // a window of its own.
  setWindowFlag(Qt::Dialog);
  setWindowTitle(T(1968));
  setToolTip(T(1968));
  auto* layout = new QVBoxLayout(this);
  auto* header = new QLabel(T(1969), this);
  header->setObjectName("Header1");
  layout->addWidget(header);
  StringGrid1 = new QTableWidget(3, 2, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  // node_ counts from 0 and is used here without a check, so the caller must pass an existing
  // node.
  const auto& c = job_.NodeCoords[static_cast<std::size_t>(node_)];
  const QString labels[] = {T(1971), T(1003), T(1004)};
  const QString values[] = {QStringLiteral("    [") + Q(LengthUnitName(job_.UnitSystem)) + "]",
                            Q(FormatFixed(c[0], 10, 3)), Q(FormatFixed(c[1], 10, 3))};
  for (int row = 0; row < 3; ++row) {
    auto* label = new QTableWidgetItem(labels[row]);
    label->setFlags(label->flags() & ~Qt::ItemIsEditable);
    StringGrid1->setItem(row, 0, label);
    StringGrid1->setItem(row, 1, new QTableWidgetItem(values[row]));
  }
  // The loop left the whole second column editable; the unit in row 0 is locked afterwards, so
  // only the two coordinates can be typed.
  StringGrid1->item(0, 1)->setFlags(StringGrid1->item(0, 1)->flags() & ~Qt::ItemIsEditable);
  StringGrid1->resizeColumnsToContents();
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Fits three rows exactly, as both scroll bars are off: with rows of 30 and a frame of 1 this
  // gives 30 * 3 + 2 * 1 = 92 pixels. Relies on equal row heights and on the hidden header.
  StringGrid1->setFixedHeight(StringGrid1->rowHeight(0) * 3 + 2 * StringGrid1->frameWidth());
  layout->addWidget(StringGrid1);
  CheckBox1 = new QCheckBox(T(1970), this);
  CheckBox1->setObjectName("CheckBox1");
  layout->addWidget(CheckBox1);
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(T(9132), this);
  ok->setObjectName("BitBtn1");
  auto* cancel = new QPushButton(T(383), this);
  cancel->setObjectName("BitBtn2");
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, &NodePropertiesDialog::AcceptNodeProperties);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

// Removes or moves the node, and runs changed_ only after the job was really handed a change: true
// for a removal, false for a move. The window closes in every case, also after a refused removal,
// where the message is the only result.
void NodePropertiesDialog::AcceptNodeProperties() {
  const int n = node_ + 1;
  // The job can lose nodes while this window is open. With node_ 4, n is 5; if only 4 nodes are
  // left, the window closes without touching the job.
  if (n < 1 || n > job_.NodeCount) {
    close();
    return;
  }
  // Text that is no number reads 0, as in the grids.
  const double x = CellReal(StringGrid1->item(1, 1)->text().toStdString());
  const double y = CellReal(StringGrid1->item(2, 1)->text().toStdString());
  if (CheckBox1->isChecked()) {
    // Every per-node datum goes with the node and every reference is
    // renumbered, so loads, masses and supports stay on their nodes.
    switch (RemoveNode(job_, n)) {
      case NodeRemoval::UsedByBeam:
        ui_.Show(MessageKind::Error, 522, Text(522));
        break;
      case NodeRemoval::UsedByTyingOrWall:
        ui_.Show(MessageKind::Error, 9321, Text(9321));
        break;
      case NodeRemoval::Removed:
        if (changed_) changed_(true);
        break;
      case NodeRemoval::OutOfRange:
        break;
    }
  } else {
    MoveNode2D(job_, n, x, y);
    if (changed_) changed_(false);
  }
  close();
}

// ---- Geometry plot options ---------------------------------------------------------------

PlotOptionsDialog::PlotOptionsDialog(Targets targets, QWidget* parent)
    : QWidget(parent), t_(std::move(targets)) {
  setObjectName("plotOptionsDialog");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::Dialog);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(T(1296));
  setToolTip(T(1296));
  // The display, settings and store pointers are used without a test and must be set. The windows,
  // smoothLines and sectionWarningPending pointers and the callbacks may be empty, and are tested
  // at each use.
  JobDisplayState& d = *t_.display;
  Settings& s = *t_.settings;
  // The stored options, not what was changed without Apply.
  ReadClipboardFormatSetting(*t_.store, s);
  // These reads fill the live objects, not copies, and must come before the controls are built,
  // since the ticks below are taken from d and s.
  ReadScientificSetting(*t_.store, s);
  ReadPlot2DSettings(*t_.store, d, s);

  auto* layout = new QVBoxLayout(this);
  auto* group1 = new QGroupBox(T(1283), this);
  group1->setObjectName("GroupBox1");
  group1->setToolTip(T(1284));
  auto* g1 = new QVBoxLayout(group1);
  // Each box starts as a child of the dialog; adding it to a group's layout moves it to that group
  // box, so the same helper serves the groups and the outer layout.
  const auto box = [this](QLayout* into, const char* name, int text, bool checked) {
    auto* b = new QCheckBox(T(text), this);
    b->setObjectName(name);
    b->setChecked(checked);
    into->addWidget(b);
    return b;
  };
  CheckBox1 = box(g1, "CheckBox1", 1285, d.ShowNodeNumbers);
  CheckBox2 = box(g1, "CheckBox2", 1286, d.ShowBeamNumbers);
  CheckBox3 = box(g1, "CheckBox3", 1287, d.FillPlotWindow);
  CheckBox4 = box(g1, "CheckBox4", 1297, s.ShowLocalAxisDirection);
  CheckBox5 = box(g1, "CheckBox5", 1298, t_.windows != nullptr && t_.windows->PlotWallMeshNodes);
  CheckBox6 = box(g1, "CheckBox6", 1299, t_.windows != nullptr && t_.windows->PlotShearWallNumbers);
  CheckBox5->setEnabled(t_.jobHasWalls);
  CheckBox6->setEnabled(t_.jobHasWalls);
  CheckBox7 = box(g1, "CheckBox7", 4318, s.ShowSectionHeight2D);
  // Radio buttons exclude each other among children of one parent. This pair belongs to group1 and
  // the printer pair to group2, so the two choices stay independent.
  RadioButton3 = new QRadioButton(T(4321), group1);
  RadioButton3->setObjectName("RadioButton3");
  RadioButton4 = new QRadioButton(T(4322), group1);
  RadioButton4->setObjectName("RadioButton4");
  g1->addWidget(RadioButton3);
  g1->addWidget(RadioButton4);
  CheckBox9 = box(g1, "CheckBox9", 241, s.ScientificFormat);
  layout->addWidget(group1);
  if (t_.geometryPlot) {
    RadioButton3->setEnabled(s.ShowSectionHeight2D);
    RadioButton4->setEnabled(s.ShowSectionHeight2D);
    if (s.ShowSectionHeight2D) (s.ShowBeamLengths2D ? RadioButton3 : RadioButton4)->setChecked(true);
  }

  auto* group2 = new QGroupBox(T(1291), this);
  group2->setObjectName("GroupBox2");
  group2->setToolTip(T(1292));
  auto* g2 = new QHBoxLayout(group2);
  RadioButton1 = new QRadioButton(T(1293), group2);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(T(1294), group2);
  RadioButton2->setObjectName("RadioButton2");
  (s.PlotPrinterLandscape ? RadioButton2 : RadioButton1)->setChecked(true);
  g2->addWidget(RadioButton1);
  g2->addWidget(RadioButton2);
  layout->addWidget(group2);

  CheckBox8 = box(layout, "CheckBox8", 140, s.VectorFormatToClipboard);
  CheckBox20 = box(layout, "CheckBox20", 4450, t_.smoothLines != nullptr && *t_.smoothLines);
  auto* fontRow = new QHBoxLayout;
  CheckBox10 = new QCheckBox(T(4545), this);
  CheckBox10->setObjectName("CheckBox10");
  CheckBox10->setToolTip(T(4546));
  CheckBox10->setChecked(s.PlotFontFixed);
  auto* font = new QPushButton(T(1295), this);
  font->setObjectName("BitBtn4");
  font->setToolTip(T(4547));
  fontRow->addWidget(CheckBox10);
  fontRow->addWidget(font);
  layout->addLayout(fontRow);

  auto* buttons = new QHBoxLayout;
  auto* apply = new QPushButton(T(4209), this);
  apply->setObjectName("BitBtn1");
  auto* close = new QPushButton(T(364), this);
  close->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn3");
  for (QPushButton* b : {apply, close, help}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(apply, &QPushButton::clicked, this, &PlotOptionsDialog::ApplyPlotOptions);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::GeometryPlotOptions); });
  connect(font, &QPushButton::clicked, this, &PlotOptionsDialog::ChoosePlotFont);
  connect(CheckBox7, &QCheckBox::clicked, this, &PlotOptionsDialog::BeamHeightsTicked);
  // Acts at once on the live setting, without Apply and without a repaint. It lets
  // BeamHeightsTicked bring back the latest choice after the heights are switched off and on.
  for (QRadioButton* r : {RadioButton3, RadioButton4})
    connect(r, &QRadioButton::clicked, this,
            [this] { t_.settings->ShowBeamLengths2D = RadioButton3->isChecked(); });
  // Takes effect and is stored right away; ApplyPlotOptions does not read this box, nor CheckBox8.
  connect(CheckBox9, &QCheckBox::clicked, this, [this](bool on) {
    t_.settings->ScientificFormat = on;
    WriteScientificSetting(*t_.store, *t_.settings);
  });
  connect(CheckBox20, &QCheckBox::clicked, this, [this](bool on) {
    if (t_.smoothLines != nullptr) *t_.smoothLines = on;
  });
  connect(CheckBox8, &QCheckBox::clicked, this, [this](bool on) {
    t_.settings->VectorFormatToClipboard = on;
    WriteClipboardFormatSetting(*t_.store, *t_.settings);
  });
  // Only the font flag is taken over here. Ticks still waiting for Apply are not stored along with
  // it, because StoreOptions writes the live state and not the controls.
  connect(CheckBox10, &QCheckBox::clicked, this, [this](bool on) {
    t_.settings->PlotFontFixed = on;
    StoreOptions();
  });
}

// Adjusts just the radio buttons; ShowSectionHeight2D itself waits for Apply. On ticking, the
// button matching the live setting is checked, RadioButton3 for true and RadioButton4 for false.
void PlotOptionsDialog::BeamHeightsTicked() {
  const bool on = CheckBox7->isChecked();
  RadioButton3->setEnabled(on);
  RadioButton4->setEnabled(on);
  if (on) (t_.settings->ShowBeamLengths2D ? RadioButton3 : RadioButton4)->setChecked(true);
}

// Saves what the settings and display objects hold, so callers must copy their control values into
// them first.
void PlotOptionsDialog::StoreOptions() {
  WriteGraphicsDirectionSetting(*t_.store, *t_.settings);
  WritePlot2DSettings(*t_.store, *t_.display, *t_.settings);
  WriteFontSettings(*t_.store, *t_.settings);
}

void PlotOptionsDialog::ChoosePlotFont() {
  Settings& s = *t_.settings;
  // The chooser works on copies, so one that alters name or size and then reports no choice leaves
  // the settings as they were.
  std::string name = s.PlotFontName;
  int size = s.PlotFontSize;
  bool chosen = false;
  if (t_.chooseFont) {
    chosen = t_.chooseFont(name, size);
  } else {
    const QFont f = QFontDialog::getFont(&chosen, QFont(Q(name), size), this);
    name = f.family().toStdString();
    size = f.pointSize();
  }
  if (chosen) {
    s.PlotFontName = name;
    s.PlotFontSize = size;
  }
  // Choosing a font also switches the fixed font on; cancelling keeps the old name and size but
  // switches it off.
  s.PlotFontFixed = chosen;
  // setChecked does not emit clicked, so the box's own handler stays silent and the options have
  // to be stored explicitly below.
  CheckBox10->setChecked(chosen);
  StoreOptions();
}

// Copies the controls to the live state, stores it, and repaints last so that the new picture
// shows the new options. The window stays open for further changes.
void PlotOptionsDialog::ApplyPlotOptions() {
  JobDisplayState& d = *t_.display;
  Settings& s = *t_.settings;
  d.ShowNodeNumbers = CheckBox1->isChecked();
  d.ShowBeamNumbers = CheckBox2->isChecked();
  s.ShowLocalAxisDirection = CheckBox4->isChecked();
  d.FillPlotWindow = CheckBox3->isChecked();
  s.ShowSectionHeight2D = CheckBox7->isChecked();
  if (t_.smoothLines != nullptr) *t_.smoothLines = CheckBox20->isChecked();
  s.ShowBeamLengths2D = RadioButton3->isChecked();
  s.PlotPrinterLandscape = !RadioButton1->isChecked();
  // Beams without section moduli are reported again after the next paint.
  if (t_.sectionWarningPending != nullptr) *t_.sectionWarningPending = true;
  if (t_.windows != nullptr) {
    FramePlotWindows& w = *t_.windows;
    w.PlotWallMeshNodes = CheckBox5->isChecked();
    w.PlotShearWallNumbers = CheckBox6->isChecked();
    w.GeometryWindow.ZoomRectActive = false;
    // The flag and the callback get the same value, so the recorded visibility and the controls on
    // screen stay in step.
    w.BeamHeightControlsVisible = s.ShowSectionHeight2D;
    if (t_.showBeamHeightControls) t_.showBeamHeightControls(s.ShowSectionHeight2D);
  }
  StoreOptions();
  if (t_.repaint) t_.repaint();
}

}  // namespace quorv
