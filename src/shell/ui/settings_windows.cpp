/*
 * Builds three settings windows, opened from menu commands that InstallSettingsWindows registers.
 * Each constructor puts the new window in a global QPointer, which the commands test so that a
 * second window isn't opened beside the first. The windows edit the shared AppSettings or
 * CurrentLanguage state directly and hand it to the Write functions with the main window's store.
 * Looks are an application-wide style plus palette; the platform's own look must be recorded
 * before the first built-in one replaces it. The language window changes the current language
 * while it is open, and its destructor undoes that unless Ok has run.
 */
#include "shell/ui/settings_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "host/menu_state.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "shell/ui/main_window.h"
#include "shell/ui/workspace_window.h"

namespace quorv {

QPointer<InterfaceProgramsWindow> interfacePrograms;
QPointer<TSkinForm> SkinForm;
QPointer<TTaalKeuzeQuorvel> TaalKeuzeQuorvel;

namespace {

// A window placed in the document area has a QMdiSubWindow as its parent, and then the frame is
// what must close, or it could stay behind without its content. Without such a frame the window
// itself is closed.
void CloseWindow(QWidget* window) {
  if (!window) return;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
    frame->close();
  else
    window->close();
}

// ---- The built-in looks ---------------------------------------------------------------

QPalette MakePalette(QColor window, QColor base, QColor text, QColor button, QColor highlight,
                     QColor highlightedText = Qt::white) {
  QPalette p;
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  // The alternate rows are 5 percent brighter than the window colour. Black stays black under this
  // factor, so the last look has no visible banding.
  p.setColor(QPalette::AlternateBase, window.lighter(105));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, button);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Highlight, highlight);
  p.setColor(QPalette::HighlightedText, highlightedText);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, highlight);
  // The grey for disabled text follows the text colour: black (lightness 0) gives 128, while the
  // dark look's 230 gives the lighter 150, which stands out better on a dark window.
  const QColor grey = text.lightness() < 128 ? QColor(128, 128, 128) : QColor(150, 150, 150);
  // The setColor calls without a group fill the active, inactive and disabled groups alike, so
  // this override of the disabled group has to come after them.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, grey);
  return p;
}

// Indexed from 0, while the list in the comment inside counts from 1: SkinNumber 3 is look 4,
// steel blue. A new look needs both an entry here and a higher BuiltInSkinCount; raising the count
// alone compiles and leaves a default palette at the end.
const std::array<QPalette, BuiltInSkinCount>& SkinPalettes() {
  static const std::array<QPalette, BuiltInSkinCount> palettes{
      // 1 light default, 2 light grey, 3 dark grey, 4 steel blue, 5 navy,
      // 6 sand, 7 olive, 8 rose, 9 dark, 10 high contrast.
      MakePalette({240, 240, 240}, Qt::white, Qt::black, {240, 240, 240}, {48, 140, 198}),
      MakePalette({220, 220, 220}, {250, 250, 250}, Qt::black, {210, 210, 210}, {90, 90, 90}),
      MakePalette({160, 160, 160}, {230, 230, 230}, Qt::black, {175, 175, 175}, {60, 60, 60}),
      MakePalette({214, 226, 240}, Qt::white, {10, 20, 40}, {196, 212, 232}, {40, 90, 160}),
      MakePalette({40, 60, 100}, {230, 236, 248}, Qt::white, {60, 84, 130}, {250, 200, 60},
                  Qt::black),
      MakePalette({236, 226, 200}, {252, 248, 236}, {50, 40, 20}, {226, 212, 180}, {170, 120, 50}),
      MakePalette({214, 222, 190}, {246, 248, 236}, {30, 40, 10}, {200, 210, 170}, {100, 120, 40}),
      MakePalette({244, 222, 226}, {254, 246, 248}, {60, 20, 30}, {236, 206, 212}, {170, 60, 90}),
      MakePalette({45, 45, 48}, {30, 30, 32}, {230, 230, 230}, {60, 60, 64}, {70, 130, 200}),
      MakePalette(Qt::black, Qt::black, Qt::white, Qt::black, Qt::yellow, Qt::black),
  };
  return palettes;
}

// The platform's style and palette, kept before the first look is applied.
struct PlatformLook {
  // Kept as a name, not as a QStyle pointer, because QApplication::setStyle destroys the style it
  // replaces. ApplyPlatformLook creates a new style from this name.
  QString style;
  QPalette palette;
};
PlatformLook& KeptPlatformLook() {
  // A local static is initialised on the first call only. Later calls return that same snapshot,
  // whatever look is in force by then.
  static PlatformLook look{QApplication::style() ? QApplication::style()->name() : QString(),
                           QApplication::palette()};
  return look;
}

