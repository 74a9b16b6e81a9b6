/*
 * Builds three tool windows: a tabbed list of system facts, a viewer for a captured picture and a
 * magnifier that follows the cursor. For the list, the tab index picks a row builder in
 * SystemInfoRows, and the form turns the resulting label and value pairs into items. The capture
 * window is handed an image, shows it stretched and passes it to a clipboard callback on request.
 * The magnifier runs on a timer: a tick finds the cursor, computes a source rectangle, has it
 * grabbed by a service and scales it up. While open, a window can be reached through its global
 * pointer.
 */
#include "shell/ui/tool_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleHints>
#include <QSysInfo>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <sys/utsname.h>

#include "grids/ui/window_frame.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "shell/system_facts.h"
#include "shell/version_check.h"

namespace quorv {

// These name the window of each kind that was created last. Constructors set them, and a
// destructor clears its pointer only if it still points at that same window, so a late deletion
// can't wipe out a successor.
QPointer<TSysInfoForm> SysInfoForm;
QPointer<TScreenCapture> ScreenCapture;
QPointer<TVergrootglas> Vergrootglas;

namespace {

const QString Unknown = QString::fromLatin1(UnknownValue);

// Writes at least eight hex digits and more when the value needs them: 4096 becomes "$00001000
// bytes" and 16 GiB becomes "$400000000 bytes". Even sixteen digits take only 24 characters with
// the terminator, so the buffer has room to spare.
QString Hex8Bytes(std::uint64_t v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "$%.8llx bytes", static_cast<unsigned long long>(v));
  return QString::fromLatin1(buffer);
}

// An absent value reads as Unknown, which keeps it apart from a real zero, printed as "$00000000
// bytes".
QString Bytes(const std::optional<std::uint64_t>& v) {
  return v ? Hex8Bytes(*v) : Unknown;
}

QString Pair(int a, int b) {
  return QStringLiteral("%1, %2").arg(a).arg(b);
}

QString OrUnknown(const std::string& s) {
  return s.empty() ? Unknown : QString::fromStdString(s);
}

// The style gives one number, which stands for both width and height: a metric of 16 is shown as
// "16, 16".
QString Metric(QStyle::PixelMetric metric) {
  const int v = QApplication::style()->pixelMetric(metric);
  return Pair(v, v);
}

// USER wins when it is set and not empty. getlogin comes second and can return null, for instance
// without a controlling terminal; the result is then Unknown.
QString LoginName() {
  const QString user = qEnvironmentVariable("USER");
  if (!user.isEmpty()) return user;
  if (const char* name = getlogin()) return QString::fromLocal8Bit(name);
  return Unknown;
}

// Takes the first character that isn't a letter: "dd/MM/yyyy" gives "/". LocaleRows uses it for
// times as well, where "HH:mm" gives ":". An empty format, or one of letters only, gives Unknown.
QString DateSeparator(const QString& format) {
  for (const QChar c : format)
    if (!c.isLetter()) return QString(c);
  return Unknown;
}

std::vector<InfoRow> MemoryRows() {
  const MemoryFacts m = ReadMemoryFacts();
  const std::optional<int> load = MemoryLoadPercent(m);
  return {{"Memory in use", load ? QStringLiteral("%1%").arg(*load) : Unknown},
          {"Total physical memory", Bytes(m.total)},
          {"Free physical memory", Bytes(m.available)},
          {"Total page file memory", Bytes(m.swapTotal)},
          {"Free page file memory", Bytes(m.swapFree)},
          {"Total virtual memory", Unknown},
          {"Free virtual memory", Unknown}};
}

std::vector<InfoRow> VersionRows() {
  std::vector<InfoRow> rows;
  utsname names{};
  int major = 0, minor = 0, patch = 0;
  // uname is tested first, so the release text is parsed only once it has been filled in. Two
  // numbers are enough: "6.8.0-45-generic" gives version 6.8 and build 0, and with "6.8" the build
  // keeps its initial 0. Fewer than two make both rows Unknown.
  const bool known = uname(&names) == 0 &&
                     std::sscanf(names.release, "%d.%d.%d", &major, &minor, &patch) >= 2;
  rows.push_back({"OS version", known ? QStringLiteral("%1.%2").arg(major).arg(minor) : Unknown});
  rows.push_back({"Build number", known ? QString::number(patch) : Unknown});
  rows.push_back({"Platform", QSysInfo::kernelType()});
  rows.push_back({"Other info", QSysInfo::prettyProductName()});
  const auto release = ReadOsRelease();
  // A key that the release data lacks gives an empty text, not Unknown.
  const auto value = [&release](const char* key) {
    const auto it = release.find(key);
    return it == release.end() ? QString() : QString::fromStdString(it->second);
  };
  rows.push_back({"Product ID", value("ID")});
  rows.push_back({"Product name", value("NAME")});
  rows.push_back({"Version", value("VERSION")});
  rows.push_back({"Version number", value("VERSION_ID")});
  rows.push_back({"Debug version", "Not installed"});
  rows.push_back({"Pen computing", "Not installed"});
  rows.push_back({"Visual sounds", Unknown});
  return rows;
}

std::vector<InfoRow> DirectoryRows() {
  return {{"Windows directory", Unknown},
          {"Windows system directory", Unknown},
          {"Current directory", QDir::currentPath()},
          {"Common files directory", QString()},
          {"Windows media directory", QString()},
          {"Program files directory", QString()},
          {"Maximum path length", QString::number(PATH_MAX)},
          {"Program directory", QCoreApplication::applicationDirPath()}};
}

std::vector<InfoRow> SystemRows() {
  const ProcessorFacts cpu = ReadProcessorFacts();
  // sysconf reports failure as -1, which the cast to an unsigned type would turn into a huge
  // number. The rows below therefore test for page > 0 before converting.
  const long page = sysconf(_SC_PAGESIZE);
  QString revision = Unknown;
  bool okModel = false, okStepping = false;
  // Base 0 lets toInt accept decimal as well as 0x-prefixed text. Text that isn't a number, the
  // empty string included, leaves the flag false.
  const int model = QString::fromStdString(cpu.model).toInt(&okModel, 0);
  const int stepping = QString::fromStdString(cpu.stepping).toInt(&okStepping, 0);
  // Puts the model above the low byte, which holds the stepping: model 158 and stepping 10 give
  // hex 9e0a. If either one fails to parse, the row stays Unknown.
  if (okModel && okStepping) revision = QString::number((model << 8) | stepping, 16);
  return {{"System", Unknown},
          {"Processor vendor", OrUnknown(cpu.vendor)},
          {"Processor id", OrUnknown(cpu.family)},
          {"Page size", page > 0 ? Hex8Bytes(static_cast<std::uint64_t>(page)) : Unknown},
          {"Minimum application address", Unknown},
          {"Maximum application address", Unknown},
          {"Number of processors", QString::number(ProcessorCount())},
          {"Allocation granularity", page > 0 ? Hex8Bytes(static_cast<std::uint64_t>(page)) : Unknown},
          {"Processor type", Unknown},
          {"Processor level", OrUnknown(cpu.family)},
          {"Processor revision", revision},
          {"Machine speed", Unknown},
          {"Task switching", Unknown}};
}

std::vector<InfoRow> EnvironmentRows() {
  std::vector<InfoRow> rows;
  for (const QString& entry : QProcessEnvironment::systemEnvironment().toStringList()) {
    // Only the first equals sign splits the entry, so a value may contain more of them: "OPTS=a=b"
    // gives the name "OPTS" and the value "a=b". An entry without one becomes a name with an empty
    // value.
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? entry : entry.left(eq);
    const QString value = eq < 0 ? QString() : entry.mid(eq + 1);
    // The row holds what EnvironmentValueShown returns for this name and value, not the raw value,
    // so rules about what to display belong there.
    rows.push_back({name, QString::fromStdString(
                              EnvironmentValueShown(name.toStdString(), value.toStdString()))});
  }
  return rows;
}

std::vector<InfoRow> MouseRows() {
  const int distance = QGuiApplication::styleHints()->startDragDistance();
  return {{"Mouse", Unknown},
          {"Mouse", "Present"},
          {"Mouse buttons", Unknown},
          {"Double click area", Pair(distance, distance)},
          {"Mouse thresholds & speed", Unknown}};
}

std::vector<InfoRow> DesktopRows() {
  std::vector<InfoRow> rows;
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size and the rectangle are default-constructed and thus invalid,
  // and the rows that depend on them show Unknown.
  const QSize full = screen ? screen->geometry().size() : QSize();
  const QRect work = screen ? screen->availableGeometry() : QRect();
  const QFont font = QApplication::font();
  QString options;
  if (font.italic()) options += QStringLiteral("Italics, ");
  if (font.underline()) options += QStringLiteral("Underline, ");
  if (font.strikeOut()) options += QStringLiteral("Strikeout");
  // Italics and underline bring their own trailing comma, so a list ending in one of them loses
  // its last two characters: both together give "Italics, Underline". A plain font leaves the text
  // empty.
  if (options.endsWith(QStringLiteral(", "))) options.chop(2);
  const QFontMetrics metrics(font);
  // QRect::right() and bottom() name the last pixel inside the rectangle, so the work area adds 1
  // to both to get the edges. An area of 1920 by 1053 at (0, 27) has right() 1919 and bottom()
  // 1079 and is shown as "0, 27, 1920, 1080".
  rows = {{"Number of metrics", Unknown},
          {"Menu height", Unknown},
          {"Menu check size", Pair(QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth),
                                   QApplication::style()->pixelMetric(QStyle::PM_IndicatorHeight))},
          {"Menu bar button size", Unknown},
          {"Caption height", QString::number(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight))},
          {"Kanji height", Unknown},
          {"Border", Metric(QStyle::PM_DefaultFrameWidth)},
          {"Frame", Metric(QStyle::PM_MdiSubWindowFrameWidth)},
          {"Dialog frame", Unknown},
          {"Sizing frame", Metric(QStyle::PM_MdiSubWindowFrameWidth)},
          {"Border multiplier", Unknown},
          {"Title bar bitmap size", Unknown},
          {"Small bitmap size", Metric(QStyle::PM_SmallIconSize)},
          {"Horizontal scroll arrow", Metric(QStyle::PM_ScrollBarExtent)},
          {"Vertical scroll arrow", Metric(QStyle::PM_ScrollBarExtent)},
          {"Thumb size", Metric(QStyle::PM_ScrollBarSliderMin)},
          {"Full screen", full.isValid() ? Pair(full.width(), full.height()) : Unknown},
          {"Full client screen", work.isValid() ? Pair(work.width(), work.height()) : Unknown},
          {"Minimum", Unknown},
          {"Minimum tracking", Unknown},
          {"Minimized window", Unknown},
          {"Maximize window", work.isValid() ? Pair(work.width(), work.height()) : Unknown},
          {"Work area", work.isValid() ? QStringLiteral("%1, %2, %3, %4")
                                             .arg(work.left())
                                             .arg(work.top())
                                             .arg(work.right() + 1)
                                             .arg(work.bottom() + 1)
                                       : Unknown},
          {"Cursor size", Unknown},
          {"Icon size", Metric(QStyle::PM_LargeIconSize)},
          {"Small icon size", Metric(QStyle::PM_SmallIconSize)},
          {"Metrics icon spacing", Unknown},
          {"Icon title wrapping", Unknown},
          {"Title font info (name, <options>, height, width, weight)",
           QStringLiteral("%1, <%2>, %3, %4, %5")
               .arg(font.family(), options)
               .arg(metrics.height())
               .arg(metrics.averageCharWidth())
               .arg(font.weight())},
          {"Grid granularity", Unknown},
          {"Security", Unknown},
          {"Double-byte character set", Unknown},
          {"Popup menu alignment", Unknown},
          {"Animation", Unknown},
          {"Warning beep", AppSettings().SoundOnWarnings ? "Enabled" : "Disabled"},
          {"Full windows dragging", Unknown}};
  return rows;
}

