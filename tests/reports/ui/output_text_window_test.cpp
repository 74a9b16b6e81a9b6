// The output text window: opening, saving, closing, searching, links,
// printing and PDF export, with recording dialogs and opener.
#include "reports/ui/output_text_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <deque>

#include "../print_test_support.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/recording_user_interface.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "reports/rich_printer.h"
#include "reports/ui/output_text_window_install.h"
#include "reports/ui/text_ruler.h"
#include "shell/ui/main_window.h"

namespace quorv::output_text_window_test {
namespace {

// Drives the output text window through its public methods, menu commands and key events, and
// checks files, messages and document text afterwards. Whatever would leave the program is
// replaced: links go to a recording opener, file dialogs are answered from a queue, the print
// dialog is a function that prints to a PDF, and messages go to a recording user interface. A test
// queues its answers before the call that asks for them. The fixture keeps settings and files in a
// temporary folder and deletes the windows at the end. The later tests place the window in a real
// main window, and the last one covers the ruler's arithmetic.
class RecordingOpener : public UrlOpener {
 public:
  bool Open(const QUrl& url) override {
    opened.push_back(url);
    return viewer;
  }
  std::vector<QUrl> opened;
  bool viewer = true;  // the desktop has a program for it
};

// Answers the file dialogs from a queue; an empty queue cancels.
class ScriptedChooser : public TextFileChooser {
 public:
  std::optional<FileChoice> ChooseOpen(QWidget*, const QString& filter, int index,
                                       const QString&) override {
    return Next(filter, index);
  }
  std::optional<FileChoice> ChooseSave(QWidget*, const QString& filter, int index,
                                       const QString&) override {
    return Next(filter, index);
  }
  // Each request is recorded before the queue is looked at, so a cancelled dialog counts in asked
  // as well. Answers are used up in the order they were queued, for opening and saving alike.
  std::optional<FileChoice> Next(const QString& filter, int index) {
    asked.push_back({filter, index});
    if (answers.empty()) return std::nullopt;
    FileChoice c = answers.front();
    answers.pop_front();
    return c;
  }
  std::deque<FileChoice> answers;
  std::vector<std::pair<QString, int>> asked;
};

// The tests rely on the paragraphs of this text: block 0 is empty, block 1 is the bold title in
// colour 1, which is red, and block 2 holds two links that may open and three that may not.
constexpr char kReport[] =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f3\\fnil Courier "
    "New;}}\r\n{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
    "\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 \r\n\\par \\plain\\f3\\fs20\\cf1\\b Beam forces"
    "\r\n\\par \\plain\\f3\\fs20\\cf0 see https://example.org/a or mailto:a@b.c, "
    "file:///x/run.sh javascript:x smb://h/s\r\n\\par }\r\n";

// The opener and chooser are shared by all windows of a test, so their records run on from one
// window to the next. SoundOnWarnings is on to make the beep of a failed save countable.
class OutputTextWindowTest : public ::testing::Test {
 protected:
  OutputTextWindowTest() : store_(dir_.filePath("settings.ini")) {
    AppSettings().RtfOutput = true;
    AppSettings().SoundOnWarnings = true;
  }
  ~OutputTextWindowTest() override {
    // The list holds QPointers, which become null when a window is deleted elsewhere, so no window
    // is deleted twice.
    for (auto& form : forms_) delete form.data();
  }

  // Makes a window with the recording services. A test may call it several times, and the windows
  // then exist side by side on the same settings.
  TEditForm* Form() {
    EditFormServices services;
    services.ui = &ui_;
    services.state = &state_;
    services.opener = opener_;
    services.chooser = chooser_;
    // The output is directed to a PDF file even when the answer is to cancel, so no test can reach
    // a real printer.
    services.printDialog = [this](QPrinter& printer, QWidget*) {
      ++printDialogs_;
      printer.setOutputFileName(dir_.filePath("printed.pdf"));
      return printAnswer_;
    };
    auto* form = new TEditForm(services);
    // Tests look at a window after closing it, and the destructor deletes it.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    forms_.emplace_back(form);
    return form;
  }

