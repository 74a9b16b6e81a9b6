/*
 * Shows a modal window with a tip from a tips file and lets the user step through more of them.
 * TTipOfDayDlg::Execute checks the store, fills in a missing reader or random source and runs the
 * form. The file is read on the form's first show event, not in its constructor; the resulting
 * TipList then serves the Next and explanation buttons. The check box is written to the settings
 * store when it is toggled and again when the close button is pressed.
 */
#include "shell/ui/tip_of_day.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"

namespace quorv {

QPointer<TTipOfDayForm> TipOfDayForm;

namespace {

void WriteTipsOfTheDay(SettingsStore& store, bool on) {
  // Written directly, also while the settings writers are switched off: the
  // choice made here must survive to the next start.
  std::string group(MainSettingsKey);
  group += "/TipsOfTheDay";
  store.WriteBool(group, "TipsOfTheDay", on);
}

}  // namespace

TipFileReader ProgramTipFileReader() {
  return [](const std::string& name) -> std::optional<std::string> {
    // An empty name would lead to the tips folder itself, so it counts as unreadable.
    if (name.empty()) return std::nullopt;
    QFile file(QString::fromStdString(ProgramResourcesDirectory() + "tips/" + name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
  };
}

TipDraw ClockSeededTipDraw() {
  // The generator is shared because a std::function can be copied: all copies then advance one
  // sequence instead of each repeating the same draws.
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
  return [engine](int count) {
    // A count of 5 draws from 0 to 4. A count of 0 would give an upper bound of -1, below the
    // lower one, which the distribution doesn't allow; the maximum makes it 0, so the caller gets
    // index 0 even for an empty list.
    return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(*engine);
  };
}

// The form keeps a reference to the store, which must outlive it. The hints give a title bar
// without a close button.
TTipOfDayForm::TTipOfDayForm(std::string tipFile, TipFileReader reader, TipDraw draw,
                             SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tipFile_(std::move(tipFile)),
      reader_(std::move(reader)),
      draw_(std::move(draw)),
      store_(store) {
  setObjectName(QStringLiteral("TipOfDayForm"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(134));
  auto* layout = new QVBoxLayout(this);
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setAutoFillBackground(true);
  QPalette yellow = panel->palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 160));
  yellow.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(yellow);
  auto* panelLayout = new QHBoxLayout(panel);
  auto* bulb = new QLabel(panel);
  bulb->setObjectName(QStringLiteral("BulbImage"));
  bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  bulb->setAlignment(Qt::AlignTop);
  panelLayout->addWidget(bulb);
  auto* text = new QVBoxLayout;
  diduknow = new QLabel(T(4600) + QStringLiteral(" ..."), panel);
  QFont bold = diduknow->font();
  bold.setBold(true);
  diduknow->setFont(bold);
  text->addWidget(diduknow);
  Tip = new QLabel(panel);
  Tip->setObjectName(QStringLiteral("Tip"));
  Tip->setWordWrap(true);
  Tip->setAutoFillBackground(true);
  QPalette white = Tip->palette();
  white.setColor(QPalette::Window, Qt::white);
  Tip->setPalette(white);
  // A fixed area with word wrap keeps the window from changing height with the length of each tip.
  Tip->setFixedSize(320, 110);
  Tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Tip->setMargin(6);
  text->addWidget(Tip);
  panelLayout->addLayout(text);
  layout->addWidget(panel);

  ShowOnStartup = new QCheckBox(T(4601), this);
  // Set before toggled is connected, so building the window writes nothing to the store.
  ShowOnStartup->setChecked(true);
  layout->addWidget(ShowOnStartup);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(T(4603), this);
  BitBtn2 = new QPushButton(QStringLiteral("&") + T(4602), this);
  BitBtn3 = new QPushButton(T(364), this);
  BitBtn3->setDefault(true);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addStretch();
  buttons->addWidget(BitBtn3);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(ShowOnStartup, &QCheckBox::toggled, this, [this] { StoreCheckBox(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { FurtherExplanation(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { NextTip(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] {
    // An untouched box has sent no toggled signal, so this is where its checked state gets
    // written.
    StoreCheckBox();
    close();
  });
  TipOfDayForm = this;
}

TTipOfDayForm::~TTipOfDayForm() = default;

void TTipOfDayForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events can come again, for instance after the window was hidden; reloading then would
  // replace the tip being read.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

bool TTipOfDayForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) ShowOnStartup->setChecked(true);
  return QDialog::event(event);
}

void TTipOfDayForm::FormShow() {
  try {
    std::optional<std::string> text = reader_ ? reader_(tipFile_) : std::nullopt;
    // Without a readable file the message names it between texts 4604 and 4605. tips_ stays null,
    // and both buttons that depend on it are disabled.
    if (tipFile_.empty() || !text) {
      Tip->setText(T(4604) + QString::fromStdString(tipFile_) + T(4605));
      BitBtn1->setEnabled(false);
      BitBtn2->setEnabled(false);
      return;
    }
    tips_ = std::make_unique<TipList>(*text);
    // A file without tips leaves the tip area blank.
    if (tips_->Empty()) {
      BitBtn1->setEnabled(false);
      BitBtn2->setEnabled(false);
      return;
    }
    Tip->setText(QString::fromStdString(tips_->ChooseFirst(draw_ ? draw_ : ClockSeededTipDraw())));
  } catch (...) {
    // The window opens with the tip area as far as it was filled.
  }
}

void TTipOfDayForm::NextTip() {
  if (!tips_) return;
  Tip->setText(QString::fromStdString(tips_->Next()));
  // A new tip has its own help page, so the button returns to its first caption and the context is
  // looked up again at the next press.
  helpMode_ = false;
  BitBtn1->setText(T(4603));
  BitBtn1->setIcon(QIcon());
}

void TTipOfDayForm::FurtherExplanation() {
  // The first press looks up the tip's help context, 0 if it has none, and turns the button into a
  // help button. That press and later ones open the page.
  if (!helpMode_) {
    helpContext_ = tips_ ? tips_->HelpContext().value_or(0) : 0;
    helpMode_ = true;
    BitBtn1->setText(T(363));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  }
  ShowHelpContext(helpContext_);
}

void TTipOfDayForm::StoreCheckBox() {
  WriteTipsOfTheDay(store_, ShowOnStartup->isChecked());
}

void TTipOfDayDlg::Execute(QWidget* parent) {
  try {
    if (!store) return;
    // Created on the heap because the form deletes itself on closing; it must not be used after
    // exec returns.
    auto* form = new TTipOfDayForm(TipFile, reader ? reader : ProgramTipFileReader(),
                                   draw ? draw : ClockSeededTipDraw(), *store, parent);
    form->exec();
  } catch (...) {
  }
}

}  // namespace quorv
