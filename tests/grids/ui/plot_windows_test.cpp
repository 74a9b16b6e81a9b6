// The drawing areas of the three plot windows alike (the 2D load and result
// window, the per-beam window, the envelope window), on one calculated
// continuous beam: the area shows the picture the window painted and
// follows a resize, the pointer zooms in the load and result window only,
// the copy button and Ctrl+P take the picture to the clipboard and the
// printer. Then the top bar that the per-beam and the envelope window share:
// its menu, the order of its row and what each control does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../engine2d/engine_2d_fixture.h"
#include "beamplot2d/ui/per_beam_options_window.h"
#include "beamplot2d/ui/per_beam_window_2d.h"
#include "beamplot2d/ui/print_choice_dialog.h"
#include "diagrams/ui/envelope_dialogs.h"
#include "diagrams/ui/envelope_window.h"
#include "host/window_host.h"
#include "model/localized_texts.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/ui/window_placement.h"
#include "plotwindow2d/ui/load_result_window_2d.h"

namespace quorv::plot_windows_test {
namespace {

// Three spans of 4 m under a load per base case, with one combination.
Job Beams() {
  FrameBuilder2D f(2);
  for (int i = 0; i <= 3; ++i) f.Node(4.0 * i, 0.0);
  for (int i = 1; i <= 3; ++i) f.Beam(i, i + 1);
  f.Fix(1);
  for (int i = 2; i <= 4; ++i) f.Support(i, 1e30, 0.0, 1e30);
  for (int c = 1; c <= 2; ++c)
    for (int i = 1; i <= 3; ++i) f.DistributedLoad(c, i, 5.0 * c, 5.0 * c, 270.0);
  Job job = f.Build();
  job.CombinationCount = 1;
  job.CombinationSizes = {2};
  job.CombinationCases = {{1, 2}};
  job.CombinationFactors = {{1.2, 1.5}};
  job.CombinationTexts = {"", "ULS"};
  return job;
}

enum class Kind { LoadResult, PerBeam, Envelope };

// What a window does with the pointer and with Ctrl+P.
struct WindowCase {
  const char* name;
  Kind kind;
  // A drag frames a zoom, the wheel zooms in and a right click resets.
  bool pointerZooms;
};

const WindowCase Windows[] = {
    {"LoadResult", Kind::LoadResult, true},
    {"PerBeam", Kind::PerBeam, false},
    {"Envelope", Kind::Envelope, false},
};

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A plot on a white ground: white and other colours.
bool Drawn(const QImage& image) {
  const QImage rgb = Rgb(image);
  bool white = false, ink = false;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) (rgb.pixel(x, y) == qRgb(255, 255, 255) ? white : ink) = true;
  return white && ink;
}

struct PlotWindowFixture : ::testing::Test {
  PlotWindowFixture() : store(dir.filePath("quorv.ini")) {
    EXPECT_TRUE(run.RunWithLoads());
    run.state.results.CalculatedJob = std::make_shared<Job>(run.job);
    run.state.JobFileName = dir.filePath("Beams.qvi").toStdString();
    AppWindowCommandFlags() = {};
    ResetLoadResultSession();
    settings = AppSettings();
    settings.VectorFormatToClipboard = true;
    settings.NumericPlusGraphic = false;
    settings.PlotFontFixed = false;
    settings.SoundOnWarnings = true;
  }
  ~PlotWindowFixture() override {
    if (envelopeWindow) delete envelopeWindow.data();
    if (perBeamPlot) delete perBeamPlot.data();
    if (loadResult2D) delete loadResult2D.data();
  }

  // The services every window takes alike; its print dialog counts and
  // cancels.
  template <class Services>
  Services Common() {
    Services s;
    s.job = &run.job;
    s.state = &run.state;
    s.ui = &ui;
    s.settings = &settings;
    s.store = &store.Store();
    s.placeChild = placeChild;
    s.printDialog = [this](QPrinter&) {
      ++printDialogs;
      return false;
    };
    return s;
  }

