// The force-type chooser of the 3D frame plot as a user sees it, offscreen.
#include "view3d/ui/window_3d.h"  // the chooser header needs it whole
#include "render3d/ui/force_choice_window_3d.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv::force_choice_window_3d_test {
namespace {

// With QUORV_GRAB_DIR set the window is saved there as a picture.
void Grab(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + QString::fromStdString(name) + ".png");
}

// Every text of the window shows whole in every language: each button gets
// at least the width its text asks for, and no two controls overlap.
TEST(ForceChoiceWindow3D, EveryTextShowsWholeInEachLanguage) {
  ScopedSettings settings;
  ScopedLanguage language;
  QTemporaryDir dir;
  ScopedSettingsStore store(dir.filePath("quorv.ini"));
  for (const bool reinforced : {true, false})
    for (const int lang : {1, 2, 3}) {
      SetLanguage(CurrentLanguage(), lang);
      Job job;
      job.ReinforcementData3D = reinforced;
      job.StressCalculation3D = true;
      job.BaseCaseCount = 2;
      job.CombinationCount = 1;
      ProgramState state;
      RecordingUserInterface ui;
      ForceChoiceServices3D s;
      s.job = &job;
      s.state = &state;
      s.ui = &ui;
      auto* w = new ForceChoiceWindow3D(s);
      w->show();
      QApplication::processEvents();
      const std::string where = std::to_string(lang) + (reinforced ? " reinforced" : " plain");
      EXPECT_EQ(w->height(), 440) << where;
      const auto buttons = w->findChildren<QAbstractButton*>();
      ASSERT_FALSE(buttons.isEmpty());
      for (QAbstractButton* b : buttons) {
        if (!b->isVisibleTo(w)) continue;
        EXPECT_GE(b->width(), b->sizeHint().width()) << where << " " << b->text().toStdString();
        EXPECT_GE(b->height(), b->minimumSizeHint().height()) << where << " " << b->text().toStdString();
        const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(r)) << where << " " << b->text().toStdString();
        for (QAbstractButton* o : buttons) {
          if (o == b || !o->isVisibleTo(w)) continue;
          const QRect r2(o->mapTo(w, QPoint(0, 0)), o->size());
          EXPECT_FALSE(r.intersects(r2)) << where << " " << b->text().toStdString() << " / "
                                         << o->text().toStdString();
        }
      }
      Grab(w, "force_choice_" + where);
      delete w;
      QApplication::processEvents();
    }
}

// Its frame keeps the window's height, but maximized (by its button or by
// the document area) the window fills the area, so that all of it is painted.
TEST(ForceChoiceWindow3D, MaximizedItFillsTheDocumentArea) {
  ScopedSettings settings;
  QTemporaryDir dir;
  ScopedSettingsStore store(dir.filePath("quorv.ini"));
  Job job;
  job.BaseCaseCount = 1;
  ProgramState state;
  RecordingUserInterface ui;
  ForceChoiceServices3D s;
  s.job = &job;
  s.state = &state;
  s.ui = &ui;
  QMdiArea area;
  area.resize(1000, 900);
  area.show();
  auto* w = new ForceChoiceWindow3D(s);
  QMdiSubWindow* frame = area.addSubWindow(w);
  frame->show();
  QApplication::processEvents();
  EXPECT_EQ(frame->height(), 440);
  frame->showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(frame->geometry(), area.viewport()->rect());
  EXPECT_GT(w->height(), 440);
  frame->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(frame->height(), 440);
}

}  // namespace
}  // namespace quorv::force_choice_window_3d_test
