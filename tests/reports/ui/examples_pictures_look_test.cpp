// Not a check of numbers: the examples calculated as the program does, their
// output text opened in the output text window and every picture pasted,
// then their numerical output with its per-beam and envelope plots. With
// QUORV_GRAB_DIR set the windows are grabbed, the texts saved, reopened and
// printed to PDF there, in the three languages, for looking at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "../../runcontrol/echo_test_support.h"
#include "beamplot2d/ui/per_beam_picture_source.h"
#include "design/point_checks_2d.h"
#include "diagrams/envelope_report.h"
#include "diagrams/ui/envelope_picture_source.h"
#include "draw2d/ui/geometry_picture_source_2d.h"
#include "dynamics/wall_mesher.h"
#include "jobfile/job_file_2d.h"
#include "jobfile/job_file_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "pasted_report_look.h"
#include "plotwindow2d/frame_result_paint_2d.h"
#include "plotwindow2d/shape_plot_paint_2d.h"
#include "plotwindow2d/ui/load_result_picture_source_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/result_kind_picture_source_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"
#include "render3d/ui/force_choice_picture_source_3d.h"
#include "render3d/view_state_3d.h"
#include "reports/picture_paste.h"
#include "runcontrol/calculate_command.h"
#include "runcontrol/error_message_sink.h"
#include "runcontrol/input_check.h"
#include "runcontrol/numerical_output.h"
#include "runcontrol/numerical_report_2d.h"
#include "runcontrol/run_sequence.h"
#include "view3d/ui/window_3d_picture_source.h"

