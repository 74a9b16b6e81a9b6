#include "loads3d/ui/nodal_loads_form_3d.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/nodal_load_copy_dialog.h"
#include "host/input_window_context.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/load_case_services.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/range_lists.h"
#include "model/settings.h"

namespace quorv {

QPointer<TForm100> Form100;
QPointer<TForm106> Form106;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

TForm100::TForm100(Job& job, ProgramState& state, UserInterface& ui, InputWindowHost& host,
                   SpreadsheetLink& sheet, QWidget* parent)
    : GridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::NodalLoads), parent),
      sheet_(sheet) {
  setObjectName("Form100");
  model_ = std::make_unique<NodalLoadsWindow3D>(
      job, state, NodalLoadsLinks3D{ui, host.Items(), View3D(), sheet});
  model_->onHistoryChanged = [this] {
    if (undo_) undo_->setEnabled(model_->History().UndoEnabled());
    if (redo_) redo_->setEnabled(model_->History().RedoEnabled());
  };
  model_->onCaseChanged = [this] { Refresh(); };
  BuildControls();
}

TForm100::~TForm100() {
  if (Form100 == this) Form100 = nullptr;
  // The generator, the copy window and the grid reach the model: they go
  // before the model does.
  for (QDialog* satellite : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) delete satellite;
  delete view_;
  view_ = nullptr;
}

void TForm100::BuildControls() {
  setWindowTitle(Q(model_->Caption()));
  resize(760, 520);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("TabSet1");
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (!refreshing_ && index >= 0 && index != model_->CurrentCase()) TabSet1Click(index);
  });
  cases_ = new QComboBox(this);
  cases_->setObjectName("ComboBox1");
  cases_->setToolTip(TextQ(4574));
  connect(cases_, &QComboBox::activated, this, [this](int index) {
    if (index != tabs_->currentIndex()) tabs_->setCurrentIndex(index);
  });
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label3");

  view_ = new InputGridView(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  QFont fixed(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  view_->setFont(fixed);
  const int widths[] = {80, 99, 101, 90, 90, 90, 90};
  for (int c = 0; c < NodalLoadsWindow3D::ColCount; ++c) view_->setColumnWidth(c, widths[c]);
  view_->onEnter = [this] { StringGrid1Enter(); };
  view_->generalHint = [] { return TextQ(246); };
  view_->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < NodalLoadsWindow3D::FirstRow || col == 0) return QColor(192, 192, 192);
    return std::nullopt;
  };
  connect(view_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { model_->SelectRow(row); });
  connect(view_, &QTableWidget::cellPressed, this, [this](int row, int col) { model_->MouseDown(col, row); });
  view_->onDropped = [this](int row) {
    model_->Drop(row);
    view_->viewport()->update();
  };

  auto* equalRow = new QHBoxLayout;
  const char* equalNames[] = {"Button22", "Button1", "Button2", "Button3", "Button4", "Button5"};
  // Each button stands under its column.
  equalRow->setSpacing(0);
  equalRow->addSpacing(widths[0] + view_->frameWidth());
  for (int k = 0; k < 6; ++k) {
    auto* b = Button(this, TextQ(437), equalNames[k]);
    b->setFixedWidth(widths[k + 1]);
    equal_[static_cast<std::size_t>(k)] = b;
    b->setToolTip(TextQ(1390));
    connect(b, &QPushButton::clicked, this, [this, k] {
      model_->Equal(k + 1);
      view_->viewport()->update();
    });
    equalRow->addWidget(b);
  }
  equalRow->addStretch();

  undo_ = Button(this, TextQ(4349), "UndoButton");
  redo_ = Button(this, TextQ(4348), "RedoButton");
  connect(undo_, &QPushButton::clicked, this, [this] { model_->UndoButtonClick(); });
  connect(redo_, &QPushButton::clicked, this, [this] { model_->RedoButtonClick(); });
  auto* toSheet = Button(this, QStringLiteral("XLS >"), "NaarExcel");
  toSheet->setToolTip(TextQ(4403));
  paste_ = Button(this, QStringLiteral("< XLS"), "VanExcel");
  paste_->setToolTip(TextQ(4404));
  connect(toSheet, &QPushButton::clicked, this, [this] {
    model_->CopyToSpreadsheet();
    Refresh();
  });
  connect(paste_, &QPushButton::clicked, this, [this] {
    model_->PasteFromSpreadsheet();
    view_->viewport()->update();
  });

  auto* ok = Button(this, QStringLiteral("&OK"), "BitBtn2");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  auto* cancel = Button(this, TextQ(383), "BitBtn1");
  connect(cancel, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  auto* help = Button(this, TextQ(363), "BitBtn3");
  help->setEnabled(false);  // no help pages yet
  generation_ = Button(this, TextQ(429), "BitBtn4");
  connect(generation_, &QPushButton::clicked, this, [this] {
    if (Form106) Form106->close();
    auto* g = new TForm106(job_, ui_, *this);
    Form106 = g;
    model_->SetGeneratorOpen(true);
    Refresh();
    g->show();
  });
  auto* copy = Button(this, TextQ(4477), "BitBtn24");
  copy->setToolTip(TextQ(4478));
  connect(copy, &QPushButton::clicked, this, [this] {
    if (KopieerKnoopBelastingen) return;
    auto* w = new TKopieerKnoopBelastingen(job_, ui_, *model_, [this] { Refresh(); }, this);
    KopieerKnoopBelastingen = w;
    w->show();
  });

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(TextQ(2575), this));
  top->addWidget(caseLabel_);
  top->addSpacing(16);
  top->addWidget(cases_);
  top->addStretch();
  top->addWidget(undo_);
  top->addWidget(redo_);
  top->addWidget(toSheet);
  top->addWidget(paste_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {ok, cancel, help, generation_, copy}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(new QLabel(TextQ(436), this));
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(view_, 1);
  all->addLayout(equalRow);
  all->addWidget(tabs_);
  all->addLayout(buttons);
}

