// The per-beam and envelope plots pasted into a numerical output: a steel
// beam calculated, its numerical output written with case 1 per beam and the
// envelopes of its three cases, opened in the output text window and the
// numerical picture button clicked. The per-beam window and the envelope
// window paint off screen, every page once, and are gone afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "../../diagrams/envelope_report_fixture.h"
#include "../../runcontrol/echo_test_support.h"
#include "beamplot2d/ui/per_beam_options_window.h"
#include "beamplot2d/ui/per_beam_picture_source.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "diagrams/envelope_report.h"
#include "diagrams/ui/envelope_picture_source.h"
#include "diagrams/ui/envelope_window.h"
#include "host/window_host.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "pasted_report_look.h"
#include "reports/picture_paste.h"
#include "reports/ui/output_text_window.h"
#include "runcontrol/numerical_output.h"

namespace quorv::numerical_pictures_test {
namespace {

// Runs the numerical picture button of the output text window from a calculated beam through to
// the images in the document. The fixture calculates the beam, writes its output file and
// registers the two picture sources. The first test then counts the pages the plot windows offer,
// opens the file in the text window, clicks the button and compares the pasted images with that
// count, in number, format and place. The sources hold on to the fixture's job, state and user
// interface, so they are unregistered before those members go. The second test writes the same
// output in three languages for viewing by eye and is skipped unless its environment variable is
// set.
int NonWhite(const QImage& image) {
  int n = 0;
  // QImage::pixel() resolves the colour table of an indexed image, so the count also holds for the
  // Format_Indexed8 pictures that are pasted.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

class NumericalPictures : public ::testing::Test {
 protected:
  NumericalPictures() : store_(dir_.filePath("settings.ini")), run_(EnvelopeSteelBeam2D()) {
    AppSettings().RtfOutput = true;
    AppSettings().ScientificFormat = false;
    AppSettings().SoundOnWarnings = false;
    // EXPECT and not ASSERT, since ASSERT returns from the function and a constructor does not
    // allow that. After a failure here the test body still runs.
    EXPECT_TRUE(run_.Calculate());
    // The results get their own copy of the job as it was calculated, made before the output is
    // written from them.
    state().results.CalculatedJob = std::make_shared<Job>(job());
    ChooseCaseOneAndItsEnvelopes(state().Display);
    NumericalOutputWriters writers;
    writers.EnvelopeReport = WriteEnvelopeReport;
    file_ = dir_.filePath("beam.qvs").toStdString();
    EXPECT_TRUE(WriteNumericalOutput(job(), state(), state().results, ui_, file_, 4,
                                     echo_test::FixedEnvironment(), writers));
    RegisterPerBeamPictureSource(job(), state(), ui_);
    RegisterEnvelopePictureSource(job(), state(), ui_);
  }
  // The picture sources were registered with references to this fixture's job, state and user
  // interface. Left in the application-wide registry they would refer to destroyed objects in the
  // next test. The options window may not exist, and deleting a null pointer does nothing.
  ~NumericalPictures() override {
    AppPictureSources().Unregister(PictureWindow::PerBeam);
    AppPictureSources().Unregister(PictureWindow::Envelope);
    delete perBeamPlotOptions.data();
  }
  Job& job() { return run_.run.job; }
  ProgramState& state() { return run_.run.state; }

  // The order of the members matters: the settings store is built from a path in dir_, so dir_
  // comes first and is destroyed last, after the store that uses a file in it.
  QTemporaryDir dir_;
  ScopedSettingsStore store_;
  ScopedSettings settings_;
  ScopedLanguage language_{2};
  BeamEvaluationRun run_;
  RecordingUserInterface ui_;
  std::string file_;
};

TEST_F(NumericalPictures, EveryPageOfTheBeamAndOfItsEnvelopesIsPasted) {
  // The pages the two windows offer for the beam.
  int perBeamPages = 0, envelopePages = 0;
  {
    PerBeamWindowServices s;
    s.job = &job();
    s.state = &state();
    s.ui = &ui_;
    // WA_DontShowOnScreen lets the windows lay out and count their pages without appearing on the
    // desktop. The envelope window below gets the same function.
    s.placeChild = [](QWidget* w) { w->setAttribute(Qt::WA_DontShowOnScreen); };
    std::unique_ptr<PerBeamPlotWindow> w(OpenPerBeamWindow2D(s));
    perBeamPages = w->TabSet2()->count();
    EnvelopeWindowServices e;
    e.job = &job();
    e.state = &state();
    e.ui = &ui_;
    e.placeChild = s.placeChild;
    std::unique_ptr<EnvelopeWindow> envelopes(OpenEnvelopeWindow(e));
    envelopePages = envelopes->TabSet2()->count();
  }
  // With fewer than two pages in a window, the test would not show that the button goes through
  // the pages and does not stop at the first.
  ASSERT_GE(perBeamPages, 2);
  ASSERT_GE(envelopePages, 2);

  // The flag is set here only to be found cleared after the paste. PasteRunIdle works the other
  // way round: it starts true and has to be true again at the end.
  AppWindowCommandFlags().CombinationBeamMode = true;
  state().CalcReportInEditor = false;
  state().PasteRunIdle = true;
  EditFormServices services;
  services.ui = &ui_;
  services.state = &state();
  services.job = &job();
  std::vector<bool> opened;
  services.openPictureOptions = [&opened](QWidget*, bool calculation) {
    opened.push_back(calculation);
  };
  TEditForm form(services);
  // The form lives on the stack, so Qt must not delete it when it closes.
  form.setAttribute(Qt::WA_DeleteOnClose, false);
  ASSERT_TRUE(form.Open(QString::fromStdString(file_)));
  QToolButton* numerical = form.Buttons.at("SpeedButton14");
  ASSERT_TRUE(numerical->isVisibleTo(&form));
  ASSERT_TRUE(numerical->isEnabled());
  ASSERT_TRUE(form.Buttons.at("BitBtn2")->isEnabled());
  // The options button is tried before the paste, because it is disabled once the pictures are in.
  form.Buttons.at("BitBtn2")->click();
  EXPECT_EQ(opened, std::vector<bool>{false});  // the numerical output's options
  numerical->click();
  QApplication::processEvents();

  const std::vector<QImage> pictures =
      pasted_report_look::DocumentPictures(*form.RichEdit1->document());
  // One picture for each page counted above: with 3 per-beam and 2 envelope pages, say, exactly 5
  // images. ASSERT, because the checks on the order below rely on this number.
  ASSERT_EQ(pictures.size(), static_cast<std::size_t>(perBeamPages + envelopePages));
  for (const QImage& p : pictures) {
    EXPECT_EQ(p.format(), QImage::Format_Indexed8);
    EXPECT_LE(p.width(), 520);  // the window of the vector setting's paste size
    // A page pasted before it was painted would be blank and give 0 here.
    EXPECT_GT(NonWhite(p), 500);
  }
  // Each page is its own picture.
  for (std::size_t k = 1; k < pictures.size(); ++k) EXPECT_NE(pictures[k], pictures[k - 1]) << k;
  // The windows opened for counting were destroyed at the end of their block, so a window still
  // found here would be one the paste run left open.
  EXPECT_TRUE(perBeamPlot.isNull());
  EXPECT_TRUE(envelopeWindow.isNull());
  EXPECT_FALSE(numerical->isEnabled());
  EXPECT_FALSE(form.Buttons.at("BitBtn2")->isEnabled());
  EXPECT_FALSE(AppWindowCommandFlags().CombinationBeamMode);
  EXPECT_TRUE(state().PasteRunIdle);
  EXPECT_TRUE(state().Display.DiagramBackgroundFill);
  EXPECT_EQ(form.RichEdit1->textCursor().position(), 0);

  // The first per-beam page follows the force heading, the envelope pages
  // stand before their table.
  const QTextDocument& d = *form.RichEdit1->document();
  const QTextCursor heading = d.find(QString::fromStdString(Text(1656)));
  ASSERT_FALSE(heading.isNull());
  const QTextCursor table = d.find(QString::fromStdString(Text(1784)));
  ASSERT_FALSE(table.isNull());
  std::vector<int> at;
  // An image takes one character in the document, and neighbouring characters of the same format
  // form one fragment. Counting by the fragment's length therefore finds each image, also where
  // several share a fragment.
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        for (int k = 0; k < it.fragment().length(); ++k) at.push_back(it.fragment().position() + k);
  ASSERT_EQ(at.size(), pictures.size());
  EXPECT_EQ(at.front(), heading.selectionEnd());
  // One character stands between the last image and the table heading. If the heading starts at
  // position 900, the last image is at 898, and 898 + 1 equals 900 - 1.
  EXPECT_EQ(at.back() + 1, table.selectionStart() - 1);
}

// With QUORV_GRAB_DIR set: the numerical output with its pasted plots in the
// text window, saved, reopened and printed to PDF, in the three languages.
TEST_F(NumericalPictures, LookAtThePastedNumericalOutput) {
  const QByteArray grab = qgetenv("QUORV_GRAB_DIR");
  if (grab.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  // The texts are taken from the current language while the output is written, so the file is
  // written again for each language, over the previous one. The beam itself is not calculated
  // again.
  for (const auto& [language, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    ScopedLanguage scoped(language);
    NumericalOutputWriters writers;
    writers.EnvelopeReport = WriteEnvelopeReport;
    ASSERT_TRUE(WriteNumericalOutput(job(), state(), state().results, ui_, file_, 4,
                                     echo_test::FixedEnvironment(), writers));
    QFile in(QString::fromStdString(file_));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const std::string text = in.readAll().toStdString();
    pasted_report_look::LookAtPastedReport(text, job(), state(), ui_, "SpeedButton14",
                                           QString::fromLocal8Bit(grab) + "/",
                                           QString(tag) + "_numerical_2d", false);
  }
}

}  // namespace
}  // namespace quorv::numerical_pictures_test
