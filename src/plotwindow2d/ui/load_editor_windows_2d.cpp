/*
 * Builds the small load editor windows that float over the 2D load window and ties their widgets
 * to the editor models that hold the logic. A base window supplies the read-only header, an empty
 * body box and the OK, Cancel and Help buttons; the derived windows fill the body and create a
 * model for the picked beam and current case. Data runs from model to widgets in Show, and back in
 * Store, whose result decides whether OK closes the window. Edits therefore stay in the widgets
 * until OK or another button reads them. Global pointers track the open editors, so a case change
 * or a shutdown of the load window can reach them.
 */
#include "plotwindow2d/ui/load_editor_windows_2d.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/input_grid_view.h"
#include "loads2d/distributed_loads.h"
#include "loads2d/moment_loads.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/settings.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/load_editors_2d.h"
#include "plotwindow2d/ui/editor_value_grid_2d.h"
#include "plotwindow2d/ui/list_load_editor_windows_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"

namespace quorv {

// A QPointer turns null once its widget is destroyed, so a non-null slot is the test for an
// existing editor.
QPointer<MomentLoadEditorWindow2D> momentLoadEditor2D;
QPointer<TemperatureLoadEditorWindow2D> temperatureLoadEditor2D;
QPointer<ArbitraryLoadEditorWindow2D> arbitraryLoadEditor2D;

namespace {

// The box belongs to its parent widget, which deletes it.
QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, bool red) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setMaximumWidth(90);
  if (red) e->setStyleSheet(QStringLiteral("color: red"));
  return e;
}

}  // namespace

// ---- The shared frame --------------------------------------------------------------------------------

LoadEditorWindow::LoadEditorWindow(LoadResultWindow2D& owner, int caption, int hint, int helpTopic)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(&owner) {
  // Closing also destroys the window, so OK and Cancel need no clean-up of their own. Qt defers
  // that deletion to the event loop, which lets the button's handler finish first.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(caption));
  setToolTip(T(hint));
  auto* layout = new QVBoxLayout(this);
  auto* header = new QGroupBox(T(378), this);
  header->setObjectName("Header2");
  auto* grid = new QGridLayout(header);
  // The index follows the frame's Edit1 to Edit5, as ShowFrame relies on, not the position on
  // screen: edits_[4] sits in the top row beside edits_[0].
  edits_[0] = ReadOnlyBox(header, "Edit1", true);
  edits_[1] = ReadOnlyBox(header, "Edit2", false);
  edits_[2] = ReadOnlyBox(header, "Edit3", false);
  edits_[3] = ReadOnlyBox(header, "Edit4", false);
  edits_[4] = ReadOnlyBox(header, "Edit5", true);
  label1_ = new QLabel(header);
  label1_->setObjectName("Label1");
  grid->addWidget(new QLabel(T(379), header), 0, 0);
  grid->addWidget(edits_[0], 0, 1);
  grid->addWidget(new QLabel(T(377), header), 0, 2);
  grid->addWidget(edits_[4], 0, 3);
  grid->addWidget(label1_, 1, 0);
  grid->addWidget(edits_[1], 1, 1);
  grid->addWidget(new QLabel(T(381), header), 2, 0);
  grid->addWidget(edits_[2], 2, 1);
  grid->addWidget(new QLabel(T(382), header), 2, 2);
  grid->addWidget(edits_[3], 2, 3);
  layout->addWidget(header);
  // The box is left without a layout because the derived constructors install their own on it.
  body_ = new QGroupBox(T(373), this);
  body_->setObjectName("Header1");
  layout->addWidget(body_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok_ = ok;
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  // The ampersand marks a keyboard shortcut in button texts; it is stripped so that the plain word
  // is shown.
  auto* cancel = new QPushButton(T(383).remove('&'), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363).remove('&'), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(help);
  layout->addLayout(buttons);
  // Store is virtual and writes the derived editor's widgets into its model. When it returns false
  // the window stays open with the input as typed.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (Store()) close();
  });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  // The topic is captured by value, since the constructor's parameter is gone by the time the
  // button is clicked.
  connect(help, &QPushButton::clicked, this, [helpTopic] { ShowHelpContext(helpTopic); });
}

// A plain QWidget lacks the Enter and Esc handling of a QDialog, so both keys are mapped here.
// Enter goes through the button's click and so takes the same Store-then-close path as the mouse.
void LoadEditorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ok_->click();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LoadEditorWindow::ShowFrame(const LoadEditorFrame& frame, const std::string& lengthLabel) {
  const std::string* texts[] = {&frame.Edit1, &frame.Edit2, &frame.Edit3, &frame.Edit4,
                                &frame.Edit5};
  for (std::size_t k = 0; k < 5; ++k) edits_[k]->setText(Q(*texts[k]));
  label1_->setText(Q(lengthLabel));
}

