// The program's entry point.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMessageLogContext>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "beamplot2d/ui/combination_beam_window.h"
#include "beamplot2d/ui/per_beam_options_window.h"
#include "beamplot2d/ui/per_beam_picture_source.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "beamprops2d/ui/beam_copy_window.h"
#include "beamprops2d/ui/beam_props_links_2d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "draw2d/ui/geometry_picture_source_2d.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "dynamics/ui/wall_windows.h"
#include "engine2d/ui/influence_lines_window.h"
#include "host/window_host.h"
#include "input2d/ui/input_windows_2d.h"
#include "input2d/ui/nonlinear_settings_window.h"
#include "input2d/ui/spring_nodes_window.h"
#include "input2d/ui/status_and_header_windows.h"
#include "input2d/ui/support_windows_2d.h"
#include "input2d/ui/tyings_window.h"
#include "input3d/ui/input_windows_3d.h"
#include "input3d/ui/plane_drawing_window_3d.h"
#include "jobfile/spreadsheet_link.h"
#include "loadcases/ui/earthquake_windows.h"
#include "loadcases/ui/load_case_windows.h"
#include "loadcases/ui/wind_snow_windows.h"
#include "loads2d/ui/load_windows_2d.h"
#include "loads3d/ui/distributed_loads_form_3d.h"
#include "loads3d/ui/nodal_loads_form_3d.h"
#include "loads3d/ui/point_loads_form_3d.h"
#include "model/job.h"
#include "model/job_clearing.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/qt_file_chooser.h"
#include "model/ui/qt_user_interface.h"
#include "model/ui/units_window_command.h"
#include "beamplot2d/ui/print_choice_dialog.h"
#include "diagrams/ui/envelope_picture_source.h"
#include "diagrams/ui/envelope_window.h"
#include "plotwindow2d/result_beam_pick_2d.h"
#include "plotwindow2d/ui/load_result_picture_source_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/plot_options_window_2d.h"
#include "plotwindow2d/ui/result_kind_picture_source_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"
#include "render3d/beam_results_3d.h"
#include "render3d/ui/force_choice_picture_source_3d.h"
#include "render3d/ui/force_choice_window_3d.h"
#include "render3d/ui/plot_options_window_3d.h"
#include "reports/ui/numerical_output_window.h"
#include "reports/ui/output_text_window.h"
#include "reports/ui/output_text_window_install.h"
#include "reports/ui/print_setup_windows.h"
#include "runcontrol/calculate_command.h"
#include "runcontrol/error_message_sink.h"
#include "shell/command_line.h"
#include "runcontrol/ui/error_list_window.h"
#include "sections/ui/design_list_selection_window.h"
#include "sections/ui/polygon_calculator_window.h"
#include "sections/ui/section_picker_3d_window.h"
#include "sections/ui/section_picker_window.h"
#include "shell/ui/calculation_type_window.h"
#include "shell/ui/dxf_factor_window.h"
#include "shell/ui/example_commands_install.h"
#include "shell/ui/help_window.h"
#include "shell/ui/information_windows.h"
#include "shell/ui/main_window.h"
#include "propcalc/ui/property_calculator_window.h"
#include "shell/ui/settings_commands.h"
#include "shell/ui/settings_windows.h"
#include "view3d/ui/beam_snap_window_3d.h"
#include "view3d/ui/snap_failure_notice.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_picture_source.h"
#include "wizards/ui/example_choice_window.h"
#include "wizards/ui/portal_generator_window.h"
#include "wizards/ui/wizard_windows.h"

