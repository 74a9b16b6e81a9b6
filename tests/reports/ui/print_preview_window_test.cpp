/*
 * Drives the print preview window without a real printer or a person at the screen. The fixture
 * records numbered pages, hands them to the form one by one and then activates it, which ends the
 * rendering; activation has to come after the last page. The tests then click, send keys or call
 * the form's methods, and read the outcome from its widgets and page lists. The screen size given
 * to the form decides whether a second window can appear. Printing goes to the PDF file of the
 * fixture's printer, with the print dialog replaced by a callback, and the pages are counted with
 * the pdfinfo program.
 */
#include "reports/ui/print_preview_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "model/recording_user_interface.h"
#include "model/settings_store.h"
#include "reports/print_texts.h"
#include "reports/ui/rich_printer_ui.h"

namespace quorv::print_preview_window_test {
namespace {

// Qt Test is not linked in: keys and clicks are sent as events.
void KeyClick(QWidget* widget, Qt::Key key, const QString& text = QString()) {
  // sendEvent delivers at once and does not take ownership, so the events can live on the stack
  // and a test can check the result on its next line. The text matters for letter keys, where a
  // press normally carries the character as well as the key code.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

// Sends the press only, with no release, so what the tests expect from a right click has to happen
// on the press.
void RightClick(QWidget* widget) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

// The layout makes a window 644 pixels wide here, so a pair needs 1288 of the 1920.
const QSize WideScreen(1920, 1080);  // a portrait pair fits side by side
// The layout makes a window 321 pixels wide here, so a pair would need 642, just over the 640
// there are.
const QSize SmallScreen(640, 480);   // a single window only

// An A4 page at 600 dpi as the printer hands it over.
PreviewPageInfo A4Info() {
  // Pixels follow from the paper size: 210 / 25.4 x 600 = 4960.6, so 4961, and 297 / 25.4 x 600 =
  // 7015.7, so 7016. The paper itself is in millimetres, and the printable origin of 142 pixels is
  // about 6 mm from each edge.
  PreviewPageInfo info;
  info.pageWidth = 4961;
  info.pageHeight = 7016;
  info.paperWidth = 210.0;
  info.paperLength = 297.0;
  info.printableOrigin = QPoint(142, 142);
  return info;
}

class PreviewTest : public ::testing::Test {
 protected:
  // PDF output needs no installed printer. The resolution has to agree with A4Info, whose pixel
  // sizes hold for 600 dpi.
  PreviewTest() : settings_(dir_.filePath("settings.ini")) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setResolution(600);
    printer_.setOutputFileName(dir_.filePath("reprint.pdf"));
  }

  // A preview of `pages` pages, each a page number in the middle of the
  // paper, after the rendering and its first activation.
  std::unique_ptr<TRichPreviewForm> Preview(int pages, QSize screen) {
    // The form keeps working with the fixture's printer through this pointer, so it must not
    // outlive the test. The unique_ptr owns the form, hence no deletion on close, which would free
    // it twice.
    auto form = std::make_unique<TRichPreviewForm>(A4Info(), &printer_, screen);
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    for (int i = 0; i < pages; ++i) {
      PagePicture page(600, 600, QSize(4961, 7016));
      {
        // The inner block ends the painter before the page is handed over, so that the recording
        // is complete by then.
        QPainter painter(&page);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(48);
        painter.setFont(font);
        painter.drawText(QPoint(2000, 3000), QStringLiteral("P%1").arg(i + 1));
      }
      form->SavePreviewPage(page);
    }
    form->FormActivate();
    return form;
  }

  // Runs pdfinfo and reads the number after "Pages:", which is 6 characters long: "Pages:   3"
  // gives 3. The result is -1 when that line is missing, as when the file does not exist or
  // pdfinfo cannot be started.
  static int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
      if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    }
    return -1;
  }

  // The order of these members counts: settings_ takes its path from dir_, so dir_ is built first
  // and removed last.
  QTemporaryDir dir_;
  ScopedSettingsStore settings_;
  QPrinter printer_{QPrinter::HighResolution};
};

