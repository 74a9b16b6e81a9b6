/*
 * Shows the windows in which the loads of a picked node or beam are edited, and registers how each
 * kind is opened. Each window owns a model that does the work on the load; the window copies its
 * boxes into the model before a command, and the four list windows redraw themselves from the
 * model afterwards. One global pointer per kind tracks the open window: OpenListEditor replaces
 * it, and the window's destructor clears it. The list windows share ListLoadEditorWindow, while
 * the nodal editor is a separate widget with its own buttons and key handling.
 */
#include "plotwindow2d/ui/list_load_editor_windows_2d.h"

#include <QApplication>
#include <QCheckBox>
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
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "plotwindow2d/graphical_load_input.h"
#include "plotwindow2d/list_load_editors_2d.h"
#include "plotwindow2d/load_result_window_model.h"
#include "plotwindow2d/ui/editor_value_grid_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"

namespace quorv {

// These pointers do not own the windows. A window can go by its own close, with its owner or by a
// delete here, and the pointer is null afterwards, so test it before each use.
QPointer<NodalLoadEditorWindow2D> nodalLoadEditor2D;
QPointer<DistributedLoadEditorWindow2D> distributedLoadEditor2D;
QPointer<BlockLoadEditorWindow2D> blockLoadEditor2D;
QPointer<TriangularLoadEditorWindow2D> triangularLoadEditor2D;
QPointer<PointLoadEditorWindow2D> pointLoadEditor2D;

namespace {

template <class Window>
bool OpenListEditor(QPointer<Window>& slot, LoadResultWindow2D& owner) {
  // The old window of this kind goes before the new one is built. It is deleted directly because a
  // close would only schedule the deletion, and two editors would exist for a while. Its
  // destructor clears the slot, so the slot stays null if the new constructor throws.
  if (slot) delete slot.data();
  auto* editor = new Window(owner);
  slot = editor;
  editor->show();
  editor->raise();
  return true;
}

}  // namespace

// ---- The shared list window -----------------------------------------------------------------------

ListLoadEditorWindow::ListLoadEditorWindow(LoadResultWindow2D& owner, int kind, int caption,
                                           int hint, int helpTopic)
    : LoadEditorWindow(owner, caption, hint, helpTopic) {
  // Beam and case are taken once, when the window opens. ShowCase can change the case later, but
  // another beam needs a new window.
  const int beam = Input().PickedBeam, c = OwnerCase();
  // The kind passed by the derived constructor fixes the concrete model type, and
  // DistributedLoadEditorWindow2D casts back on the strength of it. Values other than 1 to 3 give
  // the point load editor, which passes 4.
  switch (kind) {
    case 1:
      model_ = std::make_unique<DistributedLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(),
                                                       beam, c);
      break;
    case 2:
      model_ = std::make_unique<BlockLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(), beam, c);
      break;
    case 3:
      model_ = std::make_unique<TriangularLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(),
                                                      beam, c);
      break;
    default:
      model_ = std::make_unique<PointLoadEditor>(OwnerJob(), Input(), OwnerUi(), Sounds(), beam, c);
      break;
  }
  auto* layout = new QVBoxLayout(body_);
  // The row titles come from the model, so the model must exist before the grid is made.
  grid_ = std::make_unique<EditorValueGrid>(body_, model_->RowTitles);
  tabs_ = new QTabBar(body_);
  tabs_->setObjectName("TabSet1");
  tabs_->setExpanding(false);
  tabs_->setShape(QTabBar::RoundedSouth);
  delete_ = new QCheckBox(T(375), body_);
  delete_->setObjectName("CheckBox1");
  global_ = new QCheckBox(T(376), body_);
  global_->setObjectName("CheckBox2");
  layout->addWidget(grid_->View());
  layout->addWidget(tabs_);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(delete_);
  boxes->addWidget(global_);
  boxes->addStretch();
  layout->addLayout(boxes);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // The tab bar also emits this signal while Show refills it, and passes -1 when its last tab is
    // removed. Neither is a choice of the user.
    if (showing_ || tab < 0) return;
    try {
      // The tick is handed to the model first because ShowCells sets the box from the model again.
      // The cells are not read here; ShowCells fills them with what the model holds after the
      // change of tab.
      model_->Global = global_->isChecked();
      model_->ShowLoadOfTab(tab);
      ShowCells();
    } catch (...) {
      // Qt does not support exceptions that leave a slot, so any failure ends here as a warning,
      // with a beep if sounds are on.
      if (Sounds()) OwnerUi().Beep();
      OwnerUi().Show(MessageKind::Warning, 4466, Text(4466));
    }
  });
}

