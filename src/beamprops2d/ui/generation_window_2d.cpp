/*
 * Builds the 2D generation window's widgets over its generation model and carries text between the
 * two. The shared base code reaches the nine value boxes through FieldOf, which pairs each box
 * index with a string of the model. The section library, the property calculator and the polygon
 * tool deliver sections through functions the constructor registers; these find the window through
 * its global pointer. Each delivery first saves the boxes to the model, then changes the model,
 * then shows it again. Generating lets the model do the work and redraws the central window's
 * grids.
 */
#include "beamprops2d/ui/generation_window_2d.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "beamprops2d/ui/beam_props_links_2d.h"
#include "sections/section_library_links.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/qt_file_chooser.h"
#include "propcalc/calculator_links.h"
#include "sections/polygon_section_links.h"
#include "reports/ui/url_opener.h"

namespace quorv {

// The registered functions below ask this pointer whether the window is open. A QPointer becomes
// null by itself when its window is destroyed, so they do not keep a dangling address.
QPointer<BeamPropertiesGenerationWindow2D> beamPropertiesGeneration2D;

// The model is built on the central window's own model, and the central window is also kept by
// reference, so it must outlive this window even when a code-data window is the owner.
BeamPropertiesGenerationWindow2D::BeamPropertiesGenerationWindow2D(Job& job, UserInterface& ui,
                                                                   BeamPropertiesWindow2D& central,
                                                                   GenerationRefresh& refresh,
                                                                   QWidget* owner)
    : GenerationFormBase(job, owner),
      ui_(ui),
      central_(central),
      model_(job, ui, central.Model(), AppSettings(), AppSettingsStore(), refresh) {
  setObjectName(QStringLiteral("beamPropertiesGeneration2D"));
  model_.FormCreate();
  // The captions are copied into the widgets once, here. A later change of the model's labels does
  // not reach a window that is already open.
  const GenerationLabels& l = model_.Labels();
  setWindowTitle(Q(l.title));
  setToolTip(Q(l.title));

  auto* layout = new QVBoxLayout(this);
  // Range and description.
  layout->addWidget(MakeRangePanel(Q(l.rangePanel), Q(l.totalBeams), Q(l.example)));

  auto* body = new QHBoxLayout;
  auto* valuesPanel = new QGroupBox(TextQ(1015), this);
  valuesPanel->setObjectName(QStringLiteral("Panel3"));
  auto* grid = new QGridLayout(valuesPanel);
  grid->addWidget(new QLabel(Q(l.description), valuesPanel), 0, 0);
  grid->addWidget(MakeDescription(valuesPanel), 0, 1, 1, 2);
  const std::string* labelTexts[] = {&l.density, &l.eModulus, &l.vi, &l.vj, &l.above,
                                     &l.under, &l.tension, &l.compression, &l.ratio};
  // The row counter runs apart from i because the heading takes a row of its own. Fields 0 to 3
  // land in rows 1 to 4, the heading in row 5 and fields 4 to 8 in rows 6 to 10, which leaves row
  // 11 for the stretch after the loop.
  int row = 1;
  for (int i = 0; i < 9; ++i) {
    if (i == 4) {
      auto* heading = new QLabel(TextQ(1095), valuesPanel);
      QFont f = heading->font();
      f.setBold(true);
      heading->setFont(f);
      heading->setVisible(model_.StressFieldsVisible());
      grid->addWidget(heading, row++, 0, 1, 3);
    }
    FieldLabels[static_cast<std::size_t>(i)] = new QLabel(Q(*labelTexts[i]), valuesPanel);
    auto* edit = new QLineEdit(valuesPanel);
    // Object names start at 3 while the array starts at 0: the box at index 3 is named MaskEdit6.
    edit->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 3));
    MaskEdits[static_cast<std::size_t>(i)] = edit;
    grid->addWidget(FieldLabels[static_cast<std::size_t>(i)], row, 0);
    grid->addWidget(edit, row, 1);
    if (i >= 4) {
      const bool on = model_.StressFieldsVisible();
      FieldLabels[static_cast<std::size_t>(i)]->setVisible(on);
      edit->setVisible(on);
    }
    // Every value box shows a value of the longest form whole ("-0.00000E+00").
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000E+00 ")) +
                          2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12);
    // Only tension (6) and compression (7) get a grade list; the flag passed is true for tension.
    if (i == 6 || i == 7) {
      QComboBox* box = MakeGradeList(valuesPanel, i == 6);
      // The steel-grade lists keep their room while hidden, so that the value
      // boxes keep their width when the lists appear.
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      // Under this policy the width follows the character count and not the items, so a long grade
      // name does not widen the column.
      box->setMinimumContentsLength(8);
      QSizePolicy policy = box->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      box->setSizePolicy(policy);
      grid->addWidget(box, row, 2);
    }
    ++row;
  }
  grid->setColumnStretch(1, 1);
  // Extra height goes below the fields, not between them.
  grid->setRowStretch(row, 1);
  body->addWidget(valuesPanel, 1);

  auto* right = new QVBoxLayout;
  auto* tools = new QGroupBox(TextQ(1022), this);
  auto* toolsLayout = new QVBoxLayout(tools);
  // The buttons are made before the lines below, which place the pointers found in Buttons[3] to
  // Buttons[7].
  MakeToolButtons(tools, TextQ(1091), TextQ(1092));
  toolsLayout->addWidget(Buttons[3]);
  toolsLayout->addWidget(new QLabel(TextQ(1098), tools));
  for (int i = 4; i < 8; ++i) toolsLayout->addWidget(Buttons[static_cast<std::size_t>(i)]);
  right->addWidget(tools);
  Panel1 = new QGroupBox(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setToolTip(TextQ(1018));
  auto* legend = new QVBoxLayout(Panel1);
  for (const std::string* t : {&l.legendArea, &l.legendInertia, &l.legendHeightI, &l.legendHeightJ})
    legend->addWidget(new QLabel(Q(*t), Panel1));
  Panel1->setVisible(l.legendVisible);
  right->addWidget(Panel1);
  right->addStretch(1);
  body->addLayout(right);
  layout->addLayout(body, 1);

  layout->addLayout(MakeClosingButtons(TextQ(1089)));

  // The three registries are shared and outlast this window, and every new window sets its entries
  // again. The window functions capture nothing and look up the global pointer when called, so
  // after closing the open tests give false and a delivery does nothing.
  SectionLibraryHooks& library = SectionLibraryLinks();
  library.generation2DOpen = [] { return !beamPropertiesGeneration2D.isNull(); };
  library.generation2D = [](const LibraryTransfer2D& section) {
    if (beamPropertiesGeneration2D) beamPropertiesGeneration2D->TakeLibrarySection(section);
  };
  CalculatorReceivers& receivers = PropertyCalculatorReceivers();
  receivers.generation2DOpen = [] { return !beamPropertiesGeneration2D.isNull(); };
  receivers.generation2D = [](const GenerationItem2D& item) {
    if (beamPropertiesGeneration2D) beamPropertiesGeneration2D->TakeCalculatorItem(item);
  };
  PolygonCopyTargets& polygon = PolygonSectionCopyTargets();
  polygon.generation2DOpen = [] { return !beamPropertiesGeneration2D.isNull(); };
  polygon.generation2D = [](const PolygonGeneration2D& section) {
    if (beamPropertiesGeneration2D) beamPropertiesGeneration2D->TakePolygonSection(section);
  };
  polygon.beamProps2DOpen = [] { return !beamProperties2D.isNull(); };
  // This one acts on the central window, not on this one, and can be called after this window has
  // closed. It holds the job by reference, so the job must live as long as the entry stays
  // registered.
  polygon.beamProps2DNotApplicable = [&job] {
    if (!beamProperties2D) return;
    // A polygon section has no out-of-plane data of its own.
    InputGrid& general = beamProperties2D->Model().General();
    // Beam n stands in row n + 1: with three beams, rows 2 to 4 are written. The second bound
    // stops the loop when the grid has fewer rows than the job has beams.
    for (int r = 2; r <= job.BeamCount + 1 && r < general.RowCount(); ++r)
      general.SetCell(7, r, Text(863));
    beamProperties2D->ApplyPageRules();
    beamProperties2D->update();
  };
  // Index 3 is the Vj box, whose mouse presses eventFilter handles.
  MaskEdits[3]->installEventFilter(this);
  ConnectControls(MaskEdits);
}