  // A main window on the test's settings, run by a user without rights.
  MainWindowOptions MainOptions() {
    MainWindowOptions options;
    options.store = &store_.Store();
    options.isUserAdmin = [] { return false; };
    return options;
  }

  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // A file that cannot be opened reads as empty, so a check on its first bytes fails instead of
  // stopping the test.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // QTextCursor::charFormat() gives the format of the character before the cursor. To get that of
  // the character at position, the cursor goes one further: for the first character, to position
  // 1.
  static QTextCharFormat FormatAt(TEditForm* form, int position) {
    QTextCursor cursor(form->RichEdit1->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  }

  QTemporaryDir dir_;
  ScopedSettingsStore store_;
  ScopedSettings settings_;
  ScopedLanguage language_{2};
  RecordingUserInterface ui_;
  ProgramState state_;
  std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
  std::shared_ptr<ScriptedChooser> chooser_ = std::make_shared<ScriptedChooser>();
  std::vector<QPointer<TEditForm>> forms_;
  int printDialogs_ = 0;
  bool printAnswer_ = false;
};

TEST_F(OutputTextWindowTest, CreatedWithItsDesignSizeTextsAndFont) {
  TEditForm* form = Form();
  EXPECT_EQ(form->size(), QSize(836, 744));
  EXPECT_EQ(form->Action("Herstel1")->text().toStdString(), Text(581));
  EXPECT_EQ(form->Action("Bestanden1")->text().toStdString(), Text(567));
  EXPECT_EQ(form->Buttons.at("PDFKnop")->toolTip().toStdString(), Text(4463));
  EXPECT_FALSE(form->Action("ZoekVolgende1")->isEnabled());
  EXPECT_FALSE(form->Buttons.at("SpeedButton3")->isEnabled());
  EXPECT_EQ(form->FontName->currentText(), "Courier New");
  EXPECT_EQ(form->FontSize->text(), "10");

  // The client size of the last window closed comes back.
  form->resize(700, 500);
  // Closing stores the size, and the next window made reads it: 700 by 500 instead of the 836 by
  // 744 it has without a stored size.
  form->close();
  EXPECT_EQ(Form()->size(), QSize(700, 500));
}

TEST_F(OutputTextWindowTest, OpenDecidesRichOrPlainByContent) {
  TEditForm* form = Form();
  // The extension says plain text but the content starts as RTF, and it is the content that
  // counts.
  const QString rtfAsTxt = Write("report.txt", kReport);
  ASSERT_TRUE(form->Open(rtfAsTxt));
  EXPECT_EQ(form->windowTitle(), "Editor:  report.txt");
  EXPECT_FALSE(form->RichEdit1->document()->isModified());
  const QTextBlock title = form->RichEdit1->document()->findBlockByNumber(1);
  EXPECT_EQ(title.text(), "Beam forces");
  EXPECT_EQ(FormatAt(form, title.position()).fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatAt(form, title.position()).foreground().color(), QColor(255, 0, 0));

  // The reverse case: RTF code further on in the text does not make it rich text and stays visible
  // as typed. The byte e9 is read as Latin-1, and the line end CR LF becomes one paragraph break.
  // The font checks show that the bold title opened before leaves no format behind.
  ASSERT_TRUE(form->Open(Write("plain.qvu", "Node 1 caf\xe9\r\n{\\b not rtf}")));
  EXPECT_EQ(form->RichEdit1->toPlainText(), QString::fromUtf8("Node 1 caf\u00e9\n{\\b not rtf}"));
  const QTextCharFormat plain = FormatAt(form, 0);
  EXPECT_EQ(plain.fontFamilies().toStringList().value(0), "Courier New");
  EXPECT_EQ(plain.fontPointSize(), 10.0);
  EXPECT_NE(plain.fontWeight(), QFont::Bold);
}

TEST_F(OutputTextWindowTest, OpenFailureKeepsTextNameAndCaption) {
  TEditForm* form = Form();
  const QString first = Write("first.qvu", "first text");
  ASSERT_TRUE(form->Open(first));
  // Changes the text so that a failed open which cleared or reloaded the document would show.
  form->RichEdit1->textCursor().insertText("edited ");
  EXPECT_FALSE(form->Open(dir_.filePath("missing.qvu")));
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4411});
  EXPECT_EQ(form->FileName(), first);
  EXPECT_EQ(form->windowTitle(), "Editor:  first.qvu");
  EXPECT_EQ(form->RichEdit1->toPlainText(), "edited first text");
  // Save writes the file the window shows, not the one it could not open.
  ASSERT_TRUE(form->SaveTextFile());
  EXPECT_FALSE(QFile::exists(dir_.filePath("missing.qvu")));
  EXPECT_TRUE(Read(first).startsWith("{\\rtf1"));
}

TEST_F(OutputTextWindowTest, SaveAsNamesAndAlwaysWritesRichText) {
  // The dot in the folder name matters: with "a.dir/report", cutting the path at its last dot
  // would leave "a" and lose the file name.
  QDir(dir_.path()).mkdir("a.dir");
  struct Case {
    QString chosen;
    int filter;
    QString written;
  };
  // Filter 1 gives .TXT and filter 2 .RTF. An extension already typed is replaced, as "out.qvu"
  // with filter 1 becomes "out.TXT". The content is RTF for both.
  const Case cases[] = {
      {dir_.filePath("a.dir/out.qvu"), 1, dir_.filePath("a.dir/out.TXT")},
      {dir_.filePath("a.dir/report"), 2, dir_.filePath("a.dir/report.RTF")},
      {dir_.filePath("a.dir/report"), 1, dir_.filePath("a.dir/report.TXT")},
  };
  for (const Case& c : cases) {
    TEditForm* form = Form();
    form->RichEdit1->setPlainText("Moment 12.5");
    QStringList used;
    // Collects the names announced by the window, to check that one save announces one name, the
    // one written and not the one typed.
    QObject::connect(form, &TEditForm::fileUsed, [&used](const QString& f) { used << f; });
    chooser_->answers.push_back({c.chosen, c.filter});
    ASSERT_TRUE(form->SaveTextFileAs()) << c.written.toStdString();
    EXPECT_EQ(chooser_->asked.back().second, 2);  // RTF output preselects the RTF filter
    EXPECT_EQ(form->FileName(), c.written);
    EXPECT_EQ(form->windowTitle(), QFileInfo(c.written).fileName());
    EXPECT_FALSE(form->RichEdit1->document()->isModified());
    EXPECT_TRUE(Read(c.written).startsWith("{\\rtf1\\ansi\\deff0"));
    EXPECT_EQ(used, QStringList{c.written});
    // Opened again, the saved text comes back formatted.
    TEditForm* again = Form();
    ASSERT_TRUE(again->Open(c.written));
    EXPECT_EQ(again->RichEdit1->toPlainText(), "Moment 12.5");
  }
}

// The extension follows the filter, so the file written may be another than
// the one chosen: that file is the one asked about, and No keeps it.
TEST_F(OutputTextWindowTest, SaveAsAsksBeforeItReplacesTheFileItWrites) {
  const QString existing = dir_.filePath("report.TXT");
  {
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
  }
  TEditForm* form = Form();
  form->RichEdit1->setPlainText("Moment 12.5");
  chooser_->answers.push_back({dir_.filePath("report"), 1});
  ui_.answers.push_back(Answer::No);
  EXPECT_FALSE(form->SaveTextFileAs());
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{276});
  EXPECT_EQ(Read(existing), "keep me");
  // Refusing leaves the window without a name, so the text does not become tied to the file that
  // was kept.
  EXPECT_TRUE(form->FileName().isEmpty());