std::vector<InfoRow> ScreenRows() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // A single row stands in for the tab when there is no screen, and the calls below never see a
  // null pointer.
  if (!screen) return {{"Display", Unknown}};
  const QSize size = screen->geometry().size();
  const QSizeF mm = screen->physicalSize();
  // virtualSize covers the whole virtual desktop this screen belongs to, so with two monitors side
  // by side it is wider than the screen itself.
  const QSize desktop = screen->virtualSize();
  return {{"Display", QGuiApplication::platformName()},
          {"Metrics screen size", Pair(size.width(), size.height())},
          {"Driver version", Unknown},
          {"Screen size", QStringLiteral("%1, %2 mm").arg(qRound(mm.width())).arg(qRound(mm.height()))},
          {"Screen resolution", QStringLiteral("%1, %2 pixels").arg(size.width()).arg(size.height())},
          {"Pixels per inch", Pair(qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY()))},
          {"Bits per pixel", QString::number(screen->depth())},
          {"Number of planes", "1"},
          {"Aspect X, Y, XY", Unknown},
          {"Palette entries", "<not a palette screen>"},
          {"Vertical refresh", QString::number(qRound(screen->refreshRate()))},
          {"Desktop resolution", Pair(desktop.width(), desktop.height())},
          {"Prefered horizontal drawing alignment", Unknown},
          {"Low power screen saver", Unknown},
          {"Low power time out", Unknown},
          {"Power off screen saver", Unknown},
          {"Power off time out", Unknown},
          {"Screen saver", Unknown},
          {"Screen saver time out", Unknown}};
}