void TForm100::FormCreate() {
  OpenCommon();
  model_->FormCreate();
  Refresh();
  FitColumnsToTexts();
}

// The headers differ in length by language ("Moment-Xachse"): a column is
// widened until its texts show whole, and its Equal button with it.
void TForm100::FitColumnsToTexts() {
  const QFontMetrics metrics = view_->fontMetrics();
  const InputGrid& grid = model_->Grid();
  for (int c = 0; c < grid.ColCount(); ++c) {
    int needed = view_->columnWidth(c);
    for (int r = 0; r < std::min(grid.RowCount(), 2 + 50); ++r)
      needed = std::max(needed, metrics.horizontalAdvance(Q(grid.Cell(c, r))) + 14);
    view_->setColumnWidth(c, needed);
    if (c >= 1) equal_[static_cast<std::size_t>(c - 1)]->setFixedWidth(needed);
  }
}

void TForm100::Refresh() {
  if (!tabs_) return;
  refreshing_ = true;
  const std::vector<std::string> texts = model_->TabTexts();
  while (tabs_->count() > static_cast<int>(texts.size())) tabs_->removeTab(tabs_->count() - 1);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const int i = static_cast<int>(k);
    if (i < tabs_->count()) tabs_->setTabText(i, Q(texts[k]));
    else tabs_->addTab(Q(texts[k]));
  }
  if (cases_->count() != tabs_->count()) {
    cases_->clear();
    for (int c = 1; c <= tabs_->count(); ++c) cases_->addItem(QString::number(c));
  }
  tabs_->setCurrentIndex(model_->CurrentCase());
  cases_->setCurrentIndex(model_->CurrentCase());
  if (const std::optional<std::string> hint = model_->TabHint()) tabs_->setToolTip(Q(*hint));
  refreshing_ = false;
  caseLabel_->setText(Q(model_->CaseLabel()));
  view_->RefreshAll();
  undo_->setEnabled(model_->History().UndoEnabled());
  redo_->setEnabled(model_->History().RedoEnabled());
  paste_->setEnabled(model_->PasteEnabled());
  generation_->setEnabled(model_->GenerationEnabled());
  if (Form106) Form106->FormActivate();
  if (KopieerKnoopBelastingen) KopieerKnoopBelastingen->ShowCase();
}

void TForm100::StringGrid1Enter() {
  model_->StringGrid1Enter();
  view_->viewport()->update();
}

void TForm100::TabSet1Click(int index) { model_->TabSet1Click(index); }

void TForm100::BitBtn2Click() {
  GuardedCancel([this] {
    if (model_->Ok(tabs_->currentIndex())) CloseConfirmed();
  });
}

void TForm100::BitBtn1Click() {
  CancelCommon([this] { model_->Cancel(); });
}

void TForm100::Closing() {
  model_->Closing();
  if (Form100 == this) Form100 = nullptr;
  if (host_.GeometryWindowOpen()) host_.CloseGeometryWindow();
  if (ProgramLoadWizards().GrillageWizardOpen() && AppSettings().NumericPlusGraphic) {
    state_.PlotKind = PlotGeometry;
    keepViewOnClose_ = true;  // closed and made again at once
    View3D().Recreate();
  }
}