// ---- Flags of the language window: our own little pictures ---------------------------

QPixmap Flag(int item) {
  // A new pixmap has undefined content, so each branch must paint the whole 48 by 32 area. The
  // striped flags do so with heights 11 + 10 + 11 = 32.
  QPixmap pixmap(48, 32);
  QPainter p(&pixmap);
  if (item == 0) {  // horizontal red, white, blue
    p.fillRect(0, 0, 48, 11, QColor(174, 28, 40));
    p.fillRect(0, 11, 48, 10, Qt::white);
    p.fillRect(0, 21, 48, 11, QColor(33, 70, 139));
  } else if (item == 1) {  // blue with a white and red cross
    p.fillRect(0, 0, 48, 32, QColor(1, 33, 105));
    // The white bars go first and the red ones over them. White covers columns 19 to 28 and red 21
    // to 26, which leaves a white edge of 2 pixels on both sides; the horizontal bars work the
    // same way.
    p.fillRect(19, 0, 10, 32, Qt::white);
    p.fillRect(0, 11, 48, 10, Qt::white);
    p.fillRect(21, 0, 6, 32, QColor(200, 16, 46));
    p.fillRect(0, 13, 48, 6, QColor(200, 16, 46));
  } else {  // horizontal black, red, gold
    p.fillRect(0, 0, 48, 11, Qt::black);
    p.fillRect(0, 11, 48, 10, QColor(221, 0, 0));
    p.fillRect(0, 21, 48, 11, QColor(255, 206, 0));
  }
  return pixmap;
}

}  // namespace

// ---- External programs -------------------------------------------------------------------

InterfaceProgramsWindow::InterfaceProgramsWindow(MainWindow& main, QWidget* parent)
    : QWidget(parent), main_(main) {
  setObjectName(QStringLiteral("interfacePrograms"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Interface"));
  const Settings& settings = AppSettings();
  auto* layout = new QVBoxLayout(this);
  RadioGroup1 = new QGroupBox(T(4408), this);
  auto* editors = new QVBoxLayout(RadioGroup1);
  // The order of the buttons is the meaning of the stored number: ExternalTextProcessor 0 is the
  // first, 1 Word, 2 Writer. Inserting an entry in the middle would change what existing settings
  // select.
  for (const QString& item : {T(226), QStringLiteral("Microsoft Word"),
                              QStringLiteral("Open Office Writer")}) {
    // Radio buttons exclude each other among siblings of one parent. Having the group box as
    // parent keeps this choice independent of the spreadsheet choice.
    TextEditors.push_back(new QRadioButton(item, RadioGroup1));
    editors->addWidget(TextEditors.back());
  }
  RadioGroup2 = new QGroupBox(T(4409), this);
  auto* sheets = new QVBoxLayout(RadioGroup2);
  for (const QString& item : {QStringLiteral("Microsoft Excel"), QStringLiteral("Open Office Calc")}) {
    Spreadsheets.push_back(new QRadioButton(item, RadioGroup2));
    sheets->addWidget(Spreadsheets.back());
  }
  CheckBox1 = new QCheckBox(T(4410), this);
  layout->addWidget(RadioGroup1);
  layout->addWidget(RadioGroup2);
  layout->addWidget(CheckBox1);
  auto* buttons = new QHBoxLayout;
  OkButton = new QPushButton(QStringLiteral("&OK"), this);
  HelpButton = new QPushButton(T(4), this);
  buttons->addWidget(OkButton);
  buttons->addWidget(HelpButton);
  layout->addLayout(buttons);

  const auto check = [](std::vector<QRadioButton*>& items, int index) {
    // A stored number outside the list leaves the group without a checked button; Ok then finds
    // none and keeps the stored number as it was.
    if (index >= 0 && index < static_cast<int>(items.size())) items[index]->setChecked(true);
  };
  check(TextEditors, settings.ExternalTextProcessor);
  check(Spreadsheets, settings.ExternalSpreadsheet);
  CheckBox1->setChecked(settings.SpreadsheetOnTop);
  // Unlike the radio buttons, which wait for Ok, this box changes AppSettings as soon as it is
  // toggled. It is connected after setChecked, so filling the window does not count as a change.
  connect(CheckBox1, &QCheckBox::toggled, this,
          [](bool on) { AppSettings().SpreadsheetOnTop = on; });
  connect(OkButton, &QPushButton::clicked, this, [this] { Ok(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::Contents); });
  interfacePrograms = this;
}

InterfaceProgramsWindow::~InterfaceProgramsWindow() {
  if (interfacePrograms == this) interfacePrograms = nullptr;
}

void InterfaceProgramsWindow::Ok() {
  Settings& settings = AppSettings();
  for (int k = 0; k < static_cast<int>(TextEditors.size()); ++k)
    if (TextEditors[k]->isChecked()) settings.ExternalTextProcessor = k;
  for (int k = 0; k < static_cast<int>(Spreadsheets.size()); ++k)
    if (Spreadsheets[k]->isChecked()) settings.ExternalSpreadsheet = k;
  // The menu is relabelled and the settings are written after both loops, so that they see the new
  // choices. Closing comes last because it also starts the deletion of this window.
  main_.LocalizeMainMenu();
  WriteExternalProgramsSetting(main_.Store(), settings);
  CloseWindow(this);
}

// ---- Skins -------------------------------------------------------------------------------

void ApplyBuiltInSkin(int number) {
  // Called for its side effect: the first call records the platform's style and palette, which
  // must happen before setStyle below replaces them.
  KeptPlatformLook();
  // Valid numbers are 0 to 9; -1 or 10, for example, falls back to the first look instead of
  // indexing outside the array.
  if (number < 0 || number >= BuiltInSkinCount) number = 0;
  // Fusion draws its controls from the palette on every platform, whereas native styles may ignore
  // parts of it.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(SkinPalettes()[static_cast<std::size_t>(number)]);
}

void ApplyPlatformLook() {
  const PlatformLook& look = KeptPlatformLook();
  // The factory returns null for a name it doesn't know or an empty one. The current style then
  // stays, and the palette is still put back.
  if (QStyle* style = QStyleFactory::create(look.style)) QApplication::setStyle(style);
  QApplication::setPalette(look.palette);
}

void KeepCaptionReadable(QWidget& window) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);  // the active frame's caption may be drawn bold
  const int caption = QFontMetrics(font).horizontalAdvance(window.windowTitle());
  // The frame's icon and its three buttons share the bar with the caption.
  const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // With a caption of 200 pixels and a bar height of 24 this asks for 200 + 4 * 24 + 16 = 312. The
  // maximum means an existing larger minimum is not reduced. The window title must be set before
  // the call, since its width is measured here.
  window.setMinimumWidth(std::max(window.minimumWidth(), caption + 4 * bar + 16));
}

