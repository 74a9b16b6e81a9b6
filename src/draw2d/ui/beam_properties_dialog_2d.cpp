/*
 * Edits one beam of a 2D job and can delete it or copy its values to other beams. The constructor
 * builds the controls and fills them from the job; the dialog's own values go back only when OK or
 * the copy button reads the fields again. The central beam-properties window may be open on the
 * same job, so its grids are stored before values are read or written here and refilled after a
 * change. Whether the job is static and the beam prismatic decides the captions, the pages that
 * have a meaning and the width field.
 */
#include "draw2d/ui/beam_properties_dialog_2d.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/beam_edits.h"
#include "model/beam_properties.h"
#include "model/cell_numbers.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// Page indexes follow the order of the addTab calls in BuildControls, with General at 0; moving a
// page there means changing these too.
constexpr int SectionModulusPage = 1;
constexpr int ShearPage = 2;
constexpr int ReinforcementPage = 3;

double FieldValue(const QLineEdit* edit) { return CellReal(edit->text().toStdString()); }

QLineEdit* BeamDialogEdit(QWidget* owner, const char* name) {
  auto* e = new QLineEdit(owner);
  e->setObjectName(name);
  return e;
}

// A caption cell: it can be selected but not edited, unlike the value cells beside it.
QTableWidgetItem* FixedCell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

// The caller's beam index counts from 0, while beam_ counts from 1 like the numbers shown: index 4
// becomes beam 5, whose nodes stand at index 4 of the job's list. The dialog deletes itself on
// close, so it must be created with new, and the job, state and user interface must outlive it.
BeamPropertiesDialog::BeamPropertiesDialog(Job& job, ProgramState& state, UserInterface& ui,
                                           int beam, GeometryInputHooks hooks,
                                           std::function<void(bool)> changed, QWidget* parent)
    : QWidget(parent),
      job_(job),
      state_(state),
      ui_(ui),
      beam_(beam + 1),
      hooks_(std::move(hooks)),
      changed_(std::move(changed)) {
  setObjectName("beamPropertiesDialog");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::Dialog);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(T(2061));
  setToolTip(T(2061));
  // Storing comes before the values are read below; otherwise edits still in the central window's
  // grids would be missing here. The central window is also turned to its first page, the one this
  // dialog opens on.
  if (CentralOpen()) {
    // The central window edits the job; what its grids hold is read here.
    if (hooks_.storeBeamPropertiesWindow) hooks_.storeBeamPropertiesWindow();
    if (hooks_.beamPropertiesWindowPage) hooks_.beamPropertiesWindowPage(0);
  }
  BuildControls();
  shown_ = BeamDialogValuesOf(job_, beam_);
  ShowValues(shown_);
}

// Asked anew at each use, since the central window can open or close while this dialog stays up; a
// missing hook counts as closed.
bool BeamPropertiesDialog::CentralOpen() const {
  return hooks_.beamPropertiesWindowOpen && hooks_.beamPropertiesWindowOpen();
}

bool BeamPropertiesDialog::Static() const { return job_.StaticCalculation; }