// Checks the geometry as plain numbers, without a window. The second argument is the paper's
// height divided by its width, 1.41429 for A4.
TEST(PreviewLayout, WindowGeometryFollowsTheScreen) {
  const PreviewLayout wide = ComputePreviewLayout(WideScreen, 297.0 / 210.0);
  // 0.95 x 1080 = 1026; client 999; W = (0.98 x 999 - 87) / 1.41429 = 630.7.
  EXPECT_EQ(wide.windowHeight, 1026);
  // The client area is 27 pixels lower than the window (1026 - 999) and 8 narrower (644 - 636).
  EXPECT_EQ(wide.clientHeight, 999);
  EXPECT_EQ(wide.imageWidth, 631);
  EXPECT_EQ(wide.windowWidth, 644);
  EXPECT_EQ(wide.clientWidth, 636);
  EXPECT_TRUE(wide.zoomControlsVisible);
  EXPECT_EQ(wide.image, QRect(24, 26, 605, 892));
  EXPECT_EQ(wide.panel.top(), 26 + 892 + 3);

  // Too small for the zoom controls and even for the buttons: widened.
  const PreviewLayout small = ComputePreviewLayout(SmallScreen, 297.0 / 210.0);
  EXPECT_FALSE(small.zoomControlsVisible);
  EXPECT_EQ(small.windowWidth, 321);  // (0.02 x 233 + 310) x 1.0204

  // One division per 10 mm or per inch, whole ones only: 29.7 gives 29. A 5 mm length would give 0
  // and is raised to 1.
  EXPECT_EQ(RulerDivisions(297.0, TMeasureUnit::muMillimeters), 29);
  EXPECT_EQ(RulerDivisions(11.0, TMeasureUnit::muInches), 11);
  EXPECT_EQ(RulerDivisions(5.0, TMeasureUnit::muMillimeters), 1);
}

// Three steps of 0.25 lead from 1.000 to 1.750 and three back to 1.000, where the button for
// smaller is disabled. Calling Smaller directly at that point must also leave the factor at 1, so
// the bound does not depend on the button.
TEST_F(PreviewTest, ZoomStepsUpAndBackAndNeverBelowOne) {
  const auto form = Preview(2, SmallScreen);
  EXPECT_DOUBLE_EQ(form->ZoomStep(), 0.25);
  for (int i = 0; i < 3; ++i) form->SpeedButton2->click();
  EXPECT_EQ(form->Label7->text(), QStringLiteral("1.750"));
  EXPECT_TRUE(form->SpeedButton3->isEnabled());
  EXPECT_EQ(form->Image1->toolTip(), QString::fromUtf8(print_texts::HintOriginalSize));
  EXPECT_GT(form->PageBitmap().width(), form->ScrollBox1->width());
  for (int i = 0; i < 3; ++i) form->SpeedButton3->click();
  EXPECT_EQ(form->Label7->text(), QStringLiteral("1.000"));
  EXPECT_FALSE(form->SpeedButton3->isEnabled());
  form->Smaller();
  EXPECT_DOUBLE_EQ(form->ZoomFactor(), 1.0);
  KeyClick(form.get(), Qt::Key_L, QStringLiteral("l"));
  EXPECT_DOUBLE_EQ(form->ZoomFactor(), 1.25);
  RightClick(form->Image1);
  EXPECT_DOUBLE_EQ(form->ZoomFactor(), 1.0);

  // A step that is not a number reads as 0.1, not as the 0.25 the window started with.
  form->MaskEdit1->setText(QStringLiteral("abc"));
  EXPECT_DOUBLE_EQ(form->ZoomStep(), 0.1);
}

// The limit is on the pixels of the zoomed image, so the largest factor depends on the size of the
// scroll box and not on the step.
TEST_F(PreviewTest, ALargeZoomStepStopsAtABoundedImage) {
  const auto form = Preview(3, WideScreen);
  form->MaskEdit1->setText(QStringLiteral("9.999"));
  ASSERT_DOUBLE_EQ(form->ZoomStep(), 9.999);
  const QSize box = form->ScrollBox1->size();
  // At most 4096 x 4096 pixels: sqrt(16777216 / (605 x 892)) = 5.589...
  const double limit = std::sqrt(4096.0 * 4096.0 / (box.width() * box.height()));
  // The first step would already give 1 + 9.999 = 10.999 and is cut to the limit; the other four
  // must leave it there.
  for (int i = 0; i < 5; ++i) form->Larger();
  EXPECT_NEAR(form->ZoomFactor(), limit, 1e-9);
  // The extra width plus height leaves room for rounding the sides of the bitmap to whole pixels.
  EXPECT_LE(static_cast<double>(form->PageBitmap().width()) * form->PageBitmap().height(),
            4096.0 * 4096.0 + box.width() + box.height());
  EXPECT_TRUE(form->SpeedButton3->isEnabled());
  // Subtracting 9.999 from the limit would fall below 1, so one step back ends at exactly 1.
  form->Smaller();
  EXPECT_NEAR(form->ZoomFactor(), 1.0, 1e-9);
  EXPECT_FALSE(form->SpeedButton3->isEnabled());
}