// This and the next four accessors dereference owner_ unchecked, so they need a living load
// window. The Qt parent link provides that, because the editor is destroyed along with its parent.
GraphicalLoadInput& LoadEditorWindow::Input() {
  return owner_->Model().Input();
}

Job& LoadEditorWindow::OwnerJob() {
  return owner_->Model().job();
}

UserInterface& LoadEditorWindow::OwnerUi() {
  return owner_->Model().Ui();
}

bool LoadEditorWindow::Sounds() {
  return owner_->Model().Options().SoundOnWarnings;
}

// Gives the case as a 0-based index. A tab index of -1, which means no tab is selected, becomes
// case 0.
int LoadEditorWindow::OwnerCase() {
  return std::max(0, owner_->Model().Controls().TabIndex);
}

// ---- Moment loads -----------------------------------------------------------------------------------

MomentLoadEditorWindow2D::MomentLoadEditorWindow2D(LoadResultWindow2D& owner)
    : LoadEditorWindow(owner, 2083, 2084, 2050) {
  setObjectName("momentLoadEditor2D");
  // The beam, the case and the sound setting are read once, when the editor opens. Only the case
  // is changed later, through ShowCase.
  model_ = std::make_unique<MomentLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(),
                                              Input().PickedBeam, OwnerCase());
  auto* layout = new QVBoxLayout(body_);
  tabs_ = new QTabBar(body_);
  tabs_->setObjectName("TabSet1");
  tabs_->setExpanding(false);
  const std::string length = LengthUnitName(OwnerJob());
  grid_ = std::make_unique<EditorValueGrid>(
      body_, std::vector<std::string>{"Xm        [" + length + "]",
                                      "Moment    [" + MomentUnitName(OwnerJob()) + "]"});
  delete_ = new QCheckBox(T(375), body_);
  delete_->setObjectName("CheckBox1");
  layout->addWidget(tabs_);
  layout->addWidget(grid_->View());
  layout->addWidget(delete_);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // Show rebuilds the tabs, which makes the tab bar emit this signal as well; those calls are
    // ignored. QTabBar reports -1 when its last tab is removed, and that is no load index.
    if (showing_ || tab < 0) return;
    model_->ShowLoadOfTab(tab);
    ShowCells();
  });
  Show();
}

MomentLoadEditorWindow2D::~MomentLoadEditorWindow2D() {
  // Clears the slot before the members are destroyed, so nobody can reach a half-dismantled editor
  // through it. The comparison spares a slot that holds a different editor.
  if (momentLoadEditor2D == this) momentLoadEditor2D = nullptr;
}

void MomentLoadEditorWindow2D::ShowCase(int caseNo) {
  // Callers count cases from 1 and the model from 0, so case 3 is passed on as 2.
  model_->ShowCase(caseNo - 1);
  Show();
}

void MomentLoadEditorWindow2D::Show() {
  // Removing, adding and selecting tabs all fire currentChanged. Without this flag the handler
  // would switch the model to a load while the tab list is still incomplete.
  showing_ = true;
  // SI lengths end in a colon, imperial ones do not.
  const std::string unit = LengthUnitName(OwnerJob());
  const bool si = unit == "m" || unit == "mm";
  ShowFrame(*model_, Text(380) + "[" + unit + "]" + (si ? ":" : ""));
  while (tabs_->count() > 0) tabs_->removeTab(0);
  for (const std::string& t : model_->Tabs) tabs_->addTab(Q(t));
  tabs_->setCurrentIndex(model_->CurrentTab);
  showing_ = false;
  // The handler was muted during the rebuild, so the cells of the selected tab must be filled
  // explicitly.
  ShowCells();
}

void MomentLoadEditorWindow2D::ShowCells() {
  // The first argument is the column and the second the row. Column 0 carries the row captions, so
  // values start in column 1.
  grid_->SetValue(1, 0, model_->XmCell);
  grid_->SetValue(1, 1, model_->MomentCell);
}

bool MomentLoadEditorWindow2D::Store() {
  model_->XmCell = grid_->Value(1, 0);
  model_->MomentCell = grid_->Value(1, 1);
  model_->DeleteLoad = delete_->isChecked();
  return model_->Ok();
}

// ---- Temperature loads --------------------------------------------------------------------------------