void LoadSkins(MainWindow& main, UserInterface& ui) {
  Settings& settings = AppSettings();
  ReadSkinSettings(main.Store(), settings);
  // With skins off nothing is applied, so at the start of the program the platform's look simply
  // remains.
  if (!settings.SkinsActive) return;
  if (settings.InternalSkin) {
    // The setting itself is corrected, not just the look applied. Otherwise a stored 12 would be
    // shown as look 0 by ApplyBuiltInSkin, while the skin window's clamp would select index 9.
    if (settings.SkinNumber < 0 || settings.SkinNumber >= BuiltInSkinCount) settings.SkinNumber = 0;
    ApplyBuiltInSkin(settings.SkinNumber);
    return;
  }
  // Skin files are not read by this program: the default look, and say so.
  if (settings.SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Warning, 350, Text(350));
}

TSkinForm::TSkinForm(MainWindow& main, QWidget* parent) : QWidget(parent), main_(main) {
  setObjectName(QStringLiteral("SkinForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(264));
  KeepCaptionReadable(*this);
  const Settings& settings = AppSettings();
  auto* layout = new QVBoxLayout(this);
  CheckBox1 = new QCheckBox(T(362), this);
  layout->addWidget(CheckBox1);
  layout->addWidget(new QLabel(T(358), this));
  ComboBox1 = new QComboBox(this);
  // The entries read 1 to 10, but their index 0 to 9 is what ChooseSkin stores as SkinNumber.
  for (int n = 1; n <= BuiltInSkinCount; ++n) ComboBox1->addItem(QString::number(n));
  layout->addWidget(ComboBox1);
  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(T(363), this);
  CloseButton = new QPushButton(T(364), this);
  buttons->addWidget(help);
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);

  const bool builtIn = settings.SkinsActive && settings.InternalSkin;
  ComboBox1->setCurrentIndex(builtIn ? std::clamp(settings.SkinNumber, 0, BuiltInSkinCount - 1) : 0);
  CheckBox1->setChecked(!settings.SkinsActive);
  ComboBox1->setEnabled(settings.SkinsActive);
  // The clicked and activated signals come from the user's actions only, so the setChecked and
  // setCurrentIndex calls of the program don't apply or write a skin.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { ToggleSkins(); });
  connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ChooseSkin(index); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::Contents); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseWindow(this); });
  SkinForm = this;
}

