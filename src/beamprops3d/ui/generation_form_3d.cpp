/*
 * Lays out the window that fills in section properties for a range of 3D beams, and carries values
 * between its edit boxes and the generation model behind it. The constructor makes one box per
 * model field and registers the window as a receiver for the calculators, the section library and
 * the polygon sections. What they send, like each generation, goes through the model. A global
 * pointer names the window that is open now; the registered callbacks read it at each call. The
 * lower functions tie the window to the buttons and hooks that open it.
 */
#include "beamprops3d/ui/generation_form_3d.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "grids/ui/input_grid_view.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/progress_notice.h"
#include "model/ui/qt_file_chooser.h"
#include "propcalc/calculator_links.h"
#include "propcalc/item_list.h"
#include "reports/ui/url_opener.h"
#include "sections/polygon_section_links.h"
#include "sections/section_library_links.h"

namespace quorv {

// Becomes null by itself when the window is destroyed, so the callbacks registered in the
// constructor can test it at any later time.
QPointer<BeamPropertiesGenerationWindow3D> beamPropertiesGeneration3D;
QString BeamPropertiesGenerationWindow3D::placeFile;

namespace {

const QString Gen3PlaceKey = QStringLiteral("beamPropertiesGeneration3D/geometry");
constexpr const char* Gen3CentralButtons[] = {"BitBtn4", "BitBtn5", "BitBtn9", "BitBtn8"};

QString Gen3PlaceFile() {
  return BeamPropertiesGenerationWindow3D::placeFile.isEmpty()
             ? ProgressNotice::DefaultPlaceFile()
             : BeamPropertiesGenerationWindow3D::placeFile;
}

// The four buttons of the open beam-properties window that open this window.
std::array<QPointer<QPushButton>, 4>& Gen3CentralButtonPointers() {
  // Guarded pointers: when the beam-properties window is destroyed its buttons read as null here,
  // and EnableCentralButtons skips them.
  static std::array<QPointer<QPushButton>, 4> buttons;
  return buttons;
}

void EnableCentralButtons() {
  for (const QPointer<QPushButton>& b : Gen3CentralButtonPointers())
    if (b) b->setEnabled(true);
}

}  // namespace

// The model starts with empty links; Connect fills them just before a generation, when it is known
// which windows are open.
BeamPropertiesGenerationWindow3D::BeamPropertiesGenerationWindow3D(Job& job, UserInterface& ui,
                                                                   QWidget* owner)
    : GenerationFormBase(job, owner),
      ui_(ui),
      model_(job, ui, AppSettings(), AppSettingsStore(), GenerationLinks3D{}) {
  setObjectName(QStringLiteral("beamPropertiesGeneration3D"));
  // Runs before the labels and the beam total are read for the layout below.
  model_.FormCreate();
  setWindowTitle(TextQ(3181));
  setToolTip(TextQ(3181));
  const auto& labels = model_.Labels();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeRangePanel(TextQ(1014), Q(model_.TotalBeamsLabel()), TextQ(1023)));

  // The boxes start without a parent and get one when addRow puts them in a grid. A new field
  // therefore also needs an addRow call, or its box is neither shown nor freed with the window.
  for (int f = 0; f < GenerationFieldCount3D; ++f) {
    auto* e = new QLineEdit;  // its group box takes it
    e->setObjectName(QLatin1String(GenerationFieldNames3D[static_cast<std::size_t>(f)]));
    // Wide enough for a whole value in the scientific form: a box showing
    // only the end of " 1.94300E+05" reads as another number.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral(" -0.00000E+00")) + 16);
    MaskEdits[static_cast<std::size_t>(f)] = e;
  }
  const auto edit = [this](int f) { return MaskEdits[static_cast<std::size_t>(f)]; };
  // Uses columns 0 and 1 only; column 2 of the same row stays free for the arrow texts and the
  // grade lists.
  const auto addRow = [&](QGridLayout* grid, int row, int f, QWidget* parent) {
    grid->addWidget(new QLabel(Q(labels[static_cast<std::size_t>(f)]), parent), row, 0);
    grid->addWidget(edit(f), row, 1);
  };

