/*
 * Lets the user set the header text, the firm logo and the direction, margins and border lines of
 * prints, in three modeless windows. Missing services are filled in first; each window then builds
 * its widgets and loads its values in FormCreate. Header and direction are written on OK, the logo
 * when its window goes away, and margins as soon as their dialog ends. A shared pointer per kind
 * tracks the newest window. Deletion follows some time after the close event, so close event and
 * destructor both clear that pointer, and the set-up window takes the windows it opened with it.
 */
#include "reports/ui/print_setup_windows.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>
#include <string>

#include "host/window_host.h"
#include "model/help_service.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "reports/print_header_settings.h"
#include "reports/rich_printer.h"
#include "reports/ui/rich_printer_ui.h"

namespace quorv {

namespace {

const std::string PrintHeaderGroup = std::string(MainSettingsKey) + "/PrinterKopTekst";
const std::string FirmLogoGroup = std::string(MainSettingsKey) + "/BedrijfsLogo";
constexpr char PrintMarginGroup[] = "RichPrint.Settings/Marges";

// The largest logo picture read (width times height); a larger file is
// refused rather than held in memory for every printed page.
constexpr qint64 MaxLogoPixels = qint64{1} << 26;

// Runs two dialogs in turn. Only cancelling the first gives nullopt, on which the caller keeps
// both its font and its colour.
std::optional<ChosenFont> DialogFontChoice(QWidget* parent, const ChosenFont& start) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, start.font, parent);
  if (!ok) return std::nullopt;
  // The font dialog of this toolkit has no colour: the colour dialog follows,
  // and cancelling it keeps the colour.
  QColor colour = QColorDialog::getColor(start.colour, parent);
  if (!colour.isValid()) colour = start.colour;
  return ChosenFont{font, colour};
}

