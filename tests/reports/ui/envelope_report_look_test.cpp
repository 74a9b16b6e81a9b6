// How the envelopes of the numerical output look in the output text window,
// in Dutch, English and German: the 2D file (steel beam, three cases, with
// its stress table) and the 3D file (forces, moments, stresses). Written
// only when QUORV_GRAB_DIR names a folder: the pictures are for the eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextEdit>
#include <QTemporaryDir>

#include <memory>

#include "../../diagrams/envelope_report_fixture.h"
#include "../../runcontrol/echo_test_support.h"
#include "diagrams/envelope_report.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "reports/ui/output_text_window.h"
#include "runcontrol/numerical_output.h"

namespace quorv::envelope_report_look_test {
namespace {

// Computes a steel beam in 2D and in 3D for each language, writes its numerical output to a file,
// opens that file in the text window and saves pictures at two window sizes and two places in the
// text. The language has to be set before the file is written, since the same numbered texts are
// looked up again afterwards to find those places. That makes 3 x 2 x 2 x 2 = 24 pictures.
TEST(EnvelopeReportLook, TheFilesInTheOutputTextWindow) {
  const QString folder = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  ScopedSettings settings;
  ScopedLanguage language;
  AppSettings().RtfOutput = true;
  AppSettings().ScientificFormat = false;
  QTemporaryDir dir;
  const InputEchoEnvironment env = echo_test::FixedEnvironment();
  const struct {
    const char* code;
    int offset;
  } languages[] = {{"nl", DutchResOffset}, {"en", EnglishResOffset}, {"de", GermanResOffset}};
  for (const auto& l : languages) {
    CurrentLanguage().LanguageResOffset = l.offset;
    for (const bool threeD : {false, true}) {
      // The same two names return for each language, so the form has to open a file before the
      // next round writes it again.
      const std::string name = dir.filePath(threeD ? "job3.qvs" : "job2.qvs").toStdString();
      RecordingUserInterface ui;
      NumericalOutputWriters writers;
      writers.EnvelopeReport = WriteEnvelopeReport;
      if (threeD) {
        MemberPageRun3D run(EnvelopeSteelBeam3D());
        ChooseCaseOneAndItsEnvelopes(run.state.Display);
        ASSERT_TRUE(WriteNumericalOutput(run.job, run.state, run.results, ui, name, 4, env, writers));
      } else {
        BeamEvaluationRun run(EnvelopeSteelBeam2D());
        // The 2D run has to be calculated here before its results can be written; the 3D run is
        // used as constructed.
        ASSERT_TRUE(run.Calculate());
        ChooseCaseOneAndItsEnvelopes(run.run.state.Display);
        ASSERT_TRUE(WriteNumericalOutput(run.run.job, run.run.state, run.run.state.results, ui,
                                         name, 4, env, writers));
      }
      // The form gets a user interface and a state of its own, apart from those of the run that
      // wrote the file.
      RecordingUserInterface formUi;
      ProgramState state;
      EditFormServices services;
      services.ui = &formUi;
      services.state = &state;
      TEditForm form(services);
      ASSERT_TRUE(form.Open(QString::fromStdString(name)));
      // From the envelopes' head, and from the stress table on.
      const int marks[2] = {1778, threeD ? 3311 : 1789};
      for (const QSize size : {QSize(1000, 900), QSize(640, 480)}) {
        form.resize(size);
        form.show();
        for (const int mark : marks) {
          QTextEdit* edit = form.RichEdit1;
          // The search starts at the top of the document and takes the first occurrence of the
          // text in the current language.
          const QTextCursor at = edit->document()->find(QString::fromStdString(Text(mark)));
          ASSERT_FALSE(at.isNull()) << mark;
          edit->setTextCursor(at);
          // Pending layout and scrolling have to be done before the scroll bar and the cursor
          // rectangle are read.
          QApplication::processEvents();
          QScrollBar* bar = edit->verticalScrollBar();
          // cursorRect is relative to the visible part, so its top is added to the scroll value;
          // the 4 leaves a small margin above the line. With the bar at 200 and the line at 150
          // the new value is 346.
          bar->setValue(bar->value() + edit->cursorRect().top() - 4);
          QApplication::processEvents();
          // Dimension, language, width and mark keep the names apart, as in
          // envelopes_2d_nl_1000_1778.png.
          form.grab().save(QDir(folder).filePath(QString("envelopes_%1_%2_%3_%4.png")
                                                     .arg(threeD ? "3d" : "2d")
                                                     .arg(l.code)
                                                     .arg(size.width())
                                                     .arg(mark)));
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorv::envelope_report_look_test
