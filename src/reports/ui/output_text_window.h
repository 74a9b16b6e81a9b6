// The output text window: the rich-text window in which every output file
// is shown, edited, searched, printed, previewed, exported to PDF and saved.
// A child of the main window's document area; several may be open, and
// EditForm() points at the one created last while it lives.
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "reports/print_header_settings.h"
#include "reports/text_search.h"
#include "reports/ui/url_opener.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QSpinBox;
class QTextEdit;
class QToolButton;

namespace quorv {

class FindTextDialog;
struct PasteSettings;
struct PrintSetupServices;
class RichPrinter;
class SettingsStore;
class TextRuler;
class UserInterface;
struct Job;
struct ProgramState;
struct Settings;

struct FileChoice {
  QString fileName;
  int filterIndex = 1;  // 1-based, as the filter string lists them
};

// The open and save dialogs; tests answer them.
class TextFileChooser {
 public:
  virtual ~TextFileChooser() = default;
  virtual std::optional<FileChoice> ChooseOpen(QWidget* parent, const QString& filter,
                                               int filterIndex, const QString& start) = 0;
  virtual std::optional<FileChoice> ChooseSave(QWidget* parent, const QString& filter,
                                               int filterIndex, const QString& start) = 0;
};

// QFileDialog with filters in the "Caption|pattern|Caption|pattern" form.
class DialogFileChooser : public TextFileChooser {
 public:
  std::optional<FileChoice> ChooseOpen(QWidget* parent, const QString& filter, int filterIndex,
                                       const QString& start) override;
  std::optional<FileChoice> ChooseSave(QWidget* parent, const QString& filter, int filterIndex,
                                       const QString& start) override;
};

// What the window needs of the rest of the program. Null members take the
// program's own (settings, store, desktop opener, file dialogs, print dialog).
struct EditFormServices {
  UserInterface* ui = nullptr;  // required
  ProgramState* state = nullptr;
  Settings* settings = nullptr;
  SettingsStore* store = nullptr;
  std::shared_ptr<UrlOpener> opener;
  std::shared_ptr<TextFileChooser> chooser;
  // Runs the print dialog on the printer; true to print.
  std::function<bool(QPrinter&, QWidget*)> printDialog;
  // The job kind: the default page title and the output filter.
  std::function<bool()> isFrame2D;
  // "New text file": the main window's "Text editor" command.
  std::function<void()> newTextWindow;
  // The text-editor recent files, newest first (empty until there is a list).
  std::function<QStringList()> recentFiles;
  // Shows the recent files in the main window's menu.
  std::function<void(const QStringList&)> showRecentFiles;
  // The job the text was calculated for (the picture buttons read it).
  const Job* job = nullptr;
  // Puts a child window (the print set-up, the firm logo) into the main
  // window's document area; none: the window stands on its own.
  std::function<void(QWidget*)> placeChild;
  // Opens the plot options of the pictures ("Options") owned by `owner`,
  // for a calculation's output or a numerical output; none: the button
  // stays disabled.
  std::function<void(QWidget* owner, bool calculationOutput)> openPictureOptions;
};

class TEditForm : public QWidget {
  Q_OBJECT

 public:
  explicit TEditForm(EditFormServices services, QWidget* parent = nullptr);
  ~TEditForm() override;

  // Loads a file (rich text, else plain text); false after text 4411, the
  // window then keeps its text, name and caption.
  bool Open(const QString& fileName);
  const QString& FileName() const { return fileName_; }
  // The font of plain text and of new text; the font-name box shows it.
  void SetTextFont(const QFont& font);

