// The picture row of the output text window: which buttons a report gets and
// what a click pastes, with a recording picture source.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <utility>
#include <vector>

#include "grids/ui/fading_notice.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/picture_paste.h"
#include "reports/ui/output_text_window.h"

namespace quorv::output_text_pictures_test {
namespace {

// Checks which picture buttons the output text window shows and enables for a given text and job,
// and what a click does. The fixture registers a source that paints a plain blue image for three
// kinds of window, so no real plot window is needed. Each test sets up the job and state, has Open
// write a text to a file and load it in a new window, and then reads or clicks the buttons. The
// paint counter belongs to the fixture and is shared by reference with the sources, so it keeps
// counting from one source to the next.
class WhiteSource : public PastePictureSource {
 public:
  explicit WhiteSource(int& painted) : painted_(painted) {}
  QSize OwnSize() const override { return {400, 300}; }
  QImage Paint(const PictureRequest& r) override {
    ++painted_;
    QImage image(r.size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
  }
  void Close(QSize) override {}

 private:
  int& painted_;
};

class OutputTextPicturesTest : public ::testing::Test {
 protected:
  // The factories capture this fixture, which is why the destructor has to take them out of the
  // registry again. The job and state are left to each test, to be set before it calls Open.
  OutputTextPicturesTest() : store_(dir_.filePath("settings.ini")) {
    for (PictureWindow w : {PictureWindow::Geometry2D, PictureWindow::LoadResult2D,
                            PictureWindow::View3D})
      AppPictureSources().Register(w, [this](const Job&) {
        return std::make_unique<WhiteSource>(painted_);
      });
    state_.CalcReportInEditor = true;
  }
  ~OutputTextPicturesTest() override {
    for (PictureWindow w : {PictureWindow::Geometry2D, PictureWindow::LoadResult2D,
                            PictureWindow::View3D})
      AppPictureSources().Unregister(w);
    delete form_;
  }

  // Writes the text to the same file each time and opens it in a new window. An earlier window is
  // not deleted here: form_ is simply overwritten, so a test that opens twice deletes the first
  // one itself. The checks are EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  TEditForm* Open(const std::string& text) {
    const QString path = dir_.filePath("report.qvu");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text));
    file.close();
    EditFormServices services;
    services.ui = &ui_;
    services.state = &state_;
    services.job = &job_;
    services.isFrame2D = [this] { return job_.Is2D(); };
    services.openPictureOptions = [this](QWidget* owner, bool calculation) {
      optionsOpened_.emplace_back(owner, calculation);
    };
    form_ = new TEditForm(services);
    // The fixture deletes the window, so closing it must not.
    form_->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(form_->Open(path));
    return form_;
  }
  // The form is never shown in these tests, so isVisible() would be false for every button.
  // isVisibleTo() tells whether the button would appear once the form is shown.
  bool Shown(const char* b) const { return form_->Buttons.at(b)->isVisibleTo(form_); }
  bool Enabled(const char* b) const { return form_->Buttons.at(b)->isEnabled(); }

  QTemporaryDir dir_;
  ScopedSettingsStore store_;
  ScopedSettings settings_;
  ScopedLanguage language_{2};
  RecordingUserInterface ui_;
  ProgramState state_;
  Job job_;
  TEditForm* form_ = nullptr;
  int painted_ = 0;
  std::vector<std::pair<QWidget*, bool>> optionsOpened_;
};

std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

TEST_F(OutputTextPicturesTest, AnotherTextGetsOnlyTheNumericalButtons) {
  // With this false the window treats the text as another report than the calculation report, and
  // the numerical buttons come instead of the four checked below.
  state_.CalcReportInEditor = false;
  Open(Lines({Text(2752), "data"}));
  EXPECT_TRUE(Shown("SpeedButton14"));
  EXPECT_TRUE(Shown("BitBtn2"));
  for (const char* b : {"SpeedButton3", "SpeedButton5", "SpeedButton6", "SpeedButton7"})
    EXPECT_FALSE(Shown(b)) << b;
}