QString DialogBitmapChoice(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

// Fills the null members that the windows use without a test. The constructors bind settings_ and
// store_ to what the result points to, so services_ has to be initialised before them. The members
// ui, placeChild and execPageSetup may stay null here.
PrintSetupServices CompletedPrintServices(PrintSetupServices s) {
  if (!s.settings) s.settings = &AppSettings();
  if (!s.store) s.store = &AppSettingsStore();
  if (!s.isFrame2D) s.isFrame2D = [] { return true; };
  if (!s.chooseFont) s.chooseFont = DialogFontChoice;
  if (!s.chooseBitmap) s.chooseBitmap = DialogBitmapChoice;
  return s;
}

// Stored colours are Windows colour values: red in the low byte.
int StoredColour(const QColor& c) {
  // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// A window placed in the document area sits inside an MDI frame. Closing the frame also closes the
// window in it, so the window's own close event still runs. Null is ignored, which lets callers
// pass a shared pointer unchecked.
void ClosePrintWindow(QWidget* w) {
  if (!w) return;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    frame->close();
  else
    w->close();
}

QPushButton* NewPrintButton(QWidget* parent, const QString& text) {
  auto* b = new QPushButton(text, parent);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the text box would
  // then press one of them.
  b->setAutoDefault(false);
  return b;
}

QString LogoBoxText(double v) {
  return Q(FormatFixed(v, 6, 3)).trimmed();
}

// Text that ParseReal rejects gives the fallback, so a mistyped box leaves the earlier value
// standing. The range of the number is not checked.
double LogoBoxValue(const QLineEdit* box, double fallback) {
  double v = 0.0;
  const std::string text = box->text().trimmed().toStdString();
  return ParseReal(text, v) ? v : fallback;
}

}  // namespace

// Returned by reference so that the open and close code can assign it. QPointer also turns null by
// itself when the window is destroyed.
QPointer<PrintHeaderDialog>& printHeaderDialog() {
  static QPointer<PrintHeaderDialog> form;
  return form;
}
QPointer<PrintSetupWindow>& printSetup() {
  static QPointer<PrintSetupWindow> form;
  return form;
}
QPointer<FirmLogoWindow>& firmLogo() {
  static QPointer<FirmLogoWindow> form;
  return form;
}

// ---- PrintHeaderDialog: the header text --------------------------------------------------

PrintHeaderDialog::PrintHeaderDialog(PrintSetupServices services, QWidget* owner)
    : QDialog(owner),
      services_(CompletedPrintServices(std::move(services))),
      settings_(*services_.settings),
      store_(*services_.store),
      richPrinter_(MakeRichPrinter()) {
  setObjectName(QStringLiteral("printHeaderDialog"));
  // The dialog must live on the heap: after a close, Qt deletes it from the event loop.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  FormCreate();
}

PrintHeaderDialog::~PrintHeaderDialog() {
  // A newer dialog may have taken the pointer already: the old one is closed, the new one
  // registered, and only later is the old one deleted. Clearing without this test would lose the
  // new dialog.
  if (printHeaderDialog() == this) printHeaderDialog() = nullptr;
}

void PrintHeaderDialog::FormCreate() {
  setWindowTitle(T(1401));
  setToolTip(T(1401));
  Label1 = new QLabel(T(1402), this);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  BitBtn4 = NewPrintButton(this, T(1403));
  BitBtn1 = NewPrintButton(this, QStringLiteral("&OK"));
  BitBtn2 = NewPrintButton(this, T(383));
  BitBtn3 = NewPrintButton(this, T(363));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Edit1);
  auto* row = new QHBoxLayout;
  for (QPushButton* b : {BitBtn4, BitBtn1, BitBtn2, BitBtn3}) row->addWidget(b);
  layout->addLayout(row);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { AcceptHeaderText(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { CancelAndClose(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::HeaderTextDialog); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { ChooseHeaderFont(); });

  // The default title depends on the job kind. It goes into the shared settings as soon as the
  // dialog is built, before OK, and is replaced below when the store has a header group. A group
  // without a text value gives an empty header, not this title.
  settings_.PrintHeaderText = Text(services_.isFrame2D() ? 9 : 564);
  titleFont_ = QFont(QStringLiteral("Courier New"));
  titleFont_.setPointSize(10);
  titleColour_ = Qt::black;
  if (store_.RegistryUsable && store_.GroupExists(PrintHeaderGroup)) {
    settings_.PrintHeaderText = store_.ReadString(PrintHeaderGroup, "KopUitvoer").value_or("");
    const std::string name = store_.ReadString(PrintHeaderGroup, "NameFont").value_or("");
    if (!name.empty()) titleFont_.setFamilies({Q(name)});
    ApplyHeaderStyle(titleFont_, store_.ReadInt(PrintHeaderGroup, "Style").value_or(10));
    // A size out of range falls back to 10 and not to the nearest bound: 120 and 0 both give 10.
    int size = store_.ReadInt(PrintHeaderGroup, "SizeFont").value_or(10);
    // No font takes a size below 1: such a value reads as the default.
    if (size > 100 || size < 1) size = 10;
    titleFont_.setPointSize(size);
    titleColour_ = HeaderColour(store_.ReadInt(PrintHeaderGroup, "NColor").value_or(10));
  }
  // The printer and the edit box get the font only now, after the stored values have replaced the
  // defaults.
  richPrinter_->SetFont_HeaderFooter(titleFont_, titleColour_);
  richPrinter_->LoadMarginSettings();
  ShowTitleFont(titleFont_);
  Edit1->setText(Q(settings_.PrintHeaderText));
  // Comes last because the size hint depends on the widgets and on the font just given to the edit
  // box. The dialog is never smaller than 365 by 146.
  setFixedSize(sizeHint().expandedTo(QSize(365, 146)));
}

// Works on a copy, so the floor of 6 points affects the edit box and not titleFont_. A font set in
// pixels reports a point size of -1 and is shown at 6 as well. The colour comes from titleColour_,
// which must be set before the call.
void PrintHeaderDialog::ShowTitleFont(const QFont& font) {
  QFont shown = font;
  if (shown.pointSize() < 6) shown.setPointSize(6);
  Edit1->setFont(shown);
  QPalette palette = Edit1->palette();
  palette.setColor(QPalette::Text, titleColour_);
  Edit1->setPalette(palette);
}

// Changes the dialog and its own printer object at once, but nothing reaches the store until
// AcceptHeaderText.
void PrintHeaderDialog::ChooseHeaderFont() {
  const std::optional<ChosenFont> chosen = services_.chooseFont(this, {titleFont_, titleColour_});
  if (!chosen) return;
  titleFont_ = chosen->font;
  // The font used for printing has a floor of 8 points: a choice of 5 becomes 8.
  if (titleFont_.pointSize() < 8) titleFont_.setPointSize(8);
  titleColour_ = chosen->colour.isValid() ? chosen->colour : QColor(Qt::black);
  richPrinter_->SetFont_HeaderFooter(titleFont_, titleColour_);
  ShowTitleFont(chosen->font);
}

void PrintHeaderDialog::AcceptHeaderText() {
  // The running program takes the new text even if the writes below fail.
  settings_.PrintHeaderText = Edit1->text().toStdString();
  // Written whatever the rights test said at start: the user asked for it.
  const bool written =
      store_.WriteString(PrintHeaderGroup, "KopUitvoer", settings_.PrintHeaderText) &&
      store_.WriteString(PrintHeaderGroup, "NameFont", titleFont_.family().toStdString()) &&
      store_.WriteInt(PrintHeaderGroup, "SizeFont", titleFont_.pointSize()) &&
      store_.WriteInt(PrintHeaderGroup, "NColor", StoredColour(titleColour_)) &&
      store_.WriteInt(PrintHeaderGroup, "Style", HeaderStyleCode(titleFont_));
  // The writes are chained with &&, so the first failure skips the rest and the user sees a single
  // message, which names the settings file.
  if (!written && services_.ui)
    services_.ui->Show(MessageKind::Error, 9797,
                       FillText(9797, {store_.FilePath().toStdString()}));
  // The dialog closes after a failed write too; the message is the only sign of it.
  close();
}

void PrintHeaderDialog::CancelAndClose() {
  close();
}

void PrintHeaderDialog::closeEvent(QCloseEvent* event) {
  // Cleared here and not just in the destructor, because the object lives on until the event loop
  // deletes it and would still look open.
  if (printHeaderDialog() == this) printHeaderDialog() = nullptr;
  event->accept();
}

// At most one dialog stays registered: closing the old one clears the shared pointer, then the new
// one takes it.
PrintHeaderDialog* OpenHeaderTextWindow(PrintSetupServices services, QWidget* owner) {
  if (printHeaderDialog()) {
    PrintHeaderDialog* old = printHeaderDialog();
    old->close();
  }
  auto* form = new PrintHeaderDialog(std::move(services), owner);
  printHeaderDialog() = form;
  form->show();
  return form;
}

// ---- FirmLogoWindow: the firm logo ----------------------------------------------------

FirmLogoWindow::FirmLogoWindow(PrintSetupServices services, QWidget* parent)
    : QWidget(parent),
      services_(CompletedPrintServices(std::move(services))),
      settings_(*services_.settings),
      store_(*services_.store) {
  setObjectName(QStringLiteral("firmLogo"));
  setAttribute(Qt::WA_DeleteOnClose);
  FormCreate();
}

FirmLogoWindow::~FirmLogoWindow() {
  // Covers a window that is destroyed without a close event. The edit boxes can still be read, as
  // child widgets are deleted later, by the base class destructor. The store and settings must
  // outlive the window.
  StoreOnClose();
  if (firmLogo() == this) firmLogo() = nullptr;
}

void FirmLogoWindow::FormCreate() {
  setWindowTitle(T(1580));
  setToolTip(T(1580));
  auto* layout = new QGridLayout(this);
  auto* heading = new QLabel(T(1581), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading, 0, 0, 1, 2);
  // The boxes run top, left, width, height, the order in which they are filled and read back. Box
  // k takes text 1582 + k and grid row 1 + k, so MaskEdit3 (k = 2) has text 1584 in row 3.
  QLineEdit** boxes[] = {&MaskEdit1, &MaskEdit2, &MaskEdit3, &MaskEdit4};
  for (int k = 0; k < 4; ++k) {
    auto* label = new QLabel(T(1582 + k), this);
    label->setFont(QFont(QStringLiteral("Courier New"), label->font().pointSize()));
    *boxes[k] = new QLineEdit(this);
    (*boxes[k])->setObjectName(QStringLiteral("MaskEdit%1").arg(k + 1));
    (*boxes[k])->setMaxLength(12);
    (*boxes[k])->setFixedWidth((*boxes[k])->fontMetrics().horizontalAdvance(QStringLiteral("0")) *
                                   10 +
                               12);
    layout->addWidget(label, 1 + k, 0);
    layout->addWidget(*boxes[k], 1 + k, 1);
  }
  layout->addWidget(new QLabel(T(1586), this), 5, 0, 1, 2);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(180, 120);
  Image1->setFrameShape(QFrame::Box);
  Image1->setAlignment(Qt::AlignCenter);
  layout->addWidget(Image1, 6, 0, 1, 2);
  // A child of the picture label and in no layout, so it lies over the empty picture frame.
  Label7 = new QLabel(T(1589), Image1);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->move(8, 8);
  BitBtn1 = NewPrintButton(this, T(1587));
  BitBtn3 = NewPrintButton(this, T(1588));
  BitBtn2 = NewPrintButton(this, T(364));
  BitBtn4 = NewPrintButton(this, T(363));
  auto* row = new QHBoxLayout;
  for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2, BitBtn4}) row->addWidget(b);
  layout->addLayout(row, 7, 0, 1, 2);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ChooseLogoFile(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { ClearLogo(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { ClosePrintWindow(this); });
  connect(BitBtn4, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::FirmLogoWindow); });

  // These values also serve as fallbacks in StoreOnClose when a box holds no number.
  const LogoSettings stored = LoadLogoSettings(store_, settings_);
  LogoTop = stored.top;
  LogoLeft = stored.left;
  LogoWidth = stored.width;
  LogoHeight = stored.height;
  MaskEdit1->setText(LogoBoxText(LogoTop));
  MaskEdit2->setText(LogoBoxText(LogoLeft));
  MaskEdit3->setText(LogoBoxText(LogoWidth));
  MaskEdit4->setText(LogoBoxText(LogoHeight));
  if (!stored.fileName.isEmpty()) {
    // A stored file that has gone keeps its name: the next print names no
    // picture and prints none, as before.
    LogoFileName = stored.fileName;
    QImageReader reader(LogoFileName);
    if (reader.canRead() && qint64(reader.size().width()) * reader.size().height() <= MaxLogoPixels)
      picture_ = reader.read();
  }
  ShowPicture();
}

