// The typing tests' program: the main window with every 3D window, on a
// job read from file as the user reads one, the 3D window beside each input
// window; the user's clicks and keys into cells and boxes; the job saved and
// read back for comparison with what the user meant to enter.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>

#include "../../grids/ui/user_input.h"
#include "../../input2d/ui/input_window_test_support.h"
#include "../../shell/ui/main_window_fixture.h"
#include "beamprops3d/ui/beam_props_form_3d.h"
#include "design/ui/eurocode3_extra_data_window.h"
#include "draw2d/ui/geometry_window_2d.h"
#include "engine3d/building_frames_3d.h"
#include "grids/ui/input_grid_view.h"
#include "input2d/ui/input_windows_2d.h"
#include "input3d/ui/input_windows_3d.h"
#include "jobfile/job_file_3d.h"
#include "loadcases/ui/load_case_windows.h"
#include "loads3d/ui/beam_load_chooser_3d.h"
#include "loads3d/ui/distributed_loads_form_3d.h"
#include "loads3d/ui/nodal_loads_form_3d.h"
#include "loads3d/ui/point_loads_form_3d.h"
#include "model/model_types.h"
#include "view3d/ui/window_3d.h"
#include "wizards/ui/portal_generator_window.h"

namespace quorv::input3d_test::typed_input {

using input2d_test::Child;
using input2d_test::Settle;

namespace user = user_input;

// The child window holding `w` brought to the front and dragged as far as
// needed to show `part` of `w` (all of it by default) inside the document
// area, as a user drags a window whose part lies beyond the area's edge
// (the test screen is smaller than a desktop).
inline void DragIntoView(QWidget* w, QRect part = {}) {
  QWidget* frame = w;
  while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr) frame = frame->parentWidget();
  auto* sub = qobject_cast<QMdiSubWindow*>(frame);
  if (sub == nullptr || sub->mdiArea() == nullptr) return;
  sub->mdiArea()->setActiveSubWindow(sub);
  QWidget* area = sub->mdiArea()->viewport();
  if (part.isNull()) part = w->rect();
  const QRect r(w->mapTo(area, part.topLeft()), part.size());
  const auto shift = [](int low, int high, int size) {
    if (high > size - 8) return std::max(size - 8 - high, 8 - low);
    return low < 8 ? 8 - low : 0;
  };
  const QPoint by(shift(r.left(), r.right(), area->width()), shift(r.top(), r.bottom(), area->height()));
  if (!by.isNull()) sub->move(sub->pos() + by);
  QApplication::processEvents();
}

// The user's click on a cell: its window brought into view, then the press
// and release through the window system's road.
inline void ClickCellInView(InputGridView* view, int col, int row) {
  user::Activate(view);
  view->scrollTo(view->model()->index(row, col));
  QApplication::processEvents();
  QRect cell = view->visualRect(view->model()->index(row, col));
  cell.moveTopLeft(view->viewport()->mapTo(view, cell.topLeft()));
  DragIntoView(view, cell);
  user::ClickCell(view, col, row);
}