TEST_F(OutputTextPicturesTest, TheTextDecidesThePanels) {
  job_.FrameMode = FrameMode3D;
  job_.StaticCalculation3D = false;
  Open(Lines({Text(2752), Text(556), "modes"}));
  EXPECT_TRUE(Enabled("SpeedButton5"));
  EXPECT_FALSE(Enabled("SpeedButton4"));  // not a static 3D job
  EXPECT_FALSE(Enabled("SpeedButton3"));
  EXPECT_TRUE(Shown("SpeedButton12"));
  EXPECT_FALSE(Shown("SpeedButton7"));
  // Open overwrites form_ without deleting, and the destructor deletes only the last window.
  delete form_;

  job_.StaticCalculation3D = true;
  Open(Lines({Text(2752), Text(2450), "results"}));
  EXPECT_TRUE(Shown("SpeedButton7"));
  EXPECT_TRUE(Enabled("SpeedButton7"));
  EXPECT_FALSE(Shown("SpeedButton12"));
  EXPECT_FALSE(Enabled("SpeedButton8"));  // the force-kind chooser is not there
}

TEST_F(OutputTextPicturesTest, EachButtonPastesOnceAndTheClipboardStaysTheUsers) {
  QApplication::clipboard()->setText("the user's");
  AppSettings().SoundOnWarnings = true;
  // One load case with two nodal loads and no point loads, so besides the geometry there is a
  // single load picture to paste.
  job_.BaseCaseCount = 1;
  job_.NodalLoadCounts = {2};
  job_.PointLoadCounts = {0};
  Open(Lines({"Job", Text(2752), "nodes", Text(2817) + "1", Text(2818), "loads"}));
  ASSERT_TRUE(Enabled("SpeedButton5"));
  // Options: the plot options owned by this window, with the colour choice.
  ASSERT_TRUE(Enabled("BitBtn2"));
  form_->Buttons.at("BitBtn2")->click();
  ASSERT_EQ(optionsOpened_.size(), 1u);
  EXPECT_EQ(optionsOpened_[0].first, form_);
  // True stands for the calculation report, the report these tests open by default.
  EXPECT_TRUE(optionsOpened_[0].second);
  EXPECT_TRUE(state_.PlotColourChoice);
  form_->Buttons.at("SpeedButton5")->click();
  EXPECT_TRUE(VluchtigeInformatie.isNull());  // the geometry pastes without the notice
  // The button that has pasted is disabled, so a second click cannot paste the geometry again.
  EXPECT_EQ(painted_, 1);
  EXPECT_FALSE(Enabled("SpeedButton5"));
  EXPECT_TRUE(state_.PasteRunIdle);
  EXPECT_TRUE(state_.Display.DiagramBackgroundFill);
  // The picture starts the paragraph after the header.
  const QTextDocument& d = *form_->RichEdit1->document();
  // U+FFFC is the character Qt puts in the text for an image. "Job" is block 0 and the header
  // block 1, so the picture is the first character of block 2.
  EXPECT_EQ(d.findBlockByNumber(2).text().at(0), QChar(0xFFFC));

  form_->Buttons.at("SpeedButton6")->click();
  // The geometry was painted by the first click and the point load count is 0, so this run adds
  // one picture: 1 + 1 = 2.
  EXPECT_EQ(painted_, 2);  // only the nodal loads were left
  EXPECT_FALSE(Enabled("SpeedButton6"));
  EXPECT_FALSE(Enabled("BitBtn2"));
  // "All pictures" shows the fading notice, owned by this window, asking to wait.
  ASSERT_FALSE(VluchtigeInformatie.isNull());
  EXPECT_EQ(VluchtigeInformatie->parentWidget(), form_);
  EXPECT_EQ(VluchtigeInformatie->Label1->text().toStdString(), Text(4590));
  EXPECT_EQ(form_->RichEdit1->textCursor().position(), 0);
  // The text set at the start of the test is still there after both runs.
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's");
  // Beeps are counted only because SoundOnWarnings was switched on above. The two runs are the
  // single geometry button and the button for all pictures.
  EXPECT_EQ(ui_.beeps, 2);  // one a run
}

}  // namespace
}  // namespace quorv::output_text_pictures_test
