/*
 * Prints the plot of one beam or of the whole beam range by letting the owning window paint itself
 * onto a QPrinter. The first show event loads the stored orientation into the printer and the
 * radio buttons. OK runs the printer dialog, stores the orientation it left, and sends the beams
 * through PrintPages, which sets the owner's beam before asking it to paint. The owner's printing
 * flag is on from just before the first page until the last is done, after which PrintingDone
 * tells it whether the whole range was chosen.
 */
#include "beamplot2d/ui/print_choice_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "beamplot2d/print_choice_owner.h"
#include "draw2d/ui/printer_plot_target.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// A page of this print holds one beam's diagrams and nothing else: the plot
// takes the whole printable page, as a landscape page gives it, instead of
// the upper part a portrait page leaves to a frame plot.
class WholePagePrinterTarget : public PrinterPlotTarget {
 public:
  using PrinterPlotTarget::PrinterPlotTarget;
  bool Landscape() const override { return true; }
};
}  // namespace

PrintChoiceDialog::PrintChoiceDialog(PrintChoiceOwner& owner, QWidget* parent)
    : QDialog(parent),
      owner_(owner),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  setObjectName("printChoiceDialog");
  // Closing deletes the dialog, so the printer and the list of printed beams go with it and a new
  // print needs a new dialog.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(1372));
  setToolTip(T(1372));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  group1_ = new QGroupBox(T(1373), this);
  group1_->setObjectName("GroupBox1");
  group1_->setToolTip(T(1374));
  auto* g1 = new QVBoxLayout(group1_);
  single_ = new QRadioButton(T(1375), group1_);
  single_->setObjectName("RadioButton1");
  all_ = new QRadioButton(T(1376), group1_);
  all_->setObjectName("RadioButton2");
  g1->addWidget(single_);
  g1->addWidget(all_);
  auto* group2 = new QGroupBox(T(1291), this);
  group2->setObjectName("GroupBox2");
  group2->setToolTip(T(1377));
  auto* g2 = new QVBoxLayout(group2);
  portrait_ = new QRadioButton(T(1293), group2);
  portrait_->setObjectName("RadioButton3");
  landscape_ = new QRadioButton(T(1294), group2);
  landscape_->setObjectName("RadioButton4");
  g2->addWidget(portrait_);
  g2->addWidget(landscape_);
  layout->addWidget(group1_);
  layout->addWidget(group2);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName("BitBtn1");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn2");
  auto* cancel = new QPushButton(T(383), this);
  cancel->setObjectName("BitBtn3");
  buttons->addWidget(ok);
  buttons->addWidget(help);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { PrintChosenPlots(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpContext(owner_.PrintHelpTopic()); });
  single_->setChecked(true);
}

// The owner's pointer to it clears itself; the owner may be going already.
PrintChoiceDialog::~PrintChoiceDialog() = default;

void PrintChoiceDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A widget can get more than one show event; without this guard a later one would put the stored
  // orientation over the user's choice.
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void PrintChoiceDialog::FormActivate() {
  // A combination beam prints as one plot.
  group1_->setVisible(!AppWindowCommandFlags().CombinationBeamMode);
  Settings& s = owner_.PrintSettings();
  ReadGraphicsDirectionSetting(owner_.PrintSettingsStore(), s);
  printer_->setPageOrientation(s.PlotPrinterLandscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
  // Read back from the printer instead of the settings, so the buttons show the orientation the
  // printer really took.
  const bool landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
  landscape_->setChecked(landscape);
  portrait_->setChecked(!landscape);
}

bool PrintChoiceDialog::PrintJob(int beam) {
  return PrintPages(beam, beam, nullptr);
}

bool PrintChoiceDialog::PrintPages(int first, int last, UserInterface* ui) {
  Settings& s = owner_.PrintSettings();
  s.PrintHeaderText = owner_.PrintedJob().Is2D() ? Text(9) : Text(564);
  // Set before the target is built, because a document name has to be in place when printing
  // begins.
  printer_->setDocName(QString::fromStdString(s.PrintHeaderText));
  WholePagePrinterTarget target(*printer_);
  if (!target.Active()) return false;
  for (int beam = first; beam <= last; ++beam) {
    if (ui != nullptr) ui->SetProgressNoticeStep(Text(1380) + std::to_string(beam) + Text(1381));
    // The first page exists once the job has begun, so only later beams ask for one: beams 3 to 5
    // break before 4 and 5. If no page can be had, the loop stops but the job is still finished.
    if (beam > first && !printer_->newPage()) break;
    owner_.SetPrintedBeam(beam);
    owner_.PaintOnPrinter(target);
    printed_.push_back(beam);
  }
  target.Finish();
  return printer_->printerState() != QPrinter::Error;
}

void PrintChoiceDialog::PrintChosenPlots() {
  UserInterface& ui = owner_.PrintMessages();
  const auto dialog = owner_.PrintDialog();
  // A dialog supplied by the owner takes the place of Qt's own printer dialog.
  const bool ok = dialog ? dialog(*printer_)
                         : QPrintDialog(printer_.get(), this).exec() == QDialog::Accepted;
  if (ok) {
    Settings& s = owner_.PrintSettings();
    // The orientation kept is the printer's as its dialog left it.
    s.PlotPrinterLandscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    WriteGraphicsDirectionSetting(owner_.PrintSettingsStore(), s);
    // For this print the choice made here wins over the printer dialog. If that dialog left
    // landscape while Portrait is ticked, the setting keeps landscape and the pages come out in
    // portrait.
    printer_->setPageOrientation(portrait_->isChecked() ? QPageLayout::Portrait
                                                        : QPageLayout::Landscape);
    // In combination-beam mode the group with this choice is hidden, so its state is not used.
    const bool all = !single_->isChecked() && !AppWindowCommandFlags().CombinationBeamMode;
    owner_.SetPrintingPlot(true);
    try {
      if (!all) {
        ui.OpenProgressNotice(Text(1378));
        PrintJob(owner_.PrintedBeam());
        ui.CloseProgressNotice();
      } else {
        ui.OpenProgressNotice(Text(1379));
        const std::int32_t count = owner_.PrintedJob().BeamCount;
        if (!printer_->outputFileName().isEmpty()) {
          // A file holds the whole print: one document, a page per beam.
          PrintPages(1, count, &ui);
        } else {
          // A real printer gets a separate job for each beam; the first failure ends the loop.
          for (std::int32_t b = 1; b <= count; ++b) {
            ui.SetProgressNoticeStep(Text(1380) + std::to_string(b) + Text(1381));
            if (!PrintJob(b)) break;
          }
        }
        // PrintPages leaves the owner on the last beam printed, so it is set back to beam 1.
        owner_.SetPrintedBeam(1);
        ui.CloseProgressNotice();
      }
    } catch (...) {
      // The exception stops here, so the printing flag is still cleared and the owner still told.
      ui.CloseProgressNotice();
    }
    owner_.SetPrintingPlot(false);
    owner_.PrintingDone(all);
  }
  close();
}

void PrintChoiceDialog::CancelAndClose() {
  close();
}

}  // namespace quorv