// The members are destroyed before the child widgets, so the grid object deletes its view while
// the surrounding box still exists.
ListLoadEditorWindow::~ListLoadEditorWindow() = default;

InputGridView* ListLoadEditorWindow::StringGrid1() const { return grid_->View(); }

void ListLoadEditorWindow::ShowCase(int caseNo) {
  // Callers count cases from 1 and the model from 0: case 3 is passed on as 2.
  model_->ShowCase(caseNo - 1);
  Show();
}

void ListLoadEditorWindow::Show() {
  // Removing tabs, adding the first one and setting the current one can each emit currentChanged.
  // Without this flag the handler would make the model change its load while its tabs are being
  // copied.
  showing_ = true;
  ShowFrame(*model_, Text(380) + "[" + LengthUnitName(OwnerJob()) + "]:");
  while (tabs_->count() > 0) tabs_->removeTab(0);
  for (const std::string& t : model_->Tabs) tabs_->addTab(Q(t));
  tabs_->setCurrentIndex(model_->CurrentTab);
  showing_ = false;
  // The tab handler was held off above, so the cells of the current tab must be filled explicitly.
  ShowCells();
}

void ListLoadEditorWindow::ShowCells() {
  // Entry r of Cells belongs to value row r in column 1; column 0 holds the titles. ReadCells uses
  // the same mapping, so a change to one must be made in the other.
  for (std::size_t r = 0; r < model_->Cells.size(); ++r)
    grid_->SetValue(1, static_cast<int>(r), model_->Cells[r]);
  global_->setChecked(model_->Global);
}

void ListLoadEditorWindow::ReadCells() {
  for (std::size_t r = 0; r < model_->Cells.size(); ++r)
    model_->Cells[r] = grid_->Value(1, static_cast<int>(r));
  // The delete tick passes only from box to model; ShowCells does not set that box.
  model_->DeleteLoad = delete_->isChecked();
  model_->Global = global_->isChecked();
}

bool ListLoadEditorWindow::Store() {
  // The model was given no widgets, so it sees typed text only after ReadCells. Its result is
  // returned unchanged.
  ReadCells();
  return model_->Ok();
}

// ---- The four editors --------------------------------------------------------------------------------

