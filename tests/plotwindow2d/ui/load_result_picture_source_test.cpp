// The 2D load and result window painting pictures for the output text: a
// beam-load run over a small report pastes one picture per loaded case,
// painted by a window that is never shown and is gone afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "../plot_load_fixtures.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "plotwindow2d/ui/load_result_picture_source_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/picture_paste.h"
#include "../../reports/ui/pasted_report_look.h"

#include <QTemporaryDir>

namespace quorv::plot_test::load_result_picture_source_test {
namespace {

std::vector<QImage> Pictures(const QTextDocument& d) {
  std::vector<QImage> out;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
      if (!f.isValid()) continue;
      out.push_back(d.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>());
    }
  return out;
}

int ColouredPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) ++n;
    }
  return n;
}

TEST(LoadResultPictureSource2D, BeamLoadsOfEachCaseArePaintedOffScreen) {
  ScopedLanguage english(2);
  ResetLoadResultSession();
  Job job = LoadedFrame({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}}, 3);
  AddPoint(job, 1, 1, 5.0, 10.0);
  AddDistributed(job, 3, 2, 3.0, 3.0);
  ProgramState state;
  RecordingUserInterface ui;
  RegisterLoadResultPictureSource2D(job, state, ui);

  QTextDocument d;
  std::string text;
  for (int n = 1; n <= 3; ++n)
    text += Text(2817) + std::to_string(n) + "\n" + Text(2819) + "\nloads\n";
  d.setPlainText(QString::fromStdString(text));
  PasteSettings settings;
  settings.vectorFormat = false;
  {
    PictureRun run(d, job, AppPictureSources(), settings, state);
    run.BeamLoads();
    EXPECT_EQ(run.PictureCount(), 2);  // case 2 has no beam loads
  }
  AppPictureSources().Unregister(PictureWindow::LoadResult2D);
  QApplication::processEvents();
  EXPECT_TRUE(loadResult2D.isNull());
  const std::vector<QImage> pictures = Pictures(d);
  ASSERT_EQ(pictures.size(), 2u);
  for (const QImage& p : pictures) {
    EXPECT_EQ(p.format(), QImage::Format_Indexed8);
    EXPECT_GT(p.width(), 300);
    EXPECT_LE(p.width(), 650);
    EXPECT_GT(ColouredPixels(p), 20);  // the loads are drawn in colour
  }
  EXPECT_NE(pictures[0], pictures[1]);  // each its own case
  if (const QByteArray dir = qgetenv("QUORV_GRAB_DIR"); !dir.isEmpty())
    pictures[0].save(QString::fromLocal8Bit(dir) + "/pasted_beam_loads_2d.png");
}

// With QUORV_GRAB_DIR set: a report with the pasted load pictures in the
// text window as a user sees it, saved, reopened and printed to PDF.
TEST(LoadResultPictureSource2D, LookAtAPastedReport) {
  const QByteArray grab = qgetenv("QUORV_GRAB_DIR");
  if (grab.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  for (const auto& [language, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    ScopedLanguage scoped(language);
    ResetLoadResultSession();
    QTemporaryDir dir;
    ScopedSettingsStore store(dir.filePath("settings.ini"));
    ScopedSettings settings;
    Job job = LoadedFrame({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}}, 2);
    AddPoint(job, 1, 1, 5.0, 10.0);
    AddDistributed(job, 2, 2, 3.0, 3.0);
    job.NodalLoadCounts = {0, 0};
    ProgramState state;
    RecordingUserInterface ui;
    RegisterLoadResultPictureSource2D(job, state, ui);
    std::string text = "Job\r\n";
    for (int n = 1; n <= 2; ++n)
      text += Text(2817) + std::to_string(n) + "\r\n" + Text(2819) + "\r\nloads of case " +
              std::to_string(n) + "\r\n\r\n";
    pasted_report_look::LookAtPastedReport(text, job, state, ui, "SpeedButton4",
                                           QString::fromLocal8Bit(grab) + "/", QString(tag) + "_2d");
    AppPictureSources().Unregister(PictureWindow::LoadResult2D);
  }
}

}  // namespace
}  // namespace quorv::plot_test::load_result_picture_source_test