TemperatureLoadEditorWindow2D::TemperatureLoadEditorWindow2D(LoadResultWindow2D& owner)
    : LoadEditorWindow(owner, 2194, 2195, 2062) {
  setObjectName("temperatureLoadEditor2D");
  model_ = std::make_unique<TemperatureLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(),
                                                   Input().PickedBeam, OwnerCase());
  auto* layout = new QVBoxLayout(body_);
  grid_ = std::make_unique<EditorValueGrid>(
      body_, std::vector<std::string>{Text(2196), Text(2197), Text(2198)});
  delete_ = new QCheckBox(T(375), body_);
  delete_->setObjectName("CheckBox1");
  layout->addWidget(grid_->View());
  layout->addWidget(delete_);
  auto* copy = new QGroupBox(T(4122), body_);
  copy->setObjectName("Panel1");
  auto* g = new QGridLayout(copy);
  beamLabel_ = new QLabel(copy);
  beamLabel_->setObjectName("Label10");
  range_ = new QLineEdit(copy);
  range_->setObjectName("MaskEdit1");
  g->addWidget(new QLabel(T(3004), copy), 0, 0);
  g->addWidget(beamLabel_, 0, 1);
  g->addWidget(new QLabel(T(4112), copy), 0, 2);
  g->addWidget(range_, 0, 3);
  g->addWidget(new QLabel(T(4113), copy), 0, 4);
  g->addWidget(new QLabel(T(1023), copy), 1, 0, 1, 5);
  auto* copyButton = new QPushButton(T(4114), copy);
  copyButton->setObjectName("BitBtn4");
  auto* removeButton = new QPushButton(T(4115), copy);
  removeButton->setObjectName("BitBtn5");
  g->addWidget(copyButton, 2, 0, 1, 2);
  g->addWidget(removeButton, 2, 3, 1, 2);
  layout->addWidget(copy);
  // The model works on its own texts, so the cells, the delete box and the beam range are read
  // from the widgets first. Unlike OK, this leaves the window open.
  connect(copyButton, &QPushButton::clicked, this, [this] {
    ReadCells();
    model_->CopyToBeams();
  });
  connect(removeButton, &QPushButton::clicked, this, [this] {
    ReadCells();
    model_->RemoveFromBeams();
  });
  // Set here and not in Show, so that a range already typed survives a change of case.
  range_->setText(Q(model_->RangeText));
  Show();
}

TemperatureLoadEditorWindow2D::~TemperatureLoadEditorWindow2D() {
  if (temperatureLoadEditor2D == this) temperatureLoadEditor2D = nullptr;
}

void TemperatureLoadEditorWindow2D::ShowCase(int caseNo) {
  model_->ShowCase(caseNo - 1);
  Show();
}

void TemperatureLoadEditorWindow2D::Show() {
  ShowFrame(*model_, Text(380) + "[" + LengthUnitName(OwnerJob()) + "]:");
  beamLabel_->setText(Q(model_->Edit1));
  for (int r = 0; r < 3; ++r) grid_->SetValue(1, r, model_->Cells[r]);
}

void TemperatureLoadEditorWindow2D::ReadCells() {
  for (int r = 0; r < 3; ++r) model_->Cells[r] = grid_->Value(1, r);
  model_->DeleteLoad = delete_->isChecked();
  model_->RangeText = range_->text().toStdString();
}

bool TemperatureLoadEditorWindow2D::Store() {
  ReadCells();
  return model_->Ok();
}

// ---- Arbitrary loads -------------------------------------------------------------------------------------

ArbitraryLoadEditorWindow2D::ArbitraryLoadEditorWindow2D(LoadResultWindow2D& owner)
    : LoadEditorWindow(owner, 1361, 1361, 2030) {
  setObjectName("arbitraryLoadEditor2D");
  model_ = std::make_unique<ArbitraryLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(),
                                                 Input().PickedBeam, OwnerCase());
  auto* layout = new QVBoxLayout(body_);
  const std::string length = LengthUnitName(OwnerJob());
  std::vector<std::string> numbers;
  // These numbers label ten rows, and the loops in Show, ClearArbitraryLoad and Store run over the
  // same ten. Index k holds the row labelled k + 1, so a different row count must be changed in
  // all of them.
  for (int k = 1; k <= 10; ++k) numbers.push_back(FormatInt(k, 4));
  grid_ = std::make_unique<EditorValueGrid>(
      body_, numbers, 3,
      std::vector<std::vector<std::string>>{
          {Text(353), " [-]"},
          {Text(1003), "  [" + length + "]"},
          {Text(1365), " [" + ForceUnitName(OwnerJob()) + "/" + length + "]"}});
  grid_->View()->setToolTip(T(1361));
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(T(1362), body_));
  angle_ = new QLineEdit(body_);
  angle_->setObjectName("Edit6");
  angle_->setMaximumWidth(90);
  row->addWidget(angle_);
  global_ = new QCheckBox(T(376), body_);
  global_->setObjectName("CheckBox2");
  row->addWidget(global_);
  auto* clear = new QPushButton(T(1364), body_);
  clear->setObjectName("Button1");
  row->addWidget(clear);
  // Characters that cannot be part of a number go as they are typed (the
  // grid's filter of the value columns).
  layout->addWidget(grid_->View());
  layout->addLayout(row);
  connect(clear, &QPushButton::clicked, this, [this] { ClearArbitraryLoad(); });
  Show();
}

