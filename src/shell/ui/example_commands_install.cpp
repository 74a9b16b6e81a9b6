/*
 * Connects the example and wizard items of the main window to the code that builds jobs. A single
 * set of ProgramExamples serves the program, and loadExample, shared by the choice window and the
 * type-of-calculation hook, runs it on the main window's shell. The item commands for examples and
 * wizards hold the main window in a QPointer and check it first, so one called late does nothing.
 * A wizard normally gets a new job before its window opens.
 */
#include "shell/ui/example_commands_install.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <memory>

#include "grids/ui/child_window.h"
#include "loadcases/load_case_services.h"
#include "model/job.h"
#include "model/program_state.h"
#include "model/ui/window_placement.h"
#include "model/user_interface.h"
#include "shell/example_commands.h"
#include "shell/job_commands.h"
#include "shell/ui/main_window.h"
#include "shell/window_commands.h"
#include "wizards/ui/example_choice_window.h"
#include "wizards/ui/example_chooser_3d.h"

namespace quorv {

void InstallExampleCommands(MainWindow& main, Job& job, ProgramState& state, UserInterface& ui) {
  QPointer<MainWindow> owner(&main);
  const auto servicesOf = [owner] {
    LoadExampleServices services;
    if (!owner) return services;
    services.store = &owner->Store();
    services.plotGeometry = [owner] {
      if (owner) owner->RunWindowCommand("ToolButton7");
    };
    services.closeAllWindows = [owner] {
      if (owner) CloseAllWindowsCommand(owner->Shell());
    };
    return services;
  };
  // The program's builders, for the main window of the program.
  static std::unique_ptr<ProgramExamples> examples;
  // A second call replaces the set and at once registers the new one, so the registered pointer
  // does not stay on the destroyed set.
  examples = std::make_unique<ProgramExamples>(ExampleContextOf(main.Shell()), servicesOf());
  SetProgramExampleBuilders(examples.get());
  // They work on this window's job: they go with it.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [raw = examples.get()] {
    // raw is only compared: if another main window has installed its own set since, that newer one
    // stays registered.
    if (&ProgramExampleBuilders() == raw) SetProgramExampleBuilders(nullptr);
  });
  auto loadExample = [owner, servicesOf](bool threeD) {
    if (!owner) return;
    LoadExample(owner->Shell(), threeD, ProgramExampleBuilders(), servicesOf());
  };
  // The type-of-calculation window rebuilds the loaded example of the job's kind.
  main.Hooks().loadExample = [loadExample, &job] { loadExample(job.Is3D()); };

  auto openChoice = [owner, loadExample] {
    if (!owner) return;
    // At once, not queued: the new window takes the open one's place.
    CloseChildNow(exampleChoice.data());
    auto* form = new ExampleChoiceWindow(loadExample);
    owner->PlaceChildWindow(form);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
      frame->installEventFilter(form);
      // Only the kept top-left corner is used, not the size, and KeepSubWindowInArea comes after
      // the move because it has to judge the new position.
      const QRect kept = form->KeptPlacement();
      if (kept.isValid()) {
        frame->move(kept.topLeft());
        KeepSubWindowInArea(*frame);
      }
    }
    // Disabled only after the old form was closed at once: its destroyed signal turns both items
    // on, and a later deletion would do so while the new form is open.
    owner->SetItemEnabled("ToolButton15", false);
    owner->SetItemEnabled("Voorbeeldinitialiseren2", false);
    QObject::connect(form, &QObject::destroyed, owner.data(), [owner] {
      if (!owner) return;
      owner->SetItemEnabled("ToolButton15", true);
      owner->SetItemEnabled("Voorbeeldinitialiseren2", true);
    });
    form->show();
  };
  main.RegisterItemCommand("Voorbeeldinitialiseren2", JobKinds::Both, openChoice);
  main.RegisterItemCommand("ToolButton15", JobKinds::Both, [owner, openChoice] {
    if (!owner) return;
    // A refused or failed NieuwProbleem leaves asked false, so the choice window does not open and
    // the items below are not enabled.
    bool asked = false;
    try {
      asked = NieuwProbleem(owner->Shell(), true);
    } catch (...) {
    }
    if (!asked) return;
    openChoice();
    for (const char* item : {"UnitskNandmeters1", "ToolButton7", "ToolButton8", "ToolButton9",
                             "plotGeometrie1", "plotStaafbelastingen1", "plotKnoopbelastingen1"})
      owner->SetItemEnabled(item, true);
    owner->SetUnitsPanelEnabled(true);
  });

  // The wizards: their windows register under these class names.
  for (const auto& [item, wizard] : {std::pair{"Wizarddoorgaandebalk1", "TWizardDoorgaandeLiggers"},
                                     std::pair{"Wizardverendondersteundedoogaandebalken1",
                                               "TWizardVerendOndersteund2D"},
                                     std::pair{"Wizardbalkrooster1", "TWizardBalkrooster"}}) {
    // Each command holds its own copy of the class name, which its nested lambdas use after the
    // loop has ended.
    const std::string className = wizard;
    main.RegisterItemCommand(item, JobKinds::Both, [owner, className] {
      if (!owner) return;
      // The grillage is a 3D frame: in a 2D job its window only refuses.
      if (className == "TWizardBalkrooster" && owner->Shell().job.Is2D()) {
        owner->Commands().OpenWindow(className);
        return;
      }
      RunWizardCommand(
          owner->Shell(), [owner, className] { return owner->Commands().WindowOpen(className); },
          [owner, className] {
            // Every wizard starts on a new job, without asking.
            try {
              NieuwProbleem(owner->Shell(), false);
            } catch (...) {
            }
            owner->Commands().OpenWindow(className);
          });
    });
  }
  main.Commands().grillageWizardOpen = [] { return ProgramLoadWizards().GrillageWizardOpen(); };
  (void)state;
  (void)ui;
}

}  // namespace quorv