void FirmLogoWindow::ShowPicture() {
  if (picture_.isNull()) {
    Image1->clear();
  } else {
    // Four pixels are left for the frame, so the picture must fit 176 by 116: one of 400 by 100 is
    // shown at 176 by 44.
    Image1->setPixmap(QPixmap::fromImage(picture_.scaled(Image1->size() - QSize(4, 4),
                                                         Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation)));
  }
  // The text needs both to be missing. A stored name whose file could not be read shows an empty
  // frame without it.
  Label7->setVisible(LogoFileName.isEmpty() && picture_.isNull());
}

// Reads into a local image first, so that the old picture and name survive a refusal.
bool FirmLogoWindow::LoadLogoFile(const QString& fileName) {
  QImageReader reader(fileName);
  QImage image;
  // Other formats are refused even where Qt can read them.
  if (reader.canRead() && reader.format().toLower() == "bmp") {
    const QSize size = reader.size();
    // The size is known before the pixels are read, so an oversized picture is not decoded. The
    // limit is 67108864 pixels, for example 8192 by 8192. The product is taken in 64 bits, since
    // 50000 by 50000 would overflow an int.
    if (size.isValid() && qint64(size.width()) * size.height() <= MaxLogoPixels)
      image = reader.read();
  }
  // One test for every refusal: unreadable, not a bitmap, too large, or failed while reading.
  if (image.isNull()) {
    if (services_.ui)
      services_.ui->Show(MessageKind::Error, 9796, FillText(9796, {fileName.toStdString()}));
    return false;
  }
  // Picture and name change together, so the name that gets stored belongs to the picture shown.
  picture_ = image;
  LogoFileName = fileName;
  return true;
}

