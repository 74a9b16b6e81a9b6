/*
 * Shows the job's unit system as two radio buttons, with one panel of sub-units for SI and one for
 * imperial, and writes the choice back on OK. The constructor copies the job's system into
 * PreviousUnitSystem(); AcceptUnits compares the new choice with that copy and, after a yes from
 * the user, lets ConvertModelUnits convert from it. Until OK the job is untouched, so Cancel just
 * closes. The position goes through an INI file that closeEvent writes and RestorePlacement reads.
 */
#include "model/ui/units_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/unit_conversion.h"
#include "model/user_interface.h"

namespace quorv {

QPointer<TQV2_Eenheden> QV2_Eenheden;

namespace {

QString TextWithUnit(int n, const char* suffix) { return T(n) + QString::fromUtf8(suffix); }

const QString UnitsPlaceKey = QStringLiteral("units/pos");

QString PlaceFile(const UnitsWindowServices& s) {
  if (!s.placeFile.isEmpty()) return s.placeFile;
  return QFileInfo(DefaultSettingsFilePath()).absolutePath() + QStringLiteral("/SettingsQuorvel.ini");
}

// The ids run from 1 in the order of `items`, because checkedId() is stored as UnitNo: the fourth
// item of the SI group becomes UnitNo 4. Reordering the items changes the meaning of stored
// numbers.
QGroupBox* RadioGroup(const QString& caption, QButtonGroup* group,
                      std::initializer_list<QString> items, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  int id = 1;
  for (const QString& text : items) {
    auto* item = new QRadioButton(text, box);
    group->addButton(item, id++);
    layout->addWidget(item);
  }
  return box;
}

// A number without a button falls back to the first item, so a UnitNo of 5 in the four-item SI
// group checks item 1.
void Select(QButtonGroup* group, int unitNo) {
  QAbstractButton* item = group->button(unitNo);
  (item ? item : group->button(1))->setChecked(true);
}

}  // namespace

TQV2_Eenheden::TQV2_Eenheden(Job& job, ProgramState& state, UserInterface& ui,
                             UnitsWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint),
      job_(job), state_(state), ui_(ui), services_(std::move(services)) {
  setObjectName(QStringLiteral("QV2_Eenheden"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(3816));

  // These two have no button group: Qt makes radio buttons with one parent exclusive, so both must
  // stay children of Panel1.
  Panel1 = new QWidget(this);
  RadioButton1 = new QRadioButton(T(3817), Panel1);
  RadioButton2 = new QRadioButton(T(3818), Panel1);
  auto* systems = new QHBoxLayout(Panel1);
  systems->addWidget(RadioButton1);
  systems->addWidget(RadioButton2);

  Panel2 = new QWidget(this);
  Group1 = new QButtonGroup(this);
  RadioGroup1 = RadioGroup(T(3819), Group1,
                           {TextWithUnit(3828, " [kN] [m]"), TextWithUnit(3829, " [kN] [mm]"),
                            TextWithUnit(3830, " [N] [m]"), TextWithUnit(3831, " [N] [mm]")},
                           Panel2);
  Label1 = new QLabel(T(3821), Panel2);
  Label4 = new QLabel(TextWithUnit(3823, " [N/mm2]"), Panel2);
  Label6 = new QLabel(TextWithUnit(3824, " [kg/m3]"), Panel2);
  auto* si = new QVBoxLayout(Panel2);
  for (QWidget* w : {static_cast<QWidget*>(RadioGroup1), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label6)})
    si->addWidget(w);

  Panel3 = new QWidget(this);
  Group2 = new QButtonGroup(this);
  RadioGroup2 = RadioGroup(
      T(3820), Group2,
      {TextWithUnit(3832, " [lb] [in]"), TextWithUnit(3833, " [lb] [ft]"),
       TextWithUnit(3834, " [lb] [yd]"), TextWithUnit(3835, " --inches  [cwt] [in]"),
       TextWithUnit(3835, " -- feet  [cwt] [ft]"), TextWithUnit(3835, " -- yards  [cwt] [yd]")},
      Panel3);
  Label2 = new QLabel(T(3822), Panel3);
  Label3 = new QLabel(TextWithUnit(3823, " [lb/in2]"), Panel3);
  Label5 = new QLabel(TextWithUnit(3824, " [lb/in3]"), Panel3);
  auto* imperial = new QVBoxLayout(Panel3);
  for (QWidget* w : {static_cast<QWidget*>(RadioGroup2), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label5)})
    imperial->addWidget(w);

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(T(383), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  // A plain QWidget does not close on Escape as a QDialog does, so the key is bound to this
  // button.
  BitBtn2->setShortcut(Qt::Key_Escape);
  BitBtn3 = new QPushButton(T(363), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel1);
  layout->addWidget(Panel2);
  layout->addWidget(Panel3);
  layout->addLayout(buttons);
  // Holds the window at its size hint, so it resizes when ShowSystem swaps the panels.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The window shows the job's own system: a portal file or a beam window
  // may have left the stored setting different from it.
  const TUnitSystem& units = job_.UnitSystem;
  Select(Group1, units.ISO_units ? units.UnitNo : 1);
  Select(Group2, units.ISO_units ? 1 : units.UnitNo);
  (units.ISO_units ? RadioButton1 : RadioButton2)->setChecked(true);
  // The toggled signals are connected further down, so the checks set above do not switch the
  // panels by themselves.
  ShowSystem(units.ISO_units);
  PreviousUnitSystem() = units;

  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ShowSystem(true);
  });
  connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ShowSystem(false);
  });
  connect(BitBtn1, &QPushButton::clicked, this, &TQV2_Eenheden::AcceptUnits);
  connect(BitBtn2, &QPushButton::clicked, this, &TQV2_Eenheden::CancelAndClose);
  connect(BitBtn3, &QPushButton::clicked, this, &TQV2_Eenheden::ShowUnitsHelp);
}

