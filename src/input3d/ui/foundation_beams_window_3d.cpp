#include "input3d/ui/foundation_beams_window_3d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/connection_cells.h"
#include "grids/ui/connection_window_tools.h"
#include "grids/ui/input_window.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/keyed_grid_view.h"
#include "grids/ui/number_choice_box.h"
#include "host/input_window_host.h"
#include "host/shell_window.h"
#include "input3d/foundation_beams_3d.h"
#include "input3d/sheet_exchange_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "model/cell_numbers.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<FoundationBeamsWindow3D> foundationBeams3D;

FoundationBeamsWindow3D::FoundationBeamsWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                                                 InputWindowHost& host, SpreadsheetLink& link,
                                                 QWidget* parent)
    : KeyedGridWindow3D(job, state, ui, host, GridWindowOptions(GridWindowKind3D::FoundationBeams),
                        {FoundationGridCols, 3, 1, 2}, parent),
      link_(link) {
  setObjectName("foundationBeams3D");
  grid_.SetUndoHistory(UndoHistory(false));
  for (int c = 1; c < FoundationGridCols; ++c) grid_.SetColumnFilter(c, GridCodeChars);
  BuildControls();
}

FoundationBeamsWindow3D::~FoundationBeamsWindow3D() {
  if (foundationBeams3D == this) foundationBeams3D = nullptr;
  DeleteGridViews(this);
}

void FoundationBeamsWindow3D::BuildControls() {
  setWindowTitle(TextQ(3035));
  setToolTip(TextQ(3035));
  resize(820, 560);
  view_ = new KeyedGridView(grid_, {1}, false, this);
  SetUpGridView(view_, {.hint = 434,
                        .generalHint = 3042,
                        .dropWidth = FoundationWidth,
                        .dropDecimals = FoundationDecimals});
  RouteUndoKeys(view_);
  // Entering the grid refreshes it, so that a count typed into the count
  // box and left with Tab shows its rows; leaving it stores them.
  view_->onEnter = [this] { RefreshGrid(); };
  view_->onLeave = [this] { StoreGridRows(); };
  view_->afterDrop = [this](int) {
    if (Sound()) ui_.BeepFor(MessageKind::Information);
  };
  grid_.onGetEditText = [this](int, int) { UpdateUndoRedo(); };
  grid_.onSetEditText = [this](int, int, const std::string&) { UpdateUndoRedo(); };
  grid_.onSelectCell = [this](int, int row) {
    job_.SpringBeamCount = CellDigits(countBox_->Edit()->text().toStdString());
    job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
    StoreFoundationGrid(grid_, job_);
    const std::int32_t beam = CellWholeNumber(grid_.Cell(1, row));
    if (ViewOpen() && beam >= 1 && beam <= job_.BeamCount) {
      bool loaded = false;
      for (std::int32_t p = 0; p < job_.SpringBeamCount; ++p)
        for (int k = 1; k <= 2; ++k)
          loaded = loaded || job_.SpringBeams.Moduli[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] > 0.0;
      if (loaded) RepaintView();
      MarkBeamInView(beam - 1);
    }
    return true;
  };
  view_->setColumnWidth(0, 70);
  view_->setColumnWidth(1, 80);
  view_->setColumnWidth(2, 150);
  view_->setColumnWidth(3, 150);
  FitColumns(view_);

  auto* equals = new QHBoxLayout;
  equals->addStretch();
  for (int k = 0; k < 2; ++k) {
    QPushButton* b = MakeEqualButton(grid_, k + 2, false, [this](int) { StoreRows(); });
    b->setObjectName(k == 0 ? "Button22" : "Button1");
    equal_[static_cast<std::size_t>(k)] = b;
    equals->addWidget(b);
  }

  auto* side = new QVBoxLayout;
  auto* boxes = new QGridLayout;
  insertBox_ = new QComboBox(this);
  insertBox_->setObjectName("ComboBox1");
  deleteBox_ = new QComboBox(this);
  deleteBox_->setObjectName("ComboBox2");
  const auto positions = [this](QComboBox* box,
                                void (FoundationBeamsWindow3D::*act)(const QString&)) {
    auto* chooser = new NumberChoiceBox(box, [this, act](const QString& t) { (this->*act)(t); });
    chooser->onFocusIn = [this, box] {
      insertBox_->clear();
      insertBox_->setEditText(QString());
      deleteBox_->clear();
      deleteBox_->setEditText(QString());
      NumberChoiceBox::Fill(box, job_.SpringBeamCount);
    };
  };
  insertBox_->setEditable(true);
  deleteBox_->setEditable(true);
  positions(insertBox_, &FoundationBeamsWindow3D::InsertAt);
  positions(deleteBox_, &FoundationBeamsWindow3D::DeleteAt);
  boxes->addWidget(new QLabel(TextQ(430), this), 0, 0);
  boxes->addWidget(insertBox_, 0, 1);
  boxes->addWidget(new QLabel(TextQ(431), this), 1, 0);
  boxes->addWidget(deleteBox_, 1, 1);
  side->addLayout(boxes);
  side->addWidget(new QLabel(TextQ(427), this));
  countBox_ = new CountBox(this);
  countBox_->Edit()->setToolTip(TextQ(3036));
  countBox_->onExit = [this](bool modified) { ApplySpringBeamCount(modified); };
  countBox_->onUp = [this] { AddSpringBeam(); };
  countBox_->onDown = [this] { RemoveLastSpringBeam(); };
  side->addWidget(countBox_);
  beamCount_ = new QLabel(this);
  beamCount_->setObjectName("Label5");
  side->addWidget(beamCount_);
  QLayout* undo = UndoRedoRow(grid_, {});
  QLayout* sheet = SheetButtons([this] { NaarExcelClick(); }, [this] { VanExcelClick(); }, paste_);
  generation_ =
      AddListWindowTail(this, side, undo, sheet, paste_, [this] { OpenSpringBeamGeneration(); });

  LayOut(
      GridOverButtons(this, view_, equals), side, HelpContextNumber(HelpTopic::FoundationBeams3D),
      [this] { AcceptSpringBeams(); }, [this] { CancelChanges(); });
}