// Creates the controls without the beam's values. ShowValues must follow, as it fills the fields
// and, through ApplyPrismatic, the grid captions and the final tab titles.
void BeamPropertiesDialog::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* header = new QLabel(T(2062), this);
  header->setObjectName("Header1");
  header->setFrameShape(QFrame::Panel);
  header->setFrameShadow(QFrame::Raised);
  layout->addWidget(header);

  // The beam and its nodes.
  auto* ids = new QGridLayout;
  // Adds a labelled read-only field for a number that identifies the beam; none of these fields is
  // read back.
  const auto idField = [this, ids](int row, const QString& label, const char* name) {
    ids->addWidget(new QLabel(label, this), row, 0);
    QLineEdit* e = BeamDialogEdit(this, name);
    e->setReadOnly(true);
    e->setMaximumWidth(60);
    ids->addWidget(e, row, 1);
    return e;
  };
  MaskEdit1 = idField(0, T(347), "MaskEdit1");
  MaskEdit8 = idField(1, T(2074), "MaskEdit8");
  MaskEdit9 = idField(2, T(2075), "MaskEdit9");
  Label15 = new QLabel(this);
  Label15->setObjectName("Label15");
  ids->addWidget(Label15, 0, 2, 1, 2);
  CheckBox1 = new QCheckBox(T(2063), this);
  CheckBox1->setObjectName("CheckBox1");
  ids->addWidget(CheckBox1, 1, 2);
  CheckBox2 = new QCheckBox(T(2064), this);
  CheckBox2->setObjectName("CheckBox2");
  ids->addWidget(CheckBox2, 2, 2);
  ids->setColumnStretch(3, 1);
  layout->addLayout(ids);

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  // General: the grid and the width.
  auto* general = new QWidget(TabbedNotebook1);
  auto* g = new QVBoxLayout(general);
  // Four rows of a caption and a value: elastic modulus, two section values whose meaning depends
  // on the kind of beam, and density.
  StringGrid1 = new QTableWidget(4, 2, general);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < 4; ++row) {
    // The items must exist from the start, because later code uses item() on these cells without
    // checking for null.
    StringGrid1->setItem(row, 0, FixedCell({}));
    StringGrid1->setItem(row, 1, new QTableWidgetItem);
  }
  g->addWidget(StringGrid1);
  Panel1 = new QWidget(general);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QHBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  p1->addWidget(new QLabel(T(2065), Panel1));
  Edit1 = BeamDialogEdit(Panel1, "Edit1");
  p1->addWidget(Edit1);
  p1->addStretch();
  g->addWidget(Panel1);
  TabbedNotebook1->addTab(general, T(765));

  const auto unitLabel = [](const QString& text, const std::string& unit) {
    return text + Q(unit);
  };
  // These unit captions are set once, when the dialog is built, while those of the grid are set
  // again by ApplyPrismatic.
  const BeamDialogUnits2D units = BeamDialogUnitsOf(job_);
  // Section moduli and stress limits.
  auto* moduli = new QWidget(TabbedNotebook1);
  auto* m = new QFormLayout(moduli);
  MaskEdit2 = BeamDialogEdit(moduli, "MaskEdit2");
  MaskEdit3 = BeamDialogEdit(moduli, "MaskEdit3");
  MaskEdit6 = BeamDialogEdit(moduli, "MaskEdit6");
  MaskEdit7 = BeamDialogEdit(moduli, "MaskEdit7");
  m->addRow(unitLabel(T(2068), units.Modulus), MaskEdit2);
  m->addRow(unitLabel(T(2069), units.Modulus), MaskEdit3);
  m->addRow(unitLabel(T(2070), units.Stress), MaskEdit6);
  m->addRow(unitLabel(T(2071), units.Stress), MaskEdit7);
  TabbedNotebook1->addTab(moduli, T(2066));
  // Shear deformation.
  auto* shear = new QWidget(TabbedNotebook1);
  auto* s = new QFormLayout(shear);
  MaskEdit4 = BeamDialogEdit(shear, "MaskEdit4");
  MaskEdit5 = BeamDialogEdit(shear, "MaskEdit5");
  s->addRow(T(2072), MaskEdit4);
  s->addRow(T(2073), MaskEdit5);
  TabbedNotebook1->addTab(shear, T(962));
  // Reinforcement.
  auto* reinforcement = new QWidget(TabbedNotebook1);
  auto* r = new QFormLayout(reinforcement);
  ComboBox1 = new QComboBox(reinforcement);
  ComboBox1->setObjectName("ComboBox1");
  // The list only offers common values; any other can be typed, and ReadValues takes the text
  // rather than the chosen index.
  ComboBox1->setEditable(true);
  ComboBox1->addItems({"15", "25", "35", "45", "55", "65"});
  ComboBox2 = new QComboBox(reinforcement);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  ComboBox2->addItems({"220", "400", "500"});
  Edit2 = BeamDialogEdit(reinforcement, "Edit2");
  Edit3 = BeamDialogEdit(reinforcement, "Edit3");
  r->addRow(T(801), ComboBox1);
  r->addRow(T(802), ComboBox2);
  r->addRow(T(803), Edit2);
  r->addRow(T(804), Edit3);
  TabbedNotebook1->addTab(reinforcement, T(2067));
  layout->addWidget(TabbedNotebook1, 1);

  // The copy to other beams.
  auto* copy = new QGroupBox(T(4123), this);
  copy->setObjectName("Label18");
  auto* c = new QGridLayout(copy);
  c->addWidget(new QLabel(T(3004), copy), 0, 0);
  Label21 = new QLabel(copy);
  Label21->setObjectName("Label21");
  c->addWidget(Label21, 0, 1);
  c->addWidget(new QLabel(T(4112), copy), 0, 2);
  MaskEdit10 = BeamDialogEdit(copy, "MaskEdit10");
  c->addWidget(MaskEdit10, 0, 3);
  c->addWidget(new QLabel(T(4113), copy), 0, 4);
  auto* example = new QLabel(T(1023), copy);
  example->setObjectName("Label23");
  c->addWidget(example, 1, 0, 1, 5);
  BitBtn4 = new QPushButton(T(4114), copy);
  BitBtn4->setObjectName("BitBtn4");
  c->addWidget(BitBtn4, 2, 0, 1, 2);
  c->setColumnStretch(3, 1);
  layout->addWidget(copy);

  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(T(9132), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn2 = new QPushButton(T(383), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(T(363), this);
  BitBtn3->setObjectName("BitBtn3");
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addStretch();
  buttons->addWidget(BitBtn3);
  layout->addLayout(buttons);

  connect(BitBtn1, &QPushButton::clicked, this, &BeamPropertiesDialog::AcceptBeamProperties);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::BeamProperties2D); });
  connect(BitBtn4, &QPushButton::clicked, this, &BeamPropertiesDialog::CopyToBeamRange);
  // The clicked signal comes only from the user, so the setChecked call in ShowValues does not run
  // SetPrismatic.
  connect(CheckBox2, &QCheckBox::clicked, this, &BeamPropertiesDialog::SetPrismatic);
  // Connected after the pages are in, because adding the first page already changes the current
  // index and would call ShowChosenPage too early.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          &BeamPropertiesDialog::ShowChosenPage);
}

