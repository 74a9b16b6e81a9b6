/*
 * Offers three 3D examples as radio buttons, with a picture that follows the choice. OK builds or
 * loads the chosen example into the shared job, then switches the program's flags, job name, menus
 * and caption to it; after a failed load that switch is left out. The job, state and window are
 * reached through the context passed in, so they must outlive the chooser. The 2D builders at the
 * end work on the same kind of context, and the last method there replaces an open chooser with a
 * new one.
 */
#include "wizards/ui/example_chooser_3d.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "host/shell_window.h"
#include "model/job.h"
#include "model/job_file_names.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/ui/progress_notice.h"
#include "model/user_interface.h"
#include "wizards/example_builders.h"
#include "wizards/example_jobs.h"

namespace quorv {

QPointer<TRekenVoorbeelden3D> RekenVoorbeelden3D;

namespace {

constexpr const char* ChooserPlaceKey3D = "examples3D/Rect";
constexpr int PictureWidth = 360;
constexpr int PictureHeight = 240;

// The window and the user interface go in by address, so the environment is built afresh for each
// call and must not outlive them.
ExampleEnvironment EnvironmentOf(const ExampleContext& shell, const LoadExampleServices& services) {
  ExampleEnvironment env;
  env.window = &shell.window;
  env.store = services.store;
  env.ui = &shell.ui;
  env.sectionsFolder = AppSettings().SectionsDirectory;
  env.fixedSectionsFolder = FixedSectionsDirectory();
  return env;
}

}  // namespace

TRekenVoorbeelden3D::TRekenVoorbeelden3D(ExampleContext shell, LoadExampleServices services,
                                         std::string folder, QString pictures, QString placeFile,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      shell_(shell),
      services_(std::move(services)),
      folder_(std::move(folder)),
      placeFile_(placeFile.isEmpty() ? ProgressNotice::DefaultPlaceFile() : std::move(placeFile)) {
  setObjectName(QStringLiteral("RekenVoorbeelden3D"));
  setAttribute(Qt::WA_DeleteOnClose);
  shell_.ui.SetWaitCursor(false);
  setWindowTitle(T(3648));
  if (pictures.isEmpty()) pictures = QString::fromStdString(ProgramResourcesDirectory() + "wizards/");

  auto* layout = new QHBoxLayout(this);
  RadioGroup1 = new QGroupBox(T(3649), this);
  auto* items = new QVBoxLayout(RadioGroup1);
  for (int i = 0; i < 3; ++i) {
    Items[static_cast<std::size_t>(i)] = new QRadioButton(T(3650 + i), RadioGroup1);
    items->addWidget(Items[static_cast<std::size_t>(i)]);
    // A change of choice fires toggled twice, once for the button going off; reacting to the one
    // going on updates the picture once.
    connect(Items[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this](bool on) {
      if (on) ShowChosenExamplePicture();
    });
  }
  items->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(RadioGroup1, 1);
  layout->addLayout(left);

  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::StyledPanel);
  // Makes room for the 2-pixel layout margins around the picture: 360 + 2 + 2 = 364 wide and 240 +
  // 2 + 2 = 244 high.
  Panel1->setFixedSize(PictureWidth + 4, PictureHeight + 4);
  auto* panel = new QVBoxLayout(Panel1);
  panel->setContentsMargins(2, 2, 2, 2);
  const std::array<const char*, 3> files{"ArchBridge.png", "IndustrialWorkshop.png", "PowerPylon.png"};
  std::array<QLabel**, 3> images{&Image1, &Image2, &Image3};
  for (std::size_t i = 0; i < 3; ++i) {
    QLabel* image = new QLabel(Panel1);
    image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    image->setAlignment(Qt::AlignCenter);
    const QPixmap picture(pictures + QString::fromLatin1(files[i]));
    // A picture that cannot be read leaves its label blank. Others are scaled with their
    // proportions kept: 720 x 600 shrinks by 0.4, the smaller of 360/720 and 240/600, to 288 x
    // 240.
    if (!picture.isNull())
      image->setPixmap(picture.scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation));
    image->setVisible(i == 0);
    panel->addWidget(image);
    *images[i] = image;
  }
  auto* right = new QVBoxLayout;
  right->addWidget(Panel1);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn2 = new QPushButton(T(363), this);
  BitBtn3 = new QPushButton(T(383), this);
  BitBtn1->setDefault(true);
  BitBtn2->setVisible(false);  // there is no help topic for the chooser
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn3);
  right->addLayout(buttons);
  layout->addLayout(right);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OpenChosenExample(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { close(); });

  // Must follow the creation of the images: checking the button fires toggled, and
  // ShowChosenExamplePicture then uses all three labels.
  Items[0]->setChecked(true);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  const QRect kept = KeptPlacement();
  // The layout fixes the size, so just the corner of the kept rectangle is used; an invalid one
  // leaves the placing to the window system.
  if (kept.isValid()) move(kept.topLeft());
  RekenVoorbeelden3D = this;
}

