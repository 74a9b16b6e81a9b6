/*
 * Puts the base-load-case window and the load-combination window on screen as Qt shells over two
 * models. The models hold the grids, the count and pair rules and the decision whether a window
 * may close; the widgets pass input on and show what the model then says. Each window finds the
 * other through the global pointers baseLoadCases and QVSBelastingCombinaties, so a change in the
 * first redraws the second if it is open, and a loaded template redraws both. Closing runs through
 * closeEvent, where the model can refuse. InstallLoadCaseWindows has to run before the menu
 * commands can open either window.
 */
#include "loadcases/ui/load_case_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/count_box_wiring.h"
#include "grids/ui/dialog_buttons.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "grids/ui/window_frame.h"
#include "host/window_host.h"
#include "loadcases/ui/mobile_load_window.h"
#include "loadcases/load_case_services.h"
#include "loadcases/load_case_template.h"
#include "model/help_topics.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/ui/qt_file_chooser.h"

namespace quorv {

QPointer<BaseLoadCasesWindow> baseLoadCases;
QPointer<TQVSBelastingCombinaties> QVSBelastingCombinaties;

// Hands out a reference to one static function object, made at the first call. Assigning through
// that reference replaces the dialog for every later caller.
LoadCaseFileDialog& LoadCaseFileDialogs() {
  static LoadCaseFileDialog dialog = [](bool save, const FileDialogRequest& request,
                                        UserInterface& ui, QWidget* parent) {
    QtFileChooser chooser(ui, parent);
    return save ? chooser.ChooseSaveFile(request) : chooser.ChooseOpenFile(request);
  };
  return dialog;
}

std::string LoadCaseDialogFolder() {
  const std::string& kept = AppSettings().DefaultDirectory;
  // The empty test comes first because a QDir made from an empty path means the current directory,
  // which would pass as an existing folder.
  if (!kept.empty() && QDir(QString::fromStdString(kept)).exists()) return kept;
  return QCoreApplication::applicationDirPath().toStdString();
}

namespace {

// The filter of the template dialogs: both spellings the files were given.
FileDialogRequest TemplateRequest(int filterText) {
  FileDialogRequest request;
  request.filter = Text(filterText) + "  {*.TemplateQv}|*.TemplateQv;*.TemPlateQv";
  request.folder = LoadCaseDialogFolder();
  return request;
}

// Refresh leaves the count box alone in both windows, so after a load, which can change the count
// behind the box, ShowCountBox has to be called as well.
void RefreshTemplateWindows() {
  if (QVSBelastingCombinaties) {
    QVSBelastingCombinaties->ShowCountBox();
    QVSBelastingCombinaties->Refresh();
  }
  if (baseLoadCases) {
    baseLoadCases->ShowCountBox();
    baseLoadCases->Refresh();
  }
}

// A cancelled dialog returns nothing and the job stays untouched. The combination model goes along
// when its window is open and is null otherwise, so SaveLoadCaseTemplate has to work in both
// cases.
void SaveTemplate(Job& job, UserInterface& ui, QWidget* parent) {
  const auto chosen = LoadCaseFileDialogs()(true, TemplateRequest(4613), ui, parent);
  if (!chosen) return;
  SaveLoadCaseTemplate(job, ui, *chosen,
                       QVSBelastingCombinaties ? &QVSBelastingCombinaties->Model() : nullptr);
  if (QVSBelastingCombinaties) QVSBelastingCombinaties->Refresh();
}

// Both open models are passed along, null for a window that is closed. The windows are redrawn
// only when the load reports success; after a failure they keep showing what they had.
void LoadTemplate(Job& job, UserInterface& ui, QWidget* parent) {
  const auto chosen = LoadCaseFileDialogs()(false, TemplateRequest(4612), ui, parent);
  if (!chosen) return;
  if (LoadLoadCaseTemplate(job, ui, *chosen, baseLoadCases ? &baseLoadCases->Model() : nullptr,
                           QVSBelastingCombinaties ? &QVSBelastingCombinaties->Model() : nullptr))
    RefreshTemplateWindows();
}

QPushButton* CaseWindowButton(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// Looked up at each call instead of kept as a pointer: the combination window can be opened or
// closed while the base-case model, which holds this function, lives on.
CombinationsWindowModel* OpenCombinations() {
  return QVSBelastingCombinaties ? &QVSBelastingCombinaties->Model() : nullptr;
}

}  // namespace

// ---- Base load cases ------------------------------------------------------------------

BaseLoadCasesWindow::BaseLoadCasesWindow(Job& job, UserInterface& ui, ShellWindow& items,
                                         QWidget* parent)
    : QWidget(parent), job_(job), ui_(ui) {
  setObjectName("baseLoadCases");
  // An accepted close deletes the window, so it has to be created with new and must not be used by
  // a caller afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<BaseCasesWindowModel>(job, ui, items, ProgramLoadWizards(),
                                                  &OpenCombinations);
  setWindowTitle(TextQ(1610));
  setToolTip(TextQ(1610));
  view_ = new InputGridView(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  view_->setColumnWidth(0, 100);
  view_->setColumnWidth(1, 400);
  view_->setToolTip(TextQ(434));
  // Entering the grid counts as leaving the count box: the model first takes over the count as
  // typed, then the grid is drawn again in its new state.
  view_->onEnter = [this] {
    model_->CountBoxExit();
    Refresh();
  };
  count_ = new CountBox(this);
  count_->Edit()->setToolTip(TextQ(1614));
  count_->Edit()->setText(QString::fromStdString(model_->CountBoxText()));
  // The last callback redraws the combination window too when that is open, so that it does not
  // keep showing the state from before the count changed.
  WireCountBox(count_, *model_, [this](bool) { model_->CountBoxExit(); }, [this] {
    if (QVSBelastingCombinaties) QVSBelastingCombinaties->Refresh();
    Refresh();
  });
  auto* label = new QLabel(TextQ(1613) + " " + TextQ(54), this);
  earthquake_ = new QLabel(this);
  earthquake_->setObjectName("LabelEffect2");
  auto* selfWeight = new QLabel(TextQ(1615), this);
  auto* ok = CaseWindowButton(this, "BitBtn1", "&OK");
  ok->setDefault(true);
  auto* cancel = CaseWindowButton(this, "BitBtn2", TextQ(383));
  auto* help = CaseWindowButton(this, "BitBtn3", TextQ(363));
  BindHelp(help, HelpTopic::BaseLoadCases);
  auto* loadTemplate = CaseWindowButton(this, "BitBtn5", TextQ(4614));
  auto* saveTemplate = CaseWindowButton(this, "BitBtn4", TextQ(4615));
  loadTemplate->setToolTip(TextQ(3180));
  saveTemplate->setToolTip(TextQ(3180));
  connect(loadTemplate, &QPushButton::clicked, this, &BaseLoadCasesWindow::OpenTemplateFile);
  connect(saveTemplate, &QPushButton::clicked, this, &BaseLoadCasesWindow::SaveTemplateFile);
  // Ok can leave the window open, hence the refresh. Should it close the window through onClose
  // instead, WA_DeleteOnClose deletes later from the event loop and not inside the close itself,
  // so Refresh still has its widgets.
  connect(ok, &QPushButton::clicked, this, [this] {
    model_->Ok();
    Refresh();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { model_->Cancel(); });
  // The model knows no widgets and asks for its window to be closed through this callback. The
  // combination window is redrawn first, while this window still stands.
  model_->onClose = [this] {
    if (QVSBelastingCombinaties) QVSBelastingCombinaties->Refresh();
    CloseWindowFrame(this);
  };
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(label);
  countRow->addWidget(count_);
  countRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(loadTemplate);
  buttons->addWidget(saveTemplate);
  auto* all = new QVBoxLayout(this);
  all->addWidget(view_, 1);
  all->addWidget(earthquake_);
  all->addWidget(selfWeight);
  all->addLayout(countRow);
  all->addLayout(buttons);
  setFixedSize(549, 372);
  Refresh();
}

void BaseLoadCasesWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The names are typed next: Tab goes from the count into the grid, not on
  // to the spin buttons and OK, where the next Return would close the
  // window. Set once the window stands in its frame, whose placing orders
  // the chain afresh.
  QWidget::setTabOrder(count_->Edit(), view_);
}

BaseLoadCasesWindow::~BaseLoadCasesWindow() {
  // Cleared only while it still points here: the menu command can already have stored a new window
  // in it before this one is deleted.
  if (baseLoadCases == this) baseLoadCases = nullptr;
  // The members, model_ among them, are destroyed before the QWidget base deletes its child
  // widgets. Without this call the grid view would outlive the grid it refers to.
  DeleteGridViews(this);  // before the model they show, unless already gone
  view_ = nullptr;
}

void BaseLoadCasesWindow::SaveTemplateFile() {
  SaveTemplate(job_, ui_, this);
}
void BaseLoadCasesWindow::OpenTemplateFile() {
  LoadTemplate(job_, ui_, this);
}

// For callers that change the count without going through the box, such as loading a template.
void BaseLoadCasesWindow::ShowCountBox() {
  count_->Edit()->setText(QString::fromStdString(model_->CountBoxText()));
}

void BaseLoadCasesWindow::Refresh() {
  view_->RefreshAll();
  earthquake_->setText(QString::fromStdString(model_->EarthquakeLabel()));
  // Zero means that there is no extra earthquake case, and the label is then hidden; any other
  // number shows it.
  earthquake_->setVisible(model_->EarthquakeExtraCase() != 0);
}

void BaseLoadCasesWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The inner resize sends another resize event. That one finds the size already at 549 by 372 and
  // stops, so the call does not go round endlessly.
  if (size() != QSize(549, 372)) resize(549, 372);
}

void BaseLoadCasesWindow::closeEvent(QCloseEvent* event) {
  if (!model_->RequestClose()) {
    event->ignore();
    return;
  }
  // Cleared here and not just in the destructor, because the deletion follows later from the event
  // loop. A menu command in between must already find no open window.
  if (baseLoadCases == this) baseLoadCases = nullptr;
  event->accept();
}

// ---- Combinations ---------------------------------------------------------------------------

TQVSBelastingCombinaties::TQVSBelastingCombinaties(Job& job, UserInterface& ui, ShellWindow& items,
                                                   QWidget* parent)
    : QWidget(parent), job_(job), ui_(ui) {
  setObjectName("QVSBelastingCombinaties");
  setAttribute(Qt::WA_DeleteOnClose);
  model_ = std::make_unique<CombinationsWindowModel>(job, ui, items, ProgramLoadWizards());
  setWindowTitle(TextQ(443));
  auto* heading = new QLabel(TextQ(3712), this);
  view_ = new InputGridView(model_->Grid(), this);
  view_->setObjectName("StringGrid1");
  view_->setColumnWidth(0, 87);
  view_->setColumnWidth(1, 191);
  view_->generalHint = [] { return TextQ(3713); };
  // Rows and columns 0 and 1 are headings and keep the default colour. From column 2 on the
  // columns go in pairs: an even one, such as 2, is grey and clickable, and the odd one beside it,
  // 3, holds the factor. For a factor cell the model's PaintFactorCell is called while painting,
  // and the colour is left to the default.
  view_->cellColour = [this](int col, int row) -> std::optional<QColor> {
    if (row < 2 || col < 2) return std::nullopt;
    if (col % 2 == 0) return QColor(224, 224, 224);
    model_->PaintFactorCell(col, row);
    return std::nullopt;
  };
  // Qt gives the row first and the model wants the column first, so the two are swapped here. Rows
  // are not filtered: a click in an even column from 2 on reaches the model from the heading rows
  // too.
  connect(view_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    if (col >= 2 && col % 2 == 0) {
      model_->ClickCell(col, row);
      Refresh();
    }
  });
  count_ = new CountBox(this);
  WireCountBox(count_, *model_, [this](bool) { model_->CountBoxExit(); }, [this] { Refresh(); });
  pairs_ = new QLabel(this);
  auto* ok = CaseWindowButton(this, "BitBtn1", "&OK");
  ok->setDefault(true);
  auto* cancel = CaseWindowButton(this, "BitBtn3", TextQ(383));
  auto* help = CaseWindowButton(this, "BitBtn2", TextQ(363));
  BindHelp(help, HelpTopic::LoadCombinations);
  auto* loadTemplate = CaseWindowButton(this, "BitBtn5", TextQ(4614));
  auto* saveTemplate = CaseWindowButton(this, "BitBtn4", TextQ(4615));
  loadTemplate->setToolTip(TextQ(3180));
  saveTemplate->setToolTip(TextQ(3180));
  connect(loadTemplate, &QPushButton::clicked, this, &TQVSBelastingCombinaties::OpenTemplateFile);
  connect(saveTemplate, &QPushButton::clicked, this, &TQVSBelastingCombinaties::SaveTemplateFile);
  connect(ok, &QPushButton::clicked, this, [this] { model_->Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { model_->Cancel(); });
  model_->onClose = [this] { CloseWindowFrame(this); };
  auto* panel = new QHBoxLayout;
  panel->addWidget(new QLabel(TextQ(453), this));
  panel->addWidget(pairs_);
  panel->addWidget(new QLabel(TextQ(449) + " " + TextQ(448), this));
  panel->addWidget(count_);
  panel->addStretch();
  panel->addWidget(ok);
  panel->addWidget(cancel);
  panel->addWidget(help);
  auto* templates = new QHBoxLayout;
  templates->addWidget(new QLabel(TextQ(436), this));
  templates->addStretch();
  templates->addWidget(loadTemplate);
  templates->addWidget(saveTemplate);
  auto* all = new QVBoxLayout(this);
  all->addWidget(heading);
  all->addWidget(view_, 1);
  all->addLayout(panel);
  all->addLayout(templates);
  resize(720, 420);
  count_->Edit()->setText(QString::fromStdString(model_->CountBoxText()));
  Refresh();
}

TQVSBelastingCombinaties::~TQVSBelastingCombinaties() {
  // The same order as in the base-case window: give up the global pointer if it is still ours,
  // then delete the view before model_ goes.
  if (QVSBelastingCombinaties == this) QVSBelastingCombinaties = nullptr;
  DeleteGridViews(this);  // before the model they show, unless already gone
  view_ = nullptr;
}

void TQVSBelastingCombinaties::SaveTemplateFile() {
  SaveTemplate(job_, ui_, this);
}
void TQVSBelastingCombinaties::OpenTemplateFile() {
  LoadTemplate(job_, ui_, this);
}

void TQVSBelastingCombinaties::ShowCountBox() {
  count_->Edit()->setText(QString::fromStdString(model_->CountBoxText()));
}

void TQVSBelastingCombinaties::Refresh() {
  // Padded to three characters: 7 pairs show as two blanks and a 7.
  pairs_->setText(QString::number(model_->PairCount()).rightJustified(3, ' '));
  // Has to come before the loops below, which write marks and text colours straight onto the table
  // items, over what the grid itself shows.
  view_->RefreshAll();
  for (int col = 2; col < model_->Grid().ColCount(); ++col) view_->setColumnWidth(col, 72);
  // Two heading rows stand above the data while the model counts from 1, so table row 2 asks for
  // Active(1, k) and row 5 for Active(4, k).
  for (int r = 2; r < model_->Grid().RowCount(); ++r)
    for (int k = 1; k <= model_->PairCount(); ++k) {
      const int col = CombinationsWindowModel::CheckColumn(k);
      // The table gives null for a cell that has no item yet; such a cell is skipped.
      if (QTableWidgetItem* item = view_->item(r, col)) {
        item->setText(model_->Active(r - 1, k) ? QStringLiteral("\u2611") : QStringLiteral("\u2610"));
        item->setTextAlignment(Qt::AlignCenter);
      }
      // The factor stands in the column right of its mark. It turns grey when the pair is not
      // active in this row, but its value stays readable.
      if (QTableWidgetItem* f = view_->item(r, col + 1))
        f->setForeground(model_->Active(r - 1, k) ? QColor(Qt::black) : QColor(192, 192, 192));
    }
}

void TQVSBelastingCombinaties::closeEvent(QCloseEvent* event) {
  if (!model_->RequestClose()) {
    event->ignore();
    return;
  }
  if (QVSBelastingCombinaties == this) QVSBelastingCombinaties = nullptr;
  event->accept();
}

// ---- Menu commands ------------------------------------------------------------------------------

void InstallLoadCaseWindows(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  InstallMobileLoadWindow(main, job, state, ui);
  // The commands stay registered after this function returns. They hold a copy of this pointer and
  // references to job, state and ui, so all four objects must outlive the main window's menu.
  WindowHost* m = &main;
  main.RegisterItemCommand("Basisbelastinggevallen1", JobKinds::Both, [m, &job, &state, &ui] {
      m->Items().SetItemEnabled("Basisbelastinggevallen1", false);
      // A base-case window that is already open is cancelled and makes way for a new one, unlike
      // the combination window below, which is left as it is.
      if (baseLoadCases) {
        baseLoadCases->Model().Cancel();
        CloseWindowFrame(baseLoadCases);
      }
      auto* w = new BaseLoadCasesWindow(job, ui, m->Items());
      baseLoadCases = w;
      m->PlaceChildWindow(w);
      // Opening the window is enough to mark the job as not saved, before anything has been
      // edited.
      state.JobSaved = false;
    });
  main.RegisterItemCommand("BelastingCombinaties1", JobKinds::Both, [m, &job, &state, &ui] {
      // Returns before JobSaved is touched, so choosing the command again while the window is open
      // changes nothing.
      if (QVSBelastingCombinaties) return;
      auto* w = new TQVSBelastingCombinaties(job, ui, m->Items());
      QVSBelastingCombinaties = w;
      m->PlaceChildWindow(w);
      state.JobSaved = false;
    });
}

}  // namespace quorv