// Fills every field from the values and the job. The fields hold rounded text, and OK reads that
// text back, so the number of decimals here also limits what an unchanged field returns to the
// job.
void BeamPropertiesDialog::ShowValues(const BeamDialogValues2D& v) {
  const auto row = [&v](int k) { return v.Row[static_cast<std::size_t>(k)]; };
  const bool prismatic = v.Prismatic || !Static();
  MaskEdit1->setText(Q(FormatInt(beam_, 3)));
  Label21->setText(Q(FormatInt(beam_, 3)));
  // A beam number outside the node list leaves both node fields empty.
  if (beam_ >= 1 && static_cast<std::size_t>(beam_) <= job_.BeamNodes.size()) {
    const auto& ends = job_.BeamNodes[static_cast<std::size_t>(beam_ - 1)];
    MaskEdit8->setText(Q(FormatInt(ends[0], 3)));
    MaskEdit9->setText(Q(FormatInt(ends[1], 3)));
  }
  const auto& descriptions = job_.BeamProps.Descriptions;
  // For beam 0 the index -1 becomes a huge unsigned number, so this one comparison rejects it as
  // well as numbers past the end.
  if (static_cast<std::size_t>(beam_ - 1) < descriptions.size())
    Label15->setText(Q(descriptions[static_cast<std::size_t>(beam_ - 1)]));
  StringGrid1->item(0, 1)->setText(Q(FormatScientific(row(PropEModulus), 13)));
  StringGrid1->item(1, 1)->setText(Q(FormatFixed(row(PropVi), 13, 10)));
  StringGrid1->item(2, 1)->setText(Q(FormatFixed(row(PropVj), 13, 10)));
  StringGrid1->item(3, 1)->setText(Q(FormatFixed(row(PropDensity), 10, 3)));
  // A prismatic beam of a static job shows its moduli one place finer.
  const bool fine = prismatic && Static();
  const auto modulus = [&](int k) {
    return Q(fine ? FormatFixed(row(k), 11, 7) : FormatFixed(row(k), 10, 6));
  };
  MaskEdit2->setText(modulus(PropModulusAbove));
  MaskEdit3->setText(modulus(PropModulusUnder));
  MaskEdit4->setText(Q(FormatFixed(row(PropShearFactor), 8, 5)));
  MaskEdit5->setText(Q(FormatFixed(row(PropPoisson), 8, 5)));
  MaskEdit6->setText(Q(FormatFixed(row(PropMaxTension), 8, 3)));
  MaskEdit7->setText(Q(FormatFixed(row(PropMaxCompression), 8, 3)));
  Edit1->setText(Q(FormatFixed(row(PropWidth), 7, 3)));
  // The reinforcement values are shown for every beam, so that OK writes
  // back what a prismatic beam holds instead of empty boxes.
  ComboBox1->setEditText(Q(FormatFixed(v.Reinforcement[0], 3, 0)));
  ComboBox2->setEditText(Q(FormatFixed(v.Reinforcement[1], 4, 0)));
  Edit2->setText(Q(FormatFixed(v.Reinforcement[2], 6, 4)));
  Edit3->setText(Q(FormatFixed(v.Reinforcement[3], 6, 4)));
  // The copy range starts as the whole structure: a job of 12 beams shows 1-12.
  MaskEdit10->setText("1-" + Q(FormatInt(job_.BeamCount)));
  // This is the delete box, so deleting always takes a deliberate tick.
  CheckBox1->setChecked(false);
  CheckBox2->setVisible(Static());
  CheckBox2->setChecked(v.Prismatic);
  // Comes last and takes the beam's own mark, not the local flag, because ApplyPrismatic adds the
  // test for a static job itself.
  ApplyPrismatic(v.Prismatic);
}