  chooser_->answers.push_back({dir_.filePath("report"), 1});
  ui_.answers.push_back(Answer::Yes);
  EXPECT_TRUE(form->SaveTextFileAs());
  EXPECT_TRUE(Read(existing).startsWith("{\\rtf1"));
  EXPECT_EQ(form->FileName(), existing);

  // The PDF of a text without a name, beside the name chosen for it.
  TEditForm* unnamed = Form();
  unnamed->RichEdit1->setPlainText("Moment 12.5");
  const QString pdf = dir_.filePath("print.pdf");
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
  }
  // Drops the two questions of the saves above, so that the list below holds only the question
  // about the PDF.
  ui_.events.clear();
  chooser_->answers.push_back({dir_.filePath("print"), 1});
  ui_.answers.push_back(Answer::No);
  EXPECT_FALSE(unnamed->ExportPdf());
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{276});
  EXPECT_EQ(Read(pdf), "keep me");
}

TEST_F(OutputTextWindowTest, AFailedSaveWarnsAndTheWindowStaysModifiedAndOpen) {
  TEditForm* form = Form();
  form->show();
  form->RichEdit1->textCursor().insertText("unsaved results");
  // A folder that does not exist cannot take the file (the tests may run
  // with rights that ignore read-only folders).
  chooser_->answers.push_back({dir_.filePath("no/such/folder/out"), 2});
  EXPECT_FALSE(form->SaveTextFileAs());
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{4906});
  EXPECT_EQ(ui_.beeps, 1);
  EXPECT_TRUE(form->RichEdit1->document()->isModified());

  // Closing: Yes saves, and with the save failing again the window stays.
  ui_.answers.push_back(Answer::Yes);
  chooser_->answers.push_back({dir_.filePath("no/such/folder/out"), 2});
  // close() returns false when the window refuses. A Yes that cannot be carried out counts as a
  // refusal, otherwise the unsaved text would be lost.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  // The first event is the warning of the save above. The close adds the question, at index 1, and
  // one more event for the save that fails again.
  ASSERT_EQ(ui_.events.size(), 3u);
  EXPECT_EQ(ui_.events[1].text, " \"" + Text(278) + "\"" + Text(565));
}

