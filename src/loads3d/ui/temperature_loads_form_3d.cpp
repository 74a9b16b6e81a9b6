#include "loads3d/ui/temperature_loads_form_3d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "grids/ui/beam_load_copy_window.h"
#include "host/beam_load_chooser_link.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TQv2_3DTempBel> Qv2_3DTempBel;
QPointer<TQv2_3DGenTempBelast> Qv2_3DGenTempBelast;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Button(QWidget* parent, const QString& text, const char* name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

GridWindowOptions3D TemperatureOptions() {
  GridWindowOptions3D o;  // no child-window rule: the chooser closed the other load windows
  o.menuItem = "Staafbelastingen1";
  return o;
}

QLineEdit* FilteredBox(QWidget* parent, const char* name, const std::string& text,
                       std::string_view chars) {
  auto* box = new QLineEdit(Q(text), parent);
  box->setObjectName(name);
  QObject::connect(box, &QLineEdit::textEdited, box, [box, chars](const QString& t) {
    std::string kept;
    for (char c : t.toStdString())
      if (InCharSet(chars, c)) kept += c;
    if (Q(kept) != t) box->setText(Q(kept));
  });
  return box;
}

}  // namespace

TQv2_3DTempBel::TQv2_3DTempBel(Job& job, ProgramState& state, UserInterface& ui,
                               InputWindowHost& host, SpreadsheetLink& sheet, QWidget* parent)
    : GridWindow3D(job, state, ui, host, TemperatureOptions(), parent), sheet_(sheet) {
  setObjectName("Qv2_3DTempBel");
  InputWindowHost* h = &host;
  model_ = std::make_unique<TemperatureLoadsWindow3D>(
      job, state,
      TempLoadsLinks3D{ui, host.Items(), View3D(), sheet, BeamLoadChooser3D(),
                       [h] { return h->PortalToolOpen() || h->PlaneToolOpen(); }});
  model_->onHistoryChanged = [this] {
    if (undo_) undo_->setEnabled(model_->History().UndoEnabled());
    if (redo_) redo_->setEnabled(model_->History().RedoEnabled());
  };
  model_->onCaseChanged = [this] { Refresh(); };
  BuildControls();
  SetOpenCopyOwner(Kind::Temperature3D, this);
}

TQv2_3DTempBel::~TQv2_3DTempBel() {
  delete generator_.data();  // it reaches the model
  ClearOpenCopyOwner(this);
  CloseBeamLoadCopyWindowOf(this);
  if (Qv2_3DTempBel == this) Qv2_3DTempBel = nullptr;
  delete view_;
  view_ = nullptr;
}

