/*
 * Tests the preview panel directly and the open and save dialogs by running them on real files in
 * a temporary folder. A dialog blocks its caller, so a test first hands its actions to Drive and
 * then calls ChooseOpenFile or ChooseSaveFile; the actions run inside that call, and the results
 * are compared after it returns. The fixture keeps Qt's dialog history out of the user's
 * configuration and closes a dialog that nobody answers. Messages go to a recorder, whose empty
 * event list shows that no message was given.
 */
#include "model/ui/qt_file_chooser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"

namespace quorv::qt_file_chooser_test {
namespace {

// A small SVG of `width` x `height` filled with `color`.
QByteArray Svg(int width, int height, const char* color) {
  // Each arg call fills every occurrence of the lowest marker left, so the width lands in three
  // places and the height in three. The view box equals the size, which makes the rectangle cover
  // the whole picture.
  return QStringLiteral(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
             "viewBox=\"0 0 %1 %2\"><rect width=\"%1\" height=\"%2\" fill=\"%3\"/></svg>")
      .arg(width)
      .arg(height)
      .arg(QLatin1String(color))
      .toUtf8();
}

// Runs the event loop until `done` holds or `ms` milliseconds have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
  // A condition that already holds returns at once, without entering an event loop.
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // Polling inside a running loop lets the dialog's file model go on delivering its entries
    // between the checks.
    if (done()) loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  poll.start(10);
  loop.exec();
  // The loop ends either because the condition held or because the time was up; asking once more
  // tells which.
  return done();
}

// The names the dialog's file list shows for its current folder.
QStringList ListedNames(QFileDialog& dialog) {
  QStringList names;
  // This is the object name Qt gives the list in its own dialog. If it is not found the result is
  // an empty list, which makes the caller's comparison fail instead of crashing.
  auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (!list || !list->model()) return names;
  // The file system model holds a whole tree, so the rows are counted below the folder that the
  // view shows.
  const QModelIndex root = list->rootIndex();
  for (int row = 0; row < list->model()->rowCount(root); ++row)
    names << list->model()->index(row, 0, root).data().toString();
  return names;
}

// Label and pattern alternate between the bars. Filter numbers count from 1, so number 2 is the 3D
// pair and the dialog shows it as "3D jobs (*.q3i)".
const std::string kJobFilter = "2D jobs|*.qvi|3D jobs|*.q3i";

// Gives each test its own job folder and settings folder, a message recorder and a watchdog. The
// watchdog can act while a test is blocked in a dialog, because the dialog's own event loop
// delivers timer events.
class QtFileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(config.isValid());
    // Qt's own dialogs keep their history in the user's configuration.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, config.path());
    AppSettings().SoundOnWarnings = true;
    // Nothing here may wait for a person: a dialog or question still open
    // after a while is closed and the test fails.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
      stuck = true;
      // Modal windows can be stacked, such as a question above a file dialog, so they are closed
      // from the top down until none is left.
      while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
        else
          modal->close();
        // A window that refuses to close would come back as the active one forever; this ends the
        // loop.
        if (QApplication::activeModalWidget() == modal) break;
      }
    });
    watchdog.start(20000);
  }
  void TearDown() override {
    EXPECT_FALSE(stuck) << "a dialog waited for an answer";
    // QSettings::setPath changes the whole process, and the temporary folder disappears with the
    // fixture, so later tests must not be left pointing at it.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, home);
  }

  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A failing ASSERT leaves only this helper: the test is marked as failed but carries on. The
    // file is flushed and closed when it goes out of scope.
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Drives the dialog, once its event loop runs, with `drive`.
  void Drive(QtFileChooser& chooser, std::function<void(QFileDialog&)> drive) {
    // The hook is called before the dialog's loop runs, so the actions are queued with a zero
    // timer and start once the loop does. They are held by value because the timer fires after the
    // hook has returned. With the dialog as context, the call is dropped if the dialog is
    // destroyed first.
    chooser.beforeRun = [drive = std::move(drive)](QFileDialog& dialog) {
      QTimer::singleShot(0, &dialog, [&dialog, drive] { drive(dialog); });
    };
  }

  ScopedSettings settings;
  QTemporaryDir dir;
  QTemporaryDir config;
  RecordingUserInterface ui;
  QTimer watchdog;
  bool stuck = false;
};