TEST_F(OutputTextWindowTest, CloseQueryNamesTheTextAndFollowsTheAnswer) {
  TEditForm* form = Form();
  form->show();
  // EditForm() returns a reference to the shared window pointer. It is set by hand here because
  // Form() makes the window without the main window's command, and the check below is that closing
  // clears it.
  EditForm() = form;
  form->RichEdit1->textCursor().insertText("x");
  // With a blank caption the question has no name to quote and uses Text(278) in its place.
  form->setWindowTitle(" ");
  // The plot options its Options button opened offer the colour choice
  // until the window is gone.
  state_.PlotColourChoice = true;
  ui_.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(state_.PlotColourChoice);
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].text, " \"" + Text(278) + "\"" + Text(565));
  EXPECT_EQ(ui_.events[0].buttons, Buttons::YesNoCancel);
  ui_.answers.push_back(Answer::No);
  // No closes without saving. Only now are the pointer and the colour choice reset and the size
  // stored; after Cancel the colour choice was still on.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(EditForm(), nullptr);
  EXPECT_FALSE(state_.PlotColourChoice);
  EXPECT_EQ(store_.Store().ReadInt("QUORV2.Instel/EditForm", "Width"), form->width());
}

TEST_F(OutputTextWindowTest, FindAndReplace) {
  TEditForm* form = Form();
  form->RichEdit1->setPlainText("Beam 1 MOMENT\nbeam 2 beams");
  // The last piece closes the quotation mark, so the opening one has to come from Text(566).
  const auto notFound = [](const char* text) { return Text(566) + text + "'."; };

  // The three flags are read off from the results: the first searches down, the second minds upper
  // and lower case, and the third takes whole words only.
  EXPECT_TRUE(form->FindNextMatch("moment", {true, false, false}));
  EXPECT_EQ(form->RichEdit1->textCursor().selectionStart(), 7);
  // The search goes on behind the selected match and does not start again at the top, so the only
  // "MOMENT" is not found a second time.
  EXPECT_FALSE(form->FindNextMatch("moment", {true, false, false}));
  ASSERT_EQ(ui_.events.size(), 1u);
  EXPECT_EQ(ui_.events[0].text, notFound("moment"));

  // A selection equal to the find text in other case is replaced.
  QTextCursor cursor = form->RichEdit1->textCursor();
  cursor.setPosition(0);
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  form->RichEdit1->setTextCursor(cursor);
  // "Beam" is selected and matches without regard to case, so it is replaced at once. The search
  // then moves on and selects the "beam" of the second line, ready for the next call.
  form->Replace("beam", "Bar", {true, false, true}, false);
  EXPECT_TRUE(form->RichEdit1->toPlainText().startsWith("Bar 1"));
  EXPECT_EQ(form->RichEdit1->textCursor().selectedText(), "beam");  // the next one, selected

  form->Replace("beam", "Bar", {true, false, true}, true);
  // "beams" stays, because only whole words are replaced.
  EXPECT_EQ(form->RichEdit1->toPlainText(), "Bar 1 MOMENT\nBar 2 beams");
  // Replace all says nothing when nothing is left; single replace does.
  form->Replace("beam", "Bar", {true, false, true}, true);
  EXPECT_EQ(ui_.events.size(), 1u);
  // With case minded, "moment" does not match "MOMENT", so nothing changes and the message comes.
  form->Replace("moment", "M", {true, true, false}, false);
  ASSERT_EQ(ui_.events.size(), 2u);
  EXPECT_EQ(ui_.events[1].text, notFound("moment"));

  // A replacement that holds the find text ends, also searching up.
  form->RichEdit1->moveCursor(QTextCursor::End);
  // Searching up from the end, each of the three letters "a" is doubled once. If the search looked
  // again at the text it had just put in, it would find "a" there without end.
  form->Replace("a", "aa", {false, false, false}, true);
  EXPECT_EQ(form->RichEdit1->toPlainText(), "Baar 1 MOMENT\nBaar 2 beaams");
}