  auto* body = new QHBoxLayout;
  auto* values = new QGroupBox(TextQ(1015), this);
  values->setObjectName(QStringLiteral("Panel3"));
  auto* vg = new QGridLayout(values);
  vg->addWidget(new QLabel(TextQ(1019), values), 0, 0);
  vg->addWidget(MakeDescription(values), 0, 1, 1, 2);
  // Counts the grid rows: the description has row 0, the three material fields 1 to 3, the mass 4,
  // the six section fields 5 to 10, the notes 11.
  int row = 1;
  for (int f : {Gen3Density, Gen3EModulus, Gen3Poisson}) addRow(vg, row++, f, values);
  Edit3 = new QLineEdit(values);
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit3->setReadOnly(true);
  const std::string massUnit = job.UnitSystem.ISO_units ? "[kg/m']" : "[lb/inch']";
  vg->addWidget(new QLabel(Q(Text(1594) + " " + massUnit), values), row, 0);
  vg->addWidget(Edit3, row, 1);
  // The row moves on only with the last widget of the line, so label, box and arrow share row 4.
  vg->addWidget(new QLabel(Q(Text(3180) + "--->"), values), row++, 2);
  for (int f : {Gen3Area, Gen3Ixx, Gen3Warping, Gen3Iyy, Gen3Izz, Gen3Beta}) {
    addRow(vg, row, f, values);
    if (f == Gen3Warping) vg->addWidget(new QLabel(Q("<---" + Text(3180)), values), row, 2);
    ++row;
  }
  auto* notes = new QLabel(Q(Text(3189) + " " + Text(3190) + "\n" + Text(3191) + " " + Text(3192) +
                             "\n" + Text(3193) + " " + Text(3194) + "\n" + Text(3195)),
                           values);
  notes->setObjectName(QStringLiteral("Notes"));
  vg->addWidget(notes, row++, 0, 1, 3);
  vg->setColumnStretch(1, 1);
  // The empty row after the notes takes all spare height and keeps the rows above close together.
  vg->setRowStretch(row, 1);
  body->addWidget(values, 1);

  auto* middle = new QVBoxLayout;
  auto* shear = new QGroupBox(TextQ(768), this);
  auto* sg = new QGridLayout(shear);
  addRow(sg, 0, Gen3ShapeY, shear);
  addRow(sg, 1, Gen3ShapeZ, shear);
  middle->addWidget(shear);
  auto* stresses = new QGroupBox(TextQ(766), this);
  auto* tg = new QGridLayout(stresses);
  row = 0;
  // Each heading is followed by its three fields: rows 0 to 3 for the first group and 4 to 7 for
  // the second, so the text below them lands on row 8.
  for (const auto& [heading, fs] : {std::pair{371, std::array{Gen3YAbove, Gen3YUnder, Gen3RatioY}},
                                    std::pair{372, std::array{Gen3ZAbove, Gen3ZUnder, Gen3RatioZ}}}) {
    auto* h = new QLabel(TextQ(heading), stresses);
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    tg->addWidget(h, row++, 0, 1, 3);
    for (int f : fs) addRow(tg, row++, f, stresses);
  }
  tg->addWidget(new QLabel(TextQ(1098), stresses), row++, 0, 1, 3);
  addRow(tg, row++, Gen3Torsion, stresses);
  // The row is not advanced here, because the grade list goes beside this box in column 2 and
  // advances it. The compression line works the same way.
  addRow(tg, row, Gen3Tension, stresses);
  tg->addWidget(MakeGradeList(stresses, true), row++, 2);
  addRow(tg, row, Gen3Compression, stresses);
  tg->addWidget(MakeGradeList(stresses, false), row++, 2);
  tg->setColumnStretch(1, 1);
  middle->addWidget(stresses);
  middle->addStretch(1);
  body->addLayout(middle, 1);

  auto* tools = new QGroupBox(TextQ(1022), this);
  auto* tl = new QVBoxLayout(tools);
  MakeToolButtons(tools, QString(), QStringLiteral("&") + TextQ(1092));
  for (int i = 3; i < 8; ++i) tl->addWidget(Buttons[static_cast<std::size_t>(i)]);
  tl->addStretch(1);
  body->addWidget(tools);
  layout->addLayout(body, 1);