// Without a stored position the window stays where it was put. Call it after the window has its
// frame, or the window itself is moved instead.
void TQV2_Eenheden::RestorePlacement() {
  const QSettings place(PlaceFile(services_), QSettings::IniFormat);
  if (!place.contains(UnitsPlaceKey)) return;
  QWidget* frame = parentWidget() ? parentWidget() : this;
  frame->move(place.value(UnitsPlaceKey).toPoint());
}

bool TQV2_Eenheden::SiChosen() const { return RadioButton1->isChecked(); }

void TQV2_Eenheden::ShowSystem(bool si) {
  Panel2->setVisible(si);
  Panel3->setVisible(!si);
}

// The job, the stored setting and the captions take the new system before the question is asked,
// so a no leaves the entered numbers as they are, now read in the new unit. A yes depends on this
// order, since ConvertModelUnits takes its target from job_.UnitSystem.
void TQV2_Eenheden::AcceptUnits() {
  TUnitSystem& units = job_.UnitSystem;
  units.ISO_units = SiChosen();
  // checkedId() is -1 when nothing is checked; that becomes 1.
  const int item = (units.ISO_units ? Group1 : Group2)->checkedId();
  units.UnitNo = static_cast<std::uint8_t>(item >= 1 ? item : 1);
  WriteUnitsSetting(services_.store ? *services_.store : AppSettingsStore(), units);
  if (services_.updateUnitsCaptions) services_.updateUnitsCaptions();
  if (!(units == PreviousUnitSystem())) {
    const Answer a = ui_.Ask(MessageKind::Confirmation, 3827, Text(3827), Buttons::YesNo);
    if (a == Answer::Yes) ConvertModelUnits(job_, state_, PreviousUnitSystem(), ui_);
  }
  close();
}

void TQV2_Eenheden::CancelAndClose() {
  close();
}

void TQV2_Eenheden::ShowUnitsHelp() {
  if (services_.showHelp) services_.showHelp(HelpContext);
}

// Runs for OK, Cancel and the title bar alike, so the position is kept even when the choice is
// dropped. pos() is relative to the frame's own parent, as move() in RestorePlacement expects.
void TQV2_Eenheden::closeEvent(QCloseEvent* event) {
  QSettings place(PlaceFile(services_), QSettings::IniFormat);
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  place.setValue(UnitsPlaceKey, frame->pos());
  event->accept();
}

}  // namespace quorv