// Clearing the pointer here makes the open tests answer false while the base classes are still
// being destroyed. The comparison keeps a pointer that already refers to another window.
BeamPropertiesGenerationWindow2D::~BeamPropertiesGenerationWindow2D() {
  DeletePicker();
  if (beamPropertiesGeneration2D == this) beamPropertiesGeneration2D = nullptr;
}

// The order must match MaskEdits and the label list in the constructor, and i must lie between 0
// and 8. The result points into the model, so writing through it changes the model directly.
std::string* BeamPropertiesGenerationWindow2D::FieldOf(int i) {
  std::string* fields[] = {&model_.density, &model_.eModulus, &model_.vi,
                           &model_.vj,      &model_.above,    &model_.under,
                           &model_.tension, &model_.compression, &model_.ratio};
  return fields[i];
}

// The model reacts to the press first and the boxes are refilled from it. The event is then passed
// on, so the press still reaches the box.
bool BeamPropertiesGenerationWindow2D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MaskEdits[3] && event->type() == QEvent::MouseButtonPress) {
    model_.VjClicked();
    SyncFromModel();
  }
  return QWidget::eventFilter(watched, event);
}

void BeamPropertiesGenerationWindow2D::Generate() {
  // The model writes the rows; the views of the general and stresses pages are redrawn afterwards
  // to show them. A page without a view is skipped.
  model_.GenerateProperties();
  for (int page : {PageGeneral, PageStresses})
    if (InputGridView* view = central_.Grid(page)) view->RefreshAll();
}