void FoundationBeamsWindow3D::FormCreate() {
  OpenCommon();
  SizeFoundation(job_);
  countAtOpen_ = job_.SpringBeamCount;
  beamsAtOpen_ = job_.SpringBeams.Beams;
  moduliAtOpen_ = job_.SpringBeams.Moduli;
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  insertAt_ = deleteAt_ = 0;
  generation_->setEnabled(job_.BeamCount > 0);
  FormActivate();
  grid_.Undo().Clear();
  UpdateUndoRedo();
  OnMdiActivation(this, [this](bool active) {
    if (active)
      FormActivate();
    else
      FormDeactivate();
  });
}

void FoundationBeamsWindow3D::FormActivate() {
  beamCount_->setText(TextQ(433) + QString::fromStdString(FormatInt(job_.BeamCount, 3)));
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
}

void FoundationBeamsWindow3D::FormDeactivate() {
  // A message box below makes another window active too: one run only.
  if (deactivating_) return;
  deactivating_ = true;
  FoundationDeactivationChecks(grid_, job_, ui_);
  deactivating_ = false;
}

void FoundationBeamsWindow3D::RefreshGrid() {
  FillFoundationGrid(grid_, job_, insertAt_, deleteAt_);
  insertAt_ = deleteAt_ = 0;
  UpdateEqualButtons();
}

void FoundationBeamsWindow3D::StoreGridRows() {
  StoreRows();
}

void FoundationBeamsWindow3D::StoreRows() {
  StoreFoundationGrid(grid_, job_);
}

void FoundationBeamsWindow3D::UpdateEqualButtons() {
  for (QPushButton* b : equal_) b->setEnabled(job_.SpringBeamCount >= 2);
}

void FoundationBeamsWindow3D::InsertAt(const QString& text) {
  const std::int32_t p = CellDigits(text.toStdString());
  if (p < 1 || p > job_.SpringBeamCount) {
    insertAt_ = 0;
    return;
  }
  insertAt_ = p;
  ++job_.SpringBeamCount;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
  // The model follows the new rows at once, so that an emergency close
  // keeps the rows the grid shows.
  StoreRows();
  view_->setFocus();
}

void FoundationBeamsWindow3D::DeleteAt(const QString& text) {
  const std::int32_t p = CellDigits(text.toStdString());
  if (p < 1 || p > job_.SpringBeamCount) {
    deleteAt_ = 0;
    return;
  }
  deleteAt_ = p;
  --job_.SpringBeamCount;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
  StoreRows();
  view_->setFocus();
}

void FoundationBeamsWindow3D::ApplySpringBeamCount(bool modified) {
  if (!modified) return;
  std::int32_t count = CellDigits(countBox_->Edit()->text().toStdString());
  if (count > job_.BeamCount) {
    count = std::max(job_.BeamCount, 0);
    Message(MessageKind::Error, 406, Text(406) + FormatInt(count, 3) + Text(3040));
  }
  countBox_->ShowCount(count, 3);
  job_.SpringBeamCount = count;
  UpdateEqualButtons();
}