// Page Up goes forward and Page Down goes back. Page lists and CurrentIndex count from 0, the page
// box from 1, so index 1 shows as "2".
TEST_F(PreviewTest, PageUpShowsTheNextPagesAndPageDownThePrevious) {
  const auto form = Preview(3, SmallScreen);
  ASSERT_EQ(form->SecondWindow(), nullptr);
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8(print_texts::PreviewCaption));
  EXPECT_EQ(form->MainPages(), std::vector<int>{0});
  EXPECT_FALSE(form->ArrowButton1->isEnabled());
  KeyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(form->MainPages(), std::vector<int>{1});
  EXPECT_EQ(form->Edit1->text().trimmed(), QStringLiteral("2"));
  KeyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(form->MainPages(), std::vector<int>{2});
  EXPECT_FALSE(form->ArrowButton2->isEnabled());
  KeyClick(form.get(), Qt::Key_PageUp);  // disabled: nothing
  EXPECT_EQ(form->CurrentIndex(), 2);
  KeyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(form->MainPages(), std::vector<int>{1});
  KeyClick(form.get(), Qt::Key_Home);
  EXPECT_EQ(form->MainPages(), std::vector<int>{0});
  KeyClick(form.get(), Qt::Key_End);
  EXPECT_EQ(form->MainPages(), std::vector<int>{2});
  EXPECT_EQ(form->Label10->text(), QStringLiteral("(3)"));
  // The page box: a number out of range or not a number changes nothing.
  for (const char* text : {"abc", "0", "4"}) {
    // End left the view on the last page, index 2, so a wrong input that fell back to the first
    // page would be noticed. "4" is one past the last of the 3 pages.
    form->PageBoxEdited(QString::fromLatin1(text));
    EXPECT_EQ(form->CurrentIndex(), 2) << text;
  }
  form->PageBoxEdited(QStringLiteral("1"));
  EXPECT_EQ(form->MainPages(), std::vector<int>{0});
}

// With two windows one step moves two pages: 0 and 1, then 2 and 3, then 4 alone with the second
// window empty.
TEST_F(PreviewTest, SecondWindowShowsTheFollowingPages) {
  const auto form = Preview(5, WideScreen);
  TPreview2* second = form->SecondWindow();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->windowTitle(), QString::fromUtf8(print_texts::SecondWindowCaption));
  EXPECT_EQ(second->x(), form->x() + ComputePreviewLayout(WideScreen, 297.0 / 210.0).windowWidth);
  EXPECT_EQ(form->MainPages(), std::vector<int>{0});
  EXPECT_EQ(form->SecondPages(), std::vector<int>{1});
  form->NextPages();
  EXPECT_EQ(form->MainPages(), std::vector<int>{2});
  EXPECT_EQ(form->SecondPages(), std::vector<int>{3});
  EXPECT_EQ(second->Label2->text().trimmed(), QStringLiteral("4"));
  form->NextPages();
  EXPECT_EQ(form->MainPages(), std::vector<int>{4});
  EXPECT_TRUE(form->SecondPages().empty());
  EXPECT_FALSE(form->ArrowButton2->isEnabled());
  // An even page typed in the box shows its pair.
  form->PageBoxEdited(QStringLiteral("4"));
  // Page 4 has index 3, the right half of a pair, so the view starts at index 2.
  EXPECT_EQ(form->MainPages(), std::vector<int>{2});
  EXPECT_EQ(form->SecondPages(), std::vector<int>{3});
  // A key in the second window hands the focus back and keeps the view.
  KeyClick(second, Qt::Key_A, QStringLiteral("a"));
  // A later activation must not act like the first one after rendering and return to page 0.
  form->FormActivate();
  EXPECT_EQ(form->MainPages(), std::vector<int>{2});
}

TEST_F(PreviewTest, CompactViewWithSecondWindowShowsEightPages) {
  struct Case {
    int pages;
    const char* label;
  };
  // The main window takes the first four pages and the second takes the rest: 4, 2 or 1. A single
  // page is labelled "5" and not "5-5". All pages are in view, so there is no next step.
  for (const Case c : {Case{8, "5-8"}, Case{6, "5-6"}, Case{5, "5"}}) {
    const auto form = Preview(c.pages, WideScreen);
    ASSERT_NE(form->SecondWindow(), nullptr);
    form->CheckBox1->click();
    ASSERT_TRUE(form->Compact());
    EXPECT_EQ(form->MainPages(), (std::vector<int>{0, 1, 2, 3})) << c.pages;
    EXPECT_EQ(form->SecondPages().size(), static_cast<size_t>(c.pages - 4));
    EXPECT_EQ(form->SecondWindow()->Label2->text(), QString::fromLatin1(c.label));
    EXPECT_FALSE(form->ArrowButton2->isEnabled());
  }
}