// The user's typing into a cell: a click on it, the keys, then `end`
// (Return or Tab).
inline void TypeCell(InputGridView* view, int col, int row, const QString& text, int end = Qt::Key_Return) {
  ClickCellInView(view, col, row);
  user::Type(view, text);
  user::Key(view, end, end == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"));
}

// A box clicked, its text selected as a user selects it, `text` typed over
// it, then `end`.
inline void TypeBox(QLineEdit* box, const QString& text, int end = Qt::Key_Return) {
  user::Activate(box);
  DragIntoView(box);
  user::ClickAt(box, box->rect().center());
  user::Key(box, Qt::Key_A, "a", Qt::ControlModifier);
  user::Type(box, text);
  user::Key(box, end, end == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"));
}

// Not a check: with QUORV_GRAB_DIR naming a folder, the window of `w` (its
// frame in the document area) is saved there as `name`.png to be looked at.
inline void GrabForLook(QWidget* w, const QString& name) {
  const QString folder = qEnvironmentVariable("QUORV_GRAB_DIR");
  if (folder.isEmpty() || w == nullptr) return;
  // A child window shows in its frame; a window of its own (a dialog) as a whole.
  QWidget* shown = w->window();
  for (QWidget* p = w; p != nullptr && p != w->window(); p = p->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(p) != nullptr) shown = p;
  QApplication::processEvents();
  shown->grab().save(folder + QLatin1Char('/') + name + QStringLiteral("_%1.png").arg(CurrentLanguage().LanguageNo));
}

// A button of a window pressed, enabled as the user finds it.
inline void PressButton(QWidget* window, const char* button) {
  QPushButton* b = Child<QPushButton>(window, button);
  ASSERT_NE(b, nullptr) << button;
  ASSERT_TRUE(b->isEnabled()) << button;
  b->click();
  Settle();
}

// A radio button clicked on its circle (a button takes the click only on
// its circle and text, not on the rest of its row).
inline void ClickRadio(QAbstractButton* b) {
  ASSERT_NE(b, nullptr);
  user::Activate(b);
  DragIntoView(b);
  user::ClickAt(b, QPoint(b->height() / 2, b->height() / 2));
}

// Tab `index` of a row of case tabs or of pages clicked.
inline void ClickTab(QTabBar* tabs, int index) {
  ASSERT_NE(tabs, nullptr);
  ASSERT_LT(index, tabs->count());
  user::Activate(tabs);
  DragIntoView(tabs, tabs->tabRect(index));
  user::ClickAt(tabs, tabs->tabRect(index).center());
  Settle();
}

// One window of a table of typing tests: how the user opens it (a menu
// item; for a beam-load window the chooser's item and then its kind button
// 1 ..), the window, what the user types and clicks in it (and its
// generator), and what that makes of the job.
struct TypedWindow {
  const char* name;
  const char* menuItem;
  int chooserKind;
  QWidget* (*window)();
  void (*type)(QWidget& window);
  void (*meant)(Job& j);
  const char* okButton = "BitBtn1";
};

inline void PrintTo(const TypedWindow& w, std::ostream* os) { *os << w.name; }

class TypedInput3D : public shell_test::MainWindowFixture {
 protected:
  // The window of `w` opened as the user opens it; null (and a failure) when it did not open.
  QWidget* OpenTyped(const TypedWindow& w) {
    Trigger(w.menuItem);
    Settle();
    if (w.chooserKind > 0) {
      EXPECT_FALSE(QV2_3D_Keuzestaafbel.isNull()) << testing::PrintToString(ui.TextNumbers());
      if (QV2_3D_Keuzestaafbel.isNull()) return nullptr;
      ClickRadio(QV2_3D_Keuzestaafbel->RadioButton(w.chooserKind));
      PressButton(QV2_3D_Keuzestaafbel.data(), "BitBtn1");
    }
    QWidget* window = w.window();
    EXPECT_NE(window, nullptr) << w.name << " " << testing::PrintToString(ui.TextNumbers());
    return window;
  }
  // Its OK, the window brought back from the minimised state the user left
  // it in, its questions answered Yes.
  void OkTyped(const TypedWindow& w) {
    QWidget* window = w.window();
    ASSERT_NE(window, nullptr) << w.name;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) frame->showNormal();
    ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    PressButton(window, w.okButton);
    ui.answers = {};
    EXPECT_EQ(w.window(), nullptr) << w.name << " stays open: " << testing::PrintToString(ui.TextNumbers());
  }
  // `w` opened and typed into; with `between`, that window is opened next
  // (this one's close question answered No, so that it stays), typed into
  // and closed with OK; then this one's OK.
  void TypeInto(const TypedWindow& w, const TypedWindow* between = nullptr) {
    QWidget* window = OpenTyped(w);
    ASSERT_NE(window, nullptr);
    w.type(*window);
    GrabForLook(window, QString::fromLatin1(w.name));
    if (between != nullptr) {
      ui.answers = {Answer::Ok, Answer::No, Answer::No};
      QWidget* second = OpenTyped(*between);
      ui.answers = {};
      ASSERT_NE(second, nullptr);
      ASSERT_NE(w.window(), nullptr) << w.name << " closed: " << testing::PrintToString(ui.TextNumbers());
      between->type(*second);
      OkTyped(*between);
    }
    OkTyped(w);
  }
  // `start` as the windows' typing makes it.
  static Job Meant(Job start, std::initializer_list<const TypedWindow*> typed) {
    for (const TypedWindow* w : typed) w->meant(start);
    return start;
  }

  // The program with its 3D windows, on `start` read from file as the user
  // reads a job, the 3D window beside every input window.
  MainWindow& StartOn(Job start) {
    // The pictures to look at may be taken in another language (1 Dutch, 3 German).
    if (const int language = qEnvironmentVariableIntValue("QUORV_GRAB_LANGUAGE"); language != 0) {
      LanguageState chosen;
      SetLanguage(chosen, language);
      WriteLanguageSetting(Store(), chosen);
    }
    MainWindow& w = Start();
    InstallGeometryWindow2D(w, job, state, ui, InstallInputWindows2D(w, job, state, ui));
    InstallWindow3D(w, job, state, ui);
    InstallInputWindows3D(w, job, state, ui);
    InstallConnectionWindows3D(w, job, state, ui);
    InstallLoadWindows3D(w, job, state, ui, {});
    InstallLoadCaseWindows(w, job, state, ui);
    InstallNodalLoadWindow3D(w, job, state, ui);
    InstallPortalGenerator3D(w, job, state, ui);
    InstallPointLoadWindow3D(w, job, state, ui);
    InstallBeamPropsWindow3D(w, job, state, ui);
    InstallCodeDataWindows();
    AppSettings().NumericPlusGraphic = true;
    AppSettings().SoundOnWarnings = false;
    const std::string file = File("start.q3i");
    ProgramState fresh;
    RecordingUserInterface quiet;
    EXPECT_TRUE(WriteJob3D(file, start, fresh, quiet).done());
    ReadThroughMenu(file);
    w.resize(1500, 950);
    w.show();
    QApplication::setActiveWindow(&w);
    Settle();
    return w;
  }

  // `j` as a save writes it and a read gives it back.
  Job SavedAndRead(Job j, const char* name) {
    const std::string file = File(name);
    RecordingUserInterface quiet;
    EXPECT_TRUE(WriteJob3D(file, j, state, quiet).done());
    Job back;
    ProgramState backState;
    EXPECT_TRUE(ReadJob3D(file, back, backState, quiet, Store()).status.done());
    return back;
  }
  // What the user entered, saved and read back, against what was meant.
  void ExpectSavedAs(const Job& meant) {
    const Job typed = SavedAndRead(job, "typed.q3i");
    Job expected = SavedAndRead(meant, "meant.q3i");
    // The view the 3D window leaves in the job is no input.
    expected.PlotLayout3D = typed.PlotLayout3D;
    EXPECT_EQ(typed.NodeCount, expected.NodeCount);
    EXPECT_EQ(typed.NodeCoords, expected.NodeCoords);
    EXPECT_EQ(typed.NodeSupports, expected.NodeSupports);
    EXPECT_TRUE(typed == expected);
  }

  // A press and release of the left button on node `n` of the 3D window.
  void ClickNode3D(int n) {
    Window3D* w = PlotGeometrie3D.data();
    ASSERT_NE(w, nullptr);
    const QPoint at(state.Plot3D.ScreenPoints3D.X[static_cast<std::size_t>(n)],
                    state.Plot3D.ScreenPoints3D.Y[static_cast<std::size_t>(n)]);
    for (auto [type, button, held] :
         {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
          std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent e(type, QPointF(at), w->Image1()->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
      QApplication::sendEvent(w->Image1(), &e);
    }
    QApplication::processEvents();
  }
  void ShowWindow3D() {
    ASSERT_FALSE(PlotGeometrie3D.isNull());
    QApplication::processEvents();
    PlotGeometrie3D->FormActivate();
    Settle();
  }

  // The base floor of a building of 2 x 2 bays: nine free nodes.
  static Job NineBases() {
    Job j = BuildingFrame3D(2, 2, 1);
    for (std::size_t n = 1; n < j.NodeSupports.size(); ++n) j.NodeSupports[n].fill(FreeMarker);
    j.CalcSupports = j.NodeSupports;
    return j;
  }
};

}  // namespace quorv::input3d_test::typed_input