TSkinForm::~TSkinForm() {
  if (SkinForm == this) SkinForm = nullptr;
}

// Changes the setting in memory and the look on screen, but writes nothing: both callers write the
// settings afterwards. SkinNumber is kept, so clearing the box later brings back the same look.
void TSkinForm::SkinsOff() {
  AppSettings().SkinsActive = false;
  ApplyPlatformLook();
  ComboBox1->setEnabled(false);
}

void TSkinForm::ToggleSkins() {
  Settings& settings = AppSettings();
  // The box is worded negatively: checked means skins off.
  if (CheckBox1->isChecked()) {
    SkinsOff();
  } else {
    settings.SkinsActive = true;
    settings.InternalSkin = true;
    ApplyBuiltInSkin(settings.SkinNumber);
    ComboBox1->setEnabled(true);
  }
  WriteSkinSettings(main_.Store(), settings);
}

void TSkinForm::ChooseSkin(int index) {
  Settings& settings = AppSettings();
  // The combo box is disabled while the box is checked, so this branch only guards against a
  // choice arriving in that state.
  if (CheckBox1->isChecked()) {
    SkinsOff();
  } else {
    settings.SkinsActive = true;
    settings.SkinNumber = index;
    settings.InternalSkin = true;
    ApplyBuiltInSkin(settings.SkinNumber);
  }
  WriteSkinSettings(main_.Store(), settings);
}

// ---- Language ------------------------------------------------------------------------------