// ---- The preview panel -----------------------------------------------------

TEST_F(QtFileChooserTest, PreviewShowsThePictureOfTheDialogsFilterScaledInProportion) {
  // A wide red picture for 2D and a tall blue one for 3D: the pixels tell
  // which was drawn and that neither was stretched to the panel.
  Write("Hall.qvi", "job");
  // The picture's name is the job's name without extension plus 2 or 3: filter 1 looks for
  // Hall2.svg and filter 2 for Hall3.svg.
  Write("Hall2.svg", Svg(400, 100, "#ff0000"));
  Write("Hall3.svg", Svg(100, 400, "#0000ff"));
  struct Case {
    int filterIndex;
    const char* picture;
    QRgb color;
    bool wide;
  };
  for (const Case& c : {Case{1, "Hall2.svg", qRgb(255, 0, 0), true},
                        Case{2, "Hall3.svg", qRgb(0, 0, 255), false}}) {
    SCOPED_TRACE(c.picture);
    TFormBitmapOPenFile panel;
    EXPECT_EQ(panel.objectName(), "FormBitmapOPenFile");
    EXPECT_EQ(panel.Panel1->text().toStdString(), Text(16));
    panel.ShowPictureOf(Path("Hall.qvi"), c.filterIndex, ui);
    EXPECT_TRUE(panel.PictureShown());
    EXPECT_TRUE(panel.Label1->isHidden());
    EXPECT_EQ(panel.PictureFile(), Path(c.picture));
    const QImage image = panel.Image1->pixmap().toImage();
    // The pixel positions below assume that the image fills the label, margins included.
    ASSERT_EQ(image.size(), panel.Image1->size());
    const int w = image.width(), h = image.height();
    EXPECT_EQ(image.pixel(w / 2, h / 2), c.color);
    // Kept in proportion: the margins across the short side stay white.
    const QPoint margin = c.wide ? QPoint(w / 2, 2) : QPoint(2, h / 2);
    // The 400 by 100 picture scaled to the panel's width leaves bands above and below it, so a
    // point 2 pixels from the top is margin. For the 100 by 400 picture the bands are left and
    // right. A stretched picture would put its colour there.
    EXPECT_EQ(image.pixel(margin), qRgb(255, 255, 255));
  }
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(QtFileChooserTest, PreviewWithoutPictureShowsNoPreviewAvailable) {
  Write("Hall.qvi", "job");
  Write("Hall2.svg", Svg(40, 40, "#00ff00"));
  Write("Shed.qvi", "job");  // saved without a picture
  TFormBitmapOPenFile panel;
  // Shows a picture first, so that the loop below has something to clear.
  panel.ShowPictureOf(Path("Hall.qvi"), 1, ui);
  ASSERT_TRUE(panel.PictureShown());
  // The next highlight must not leave the previous job's picture standing.
  for (const QString& file : {Path("Shed.qvi"), QString(), Path("Hall.qvi")}) {
    SCOPED_TRACE(file.toStdString());
    // Three ways to have no picture: a job saved without one, no file at all, and Hall.qvi under
    // filter 2, for which there is no Hall3.svg.
    panel.ShowPictureOf(file, file.isEmpty() ? 1 : 2, ui);
    EXPECT_FALSE(panel.PictureShown());
    EXPECT_TRUE(panel.Image1->pixmap().isNull());
    EXPECT_FALSE(panel.Label1->isHidden());
    EXPECT_EQ(panel.Label1->text().toStdString(), Text(937));
    EXPECT_TRUE(panel.PictureFile().isEmpty());
  }
  // A highlighted folder is no job, though "Hall.v1" less its "extension"
  // names Hall's picture.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Hall.v1"));
  panel.ShowPictureOf(Path("Hall.v1"), 1, ui);
  EXPECT_FALSE(panel.PictureShown());
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(QtFileChooserTest, DamagedPictureGivesTheWarningAndNoPreview) {
  Write("Hall.qvi", "job");
  // The file exists under the right name, but the byte 0xff is not valid UTF-8 and the elements
  // are never closed, so it cannot be parsed.
  Write("Hall2.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect \x01\xff garbage");
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    // A fresh recorder for each pass keeps the messages and beeps of the two settings apart.
    RecordingUserInterface recorder;
    AppSettings().SoundOnWarnings = sound;
    TFormBitmapOPenFile panel;
    panel.ShowPictureOf(Path("Hall.qvi"), 1, recorder);
    EXPECT_FALSE(panel.PictureShown());
    EXPECT_FALSE(panel.Label1->isHidden());
    ASSERT_EQ(recorder.TextNumbers(), std::vector<int>{4466});
    EXPECT_EQ(recorder.events[0].kind, MessageKind::Warning);
    EXPECT_EQ(recorder.events[0].text, Text(4466));
    // The setting governs the beep alone; the warning itself is given either way.
    EXPECT_EQ(recorder.beepKinds,
              sound ? std::vector<MessageKind>{MessageKind::Warning} : std::vector<MessageKind>{});
  }
}

// ---- The dialogs -----------------------------------------------------------

TEST_F(QtFileChooserTest, OpenDialogGivesTheAbsoluteNameChosenOrNothing) {
  Write("Beam.qvi", "job");
  Write("Frame.q3i", "job");
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    QtFileChooser chooser(ui);
    QString title, directory, filter;
    // Starts at a different mode than the one expected, so the check below passes only if the
    // value was read from the dialog.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    Drive(chooser, [&](QFileDialog& dialog) {
      title = dialog.windowTitle();
      directory = dialog.directory().absolutePath();
      filter = dialog.selectedNameFilter();
      mode = dialog.fileMode();
      dialog.selectFile(QStringLiteral("Frame.q3i"));
      if (accept)
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
      else
        dialog.reject();
    });
    FileDialogRequest request;
    request.title = "Load a job";
    request.filter = kJobFilter;
    request.filterIndex = 2;
    request.folder = dir.path().toStdString();
    const std::optional<std::string> chosen = chooser.ChooseOpenFile(request);
    EXPECT_EQ(title, "Load a job");
    EXPECT_EQ(directory, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filter, "3D jobs (*.q3i)");
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    if (accept)
      EXPECT_EQ(chosen, Path("Frame.q3i").toStdString());
    else
      EXPECT_EQ(chosen, std::nullopt);
  }
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(QtFileChooserTest, OpenDialogListsJobFilesWhateverTheirLetterCase) {
  for (const char* name : {"BEAM.QVI", "Hall.qvi", "Frame.q3i", "notes.txt"}) Write(name, "x");
  QtFileChooser chooser(ui);
  QStringList listed;
  Drive(chooser, [&](QFileDialog& dialog) {
    // The list fills in the background, so both names are awaited. The result of the wait is not
    // used: after a timeout the comparison at the end fails and shows the names that were found.
    WaitUntil([&] {
      const QStringList names = ListedNames(dialog);
      return names.contains("BEAM.QVI") && names.contains("Hall.qvi");
    });
    listed = ListedNames(dialog);
    dialog.reject();
  });
  FileDialogRequest request;
  request.filter = kJobFilter;
  request.folder = dir.path().toStdString();
  EXPECT_EQ(chooser.ChooseOpenFile(request), std::nullopt);
  // The order in the view is not under test; sorted, the capital B comes before the H.
  listed.sort();
  EXPECT_EQ(listed, QStringList({"BEAM.QVI", "Hall.qvi"}));
}