std::vector<InfoRow> KeyboardRows() {
  return {{"Driver description", Unknown},
          {"Keyboard type", Unknown},
          {"Number of function keys", Unknown},
          {"Keyboard delay", Unknown},
          {"Keyboard repeat speed", QString::number(QGuiApplication::styleHints()->keyboardAutoRepeatRate())},
          {"Keyboard reliance", Unknown},
          {"Default language handle", Unknown}};
}

std::vector<InfoRow> NetworkRows() {
  const bool up = NetworkInterfaceUp();
  return {{"Computer name", QSysInfo::machineHostName()},
          {"Network", up ? "Installed" : "Not installed"},
          {"Description", "<unavailable>"}};
}

std::vector<InfoRow> AccessibilityRows() {
  std::vector<InfoRow> rows;
  for (const char* group : {"Access time out", "Filter keys", "High contrast", "Mouse keys",
                            "Serial keys", "Sticky keys", "Toggle keys", "Sound sentry"})
    rows.push_back({group, Unknown});
  return rows;
}

std::vector<InfoRow> LocaleRows() {
  const QLocale locale = QLocale::system();
  const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
  return {{"Language driver", locale.name().left(255)},
          {"Hebrew/Arabic languages", locale.textDirection() == Qt::RightToLeft ? "Installed" : "Not installed"},
          {"Currency string", locale.currencySymbol()},
          {"Currency format", Unknown},
          {"Negative currency format", Unknown},
          {"Thousand separator", locale.groupSeparator()},
          {"Decimal separator", locale.decimalPoint()},
          {"Currency decimals", Unknown},
          {"Date separator", DateSeparator(locale.dateFormat(QLocale::ShortFormat))},
          {"Short date format", locale.dateFormat(QLocale::ShortFormat)},
          {"Long date format", locale.dateFormat(QLocale::LongFormat)},
          {"Time separator", DateSeparator(shortTime)},
          {"Time AM string", locale.amText()},
          {"Time PM string", locale.pmText()},
          {"Short time format", shortTime},
          {"Long time format", locale.timeFormat(QLocale::LongFormat)}};
}

}  // namespace