  // The window of `kind`, shown at 820 x 600 and painted.
  QWidget* Open(Kind kind) {
    QWidget* w = nullptr;
    zoomed = nullptr;
    if (kind == Kind::LoadResult) {
      auto s = Common<LoadResultWindowServices>();
      run.state.PlotKind = PlotBeamLoads;
      LoadResultWindow2D* f = OpenLoadResultWindow2D(s);
      paint = [f] { f->FormPaint(); };
      image = [f]() -> const QImage& { return f->Image(); };
      paints = [f] { return f->PaintCount(); };
      zoomed = [f] { return f->Zoomed(); };
      printing = [this] { return printDialogs > 0; };
      w = f;
    } else if (kind == Kind::PerBeam) {
      auto s = Common<PerBeamWindowServices>();
      PerBeamPlotWindow* f = OpenPerBeamWindow2D(s);
      f->FormActivate();
      paint = [f] { f->FormPaint(); };
      image = [f]() -> const QImage& { return f->Image(); };
      paints = [f] { return f->PaintCount(); };
      printing = [f] { return !f->printChoiceDialog.isNull(); };
      w = f;
    } else {
      auto s = Common<EnvelopeWindowServices>();
      s.screenWidth = 1920;
      s.openPrintChoices = [](PrintChoiceOwner& owner, QWidget* parent) -> QDialog* {
        return new PrintChoiceDialog(owner, parent);
      };
      EnvelopeWindow* f = OpenEnvelopeWindow(s);
      paint = [f] { f->FormPaint(); };
      image = [f]() -> const QImage& { return f->Image(); };
      paints = [f] { return f->PaintCount(); };
      printing = [f] { return !f->printChoiceDialog.isNull(); };
      w = f;
    }
    if (!zoomed) zoomed = [] { return false; };
    // In the document area at the size it asks for.
    if (!placeChild) w->resize(820, 600);
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    paint();
    return w;
  }
  static QWidget* Area(QWidget* w) { return w->findChild<QWidget*>("Image1"); }
  static QSize Room(QWidget* w) { return w->findChild<QScrollArea*>("ScrollBox1")->viewport()->size(); }

  // The area shows the picture as painted, and the picture fills the room
  // the scroll box gives.
  void ExpectAreaShowsPicture(QWidget* w) {
    QWidget* area = Area(w);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(image().size(), Room(w));
    EXPECT_EQ(area->size(), Room(w));
    EXPECT_EQ(Rgb(area->grab().toImage()), Rgb(image()));
  }