TEST_F(QtFileChooserTest, OpenDialogPreviewFollowsTheHighlightedFile) {
  Write("Hall.qvi", "job");
  Write("Hall2.svg", Svg(40, 40, "#ff0000"));
  QtFileChooser chooser(ui);
  QString shown;
  bool belowTheList = false;
  Drive(chooser, [&](QFileDialog& dialog) {
    auto* preview = dialog.findChild<TFormBitmapOPenFile*>(QStringLiteral("FormBitmapOPenFile"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Without these parts the dialog is cancelled at once, and the expectations after the call
    // report the failure.
    if (!preview || !list || !grid) return dialog.reject();
    int row = -1, column = -1, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(preview), &row, &column, &rows, &columns);
    // The preview has to take the last row of the dialog's grid and span all its columns.
    belowTheList = row == grid->rowCount() - 1 && column == 0 && columns == grid->columnCount();
    WaitUntil([&] { return ListedNames(dialog).contains("Hall.qvi"); });
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < list->model()->rowCount(root); ++r) {
      const QModelIndex index = list->model()->index(r, 0, root);
      // Changing the current index is what moving the highlight does, so the preview is updated by
      // the dialog's own signal and not by a direct call.
      if (index.data().toString() == "Hall.qvi") list->setCurrentIndex(index);
    }
    shown = preview->PictureFile();
    dialog.reject();
  });
  FileDialogRequest request;
  request.filter = kJobFilter;
  request.folder = dir.path().toStdString();
  request.preview = true;
  EXPECT_EQ(chooser.ChooseOpenFile(request), std::nullopt);
  EXPECT_TRUE(belowTheList);
  EXPECT_EQ(shown, Path("Hall2.svg"));
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(QtFileChooserTest, SaveDialogAddsTheSuffixAndAsksNothingForAnExistingFile) {
  // The content is recognisable, so the end of the test can show that choosing this name did not
  // touch the file.
  Write("Old.qvi", "old job");
  ASSERT_TRUE(QDir(dir.path()).mkdir("other"));
  struct Case {
    const char* what;
    std::string proposed;
    const char* typed;  // nullptr: the proposed name is taken as it stands
    const char* suffix;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"proposed", "Naamloos", nullptr, "qvi", Path("Naamloos.qvi")},
      {"typed without extension", "Naamloos", "Beam", "q3i", Path("Beam.q3i")},
      {"existing file", "Naamloos", "Old.qvi", "qvi", Path("Old.qvi")},
      {"folder in the name", Path("other/Naamloos").toStdString(), nullptr, "qvi",
       Path("other/Naamloos.qvi")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QtFileChooser chooser(ui);
    bool asked = false;
    QTimer questionWatch;
    // Accepting the dialog would block inside a question box if one appeared, so a separate timer
    // has to find and cancel it. The timer runs in the box's own event loop.
    QObject::connect(&questionWatch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked = true;
        box->reject();
      }
    });
    Drive(chooser, [&](QFileDialog& dialog) {
      if (c.typed) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) return dialog.reject();
        edit->setText(QString::fromUtf8(c.typed));
      }
      // Has to start before accept, which would not return while a question is open.
      questionWatch.start(0);
      static_cast<QDialog&>(dialog).accept();  // as the Save button does
      // Cancels the dialog if a question kept it open.
      if (dialog.isVisible()) dialog.reject();
    });
    FileDialogRequest request;
    request.filter = "Input 2D|*.qvi";
    request.folder = dir.path().toStdString();
    request.proposedName = c.proposed;
    request.defaultSuffix = c.suffix;
    // The suffix comes from the request and not from the filter: "Beam" with q3i gives Beam.q3i
    // although the filter lists *.qvi. "Old.qvi" already has an extension and stays as typed, and
    // a folder in the proposed name wins over the request's folder.
    EXPECT_EQ(chooser.ChooseSaveFile(request), c.expected.toStdString());
    EXPECT_FALSE(asked);
  }
  QFile old(Path("Old.qvi"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // Choosing only returns a name; the existing file keeps its content.
  EXPECT_EQ(old.readAll(), "old job");
}

}  // namespace
}  // namespace quorv::qt_file_chooser_test
