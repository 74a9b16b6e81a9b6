/*
 * Lets the user pick a 2D or 3D frame and a calculation type for the job. Clicks go to
 * ChooseFrameMode, ChooseCalculationType and SetShearWalls, which can change the job and the
 * offered items at once, so the constructor first keeps the values that Cancel and closeEvent put
 * back. Ok turns the chosen item into job flags, menus and, with an example loaded, a rebuild
 * through a hook of the main window. While closingWithoutOkOrCancel_ is true, closing asks a
 * question first. InstallCalculationTypeWindow registers the commands that open and close the
 * window.
 */
#include "shell/ui/calculation_type_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/user_interface.h"
#include "shell/main_captions.h"
#include "shell/ui/main_window.h"

namespace quorv {

QPointer<CalculationTypeChoiceWindow> calculationTypeChoice;

CalculationTypeChoiceWindow::CalculationTypeChoiceWindow(MainWindow& main, Job& job,
                                                         ProgramState& state, UserInterface& ui)
    : main_(main), job_(job), state_(state), ui_(ui) {
  setObjectName(QStringLiteral("calculationTypeChoice"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(156));
  auto* layout = new QVBoxLayout(this);

  radioGroup2_ = new QGroupBox(T(2649), this);
  radioGroup2_->setObjectName(QStringLiteral("RadioGroup2"));
  auto* functionality = new QVBoxLayout(radioGroup2_);
  auto* functionalityGroup = new QButtonGroup(this);
  for (int k = 0; k < 2; ++k) {
    functionality_[k] = new QRadioButton(T(k == 0 ? 9 : 564), radioGroup2_);
    functionality->addWidget(functionality_[k]);
    functionalityGroup->addButton(functionality_[k], k);
  }
  layout->addWidget(radioGroup2_);

  panel1_ = new QFrame(this);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel1_->setFrameShape(QFrame::HLine);
  layout->addWidget(panel1_);

  radioGroup1_ = new QGroupBox(this);
  radioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));
  auto* types = new QVBoxLayout(radioGroup1_);
  types_ = new QButtonGroup(this);
  for (int k = 0; k < 4; ++k) {
    typeItems_[k] = new QRadioButton(radioGroup1_);
    types->addWidget(typeItems_[k]);
    types_->addButton(typeItems_[k], k);
  }
  layout->addWidget(radioGroup1_);

  checkBox1_ = new QCheckBox(T(2650), this);
  checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
  checkBox1_->setToolTip(T(2651));
  checkBox1_->setEnabled(false);
  layout->addWidget(checkBox1_);
  checkBox2_ = new QCheckBox(T(4648), this);
  checkBox2_->setObjectName(QStringLiteral("CheckBox2"));
  layout->addWidget(checkBox2_);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("BitBtn1"));
  ok_->setDefault(true);
  auto* cancel = new QPushButton(T(383), this);
  cancel->setObjectName(QStringLiteral("BitBtn4"));
  auto* help = new QPushButton(T(363), this);
  help->setObjectName(QStringLiteral("BitBtn3"));
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  // These signals come from clicks, not from setChecked. Code that checks a button itself must
  // therefore call the handler too, as the end of this constructor does with ChooseFrameMode.
  connect(functionalityGroup, &QButtonGroup::idClicked, this,
          &CalculationTypeChoiceWindow::ChooseFrameMode);
  connect(types_, &QButtonGroup::idClicked, this,
          &CalculationTypeChoiceWindow::ChooseCalculationType);
  connect(checkBox1_, &QCheckBox::clicked, this, &CalculationTypeChoiceWindow::SetShearWalls);
  connect(ok_, &QPushButton::clicked, this, &CalculationTypeChoiceWindow::Ok);
  connect(cancel, &QPushButton::clicked, this, &CalculationTypeChoiceWindow::Cancel);
  // The help pages come with their own part of the program.
  connect(help, &QPushButton::clicked, this, [] {});

  // FormCreate. The job kind found is kept before the functionality handler
  // first runs, since that handler switches it.
  closingWithoutOkOrCancel_ = true;
  nonLinearShown_ = false;
  wallsAtCreation_ = job_.CalculateShearWalls;
  frameModeAtCreation_ = job_.FrameMode;
  FillTypes();
  const int kind = job_.Is2D() ? 0 : 1;
  functionality_[kind]->setChecked(true);
  ChooseFrameMode(kind);
  checkBox2_->setVisible(TypeChoice() == 1);
  checkBox1_->setChecked(job_.CalculateShearWalls);
  checkBox2_->setChecked(!job_.LumpedMassMatrix);
  setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