// ---- System information -----------------------------------------------------------------

const std::vector<QString>& SystemInfoTabs() {
  // The position in this list is the tab number that SystemInfoRows switches on. Adding or moving
  // a tab needs the matching change in its cases, or a tab would show the rows of another. The
  // list is built on the first call and shared by later ones.
  static const std::vector<QString> tabs = {
      "Memory", "Version", "Directories", "System",  "Environment",   "Mouse",  "You",
      "Desktop", "Screen", "Keyboard",   "Network", "Accessibility", "Locales"};
  return tabs;
}

std::vector<InfoRow> SystemInfoRows(int tab) {
  switch (tab) {
    case 0: return MemoryRows();
    case 1: return VersionRows();
    case 2: return DirectoryRows();
    case 3: return SystemRows();
    case 4: return EnvironmentRows();
    case 5: return MouseRows();
    case 6: return {{"User", LoginName()}, {"Company", Unknown}};
    case 7: return DesktopRows();
    case 8: return ScreenRows();
    case 9: return KeyboardRows();
    case 10: return NetworkRows();
    case 11: return AccessibilityRows();
    case 12: return LocaleRows();
    // QTabBar uses -1 for "no current tab"; that and other numbers outside the list give no rows.
    default: return {};
  }
}

TSysInfoForm::TSysInfoForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SysInfoForm"));
  // Closing the window also deletes it, so other code should reach it through SysInfoForm, which
  // turns null, and not through a plain pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  SysInfoForm = this;
  setWindowTitle(QStringLiteral("System info"));
  auto* layout = new QVBoxLayout(this);
  InfoTabControl = new QTabBar(this);
  InfoTabControl->setObjectName(QStringLiteral("InfoTabControl"));
  InfoTabControl->setExpanding(false);
  // Thirteen tabs do not fit one row of a window that fits the document
  // area: the row scrolls.
  InfoTabControl->setUsesScrollButtons(true);
  InfoTabControl->setShape(QTabBar::RoundedNorth);
  // The tabs go in before the signal is connected. Adding the first one already changes the
  // current tab, and TabChanged would then use an InfoListView that doesn't exist yet.
  for (const QString& tab : SystemInfoTabs()) InfoTabControl->addTab(tab);
  layout->addWidget(InfoTabControl);
  InfoListView = new QTreeWidget(this);
  InfoListView->setObjectName(QStringLiteral("InfoListView"));
  InfoListView->setColumnCount(2);
  InfoListView->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Value")});
  InfoListView->setRootIsDecorated(false);
  InfoListView->setColumnWidth(0, 200);
  InfoListView->setColumnWidth(1, 300);
  InfoListView->setSelectionMode(QAbstractItemView::SingleSelection);
  InfoListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(InfoListView, 1);
  connect(InfoTabControl, &QTabBar::currentChanged, this, &TSysInfoForm::TabChanged);
  // The change to the first tab happened before the connection, so its rows are filled in by hand.
  TabChanged(0);
  setFixedSize(560, 420);
}