ArbitraryLoadEditorWindow2D::~ArbitraryLoadEditorWindow2D() {
  if (arbitraryLoadEditor2D == this) arbitraryLoadEditor2D = nullptr;
}

void ArbitraryLoadEditorWindow2D::ShowCase(int caseNo) {
  model_->ShowCase(caseNo - 1);
  Show();
}

void ArbitraryLoadEditorWindow2D::Show() {
  showing_ = true;
  ShowFrame(*model_, Text(1363));
  for (int k = 0; k < 10; ++k) {
    grid_->SetValue(1, k, model_->X[k]);
    grid_->SetValue(2, k, model_->Value[k]);
  }
  angle_->setText(Q(model_->Angle));
  global_->setChecked(model_->Global);
  showing_ = false;
}

void ArbitraryLoadEditorWindow2D::ClearArbitraryLoad() {
  // The model learns the state of the box only in Store, so the current tick is taken from the
  // widget. Writing it back after the clear keeps the user's choice of axes while the table and
  // the angle are reset.
  const bool global = global_->isChecked();
  model_->ClearArbitraryLoad();
  model_->Global = global;
  showing_ = true;
  for (int k = 0; k < 10; ++k) {
    grid_->SetValue(1, k, model_->X[k]);
    grid_->SetValue(2, k, model_->Value[k]);
  }
  angle_->setText(Q(model_->Angle));
  showing_ = false;
}

bool ArbitraryLoadEditorWindow2D::Store() {
  for (int k = 0; k < 10; ++k) {
    model_->X[k] = grid_->Value(1, k);
    model_->Value[k] = grid_->Value(2, k);
  }
  model_->Angle = angle_->text().toStdString();
  model_->Global = global_->isChecked();
  return model_->Ok();
}

// ---- The registry ------------------------------------------------------------------------------------------

namespace {
// Keeps one editor per slot: an existing one is deleted without Store, which drops its unsaved
// input. The replacement is built from scratch because its constructor picks up the newly clicked
// beam and the current case.
template <class Editor>
bool OpenEditor(QPointer<Editor>& slot, LoadResultWindow2D& owner) {
  if (slot) delete slot.data();
  auto* editor = new Editor(owner);
  slot = editor;
  editor->show();
  editor->raise();
  return true;
}
}  // namespace

// Must run before an editor is requested by its kind number. Kinds 5 to 7 are entered here, after
// the list editors have entered theirs.
void RegisterOwnLoadEditors2D() {
  RegisterListLoadEditors2D();
  RegisterLoadEditor2D(5, [](LoadResultWindow2D& w) { return OpenEditor(momentLoadEditor2D, w); });
  RegisterLoadEditor2D(
      6, [](LoadResultWindow2D& w) { return OpenEditor(temperatureLoadEditor2D, w); });
  RegisterLoadEditor2D(7,
                       [](LoadResultWindow2D& w) { return OpenEditor(arbitraryLoadEditor2D, w); });
}

// Deletes directly instead of calling close(), so these three editors are gone on return and not
// at some later turn of the event loop. Unsaved input is discarded.
void CloseLoadEditors2D() {
  CloseListLoadEditors2D();
  if (momentLoadEditor2D) delete momentLoadEditor2D.data();
  if (temperatureLoadEditor2D) delete temperatureLoadEditor2D.data();
  if (arbitraryLoadEditor2D) delete arbitraryLoadEditor2D.data();
}

// The case number is 1-based and is handed on unchanged; the editors convert it themselves. Slots
// without an editor are skipped.
void ShowLoadEditorsCase2D(int caseNo) {
  ShowListLoadEditorsCase2D(caseNo);
  if (momentLoadEditor2D) momentLoadEditor2D->ShowCase(caseNo);
  if (temperatureLoadEditor2D) temperatureLoadEditor2D->ShowCase(caseNo);
  if (arbitraryLoadEditor2D) arbitraryLoadEditor2D->ShowCase(caseNo);
}

}  // namespace quorv
