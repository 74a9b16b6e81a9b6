/*
 * Tests the printer's progress dialog, its preview windows and the page setup dialog against a
 * printer that writes a PDF into a temporary folder. The tests look into a running print job
 * through the OnNewPage callback, and a callback answers the page setup dialog in place of a user.
 * A preview keeps its pages as files in a folder of its own, which the tests follow on disk until
 * the window is gone. Settings and messages go to a scoped store and a recording interface, so
 * they can be read back.
 */
#include "reports/ui/rich_printer_ui.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSetupDialog>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "model/recording_user_interface.h"
#include "model/settings_store.h"
#include "reports/print_texts.h"
#include "reports/ui/print_preview_window.h"
#include "reports/ui/print_progress_dialog.h"

namespace quorv::rich_printer_ui_test {
namespace {

// Numbers run from 1 and no newline follows the last line, so Lines(150) is exactly 150
// paragraphs.
std::unique_ptr<QTextDocument> Lines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("Line %1").arg(i);
  auto document = std::make_unique<QTextDocument>();
  document->setPlainText(lines.join('\n'));
  return document;
}

class RichPrinterUiTest : public ::testing::Test {
 protected:
  RichPrinterUiTest() : settings_(dir_.filePath("settings.ini")) {}

  std::unique_ptr<RichPrinter> Printer() {
    auto qprinter = MakeDefaultPrinter();
    // The .pdf suffix makes Qt write a PDF file instead of printing. It has to be set here, as the
    // next step gives the QPrinter away.
    qprinter->setOutputFileName(dir_.filePath("out.pdf"));
    auto printer = MakeRichPrinter(std::move(qprinter));
    printer->SetTitle(QStringLiteral("Truss 4"));
    return printer;
  }

  // Must stay above settings_: members are built in this order and the settings path comes from
  // dir_. They are destroyed in reverse, so the folder goes last.
  QTemporaryDir dir_;
  ScopedSettingsStore settings_;
  RecordingUserInterface ui_;
};

TEST_F(RichPrinterUiTest, TheDefaultPrinterHasTheMeasuresOfTheFallbackPage) {
  const auto printer = Printer();
  EXPECT_EQ(printer->DpiX(), 600);
  EXPECT_NEAR(printer->PaperWidth(), 210.0, 1e-9);
  EXPECT_NEAR(printer->PrintableHeight(), 284.0, 1e-9);
  EXPECT_NEAR(printer->GutterLeft(), 6.0, 1e-9);
  // Counted in dots from the printable edge: the left margin of 25 mm less the gutter of 6 mm is
  // 19 mm, and 19 / 25.4 * 600 = 448.8, so 449.
  EXPECT_EQ(printer->TextLeft(), 449);
  EXPECT_EQ(printer->TextTop(), 567);
}

TEST_F(RichPrinterUiTest, ProgressIsReportedAndTheDialogClosesAtTheEnd) {
  const auto printer = Printer();
  int shownDuringRun = 0;
  // The cast is unchecked and relies on MakeRichPrinter having installed a PrintProgressReporter.
  auto* reporter = static_cast<PrintProgressReporter*>(printer->Progress());
  printer->OnNewPage = [&] {
    // Fetched anew on each page, because the dialog exists only during the run.
    PrintProgressDialog* dialog = reporter->Dialog();
    if (dialog && dialog->isVisible() && dialog->windowTitle() == "Print Progress" &&
        dialog->lblTitle->text() == "Truss 4" &&
        dialog->lblPageNumber->text() == QString::number(printer->CurrentPageNumber())) {
      ++shownDuringRun;
    }
  };
  const auto document = Lines(150);
  printer->PrintRichText(*document, 1);
  // The last page number equals the number of pages, so a single page with a wrong or hidden
  // dialog leaves the count short.
  EXPECT_EQ(shownDuringRun, printer->CurrentPageNumber());
  EXPECT_EQ(reporter->Dialog(), nullptr);
  EXPECT_EQ(reporter->StatusHistory(),
            (QStringList{"Preparing to Print", "Currently Printing", "Finished Printing"}));
}

TEST_F(RichPrinterUiTest, PreviewRendersIntoItsOwnFolderAndClosingRemovesIt) {
  QTemporaryDir work;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  {
    // A bare name in the current folder, where a preview writing its pages outside its own folder
    // could overwrite or remove it.
    QFile users(QStringLiteral("PreviewMetafile0"));
    ASSERT_TRUE(users.open(QIODevice::WriteOnly));
    users.write("the user's own file");
  }
  const auto printer = Printer();
  const auto document = Lines(150);
  // QPointer turns null when its window is deleted, which the checks after close() depend on.
  QPointer<TRichPreviewForm> first = PreviewRichText(*printer, *document, ui_, QSize(1920, 1080));
  QPointer<TRichPreviewForm> second = PreviewRichText(*printer, *document, ui_, QSize(1920, 1080));
  ASSERT_TRUE(first && second);
  // The global pointer follows the newest preview.
  EXPECT_EQ(RichPreviewForm, second);
  EXPECT_FALSE(ui_.WaitCursorShown());
  EXPECT_EQ(first->windowTitle(), QString::fromUtf8(print_texts::PreviewCaptionFormatting));
  const int pages = first->PageCount();
  EXPECT_GE(pages, 3);
  EXPECT_EQ(second->PageCount(), pages);
  const QString folder = first->Store().FolderPath();
  EXPECT_NE(folder, second->Store().FolderPath());
  for (int i = 0; i < pages; ++i) {
    const QFileInfo page(first->Store().PageFilePath(i));
    EXPECT_TRUE(page.exists());
    EXPECT_EQ(page.absolutePath(), QDir(folder).absolutePath());
    EXPECT_TRUE(page.fileName().endsWith(QLatin1String(".CPR")));
  }
  first->FormActivate();
  EXPECT_EQ(first->windowTitle(), QString::fromUtf8(print_texts::PreviewCaption));

  first->close();
  // Closing only posts the deletion, and no event loop runs here to carry it out, so it is
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_FALSE(QFileInfo::exists(folder));
  // The other preview and the user's file are untouched.
  ASSERT_TRUE(second);
  // Pages are numbered from 0, so this is the last one.
  EXPECT_TRUE(second->Store().LoadPage(pages - 1).has_value());
  QFile users(QStringLiteral("PreviewMetafile0"));
  ASSERT_TRUE(users.open(QIODevice::ReadOnly));
  EXPECT_EQ(users.readAll(), QByteArray("the user's own file"));
  delete second.data();
  QDir::setCurrent(previous);
}

TEST_F(RichPrinterUiTest, AStoreFailureShowsTheErrorAndClosesThePreview) {
  const auto printer = Printer();
  QString folder;
  printer->OnNewPage = [&] {
    // From the second page on, the folder of the pages is gone.
    if (printer->CurrentPageNumber() == 2 && RichPreviewForm) {
      // Kept for the check at the end, when the form that knows the path no longer exists.
      folder = RichPreviewForm->Store().FolderPath();
      QDir(folder).removeRecursively();
    }
  };
  const auto document = Lines(150);
  EXPECT_EQ(PreviewRichText(*printer, *document, ui_, QSize(1920, 1080)), nullptr);
  // One message for the whole run, not one for each page that could not be saved.
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].kind, MessageKind::Error);
  EXPECT_EQ(ui_.events[0].text, print_texts::CannotSavePage);
  EXPECT_TRUE(RichPreviewForm.isNull());
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_FALSE(printer->Previewing());
  // The printer prints again afterwards.
  printer->OnNewPage = nullptr;
  printer->PrintRichText(*document, 1);
}