void TQv2_3DTempBel::BuildControls() {
  setWindowTitle(TextQ(2624));
  resize(620, 520);
  auto* panel = new QLabel(TextQ(3603), this);
  panel->setObjectName("Panel1");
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

  view_ = new RowDragGridView3D(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  const int widths[] = {64, 102, 100, 98, 100};
  for (int c = 0; c < TemperatureLoadsWindow3D::ColCount; ++c) view_->setColumnWidth(c, widths[c]);
  view_->onEnter = [this] { StringGrid1Enter(); };
  view_->generalHint = [] { return TextQ(2626); };
  view_->cellColour = [](int col, int row) -> std::optional<QColor> {
    if (row < TemperatureLoadsWindow3D::FirstRow || col == 0) return QColor(192, 192, 192);
    return std::nullopt;
  };
  view_->dragArmed = [this] { return model_->DragArmed(); };
  view_->acceptsDrop = [this](int col, int row, bool same) {
    return same && col == 0 && row >= TemperatureLoadsWindow3D::FirstRow;
  };
  view_->drop = [this](int, int row, bool) {
    model_->Drop(row);
    view_->viewport()->update();
  };
  connect(view_, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { model_->SelectRow(row); });
  connect(view_, &QTableWidget::cellPressed, this, [this](int row, int col) { model_->MouseDown(col, row); });

  auto* equalRow = new QHBoxLayout;
  equalRow->setSpacing(0);
  equalRow->addSpacing(widths[0] + view_->frameWidth());
  const char* equalNames[] = {"Button22", "Button1", "Button2", "Button3"};
  for (int k = 0; k < 4; ++k) {
    auto* b = Button(this, TextQ(437), equalNames[k]);
    b->setFixedWidth(widths[k + 1]);
    b->setToolTip(TextQ(438));
    connect(b, &QPushButton::clicked, this, [this, k] {
      model_->Equal(k + 1);
      view_->viewport()->update();
    });
    equalRow->addWidget(b);
  }
  equalRow->addStretch();

  undo_ = Button(this, TextQ(4349), "UndoButton");
  redo_ = Button(this, TextQ(4348), "RedoButton");
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  connect(undo_, &QPushButton::clicked, this, [this] {
    model_->UndoButtonClick();
    view_->viewport()->update();
  });
  connect(redo_, &QPushButton::clicked, this, [this] {
    model_->RedoButtonClick();
    view_->viewport()->update();
  });
  view_->onUndoKey = [this] { undo_->click(); };
  view_->onRedoKey = [this] { redo_->click(); };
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

  auto* ok = Button(this, QStringLiteral("&OK"), "BitBtn1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  auto* cancel = Button(this, TextQ(383), "BitBtn2");
  connect(cancel, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  auto* help = Button(this, TextQ(363), "BitBtn4");
  help->setEnabled(false);  // no help page yet
  generation_ = Button(this, TextQ(429), "BitBtn3");
  connect(generation_, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  auto* copy = Button(this, TextQ(4467), "BitBtn24");
  copy->setToolTip(TextQ(4470));
  connect(copy, &QPushButton::clicked, this, [this] { OpenBeamLoadCopyWindow(job_, ui_, host_, this); });
  auto* optional = new QLabel(TextQ(436), this);
  optional->setObjectName("LabelEffect7");

  auto* top = new QHBoxLayout;
  auto* caseTitle = new QLabel(TextQ(377), this);
  caseTitle->setObjectName("Label2");
  top->addWidget(caseTitle);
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
  buttons->addWidget(optional);
  auto* all = new QVBoxLayout(this);
  all->addWidget(panel);
  all->addLayout(top);
  all->addWidget(view_, 1);
  all->addLayout(equalRow);
  all->addWidget(tabs_);
  all->addLayout(buttons);
}

void TQv2_3DTempBel::FormCreate() {
  model_->FormCreate();
  Refresh();
  // The headers are longer in some languages ("Gradient Y-Achse"): a
  // column is widened until its texts show whole, and its Equal button with it.
  const QFontMetrics metrics = view_->fontMetrics();
  const InputGrid& grid = model_->Grid();
  const char* equalNames[] = {"Button22", "Button1", "Button2", "Button3"};
  for (int c = 0; c < grid.ColCount(); ++c) {
    int needed = view_->columnWidth(c);
    for (int r = 0; r < std::min(grid.RowCount(), 2 + 50); ++r)
      needed = std::max(needed, metrics.horizontalAdvance(Q(grid.Cell(c, r))) + 14);
    view_->setColumnWidth(c, needed);
    if (c >= 1)
      if (auto* b = findChild<QPushButton*>(equalNames[c - 1])) b->setFixedWidth(needed);
  }
}

void TQv2_3DTempBel::Refresh() {
  if (!tabs_) return;
  refreshing_ = true;
  const std::vector<std::string> texts = model_->TabTexts();
  while (tabs_->count() > static_cast<int>(texts.size())) tabs_->removeTab(tabs_->count() - 1);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const int i = static_cast<int>(k);
    if (i < tabs_->count())
      tabs_->setTabText(i, Q(texts[k]));
    else
      tabs_->addTab(Q(texts[k]));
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
  if (generator_) generator_->ShowCase();
  if (KopieerBelastingen) KopieerBelastingen->RefreshCasePanel();
}

void TQv2_3DTempBel::StringGrid1Enter() {
  model_->StringGrid1Enter();
  view_->viewport()->update();
}

void TQv2_3DTempBel::RefillGrid() {
  model_->CopyDone();
  view_->viewport()->update();
}

void TQv2_3DTempBel::TabSet1Click(int index) { model_->TabSet1Click(index); }

void TQv2_3DTempBel::BitBtn1Click() {
  GuardedCancel([this] {
    if (model_->Ok(tabs_->currentIndex())) CloseConfirmed();
  });
}

void TQv2_3DTempBel::BitBtn2Click() {
  CancelCommon([this] { model_->RestoreOpeningCopy(); });
}

void TQv2_3DTempBel::BitBtn3Click() {
  if (generator_) {
    generator_->close();
    delete generator_.data();
  }
  auto* g = new TQv2_3DGenTempBelast(job_, ui_, *this);
  generator_ = g;
  Qv2_3DGenTempBelast = g;
  generation_->setEnabled(false);
  g->show();
}

void TQv2_3DTempBel::GeneratorClosed() {
  if (generation_) generation_->setEnabled(true);
}

void TQv2_3DTempBel::Closing() {
  if (generator_) generator_->close();
  CloseBeamLoadCopyWindowOf(this);
  ClearOpenCopyOwner(this);
  model_->Closing();
  if (Qv2_3DTempBel == this) Qv2_3DTempBel = nullptr;
}

// ---- The generator -------------------------------------------------------------------------------

TQv2_3DGenTempBelast::TQv2_3DGenTempBelast(Job& job, UserInterface& ui, TQv2_3DTempBel& owner)
    : QDialog(&owner), model_(job, ui, owner.Model()), owner_(&owner) {
  setObjectName("Qv2_3DGenTempBelast");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3215));
  boxes_[0] = FilteredBox(this, "MaskEdit1", model_.first, DigitChars);
  boxes_[1] = FilteredBox(this, "MaskEdit2", {}, RealNumberChars);
  boxes_[2] = FilteredBox(this, "MaskEdit3", model_.last, DigitChars);
  boxes_[3] = FilteredBox(this, "MaskEdit4", {}, RealNumberChars);
  boxes_[4] = FilteredBox(this, "MaskEdit5", {}, RealNumberChars);
  boxes_[5] = FilteredBox(this, "MaskEdit6", {}, RealNumberChars);
  const TUnitSystem& u = job.UnitSystem;
  caseLabel_ = new QLabel(this);
  caseLabel_->setObjectName("Label5");
  auto* beams = new QLabel(Q(FormatInt(job.BeamCount, 3)), this);
  beams->setObjectName("Label7");
  auto* form = new QGridLayout(this);
  int row = 0;
  const auto add = [&](int textNo, QWidget* w, const std::string& unit) {
    form->addWidget(new QLabel(TextQ(textNo), this), row, 0);
    form->addWidget(w, row, 1);
    if (!unit.empty()) form->addWidget(new QLabel(Q(unit), this), row, 2);
    ++row;
  };
  add(2602, beams, {});
  add(1871, caseLabel_, {});
  add(1165, boxes_[0], {});
  add(1166, boxes_[2], {});
  add(2633, boxes_[1], TemperatureUnit3D(u));
  add(3216, boxes_[3], GradientUnit3D(u));
  add(3217, boxes_[4], GradientUnit3D(u));
  add(3218, boxes_[5], ExpansionUnit3D(u));
  auto* generate = Button(this, TextQ(429), "BitBtn1");
  connect(generate, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  auto* close = Button(this, TextQ(364), "BitBtn2");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* help = Button(this, TextQ(363), "BitBtn3");
  help->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(generate);
  buttons->addWidget(close);
  buttons->addWidget(help);
  form->addLayout(buttons, row, 0, 1, 3);
  ShowCase();
}

TQv2_3DGenTempBelast::~TQv2_3DGenTempBelast() {
  if (Qv2_3DGenTempBelast == this) Qv2_3DGenTempBelast = nullptr;
  if (owner_) owner_->GeneratorClosed();
}

void TQv2_3DGenTempBelast::ShowCase() { caseLabel_->setText(Q(model_.CaseLabel())); }

void TQv2_3DGenTempBelast::BitBtn1Click() {
  model_.first = boxes_[0]->text().toStdString();
  model_.mean = boxes_[1]->text().toStdString();
  model_.last = boxes_[2]->text().toStdString();
  model_.gradientY = boxes_[3]->text().toStdString();
  model_.gradientZ = boxes_[4]->text().toStdString();
  model_.coefficient = boxes_[5]->text().toStdString();
  if (model_.Generate() && owner_) owner_->StringGrid1()->viewport()->update();
}

// ---- Opening --------------------------------------------------------------------------------------

TQv2_3DTempBel* OpenTemperatureLoadWindow3D(const TempLoadWindowContext3D& c, QObject* owner) {
  if (Qv2_3DTempBel) Qv2_3DTempBel->CloseForReplacement();
  auto* window = new TQv2_3DTempBel(c.job, c.state, c.ui, c.host, c.sheet);
  Qv2_3DTempBel = window;
  if (owner) {
    QPointer<TQv2_3DTempBel> held(window);
    QObject::connect(owner, &QObject::destroyed, window, [held] {
      if (held) held->CloseForReplacement();
    });
  }
  c.host.PlaceChildWindow(window);
  window->FormCreate();
  return window;
}

}  // namespace quorv
