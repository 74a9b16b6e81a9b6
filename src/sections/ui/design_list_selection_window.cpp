/*
 * Builds the window over the selection model and passes each button's work to the model, a
 * calculator or the user library. Rows come back by two ways: the library calls TakeLibraryRows,
 * the calculators go through the targets installed at construction. The model holds cells, ticks
 * and button states, so a change to them must be followed by Refresh, or by a repaint when only
 * ticks changed. The shown window of each dimension is found through a global pointer, which
 * OpenSelectionWindow sets.
 */
#include "sections/ui/design_list_selection_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "propcalc/calculator_links.h"
#include "sections/polygon_section_links.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_ratio_window.h"
#include "sections/ui/user_library_window.h"

namespace quorv {

// One window per dimension, so a 2D and a 3D window can exist together. Nothing here resets the
// pointers: they go null when their window is destroyed.
QPointer<TQV2_2DInlezenOntwerp> QV2_2DInlezenOntwerp;
QPointer<TQV2_3DInlezenOntwerp> QV2_3DInlezenOntwerp;

namespace design_list_selection_window {

QPushButton* SelectionButton(QWidget* parent, int textNo, const char* name) {
  auto* b = new QPushButton(TextQ(textNo), parent);
  b->setObjectName(QLatin1String(name));
  return b;
}

QLabel* SelectionLabel(QWidget* parent, int textNo, const char* name) {
  auto* l = new QLabel(TextQ(textNo), parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace design_list_selection_window

using namespace design_list_selection_window;

DesignListSelectionWindow::DesignListSelectionWindow(bool is3D, Job& job, UserInterface& ui,
                                                     FileChooser& chooser, QWidget* owner)
    : QWidget(owner, Qt::Window),
      is3D_(is3D),
      job_(job),
      ui_(ui),
      chooser_(chooser),
      model_(is3D, job, ui) {
  setObjectName(is3D ? QStringLiteral("QV2_3DInlezenOntwerp") : QStringLiteral("QV2_2DInlezenOntwerp"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3011));
  // Must come before the grid is built: the tick column, the column count and the heading texts
  // are read from the model below.
  model_.FormCreate();

  auto* layout = new QVBoxLayout(this);
  Heading = SelectionLabel(this, 3012, "Label3");
  QFont bold = Heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  Heading->setFont(bold);
  layout->addWidget(Heading);

  Grid = new InputGridView(model_.Grid(), this);
  Grid->setObjectName(is3D ? QStringLiteral("StringGrid9") : QStringLiteral("StringGrid1"));
  const int tick = model_.TickColumn();
  // The marks are drawn from the model's ticks rather than from cell text, which is why a repaint
  // is enough after a tick changes.
  Grid->setItemDelegateForColumn(
      tick, new CheckMarkDelegate(Grid, 2, [this](int row) { return model_.Ticked(row); }));
  Grid->cellColour = [tick](int col, int row) -> std::optional<QColor> {
    // Rows 0 and 1 are headings; the grey starts at the first section row.
    if (col == tick && row >= 2) return QColor(224, 224, 224);
    return std::nullopt;
  };
  Grid->setColumnWidth(0, 50);
  Grid->setColumnWidth(1, 150);
  for (int c = 2; c < model_.Grid().ColCount(); ++c) Grid->setColumnWidth(c, is3D ? 92 : 110);
  Grid->setColumnWidth(tick, 60);
  // No heading is cut: a column is at least as wide as its two heading rows.
  const QFontMetrics headingMetrics(Grid->font());
  // For example, a 92 pixel column with a heading of 100 pixels grows to 112, the 12 being margin;
  // a heading of 70 needs 82 and leaves the width at 92. This runs after the fixed widths so that
  // it can only enlarge them.
  for (int c = 0; c < model_.Grid().ColCount(); ++c)
    for (int r = 0; r < 2 && r < model_.Grid().RowCount(); ++r)
      Grid->setColumnWidth(
          c, std::max(Grid->columnWidth(c),
                      headingMetrics.horizontalAdvance(QString::fromStdString(model_.Grid().Cell(c, r))) + 12));
  Grid->setMinimumSize(is3D ? 1100 : 850, 330);
  layout->addWidget(Grid, 1);
  // The signal gives the row first, the model takes the column first. Presses in every column are
  // passed on.
  connect(Grid, &QTableWidget::cellPressed, this, [this](int row, int col) {
    model_.TickColumnPressed(col, row);
    Grid->viewport()->update();
  });

  auto* options = new QHBoxLayout;
  // In a 3D job CheckBox1 stays null, so code using it must test for that.
  if (!is3D) {
    CheckBox1 = new QCheckBox(TextQ(3021), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    options->addWidget(CheckBox1);
  }
  Label1 = SelectionLabel(this, 3022, "Label1");
  Edit1 = new QLineEdit(QStringLiteral("1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaximumWidth(60);
  Label29 = SelectionLabel(this, 827, "Label29");
  options->addWidget(Label1);
  options->addWidget(Edit1);
  options->addWidget(Label29);
  options->addStretch(1);
  All = SelectionButton(this, 869, is3D ? "Button24" : "Button25");
  All->setEnabled(false);
  options->addWidget(All);
  layout->addLayout(options);

  auto* buttons = new QGridLayout;
  BitBtn1 = SelectionButton(this, 3013, "BitBtn1");
  BitBtn1->setEnabled(false);
  BitBtn4 = SelectionButton(this, 3014, "BitBtn4");
  Label2 = SelectionLabel(this, 3023, "Label2");
  BitBtn8 = SelectionButton(this, 3015, "BitBtn8");
  BitBtn5 = SelectionButton(this, 3016, "BitBtn5");
  BitBtn6 = SelectionButton(this, 1020, "BitBtn6");
  BitBtn3 = SelectionButton(this, 363, "BitBtn3");
  BitBtn2 = SelectionButton(this, 364, "BitBtn2");
  buttons->addWidget(BitBtn1, 0, 0);
  buttons->addWidget(BitBtn4, 0, 1);
  buttons->addWidget(Label2, 1, 1);
  buttons->addWidget(BitBtn8, 0, 2);
  buttons->addWidget(BitBtn5, 0, 3);
  buttons->addWidget(BitBtn6, 0, 4);
  if (is3D) {
    Label5 = SelectionLabel(this, 3062, "Label5");
    buttons->addWidget(Label5, 1, 4);
  }
  buttons->addWidget(BitBtn3, 0, 5);
  buttons->addWidget(BitBtn2, 0, 6);
  layout->addLayout(buttons);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { CopyToDesignList(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { LoadStandardSections(); });
  connect(BitBtn8, &QPushButton::clicked, this, [this] { OpenUserLibrary(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { OpenSectionCalculator(); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { OpenArbitrarySection(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::DesignListSelection); });
  connect(All, &QPushButton::clicked, this, [this] { AllClick(); });
  // The targets look the window up when they are called, so they can be installed here although
  // the global pointer is set only after this constructor returns.
  InstallTargets();
  // Replaces the disabled state given to the copy and all buttons above by what the model says.
  Refresh();
}

DesignListSelectionWindow::~DesignListSelectionWindow() {
  // The grid shows the model's cells: it goes before the model does. The
  // beam-properties window that owns this one may have taken it already, as
  // it takes every grid under it before its own model goes.
  DeleteGridViews(this);
  Grid = nullptr;
}

// Each function captures only the dimension, not this window. The targets stay installed after it
// closes, and a captured window pointer would then dangle.
void DesignListSelectionWindow::InstallTargets() {
  // The calculators' rows reach the open window of their dimension.
  const bool is3D = is3D_;
  DesignListRowTarget t;
  t.isOpen = [is3D] { return ShownSelectionWindow(is3D) != nullptr; };
  // This and the row functions below use the window without a null test: a caller must have had
  // true from isOpen first.
  t.rowCount = [is3D] { return ShownSelectionWindow(is3D)->Model().Grid().RowCount(); };
  t.setRowCount = [is3D](int rows) { ShownSelectionWindow(is3D)->Model().SetRowCount(rows); };
  t.writeRow = [is3D](int row, const std::vector<std::pair<int, std::string>>& cells) {
    ShownSelectionWindow(is3D)->Model().WriteRow(row, cells);
  };
  // Sections count from 1 and the first section row is 2, so section 1 ticks row 2 and section 3
  // row 4. The first argument is not used.
  t.tick = [is3D](int, int section) { ShownSelectionWindow(is3D)->Model().SetTicked(section + 1, true); };
  t.enableCopy = [is3D] {
    DesignListSelectionWindow* w = ShownSelectionWindow(is3D);
    // This changes the model only; the button follows with Refresh.
    w->Model().EnableCopy();
    w->Refresh();
  };
  PolygonCopyTargets& polygon = PolygonSectionCopyTargets();
  (is3D ? polygon.designList3D : polygon.designList2D) = t;
  // The property calculator hands over whole tables instead of single rows, and its receiver tests
  // for the window itself: rows arriving after a close are dropped.
  CalculatorReceivers& receivers = PropertyCalculatorReceivers();
  (is3D ? receivers.designList3DOpen : receivers.designList2DOpen) = t.isOpen;
  (is3D ? receivers.designList3D : receivers.designList2D) =
      [is3D](const std::vector<std::vector<std::string>>& rows) {
        if (DesignListSelectionWindow* w = ShownSelectionWindow(is3D)) {
          w->Model().ReplaceRows(rows);
          w->Refresh();
        }
      };
}

void DesignListSelectionWindow::Refresh() {
  Grid->RefreshAll();
  BitBtn1->setEnabled(model_.CopyEnabled());
  All->setEnabled(model_.AllEnabled());
}

void DesignListSelectionWindow::CopyToDesignList() {
  SectionLibraryHooks& h = SectionLibraryLinks();
  // A copy of the link, so the ratio refresh added below does not stay in the shared hooks.
  DesignListGridLink target = is3D_ ? h.beamProps3D : h.beamProps2D;
  target.refreshRatios = [] {
    // Looked up at the moment of the call, as the ratio window may have been opened or closed in
    // the meantime.
    if (AanvullendDesignList3DForm) AanvullendDesignList3DForm->RefreshRatios();
  };
  model_.Copy(Edit1->text().toStdString(), target);
}

void DesignListSelectionWindow::LoadStandardSections() {
  // Without the check box, in a 3D job, the option counts as on.
  model_.LoadStandardSections(chooser_, AppSettings().SectionsDirectory,
                              CheckBox1 == nullptr || CheckBox1->isChecked());
  Refresh();
}

void DesignListSelectionWindow::OpenUserLibrary() {
  // Passing this window as owner lets closeEvent find the library again.
  OpenUserLibraryWindow(is3D_, job_, ui_, chooser_, this);
}

void DesignListSelectionWindow::OpenArbitrarySection() {
  OpenPolygonCalculator(this, ui_);
}

void DesignListSelectionWindow::OpenSectionCalculator() {
  if (job_.UnitSystem.ISO_units) {
    // In a job with ISO units an open calculator is closed before a new one is asked for. The
    // hooks may be unset, hence the test of each before its call.
    const CalculatorHooks& hooks = PropertyCalculatorHooks();
    if (hooks.isOpen && hooks.isOpen() && hooks.close) hooks.close();
  }
  OpenPropertyCalculator(job_.UnitSystem.ISO_units, this, ui_);
}

void DesignListSelectionWindow::AllClick() {
  model_.TickAll();
  Grid->viewport()->update();
}

void DesignListSelectionWindow::TakeLibraryRows(const std::vector<LibraryDesignRow>& rows) {
  // The library's rows replace the earlier ones: without the cut to two headings and one row they
  // would be added below them. An empty list leaves just the cut grid.
  model_.CutToThreeRows();
  for (const LibraryDesignRow& r : rows) model_.AppendRow(r.description, r.values);
  Refresh();
}

void DesignListSelectionWindow::closeEvent(QCloseEvent* event) {
  // The library opened from here asks about its changes before it goes.
  if (!CloseUserLibraryWindowsOf(this)) {
    // A library that refuses to close keeps this window open too, since it depends on this window
    // as its owner.
    event->ignore();
    return;
  }
  event->accept();
}

DesignListSelectionWindow* ShownSelectionWindow(bool is3D) {
  if (is3D) return QV2_3DInlezenOntwerp.data();
  return QV2_2DInlezenOntwerp.data();
}

DesignListSelectionWindow* OpenSelectionWindow(bool is3D, Job& job, UserInterface& ui,
                                               FileChooser& chooser, QWidget* owner) {
  if (DesignListSelectionWindow* open = ShownSelectionWindow(is3D)) {
    open->close();
    delete open;
  }
  DesignListSelectionWindow* w = nullptr;
  if (is3D) {
    QV2_3DInlezenOntwerp = new TQV2_3DInlezenOntwerp(job, ui, chooser, owner);
    w = QV2_3DInlezenOntwerp;
  } else {
    QV2_2DInlezenOntwerp = new TQV2_2DInlezenOntwerp(job, ui, chooser, owner);
    w = QV2_2DInlezenOntwerp;
  }
  // Shown only after the global pointer is set, so the installed targets already find the window
  // when it appears.
  w->show();
  return w;
}

// The hooks keep references to the job, the user interface and the chooser, so these three must
// outlive every use of the hooks. The windows themselves are created only when a hook is called.
void InstallSectionLibraryWindows(Job& job, UserInterface& ui, FileChooser& chooser) {
  SectionLibraryHooks& h = SectionLibraryLinks();
  h.openLibrary = [&job, &ui, &chooser](bool is3D, QWidget* owner) {
    OpenUserLibraryWindow(is3D, job, ui, chooser, owner);
  };
  h.openSelection = [&job, &ui, &chooser](bool is3D, QWidget* owner) {
    OpenSelectionWindow(is3D, job, ui, chooser, owner);
  };
  h.selectionOpen = [](bool is3D) { return ShownSelectionWindow(is3D) != nullptr; };
  // False means that a library refused to close, and the owner should then stay open.
  h.closeLibrariesOf = [](QWidget* owner) { return CloseUserLibraryWindowsOf(owner); };
  h.openRatioWindow = [&job] { OpenRatioWindow(job); };
  h.closeRatioWindow = [] { CloseRatioWindow(); };
  h.ratioWindowOpen = [] { return !AanvullendDesignList3DForm.isNull(); };
}

}  // namespace quorv