TEST_F(OutputTextWindowTest, ReplaceAllOverManyParagraphsIsOneEditAndLeavesTheCaretBehindIt) {
  TEditForm* form = Form();
  QString text;
  QString expected;
  // Each line holds two matches, "beam" and the start of "beams", so the run makes 6000
  // replacements over 3000 paragraphs.
  for (int line = 1; line <= 3000; ++line) {
    text += QStringLiteral("beam %1 beams\n").arg(line);
    expected += QStringLiteral("Bar %1 Bars\n").arg(line);
  }
  text += QStringLiteral("end");
  expected += QStringLiteral("end");
  form->RichEdit1->setPlainText(text);
  form->RichEdit1->moveCursor(QTextCursor::Start);
  form->Replace("BEAM", "Bar", {true, false, false}, true);
  EXPECT_EQ(form->RichEdit1->toPlainText(), expected);
  // Behind the last replacement: the "Bar" of "Bars" on the last line.
  EXPECT_EQ(form->RichEdit1->textCursor().position(),
            static_cast<int>(expected.lastIndexOf(QStringLiteral("Bars"))) + 3);
  EXPECT_TRUE(ui_.events.empty());
  // A single undo has to bring the whole text back. If each replacement were its own step, this
  // would restore only the last one.
  form->RichEdit1->undo();
  EXPECT_EQ(form->RichEdit1->toPlainText(), text);
}

TEST_F(OutputTextWindowTest, OnlyWebAndMailLinksOpen) {
  TEditForm* form = Form();
  ASSERT_TRUE(form->Open(Write("links.qvu", kReport)));
  const QTextBlock line = form->RichEdit1->document()->findBlockByNumber(2);
  const auto clickOn = [&](const char* text) {
    // The text's place in the line is added to the line's place in the document, and the 2 puts
    // the position inside the link and not on its edge.
    return form->OpenLinkAt(line.position() + static_cast<int>(line.text().indexOf(text)) + 2);
  };
  EXPECT_TRUE(clickOn("https://example.org/a"));
  // Opening a link also selects it, without the words around it.
  EXPECT_EQ(form->RichEdit1->textCursor().selectedText(), "https://example.org/a");
  EXPECT_TRUE(clickOn("mailto:a@b.c"));
  EXPECT_FALSE(clickOn("file:///x/run.sh"));
  EXPECT_FALSE(clickOn("javascript:x"));
  EXPECT_FALSE(clickOn("smb://h/s"));
  EXPECT_FALSE(clickOn("see"));
  // Only the two accepted links reached the opener. The second comes without the comma that
  // follows it in the text.
  ASSERT_EQ(opener_->opened.size(), 2u);
  EXPECT_EQ(opener_->opened[0], QUrl("https://example.org/a"));
  EXPECT_EQ(opener_->opened[1], QUrl("mailto:a@b.c"));
}

