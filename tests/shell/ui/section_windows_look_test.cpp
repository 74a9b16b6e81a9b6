// With QUORV_GRAB_DIR set: the ratio window of the 3D design list above the
// real beam-properties window of the main window, on the shipped space frame
// read from file, saved as pictures of the screen in English, Dutch and
// German: as it opens on page 4, after a copy from the selection window,
// with the beam-properties window moved, with both grids scrolled, and with
// the main window moved. Pictures to be looked at, not checked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

#include "beamprops3d/ui/beam_props_form_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "grids/ui/input_grid_view.h"
#include "input3d/ui/input_windows_3d.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "main_window_fixture.h"
#include "sections/section_library_links.h"
#include "sections/ui/design_list_ratio_window.h"
#include "sections/ui/design_list_selection_window.h"

namespace quorv::shell_test::section_windows_look_test {
namespace {

using input2d_test::Settle;

using SectionWindowsLook = MainWindowFixture;

TEST_F(SectionWindowsLook, RatioWindowAboveTheRealBeamPropertiesWindow) {
  const QByteArray grabs = qgetenv("QUORV_GRAB_DIR");
  if (grabs.isEmpty()) GTEST_SKIP() << "QUORV_GRAB_DIR is not set";
  const SectionLibraryHooks savedHooks = SectionLibraryLinks();
  const auto shot = [&](const QString& name) {
    Settle();
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QDir(QString::fromLocal8Bit(grabs)).filePath(name + QStringLiteral(".png")));
  };
  for (int language : {2, 1, 3}) {
    const QString tag = language == 1 ? QStringLiteral("nl") : language == 3 ? QStringLiteral("de") : QStringLiteral("en");
    MainWindow& w = Start();
    CurrentLanguage().LanguageNo = static_cast<std::uint8_t>(language);
    w.LocalizeMainMenu();
    InstallInputWindows3D(w, job, state, ui);
    InstallConnectionWindows3D(w, job, state, ui);
    InstallBeamPropsWindow3D(w, job, state, ui);
    InstallCodeDataWindows();
    InstallSectionLibraryWindows(job, ui, chooser);
    AppSettings().NumericPlusGraphic = false;
    w.setGeometry(40, 40, 1500, 920);
    w.show();
    const std::string file = File("Frame.q3i");
    QFile::remove(QString::fromStdString(file));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORV_TEST_DATA_DIR "/../../../examples/space-frame.q3i"),
                            QString::fromStdString(file)));
    QFile::setPermissions(QString::fromStdString(file), QFile::ReadOwner | QFile::WriteOwner);
    ReadThroughMenu(file);
    ASSERT_TRUE(job.Is3D());
    // As if the user chose the stress calculation and the steel check.
    job.StressCalculation3D = true;
    job.ElasticStressCheck = false;
    Trigger("Staafeigenschappen1");
    Settle();
    ASSERT_TRUE(beamProperties3D);
    auto* frame = qobject_cast<QMdiSubWindow*>(beamProperties3D->parentWidget());
    if (frame != nullptr) frame->setGeometry(60, 260, 1100, 520);
    beamProperties3D->Notebook()->setCurrentIndex(4);
    Settle();
    ASSERT_TRUE(AanvullendDesignList3DForm);
    shot(QStringLiteral("ratio_real_open_%1").arg(tag));

    beamProperties3D->findChild<QPushButton*>(QStringLiteral("BitBtn21"))->click();
    DesignListSelectionWindow* selection = ShownSelectionWindow(true);
    ASSERT_NE(selection, nullptr);
    chooser.openAnswers = {std::string(QUORV_RESOURCES_DIR) + "/sections/IPE.Section"};
    selection->LoadStandardSections();
    selection->Edit1->setText(QStringLiteral("1"));
    selection->CopyToDesignList();
    selection->close();
    shot(QStringLiteral("ratio_real_copied_%1").arg(tag));

    if (frame != nullptr) frame->move(frame->x() + 120, frame->y() + 90);
    shot(QStringLiteral("ratio_real_moved_%1").arg(tag));
    if (QAbstractScrollArea* grid = SectionLibraryLinks().beamProps3DDesignGrid()) {
      grid->verticalScrollBar()->setValue(6);
      grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    }
    shot(QStringLiteral("ratio_real_scrolled_%1").arg(tag));
    w.move(w.x() + 100, w.y() + 30);
    shot(QStringLiteral("ratio_real_main_moved_%1").arg(tag));

    ui.answers = {Answer::Yes, Answer::Yes};
    beamProperties3D->CloseForReplacement();
    Settle();
    window.reset();
    Settle();
  }
  SectionLibraryLinks() = savedHooks;
}

}  // namespace
}  // namespace quorv::shell_test::section_windows_look_test