// Sets captions, tab titles and the width field for the kind of beam without touching a value.
// Rows 1 and 2 of the grid change their meaning only: the same two numbers read as area and
// inertia, or as two lengths.
void BeamPropertiesDialog::ApplyPrismatic(bool prismatic) {
  const BeamDialogUnits2D u = BeamDialogUnitsOf(job_);
  // An eigenfrequency job reads every beam by area and inertia.
  const bool byArea = prismatic || !Static();
  StringGrid1->item(0, 0)->setText(T(2078) + Q(u.EModulus));
  StringGrid1->item(1, 0)->setText(byArea ? T(2081) + Q(u.Area) : T(2079) + Q(u.Length));
  StringGrid1->item(2, 0)->setText(byArea ? T(2082) + Q(u.Inertia) : T(2080) + Q(u.Length));
  StringGrid1->item(3, 0)->setText(T(2077) + Q(u.Density));
  StringGrid1->resizeColumnToContents(0);
  // Text 863 marks a page that has no meaning for this beam, and ShowChosenPage finds such pages
  // by comparing titles with it. A static prismatic beam loses the reinforcement page, a static
  // beam given by heights loses the moduli page, and any other job loses all three.
  if (Static()) {
    TabbedNotebook1->setTabText(SectionModulusPage, prismatic ? T(2076) : T(863));
    TabbedNotebook1->setTabText(ShearPage, T(768));
    TabbedNotebook1->setTabText(ReinforcementPage, prismatic ? T(863) : T(2067));
  } else {
    for (int page : {SectionModulusPage, ShearPage, ReinforcementPage})
      TabbedNotebook1->setTabText(page, T(863));
  }
  // The width belongs only to a beam given by its heights.
  Panel1->setVisible(Static() && !prismatic);
}

// Runs when the user clicks the box. The job is not changed until OK or the copy, and the numbers
// in the grid are not converted, so they must be entered anew to suit the new captions.
void BeamPropertiesDialog::SetPrismatic() {
  const bool prismatic = CheckBox2->isChecked();
  // A width of 0 is replaced by 1.000 when the width field appears, while a width already entered
  // is kept.
  if (!prismatic && FieldValue(Edit1) == 0.0) Edit1->setText(Q(FormatFixed(1.0, 7, 3)));
  ApplyPrismatic(prismatic);
  // Returns to General, where the captions have just changed; the page left behind may have lost
  // its meaning.
  TabbedNotebook1->setCurrentIndex(0);
}

void BeamPropertiesDialog::ShowChosenPage(int page) {
  // Turning the page below sends currentChanged again; without this test the nested call would
  // pass the page to the central window a second time.
  if (turning_) return;
  int target = page;
  // A page without meaning for this beam gives way: the moduli page of a
  // beam given by its heights to its reinforcement, any other to General.
  if (TabbedNotebook1->tabText(page) == T(863)) {
    // On a static beam given by heights, choosing page 1 leads to page 3. In an eigenfrequency job
    // page 3 has no meaning either, so page 1 leads to page 0.
    target = page == SectionModulusPage && TabbedNotebook1->tabText(ReinforcementPage) != T(863)
                 ? ReinforcementPage
                 : 0;
    turning_ = true;
    TabbedNotebook1->setCurrentIndex(target);
    turning_ = false;
  }
  // The central window follows to the page really shown, not the one first chosen.
  if (CentralOpen() && hooks_.beamPropertiesWindowPage) hooks_.beamPropertiesWindowPage(target);
}