TSysInfoForm::~TSysInfoForm() {
  if (SysInfoForm == this) SysInfoForm = nullptr;
}

// Calls the row builder again at each switch, so returning to a tab reads the values anew, while a
// tab left open keeps the ones it had.
void TSysInfoForm::TabChanged(int tab) {
  // clear() deletes the old items. The tree owns each new item from its construction on, so
  // nothing here has to free them.
  InfoListView->clear();
  for (const InfoRow& row : SystemInfoRows(tab))
    new QTreeWidgetItem(InfoListView, {row.first, row.second});
}

// ---- Screen capture ------------------------------------------------------------------------

TScreenCapture::TScreenCapture(UserInterface& ui, std::function<void(const QImage&)> toClipboard,
                               QWidget* parent)
    : QWidget(parent), ui_(ui), toClipboard_(std::move(toClipboard)) {
  setObjectName(QStringLiteral("ScreenCapture"));
  setAttribute(Qt::WA_DeleteOnClose);
  ScreenCapture = this;
  setWindowTitle(T(4375));
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The label stretches the pixmap to its own size, without keeping proportions. A resize
  // therefore needs no scaling code and leaves picture_ at full resolution.
  Image1->setScaledContents(true);
  Image1->setFrameShape(QFrame::StyledPanel);
  panelLayout->addWidget(Image1);
  BitBtn1 = new QPushButton(T(364), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(T(1839), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn3 = new QPushButton(T(4376), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn3->hide();
  // At least 100 pixels wide, or wider if the text needs it.
  for (QPushButton* b : {BitBtn1, BitBtn2}) b->resize(std::max(100, b->sizeHint().width()), 28);
  Panel1->move(8, 8);
  // Only the x matters here: resizeEvent keeps it and sets the y.
  BitBtn2->move(8, 0);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { CloseWindowFrame(this); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    // Until SetPicture has supplied an image, a click does nothing. The callback gets the picture
    // as it was handed in, not the stretched view.
    if (toClipboard_ && !picture_.isNull()) toClipboard_(picture_);
  });
  resize(640, 480);
}

TScreenCapture::~TScreenCapture() {
  if (ScreenCapture == this) ScreenCapture = nullptr;
}

void TScreenCapture::SetPicture(const QImage& picture) {
  picture_ = picture;
  Image1->setPixmap(QPixmap::fromImage(picture));
}

void TScreenCapture::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An exception must not travel on into Qt's event dispatch, so a failure ends here as a warning,
  // with a beep if the settings ask for one.
  try {
    const int w = width();
    const int h = height();
    // Panel1 starts at (8, 8), so in a window of 640 by 480 it becomes 623 by 432 and ends at y
    // 440, four pixels above the buttons at y 444. The lower bound of 0 prevents negative sizes in
    // a very small window.
    Panel1->resize(std::max(0, w - 17), std::max(0, h - 48));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->move(b->x(), h - 36);
    // The loop above kept the old x. This button gets a new one measured from the right edge, so
    // it follows that edge as the width changes: 526 at a width of 640.
    BitBtn1->move(w - 114, h - 36);
  } catch (...) {
    if (AppSettings().SoundOnWarnings) ui_.Beep();
    ui_.Show(MessageKind::Warning, 4466, Text(4466));
  }
}

// ---- Magnifier --------------------------------------------------------------------------------

QRect MagnifierSource(QPoint cursor, QSize lens, int zoom, QSize screen) {
  // A zoom of 0 or less counts as 1, which keeps the divisions below valid.
  const int p = std::max(1, zoom);
  // Half the source width. The whole source is then about lens/(2p) wide, and filling the lens
  // with it enlarges by about 2p. For a lens of 290 and zoom 1, 72.5 rounds to the even 72, so 144
  // pixels fill 290; zoom 2 gives 36.25 and thus 36.
  const int hx = static_cast<int>(RoundHalfEven(static_cast<double>(lens.width()) / (4.0 * p)));
  const int hy = static_cast<int>(RoundHalfEven(static_cast<double>(lens.height()) / (4.0 * p)));
  int left = cursor.x() - hx, top = cursor.y() - hy;
  int right = cursor.x() + hx, bottom = cursor.y() + hy;
  // Moves both edges by the same amount, so the size is kept. With the cursor at x 10 and a half
  // width of 72, the edges -62 and 82 become 0 and 144.
  if (left < 0) {
    right -= left;
    left = 0;
  }
  if (top < 0) {
    bottom -= top;
    top = 0;
  }
  // The same at the far side: with the cursor at x 1900 on a screen 1920 wide, 1828 and 1972
  // become 1776 and 1920. The cursor is then no longer in the middle of the source, which is why
  // CrosshairCentre has to work out its place.
  if (right > screen.width()) {
    left -= right - screen.width();
    right = screen.width();
  }
  if (bottom > screen.height()) {
    top -= bottom - screen.height();
    bottom = screen.height();
  }
  // Built from a size because QRect's constructor from two points counts the second point as
  // inside and would make the area one pixel larger each way.
  return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

QPoint CrosshairCentre(QPoint cursor, const QRect& source, int zoom) {
  // With zoom 1 and the source starting at 0, a cursor at x 10 lands at 20 in the lens. Away from
  // the screen edges the offset is the half width, so 72 gives 144, next to the middle of a lens
  // of 290.
  return QPoint(2 * zoom * (cursor.x() - source.left()), 2 * zoom * (cursor.y() - source.top()));
}

// The window has no frame or title bar, so the mouse handlers and eventFilter below take over
// moving and closing it.
TVergrootglas::TVergrootglas(Services services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("Vergrootglas"));
  setAttribute(Qt::WA_DeleteOnClose);
  Vergrootglas = this;
  setToolTip(T(4030));
  setMinimumSize(158, 177);
  setMaximumSize(350, 350);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  // Mouse events pass through the image to the window, so a press on the lens reaches
  // mousePressEvent and can start a drag.
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setToolTip(T(4031));
  Panel1->setAutoFillBackground(true);
  auto* panelLayout = new QVBoxLayout(Panel1);
  GroupBox1 = new QGroupBox(QStringLiteral(" Zoom factor "), Panel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* groupLayout = new QVBoxLayout(GroupBox1);
  Slider = new QSlider(Qt::Horizontal, GroupBox1);
  Slider->setObjectName(QStringLiteral("Slider"));
  // The slider holds p, not the enlargement: 1 to 4 stand for the 2 x to 8 x printed under it.
  Slider->setRange(1, 4);
  Slider->setSingleStep(1);
  Slider->setPageStep(1);
  Slider->setValue(1);
  Slider->setTickPosition(QSlider::TicksBelow);
  Slider->setTickInterval(1);
  groupLayout->addWidget(Slider);
  auto* marks = new QHBoxLayout;
  for (const char* mark : {"2 x", "4 x", "6 x", "8 x"}) marks->addWidget(new QLabel(QString::fromLatin1(mark), GroupBox1));
  groupLayout->addLayout(marks);
  panelLayout->addWidget(GroupBox1);
  cbSrediste = new QCheckBox(T(4029), Panel1);
  cbSrediste->setObjectName(QStringLiteral("cbSrediste"));
  panelLayout->addWidget(cbSrediste);
  // No layout of the window manages Panel1, so it gets its size here; resizeEvent only centres it.
  Panel1->adjustSize();
  Panel1->installEventFilter(this);
  GroupBox1->installEventFilter(this);
  Panel1->hide();
  resize(290, 290);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, &TVergrootglas::Tick);
  // Twenty ticks a second, started last, when the widgets that Tick uses exist.
  Timer1->start(50);
}

TVergrootglas::~TVergrootglas() {
  if (Vergrootglas == this) Vergrootglas = nullptr;
}

void TVergrootglas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  try {
    Image1->setGeometry(rect());
    Panel1->move(Image1->width() / 2 - Panel1->width() / 2, Image1->height() / 2 - Panel1->height() / 2);
    // The old picture was scaled for the old size; a later tick supplies a new one.
    Image1->clear();
    // The lens: a circle of our own drawing.
    setMask(QRegion(rect(), QRegion::Ellipse));
  } catch (...) {
    if (AppSettings().SoundOnWarnings && services_.ui) services_.ui->Beep();
    if (services_.ui) services_.ui->Show(MessageKind::Warning, 4466, Text(4466));
  }
}