  void Mouse(QWidget* area, QEvent::Type type, QPoint at, Qt::MouseButton button,
             Qt::MouseButtons held) {
    const QPointF local(at), global(area->mapToGlobal(at));
    QMouseEvent e(type, local, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
    QApplication::processEvents();
  }

  QTemporaryDir dir;
  ScopedLanguage english{2};
  ScopedSettingsStore store;
  Settings settings;
  EngineRun2D run{Beams()};
  RecordingUserInterface ui;
  int printDialogs = 0;
  std::function<void(QWidget*)> placeChild;  // empty: a window of its own
  std::function<void()> paint;
  std::function<const QImage&()> image;
  std::function<int()> paints;
  std::function<bool()> zoomed;
  std::function<bool()> printing;
};

TEST_F(PlotWindowFixture, TheAreaShowsThePaintedPictureAndFollowsAResize) {
  for (const WindowCase& c : Windows) {
    SCOPED_TRACE(c.name);
    QWidget* w = Open(c.kind);
    ASSERT_NE(w, nullptr);
    const int before = paints();
    paint();
    EXPECT_EQ(paints(), before + 1);
    EXPECT_TRUE(Drawn(image()));
    ExpectAreaShowsPicture(w);
    const QSize room = Room(w);
    const int beforeResize = paints();
    w->resize(w->width() + 160, w->height() + 90);
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    EXPECT_GT(paints(), beforeResize);
    EXPECT_EQ(Room(w), room + QSize(160, 90));
    ExpectAreaShowsPicture(w);
    delete w;
  }
}

// Maximized in the document area and restored, the picture fills the
// room at once: not the corner of the size it had before, nor that picture
// stretched.
TEST_F(PlotWindowFixture, MaximizedAndRestoredThePictureFillsTheRoom) {
  for (const WindowCase& c : Windows) {
    SCOPED_TRACE(c.name);
    QMdiArea area;
    area.resize(1400, 900);
    area.show();
    placeChild = [&area](QWidget* w) {
      const QSize client = w->size();
      QMdiSubWindow* frame = area.addSubWindow(w);
      frame->show();
      FitSubWindow(*frame, client);
    };
    QWidget* w = Open(c.kind);
    ASSERT_NE(w, nullptr);
    QWidget* frame = w->parentWidget();
    const QSize before = Room(w);
    frame->showMaximized();
    QApplication::processEvents();
    EXPECT_GT(Room(w).width(), before.width() + 300);
    ExpectAreaShowsPicture(w);
    const QSize maximized = Room(w);
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_LT(Room(w).width(), maximized.width() - 300);
    ExpectAreaShowsPicture(w);
    delete w;
    delete frame;
    placeChild = nullptr;
  }
}

TEST_F(PlotWindowFixture, ThePointerZoomsTheLoadAndResultWindowAlone) {
  for (const WindowCase& c : Windows) {
    SCOPED_TRACE(c.name);
    QWidget* w = Open(c.kind);
    ASSERT_NE(w, nullptr);
    QWidget* area = Area(w);
    ASSERT_NE(area, nullptr);
    const QSize room = Room(w);
    const QImage before = image().copy();
    const int paintsBefore = paints();
    ui.events.clear();
    const QPoint from(room.width() / 4, room.height() / 4), to(3 * from.x(), 3 * from.y());
    Mouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(area, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Mouse(area, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(area, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(zoomed(), c.pointerZooms);
    EXPECT_EQ(paints() > paintsBefore, c.pointerZooms);
    // Right click: back to the whole plot.
    Mouse(area, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    Mouse(area, QEvent::MouseButtonRelease, from, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(zoomed());
    // One notch of the wheel forwards: the picture grows past the room.
    QWheelEvent wheel(QPointF(from), QPointF(area->mapToGlobal(from)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);
    QApplication::processEvents();
    EXPECT_EQ(image().width() > room.width(), c.pointerZooms);
    if (!c.pointerZooms) {
      EXPECT_EQ(paints(), paintsBefore);
      EXPECT_EQ(image(), before);
    }
    EXPECT_TRUE(ui.events.empty());
    delete w;
  }
}

TEST_F(PlotWindowFixture, CopyAndCtrlPTakeThePictureToClipboardAndPrinter) {
  for (const WindowCase& c : Windows) {
    for (const bool vector : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (vector ? " vector" : " bitmap"));
      settings.VectorFormatToClipboard = vector;
      QWidget* w = Open(c.kind);
      ASSERT_NE(w, nullptr);
      auto* copy = w->findChild<QAbstractButton*>("SpeedButton5");
      ASSERT_NE(copy, nullptr);
      const int beeps = ui.beeps;
      copy->click();
      const QMimeData* data = QGuiApplication::clipboard()->mimeData();
      ASSERT_NE(data, nullptr);
      ASSERT_TRUE(data->hasImage());
      EXPECT_EQ(Rgb(qvariant_cast<QImage>(data->imageData())), Rgb(image()));
      EXPECT_EQ(data->hasFormat("image/svg+xml"), vector);
      if (vector) {
        EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
      }
      EXPECT_EQ(ui.beeps, beeps + 1);
      if (vector) {
        // Ctrl+P on release, wherever in the window the focus is.
        EXPECT_FALSE(printing());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_P, Qt::ControlModifier);
        QApplication::sendEvent(Area(w), &release);
        QApplication::processEvents();
        EXPECT_TRUE(printing());
      }
      delete w;
      printDialogs = 0;
    }
  }
}

// The vector picture of the beam windows is sized in pixels, as their
// bitmap: a reader that takes millimetres rounds it a pixel short.
TEST_F(PlotWindowFixture, TheBeamWindowsVectorPictureHasThePicturesPixelSize) {
  for (const Kind kind : {Kind::PerBeam, Kind::Envelope}) {
    QWidget* w = Open(kind);
    ASSERT_NE(w, nullptr);
    w->findChild<QAbstractButton*>("SpeedButton5")->click();
    const QByteArray svg = QGuiApplication::clipboard()->mimeData()->data("image/svg+xml");
    const QByteArray size = QStringLiteral("width=\"%1\" height=\"%2\"")
                                .arg(image().width())
                                .arg(image().height())
                                .toUtf8();
    EXPECT_TRUE(svg.contains(size)) << svg.left(400).toStdString();
    delete w;
  }
}

// ---- The top bar of the per-beam and the envelope window ---------------------------------------

struct TopBarCase {
  const char* name;
  Kind kind;
  std::vector<std::string> menu;  // the items of "Plotting", in order
  std::vector<std::string> row;   // the parts of the top row, left to right
  int optionsHint;                // of SpeedButton4; 0: none
  // The options that SpeedButton4 opens are open.
  std::function<bool(QWidget*)> optionsOpen;
  std::function<int(QWidget*)> beam;  // the beam shown
};

std::vector<TopBarCase> TopBars() {
  return {
      {"PerBeam",
       Kind::PerBeam,
       {"NaarKlembord1", "tekenopties1", "NaarPrinter1"},
       {"Label4", "ComboBox1", "Panel1", "Label1", "Label2", "DocPanel1", "BitBtn1", "BitBtn2"},
       2189,
       [](QWidget*) { return !perBeamPlotOptions.isNull(); },
       [](QWidget* w) { return static_cast<int>(static_cast<PerBeamPlotWindow*>(w)->BeamNo); }},
      {"Envelope",
       Kind::Envelope,
       {"NaarKlembord1", "NaarPrinter1"},
       {"Label4", "ComboBox1", "Bevel1", "SpeedButton5", "SpeedButton3", "SpeedButton4", "BitBtn1",
        "BitBtn2"},
       0,
       [](QWidget* w) { return !static_cast<EnvelopeWindow*>(w)->FontOmhullenden.isNull(); },
       [](QWidget* w) { return static_cast<int>(static_cast<EnvelopeWindow*>(w)->ShownBeamNo); }},
  };
}

TEST_F(PlotWindowFixture, TheTopBarsMenuAndRow) {
  for (const TopBarCase& c : TopBars()) {
    SCOPED_TRACE(c.name);
    QWidget* w = Open(c.kind);
    ASSERT_NE(w, nullptr);
    auto* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* plotting = bar->actions().front();
    EXPECT_EQ(plotting->objectName().toStdString(), "PlottenGeometrie1");
    EXPECT_EQ(plotting->text().toStdString(), Text(1837));
    EXPECT_EQ(plotting->menu()->toolTip().toStdString(), Text(1838));
    std::vector<std::string> items;
    for (QAction* a : plotting->menu()->actions()) items.push_back(a->objectName().toStdString());
    EXPECT_EQ(items, c.menu);
    for (const auto& [name, caption, hint] : {std::tuple{"NaarKlembord1", 1839, 1840},
                                              std::tuple{"NaarPrinter1", 1841, 1842}}) {
      auto* a = w->findChild<QAction*>(name);
      ASSERT_NE(a, nullptr) << name;
      EXPECT_EQ(a->text().toStdString(), Text(caption));
      EXPECT_EQ(a->toolTip().toStdString(), Text(hint));
    }

    QWidget* row = w->findChild<QWidget*>("Bevel2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->toolTip().toStdString(), Text(1844));
    std::vector<QWidget*> parts;
    for (QWidget* p : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (p->isVisibleTo(w) && !p->objectName().isEmpty()) parts.push_back(p);
    std::sort(parts.begin(), parts.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    std::vector<std::string> names;
    for (QWidget* p : parts) names.push_back(p->objectName().toStdString());
    EXPECT_EQ(names, c.row);
    EXPECT_EQ(w->findChild<QLabel*>("Label4")->text().toStdString(), Text(1843));
    auto* box = w->findChild<QComboBox*>("ComboBox1");
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->minimumWidth(), 70);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(w->findChild<QAbstractButton*>("BitBtn1")->text().toStdString(), Text(364));
    EXPECT_EQ(w->findChild<QAbstractButton*>("BitBtn2")->text().toStdString(), Text(363));
    EXPECT_EQ(w->findChild<QAbstractButton*>("SpeedButton5")->toolTip().toStdString(), Text(1854));
    EXPECT_EQ(w->findChild<QAbstractButton*>("SpeedButton3")->toolTip().toStdString(), Text(1855));
    EXPECT_EQ(w->findChild<QAbstractButton*>("SpeedButton4")->toolTip().toStdString(),
              c.optionsHint > 0 ? Text(c.optionsHint) : std::string());
    delete w;
  }
}

TEST_F(PlotWindowFixture, TheTopBarsControlsRunTheirHandlers) {
  for (const TopBarCase& c : TopBars()) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> w = Open(c.kind);
    ASSERT_NE(w, nullptr);
    // The beam box: a beam chosen from the list is shown.
    auto* box = w->findChild<QComboBox*>("ComboBox1");
    box->setCurrentIndex(1);
    emit box->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(c.beam(w), 2);
    // The menu's copy and print items run the buttons' handlers.
    QGuiApplication::clipboard()->clear();
    const int beeps = ui.beeps;
    w->findChild<QAction*>("NaarKlembord1")->trigger();
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(ui.beeps, beeps + 1);
    EXPECT_FALSE(printing());
    w->findChild<QAction*>("NaarPrinter1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(printing());
    EXPECT_FALSE(c.optionsOpen(w));
    w->findChild<QAbstractButton*>("SpeedButton4")->click();
    QApplication::processEvents();
    EXPECT_TRUE(c.optionsOpen(w));
    // Close.
    w->findChild<QAbstractButton*>("BitBtn1")->click();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    EXPECT_TRUE(w.isNull());
    if (w) delete w.data();
    if (perBeamPlotOptions) delete perBeamPlotOptions.data();
  }
}

}  // namespace
}  // namespace quorv::plot_windows_test