// Collects the fields into a set of values and changes neither the job nor the dialog.
BeamDialogValues2D BeamPropertiesDialog::ReadValues() const {
  // Starting from the values last shown keeps whatever has no field in this dialog.
  BeamDialogValues2D v = shown_;
  const auto cell = [this](int row) {
    return CellReal(StringGrid1->item(row, 1)->text().toStdString());
  };
  const auto set = [&v](int k, double value) { v.Row[static_cast<std::size_t>(k)] = value; };
  set(PropEModulus, cell(0));
  set(PropVi, cell(1));
  set(PropVj, cell(2));
  set(PropDensity, cell(3));
  set(PropModulusAbove, FieldValue(MaskEdit2));
  set(PropModulusUnder, FieldValue(MaskEdit3));
  set(PropShearFactor, FieldValue(MaskEdit4));
  set(PropPoisson, FieldValue(MaskEdit5));
  set(PropMaxTension, FieldValue(MaskEdit6));
  set(PropMaxCompression, FieldValue(MaskEdit7));
  set(PropWidth, FieldValue(Edit1));
  // An eigenfrequency job has no box: the beam keeps its mark.
  v.Prismatic = Static() ? CheckBox2->isChecked() : shown_.Prismatic;
  v.Reinforcement = {CellReal(ComboBox1->currentText().toStdString()),
                     CellReal(ComboBox2->currentText().toStdString()), FieldValue(Edit2),
                     FieldValue(Edit3)};
  return v;
}

// The OK button: deletes the beam when the delete box is ticked, otherwise writes the fields to
// the job, and closes in either case.
void BeamPropertiesDialog::AcceptBeamProperties() {
  // The job may have lost beams since the dialog opened; a number now out of range closes it
  // without writing.
  if (beam_ < 1 || beam_ > job_.BeamCount) {
    close();
    return;
  }
  const bool central = CentralOpen();
  if (CheckBox1->isChecked()) {
    if (DeleteBeam2D(job_, state_, job_.BeamCount, beam_)) {
      // Every row of the central window moved: all of them are shown anew.
      if (central && hooks_.refillBeamPropertiesWindow) hooks_.refillBeamPropertiesWindow(0);
      // True tells the listener that a beam is gone, false below that only values changed.
      if (changed_) changed_(true);
    }
  } else {
    // The order matters: stored after the dialog's values, the central window's older grid
    // contents would overwrite them. The refill then brings the new values into its row, so that
    // its next store does not undo them.
    if (central && hooks_.storeBeamPropertiesWindow) hooks_.storeBeamPropertiesWindow();
    StoreBeamDialogValues2D(job_, beam_, ReadValues());
    if (central && hooks_.refillBeamPropertiesWindow) hooks_.refillBeamPropertiesWindow(beam_);
    if (changed_) changed_(false);
  }
  close();
}

// Stores this beam first, then copies it to the beams in the range field; the dialog stays open.
// The fields are therefore written to the job even when the range turns out to be wrong.
void BeamPropertiesDialog::CopyToBeamRange() {
  if (beam_ < 1 || beam_ > job_.BeamCount) return;
  const bool central = CentralOpen();
  if (central && hooks_.storeBeamPropertiesWindow) hooks_.storeBeamPropertiesWindow();
  // The values just stored become the base for the next ReadValues.
  shown_ = ReadValues();
  StoreBeamDialogValues2D(job_, beam_, shown_);
  bool error = false;
  // Stays at -1 unless the parser finds a last entry, so an empty list copies nothing.
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(MaskEdit10->text().toStdString(), error, last, job_.BeamCount, list, ui_);
  int copied = 0;
  if (!error && last >= 0) {
    // The last valid index is turned into a length: with last at 4 the list keeps the five entries
    // 0 to 4.
    list.resize(static_cast<std::size_t>(last) + 1);
    copied = CopyBeamToRange2D(job_, beam_, list);
  }
  // Beams anywhere in the range may have changed, so all rows are refilled, not just this beam's.
  if (central && hooks_.refillBeamPropertiesWindow) hooks_.refillBeamPropertiesWindow(0);
  // Called even when nothing was copied, since this beam's own values were stored above.
  if (changed_) changed_(false);
  // Only a copy that reached a beam says so.
  if (copied > 0) ui_.Show(MessageKind::Information, 4119, Text(4119));
}

}  // namespace quorv
