/*
 * Keeps a single top-level help window, HelpForm, and routes help requests to it.
 * InstallHelpWindow registers a handler that calls ShowHelpWindow; this creates or re-parents the
 * window, and ShowTopic then sets the language, the button texts and the page. Back and Forward
 * follow the browser's own history, while Contents loads the start page in the language last
 * shown. The window deletes itself on close, so HelpForm turns null and the next request builds a
 * fresh one.
 */
#include "shell/ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "model/help_service.h"
#include "model/localized_texts.h"
#include "shell/ui/main_window.h"

namespace quorv {

QPointer<HelpWindow> HelpForm;

namespace {

constexpr int BackTextNo = 9431;
constexpr int ForwardTextNo = 9432;
constexpr int ContentsTextNo = 9433;
constexpr int HelpCaptionNo = 4;

QString LanguageText(int languageNo, int n) {
  return QString::fromStdString(GetString(LanguageOffsetForNo(languageNo), n));
}

QUrl PageUrl(HelpTopic topic, int languageNo) {
  // ":/help/en/x.html" as a qrc: address, so that relative links between
  // pages resolve inside the same language folder.
  return QUrl(QStringLiteral("qrc") + QString::fromStdString(HelpPageResource(topic, languageNo)));
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  back_ = new QPushButton(this);
  forward_ = new QPushButton(this);
  contents_ = new QPushButton(this);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents_);
  buttons->addStretch();
  layout->addLayout(buttons);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  layout->addWidget(browser_);
  // A new browser has no history yet; after this the two availability signals below switch the
  // buttons.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(contents_, &QPushButton::clicked, this,
          [this] { browser_->setSource(PageUrl(HelpTopic::Contents, languageNo_)); });
  resize(640, 520);
  Localize();
}

void HelpWindow::Localize() {
  setWindowTitle(LanguageText(languageNo_, HelpCaptionNo));
  back_->setText(LanguageText(languageNo_, BackTextNo));
  forward_->setText(LanguageText(languageNo_, ForwardTextNo));
  contents_->setText(LanguageText(languageNo_, ContentsTextNo));
}

void HelpWindow::ShowTopic(HelpTopic topic, int languageNo) {
  languageNo_ = languageNo;
  Localize();
  browser_->setSource(PageUrl(topic, languageNo));
  show();
  raise();
  activateWindow();
}

void ShowHelpWindow(HelpTopic topic, QWidget* parent) {
  // Asked from a modal dialog (the tips, the start of a calculation), the
  // window belongs to that dialog: a window outside it would be blocked by it
  // and could be neither read further nor used until the dialog closes.
  QWidget* modal = QApplication::activeModalWidget();
  // A help window that is itself the active modal one must not become its own parent, hence the
  // second test.
  QWidget* owner = modal && modal != HelpForm.data() ? modal : parent;
  if (!HelpForm) {
    HelpForm = new HelpWindow(owner);
  } else if (HelpForm->parentWidget() != owner) {
    // setParent with window flags hides the window and can lose its place, so the geometry is
    // saved and put back; ShowTopic at the end shows the window again.
    const QRect place = HelpForm->geometry();
    HelpForm->setParent(owner, HelpForm->windowFlags());
    HelpForm->setGeometry(place);
  }
  HelpForm->ShowTopic(topic, CurrentLanguage().LanguageNo);
}

void InstallHelpWindow(MainWindow& main) {
  QPointer<MainWindow> owner(&main);
  SetHelpHandler([owner](HelpTopic topic) { ShowHelpWindow(topic, owner.data()); });
  main.RegisterItemCommand("HulpIndex1", JobKinds::Both, [] { ShowHelp(HelpTopic::Contents); });
  if (QAction* index = main.MenuAction("HulpIndex1")) index->setShortcut(QKeySequence::HelpContents);
  // When the main widget goes, the handler is emptied first so that no later request builds a
  // window. HelpForm may already be gone by then, as a child of that widget or after a close.
  QObject::connect(main.MainWidget(), &QObject::destroyed, [] {
    SetHelpHandler({});
    if (HelpForm) delete HelpForm.data();
  });
}

}  // namespace quorv