// The non-linear settings window it owns follows its destruction by itself,
// without the closing question.
CalculationTypeChoiceWindow::~CalculationTypeChoiceWindow() = default;

int CalculationTypeChoiceWindow::TypeChoice() const {
  return types_->checkedId();
}

// Counts with isVisibleTo, which looks at the items' visibility within the group: isVisible would
// give 0 while the window is still unshown. FillTypes leaves 2 items in 3D, 3 in 2D and 4 in 2D
// with an example loaded.
int CalculationTypeChoiceWindow::TypeItemCount() const {
  int n = 0;
  for (QRadioButton* item : typeItems_) n += item->isVisibleTo(radioGroup1_) ? 1 : 0;
  return n;
}

QString CalculationTypeChoiceWindow::TypeItemText(int item) const {
  return item >= 0 && item < 4 ? typeItems_[item]->text() : QString();
}

void CalculationTypeChoiceWindow::ChooseType(int item) {
  // An item not on offer clears the choice instead: in 3D, item 2 fails because 2 >=
  // TypeItemCount(). An exclusive group refuses to uncheck its checked button, so exclusivity is
  // lifted for the loop.
  if (item < 0 || item >= TypeItemCount()) {
    types_->setExclusive(false);
    for (QRadioButton* b : typeItems_) b->setChecked(false);
    types_->setExclusive(true);
    return;
  }
  typeItems_[item]->setChecked(true);
}

void CalculationTypeChoiceWindow::FillTypes() {
  // Clears first, since the items may get another meaning. In 3D the last line then selects item
  // 0; in 2D nothing stays chosen, and Ok answers the -1 with warning 4328 until a type is picked.
  ChooseType(-1);
  std::vector<int> texts;
  if (job_.Is3D()) {
    radioGroup1_->setFixedHeight(100);
    texts = {2646, 2647};
  } else {
    radioGroup1_->setFixedHeight(145);
    texts = {2646, 2647, 2648};
    if (state_.ExampleLoaded) texts.push_back(2652);
    if (job_.CalculateShearWalls) {
      texts[1] = 2641;
      texts[2] = 2642;
    }
  }
  for (int k = 0; k < 4; ++k) {
    const bool shown = k < static_cast<int>(texts.size());
    typeItems_[k]->setVisible(shown);
    if (shown) typeItems_[k]->setText(T(texts[static_cast<std::size_t>(k)]));
  }
  if (job_.Is3D()) typeItems_[0]->setChecked(true);
}

// Item 1 means 3D; other values, -1 included, count as 2D. The job's kind is written before
// FillTypes runs, because that asks job_.Is3D() which items to show.
void CalculationTypeChoiceWindow::ChooseFrameMode(int item) {
  ok_->setVisible(true);
  const bool twoD = item != 1;
  checkBox1_->setVisible(twoD);
  job_.FrameMode = twoD ? FrameMode2D : FrameMode3D;
  main_.setWindowTitle(T(twoD ? 307 : 309) +
                       QString::fromLatin1(VersionText.data(), static_cast<int>(VersionText.size())));
  main_.Panel("Panel4")->setText(T(twoD ? 308 : 310));
  panel1_->setVisible(twoD);
  radioGroup1_->setTitle(T(twoD ? 2645 : 4327));
  FillTypes();
  checkBox1_->setVisible(ShearWallMenusOn);
}

void CalculationTypeChoiceWindow::ChooseCalculationType(int item) {
  ok_->setVisible(true);
  // Shear walls go only with item 0. Unchecking in code sends no clicked signal, so SetShearWalls
  // is called by hand to bring the job and the item texts along.
  if (item != 0) {
    checkBox1_->setEnabled(false);
    if (checkBox1_->isChecked()) {
      checkBox1_->setChecked(false);
      SetShearWalls();
    }
  } else {
    checkBox1_->setEnabled(true);
  }
  checkBox2_->setVisible(item == 1);
}

void CalculationTypeChoiceWindow::SetShearWalls() {
  job_.CalculateShearWalls = checkBox1_->isChecked();
  if (job_.Is3D()) return;
  typeItems_[1]->setText(T(job_.CalculateShearWalls ? 2641 : 2643));
  typeItems_[2]->setText(T(job_.CalculateShearWalls ? 2642 : 2644));
}

