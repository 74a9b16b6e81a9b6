// The beam-snap window on the offscreen platform: what each change stores
// at once (read back through a second store on the file), the refused sizes
// and the one message per edit.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "view3d/beam_snap_3d.h"
#include "view3d/ui/beam_snap_window_3d.h"

namespace quorv::beam_snap_window_3d_test {
namespace {

// Drives the beam-snap window through its own widgets and compares what reaches the settings file
// with what the edits should leave there. The fixture gives the window pointers to a display
// record, settings, a recording interface and a store on a temporary file, and Read loads that
// file into fresh objects. A test opens the window, picks a kind with Kind, enters a size with
// Type and then calls PanelMouseMove, after which the message for a refused size is expected. The
// last test calls the check and text functions without a window.
struct SnapWindow : ::testing::Test {
  SnapWindow() : file(dir.filePath("settings.ini")), scoped(file) {
    settings = AppSettings();
    settings.ScientificFormat = false;
    services.display = &display;
    services.ui = &ui;
    services.settings = &settings;
    services.store = &scoped.Store();
  }
  // The window has no parent and works on pointers to this fixture's members, so it is closed
  // here, before they are destroyed.
  ~SnapWindow() override { CloseBeamSnapWindow(); }
  TSnapGrootteStaaf* Open() { return OpenBeamSnapWindow(services, TUnitSystem{true, 1}, nullptr); }
  // The four values as a new session reads them.
  struct Stored {
    bool relative, enabled, halfway;
    double size;
  };
  Stored Read() {
    SettingsStore again(file);
    JobDisplayState d;
    Settings s;
    ReadSnapSettings(again, d, s);
    return {d.SnapStaaf_AardsnapGrRelatiefStaaf, d.SnapStaaf_Ingeschakeld, s.SnapHalfway, d.SnapStaaf_SnapGrootte};
  }
  static void Type(TSnapGrootteStaaf* w, const char* text) {
    // QLineEdit::setText does not emit textEdited, so the same text is also handed to TakeSnapSize
    // directly.
    w->MaskEdit1()->setText(text);
    w->TakeSnapSize(text);
  }
  static void Kind(TSnapGrootteStaaf* w, int item) {
    // Item 0 is the absolute size, 1 the relative one and 2 halfway.
    w->RadioGroup1()->button(item)->click();
  }

  ScopedLanguage english{2};
  QTemporaryDir dir;
  // The file name is built from dir and scoped from the file name, so these three members must
  // stay in this order.
  QString file;
  ScopedSettingsStore scoped;
  JobDisplayState display;
  Settings settings;
  RecordingUserInterface ui;
  BeamSnapServices services;
};

TEST_F(SnapWindow, CreationShowsTheRecord) {
  display.SnapStaaf_SnapGrootte = 0.25;
  WriteSnapSettings(scoped.Store(), display, settings);
  TSnapGrootteStaaf* w = Open();
  EXPECT_EQ(w->windowTitle().toStdString(), Text(4510));
  EXPECT_TRUE(w->CheckBox1()->isChecked());
  EXPECT_EQ(w->CheckBox1()->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(w->RadioGroup1()->checkedId(), 1);
  EXPECT_EQ(w->Label1()->text().toStdString(), Text(4505));
  EXPECT_EQ(w->Label2()->text(), "(> 0; < 1)");
  EXPECT_EQ(w->MaskEdit1()->text(), " 0.250");
  Kind(w, 0);
  EXPECT_EQ(w->Label2()->text(), "[m]");
}

TEST_F(SnapWindow, EachValidChangeIsStoredAtOnce) {
  TSnapGrootteStaaf* w = Open();
  Kind(w, 1);
  EXPECT_TRUE(Read().relative);
  // Relative 1.0 and 0 are refused, 0.25 stored.
  for (const char* bad : {"1.0", "0", "abc"}) {
    SCOPED_TRACE(bad);
    ui.events.clear();
    Type(w, bad);
    w->PanelMouseMove();
    ASSERT_EQ(ui.TextNumbers(), std::vector<int>{4505});
    EXPECT_EQ(ui.events[0].text, Text(4505) + Text(4511));
    // 0.1 is the size from before the loop; a refused text must leave it in the file.
    EXPECT_DOUBLE_EQ(Read().size, 0.1);
    // A second move says nothing more.
    w->PanelMouseMove();
    EXPECT_EQ(ui.events.size(), 1u);
  }
  Type(w, "0.25");
  w->PanelMouseMove();
  EXPECT_DOUBLE_EQ(Read().size, 0.25);
  // Halfway stores even a size of 0 and hides the size.
  ui.events.clear();
  Type(w, "0");
  // No mouse move comes between the typed 0 and this click, and halfway accepts a size of 0, so no
  // message is due.
  Kind(w, 2);
  EXPECT_TRUE(ui.events.empty());
  EXPECT_FALSE(w->Panel2()->isVisibleTo(w));
  EXPECT_TRUE(Read().halfway);
  EXPECT_EQ(Read().size, 0.0);
  // Absolute -1: refused, the last valid size kept.
  Kind(w, 0);
  // The box held 0 when the kind went back to absolute, so whatever that switch reported is
  // dropped before the next edit is judged.
  ui.events.clear();
  Type(w, "2.5");
  w->PanelMouseMove();
  EXPECT_DOUBLE_EQ(Read().size, 2.5);
  EXPECT_FALSE(Read().relative);
  Type(w, "-1");
  w->PanelMouseMove();
  EXPECT_EQ(ui.TextNumbers(), std::vector<int>{4512});
  EXPECT_DOUBLE_EQ(Read().size, 2.5);
  // Unticking is stored at once when the size is valid.
  Type(w, "2");
  // Ticks the box first if needed, so that the click after this block is surely an untick.
  if (!w->CheckBox1()->isChecked()) {
    w->CheckBox1()->click();
    EXPECT_TRUE(Read().enabled);
  }
  w->CheckBox1()->click();
  EXPECT_FALSE(Read().enabled);
  EXPECT_EQ(w->CheckBox1()->palette().color(QPalette::WindowText), QColor(Qt::gray));
}

TEST(BeamSnap3D, TheCheckAndTheBox) {
  EXPECT_EQ(CheckSnap3D(SnapKind3D::Relative, 1.0), SnapCheck3D::RelativeOutOfRange);
  EXPECT_EQ(CheckSnap3D(SnapKind3D::Relative, 0.5), SnapCheck3D::Store);
  EXPECT_EQ(CheckSnap3D(SnapKind3D::Halfway, 0.0), SnapCheck3D::Store);
  EXPECT_EQ(CheckSnap3D(SnapKind3D::Absolute, 0.0), SnapCheck3D::AbsoluteNotPositive);
  // 1e999 overflows a double. Text without a finite number gives 0, which the relative and
  // absolute kinds both refuse, so it needs no error path of its own.
  for (const char* t : {"inf", "nan", "1e999", "x"}) EXPECT_EQ(SnapSizeFromText(t), 0.0) << t;
  EXPECT_EQ(SnapSizeText(0.1, true), FormatFloat(0.1, FloatFmtE3));
}

}  // namespace
}  // namespace quorv::beam_snap_window_3d_test