void TVergrootglas::Tick() {
  // Failures are dropped without a message. A warning could come back twenty times a second, and
  // the next tick tries again anyway.
  try {
    if (services_.applicationMinimized && services_.applicationMinimized()) return;
    const QPoint cursor = services_.cursor ? services_.cursor() : QCursor::pos();
    // Over the window's rectangle, which includes the corners outside the round mask, the settings
    // replace the lens and nothing is grabbed.
    if (frameGeometry().contains(cursor)) {
      Panel1->show();
      Panel1->raise();
      Image1->hide();
      return;
    }
    Panel1->hide();
    Image1->show();
    const QSize lens = Image1->size();
    const int p = Slider->value();
    const QSize screen = services_.desktopSize ? services_.desktopSize() : QSize();
    const QRect source = MagnifierSource(cursor, lens, p, screen);
    const QPixmap pixels = services_.grabScreen ? services_.grabScreen(source) : QPixmap();
    // Without new pixels the last picture stays on the lens.
    if (pixels.isNull()) return;
    // FastTransformation repeats pixels instead of blending them, so single pixels remain
    // recognisable. The aspect ratio can be ignored because the source already has nearly that of
    // the lens.
    QPixmap picture = pixels.scaled(lens, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (cbSrediste->isChecked()) {
      // Drawn after the enlargement, so the lines stay one pixel thin at each zoom. The painter
      // ends with this block, before the label receives the pixmap.
      QPainter painter(&picture);
      painter.setPen(QPen(Qt::red, 1));
      const QPoint c = CrosshairCentre(cursor, source, p);
      const int w = lens.width(), h = lens.height();
      // An arm is a quarter of the lens long: 72 pixels to either side at a width of 290.
      painter.drawLine(c.x() - w / 4, c.y(), c.x() + w / 4, c.y());
      painter.drawLine(c.x(), c.y() - h / 4, c.x(), c.y() + h / 4);
    }
    Image1->setPixmap(picture);
    // Lets the new picture be painted at once, while holding back user input so that no click or
    // drag is handled in the middle of a tick.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } catch (...) {
  }
}

// Remembers where inside the window it was gripped. Pressed at (500, 400) with the window at (450,
// 350), the offset is (50, 50); moving the mouse to (520, 400) then puts the window at (470, 350).
void TVergrootglas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  QWidget::mousePressEvent(event);
}