TRekenVoorbeelden3D::~TRekenVoorbeelden3D() {
  if (RekenVoorbeelden3D == this) RekenVoorbeelden3D = nullptr;
}

int TRekenVoorbeelden3D::ItemIndex() const {
  for (int i = 0; i < 3; ++i)
    if (Items[static_cast<std::size_t>(i)]->isChecked()) return i;
  return -1;
}

// An index outside 0 to 2 is ignored and leaves the choice as it was.
void TRekenVoorbeelden3D::SetItemIndex(int index) {
  if (index >= 0 && index < 3) Items[static_cast<std::size_t>(index)]->setChecked(true);
}

void TRekenVoorbeelden3D::ShowChosenExamplePicture() {
  const int index = ItemIndex();
  Image1->setVisible(index == 0);
  Image2->setVisible(index == 1);
  Image3->setVisible(index == 2);
}

void TRekenVoorbeelden3D::OpenChosenExample() {
  bool failed = false;
  switch (ItemIndex()) {
    // The bridge builder has no failure flag to set, so the example state is entered after it in
    // any case.
    case 0: BuildArchBridge3D(shell_.job, shell_.state, EnvironmentOf(shell_, services_)); break;
    case 1:
      LoadExampleJob3D(folder_, WorkshopFile, shell_.job, shell_.state, shell_.ui, services_.store,
                       failed);
      break;
    case 2:
      LoadExampleJob3D(folder_, PylonFile, shell_.job, shell_.state, shell_.ui, services_.store,
                       failed);
      break;
    default: failed = true; break;
  }
  // An example that did not load leaves the job, its kind, its name and
  // the example state as they were.
  if (!failed) EnterExampleState();
  // Qt defers the deletion on close, so closing from the button's own handler does not destroy the
  // window during the click.
  close();
}

void TRekenVoorbeelden3D::EnterExampleState() {
  Job& job = shell_.job;
  ProgramState& state = shell_.state;
  ShellWindow& window = shell_.window;
  job.FrameMode = FrameMode3D;
  job.StaticCalculation = true;
  job.GeomNonLinear = false;
  EnterExampleMenuState(window, state);
  shell_.ui.SetWaitCursor(false);
  state.StructureUnstable = false;
  state.ExampleLoaded = true;
  // This service and the plot below may be left empty; their step is then skipped.
  if (services_.closeAllWindows) services_.closeAllWindows();
  state.InfluenceLinesPending = false;
  state.ResultsAvailable = false;
  state.EigenResultsAvailable = false;
  // The name first, so that the caption shows the example's name.
  state.JobFileName = Text(301);
  state.JobBaseName = JobBaseNameOf(state.JobFileName);
  window.SetMenusForCalculationType(true);
  window.UpdateMainCaption();
  window.SetMenuVisibilityForJobKind();
  state.Display.AxisNormalDirection[2] = true;
  if (services_.plotGeometry) services_.plotGeometry();
  if (AppSettings().SoundOnWarnings) shell_.ui.Beep();
  shell_.ui.Show(MessageKind::Information, 3654, Text(3654));
  window.CloseGeometryWindows();
}

QRect TRekenVoorbeelden3D::KeptPlacement() const {
  return QSettings(placeFile_, QSettings::IniFormat).value(ChooserPlaceKey3D).toRect();
}

void TRekenVoorbeelden3D::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TRekenVoorbeelden3D::closeEvent(QCloseEvent* event) {
  QSettings place(placeFile_, QSettings::IniFormat);
  place.setValue(ChooserPlaceKey3D, geometry());
  // Cleared at the close already, because the deferred deletion would leave the pointer on a
  // closed window for a while. The comparison in the destructor then keeps the old window from
  // clearing the pointer of its successor.
  if (RekenVoorbeelden3D == this) RekenVoorbeelden3D = nullptr;
  QWidget::closeEvent(event);
}

bool ProgramExamples::BuildStaticExample2D(Job& job) {
  // The qualification picks the free function; the bare name would find this member, which hides
  // it and takes fewer arguments.
  quorv::BuildStaticExample2D(job, shell_.state, EnvironmentOf(shell_, services_));
  return true;
}

bool ProgramExamples::BuildInfluenceLineExample2D(Job& job) {
  quorv::BuildInfluenceLineExample2D(job, shell_.state, EnvironmentOf(shell_, services_));
  return true;
}

bool ProgramExamples::BuildEigenExample2D(Job& job) {
  quorv::BuildEigenExample2D(job, shell_.state, EnvironmentOf(shell_, services_));
  return true;
}

// True means that the chooser was shown, not that an example was loaded. Closing the earlier
// chooser first also stores its placement before the new one reads it. The new one has no parent
// and deletes itself on close.
bool ProgramExamples::Open3DChooser(const std::string& examplesFolder) {
  if (RekenVoorbeelden3D) RekenVoorbeelden3D->close();
  auto* chooser = new TRekenVoorbeelden3D(shell_, services_, examplesFolder);
  chooser->show();
  return true;
}

}  // namespace quorv