void FirmLogoWindow::ChooseLogoFile() {
  const QString file =
      services_.chooseBitmap(this, T(1570), T(9798) + QStringLiteral(";;*.bmp *.BMP"));
  // A refused file ends here with nothing changed. A cancelled dialog gives an empty name and goes
  // on, which works out the no-logo flag again from the present name and picture.
  if (!file.isEmpty() && !LoadLogoFile(file)) return;
  // A name without a picture still counts as a logo.
  const bool none = LogoFileName.isEmpty() && picture_.isNull();
  settings_.NoFirmLogo = none;
  ShowPicture();
}

// Changes memory only; the store follows when the window goes away. The position and size boxes
// keep their values.
void FirmLogoWindow::ClearLogo() {
  picture_ = QImage();
  LogoFileName.clear();
  settings_.NoFirmLogo = true;
  ShowPicture();
}

void FirmLogoWindow::StoreOnClose() {
  if (stored_) return;
  // Both the close event and the destructor call this. The flag is set before the work, so a
  // failed attempt is not repeated.
  stored_ = true;
  // An exception leaving a destructor would end the program, so it must be caught here.
  try {
    // The boxes are read before the store is tested, so the members hold the final numbers even
    // when nothing can be written.
    LogoTop = LogoBoxValue(MaskEdit1, LogoTop);
    LogoLeft = LogoBoxValue(MaskEdit2, LogoLeft);
    LogoWidth = LogoBoxValue(MaskEdit3, LogoWidth);
    LogoHeight = LogoBoxValue(MaskEdit4, LogoHeight);
    if (!store_.RegistryUsable) return;
    // Failures while closing are ignored: the window closes regardless.
    store_.WriteDouble(FirmLogoGroup, "TopLogo", LogoTop);
    store_.WriteDouble(FirmLogoGroup, "LeftLogo", LogoLeft);
    store_.WriteDouble(FirmLogoGroup, "WidthLogo", LogoWidth);
    store_.WriteDouble(FirmLogoGroup, "HeightLogo", LogoHeight);
    store_.WriteString(FirmLogoGroup, "LogoFileName", LogoFileName.toStdString());
    store_.WriteBool(FirmLogoGroup, "GeenLogo", settings_.NoFirmLogo);
  } catch (const std::exception&) {
  }
}