  layout->addLayout(MakeClosingButtons(QString()));

  // The calculators hand their items to the open window.
  CalculatorReceivers& receivers = PropertyCalculatorReceivers();
  // These callbacks capture nothing and look at the global pointer, so they may outlive this
  // window: once it is gone the open test answers false and an item handed over is dropped. A
  // later window simply sets them again.
  receivers.generation3DOpen = [] { return !beamPropertiesGeneration3D.isNull(); };
  receivers.generation3D = [](const GenerationItem3D& item) {
    if (beamPropertiesGeneration3D) beamPropertiesGeneration3D->TakeCalculatorItem(item);
  };
  SectionLibraryHooks& library = SectionLibraryLinks();
  library.generation3DOpen = [] { return !beamPropertiesGeneration3D.isNull(); };
  library.generation3D = [](const LibraryTransfer3D& s) {
    // The values are matched to UserLibrarySection3D by position, so this order has to follow the
    // order of that type's fields.
    if (beamPropertiesGeneration3D)
      beamPropertiesGeneration3D->TakeUserLibrarySection(
          {s.description, s.density, s.eModulus, s.poisson, s.area, s.ixx, s.iyy, s.izz, s.beta,
           s.shapeY, s.shapeZ, s.yAbove, s.yUnder, s.zAbove, s.zUnder});
  };
  PolygonCopyTargets& polygon = PolygonSectionCopyTargets();
  polygon.generation3DOpen = [] { return !beamPropertiesGeneration3D.isNull(); };
  polygon.generation3D = [](const PolygonGeneration3D& section) {
    if (beamPropertiesGeneration3D) beamPropertiesGeneration3D->TakePolygonSection(section);
  };

  // A missing entry gives an invalid rectangle and leaves the default placement. A stored size
  // counts only when both sides exceed 100 pixels: 90 by 400 is ignored.
  QSettings place(Gen3PlaceFile(), QSettings::IniFormat);
  const QRect r = place.value(Gen3PlaceKey).toRect();
  if (r.isValid() && r.width() > 100 && r.height() > 100) setGeometry(r);
  // Comes after the layout, when every entry of MaskEdits points to a box.
  ConnectControls(MaskEdits);
}

// The global pointer is cleared here, before the members go, so no callback reaches a
// half-destroyed window. The comparison protects a newer window that may already be named there.
BeamPropertiesGenerationWindow3D::~BeamPropertiesGenerationWindow3D() {
  DeletePicker();
  if (beamPropertiesGeneration3D == this) beamPropertiesGeneration3D = nullptr;
}

// The mass has no field number and so no place in MaskEdits; it is written to its own box here.
// That box is read-only, so nothing has to be read back.
void BeamPropertiesGenerationWindow3D::ShownFromModel() {
  ShowText(Edit3, model_.mass);
}

// Qt sends this event on losing activation as well as on gaining it; only gaining counts. The
// boxes are stored before the model's activation step, so that filling them again does not wipe
// out typed text.
void BeamPropertiesGenerationWindow3D::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    SyncToModel();
    model_.FormActivate();
    SyncFromModel();
  }
}

// The pointer is reset outside the try block, so the window stops counting as open even if saving
// the placement or closing the model throws.
void BeamPropertiesGenerationWindow3D::Closing() {
  try {
    QSettings place(Gen3PlaceFile(), QSettings::IniFormat);
    place.setValue(Gen3PlaceKey, geometry());
    EnableCentralButtons();
    model_.FormClose();
  } catch (...) {
    // Closing never stops at a failure.
  }
  if (beamPropertiesGeneration3D == this) beamPropertiesGeneration3D = nullptr;
}