// Page 12 has index 11, and the group of eight holding it starts at index 8, shown as "9".
TEST_F(PreviewTest, PageBoxInTheCompactViewStartsTheGroupOfEight) {
  const auto form = Preview(16, WideScreen);
  form->SetCompact(true);
  EXPECT_TRUE(form->ArrowButton2->isEnabled());
  // The typed text is put in the box first, so that the check below shows the box being rewritten
  // from 12 to 9.
  form->Edit1->setText(QStringLiteral("12"));
  form->PageBoxEdited(QStringLiteral("12"));
  EXPECT_EQ(form->Edit1->text().trimmed(), QStringLiteral("9"));
  EXPECT_EQ(form->MainPages(), (std::vector<int>{8, 9, 10, 11}));
  EXPECT_EQ(form->SecondPages(), (std::vector<int>{12, 13, 14, 15}));
  EXPECT_TRUE(form->ArrowButton1->isEnabled());
  EXPECT_FALSE(form->ArrowButton2->isEnabled());
  form->PreviousPages();
  EXPECT_EQ(form->MainPages(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(PreviewTest, OnePageHasNoCompactViewNoSecondWindowAndAReadOnlyBox) {
  const auto form = Preview(1, WideScreen);
  EXPECT_EQ(form->SecondWindow(), nullptr);
  EXPECT_TRUE(form->Edit1->isReadOnly());
  // isHidden tells whether the box itself was hidden; isVisible would also be false merely because
  // its window is not on screen.
  EXPECT_TRUE(form->CheckBox1->isHidden());
  EXPECT_EQ(form->Edit1->text().trimmed(), QStringLiteral("1"));
}

TEST_F(PreviewTest, PrintsFourPagesPerSheetOrOnePagePerSheet) {
  {
    const auto form = Preview(4, SmallScreen);
    form->SetCompact(true);
    // In the compact view a unit is a sheet of four pages, so 4 pages make 1 unit, and the dialog
    // offers that number as its highest page.
    EXPECT_EQ(form->PrintableUnits(), 1);
    int offered = 0;
    form->execPrintDialog = [&](QPrintDialog& dialog) {
      offered = dialog.maxPage();
      return static_cast<int>(QDialog::Accepted);
    };
    form->SpeedButton1->click();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(PdfPages(printer_.outputFileName()), 1);
  }
  {
    const auto form = Preview(3, SmallScreen);
    // Printing starts from the second page to show that all 3 pages are printed whatever is in
    // view.
    form->NextPages();
    form->execPrintDialog = [](QPrintDialog&) { return static_cast<int>(QDialog::Accepted); };
    form->PrintFromPreview();
    EXPECT_EQ(PdfPages(printer_.outputFileName()), 3);
    EXPECT_EQ(form->CurrentIndex(), 1);  // restored after printing
    form->execPrintDialog = [](QPrintDialog&) { return static_cast<int>(QDialog::Rejected); };
    // The earlier run left its file behind. Only after removing it does a missing file prove that
    // a rejected dialog prints nothing.
    QFile::remove(printer_.outputFileName());
    form->PrintFromPreview();
    EXPECT_FALSE(QFileInfo::exists(printer_.outputFileName()));
  }
}

// A file name in a folder that does not exist keeps the PDF printer from starting. The form uses
// the fixture's printer itself, so the name can be changed after the form was built.
TEST_F(PreviewTest, APrinterThatCannotStartIsReported) {
  const auto form = Preview(3, SmallScreen);
  printer_.setOutputFileName(dir_.filePath("no such folder/reprint.pdf"));
  std::vector<QString> errors;
  form->showPrintError = [&](const QString& text) { errors.push_back(text); };
  form->execPrintDialog = [](QPrintDialog&) { return static_cast<int>(QDialog::Accepted); };
  form->PrintFromPreview();
  EXPECT_EQ(errors, (std::vector<QString>{QString::fromUtf8(print_texts::CannotStartPrinting)}));

  // The same form must print normally once the file name is good again, so a failed start leaves
  // nothing behind that blocks the next one.
  errors.clear();
  printer_.setOutputFileName(dir_.filePath("reprint.pdf"));
  form->PrintFromPreview();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(PdfPages(printer_.outputFileName()), 3);
}

// Builds the form by hand, because Preview would already have activated it and the picture from
// before the rendering would be lost.
TEST_F(PreviewTest, RulersAppearOnlyAfterTheRendering) {
  auto form = std::make_unique<TRichPreviewForm>(A4Info(), &printer_, SmallScreen);
  form->setAttribute(Qt::WA_DeleteOnClose, false);
  const QImage before = form->grab().toImage();
  PagePicture page(600, 600, QSize(4961, 7016));
  { QPainter painter(&page); }
  form->SavePreviewPage(page);
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8(print_texts::PreviewCaptionFormatting));
  form->FormActivate();
  const QImage after = form->grab().toImage();
  // The left strip holds the ticks once the caption says "Print Preview".
  const QColor strip = after.pixelColor(11, form->ScrollBox1->y() + 5);
  // Compares one pixel at x = 11, left of the scroll box, so the page itself has no part in the
  // difference.
  EXPECT_NE(strip, before.pixelColor(11, form->ScrollBox1->y() + 5));
}

}  // namespace
}  // namespace quorv::print_preview_window_test