namespace {

// The 3D force-type chooser's "Load cases" is the envelope load-case window
// of the 2D result options, which tells an open chooser of the cases it stored.
class ChooserEnvelopePeers : public quorv::ResultOptionsPeers {
 public:
  // The pointer itself tells whether the chooser is open, so no separate flag has to be kept in
  // step with the window.
  bool ForceTypeWindow3DOpen() override { return !quorv::forceChoice3D.isNull(); }
  void OpenForceTypeWindow3D() override {
    // The test covers a chooser that was closed before the cases were stored; the notice is then
    // dropped.
    if (quorv::forceChoice3D) quorv::forceChoice3D->Model().LoadCasesStored();
  }
};

// Opens a new envelope load-case window on behalf of the 3D chooser. An instance still open is
// closed first, then the chooser's job, state, interface and placement callback are passed on, so
// that both windows work on the same data.
QWidget* OpenEnvelopeCasesFor3D(const quorv::ForceChoiceServices3D& chooser) {
  // Static because the window receives its address and is still there after this function returns;
  // a plain local would leave that pointer dangling. The class holds no data, so one object can
  // serve each window in turn.
  static ChooserEnvelopePeers peers;
  if (QWidget* open = quorv::OmhulTotSetUp.data()) {
    // qobject_cast gives null for a parent that is not an MDI frame, and also when there is no
    // parent at all. The frame is closed when there is one, otherwise the window itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
      frame->close();
    else
      open->close();
  }
  quorv::ResultOptionsServices s;
  s.job = chooser.job;
  s.state = chooser.state;
  s.ui = chooser.ui;
  s.peers = &peers;
  s.placeChild = chooser.placeChild;
  return new quorv::TOmhulTotSetUp(s);
}

// "Options" of the output text's picture row: the plot options of the job
// kind, owned by the text window, as they stand for pictures of the text.
void OpenPictureOptions(quorv::Job& job, quorv::ProgramState& state, QWidget* owner,
                        bool calculationOutput) {
  // This test must stay ahead of the branches: the 2D output branch dereferences owner.
  if (owner == nullptr) return;
  if (job.Is3D()) {
    // The state is set before the window is opened, so that whatever the window reads from it
    // while being built already describes a geometry plot that was not asked for from the 3D
    // window.
    state.PlotFontButton3D = true;
    state.PlotKind = quorv::PlotGeometry;
    state.OptionsFrom3DWindow = false;
    quorv::PlotOptionsServices3D services;
    services.job = &job;
    services.state = &state;
    quorv::PlotOptionsWindow3D* w = quorv::OpenPlotOptionsWindow3D(services, owner);
    // Without a window there is nothing to adapt, and the lines below dereference the pointer.
    if (w == nullptr) return;
    w->CloseButton()->hide();
    // The group is looked up by its Qt object name. findChild returns null when no descendant has
    // that name, so renaming the group would silently leave it as it was.
    if (QWidget* direction = w->findChild<QWidget*>(QStringLiteral("GroupBox2"))) direction->show();
    for (const auto box : {quorv::LoadValuesBox, quorv::RainbowBox, quorv::HatchingBox})
      if (QAbstractButton* b = w->Box(box)) b->setEnabled(true);
    if (QAbstractButton* b = w->Box(quorv::ReversedZBox)) b->setEnabled(false);
  } else if (calculationOutput) {
    quorv::PlotOptionsServices2D services;
    services.job = &job;
    services.state = &state;
    services.settings = &quorv::AppSettings();
    services.store = &quorv::AppSettingsStore();
    quorv::OpenPlotOptionsFromOutput2D(*owner, services);
  } else {
    quorv::OpenPerBeamOptionsForOutput(state, quorv::AppSettings(), quorv::AppSettingsStore());
  }
}

// Qt ends the program from inside the application's constructor when no
// platform can start, which without a display is an abort with a screenful of
// plugin advice. While the application is made, Qt's messages are held: a
// fatal one becomes one line and exit status 1, the others are passed on
// afterwards as they would have been.
class DisplayStartGuard {
 public:
  // qInstallMessageHandler returns the handler it replaces; the destructor needs it to put things
  // back.
  DisplayStartGuard() { previous_ = qInstallMessageHandler(&Hold); }
  ~DisplayStartGuard() {
    // The old handler goes back before the replay. Otherwise each replayed message would arrive in
    // Hold again and be appended to held_ while the loop is walking through it.
    qInstallMessageHandler(previous_);
    for (const Held& m : held_) {
      // The logger is rebuilt from the stored context, so the message is reported with its
      // original file, line, function and category and not with those of this loop.
      QMessageLogger logger(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
      const QByteArray text = m.text.toUtf8();
      // The text goes in through "%s", so that a percent sign in it is printed and not read as a
      // format directive. Warnings take the default branch; a fatal message cannot be among them,
      // because Hold ends the process on one.
      switch (m.type) {
        case QtDebugMsg: logger.debug("%s", text.constData()); break;
        case QtInfoMsg: logger.info("%s", text.constData()); break;
        case QtCriticalMsg: logger.critical("%s", text.constData()); break;
        default: logger.warning("%s", text.constData()); break;
      }
    }
    // The vector is static and outlives the guard; left filled, it would be replayed again by a
    // later guard.
    held_.clear();
  }
  // A copy would restore the handler and replay the messages a second time, so copying is ruled
  // out.
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

 private:
  // Holds its own copies of the context strings, because QMessageLogContext carries bare character
  // pointers that need not stay valid after the handler returns.
  struct Held {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
  };
  // A Qt message handler is a plain function pointer without an object argument. That is why this
  // function is static, and why the messages it collects are too.
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Returning from a fatal message would let Qt abort the process, so the exit has to happen in
    // here.
    if (type == QtFatalMsg) {
      std::fputs(quorv::NoDisplayLine, stderr);
      std::fputc('\n', stderr);
      // _Exit runs no destructors or exit handlers and need not flush open streams, so the line is
      // flushed by hand.
      std::fflush(stderr);
      // Nothing of the program has started yet: there is nothing to save.
      std::_Exit(1);
    }
    // Qt may leave file, function or category null, for instance when it is built without message
    // context. Constructing a std::string from null is undefined, so null is stored as an empty
    // string.
    held_.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                     context.category ? context.category : "", context.line, text});
  }
  static inline std::vector<Held> held_;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace

// Answers the requests that need only text, then runs either the windowless calculation or the
// window program with its event loop. Skipping argv[0] depends on argc: with argc at 0 both ends
// of the range are argv, which gives an empty list and not a range that runs backwards.
int main(int argc, char* argv[]) {
  // --help, --version and an option we do not know are answered before
  // anything needs a display.
  const quorv::ProgramOptions options =
      quorv::ReadProgramOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (options.request) {
    case quorv::ProgramRequest::Help:
      std::cout << quorv::UsageText() << std::flush;
      return 0;
    case quorv::ProgramRequest::Version:
      std::cout << quorv::VersionLine() << std::flush;
      return 0;
    case quorv::ProgramRequest::UnknownOption:
      std::cerr << "Unknown option: " << options.unknown << "\n\n" << quorv::UsageText() << std::flush;
      return 1;
    // The two remaining requests each need their own kind of Qt application, so they leave the
    // switch and are separated below.
    case quorv::ProgramRequest::Calculate:
    case quorv::ProgramRequest::Windows:
      break;
  }
  // The windowless calculation (quorv --calculate JOB) is decided before any
  // window exists: a core application only, so that it runs without a display.
  if (options.request == quorv::ProgramRequest::Calculate) {
    QCoreApplication core(argc, argv);
    quorv::NameApplication();
    std::vector<std::string> arguments;
    // Entry 0 is the program name and is skipped. For "quorv --calculate a.job" the command thus
    // receives two strings, the option itself included.
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype k = 1; k < given.size(); ++k) arguments.push_back(given[k].toStdString());
    return quorv::RunCalculateCommand(arguments);
  }

  // The optional lets the guard end at reset(), right after the application is constructed, and
  // not at the end of main. in_place builds it where it stands, as the guard cannot be copied.
  std::optional<DisplayStartGuard> guard(std::in_place);
  QApplication app(argc, argv);
  guard.reset();
  quorv::NameApplication();

  std::vector<std::string> arguments;
  // The list is taken from Qt and not from argv: QApplication removes the options it handles
  // itself, such as -platform and -style, so the main window gets just the rest.
  const QStringList given = QApplication::arguments();
  for (qsizetype k = 1; k < given.size(); ++k) arguments.push_back(given[k].toStdString());

  // These three are declared outside the block below because the window and its hooks refer to
  // them. They must outlive the window, and FinalizeModel still needs the job and the state
  // afterwards.
  quorv::Job job;
  quorv::ProgramState state;
  quorv::QtUserInterface ui;
  int rc = 0;
  {
    // Within this block the name options means the main window's options and hides the
    // ProgramOptions above.
    quorv::MainWindowOptions options;
    options.arguments = arguments;
    quorv::MainWindow window(job, state, ui, std::move(options));
    // The 2D input returns a set of hooks, and the ones that reach into other windows are filled
    // in here. They have to be assigned before the set is moved into the geometry window further
    // down; a later assignment would not reach it.
    quorv::GeometryInputHooks inputHooks = quorv::InstallInputWindows2D(window, job, state, ui);
    // The 2D beam input opens and closes the beam-snap window.
    inputHooks.openBeamSnapDialog = [&job, &state, &ui, &window] {
      quorv::OpenBeamSnapWindow({&state.Display, &ui}, job.UnitSystem, &window);
    };
    inputHooks.closeBeamSnapDialog = [] { quorv::CloseBeamSnapWindow(); };
    // The snap-failure notice of beam input is the one the 3D window shows.
    inputHooks.showSnapFailureNotice = [&window] { quorv::ShowSnapFailureNotice(&window, true); };
    inputHooks.snapFailureNoticeShown = [] { return !quorv::SnapWaarschuwing.isNull(); };
    inputHooks.closeSnapFailureNotice = [] {
      if (quorv::SnapWaarschuwing) quorv::SnapWaarschuwing->close();
    };
    // A click in the geometry window chooses the beam of an open per-beam
    // window (outside the combination beam) or envelope window.
    inputHooks.beamChoiceWindowOpen = [] {
      return (quorv::PerBeamWindowOpen2D() &&
              !quorv::AppWindowCommandFlags().CombinationBeamMode) ||
             quorv::EnvelopeWindow2D().IsOpen();
    };
    // The number that comes in is one higher than the index the two windows take: beam 5 is passed
    // on as 4. The per-beam window is tried first, and the envelope window gets the beam only if
    // that call returns false and the window is open.
    inputHooks.chooseBeam = [](int beam) {
      if (!quorv::PerBeamShowPickedBeam2D(beam - 1) && quorv::EnvelopeWindow2D().IsOpen())
        quorv::EnvelopeWindow2D().ShowBeam(beam - 1);
    };
    // inputHooks is moved from here and must not be used after this line.
    quorv::InstallGeometryWindow2D(window, job, state, ui, std::move(inputHooks));
    quorv::RegisterGeometryPictureSource2D(job, state, ui);
    quorv::InstallInputWindows3D(window, job, state, ui);
    quorv::InstallConnectionWindows3D(window, job, state, ui);
    quorv::InstallWindow3D(window, job, state, ui);
    quorv::RegisterWindow3DPictureSource(job, state, ui);
    quorv::InstallOutputTextWindow(window, job, state, ui);
    quorv::PictureOptionsOpener() = [&job, &state](QWidget* owner, bool calculationOutput) {
      OpenPictureOptions(job, state, owner, calculationOutput);
    };
    quorv::InstallNumericalOutputWindow(window, job, state, ui);
    // The job kind is passed as a function, so that it is read when it is needed and not fixed as
    // it stands at start.
    quorv::InstallPrintSetupWindows(window, ui, [&job] { return job.Is2D(); });
    quorv::InstallBeamPropsWindow2D(window, job, state, ui);
    quorv::InstallLoadCaseWindows(window, job, state, ui);
    quorv::InstallEarthquakeWindows(window, job, state, ui);
    quorv::InstallLoadGeneratorWindows(window, state, ui, [&job] { return job.Is2D(); });
    quorv::InstallLoadWindows2D(window, job, state, ui);
    quorv::InstallLoadWindows3D(window, job, state, ui, [](QWidget* owner) -> QWidget* {
      return quorv::OpenEarthquakeWindow(owner);
    });
    quorv::InstallBeamPropsWindow3D(window, job, state, ui);
    quorv::InstallCodeDataWindows();
    quorv::InstallCopyWindow3D();
    quorv::BeamPropsWindowHooks2D().showSectionPicker = quorv::ShowSectionPicker;
    quorv::BeamPropsWindowHooks3D().showSectionPicker3D =
        [](quorv::Job& j, quorv::SectionPickerSource& source, QWidget* owner) -> QWidget* {
      return quorv::ShowSectionPicker3D(j, source, owner);
    };
    quorv::InstallNodalLoadWindow3D(window, job, state, ui);
    quorv::InstallPointLoadWindow3D(window, job, state, ui);
    quorv::InstallSupportWindows2D(window, job, state, ui);
    quorv::InstallLoadResultWindow2D(window, job, state, ui);
    quorv::RegisterLoadResultPictureSource2D(job, state, ui);
    quorv::RegisterResultKindPictureSource2D(job, state, ui);
    quorv::InstallResultOptionsWindow2D(window, job, state, ui);
    quorv::InstallPerBeamWindow2D(window, job, state, ui);
    quorv::RegisterPerBeamPictureSource(job, state, ui);
    quorv::InstallCombinationBeamWindow2D(window, job, state, ui);
    quorv::InstallEnvelopeWindow(window, job, state, ui,
                                 [](quorv::PrintChoiceOwner& owner, QWidget* parent) -> QDialog* {
                                   return new quorv::PrintChoiceDialog(owner, parent);
                                 });
    quorv::RegisterEnvelopePictureSource(job, state, ui);
    quorv::InstallTyingsWindow(window, job, state, ui);
    quorv::InstallInfluenceLinesWindow(window, job, state, ui);
    quorv::InstallWallWindows(window, job, state, ui);
    quorv::InstallSpringWindows2D(window, job, state, ui);
    quorv::InstallStatusAndHeaderWindows(window, job, state, ui);
    quorv::InstallCalculationTypeWindow(window, job, state, ui);
    quorv::InstallNonLinearSettingsWindows(window, job, state, ui);
    quorv::InstallUnitsWindow(window, job, state, ui);
    quorv::InstallHelpWindow(window);
    quorv::InstallExampleCommands(window, job, state, ui);
    quorv::InstallWizardWindows(window, job, state, ui);
    quorv::InstallPortalGenerator3D(window, job, state, ui);
    quorv::InstallPlaneDrawingTool3D(window, job, state, ui);
    quorv::InstallSettingsCommands(window, ui);
    quorv::InstallInformationWindows(window, state, ui);
    quorv::InstallSettingsWindows(window, job, ui);
    quorv::InstallDxfImport(window, job, state, ui);
    quorv::InstallBeamResults3D();
    quorv::InstallForceChoiceWindow3D(window, job, state, ui, OpenEnvelopeCasesFor3D);
    quorv::RegisterForceChoicePictureSource3D(job, state, ui);
    quorv::InstallPlotOptionsWindow3D(window, job, state);
    quorv::InstallPropertyCalculator(window, job, ui);
    // The polygon section calculator's file dialogs.
    quorv::QtFileChooser polygonChooser(ui, &window);
    // Both installers share the one chooser. It is declared after the window, so it is destroyed
    // before the window whose address it was given.
    quorv::InstallPolygonCalculator(window, job, state, quorv::AppSettings(), ui, polygonChooser);
    quorv::InstallSectionLibraryWindows(job, ui, polygonChooser);
    ui.SetParentWindow(&window);
    // The input checks' findings open the error list beside the job windows.
    quorv::ErrorList errorList(window.mdiArea(), ui);
    // The sink is registered by address while errorList is a local of this block, which is why it
    // is set back to null before the block ends.
    quorv::SetProgramErrorSink(&errorList);
    ui.SetLogWindowPlacer([&window](QWidget* log) { window.PlaceChildWindow(log); });
    // The opener captures by reference, including the window, and is taken away again after the
    // event loop. With closePrevious set, an open text window is closed first; a null form means
    // there is nothing to show.
    ui.SetTextWindowOpener([&](const QString& path, bool closePrevious) {
      if (closePrevious && quorv::EditForm()) quorv::EditForm()->close();
      if (quorv::TEditForm* form = quorv::OpenFileInTextWindow(window, job, state, ui, path))
        form->show();
    });
    // A workbook of an earlier session is not this one's: the link starts closed.
    quorv::ProgramSpreadsheetLink().CloseSpreadsheet(ui);
    window.show();
    // The work left for the first activation (the job read, the output file
    // named at start) waits for the window to become active; ask for it, as
    // not every desktop activates a new window by itself.
    window.activateWindow();
    // Blocks until the event loop ends. What follows is the shutdown, which runs while the window
    // still exists.
    rc = QApplication::exec();
    // Closed before ui is detached, so that ui still has its parent window and callbacks should
    // the closing need them.
    quorv::ProgramSpreadsheetLink().CloseSpreadsheet(ui);
    // ui outlives the window and the error list. Each pointer or callback that refers to them is
    // therefore cleared here, before the end of the block destroys them.
    quorv::SetProgramErrorSink(nullptr);
    ui.SetParentWindow(nullptr);
    ui.SetLogWindowPlacer({});
    ui.SetTextWindowOpener({});
  }
  // Comes after the block, so that the window and the objects declared beside it are gone before
  // the job and state they refer to are finalized.
  quorv::FinalizeModel(job, state);
  return rc;
}