// ---- The generator ---------------------------------------------------------------------------

TForm106::TForm106(const Job& job, UserInterface& ui, TForm100& owner)
    : QDialog(&owner), model_(job, ui, owner.Model()), owner_(&owner) {
  setObjectName("Form106");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Generatie knoopkrachten"));
  auto* range = new QLineEdit(Q(model_.range), this);
  range->setObjectName("MaskEdit1");
  connect(range, &QLineEdit::textEdited, this, [this, range](const QString& t) {
    std::string s = t.toStdString();
    FilterRangeChars(s);
    model_.range = s;
    range->setText(Q(s));
  });
  auto* value = new QLineEdit(this);
  value->setObjectName("MaskEdit2");
  connect(value, &QLineEdit::textEdited, this, [this, value](const QString& t) {
    std::string s = t.toStdString();
    FilterRealChars(s);
    model_.value = s;
    value->setText(Q(s));
  });
  auto* kinds = new QGroupBox(TextQ(3249), this);
  kinds->setObjectName("RadioGroup1");
  auto* kindGroup = new QButtonGroup(this);
  auto* kindLayout = new QVBoxLayout(kinds);
  for (int k = 0; k < 6; ++k) {
    auto* r = new QRadioButton(TextQ(3250 + k), kinds);
    kindGroup->addButton(r, k);
    kindLayout->addWidget(r);
  }
  kindGroup->button(0)->setChecked(true);
  connect(kindGroup, &QButtonGroup::idClicked, this, [this](int id) { model_.kind = id; });
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label5");
  auto* generate = Button(this, TextQ(429), "BitBtn1");
  connect(generate, &QPushButton::clicked, this, [this] {
    model_.Generate();
    if (owner_) owner_->StringGrid1()->viewport()->update();
  });
  auto* close = Button(this, TextQ(364), "BitBtn2");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* help = Button(this, TextQ(363), "BitBtn3");
  help->setEnabled(false);
  auto* form = new QGridLayout(this);
  form->addWidget(new QLabel(TextQ(1871), this), 0, 0);
  form->addWidget(caseLabel_, 0, 1);
  form->addWidget(new QLabel(TextQ(511), this), 1, 0);
  form->addWidget(new QLabel(QString::number(job.NodeCount), this), 1, 1);
  form->addWidget(kinds, 2, 0, 1, 2);
  form->addWidget(new QLabel(TextQ(4140), this), 3, 0);
  form->addWidget(range, 3, 1);
  form->addWidget(new QLabel(TextQ(3248), this), 4, 0);
  form->addWidget(value, 4, 1);
  form->addWidget(new QLabel(TextQ(4127), this), 5, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(close);
  buttons->addWidget(help);
  form->addLayout(buttons, 6, 0, 1, 2);
  FormActivate();
}

TForm106::~TForm106() {
  if (Form106 == this) Form106 = nullptr;
  if (owner_) {
    owner_->Model().SetGeneratorOpen(false);
    owner_->Generation()->setEnabled(owner_->Model().GenerationEnabled());
  }
}

void TForm106::FormActivate() {
  caseLabel_->setText(owner_ ? Q(owner_->Model().CaseLabel()) : QString());
}

bool TForm106::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(e);
}

// ---- The menu command ---------------------------------------------------------------------------

void Knoopbelastingen1Click3D(Job& job, ProgramState& state, UserInterface& ui,
                              InputWindowHost& host, SpreadsheetLink& sheet) {
  if (!job.Is3D()) return;
  if (RefuseWithoutTwoNodes(job, host, ui)) return;
  if (AppSettings().NumericPlusGraphic) {
    state.PlotKind = PlotNodalLoads;
    View3D().Open();
  }
  if (Form100) Form100->CloseForReplacement();
  state.JobSaved = false;
  auto* window = new TForm100(job, state, ui, host, sheet);
  Form100 = window;
  host.PlaceChildWindow(window);
  window->FormCreate();
}

void InstallNodalLoadWindow3D(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  auto* host = &main.InputHost();
  // The 2D command has its own window.
  main.RegisterItemCommand("Knoopbelastingen1", JobKinds::Only3D, [host, &job, &state, &ui] {
    Knoopbelastingen1Click3D(job, state, ui, *host, ProgramSpreadsheetLink());
  });
}

}  // namespace quorv