TEST_F(OutputTextWindowTest, PdfExportWithPageOfPagesBesideTheText) {
  TEditForm* form = Form();
  // The header text is read from the settings, so it is stored before the export and looked for on
  // each page below.
  store_.Store().WriteString("QUORV2.Instel/PrinterKopTekst", "KopUitvoer", "Portal frame 12");
  QStringList lines;
  // 150 lines fill three pages, enough to see that the page number goes up while the total stays
  // 3.
  for (int k = 1; k <= 150; ++k) lines << QStringLiteral("Line %1").arg(k);
  const QString text = Write("out.qvu", lines.join("\r\n").toLatin1());
  ASSERT_TRUE(form->Open(text));
  ASSERT_TRUE(form->ExportPdf());
  const QString pdf = dir_.filePath("out.pdf");
  ASSERT_EQ(opener_->opened.size(), 1u);
  EXPECT_EQ(opener_->opened[0], QUrl::fromLocalFile(pdf));
  // The window keeps the name of its text file; a later save must not go to the PDF.
  EXPECT_EQ(form->FileName(), text);
  // The user is told where the PDF went; without a viewer, that too.
  ASSERT_FALSE(ui_.events.empty());
  EXPECT_EQ(ui_.events.back().textNo, 9210);
  EXPECT_EQ(ui_.events.back().text, Text(9210) + pdf.toStdString());
  // The PDF is written whether or not a program can show it, so the export still succeeds and only
  // the message differs.
  opener_->viewer = false;
  ASSERT_TRUE(form->ExportPdf());
  EXPECT_EQ(ui_.events.back().textNo, 9211);
  EXPECT_EQ(ui_.events.back().text, Text(9211) + pdf.toStdString());
  const int pages = testing::PdfPageCount(pdf);
  ASSERT_EQ(pages, 3);
  for (int page = 1; page <= pages; ++page) {
    const QString pageText = testing::PdfText(pdf, page);
    EXPECT_TRUE(pageText.contains(QStringLiteral("Page %1/3").arg(page))) << page;
    EXPECT_TRUE(pageText.contains("Portal frame 12")) << page;
  }

  // A text without a name asks where the PDF goes.
  TEditForm* unnamed = Form();
  unnamed->RichEdit1->setPlainText("short");
  EXPECT_FALSE(unnamed->ExportPdf());
  // The first request of this test: the two exports of the named text took the PDF's name from the
  // file and asked nothing. The empty queue cancelled this one, hence the false above.
  EXPECT_EQ(chooser_->asked.size(), 1u);
  chooser_->answers.push_back({dir_.filePath("chosen.x"), 1});
  EXPECT_TRUE(unnamed->ExportPdf());
  // The extension chosen is replaced here as well: "chosen.x" is written as "chosen.pdf".
  EXPECT_EQ(testing::PdfPageCount(dir_.filePath("chosen.pdf")), 1);
}

TEST_F(OutputTextWindowTest, PrintingRunsOnCtrlPReleaseAndUsesTheFooterOfTheLastActivation) {
  TEditForm* form = Form();
  form->RichEdit1->setPlainText("to print");
  // The event is sent to the text field, where the key arrives when a user types. sendEvent()
  // returns after the event is handled, so the count can be checked straight away.
  const auto release = [&](Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyRelease, Qt::Key_P, modifiers, QStringLiteral("p"));
    QApplication::sendEvent(form->RichEdit1, &event);
  };
  release(Qt::NoModifier);
  EXPECT_EQ(printDialogs_, 0);
  release(Qt::ControlModifier);
  EXPECT_EQ(printDialogs_, 1);

  // The footer is filled in on activation and not while printing, so it has to be activated once
  // before there is a footer to compare.
  form->FormActivate();
  EXPECT_EQ(form->RichPrinter1().Footer.toStdString(), Text(649));
  form->TogglePageNumbering();
  EXPECT_EQ(ui_.TextNumbers(), std::vector<int>{651});
  EXPECT_EQ(form->RichPrinter1().Footer.toStdString(), Text(649));  // until the next activation
  form->FormActivate();
  EXPECT_TRUE(form->RichPrinter1().Footer.isEmpty());
  EXPECT_FALSE(form->Action("Paginasnummeren1")->isChecked());

  // Until now the dialog answered no, so it was asked without anything being printed.
  printAnswer_ = true;
  form->PrintText();
  EXPECT_EQ(testing::PdfPageCount(dir_.filePath("printed.pdf")), 1);
}

TEST_F(OutputTextWindowTest, TheTextEditorCommandOpensANewWindowInTheDocumentArea) {
  Job job;
  // The job is declared before the main window, which refers to it, and so outlives it.
  MainWindow main(job, state_, ui_, MainOptions());
  InstallOutputTextWindow(main, job, state_, ui_);
  main.MenuAction("BekijkenFile")->trigger();
  // A QPointer, because the window may be deleted after it closes and the pointer is then null
  // instead of dangling.
  QPointer<TEditForm> first = EditForm();
  ASSERT_TRUE(first);
  EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(first->FontName->currentText(), "Courier New");
  main.MenuAction("ToolButton3")->trigger();
  ASSERT_TRUE(EditForm());
  // The command makes a second window beside the first, and EditForm now points to the newer one.
  EXPECT_NE(EditForm(), first);
  // Closing the older window leaves EditForm on the newer one.
  first->close();
  QApplication::processEvents();
  EXPECT_TRUE(EditForm());

  const QString file = Write("shown.qvu", kReport);
  TEditForm* shown = OpenFileInTextWindow(main, job, state_, ui_, file);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->windowTitle(), "Editor:  shown.qvu");
  // A file that cannot be opened gives a null pointer, so a caller has to check before using the
  // window.
  EXPECT_EQ(OpenFileInTextWindow(main, job, state_, ui_, dir_.filePath("none.qvu")), nullptr);
}