void FoundationBeamsWindow3D::AddSpringBeam() {
  countBox_->ShowCount(job_.SpringBeamCount + 1, 3);
  ApplySpringBeamCount(true);
  RefreshGrid();
}

void FoundationBeamsWindow3D::RemoveLastSpringBeam() {
  countBox_->ShowCount(std::max(job_.SpringBeamCount - 1, 0), 3);
  ApplySpringBeamCount(true);
  RefreshGrid();
}

void FoundationBeamsWindow3D::AcceptSpringBeams() {
  if (!CheckFoundationRows(grid_, job_, ui_)) return;
  job_.SpringBeamCount = CellDigits(countBox_->Edit()->text().toStdString());
  job_.SpringBeamsPresent = job_.SpringBeamCount >= 1;
  StoreRows();
  host_.Items().SetItemChecked(Options().menuItem, true);
  CloseView();
  if (link_.ConfirmCloseSpreadsheet(ui_)) CloseConfirmed();
}

void FoundationBeamsWindow3D::CancelChanges() {
  CancelCommon([this] {
    job_.SpringBeamCount = countAtOpen_;
    job_.SpringBeamsPresent = countAtOpen_ >= 1;
    SizeFoundation(job_);
    for (std::size_t p = 0; p < job_.SpringBeams.Beams.size(); ++p) {
      job_.SpringBeams.Beams[p] = p < beamsAtOpen_.size() ? beamsAtOpen_[p] : 0;
      job_.SpringBeams.Moduli[p] = p < moduliAtOpen_.size() ? moduliAtOpen_[p] : std::array<double, 3>{};
    }
  });
}

void FoundationBeamsWindow3D::OpenSpringBeamGeneration() {
  if (generator_) generator_->close();
  auto* gen = new FoundationBeamGenerationWindow3D(job_, ui_, *this);
  generator_ = gen;
  host_.PlaceChildWindow(gen);
}

void FoundationBeamsWindow3D::NaarExcelClick() {
  if (CopyFoundationBeamsToSheet(link_, ui_, job_)) paste_->setEnabled(true);
}

void FoundationBeamsWindow3D::VanExcelClick() {
  if (!PasteFoundationBeamsFromSheet(link_, ui_, job_)) return;
  countBox_->ShowCount(job_.SpringBeamCount, 3);
  RefreshGrid();
  ui_.Show(MessageKind::Information, 4391, Text(4391));
}

void FoundationBeamsWindow3D::Closing() {
  deactivating_ = true;  // no checks while the window goes
  link_.CloseSpreadsheet(ui_);
  if (generator_) {
    FoundationBeamGenerationWindow3D* gen = generator_;
    generator_ = nullptr;
    CloseWindowOrFrame(gen);
  }
  grid_.Undo().Clear();
  if (foundationBeams3D == this) foundationBeams3D = nullptr;
}

FoundationBeamGenerationWindow3D::FoundationBeamGenerationWindow3D(Job& job, UserInterface& ui,
                                                                   FoundationBeamsWindow3D& owner)
    : job_(job), ui_(ui), owner_(&owner) {
  setObjectName("foundationBeamGeneration3D");
  auto* all = new QVBoxLayout(this);
  FoundationGeneratorHead(this, all, job_.BeamCount, range_);
  const QString unit = QString::fromStdString(FoundationUnit(job_.UnitSystem));
  all->addWidget(new QLabel(TextQ(3154) + unit, this));
  y_ = FilteredEdit(this, "MaskEdit4", [](std::string& s) { FilterRealChars(s); });
  y_->setText(QString::fromStdString(GridReal(0.0, 10, 3)));
  all->addWidget(y_);
  all->addWidget(new QLabel(TextQ(3155) + unit, this));
  z_ = FilteredEdit(this, "MaskEdit5", [](std::string& s) { FilterRealChars(s); });
  z_->setText(QString::fromStdString(GridReal(0.0, 10, 3)));
  all->addWidget(z_);
  all->addLayout(GeneratorButtons(
      this, [this] { GenerateForRange(); }, HelpContextNumber(HelpTopic::FoundationGeneration3D)));
}

void FoundationBeamGenerationWindow3D::GenerateForRange() {
  if (!owner_) return;
  if (!GenerateFoundationBeams(job_, range_->text().toStdString(), y_->text().toStdString(),
                               z_->text().toStdString(), ui_))
    return;
  owner_->MaskEdit1()->ShowCount(job_.SpringBeamCount, 0);
  if (View3D().IsOpen()) View3D().Repaint();
  owner_->RefreshGrid();
  ui_.Show(MessageKind::Information, 954, Text(954));
}

}  // namespace quorv