// Looks up the links afresh, because the beam-properties window may have been opened, closed or
// replaced since the last generation. Without one, central is null.
void BeamPropertiesGenerationWindow3D::Connect() {
  GenerationLinks3D& l = model_.Links();
  l.central = beamProperties3D ? &beamProperties3D->Model() : nullptr;
  // Tests the window again when it runs, since it may have closed after the links were made. A
  // grid without a view is passed over.
  l.centralPageRefresh = [] {
    if (!beamProperties3D) return;
    for (int g = 0; g < 5; ++g)
      if (InputGridView* v = beamProperties3D->Grid(g)) v->RefreshAll();
    beamProperties3D->ApplyPageRules();
    beamProperties3D->repaint();
  };
  const BeamPropsHooks3D& hooks = BeamPropsWindowHooks3D();
  l.eurocode3Open = hooks.eurocode3Open;
  l.fillEurocode3Grids = hooks.fillEurocode3Grids;
  l.warpingOpen = hooks.warpingOpen;
  l.loadWarpingGrids = hooks.loadWarpingGrids;
}

// The links must be renewed first, or the model would work with windows from an earlier
// generation.
void BeamPropertiesGenerationWindow3D::Generate() {
  Connect();
  model_.GenerateProperties();
}

bool BeamPropertiesGenerationWindow3D::ChooseSectionTable() {
  QtFileChooser chooser(ui_, this);
  return model_.LoadSectionFile(chooser);
}

// Returns the hook itself by reference, so a picker installed after this window was built is still
// found.
const GenerationPickerShow& BeamPropertiesGenerationWindow3D::PickerShow() const {
  return BeamPropsWindowHooks3D().showSectionPicker3D;
}

void BeamPropertiesGenerationWindow3D::OpenWebPage() {
  DesktopWebPageOpener<WebPageOpener, DesktopUrlOpener> opener;
  model_.OpenSteelSectionsWebPage(opener);
}

// The boxes are stored first, so typed values that the item does not replace survive when the
// model's fields are shown again. The two functions below keep the same order.
void BeamPropertiesGenerationWindow3D::TakeCalculatorItem(const GenerationItem3D& item) {
  SyncToModel();
  model_.TakeCalculatorItem(item);
  SyncFromModel();
}

void BeamPropertiesGenerationWindow3D::TakePolygonSection(const PolygonGeneration3D& section) {
  SyncToModel();
  model_.TakePolygonSection(section);
  SyncFromModel();
}

void BeamPropertiesGenerationWindow3D::TakeUserLibrarySection(const UserLibrarySection3D& section) {
  SyncToModel();
  model_.TakeUserLibrarySection(section);
  SyncFromModel();
}

BeamPropertiesGenerationWindow3D* OpenGenerationWindow3D(Job& job, UserInterface& ui,
                                                         QWidget* owner, bool standardSections) {
  return ReopenGenerationWindow(beamPropertiesGeneration3D, standardSections, job, ui, owner);
}

// Refills the stored pointers for the window passed in. A button that is not found leaves a null
// entry and is skipped, while the others still work.
void ConnectGenerationButtons3D(QWidget& central, Job& job, UserInterface& ui) {
  auto& pointers = Gen3CentralButtonPointers();
  for (std::size_t i = 0; i < pointers.size(); ++i) {
    auto* b = central.findChild<QPushButton*>(QLatin1String(Gen3CentralButtons[i]));
    pointers[i] = b;
    if (b == nullptr) continue;
    b->setEnabled(true);
    // With central as context the connection ends when that window is destroyed. The job and the
    // user interface are held by reference and must outlive it.
    QObject::connect(b, &QPushButton::clicked, &central, [b, &central, &job, &ui] {
      // The window closed for the new one enables the four again: the
      // pressed one goes off after it.
      OpenGenerationWindow3D(job, ui, &central, false);
      b->setEnabled(false);
    });
  }
}

// The window belongs to whichever window asked, and the true starts the standard-section import,
// unlike the four buttons. The hook keeps references to both arguments, so they must live as long
// as it can be called.
void InstallGenerationWindow3D(Job& job, UserInterface& ui) {
  BeamPropsWindowHooks3D().openStandardSections = [&job, &ui](QWidget* opener) {
    OpenGenerationWindow3D(job, ui, opener, true);
  };
}

}  // namespace quorv
