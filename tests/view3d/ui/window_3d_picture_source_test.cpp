// The 3D window and the 3D force-kind chooser painting pictures for the
// output text: over the report of a real calculation of a small building,
// the geometry (its beams blue), the support reactions and the moments are
// painted off screen, and afterwards no window is left, the camera was never
// written back and the flags of the text's pictures are clear again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine3d/building_frames_3d.h"
#include "engine3d/calculate_3d.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "render3d/ui/force_choice_picture_source_3d.h"
#include "render3d/ui/force_choice_window_3d.h"
#include "render3d/view_state_3d.h"
#include "reports/picture_paste.h"
#include "view3d/ui/window_3d.h"
#include "view3d/ui/window_3d_picture_source.h"
#include "../../reports/ui/pasted_report_look.h"

namespace quorv::window_3d_picture_source_test {
namespace {

int PixelsOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

TEST(Window3DPictureSource, GeometryReactionsAndMomentsOfARealReportArePaintedOffScreen) {
  QTemporaryDir dir;
  ScopedSettings settingsScope;
  AppSettings().RtfOutput = false;  // the report as plain text
  ScopedLanguage english(2);
  ScopedSettingsStore store(dir.filePath(QStringLiteral("config/quorv.ini")));
  Job job = BuildingFrame3D(1, 1, 1);
  ProgramState state;
  state.LogToProgressWindow = false;
  RecordingUserInterface ui;
  ResultStages3D stages;
  stages.ShowOutputFile = [](Job&, ProgramState&, UserInterface&, const std::string&) {};
  const std::string path = dir.filePath("Building.q3u").toStdString();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "ECHO\r\n";
  bool err = false;
  Calculate3D(job, state, ui, path, err, false, true, stages);
  ASSERT_FALSE(err);
  state.results.CalculatedJob = std::make_shared<Job>(job);
  std::ifstream in(path, std::ios::binary);
  const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_NE(report.find(Text(2497).substr(3, 20)), std::string::npos) << "no reactions in the report";

  View3DState& view = AppView3DState();
  view = View3DState{};
  const TPlotLayout3D layout = job.PlotLayout3D;
  RegisterWindow3DPictureSource(job, state, ui);
  RegisterForceChoicePictureSource3D(job, state, ui);
  QTextDocument d;
  d.setPlainText(QString::fromLatin1("Job\r\n" + QByteArray::fromStdString(Text(2752)) +
                                     "\r\nnodes\r\n" + QByteArray::fromStdString(report)));
  PasteSettings settings;
  settings.vectorFormat = false;
  int geometry = 0, reactions = 0, all = 0;
  {
    PictureRun run(d, job, AppPictureSources(), settings, state);
    run.Geometry();
    geometry = run.PictureCount();
    run.Reactions();
    reactions = run.PictureCount() - geometry;
    EXPECT_TRUE(forceChoice3D.isNull());  // the chooser goes after its kind
    run.Moments();
    all = run.PictureCount();
  }
  AppPictureSources().Unregister(PictureWindow::View3D);
  AppPictureSources().Unregister(PictureWindow::ForceKind3D);
  QApplication::processEvents();
  EXPECT_EQ(geometry, 1);
  EXPECT_GE(reactions, job.BaseCaseCount);
  EXPECT_GE(all, geometry + reactions + 3 * job.BaseCaseCount);  // three moment kinds
  EXPECT_TRUE(PlotGeometrie3D.isNull());
  EXPECT_TRUE(forceChoice3D.isNull());
  EXPECT_FALSE(view.ForceTypeWindowOpen);
  EXPECT_FALSE(view.PlotForTextInsert);
  EXPECT_TRUE(view.CameraWriteBackOn);
  EXPECT_FALSE(state.Display.EnvelopesChosen);
  EXPECT_EQ(job.PlotLayout3D.Zoom, layout.Zoom);

  const std::vector<QImage> pictures = pasted_report_look::DocumentPictures(d);
  ASSERT_EQ(pictures.size(), static_cast<std::size_t>(all));
  const QImage& frame = pictures.front();
  EXPECT_EQ(frame.format(), QImage::Format_Indexed8);
  EXPECT_LE(frame.width(), 800);  // the picture box of a window of 800 x 550
  EXPECT_LE(frame.height(), 550);
  EXPECT_GT(frame.width(), 400);
  EXPECT_GT(PixelsOf(frame, qRgb(0, 0, 255)), 50);  // the beams in blue
  bool differ = false;
  for (std::size_t k = 1; k < pictures.size(); ++k) differ = differ || pictures[k] != frame;
  EXPECT_TRUE(differ) << "the result pictures show more than the geometry";
  if (const QByteArray grab = qgetenv("QUORV_GRAB_DIR"); !grab.isEmpty())
    for (std::size_t k = 0; k < pictures.size(); ++k)
      pictures[k].save(QString::fromLocal8Bit(grab) + QString("/pasted_3d_%1.png").arg(k));
}

// With QUORV_GRAB_DIR set: the geometry of the building pasted into a report
// in the text window, in each language, saved, reopened and printed to PDF.
TEST(Window3DPictureSource, LookAtAPastedReport) {
  const QByteArray grab = qgetenv("QUORV_GRAB_DIR");
  if (grab.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR not set";
  for (const auto& [language, tag] : {std::pair{1, "nl"}, std::pair{2, "en"}, std::pair{3, "de"}}) {
    ScopedLanguage scoped(language);
    QTemporaryDir dir;
    ScopedSettingsStore store(dir.filePath("settings.ini"));
    ScopedSettings settings;
    AppView3DState() = View3DState{};
    Job job = BuildingFrame3D(2, 1, 2);
    ProgramState state;
    RecordingUserInterface ui;
    RegisterWindow3DPictureSource(job, state, ui);
    const std::string text = "Job\r\n" + Text(2752) + "\r\nnodes and beams of the building\r\n\r\n";
    pasted_report_look::LookAtPastedReport(text, job, state, ui, "SpeedButton5",
                                           QString::fromLocal8Bit(grab) + "/", QString(tag) + "_3d");
    AppPictureSources().Unregister(PictureWindow::View3D);
  }
}

}  // namespace
}  // namespace quorv::window_3d_picture_source_test