void FirmLogoWindow::closeEvent(QCloseEvent* event) {
  // Storing now and not at the later deletion lets a window opened straight afterwards read the
  // new values.
  StoreOnClose();
  if (firmLogo() == this) firmLogo() = nullptr;
  event->accept();
}

FirmLogoWindow* OpenFirmLogoWindow(PrintSetupServices services, bool closeOpen) {
  // Must come before the new window is built: closing stores the old window's values, and the new
  // one loads them in its constructor.
  if (closeOpen) ClosePrintWindow(firmLogo());
  // Copied out first, because the move below may leave the services without it.
  const auto place = services.placeChild;
  auto* form = new FirmLogoWindow(std::move(services));
  firmLogo() = form;
  if (place)
    place(form);
  else
    form->show();
  return form;
}

// ---- PrintSetupWindow: the print set-up -------------------------------------------------

PrintSetupWindow::PrintSetupWindow(PrintSetupServices services, QWidget* parent)
    : QWidget(parent),
      services_(CompletedPrintServices(std::move(services))),
      settings_(*services_.settings),
      store_(*services_.store),
      richPrinter_(MakeRichPrinter()) {
  setObjectName(QStringLiteral("printSetup"));
  setAttribute(Qt::WA_DeleteOnClose);
  FormCreate();
}

PrintSetupWindow::~PrintSetupWindow() {
  // Matters when the window is destroyed without a close event. After a normal close both pointers
  // are already null and these lines do nothing. The logo window has no parent, so nothing else
  // would take it along.
  ClosePrintWindow(logo_);
  delete header_.data();
  delete logo_.data();
  if (printSetup() == this) printSetup() = nullptr;
}

