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

QPointer<TForm61> Form61;
QPointer<TForm62> Form62;
QPointer<TForm63> Form63;
QPointer<TForm64> Form64;
QPointer<TForm65> Form65;

namespace {

template <class Window>
bool OpenListEditor(QPointer<Window>& slot, TForm44& owner) {
  if (slot) delete slot.data();
  auto* editor = new Window(owner);
  slot = editor;
  editor->show();
  editor->raise();
  return true;
}

}  // namespace

// ---- The shared list window -----------------------------------------------------------------------

ListLoadEditorWindow::ListLoadEditorWindow(TForm44& owner, int kind, int caption, int hint,
                                           int helpTopic)
    : LoadEditorWindow(owner, caption, hint, helpTopic) {
  const int beam = Input().PickedBeam, c = OwnerCase();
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
    if (showing_ || tab < 0) return;
    try {
      model_->Global = global_->isChecked();
      model_->TabSet1Click(tab);
      ShowCells();
    } catch (...) {
      if (Sounds()) OwnerUi().Beep();
      OwnerUi().Show(MessageKind::Warning, 4466, Text(4466));
    }
  });
}

ListLoadEditorWindow::~ListLoadEditorWindow() = default;

InputGridView* ListLoadEditorWindow::StringGrid1() const { return grid_->View(); }

void ListLoadEditorWindow::ShowCase(int caseNo) {
  model_->ShowCase(caseNo - 1);
  Show();
}

void ListLoadEditorWindow::Show() {
  showing_ = true;
  ShowFrame(*model_, Text(380) + "[" + LengthUnitName(OwnerJob()) + "]:");
  while (tabs_->count() > 0) tabs_->removeTab(0);
  for (const std::string& t : model_->Tabs) tabs_->addTab(Q(t));
  tabs_->setCurrentIndex(model_->CurrentTab);
  showing_ = false;
  ShowCells();
}

void ListLoadEditorWindow::ShowCells() {
  for (std::size_t r = 0; r < model_->Cells.size(); ++r)
    grid_->SetValue(1, static_cast<int>(r), model_->Cells[r]);
  global_->setChecked(model_->Global);
}

void ListLoadEditorWindow::ReadCells() {
  for (std::size_t r = 0; r < model_->Cells.size(); ++r)
    model_->Cells[r] = grid_->Value(1, static_cast<int>(r));
  model_->DeleteLoad = delete_->isChecked();
  model_->Global = global_->isChecked();
}

bool ListLoadEditorWindow::Store() {
  ReadCells();
  return model_->Ok();
}

// ---- The four editors --------------------------------------------------------------------------------

TForm62::TForm62(TForm44& owner) : ListLoadEditorWindow(owner, 1, 2199, 2200, 2002) {
  setObjectName("Form62");
  auto* info = new QGroupBox(T(1280), body_);
  info->setObjectName("Panel1");
  auto* g = new QGridLayout(info);
  auto* title = new QLabel(T(4111), info);
  title->setObjectName("Label7");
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
  body_->layout()->addWidget(info);
  connect(copy, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(remove, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  Show();
}

TForm62::~TForm62() {
  if (Form62 == this) Form62 = nullptr;
}

DistributedLoadEditor& TForm62::Distributed() {
  return static_cast<DistributedLoadEditor&>(*model_);
}

void TForm62::BitBtn4Click() {
  if (!owner_) return;
  ReadCells();
  Distributed().RangeText = range_->text().toStdString();
  if (Distributed().CopyToBeams()) Show();
}

void TForm62::BitBtn5Click() {
  if (!owner_) return;
  ReadCells();
  Distributed().RangeText = range_->text().toStdString();
  if (Distributed().RemoveFromBeams()) Show();
}

TForm63::TForm63(TForm44& owner) : ListLoadEditorWindow(owner, 2, 1890, 1891, 2010) {
  setObjectName("Form63");
  body_->setTitle(T(1892));
  Show();
}

TForm63::~TForm63() {
  if (Form63 == this) Form63 = nullptr;
}

TForm64::TForm64(TForm44& owner) : ListLoadEditorWindow(owner, 3, 1972, 1973, 2020) {
  setObjectName("Form64");
  Show();
}

TForm64::~TForm64() {
  if (Form64 == this) Form64 = nullptr;
}

TForm65::TForm65(TForm44& owner) : ListLoadEditorWindow(owner, 4, 2086, 2087, 2040) {
  setObjectName("Form65");
  Show();
}

TForm65::~TForm65() {
  if (Form65 == this) Form65 = nullptr;
}

// ---- The nodal editor ------------------------------------------------------------------------------------

TForm61::TForm61(TForm44& owner)
    : QWidget(&owner, Qt::Tool | Qt::WindowStaysOnTopHint), owner_(&owner) {
  setObjectName("Form61");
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
  const QString node = QString::number(model_->Node() + 1);
  auto* nodeNo = new QLabel(node, this);
  nodeNo->setObjectName("Label5");
  nodeNo->setStyleSheet(QStringLiteral("color: red"));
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
  auto* cancel = new QPushButton(T(383).remove('&'), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363).remove('&'), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(help);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(342); });
  connect(copy, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(remove, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
}

TForm61::~TForm61() {
  if (Form61 == this) Form61 = nullptr;
}

void TForm61::ReadBoxes() {
  model_->ValueText = value_->text().toStdString();
  model_->DeleteLoad = delete_->isChecked();
  model_->NodeList = nodes_->text().toStdString();
}

void TForm61::BitBtn1Click() {
  if (owner_) {
    ReadBoxes();
    model_->Ok();
  }
  close();
}

void TForm61::BitBtn4Click() {
  if (!owner_) return;
  ReadBoxes();
  model_->CopyToNodes();
}

void TForm61::BitBtn5Click() {
  if (!owner_) return;
  ReadBoxes();
  model_->RemoveFromNodes();
}

void TForm61::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    BitBtn1Click();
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
  RegisterLoadEditor2D(0, [](TForm44& w) {
    const bool opened = OpenListEditor(Form61, w);
    w.requestRepaint();
    return opened;
  });
  RegisterLoadEditor2D(1, [](TForm44& w) { return OpenListEditor(Form62, w); });
  RegisterLoadEditor2D(2, [](TForm44& w) { return OpenListEditor(Form63, w); });
  RegisterLoadEditor2D(3, [](TForm44& w) { return OpenListEditor(Form64, w); });
  RegisterLoadEditor2D(4, [](TForm44& w) { return OpenListEditor(Form65, w); });
}

void CloseListLoadEditors2D() {
  if (Form61) delete Form61.data();
  if (Form62) delete Form62.data();
  if (Form63) delete Form63.data();
  if (Form64) delete Form64.data();
  if (Form65) delete Form65.data();
}

void ShowListLoadEditorsCase2D(int caseNo) {
  if (Form62) Form62->ShowCase(caseNo);
  if (Form63) Form63->ShowCase(caseNo);
  if (Form64) Form64->ShowCase(caseNo);
  if (Form65) Form65->ShowCase(caseNo);
}

}  // namespace quorv