bool BeamPropertiesGenerationWindow2D::ChooseSectionTable() {
  QtFileChooser chooser(ui_, this);
  return model_.LoadSectionFile(chooser);
}

const GenerationPickerShow& BeamPropertiesGenerationWindow2D::PickerShow() const {
  return BeamPropsWindowHooks2D().showSectionPicker;
}

void BeamPropertiesGenerationWindow2D::OpenWebPage() {
  DesktopWebPageOpener<WebPageOpener, DesktopUrlOpener> opener;
  model_.OpenSteelSectionsWebPage(opener);
}

// Shows boxes 4 and 5, above and under, even when the constructor hid them. Tension, compression
// and ratio keep the visibility they had.
void BeamPropertiesGenerationWindow2D::ShowModulusFields() {
  for (std::size_t i : {std::size_t{4}, std::size_t{5}}) {
    MaskEdits[i]->setVisible(true);
    FieldLabels[i]->setVisible(true);
  }
}

void BeamPropertiesGenerationWindow2D::TakePolygonSection(const PolygonGeneration2D& section) {
  // Saving the boxes first matters because SyncFromModel refills them at the end: text typed in a
  // field the tool does not supply would otherwise be replaced by an older model value.
  SyncToModel();
  model_.TakePolygonSection(section.area, section.inertia, section.above, section.under,
                            section.outOfPlaneInertia);
  ShowModulusFields();
  SyncFromModel();
}

void BeamPropertiesGenerationWindow2D::TakeLibrarySection(const LibraryTransfer2D& section) {
  SyncToModel();
  model_.TakeLibrarySection(section);
  ShowModulusFields();
  SyncFromModel();
}

// Area goes to vi and inertia to vj. The item sets eight of the nine fields; the ratio is not
// among them and keeps what its box held.
void BeamPropertiesGenerationWindow2D::TakeCalculatorItem(const GenerationItem2D& item) {
  SyncToModel();
  model_.SetDescription(item.description);
  model_.density = item.density;
  model_.eModulus = item.eModulus;
  model_.vi = item.area;
  model_.vj = item.inertia;
  model_.above = item.above;
  model_.under = item.under;
  model_.tension = item.tension;
  model_.compression = item.compression;
  ShowModulusFields();
  model_.SetGenerateWithoutEc3Data();
  SyncFromModel();
}

// The arguments after standardSections follow the order of the window's constructor, so a change
// to that parameter list has to be made here too.
BeamPropertiesGenerationWindow2D* OpenGenerationWindow(Job& job, UserInterface& ui,
                                                       BeamPropertiesWindow2D& central,
                                                       GenerationRefresh& refresh, QWidget* owner,
                                                       bool standardSections) {
  return ReopenGenerationWindow(beamPropertiesGeneration2D, standardSections, job, ui, central,
                                refresh, owner);
}

}  // namespace quorv
