// The wind, structural-factor and snow windows on their real boxes: typing
// drives the chains, the windows open once per owner and go with it, the
// structural factor colours and fills the wind window's cs.cd box, and the
// drag data carries a result's text and direction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QRadioButton>
#include <cstdlib>

#include "loadcases/ui/wind_snow_windows.h"
#include "loads2d/load_window_services.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"

namespace quorv::wind_snow_windows_test {
namespace {

// Gives each test its own owner, flags and message recorder, while the windows themselves are
// reached through program-wide pointers. A window left over from one test would make the next open
// call return null, so TearDown removes both main windows. The members are destroyed in reverse
// order, so the owner goes first, while the flags and recorder that the context points to still
// exist.
struct WindSnowWindows : ::testing::Test {
  SnowAnnexUnitFlags flags;
  RecordingUserInterface ui;
  LoadGeneratorContext context{&flags, &ui, [] { return true; }, {}};
  QWidget owner;

  void TearDown() override {
    // Deleting null does nothing, so tests that have already closed their windows can pass through
    // here too.
    delete ECWindbelasting.data();
    delete ECSneeuwBelastingen.data();
  }
};

void Type(QLineEdit* box, const QString& text) {
  // With the old text selected, the first key replaces it. An empty text sends no key at all and
  // so leaves the box as it was.
  box->selectAll();
  // Typed key by key, as a user types, so that the box's filter sees each one.
  for (const QChar c : text) {
    // Qt's key codes for letters are those of the capitals, so b is sent with the code of B, while
    // the event text keeps the letter as given. Digits and the point are unchanged by toUpper.
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    // sendEvent delivers at once, so the box has handled each key before the next is sent: "20"
    // passes through "2" on its way.
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &release);
  }
}

TEST_F(WindSnowWindows, WindWindowOpensOnceAndFollowsTyping) {
  TECWindbelasting* wind = OpenWindLoadWindow(&owner, context);
  ASSERT_NE(wind, nullptr);
  EXPECT_EQ(ECWindbelasting.data(), wind);
  // A second open while the window exists returns null, not the existing window, so the first
  // pointer has to be kept.
  EXPECT_EQ(OpenWindLoadWindow(&owner, context), nullptr);
  EXPECT_EQ(wind->Edit[WindQp]->text(), " 1.166");
  EXPECT_EQ(wind->Edit[WindQtot]->text(), " 0.000");
  EXPECT_TRUE(ProgramLoadDropSources().WindWindowOpen());
  // Category II at 20 m (the terrain choice writes z0 and zmin).
  wind->ComboBox1->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the test
  // emits it itself.
  emit wind->ComboBox1->activated(2);
  EXPECT_EQ(wind->Edit[WindZ0]->text(), " 0.050");
  Type(wind->Edit[WindZ], "20");
  Type(wind->Edit[WindVb0], "26");
  // The chain passes on rounded texts: cr = 0.19 ln(20 / 0.05) = 1.138, and 1.138 x 26 = 29.588.
  EXPECT_EQ(wind->Edit[WindVm]->text(), "29.588");
  EXPECT_EQ(wind->Edit[WindQp]->text(), " 1.186");
  // Letters are filtered out of the box as it is typed.
  Type(wind->Edit[WindCpe], "0.8x");
  EXPECT_EQ(wind->Edit[WindCpe]->text(), "0.8");
  Type(wind->Edit[WindCsCd], "0.5");
  wind->Edit[WindCsCd]->setFocus();
  // The floor of 0.85 is applied on leaving the box, not on each key; otherwise the leading 0 of a
  // typed 0.9 would already be replaced.
  emit wind->Edit[WindCsCd]->editingFinished();
  EXPECT_EQ(wind->Edit[WindCsCd]->text(), "0.8500");
  EXPECT_TRUE(wind->Label15->isVisibleTo(wind));
  wind->close();
  // Lets events still queued by the close be handled before the pointer is read.
  QApplication::processEvents();
  EXPECT_TRUE(ECWindbelasting.isNull());
  EXPECT_FALSE(ProgramLoadDropSources().WindWindowOpen());
}

TEST_F(WindSnowWindows, StructuralFactorFillsAndColoursTheWindBox) {
  TECWindbelasting* wind = OpenWindLoadWindow(&owner, context);
  // Taken before the factor window opens, because closing that window must bring back this very
  // colour.
  const QColor white = wind->Edit[WindCsCd]->palette().color(QPalette::Base);
  wind->OpenStructuralFactorWindow();
  ASSERT_FALSE(BepalingCsCd.isNull());
  TBepalingCsCd* factor = BepalingCsCd.data();
  // Unlike the wind window's open function, a repeated call here is judged by the pointer: the
  // same factor window must remain.
  wind->OpenStructuralFactorWindow();
  EXPECT_EQ(BepalingCsCd.data(), factor);
  EXPECT_EQ(factor->Edit[FactorResult]->text(), "0.9351");
  // Opening is enough to pass the factor on; nothing has been typed or confirmed yet.
  EXPECT_EQ(wind->Edit[WindCsCd]->text(), "0.9351");
  EXPECT_EQ(wind->Edit[WindCsCd]->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_FALSE(factor->Panel1->isVisibleTo(factor));
  factor->RadioGroup1[1]->click();
  EXPECT_TRUE(factor->Panel1->isVisibleTo(factor));
  EXPECT_EQ(wind->Edit[WindCsCd]->text(), "0.9576");
  // A frequency of 0 gives no factor: the result box empties, but the wind window keeps the last
  // valid one, 0.9576.
  Type(factor->Edit[FactorN], "0");
  EXPECT_EQ(factor->Edit[FactorResult]->text(), "");
  EXPECT_EQ(wind->Edit[WindCsCd]->text(), "0.9576");
  factor->close();
  QApplication::processEvents();
  EXPECT_TRUE(BepalingCsCd.isNull());
  EXPECT_EQ(wind->Edit[WindCsCd]->palette().color(QPalette::Base), white);
  // Closing takes back only the colour; the calculated factor stays in use.
  EXPECT_EQ(wind->Edit[WindCsCd]->text(), "0.9576");
  // The structural-factor window goes with the wind window.
  wind->OpenStructuralFactorWindow();
  ASSERT_FALSE(BepalingCsCd.isNull());
  wind->close();
  QApplication::processEvents();
  EXPECT_TRUE(BepalingCsCd.isNull());
}

TEST_F(WindSnowWindows, WindowsGoWithTheirOwner) {
  // On the heap, so that it can be deleted in mid-test. Its children are then destroyed without a
  // close event, so the drop sources must also be cleared on this path, not just on a close.
  auto* other = new QWidget;
  ASSERT_NE(OpenWindLoadWindow(other, context), nullptr);
  ASSERT_NE(OpenSnowLoadWindow(other, context), nullptr);
  delete other;
  EXPECT_TRUE(ECWindbelasting.isNull());
  EXPECT_TRUE(ECSneeuwBelastingen.isNull());
  EXPECT_FALSE(ProgramLoadDropSources().WindWindowOpen());
  EXPECT_FALSE(ProgramLoadDropSources().SnowWindowOpen());
}

TEST_F(WindSnowWindows, DragDataCarriesTextAndDirection) {
  TECWindbelasting* wind = OpenWindLoadWindow(&owner, context);
  // The press selects the result whose text and direction the two drag calls then read, so it has
  // to come first.
  ASSERT_TRUE(wind->Model().PressResult(WindQfr));
  std::unique_ptr<QMimeData> data(
      LoadValueMimeData(wind->Model().DragValueText(), wind->Model().DragPerpendicular()));
  // The data is the box text with its leading blank, a line feed, then 1 for a perpendicular load
  // or 0 for one that is not.
  EXPECT_EQ(data->data(LoadValueMimeType), QByteArray(" 0.012\n0"));
  EXPECT_FALSE(data->hasText());  // a private type: other drop targets ignore it
  ASSERT_TRUE(wind->Model().PressResult(WindQtot));
  data.reset(LoadValueMimeData(wind->Model().DragValueText(), wind->Model().DragPerpendicular()));
  EXPECT_EQ(data->data(LoadValueMimeType), QByteArray(" 0.000\n1"));
}

TEST_F(WindSnowWindows, SnowWindowRegionsAnnexesAndRoofs) {
  TECSneeuwBelastingen* snow = OpenSnowLoadWindow(&owner, context);
  ASSERT_NE(snow, nullptr);
  EXPECT_EQ(OpenSnowLoadWindow(&owner, context), nullptr);
  EXPECT_EQ(snow->Edit[SnowSk]->text(), " 0.651");
  // 0.8 x 0.651 = 0.5208, shown with three decimals.
  EXPECT_EQ(snow->Edit[SnowS1]->text(), " 0.521");
  EXPECT_TRUE(ui.events.empty());  // every picture loaded
  EXPECT_FALSE(snow->Edit[SnowS2]->isVisibleTo(snow));
  snow->CheckBox[AnnexDutch]->click();
  EXPECT_EQ(snow->Edit[SnowSk]->text(), " 0.700");
  EXPECT_EQ(snow->ComboBox1->currentIndex(), SnowCentralWest);
  // The page index runs one ahead of the region index.
  EXPECT_EQ(snow->PageControl1->currentIndex(), SnowCentralWest + 1);
  EXPECT_FALSE(snow->Edit[SnowZone]->isEnabled());
  EXPECT_FALSE(snow->Edit[SnowAltitude]->isEnabled());
  EXPECT_TRUE(flags.dutch);
  // A zone outside the French list: sk 0 in red and bold.
  snow->CheckBox[AnnexFrench]->click();
  // The annexes exclude each other: checking one unchecks the other.
  EXPECT_FALSE(snow->CheckBox[AnnexDutch]->isChecked());
  EXPECT_EQ(snow->Edit[SnowZone]->text(), "A1");
  Type(snow->Edit[SnowZone], "F");
  EXPECT_EQ(snow->Edit[SnowSk]->text(), " 0.000");
  EXPECT_TRUE(snow->Edit[SnowSk]->font().bold());
  EXPECT_EQ(snow->Edit[SnowSk]->palette().color(QPalette::Text), QColor(Qt::red));
  Type(snow->Edit[SnowZone], "B1");
  Type(snow->Edit[SnowAltitude], "800");
  EXPECT_EQ(snow->Edit[SnowSk]->text(), " 1.300");
  // The warning style must go again as soon as the zone gives a value.
  EXPECT_FALSE(snow->Edit[SnowSk]->font().bold());
  // The pitched roof: case list and halved first slope.
  snow->PageControl2->setCurrentIndex(RoofPitched);
  EXPECT_TRUE(snow->Panel2->isVisibleTo(snow));
  EXPECT_EQ(snow->ComboBox3->count(), 3);
  EXPECT_EQ(snow->Edit[SnowS1]->text(), " 1.040");  // 0.8 x 1.3
  snow->ComboBox3->setCurrentIndex(1);
  emit snow->ComboBox3->activated(1);
  // The second case halves the first slope only: 0.5 x 1.040 = 0.520, while the second slope keeps
  // the full 1.040.
  EXPECT_EQ(snow->Edit[SnowS1]->text(), " 0.520");
  EXPECT_EQ(snow->Edit[SnowS2]->text(), " 1.040");
  snow->close();
  QApplication::processEvents();
  EXPECT_TRUE(ECSneeuwBelastingen.isNull());
  EXPECT_FALSE(ProgramLoadDropSources().SnowWindowOpen());
  EXPECT_FALSE(flags.dutch);
}

TEST_F(WindSnowWindows, MissingPictureWarnsAndSkipsTheRegion) {
  bool fail = false;
  // Built directly so that the test can supply its own picture loader. It captures fail by
  // reference, so loading succeeds during construction and fails once the flag is set, which
  // leaves the region choice as the source of the single warning.
  auto* snow = new TECSneeuwBelastingen(context, &owner, [&fail](const std::string&) {
    return !fail;
  });
  fail = true;
  snow->ComboBox1->setCurrentIndex(SnowGreece);
  emit snow->ComboBox1->activated(SnowGreece);
  ASSERT_EQ(ui.events.size(), 1u);
  EXPECT_EQ(ui.events[0].textNo, 4466);
  // The failed region is not kept as the choice; -1 stands for no region.
  EXPECT_EQ(snow->Model().Region(), -1);
  // Deleted here because the loader refers to the local flag, which ends with this test, before
  // the owner does.
  delete snow;
}

// Each window in each language, as a picture when QUORV_GRAB_DIR names a
// folder; the fixed size holds every caption.
TEST_F(WindSnowWindows, EveryLanguageFitsTheFixedSize) {
  ScopedLanguage language;
  for (int lang : {1, 2, 3}) {
    SetLanguage(CurrentLanguage(), lang);
    TECWindbelasting* wind = OpenWindLoadWindow(&owner, context);
    wind->OpenStructuralFactorWindow();
    TECSneeuwBelastingen* snow = OpenSnowLoadWindow(&owner, context);
    snow->PageControl2->setCurrentIndex(RoofMultiSpan);
    // The casts give the list one element type. The factor window is reached through its
    // program-wide pointer, since the call that opens it is not used for a result.
    for (QWidget* w : {static_cast<QWidget*>(wind), static_cast<QWidget*>(BepalingCsCd.data()),
                       static_cast<QWidget*>(snow)}) {
      // The minimum size hint follows from the captions in the current language, so a longer
      // translation that no longer fits shows up here.
      EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
      EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
      if (const char* dir = std::getenv("QUORV_GRAB_DIR"))
        w->grab().save(QStringLiteral("%1/%2_%3.png").arg(dir, w->objectName()).arg(lang));
    }
    // Both must go before the next language, or the open calls would return null; the factor
    // window goes with the wind window.
    delete wind;
    delete snow;
  }
}

}  // namespace
}  // namespace quorv::wind_snow_windows_test