TTaalKeuzeQuorvel::TTaalKeuzeQuorvel(MainWindow& main, Job& job, UserInterface& ui,
                                     QWidget* parent)
    : QWidget(parent),
      main_(main),
      job_(job),
      ui_(ui),
      list_(FillLanguageList()),
      atCreation_(CurrentLanguage()) {
  setObjectName(QStringLiteral("TaalKeuzeQuorvel"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* flags = new QHBoxLayout;
  const char* hints[] = {"Welkom", "Welcome", "Wilkommen"};
  for (int k = 0; k < 3; ++k) {
    auto* flag = new QLabel(this);
    flag->setObjectName(QStringLiteral("Image%1").arg(k + 1));
    flag->setPixmap(Flag(k));
    flag->setToolTip(QString::fromLatin1(hints[k]));
    // A QLabel has no clicked signal, so eventFilter watches the flags for a mouse release.
    flag->installEventFilter(this);
    Flags.push_back(flag);
    flags->addWidget(flag);
  }
  layout->addLayout(flags);
  LanguagesRadioGroup = new QGroupBox(this);
  auto* items = new QVBoxLayout(LanguagesRadioGroup);
  for (std::size_t k = 0; k < list_.size(); ++k) {
    auto* button = new QRadioButton(QString::fromStdString(list_[k].first), LanguagesRadioGroup);
    Languages.push_back(button);
    items->addWidget(button);
    // The index k is shared by list_, Languages and LanguageIndex. It is connected to clicked, not
    // toggled, because Select calls setChecked itself and would otherwise be entered again.
    connect(button, &QRadioButton::clicked, this, [this, k] { Select(static_cast<int>(k)); });
  }
  layout->addWidget(LanguagesRadioGroup);
  auto* buttons = new QHBoxLayout;
  OkButton = new QPushButton(QStringLiteral("&OK"), this);
  CancelButton = new QPushButton(this);
  HelpButton = new QPushButton(this);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  buttons->addWidget(HelpButton);
  layout->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, [this] { Ok(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseWindow(this); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::Contents); });

  // A dialog's size: what its flags, languages and buttons need in any of
  // the languages it previews, not the document area's default for a child
  // window, nor a maximised one.
  QSize size;
  // Each pass really switches the current language, since the labels are measured in it.
  // expandedTo takes the larger value per direction: 200 by 150 and 180 by 160 give 200 by 160.
  for (int k = 0; k < static_cast<int>(list_.size()); ++k) {
    Select(k);
    size = size.expandedTo(sizeHint());
  }
  // Select leaves LanguageNo alone, so after the trial loop it still tells the language in force.
  // Number 1 gives item 0, 3 gives item 2, and 2 or an unexpected value gives item 1.
  const int no = CurrentLanguage().LanguageNo;
  Select(no == 1 ? 0 : no == 3 ? 2 : 1);
  setFixedSize(size.expandedTo(sizeHint()));
  TaalKeuzeQuorvel = this;
}

TTaalKeuzeQuorvel::~TTaalKeuzeQuorvel() {
  // Cancel or the close box: the preview ends with the window.
  if (!accepted_) CurrentLanguage() = atCreation_;
  if (TaalKeuzeQuorvel == this) TaalKeuzeQuorvel = nullptr;
}

void TTaalKeuzeQuorvel::Select(int item) {
  // There are three flags whatever the length of list_, so a click on a flag without a matching
  // language is ignored here.
  if (item < 0 || item >= static_cast<int>(list_.size())) return;
  if (!Languages[static_cast<std::size_t>(item)]->isChecked())
    Languages[static_cast<std::size_t>(item)]->setChecked(true);
  LanguageState& language = CurrentLanguage();
  // Only the index and the text offset change during a preview; LanguageNo waits for Ok. Localize
  // follows last, because it must fetch its texts in the new language.
  language.LanguageIndex = item;
  language.LanguageResOffset = list_[static_cast<std::size_t>(item)].second;
  Localize();
}

void TTaalKeuzeQuorvel::Localize() {
  setWindowTitle(T(1));
  LanguagesRadioGroup->setTitle(T(2));
  CancelButton->setText(T(3));
  HelpButton->setText(T(4));
  // The commands create this window without a parent, so during the constructor there is no frame
  // and the cast gives null.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(T(1));
}

bool TTaalKeuzeQuorvel::eventFilter(QObject* watched, QEvent* event) {
  // The event is not consumed: after the selection it goes on to the base class and the label as
  // usual.
  if (event->type() == QEvent::MouseButtonRelease)
    for (int k = 0; k < static_cast<int>(Flags.size()); ++k)
      if (watched == Flags[static_cast<std::size_t>(k)]) Select(k);
  return QWidget::eventFilter(watched, event);
}

void TTaalKeuzeQuorvel::Ok() {
  try {
    LanguageState& language = CurrentLanguage();
    const int item = language.LanguageIndex;
    // The reverse of the mapping in the constructor: item 0 is stored as 1, item 2 as 3.
    language.LanguageNo = static_cast<std::uint8_t>(item + 1);
    ui_.SetWaitCursor(true);
    main_.SetItemText("UitvoerNEDERLANDS1", Text(1));
    WriteLanguageSetting(main_.Store(), language);
    main_.LocalizeMainMenu();
    // The panel may be absent. Its text is 7 when the job is not a static calculation; otherwise 5
    // for a non-linear job and 6 for the rest.
    if (QLabel* panel = main_.Panel("Panel2"))
      panel->setText(T(!job_.StaticCalculation ? 7 : IsNonLinearJob(job_) ? 5 : 6));
    ui_.SetWaitCursor(false);
    ui_.Show(MessageKind::Information, 8, Text(8));
    main_.UpdateUnitsCaptions();
  } catch (...) {
    // An exception skips the remaining steps, but the wait cursor must not stay on.
    ui_.SetWaitCursor(false);
  }
  // Must be set before the window closes, because the destructor reads it to decide whether to
  // restore the old language. It is also reached after an exception, so the selected language
  // stays in force then too.
  accepted_ = true;
  CloseWindow(this);
}

// ---- Commands ------------------------------------------------------------------------------

void InstallSettingsWindows(MainWindow& main, Job& job, UserInterface& ui) {
  QPointer<MainWindow> owner(&main);
  // Each command keeps its own copy of this helper. The job and the user interface are captured by
  // reference instead, so both must outlive the registered commands.
  auto place = [owner](QWidget* window) {
    owner->PlaceChildWindow(window);
    window->show();
  };
  main.RegisterItemCommand("StartWord1", JobKinds::Both, [owner, place] {
    // The QPointer becomes null when the window is deleted, so the command can open a new one
    // after a close.
    if (!interfacePrograms) place(new InterfaceProgramsWindow(*owner));
  });
  main.RegisterItemCommand("Skins1", JobKinds::Both, [owner, place] {
    if (!SkinForm) place(new TSkinForm(*owner));
  });
  main.RegisterItemCommand("UitvoerNEDERLANDS1", JobKinds::Both, [owner, place, &job, &ui] {
    if (TaalKeuzeQuorvel) return;
    auto* window = new TTaalKeuzeQuorvel(*owner, job, ui);
    place(window);
    // A dialog: its frame has no maximise button.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
      frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
      // Changing the window flags hides a widget, so the frame has to be shown again.
      frame->show();
    }
  });
  InstallWorkspaceWindow(main);
  LoadSkins(main, ui);
}

}  // namespace quorv
