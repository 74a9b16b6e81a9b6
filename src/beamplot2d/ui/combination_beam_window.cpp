/*
 * Shows a small form in which a chain of beams is typed, and keeps the combination-beam mode
 * switched on for as long as the form is open. The constructor sets the mode flag and disables two
 * menu items; closeEvent reverses both and closes the per-beam, load and result and 3D windows
 * with it. Open hands the typed text to AcceptCombinationBeam, and a new per-beam window appears
 * only when that accepts it. The global pointer combinationBeamWindow is set on creation and
 * cleared as soon as the form closes, so other code can test it for an open form.
 */
#include "beamplot2d/ui/combination_beam_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "beamplot2d/per_beam_window_logic.h"
#include "grids/ui/child_window.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "plotwindow2d/plot_window_links_2d.h"

namespace quorv {

QPointer<CombinationBeamWindow> combinationBeamWindow;

namespace {

// The caption of the Open button, which has no number of its own.
constexpr int TextOpenChain = 9543;

// A second pointer is needed because the window's closeEvent clears perBeamPlot while the object
// itself may still exist. If anything is left after close(), CloseChildNow gets it.
void ClosePerBeamWindow() {
  if (!perBeamPlot) return;
  QPointer<PerBeamPlotWindow> old(perBeamPlot);
  old->close();
  if (old) CloseChildNow(old.data());
}

}  // namespace

CombinationBeamWindow::CombinationBeamWindow(PerBeamWindowServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
  setObjectName("combinationBeamWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  combinationBeamWindow = this;
  const Job& job = *services_.job;
  setWindowTitle(T(1276));
  setToolTip(T(1277));
  auto* outer = new QVBoxLayout(this);
  auto* label1 = new QLabel(T(1278), this);
  label1->setObjectName("Label1");
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  outer->addWidget(label1);
  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel2");
  bevel->setFrameShape(QFrame::StyledPanel);
  bevel->setToolTip(T(947));
  auto* grid = new QGridLayout(bevel);
  auto* label2 = new QLabel(T(1279), bevel);
  label2->setObjectName("Label2");
  grid->addWidget(label2, 0, 0, 1, 2);
  edit1_ = new QLineEdit(bevel);
  edit1_->setObjectName("Edit1");
  grid->addWidget(edit1_, 1, 0, 1, 2);
  auto* label3 = new QLabel(T(433), bevel);
  label3->setObjectName("Label3");
  label4_ = new QLabel(bevel);
  label4_->setObjectName("Label4");
  grid->addWidget(label3, 2, 0);
  grid->addWidget(label4_, 2, 1);
  outer->addWidget(bevel);
  auto* buttons = new QHBoxLayout;
  auto* open = new QPushButton(T(TextOpenChain), this);
  open->setObjectName("BitBtn1");
  auto* close = new QPushButton(T(364), this);
  close->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn3");
  buttons->addWidget(open);
  buttons->addWidget(close);
  buttons->addStretch(1);
  buttons->addWidget(help);
  outer->addLayout(buttons);
  open->setDefault(true);

  // Creation: no chain yet, the whole frame offered, the mode on.
  services_.state->Display.RangeItems.clear();
  edit1_->setText(QString::fromStdString(CombinationBeamStartText(job.BeamCount)));
  // The per-beam window reads this flag while it paints, so it must be on before Open can create
  // one.
  AppWindowCommandFlags().CombinationBeamMode = true;
  if (services_.setMainItemEnabled) {
    services_.setMainItemEnabled("perStaaf1", false);
    services_.setMainItemEnabled("Combinatiestaaf1", false);
  }
  LoadResultWindowLink().FormActivate();

  connect(edit1_, &QLineEdit::textEdited, this, [this] { FilterTypedBeamNumbers(); });
  connect(open, &QPushButton::clicked, this, [this] { OpenCombinationBeam(); });
  connect(close, &QPushButton::clicked, this, [this] { CloseWithPerBeamWindow(); });
  connect(help, &QPushButton::clicked, this,
          [] { ShowHelp(HelpTopic::CombinationBeamPlot); });
  label4_->setText(QString::number(job.BeamCount));
}

CombinationBeamWindow::~CombinationBeamWindow() {
  // A newer form may already have taken the global pointer by the time an old one is destroyed,
  // hence the comparison with this.
  if (combinationBeamWindow == this) combinationBeamWindow = nullptr;
}

void CombinationBeamWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormActivate();
}

bool CombinationBeamWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void CombinationBeamWindow::FormActivate() {
  // The cast gives null when the form stands on its own instead of in an MDI sub-window, and then
  // nothing is resized.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->isMaximized())
    sub->showNormal();
  label4_->setText(QString::number(services_.job->BeamCount));
}

void CombinationBeamWindow::FilterTypedBeamNumbers() {
  std::string text = edit1_->text().toStdString();
  const std::string typed = text;
  FilterRangeChars(text);
  // Text that needed no filtering is left alone, so the cursor and selection stay as the user has
  // them.
  if (text == typed) return;
  // setText puts the cursor at the end, so its place is worked out first. If "3a,4" with the
  // cursor at 2 becomes "3,4", the text is one shorter and the cursor goes to 1.
  const int cursor = edit1_->cursorPosition() - static_cast<int>(typed.size() - text.size());
  edit1_->setText(QString::fromStdString(text));
  edit1_->setCursorPosition(std::max(0, cursor));
}

void CombinationBeamWindow::OpenCombinationBeam() {
  const std::string text = edit1_->text().toStdString();
  // A refused text returns here, before the per-beam window that is already open has been touched.
  if (!AcceptCombinationBeam(text, *services_.job, services_.state->Display, *services_.ui))
    return;
  // The old window's closeEvent enables the two menu items again. Closing it before the new one is
  // built lets the new constructor have the last word and disable them.
  ClosePerBeamWindow();
  OpenPerBeamWindow2D(services_);
}

void CombinationBeamWindow::CloseWithPerBeamWindow() {
  ClosePerBeamWindow();
  close();
}

void CombinationBeamWindow::closeEvent(QCloseEvent* event) {
  // The clean-up must run once, even if a second close event arrives before the form is deleted.
  if (!closed_) {
    closed_ = true;
    if (services_.setMainItemEnabled) {
      services_.setMainItemEnabled("perStaaf1", true);
      services_.setMainItemEnabled("Combinatiestaaf1", true);
    }
    WindowCommandFlags& flags = AppWindowCommandFlags();
    // The mode goes off before the per-beam window closes, because that window's closeEvent looks
    // at the flag to decide whether linked windows close too.
    flags.CombinationBeamMode = false;
    services_.state->Display.ResultPlot3D = false;
    flags.BeamPickForOutput = true;
    flags.CombinationBeamPick = false;
    // With WA_DeleteOnClose the object outlives this event for a moment, so the pointer is cleared
    // here for the form to count as closed at once.
    if (combinationBeamWindow == this) combinationBeamWindow = nullptr;
    ClosePerBeamWindow();
    LoadResultWindowLink().Close();
    View3DLink& view = services_.view3D != nullptr ? *services_.view3D : View3D();
    if (view.IsOpen()) view.Close();
  }
  QWidget::closeEvent(event);
}

CombinationBeamWindow* OpenCombinationBeamWindow2D(const PerBeamWindowServices& services) {
  if (services.job == nullptr || services.state == nullptr || services.ui == nullptr) return nullptr;
  if (combinationBeamWindow) {
    QPointer<CombinationBeamWindow> old(combinationBeamWindow);
    old->close();
    if (old) CloseChildNow(old.data());
  }
  auto* window = new CombinationBeamWindow(services);
  PlaceChildOrShow(services.placeChild, window);
  return window;
}

void InstallCombinationBeamWindow2D(WindowHost& main, Job& job, ProgramState& state,
                                    UserInterface& ui) {
  // The services hold the job, state and user interface by pointer, so these must live as long as
  // the registered command.
  const PerBeamWindowServices services = ProgramPerBeamServices(main, job, state, ui);
  main.RegisterWindowCommand(
      "combinationBeamWindow", [services] { OpenCombinationBeamWindow2D(services); },
      [] { return !combinationBeamWindow.isNull(); },
      [] {
        if (combinationBeamWindow) combinationBeamWindow->close();
      });
}

}  // namespace quorv