void PrintSetupWindow::FormCreate() {
  setWindowTitle(T(2246));
  setToolTip(T(2246));
  RichPrinter& printer = *richPrinter_;
  // Starting margins of this window's own printer object; SetPaperMargins calls LoadMarginSettings
  // before it shows or writes them.
  printer.SetMarginTop(25.0);
  printer.SetMarginBottom(25.0);
  printer.SetMarginLeft(25.0);
  printer.SetMarginRight(15.0);
  printer.Options_Dialog = poMargins;

  auto* layout = new QVBoxLayout(this);
  auto* direction = new QGroupBox(T(2247), this);
  auto* directionRows = new QHBoxLayout(direction);
  // Sharing the group box as parent makes the two buttons exclude each other.
  RadioButton1 = new QRadioButton(T(1293), direction);
  RadioButton2 = new QRadioButton(T(1294), direction);
  directionRows->addWidget(RadioButton1);
  directionRows->addWidget(RadioButton2);
  layout->addWidget(direction);
  auto* heading = new QLabel(T(2248), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  BitBtn5 = NewPrintButton(this, T(2252));
  BitBtn7 = NewPrintButton(this, T(2251));
  BitBtn6 = NewPrintButton(this, T(2250));
  BitBtn3 = NewPrintButton(this, T(2249));
  auto* textButtons = new QGridLayout;
  textButtons->addWidget(BitBtn5, 0, 0);
  textButtons->addWidget(BitBtn7, 0, 1);
  textButtons->addWidget(BitBtn6, 1, 0);
  textButtons->addWidget(BitBtn3, 1, 1);
  layout->addLayout(textButtons);
  BitBtn2 = NewPrintButton(this, QStringLiteral("&OK"));
  BitBtn1 = NewPrintButton(this, T(383));
  BitBtn4 = NewPrintButton(this, T(363));
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : {BitBtn2, BitBtn1, BitBtn4}) row->addWidget(b);
  layout->addLayout(row);
  connect(BitBtn5, &QPushButton::clicked, this, [this] { SetPaperMargins(); });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { ToggleTextBorders(); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { OpenLogoWindow(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { OpenHeaderWindow(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { AcceptPrintSetup(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { ClosePrintWindow(this); });
  connect(BitBtn4, &QPushButton::clicked, this, [] { ShowHelp(HelpTopic::PrintSetupWindow); });

  if (store_.RegistryUsable) {
    if (store_.Contains(PrintMarginGroup, "CodeDirection")) {
      const int code = store_.ReadInt(PrintMarginGroup, "CodeDirection").value_or(1);
      printer.SetOrientation(code == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
    }
    ReadGraphicsDirectionSetting(store_, settings_);
  }
  // The graphics direction has the last word over the text direction read above. With an unusable
  // store, FormActivate sets no orientation itself and takes the radio buttons from this one.
  printer.SetOrientation(settings_.PlotPrinterLandscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
  // Called directly so that the radio buttons and the border button are right before the window is
  // first activated.
  FormActivate();
}

void PrintSetupWindow::ShowBorderButton() {
  BitBtn7->setIcon(style()->standardIcon(settings_.PrintBorderLines
                                             ? QStyle::SP_DialogApplyButton
                                             : QStyle::SP_DialogDiscardButton));
  BitBtn7->setToolTip(T(settings_.PrintBorderLines ? 2253 : 2254));
}

// Runs at creation and at each activation, so changes made elsewhere in the meantime show up. The
// radio buttons are set back to the printer's orientation each time; a choice lasts only through
// AcceptPrintSetup.
void PrintSetupWindow::FormActivate() {
  RichPrinter& printer = *richPrinter_;
  // With an unusable store, the settings in memory and the present orientation stand.
  if (store_.RegistryUsable) {
    if (store_.GroupExists(PrintMarginGroup)) {
      // Code 1 or a missing value means portrait, another number landscape.
      const int code = store_.ReadInt(PrintMarginGroup, "CodeDirection").value_or(1);
      printer.SetOrientation(code == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
      settings_.PrintBorderLines = store_.ReadBool(PrintMarginGroup, "Kaderlijnen").value_or(true);
    } else {
      // No group yet: the same defaults as for missing values, portrait with border lines.
      printer.SetOrientation(QPageLayout::Portrait);
      settings_.PrintBorderLines = true;
    }
    // The radio buttons show the graphics direction, which the text
    // direction read above does not decide.
    ReadGraphicsDirectionSetting(store_, settings_);
    printer.SetOrientation(settings_.PlotPrinterLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
  }
  ShowBorderButton();
  const bool portrait = printer.Orientation() == QPageLayout::Portrait;
  RadioButton1->setChecked(portrait);
  RadioButton2->setChecked(!portrait);
}

bool PrintSetupWindow::event(QEvent* e) {
  // The base class still gets the event afterwards, as it needs it for its own handling.
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(e);
}

void PrintSetupWindow::SetPaperMargins() {
  RichPrinter& printer = *richPrinter_;
  // Loading comes first, because the margins are written back even after a cancel; without it the
  // starting margins from FormCreate could replace the stored ones.
  printer.LoadMarginSettings();
  const bool save = printer.SaveMargins;
  // Off only while the dialog runs, then put back to its earlier value. Writing is left to the
  // explicit call at the end.
  printer.SaveMargins = false;
  PageSetupDialog(printer, this, services_.execPageSetup);
  printer.SaveMargins = save;
  // Written whatever the answer: a cancelled dialog writes the stored values
  // back as they were.
  printer.SaveMarginSettings();
}

// Takes effect at once, without waiting for OK; the button is redrawn from the changed setting.
void PrintSetupWindow::ToggleTextBorders() {
  ToggleBorderLines(store_, settings_);
  ShowBorderButton();
}

// Closes the logo window opened from here, and OpenFirmLogoWindow by default closes the registered
// one too. The services are passed on, so the new window is placed by the same placeChild.
void PrintSetupWindow::OpenLogoWindow() {
  if (logo_) ClosePrintWindow(logo_);
  PrintSetupServices services = services_;
  logo_ = OpenFirmLogoWindow(services);
}

void PrintSetupWindow::OpenHeaderWindow() {
  if (header_) header_->close();
  // This window becomes the owner, so the dialog cannot outlive it.
  header_ = OpenHeaderTextWindow(services_, this);
}

void PrintSetupWindow::AcceptPrintSetup() {
  // The setting must be changed first: the printer's orientation and the stored value are both
  // taken from it. Margins and border lines play no part here, as their own buttons deal with
  // them.
  settings_.PlotPrinterLandscape = !RadioButton1->isChecked();
  richPrinter_->SetOrientation(settings_.PlotPrinterLandscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
  WriteGraphicsDirectionSetting(store_, settings_);
  ClosePrintWindow(this);
}

void PrintSetupWindow::closeEvent(QCloseEvent* event) {
  if (printSetup() == this) printSetup() = nullptr;
  // The windows it opened go with it.
  if (header_) {
    // Closing alone would leave the deletion to the event loop. Deleting right away turns the
    // pointer null, so the destructor finds nothing left to do.
    header_->close();
    delete header_.data();
  }
  if (logo_) {
    // Closing makes the logo window store its values and takes its MDI frame along; the delete
    // then removes the window itself at once.
    ClosePrintWindow(logo_);
    delete logo_.data();
  }
  event->accept();
}

PrintSetupWindow* OpenPrintSetupWindow(PrintSetupServices services, bool closeOpen) {
  // Closing the old set-up window also closes the header and logo windows it opened, before the
  // new one loads its values.
  if (closeOpen) ClosePrintWindow(printSetup());
  // Taken before the move, as in OpenFirmLogoWindow.
  const auto place = services.placeChild;
  auto* form = new PrintSetupWindow(std::move(services));
  printSetup() = form;
  if (place)
    place(form);
  else
    form->show();
  return form;
}

// Registers three callables per window: one opens it, one tells whether it is open, one closes it.
// They keep the addresses of host and ui, so both must live as long as the commands can be called.
void InstallPrintSetupWindows(WindowHost& host, UserInterface& ui,
                              std::function<bool()> isFrame2D) {
  WindowHost* main = &host;
  // Builds a fresh set for each opening. Settings, store and dialogs stay null, so
  // CompletedPrintServices supplies the program's own.
  const auto services = [main, &ui, isFrame2D] {
    PrintSetupServices s;
    s.ui = &ui;
    s.isFrame2D = isFrame2D;
    s.placeChild = [main](QWidget* w) { main->PlaceChildWindow(w); };
    return s;
  };
  host.RegisterWindowCommand(
      "printSetup", [services] { OpenPrintSetupWindow(services(), false); },
      [] { return !printSetup().isNull(); }, [] { ClosePrintWindow(printSetup()); });
  // The open test and the close command work through the shared pointer and so reach the newest
  // logo window; closing with none open does nothing.
  host.RegisterWindowCommand(
      "firmLogo", [services] { OpenFirmLogoWindow(services(), false); },
      [] { return !firmLogo().isNull(); }, [] { ClosePrintWindow(firmLogo()); });
}

}  // namespace quorv