DistributedLoadEditorWindow2D::DistributedLoadEditorWindow2D(LoadResultWindow2D& owner)
    : ListLoadEditorWindow(owner, 1, 2199, 2200, 2002) {
  setObjectName("distributedLoadEditor2D");
  auto* info = new QGroupBox(T(1280), body_);
  info->setObjectName("Panel1");
  auto* g = new QGridLayout(info);
  auto* title = new QLabel(T(4111), info);
  title->setObjectName("Label7");
  // Set once, as the window keeps the beam it was opened for.
  auto* beam = new QLabel(Q(model_->Edit1), info);
  beam->setObjectName("Label10");
  beam->setStyleSheet(QStringLiteral("color: red"));
  range_ = new QLineEdit(Q(Distributed().RangeText), info);
  range_->setObjectName("MaskEdit1");
  g->addWidget(title, 0, 0, 1, 5);
  g->addWidget(new QLabel(T(3004), info), 1, 0);
  g->addWidget(beam, 1, 1);
  g->addWidget(new QLabel(T(4112), info), 1, 2);
  g->addWidget(range_, 1, 3);
  g->addWidget(new QLabel(T(4113), info), 1, 4);
  g->addWidget(new QLabel(T(1023), info), 2, 0, 1, 5);
  auto* copy = new QPushButton(T(4114), info);
  copy->setObjectName("BitBtn4");
  auto* remove = new QPushButton(T(4115), info);
  remove->setObjectName("BitBtn5");
  g->addWidget(copy, 3, 0, 1, 2);
  g->addWidget(remove, 3, 3, 1, 2);
  // The base constructor has already given the box its layout, so this panel lands below the grid,
  // the tabs and the check boxes.
  body_->layout()->addWidget(info);
  connect(copy, &QPushButton::clicked, this, [this] { CopyLoadToBeams(); });
  connect(remove, &QPushButton::clicked, this, [this] { RemoveLoadFromBeams(); });
  // The base constructor only creates the widgets. Each derived constructor ends with Show to fill
  // in the tabs and cells.
  Show();
}

DistributedLoadEditorWindow2D::~DistributedLoadEditorWindow2D() {
  // The comparison leaves the pointer alone if it already refers to another window.
  if (distributedLoadEditor2D == this) distributedLoadEditor2D = nullptr;
}

DistributedLoadEditor& DistributedLoadEditorWindow2D::Distributed() {
  // Valid because this class passes kind 1 to the base, which then creates a
  // DistributedLoadEditor. The cast is unchecked, so the two must be changed together.
  return static_cast<DistributedLoadEditor&>(*model_);
}

void DistributedLoadEditorWindow2D::CopyLoadToBeams() {
  if (!owner_) return;
  // Cells and range are both read first, so the copy uses the values as typed, even if they were
  // not stored with OK. The window is redrawn only on success; otherwise the typed text stays for
  // correction.
  ReadCells();
  Distributed().RangeText = range_->text().toStdString();
  if (Distributed().CopyToBeams()) Show();
}

void DistributedLoadEditorWindow2D::RemoveLoadFromBeams() {
  // Same order as in CopyLoadToBeams: owner check, cells, range, command, and a redraw only if the
  // model reports success.
  if (!owner_) return;
  ReadCells();
  Distributed().RangeText = range_->text().toStdString();
  if (Distributed().RemoveFromBeams()) Show();
}

BlockLoadEditorWindow2D::BlockLoadEditorWindow2D(LoadResultWindow2D& owner)
    : ListLoadEditorWindow(owner, 2, 1890, 1891, 2010) {
  setObjectName("blockLoadEditor2D");
  body_->setTitle(T(1892));
  Show();
}

BlockLoadEditorWindow2D::~BlockLoadEditorWindow2D() {
  if (blockLoadEditor2D == this) blockLoadEditor2D = nullptr;
}

TriangularLoadEditorWindow2D::TriangularLoadEditorWindow2D(LoadResultWindow2D& owner)
    : ListLoadEditorWindow(owner, 3, 1972, 1973, 2020) {
  setObjectName("triangularLoadEditor2D");
  Show();
}

TriangularLoadEditorWindow2D::~TriangularLoadEditorWindow2D() {
  if (triangularLoadEditor2D == this) triangularLoadEditor2D = nullptr;
}

PointLoadEditorWindow2D::PointLoadEditorWindow2D(LoadResultWindow2D& owner)
    : ListLoadEditorWindow(owner, 4, 2086, 2087, 2040) {
  setObjectName("pointLoadEditor2D");
  Show();
}

PointLoadEditorWindow2D::~PointLoadEditorWindow2D() {
  if (pointLoadEditor2D == this) pointLoadEditor2D = nullptr;
}

// ---- The nodal editor ------------------------------------------------------------------------------------