void TVergrootglas::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
  QWidget::mouseMoveEvent(event);
}

void TVergrootglas::mouseDoubleClickEvent(QMouseEvent* event) {
  // QWidget's handler calls mousePressEvent, so the second press of a double click also renews
  // dragOffset_. Closing by double click is done in eventFilter, for Panel1.
  QWidget::mouseDoubleClickEvent(event);
}

// Makes the settings panel a handle for the window. Only the closing double click is consumed;
// presses and moves adjust the drag and still go on to their widget. The slider isn't watched, so
// dragging its handle doesn't move the window.
bool TVergrootglas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel1 && event->type() == QEvent::MouseButtonDblClick) {
    close();
    return true;
  }
  if ((watched == Panel1 || watched == GroupBox1) && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    dragOffset_ = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
  }
  if ((watched == Panel1 || watched == GroupBox1) && event->type() == QEvent::MouseMove) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->buttons() & Qt::LeftButton) move(mouse->globalPosition().toPoint() - dragOffset_);
  }
  return QWidget::eventFilter(watched, event);
}

// The timer stops first because deletion after closing is deferred and Tick could still run until
// then. The global pointer is cleared before the callback, so code called from there already finds
// no magnifier.
void TVergrootglas::closeEvent(QCloseEvent* event) {
  Timer1->stop();
  Vergrootglas = nullptr;
  if (services_.closed) services_.closed();
  QWidget::closeEvent(event);
}

}  // namespace quorv