// A size remembered on a larger screen opens inside a smaller document
// area, the whole window (its frame buttons and scroll bars) in view.
TEST_F(OutputTextWindowTest, ARememberedSizeStaysInsideTheDocumentArea) {
  // The stored size, 1500 by 1100, is larger than the whole main window of 900 by 640 in both
  // directions, so it has to be cut down both ways.
  store_.Store().WriteInt("QUORV2.Instel/EditForm", "Width", 1500);
  store_.Store().WriteInt("QUORV2.Instel/EditForm", "Height", 1100);
  Job job;
  MainWindow main(job, state_, ui_, MainOptions());
  InstallOutputTextWindow(main, job, state_, ui_);
  // A maximised window would not take the size set next, and the document area could then be large
  // enough to prove nothing.
  main.setWindowState(Qt::WindowNoState);
  main.resize(900, 640);
  main.show();
  // Showing the window and handling its events gives the document area its real size. The text
  // window is fitted to that area when it opens, so this has to come first.
  QApplication::processEvents();
  main.MenuAction("BekijkenFile")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(EditForm());
  // In the document area the text window sits inside a sub-window with the title bar and borders.
  // That outer frame is what has to fit, not the text window alone.
  const QWidget* frame = EditForm()->parentWidget();
  ASSERT_NE(frame, nullptr);
  const QRect area = main.mdiArea()->viewport()->rect();
  EXPECT_TRUE(area.contains(frame->geometry()))
      << frame->geometry().width() << " x " << frame->geometry().height() << " in "
      << area.width() << " x " << area.height();
  // It takes the room there is.
  EXPECT_EQ(frame->width(), area.width());
  EditForm()->close();
  QApplication::processEvents();
}

// Each pair goes there and back: indent 18 puts the marker's left edge at 26, and a marker at 26
// held 4 pixels from its edge gives 18 again. The left indent counts from the first indent, so
// both its functions also take the 18. The right indent counts back from the ruler's width of 600.
TEST(TextRulerFormulas, MarkersAndTheIndentsTheyGiveBack) {
  EXPECT_EQ(FirstIndentMarkerLeft(18), 26);
  EXPECT_EQ(FirstIndentFromMarker(26, 4), 18);
  EXPECT_EQ(LeftIndentMarkerLeft(9, 18), 38);
  EXPECT_EQ(LeftIndentFromMarker(38, 4, 18), 9);
  EXPECT_EQ(RightIndentMarkerLeft(600, 12), 570);
  EXPECT_EQ(RightIndentFromMarker(600, 570, 4), 12);

  TextRuler ruler;
  // The same width as in the formulas above, so the markers must stand at the same 26 and 570.
  ruler.resize(600, 26);
  ruler.SetIndents(18, 9, 12);
  EXPECT_EQ(ruler.FirstInd->x(), 26);
  EXPECT_EQ(ruler.RightInd->x(), 570);
  // Both signals write to one list, which also shows the order in which they come.
  std::vector<int> given;
  QObject::connect(&ruler, &TextRuler::firstIndentChanged, [&](int v) { given.push_back(v); });
  QObject::connect(&ruler, &TextRuler::leftIndentChanged, [&](int v) { given.push_back(v); });
  // Pressed in the marker's middle and released where it stands.
  ruler.MarkerPressed(ruler.FirstInd, 4);
  ruler.MarkerReleased(ruler.FirstInd);
  // Releasing the first marker reports both indents, since the left one is measured from it. The
  // marker did not move, so the values are those set above, with no pixel lost in rounding or
  // grip.
  EXPECT_EQ(given, (std::vector<int>{18, 9}));
}

}  // namespace
}  // namespace quorv::output_text_window_test