void CalculationTypeChoiceWindow::FormActivate() {
  activated_ = true;
  // Reads the job's flags back into an item number. In 2D, StaticCalculation false gives 1
  // whatever GeomNonLinear holds; true gives 2 with GeomNonLinear and 0 without. The number is
  // applied after FillTypes, which clears the choice.
  const int chosen = [this] {
    if (job_.Is3D()) return job_.StaticCalculation3D ? 0 : 1;
    if (!job_.StaticCalculation) return 1;
    return job_.GeomNonLinear ? 2 : 0;
  }();
  FillTypes();
  radioGroup1_->setEnabled(true);
  ChooseType(chosen);
  checkBox2_->setVisible(chosen == 1);
  checkBox1_->setVisible(ShearWallMenusOn);
}

bool CalculationTypeChoiceWindow::event(QEvent* event) {
  // The first activation selects the analysis of the job; later ones (the
  // non-linear settings window closing) keep what the user chose.
  if (event->type() == QEvent::Show && !activated_) FormActivate();
  return QWidget::event(event);
}

void CalculationTypeChoiceWindow::Ok() {
  // Cleared before the work starts: an example reload closes this window, and closeEvent would
  // otherwise ask and could restore the old job kind. The branches that keep the window open set
  // it to true again.
  closingWithoutOkOrCancel_ = false;
  const bool threeD = functionality_[1]->isChecked();
  // The example reload closes every window, this one among them.
  QPointer<CalculationTypeChoiceWindow> self(this);
  // Locals stand in for the members, since this object may be gone after loadExample. The code
  // behind a reload, down to UpdateMainCaption, uses these and tests self before closing the
  // window.
  MainWindow& main = main_;
  Job& job = job_;
  ProgramState& state = state_;
  UserInterface& ui = ui_;
  auto loadExample = [&main] {
    if (main.Hooks().loadExample) main.Hooks().loadExample();
  };
  const int choice = TypeChoice();
  if (!threeD) {
    job.FrameMode = FrameMode2D;
    for (std::string_view item : {"Liggingschijfelementen1", "Eigenschappenschijfelementen1",
                                  "Randvoorwaardenschijfelementen1", "N14"})
      main.SetItemVisible(item, job.CalculateShearWalls);
  } else {
    job.FrameMode = FrameMode3D;
  }
  main.SetMenuVisibilityForJobKind();
  if (threeD) {
    job.GeomNonLinear = false;
    main.Panel("Panel4")->setText(T(310));
    main.SetItemEnabled("ToolButton7", true);
    if (choice == 0) {
      job.StaticCalculation3D = true;
      main.SetMenusForCalculationType(true);
      CloseWindow();
    } else if (choice == 1) {
      job.StaticCalculation3D = false;
      job.Earthquake.SwitchedOn = false;
      // The box asks for the consistent mass matrix, so the job flag is its opposite: checked
      // gives LumpedMassMatrix false.
      job.LumpedMassMatrix = !checkBox2_->isChecked();
      ui.Show(MessageKind::Warning, 2639, Text(2639));
      main.SetMenusForCalculationType(false);
      CloseWindow();
    } else {
      ui.Show(MessageKind::Warning, 4328, Text(4328));
      closingWithoutOkOrCancel_ = true;
    }
  } else {
    job.CalculateShearWalls = checkBox1_->isChecked();
    main.SetItemVisible("Liggingschijfelementen1", job.CalculateShearWalls);
    switch (choice) {
      case 0:
        // The flags come before the reload, so the example is built for the new choice. The menus
        // and NonLinearFactor follow it and so have the last word.
        job.InfluenceLineCount = 0;
        job.StaticCalculation = true;
        job.GeomNonLinear = false;
        if (state.ExampleLoaded) loadExample();
        main.SetMenusForCalculationType(true);
        job.NonLinearFactor = 1.0;
        if (self) self->CloseWindow();
        break;
      case 1: {
        // Read before loadExample, which may destroy the check box with the window; the value goes
        // into the job only after the reload.
        const bool consistent = checkBox2_->isChecked();
        job.InfluenceLineCount = 0;
        job.DesignOption.SwitchedOn = false;
        ui.Show(MessageKind::Warning, 2639, Text(2639));
        job.StaticCalculation = false;
        job.GeomNonLinear = false;
        if (state.ExampleLoaded) loadExample();
        main.SetMenusForCalculationType(false);
        if (job.PlasticHinges) {
          ui.Show(MessageKind::Warning, 1327, Text(1327));
          job.PlasticHinges = false;
        }
        job.LumpedMassMatrix = !consistent;
        if (self) self->CloseWindow();
        break;
      }
      case 2:
        job.DesignOption.SwitchedOn = false;
        job.InfluenceLineCount = 0;
        job.StaticCalculation = true;
        job.GeomNonLinear = true;
        // Takes two presses of OK. The first opens the settings, sets nonLinearShown_ and turns
        // the closing question on again; the second finds nonLinearShown_ true, shows message 2640
        // and closes the settings and then this window.
        if (!nonLinearShown_) {
          // The settings first; the window stays for the second OK.
          main.Commands().CloseWindow("nonLinearSettings");
          main.Commands().OpenWindow("nonLinearSettings");
          nonLinearShown_ = true;
          closingWithoutOkOrCancel_ = true;
        } else {
          ui.Show(MessageKind::Information, 2640, Text(2640));
          main.Commands().CloseWindow("nonLinearSettings");
          CloseWindow();
        }
        break;
      case 3:
        job.DesignOption.SwitchedOn = false;
        if (state.ExampleLoaded) {
          job.StaticCalculation = true;
          job.GeomNonLinear = false;
          job.InfluenceLineCount = 2;
          loadExample();
          main.SetMenusForCalculationType(true);
          job.NonLinearFactor = 1.0;
          if (self) self->CloseWindow();
        } else {
          closingWithoutOkOrCancel_ = true;
        }
        break;
      default:
        ui.Show(MessageKind::Warning, 4328, Text(4328));
        closingWithoutOkOrCancel_ = true;
        break;
    }
  }
  main.UpdateMainCaption();
}

