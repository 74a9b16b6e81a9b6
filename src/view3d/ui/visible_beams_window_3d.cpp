/*
 * Lets the user type which beams the 3D picture shows. The field starts with a text made from the
 * job and the current view state, and OK gives the edited text to ApplyVisibleBeams3D. Only when
 * that succeeds does the picture repaint and the window close.
 */
#include "view3d/ui/visible_beams_window_3d.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/dialog_buttons.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "render3d/view_state_3d.h"
#include "render3d/visible_beams_3d.h"

namespace quorv {

namespace {
constexpr int HelpContext = 4200;
}  // namespace

// Job, view and user interface are held by reference and must outlive this window. It deletes
// itself on closing, so it must be created with new.
VisibleBeamsWindow3D::VisibleBeamsWindow3D(Job& job, View3DState& view, UserInterface& ui,
                                           std::function<void()> repaint, QWidget* parent)
    : QDialog(parent), job_(job), view_(view), ui_(ui), repaint_(std::move(repaint)) {
  setObjectName("SelectieStaven3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(3571));
  setProperty("helpContext", HelpContext);
  auto* label1 = new QLabel(T(3571), this);
  label1->setObjectName("Label1");
  QFont bold = label1->font();
  bold.setBold(true);
  label1->setFont(bold);
  auto* label2 = new QLabel(T(1023), this);
  label2->setObjectName("Label2");
  label2->setAutoFillBackground(true);
  label2->setStyleSheet("background-color: aqua; padding: 3px;");
  auto* label3 = new QLabel(T(433), this);
  label3->setObjectName("Label3");
  // The beam count is read once; beams added while the window is open do not change it.
  auto* label4 = new QLabel(QString::fromStdString(FormatInt(job.BeamCount, 3)), this);
  label4->setObjectName("Label4");
  label4->setAutoFillBackground(true);
  label4->setStyleSheet("background-color: olive; color: white; padding: 2px 6px;");
  edit1_ = new QLineEdit(QString::fromStdString(VisibleBeamsStartText(job, view)), this);
  edit1_->setObjectName("Edit1");
  edit1_->setMinimumWidth(260);
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName("BitBtn1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(T(3), this);
  cancel->setObjectName("BitBtn2");
  auto* help = new QPushButton(T(363), this);
  help->setObjectName("BitBtn3");
  connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);

  auto* count = new QHBoxLayout;
  count->addWidget(label3);
  count->addWidget(label4);
  count->addStretch();
  QHBoxLayout* buttons = RowAtRight({ok, cancel, help});
  // Constructed on the dialog, this layout takes over the two rows added below, which have no
  // parent of their own until then.
  auto* all = new QVBoxLayout(this);
  all->addWidget(label1);
  all->addWidget(label2);
  all->addLayout(count);
  all->addWidget(edit1_);
  all->addLayout(buttons);
}

// On false the window stays open with the text untouched, so the user can correct it. The repaint
// comes after the view state was changed and may be left empty by the caller.
bool VisibleBeamsWindow3D::OkClick() {
  if (!ApplyVisibleBeams3D(job_, view_, edit1_->text().toStdString(), ui_)) return false;
  if (repaint_) repaint_();
  close();
  return true;
}

void VisibleBeamsWindow3D::keyPressEvent(QKeyEvent* event) {
  // Escape takes the same close() path as Cancel and leaves the view state as it was.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Returning without ignore() leaves the event accepted, so F1 does not travel on to the parent.
  // Other keys reach QDialog, where Enter presses the default button, OK.
  if (event->key() == Qt::Key_F1) return;  // help comes with the help pages
  QDialog::keyPressEvent(event);
}

}  // namespace quorv