namespace quorv::examples_pictures_look_test {
namespace {

// Carries two example jobs, in each language, from a copied job file through reading, input check
// and calculation to pictures pasted into their report and their numerical output. The order
// matters: the picture sources are registered once there are results, the pasted reports are
// looked at next, and the sources are unregistered while the job, state and ui they were given
// still exist. Each round builds its own folder, settings, job and state, so no round needs
// another. QuietSink drops the messages that the check and the calculation add.
class QuietSink : public ErrorMessageSink {
 public:
  void AddErrorMessage(const std::string&) override {}
};

std::string ExampleFile(const char* name) {
  // cleanPath folds the ".." parts: with test data in /a/b/c/d the examples are looked for in
  // /a/examples.
  return QDir::cleanPath(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/") +
                         QString::fromUtf8(name))
      .toStdString();
}

std::string FileText(const std::string& name) {
  QFile in(QString::fromStdString(name));
  // A file that cannot be opened reads as empty text, which the test's check of the report then
  // turns into a failure.
  if (!in.open(QIODevice::ReadOnly)) return {};
  return in.readAll().toStdString();
}

// Case 1 and every combination per beam for beams 1 and 2, and the
// envelopes over every base case and combination.
void ChooseNumericalOutput(const Job& job, JobDisplayState& d) {
  d.OutputBaseCases = true;
  // A range lists numbers counted from 1, while the Last field beside it is the index of its final
  // entry: {1} goes with 0, {1, 2} with 1.
  d.OutputBaseCaseRange = {1};
  d.OutputBaseCaseLast = 0;
  d.OutputCombinations = job.CombinationCount > 0;
  d.OutputCombinationRange = {1};
  d.OutputCombinationLast = 0;
  // One base case has nothing to envelop, so at least two are needed.
  d.OutputEnvelopesBaseCases = job.BaseCaseCount > 1;
  d.OutputEnvelopeBaseCaseRange.clear();
  for (int c = 1; c <= job.BaseCaseCount; ++c) d.OutputEnvelopeBaseCaseRange.push_back(c);
  // Three base cases give the range {1, 2, 3} and Last 2.
  d.OutputEnvelopeBaseCaseLast = job.BaseCaseCount - 1;
  d.OutputEnvelopesCombinations = job.CombinationCount > 0;
  d.OutputEnvelopeCombinationRange.clear();
  for (int c = 1; c <= job.CombinationCount; ++c) d.OutputEnvelopeCombinationRange.push_back(c);
  // Without combinations this is -1 beside an empty range, and the flag above is off.
  d.OutputEnvelopeCombinationLast = job.CombinationCount - 1;
  d.OutputBeamRange = {1, 2};
  d.OutputBeamLast = 1;
}

TEST(ExamplesPicturesLook, EveryPictureOfTheExamplesInTheirTexts) {
  const QByteArray grab = qgetenv("QUORV_GRAB_DIR");
  if (grab.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  const QString out = QString::fromLocal8Bit(grab) + "/";
  // Static because its address goes into the registration below, which is not taken back when the
  // test ends.
  static DesignPointChecks2D checks;
  RegisterShapePlots2D();
  RegisterFrameResultPlot2D(
      [] {
        // The choice is read from the options window at the time of the call. With no such window
        // open, Kind keeps its default.
        FrameResultChoice c;
        c.OptionsOpen = !resultOptions2D.isNull();
        if (resultOptions2D) c.Kind = resultOptions2D->ChosenKind();
        return c;
      },
      &checks);
  // The number selects the language; the tag only goes into the names of the output.
  for (const auto& [language, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    for (const char* example : {"portal-frame.qvi", "space-frame.q3i"}) {
      ScopedLanguage scoped(language);
      QTemporaryDir dir;
      // Declared after the folder and therefore destroyed before it, so the store is gone by the
      // time its file is deleted.
      ScopedSettingsStore store(dir.filePath("settings.ini"));
      ScopedSettings settings;
      AppSettings().RtfOutput = true;
      AppSettings().ScientificFormat = false;
      AppSettings().SoundOnWarnings = false;
      // The 3D view and the load result session outlive a round, so both are put back to their
      // start here; otherwise one example's view could show in the pictures of the next.
      AppView3DState() = View3DState{};
      ResetLoadResultSession();
      const std::string source = ExampleFile(example);
      const std::string jobFile = dir.filePath(QString::fromUtf8(example)).toStdString();
      // The run works on a copy, which leaves the example itself alone. QFile::copy refuses to
      // overwrite, but the folder is new in each round.
      ASSERT_TRUE(QFile::copy(QString::fromStdString(source), QString::fromStdString(jobFile)));
      const bool is2D = QString::fromUtf8(example).endsWith(".qvi");
      Job job;
      ProgramState state;
      state.LogToProgressWindow = false;
      RecordingUserInterface ui;
      // The 2D reader reports failure through a flag passed in, the 3D reader through its result.
      if (is2D) {
        bool failed = false;
        ReadJob2D(jobFile, job, state, ui, failed, ProgramWallMesher());
        ASSERT_FALSE(failed);
      } else {
        ASSERT_FALSE(ReadJob3D(jobFile, job, state, ui, AppSettingsStore()).Failed);
      }
      state.JobFileName = jobFile;
      state.OutputFileName = dir.filePath(is2D ? "job.qvu" : "job.q3u").toStdString();
      QuietSink sink;
      // The check returns true when the input has to stop the run, so false is the good outcome.
      ASSERT_FALSE(is2D ? CheckInput2D(job, state, ui, sink) : CheckInput3D(job, state, ui, sink));
      StartDialogFields fields = WindowlessStartOptions(job, state);
      EngineRunServices run(sink);
      // An empty hook, so that the end of the calculation opens no window; the test reads the
      // output file itself.
      run.Stages2D.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
      run.Stages3D.ShowOutputFile = run.Stages2D.ShowOutputFile;
      ASSERT_EQ(RunCalculation(job, state, ui, run, fields).End, RunEnd::Completed) << example;
      // The numerical output below dereferences CalculatedJob, so a copy of the job fills it if
      // the run left it empty.
      if (!state.results.CalculatedJob) state.results.CalculatedJob = std::make_shared<Job>(job);
      const std::string report = FileText(state.OutputFileName);
      ASSERT_FALSE(report.empty());

      if (is2D) {
        RegisterGeometryPictureSource2D(job, state, ui);
        RegisterLoadResultPictureSource2D(job, state, ui);
        RegisterResultKindPictureSource2D(job, state, ui);
      } else {
        RegisterWindow3DPictureSource(job, state, ui);
        RegisterForceChoicePictureSource3D(job, state, ui);
      }
      RegisterPerBeamPictureSource(job, state, ui);
      RegisterEnvelopePictureSource(job, state, ui);
      // Gives for instance nl_2d_example, with _numerical added for the second look so that the
      // two sets have different names.
      const QString kind = QString(tag) + (is2D ? "_2d_example" : "_3d_example");
      pasted_report_look::LookAtPastedReport(report, job, state, ui, "SpeedButton6", out, kind);

      // The counts come from the calculated job, the same one the writer is given, so the ranges
      // fit its cases and combinations.
      ChooseNumericalOutput(*state.results.CalculatedJob, state.Display);
      NumericalOutputWriters writers;
      writers.EnvelopeReport = WriteEnvelopeReport;
      const std::string numerical = dir.filePath("job.qvs").toStdString();
      ASSERT_TRUE(WriteNumericalOutput(*state.results.CalculatedJob, state, state.results, ui,
                                       numerical, 4, echo_test::FixedEnvironment(), writers));
      pasted_report_look::LookAtPastedReport(FileText(numerical), job, state, ui, "SpeedButton14",
                                             out, kind + "_numerical", false);
      // The sources were registered with this round's job, state and ui, which disappear at the
      // closing brace. The list holds both the 2D and the 3D windows, so one loop serves either
      // example.
      for (PictureWindow w :
           {PictureWindow::Geometry2D, PictureWindow::LoadResult2D, PictureWindow::ResultKind2D,
            PictureWindow::View3D, PictureWindow::ForceKind3D, PictureWindow::PerBeam,
            PictureWindow::Envelope})
        AppPictureSources().Unregister(w);
    }
  }
}

}  // namespace
}  // namespace quorv::examples_pictures_look_test
