/*
 * Lets the user pick the picture behind the child windows and how it is laid out, and applies each
 * choice to the main window at once. A click, or the first activation with the stored values, ends
 * in SelectPictureType or SelectLayout, which set the radio button and pass the result to the main
 * window. Item numbers 0 to 3 are both the positions in the button lists and the values read and
 * written as settings. Closing without Ok stores nothing, but what is already on display is not
 * put back.
 */
#include "shell/ui/workspace_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QVBoxLayout>

#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/settings_windows.h"
#include "shell/workspace_picture.h"

namespace quorv {

QPointer<TQV2Werkblad> QV2Werkblad;

namespace {

// With png and bmp as the supported formats, the part after the caption reads "(*.png *.bmp)", the
// form QFileDialog expects.
QString PictureFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  return T(2995) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

TQV2Werkblad::TQV2Werkblad(MainWindow& main, std::function<QString()> choosePicture,
                           QWidget* parent)
    : QWidget(parent), main_(main), choosePicture_(std::move(choosePicture)) {
  setObjectName(QStringLiteral("QV2Werkblad"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(2985));
  KeepCaptionReadable(*this);
  auto* layout = new QVBoxLayout(this);
  RadioGroup1 = new QGroupBox(T(2986), this);
  auto* types = new QVBoxLayout(RadioGroup1);
  for (const QString& item : {T(2987), T(2988), T(2989), QStringLiteral("Default")}) {
    PictureTypes.push_back(new QRadioButton(item, RadioGroup1));
    types->addWidget(PictureTypes.back());
  }
  RadioGroup2 = new QGroupBox(T(2990), this);
  auto* layouts = new QVBoxLayout(RadioGroup2);
  for (int n = 2991; n <= 2994; ++n) {
    Layouts.push_back(new QRadioButton(T(n), RadioGroup2));
    layouts->addWidget(Layouts.back());
  }
  layout->addWidget(RadioGroup1);
  layout->addWidget(RadioGroup2);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(T(2995), this);
  OkButton = new QPushButton(QStringLiteral("&OK"), this);
  auto* help = new QPushButton(T(363), this);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(OkButton);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  // The position k is captured by value and must match the item numbers in SelectPictureType. The
  // signal is clicked, which setChecked does not emit, so the Select methods can set a button
  // without calling themselves again.
  for (int k = 0; k < static_cast<int>(PictureTypes.size()); ++k)
    connect(PictureTypes[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { SelectPictureType(k); });
  for (int k = 0; k < static_cast<int>(Layouts.size()); ++k)
    connect(Layouts[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
            [this, k] { SelectLayout(k); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { LoadPicture(); });
  connect(OkButton, &QPushButton::clicked, this, [this] { Ok(); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::Contents); });
  QV2Werkblad = this;
}

// When a second window has been opened since, the pointer names that one and must stay.
TQV2Werkblad::~TQV2Werkblad() {
  if (QV2Werkblad == this) QV2Werkblad = nullptr;
}

void TQV2Werkblad::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!activated_) Activate();
}

// Both showEvent and the menu command call this; activated_ lets only the first call through, so a
// later show does not undo the user's choice. Without a usable store the window stays at item 2.
void TQV2Werkblad::Activate() {
  if (activated_) return;
  activated_ = true;
  SelectPictureType(2);
  SettingsStore& store = main_.Store();
  if (!store.RegistryUsable) return;
  std::string group(MainSettingsKey);
  group += "/WeergaveWerkblad";
  const int type = store.ReadInt(group, "Type_Afbeelding").value_or(0);
  // A stored number outside 0 to 3 counts as item 0, which takes the picture away.
  SelectPictureType(type >= 0 && type <= 3 ? type : 0);
  SelectLayout(ReadPictureLayoutSetting(store));
}

int TQV2Werkblad::Checked(const std::vector<QRadioButton*>& items) const {
  for (int k = 0; k < static_cast<int>(items.size()); ++k)
    if (items[static_cast<std::size_t>(k)]->isChecked()) return k;
  return 0;
}

// Item 2 only changes which controls are visible: the picture on display stays until LoadPicture
// brings another. Numbers outside the list are ignored, unlike in SelectLayout, which falls back
// to tiled.
void TQV2Werkblad::SelectPictureType(int item) {
  if (item < 0 || item > 3) return;
  PictureTypes[static_cast<std::size_t>(item)]->setChecked(true);
  BitBtn1->setVisible(item == 2);
  RadioGroup2->setVisible(item != 0);
  const std::string pictures = ProgramResourcesDirectory() + "shell/";
  if (item == 0) {
    main_.RemoveWorkspacePicture();
  } else if (item == 1) {
    main_.SetWorkspacePicture(ReadWorkspacePicture(pictures + "QV2Werkblad.BMP"));
  } else if (item == 3) {
    main_.SetWorkspacePictureKind(3);
    const int hour =
        main_.Hooks().currentHour ? main_.Hooks().currentHour() : QTime::currentTime().hour();
    // At 13 hours 13 % 2 is 1, giving kind 1 and the first picture; at 14 hours it is 0, giving
    // kind 2 and the second.
    const bool odd = hour % 2 == 1;
    main_.SetWorkspacePictureKind(odd ? 1 : 2);
    main_.SetWorkspacePicture(
        ReadWorkspacePicture(pictures + (odd ? "QV2Werkblad.BMP" : "QV2Werkblad2.BMP")));
  }
}

void TQV2Werkblad::SelectLayout(int item) {
  if (item < 0 || item > 3) item = LayoutTiled;
  Layouts[static_cast<std::size_t>(item)]->setChecked(true);
  main_.SetWorkspacePictureLayout(item);
}

void TQV2Werkblad::LoadPicture() {
  const QString file =
      choosePicture_ ? choosePicture_()
                     : QFileDialog::getOpenFileName(this, T(2995), QString(), PictureFilter());
  if (!file.isEmpty()) {
    chosenFile_ = file;
    // A file that is no picture, or too large, is not shown.
    QImage picture = ReadWorkspacePicture(file.toStdString());
    if (!picture.isNull()) {
      main_.SetWorkspacePicture(std::move(picture));
      // The second call decides, so a newly loaded picture ends up stretched with that button
      // checked.
      SelectLayout(LayoutCentred);
      SelectLayout(LayoutStretched);
    }
  }
  main_.SetWorkspacePictureKind(3);
}

void TQV2Werkblad::Ok() {
  Settings& settings = AppSettings();
  const int type = Checked(PictureTypes);
  // The folder from before is kept when no file was chosen in this window.
  if (!chosenFile_.isEmpty())
    settings.WorkspaceBitmapFolder = QFileInfo(chosenFile_).absolutePath().toStdString();
  settings.WorkspacePictureType = type;
  SettingsStore& store = main_.Store();
  if (store.RegistryUsable) {
    const std::string name =
        type == 3 ? std::string(DefaultPictureName) : QFileInfo(chosenFile_).fileName().toStdString();
    WriteWorkspaceSettings(store, settings, name);
    WritePictureLayoutSetting(store, Checked(Layouts));
  }
  // Inside an MDI area the frame has to close along with its content. Qt defers the deletion asked
  // for by WA_DeleteOnClose to the event loop, so main_ can still be used below.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->close();
  else
    close();
  main_.LocalizeMainMenu();
}

void InstallWorkspaceWindow(MainWindow& main, std::function<QString()> choosePicture) {
  QPointer<MainWindow> owner(&main);
  main.RegisterItemCommand("Achtergrondwerkblad1", JobKinds::Both, [owner, choosePicture] {
    auto* window = new TQV2Werkblad(*owner, choosePicture);
    owner->PlaceChildWindow(window);
    window->show();
    window->Activate();
  });
}

}  // namespace quorv
