// The 2D result-kind window as the kind chooser of the output text's result
// pictures: over the report of a real calculation, the support-reaction and
// moment runs paint each picture with the kind the chooser holds, and leave
// neither window open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <memory>
#include <set>
#include <vector>

#include "../../engine2d/report_run_2d.h"
#include "../../reports/ui/pasted_report_look.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "plotwindow2d/frame_result_paint_2d.h"
#include "plotwindow2d/ui/load_result_picture_source_2d.h"
#include "plotwindow2d/ui/load_result_window_2d.h"
#include "plotwindow2d/ui/result_kind_picture_source_2d.h"
#include "plotwindow2d/ui/result_options_window_2d.h"
#include "reports/picture_paste.h"

namespace quorv::result_kind_picture_source_test {
namespace {

Job TwoCaseBeam() {
  FrameBuilder2D f(2);
  f.Node(0, 0), f.Node(6, 0), f.Node(12, 0);
  f.Beam(1, 2), f.Beam(2, 3);
  f.Pin(1), f.Support(2, 1.1e28, 0.0, 1.1e28), f.Support(3, 1.1e28, 0.0, 1.1e28);
  f.DistributedLoad(1, 1, 5.0, 5.0, 270.0);
  f.DistributedLoad(2, 2, 8.0, 8.0, 270.0);
  return f.Build();
}

TEST(ResultKindPictureSource2D, ReactionAndMomentPicturesTakeTheKindOfTheChooser) {
  ScopedLanguage english(2);
  ScopedSettings plainText;
  AppSettings().RtfOutput = false;  // the report as plain text, headers whole
  ResetLoadResultSession();
  ReportRun2D calculation(TwoCaseBeam(), "result_kind_pictures.out");
  ASSERT_TRUE(calculation.Run());
  Job& job = calculation.job;
  ProgramState& state = calculation.state;
  state.results.CalculatedJob = std::make_shared<Job>(job);
  // The whole-frame plot reads its kind from the open chooser, as in the program.
  std::set<FrameResultKind> seen;
  RegisterFrameResultPlot2D(
      [&seen] {
        FrameResultChoice c;
        c.OptionsOpen = !resultOptions2D.isNull();
        if (resultOptions2D) seen.insert(c.Kind = resultOptions2D->ChosenKind());
        return c;
      },
      nullptr);
  RecordingUserInterface ui;
  RegisterLoadResultPictureSource2D(job, state, ui);
  RegisterResultKindPictureSource2D(job, state, ui);

  QTextDocument d;
  d.setPlainText(QString::fromLatin1(QByteArray::fromStdString(calculation.Report())));
  PasteSettings settings;
  settings.vectorFormat = false;
  int reactions = 0;
  {
    PictureRun run(d, job, AppPictureSources(), settings, state);
    run.Reactions();
    reactions = run.PictureCount();
    EXPECT_EQ(seen, std::set<FrameResultKind>{FrameResultKind::SupportReactions});
    EXPECT_TRUE(resultOptions2D.isNull());  // closed after the kind's passes
    seen.clear();
    run.Moments();
    EXPECT_EQ(seen, std::set<FrameResultKind>{FrameResultKind::Moments});
    EXPECT_GE(reactions, 2);  // one a base case
    EXPECT_GE(run.PictureCount(), reactions + 2);
  }
  AppPictureSources().Unregister(PictureWindow::LoadResult2D);
  AppPictureSources().Unregister(PictureWindow::ResultKind2D);
  AppPlotKindHooks().ResultPlot = nullptr;
  QApplication::processEvents();
  EXPECT_TRUE(resultOptions2D.isNull());
  EXPECT_TRUE(loadResult2D.isNull());
  EXPECT_FALSE(state.Display.EnvelopesChosen);
  EXPECT_FALSE(state.Display.SupportReactionsChosen);
  const std::vector<QImage> pictures = pasted_report_look::DocumentPictures(d);
  ASSERT_GE(pictures.size(), static_cast<std::size_t>(reactions + 2));
  // The first reaction picture and the first moment picture (the pictures
  // stand in the text's order: reactions come after the forces there).
  bool differ = false;
  for (const QImage& p : pictures) differ = differ || p != pictures.front();
  EXPECT_TRUE(differ);
  if (const QByteArray dir = qgetenv("QUORV_GRAB_DIR"); !dir.isEmpty())
    for (std::size_t k = 0; k < pictures.size(); ++k)
      pictures[k].save(QString::fromLocal8Bit(dir) + QString("/pasted_results_2d_%1.png").arg(k));
}

}  // namespace
}  // namespace quorv::result_kind_picture_source_test