TEST_F(RichPrinterUiTest, PageSetupTakesTheMarginsBackWhateverTheAnswer) {
  const auto printer = Printer();
  printer->SaveMargins = true;
  QMarginsF shown;
  const bool accepted = PageSetupDialog(*printer, nullptr, [&](QPageSetupDialog& dialog) {
    shown = dialog.printer()->pageLayout().margins(QPageLayout::Millimeter);
    dialog.printer()->setPageOrientation(QPageLayout::Landscape);
    // QMarginsF takes left, top, right, bottom; four different values reveal any mix-up of sides.
    dialog.printer()->setPageMargins(QMarginsF(20, 35, 12, 18), QPageLayout::Millimeter);
    return static_cast<int>(QDialog::Accepted);
  });
  EXPECT_TRUE(accepted);
  EXPECT_NEAR(shown.left(), 25.0, 1e-6);  // the dialog showed our margins
  EXPECT_NEAR(shown.top(), 30.0, 1e-6);
  EXPECT_NEAR(printer->MarginLeft(), 20.0, 1e-6);
  EXPECT_NEAR(printer->MarginTop(), 35.0, 1e-6);
  EXPECT_NEAR(printer->MarginRight(), 12.0, 1e-6);
  EXPECT_NEAR(printer->MarginBottom(), 18.0, 1e-6);
  EXPECT_EQ(printer->Orientation(), QPageLayout::Landscape);
  // The printer's own unprintable strips are unchanged.
  EXPECT_NEAR(printer->GutterLeft(), 6.0, 1e-6);
  EXPECT_EQ(settings_.Store().ReadDouble("RichPrint.Settings/Marges", "MarginTop"), 35.0);
  EXPECT_EQ(settings_.Store().ReadInt("RichPrint.Settings/Marges", "CodeDirection"), 0);

  // Cancelled: false, the margins as they were, and still written.
  settings_.Store().RemoveGroup("RichPrint.Settings");
  printer->SaveMargins = false;
  // 40 differs from the 30 first shown and the 35 accepted above, so neither can pass for it.
  printer->SetMarginTop(40.0);
  printer->SaveMargins = true;
  printer->SaveMarginSettings();
  const bool cancelled = PageSetupDialog(
      *printer, nullptr, [](QPageSetupDialog&) { return static_cast<int>(QDialog::Rejected); });
  EXPECT_FALSE(cancelled);
  EXPECT_NEAR(printer->MarginTop(), 40.0, 1e-6);
  EXPECT_EQ(settings_.Store().ReadDouble("RichPrint.Settings/Marges", "MarginTop"), 40.0);
}

}  // namespace
}  // namespace quorv::rich_printer_ui_test