NodalLoadEditorWindow2D::NodalLoadEditorWindow2D(LoadResultWindow2D& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(&owner) {
  setObjectName("nodalLoadEditor2D");
  // A close also destroys the window, but through the event loop. That lets a button handler such
  // as AcceptNodalLoad call close and still return normally.
  setAttribute(Qt::WA_DeleteOnClose);
  LoadResultWindowModel& w = owner.Model();
  model_ = std::make_unique<NodalLoadEditor>(w.job(), w.Input(), w.Ui(),
                                             w.Options().SoundOnWarnings);
  setWindowTitle(T(model_->CaptionText));
  setToolTip(T(2015));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  auto* nodeLabel = new QLabel(T(1303), this);
  nodeLabel->setObjectName("Label4");
  // The model counts nodes from 0 and the screen from 1: node 4 is shown as 5. The same text marks
  // the source node in the copy panel below.
  const QString node = QString::number(model_->Node() + 1);
  auto* nodeNo = new QLabel(node, this);
  nodeNo->setObjectName("Label5");
  nodeNo->setStyleSheet(QStringLiteral("color: red"));
  // A text number of 0 or less means there is no label; the empty label still takes its place in
  // the layout.
  auto* valueLabel = new QLabel(model_->ValueLabelText > 0 ? T(model_->ValueLabelText) : QString(),
                                this);
  valueLabel->setObjectName("Label2");
  value_ = new QLineEdit(Q(model_->ValueText), this);
  value_->setObjectName("MaskEdit1");
  value_->setFont(EditorValueFont());
  value_->setMaximumWidth(120);
  auto* unit = new QLabel(Q(model_->UnitLabel), this);
  unit->setObjectName("Label1");
  delete_ = new QCheckBox(T(2016), this);
  delete_->setObjectName("CheckBox1");
  top->addWidget(nodeLabel, 0, 0);
  top->addWidget(nodeNo, 0, 1);
  top->addWidget(valueLabel, 1, 0);
  top->addWidget(value_, 1, 1);
  top->addWidget(unit, 1, 2);
  top->addWidget(delete_, 2, 0, 1, 3);
  layout->addLayout(top);

  auto* copyPanel = new QGroupBox(this);
  copyPanel->setObjectName("Panel1");
  auto* g = new QGridLayout(copyPanel);
  auto* title = new QLabel(T(4124), copyPanel);
  title->setObjectName("Label7");
  auto* from = new QLabel(node, copyPanel);
  from->setObjectName("Label10");
  from->setStyleSheet(QStringLiteral("color: red"));
  nodes_ = new QLineEdit(Q(model_->NodeList), copyPanel);
  nodes_->setObjectName("MaskEdit2");
  g->addWidget(title, 0, 0, 1, 4);
  g->addWidget(new QLabel(T(1991), copyPanel), 1, 0);
  g->addWidget(from, 1, 1);
  g->addWidget(new QLabel(T(4112), copyPanel), 1, 2);
  g->addWidget(new QLabel(T(1303), copyPanel), 2, 0);
  g->addWidget(nodes_, 2, 1, 1, 3);
  g->addWidget(new QLabel(T(4127), copyPanel), 3, 0, 1, 4);
  auto* copy = new QPushButton(T(4125), copyPanel);
  copy->setObjectName("BitBtn4");
  auto* remove = new QPushButton(T(4126), copyPanel);
  remove->setObjectName("BitBtn5");
  g->addWidget(copy, 4, 0, 1, 2);
  g->addWidget(remove, 4, 2, 1, 2);
  layout->addWidget(copyPanel);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  // An & in a button text marks a shortcut letter. It is dropped, so "&Help" would show as "Help"
  // without an Alt key.
  auto* cancel = new QPushButton(T(383).remove('&'), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363).remove('&'), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { AcceptNodalLoad(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(342); });
  connect(copy, &QPushButton::clicked, this, [this] { CopyLoadToNodes(); });
  connect(remove, &QPushButton::clicked, this, [this] { RemoveLoadFromNodes(); });
}

NodalLoadEditorWindow2D::~NodalLoadEditorWindow2D() {
  if (nodalLoadEditor2D == this) nodalLoadEditor2D = nullptr;
}

void NodalLoadEditorWindow2D::ReadBoxes() {
  // Every command reads all three boxes first, since the model knows nothing of the widgets. The
  // texts go over as typed, without any check here.
  model_->ValueText = value_->text().toStdString();
  model_->DeleteLoad = delete_->isChecked();
  model_->NodeList = nodes_->text().toStdString();
}

void NodalLoadEditorWindow2D::AcceptNodalLoad() {
  // The model was made from the owner's job and input, so nothing is stored once the owner is
  // gone. The window closes in both cases.
  if (owner_) {
    ReadBoxes();
    model_->Ok();
  }
  close();
}

void NodalLoadEditorWindow2D::CopyLoadToNodes() {
  if (!owner_) return;
  // The window stays open after copying, so the same load can be copied to a further list of
  // nodes.
  ReadBoxes();
  model_->CopyToNodes();
}

void NodalLoadEditorWindow2D::RemoveLoadFromNodes() {
  if (!owner_) return;
  ReadBoxes();
  model_->RemoveFromNodes();
}

void NodalLoadEditorWindow2D::keyPressEvent(QKeyEvent* event) {
  // The default button reacts to Enter only inside a QDialog, and this is a plain QWidget. Enter
  // and Escape are therefore handled here when the focused child leaves them unhandled; other keys
  // go on to the base class.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    AcceptNodalLoad();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// ---- The registry -----------------------------------------------------------------------------------------

void RegisterListLoadEditors2D() {
  // The numbers select the editor: 0 is the nodal one, and 1 to 4 match the kinds the list windows
  // pass to their base class. Each function returns the result of OpenListEditor.
  RegisterLoadEditor2D(0, [](LoadResultWindow2D& w) {
    const bool opened = OpenListEditor(nodalLoadEditor2D, w);
    w.requestRepaint();
    return opened;
  });
  RegisterLoadEditor2D(
      1, [](LoadResultWindow2D& w) { return OpenListEditor(distributedLoadEditor2D, w); });
  RegisterLoadEditor2D(2,
                       [](LoadResultWindow2D& w) { return OpenListEditor(blockLoadEditor2D, w); });
  RegisterLoadEditor2D(
      3, [](LoadResultWindow2D& w) { return OpenListEditor(triangularLoadEditor2D, w); });
  RegisterLoadEditor2D(4,
                       [](LoadResultWindow2D& w) { return OpenListEditor(pointLoadEditor2D, w); });
}

void CloseListLoadEditors2D() {
  // A direct delete means the windows are gone when this returns, not at the next turn of the
  // event loop. The pointers are null afterwards, so a second call does nothing.
  if (nodalLoadEditor2D) delete nodalLoadEditor2D.data();
  if (distributedLoadEditor2D) delete distributedLoadEditor2D.data();
  if (blockLoadEditor2D) delete blockLoadEditor2D.data();
  if (triangularLoadEditor2D) delete triangularLoadEditor2D.data();
  if (pointLoadEditor2D) delete pointLoadEditor2D.data();
}

void ShowListLoadEditorsCase2D(int caseNo) {
  // Only open editors follow the change of case. The nodal editor is left out: its model is
  // created without a case number, unlike the models of these four.
  if (distributedLoadEditor2D) distributedLoadEditor2D->ShowCase(caseNo);
  if (blockLoadEditor2D) blockLoadEditor2D->ShowCase(caseNo);
  if (triangularLoadEditor2D) triangularLoadEditor2D->ShowCase(caseNo);
  if (pointLoadEditor2D) pointLoadEditor2D->ShowCase(caseNo);
}

}  // namespace quorv