  // ---- Commands of the menus and the tool bar ----
  void LoadTextFile();
  bool SaveTextFile();
  bool SaveTextFileAs();
  void ClearTextScreen();
  void PrintText();
  void PrintPreview();
  void PreviewFromDefaultFolder();
  // Writes the PDF beside the text and opens it; the name chosen in a save
  // dialog when the text has none. False when nothing was written.
  bool ExportPdf();
  void TogglePageNumbering();
  void ToggleBorderLines();
  void ToggleWordWrap();
  void ShowFindDialog();
  void ShowReplaceDialog();
  void FindNext();
  // The find handler of both dialogs; true when found.
  bool FindNextMatch(const QString& findText, const SearchOptions& options);
  void Replace(const QString& findText, const QString& replaceText, const SearchOptions& options,
               bool all);
  // Replace All: every occurrence from the cursor on, as one edit.
  void ReplaceAll(QTextCursor& cursor, const QString& findText, const QString& replaceText,
                  const SearchOptions& options);

  // ---- Steps of the window ----
  void FormActivate();
  void LoadPrintHeaderSettings();
  LogoSettings LoadLogoSettings();
  void UpdateEditCommands();
  void SelectionChange();
  void GetFontNames();
  void MRUDisplay();
  // A click at `position` of the text: opens the link there, if any.
  bool OpenLinkAt(int position);
  // The popup menu's place for a right click at `click` in the text.
  QPoint ContextMenuPoint(QPoint click) const;
  bool Updating() const { return updating_; }

  // ---- The picture row ----
  // Which picture buttons show and which are enabled, from the text, the
  // job and the plot windows there are.
  void UpdatePictureButtons();
  // Runs a picture button ("SpeedButton5" ...) as its click does.
  void RunPictureButton(const std::string& button);
  // The fading "please wait" notice over the pictures' run, owned by this
  // window (an open notice closed first), given a moment to paint.
  void ShowPleaseWaitNotice();
  // "Options": the plot options of the pictures, owned by this window.
  void OpenPictureOptions();

  QAction* Action(std::string_view name) const;
  FindTextDialog* FindDialog1() const { return findDialog_; }
  FindTextDialog* ReplaceDialog1() const { return replaceDialog_; }
  RichPrinter& RichPrinter1() { return *richPrinter_; }
  const QString& OpenFilter() const { return openFilter_; }
  int OpenFilterIndex() const { return openFilterIndex_; }

  QTextEdit* RichEdit1 = nullptr;
  QWidget* SpeedBar = nullptr;
  QWidget* PictureRow = nullptr;
  TextRuler* Ruler = nullptr;
  QComboBox* FontName = nullptr;
  QLineEdit* FontSize = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  std::map<std::string, QToolButton*, std::less<>> Buttons;

 signals:
  // A file was opened or saved: it belongs at the top of the recent files.
  void fileUsed(const QString& fileName);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildMenus();
  void BuildSpeedBar();
  QAction* AddAction(QMenu* menu, const char* name, int caption, int hint);
  QToolButton* AddButton(QWidget* bar, const char* name, int hint, const QString& label,
                         std::function<void()> action);
  void Connect(const char* name, std::function<void()> action);
  bool WriteTextTo(const QString& fileName);
  void ReportWriteFailure();
  void ApplyLogo(const LogoSettings& logo);
  PrintSetupServices PrintSetup() const;
  void ApplyStyleButton(const char* button);
  void ApplyIndents(std::optional<double> first, std::optional<double> left,
                    std::optional<double> right);
  void UpdateLinkHighlights();
  void FormClose();
  // The per-beam and envelope pictures of a numerical output.
  void RunNumericalPictures(const PasteSettings& paste);
  QString T(int n) const;

  EditFormServices services_;
  UserInterface& ui_;
  Settings& settings_;
  SettingsStore& store_;
  std::unique_ptr<RichPrinter> richPrinter_;
  std::map<std::string, QAction*, std::less<>> actions_;
  QString fileName_;
  QString openFilter_;
  int openFilterIndex_ = 1;
  bool updating_ = false;
  bool closed_ = false;
  // The picture buttons that have pasted: each pastes once.
  std::vector<std::string> usedPictureButtons_;
  bool picturesShown_ = true;
  FindTextDialog* findDialog_ = nullptr;
  FindTextDialog* replaceDialog_ = nullptr;
};

// The most recently created output text window while it is open.
QPointer<TEditForm>& EditForm();

// The picture printed as firm logo when no logo file is set.
QImage BuiltInLogo();

}  // namespace quorv
