/*
 * Asks for one factor and multiplies the coordinates of a job imported from DXF by it.
 * InstallDxfImport hands ImportDxfFile a callback that opens the window through
 * OpenDxfFactorWindow. OkClick then passes the typed text to ScaleImportedCoordinates, has a job
 * of more than one node plotted, and closes the window. However the window is closed, closeEvent
 * saves the placement that the next window's constructor restores.
 */
#include "shell/ui/dxf_factor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>

#include "jobfile/dxf_import.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/settings_store.h"
#include "shell/dxf_import_command.h"
#include "shell/ui/main_window.h"

namespace quorv {

QPointer<TConversieDXF_Quorvel> ConversieDXF_Quorvel;

namespace {

constexpr const char* kPlaceKey = "dxfFactor/Geometry";

QString TextQt(int n) {
  return QString::fromStdString(Text(n));
}

}  // namespace

TConversieDXF_Quorvel::TConversieDXF_Quorvel(Job& job, UserInterface& ui,
                                             std::function<void()> plotGeometry, QWidget* parent,
                                             QString placeFile)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      job_(job),
      ui_(ui),
      plotGeometry_(std::move(plotGeometry)),
      placeFile_(placeFile.isEmpty()
                     ? QFileInfo(DefaultSettingsFilePath()).absolutePath() +
                           QStringLiteral("/SettingsQuorvel.ini")
                     : std::move(placeFile)) {
  setObjectName("ConversieDXF_Quorvel");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQt(3714));
  auto* grid = new QGridLayout(this);
  auto* label1 = new QLabel(TextQt(3715), this);
  label1->setObjectName("Label1");
  auto* label3 = new QLabel(TextQt(3716), this);
  label3->setObjectName("Label3");
  auto* label2 = new QLabel(TextQt(450), this);
  label2->setObjectName("Label2");
  MaskEdit1 = new QLineEdit(QStringLiteral("1.000"), this);
  MaskEdit1->setObjectName("MaskEdit1");
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  BitBtn2->setObjectName("BitBtn2");
  grid->addWidget(label1, 0, 0, 1, 3);
  grid->addWidget(label3, 1, 0, 1, 3);
  grid->addWidget(label2, 2, 0);
  grid->addWidget(MaskEdit1, 2, 1, 1, 2);
  grid->addWidget(BitBtn1, 3, 1);
  grid->addWidget(BitBtn2, 3, 2);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OkClick(); });
  // A default button answers Enter by itself only in a QDialog. This is a plain QWidget, so Enter
  // in the field and the Escape key each get a connection of their own.
  connect(MaskEdit1, &QLineEdit::returnPressed, this, [this] { OkClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // With no placement kept yet the value is empty, and restoreGeometry then leaves the window
  // where it would appear anyway.
  const QSettings place(placeFile_, QSettings::IniFormat);
  restoreGeometry(place.value(kPlaceKey).toByteArray());
}

void TConversieDXF_Quorvel::OkClick() {
  // A false result leaves the window open, with the typed text still there for another try.
  if (!ScaleImportedCoordinates(job_, MaskEdit1->text().toStdString(), ui_)) return;
  // A job of 0 or 1 nodes closes the window without a plot or a message.
  if (job_.NodeCount > 1) {
    if (plotGeometry_) plotGeometry_();
    ui_.Show(MessageKind::Information, TextDxfFactorApplied, Text(TextDxfFactorApplied));
  }
  close();
}

void TConversieDXF_Quorvel::closeEvent(QCloseEvent* event) {
  QSettings place(placeFile_, QSettings::IniFormat);
  place.setValue(kPlaceKey, saveGeometry());
  event->accept();
}

TConversieDXF_Quorvel* OpenDxfFactorWindow(Job& job, UserInterface& ui,
                                           std::function<void()> plotGeometry, QWidget* parent) {
  // The old window goes first: its closeEvent writes the placement that the new constructor reads,
  // so the new one appears in the same place. The pointer then follows the new window, and the old
  // one's later deletion does not clear it.
  if (ConversieDXF_Quorvel) ConversieDXF_Quorvel->close();
  ConversieDXF_Quorvel = new TConversieDXF_Quorvel(job, ui, std::move(plotGeometry), parent);
  ConversieDXF_Quorvel->show();
  return ConversieDXF_Quorvel;
}

void InstallDxfImport(MainWindow& main, Job& job, ProgramState& /*state*/, UserInterface& ui) {
  MainWindow* m = &main;
  // The command keeps references to the job and the user interface, so both must outlive the main
  // window's commands.
  main.RegisterItemCommand("ImporterenDXF1", JobKinds::Both, [m, &job, &ui] {
    ImportDxfFile(m->Shell(), [m, &job, &ui] {
      OpenDxfFactorWindow(job, ui, [m] {
        if (QAction* plot = m->MenuAction("plotGeometrie1")) plot->trigger();
      }, m);
    });
  });
}

}  // namespace quorv
