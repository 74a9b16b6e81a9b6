/*
 * Asks for the number of eigenmodes and starts the 2D or 3D run with it. OpenModeCountWindow
 * closes an open window of the same kind and builds a new one, whose constructor numbers the
 * degrees of freedom, derives the largest count and shows the form. OK leads to ComputeEigenmodes,
 * which moves the job and arrays into locals, closes the window and then computes. Any other
 * closing meets closeEvent with ran_ still false, and the menus are taken back there.
 */
#include "dynamics/ui/mode_count_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "dynamics/eigen_analysis_2d.h"
#include "dynamics/eigen_analysis_3d.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"

namespace quorv {

QPointer<ModeCountWindow2D> modeCount2D;
QPointer<ModeCountWindow3D> modeCount3D;

namespace {

constexpr int ClientWidth = 400;
constexpr int ClientHeight = 112;

}  // namespace

ModeCountWindow::ModeCountWindow(QMdiArea* area, const Job& job, ProgramState& state,
                                 UserInterface& ui, EigenRunSteps steps, bool threeD)
    : QMdiSubWindow(nullptr),
      job_(job),
      state_(state),
      ui_(ui),
      steps_(std::move(steps)),
      threeD_(threeD) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The numbering comes first because the maximum is taken from the numbered arrays; both precede
  // FormCreate, which writes maximum_ into Label2.
  if (threeD_) {
    NumberFreeDofsDyn3D(job_, arrays_);
    maximum_ = MaxEigenModes3D(job_, arrays_);
  } else {
    NumberFreeDofsDyn2D(job_, arrays_);
    maximum_ = MaxEigenModes2D(job_, arrays_);
  }
  FormCreate(area);
}

ModeCountWindow::~ModeCountWindow() = default;

ModeCountWindow2D::~ModeCountWindow2D() {
  // Qt deletes a closed window later, from the event loop. By then the pointer may hold its
  // successor, which has to stay registered, hence the test.
  if (modeCount2D == this) modeCount2D = nullptr;
}

ModeCountWindow3D::~ModeCountWindow3D() {
  if (modeCount3D == this) modeCount3D = nullptr;
}

void ModeCountWindow::FormCreate(QMdiArea* area) {
  Client = new QWidget;
  Client->setFixedSize(ClientWidth, ClientHeight);
  Label1 = new QLabel(Client);
  Label1->setGeometry(12, 14, ClientWidth - 24, 18);
  Edit1 = new QLineEdit(Client);
  Edit1->setGeometry(12, 40, 64, 22);
  Label2 = new QLabel(Client);
  Label2->setGeometry(84, 42, ClientWidth - 96, 18);
  QPalette red = Label2->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label2->setPalette(red);
  BitBtn1 = new QPushButton(QStringLiteral("OK"), Client);
  BitBtn2 = new QPushButton(Client);
  BitBtn3 = new QPushButton(Client);
  const int y = ClientHeight - 34, w = 96, h = 25;
  // OK and Cancel at the left, Help at the right.
  BitBtn1->setGeometry(12, y, w, h);
  BitBtn2->setGeometry(12 + w + 9, y, w, h);
  BitBtn3->setGeometry(ClientWidth - 12 - w, y, w, h);
  BitBtn1->setDefault(true);

  setWindowTitle(T(1618));
  setToolTip(T(1618));
  Label1->setText(T(1618));
  BitBtn2->setText(T(383));
  BitBtn3->setText(T(363));
  Edit1->setText(QString::fromLatin1(DefaultModeCountText));
  Label2->setText(QStringLiteral(" <= ") + QString::number(maximum_));

  connect(BitBtn1, &QPushButton::clicked, this, [this] { ComputeEigenmodes(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { ComputeEigenmodes(); });

  setWidget(Client);
  if (area) area->addSubWindow(this);
  show();
  // What the frame adds is measured after show(), so the fixed size can only be set here.
  const QSize frame = size() - Client->size();
  setFixedSize(Client->size() + frame);
  if (area) {
    const QRect room = area->viewport()->rect();
    // A window larger than the area goes to 0 instead of a negative place: a room 300 wide and a
    // window 410 wide give -55, hence 0.
    move(std::max(0, (room.width() - width()) / 2), std::max(0, (room.height() - height()) / 2));
  }
  Edit1->setFocus();
}

void ModeCountWindow::ComputeEigenmodes() {
  // Return in the field and the OK button both lead here; once a run has started, a second call
  // does nothing.
  if (ran_) return;
  const std::int32_t count = ReadModeCount(Edit1->text().toStdString());
  if (const int message = ModeCountMessage(count, maximum_)) {
    ui_.Show(MessageKind::Error, message, Text(message));
    // The 2D window lets the count be typed again; the 3D one closes.
    if (threeD_) close();
    return;
  }
  // The run takes the window's job and arrays: the window closes first.
  ran_ = true;
  // closeEvent frees arrays_, and the window may be deleted once events are handled again. What
  // the run needs is therefore moved or copied into locals before close(), and no member may be
  // used after it.
  Job job = std::move(job_);
  EigenArrays arrays = std::move(arrays_);
  EigenRunSteps steps = steps_;
  // The report takes the settings as they stand when the run starts.
  steps.Report = ReportChoicesOf(AppSettings());
  ProgramState& state = state_;
  UserInterface& ui = ui_;
  const bool threeD = threeD_;
  close();
  if (threeD)
    ComputeEigenfrequencies3D(job, state, ui, arrays, count, steps);
  else
    ComputeEigenfrequencies2D(job, state, ui, arrays, count, steps);
}

void ModeCountWindow::CancelAndClose() {
  close();
}

void ModeCountWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelAndClose();
    return;
  }
  QMdiSubWindow::keyPressEvent(event);
}

void ModeCountWindow::closeEvent(QCloseEvent* event) {
  QMdiSubWindow::closeEvent(event);
  // A refused close leaves the window registered and its arrays intact.
  if (!event->isAccepted()) return;
  // Compared as QObject pointers, since this is the base class and the two globals point to
  // derived types.
  if (static_cast<QObject*>(modeCount2D.data()) == this) modeCount2D = nullptr;
  if (static_cast<QObject*>(modeCount3D.data()) == this) modeCount3D = nullptr;
  // Closed without a run: no results of this job exist.
  if (!ran_) {
    ran_ = true;
    TakeBackEigenMenus(steps_);
  }
  arrays_.Free();
}

ModeCountWindow* OpenModeCountWindow(QMdiArea* area, const Job& job, ProgramState& state,
                                     UserInterface& ui, EigenRunSteps steps) {
  if (job.Is3D()) {
    if (modeCount3D) modeCount3D->close();
    modeCount3D = new ModeCountWindow3D(area, job, state, ui, std::move(steps));
    return modeCount3D;
  }
  if (modeCount2D) modeCount2D->close();
  modeCount2D = new ModeCountWindow2D(area, job, state, ui, std::move(steps));
  return modeCount2D;
}

}  // namespace quorv