void CalculationTypeChoiceWindow::Cancel() {
  closingWithoutOkOrCancel_ = false;
  job_.CalculateShearWalls = wallsAtCreation_;
  // The functionality chosen in the window already switched the job kind;
  // cancelling gives back the kind the job was read and written with.
  job_.FrameMode = frameModeAtCreation_;
  main_.UpdateMainCaption();
  CloseWindow();
}

void CalculationTypeChoiceWindow::CloseWindow() {
  // In the document area the widget sits in a QMdiSubWindow. Closing that frame also closes the
  // widget, so closeEvent still runs and can refuse; without a frame the widget is closed
  // directly.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
}

void CalculationTypeChoiceWindow::closeEvent(QCloseEvent* event) {
  if (closingWithoutOkOrCancel_) {
    // An answer other than Yes and a failing Ask both ignore the event, so the window and the
    // choices in it stay. Yes puts back the walls flag and the job kind from creation.
    Answer answer = Answer::No;
    try {
      answer = ui_.Ask(MessageKind::Warning, 4430, Text(4430), Buttons::YesNo);
    } catch (...) {
      event->ignore();
      return;
    }
    if (answer != Answer::Yes) {
      event->ignore();
      return;
    }
    closingWithoutOkOrCancel_ = false;
    job_.CalculateShearWalls = wallsAtCreation_;
    job_.FrameMode = frameModeAtCreation_;
    main_.UpdateMainCaption();
  }
  // Only this window's own entry is cleared: when a second one opens, the pointer names the new
  // window before the old one closes. Clearing it here makes the command table see the window as
  // closed before its deletion.
  if (calculationTypeChoice == this) calculationTypeChoice = nullptr;
  event->accept();
}

void InstallCalculationTypeWindow(MainWindow& main, Job& job, ProgramState& state,
                                  UserInterface& ui) {
  MainWindow* m = &main;
  main.RegisterWindowCommand(
      "calculationTypeChoice",
      [m, &job, &state, &ui] {
        auto* window = new CalculationTypeChoiceWindow(*m, job, state, ui);
        calculationTypeChoice = window;
        m->PlaceChildWindow(window);
        // Called after placement, so the job's analysis is selected even if no Show event has come
        // yet. It sets activated_, which keeps later Show events from resetting the choice.
        window->FormActivate();
        // Every other child window closes, each through its own protocol.
        const QList<QMdiSubWindow*> frames =
            m->mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
        // Most recently activated first. The list is a copy, so frames that leave the area while
        // closing do not disturb the loop.
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
          if ((*it)->widget() != window) (*it)->close();
      },
      [] { return !calculationTypeChoice.isNull(); },
      [] {
        if (calculationTypeChoice) calculationTypeChoice->close();
      });
}

}  // namespace quorv
