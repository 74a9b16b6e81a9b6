/*
 * An editor window for output texts: it opens a report, lets the user edit, search and format it,
 * and sends it to a file, printer, preview or PDF. FormCreate builds the text first, then menus,
 * tool bar and ruler; actions_ and Buttons keep the controls by name, and later code looks them up
 * there. Menu items and buttons for the same task lead to the same methods. While updating_ is
 * set, the controls are being filled from the caret's format and must not write it back. The
 * document's modified flag decides whether closing asks to save, and printing, preview and PDF
 * reload header and logo settings before they start.
 */
#include "reports/ui/output_text_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "host/file_chooser.h"
#include "model/help_service.h"
#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/regular_file.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "reports/rich_printer.h"
#include "reports/rtf_reader.h"
#include "reports/rtf_writer.h"
#include "reports/text_file_names.h"
#include "reports/text_links.h"
#include "reports/ui/find_replace_dialogs.h"
#include "reports/ui/print_setup_windows.h"
#include "reports/ui/rich_printer_ui.h"
#include "reports/ui/text_ruler.h"

namespace quorv {

namespace {

// The settings group that holds this window's Height and Width: FormClose writes them and
// FormCreate reads them.
const std::string EditFormGroup = std::string(MainSettingsKey) + "/EditForm";
constexpr HelpTopic HelpContext = HelpTopic::OutputTextWindow;
// Qt's block margins are taken as pixels at 96 to the inch and the ruler works in points at 72 to
// the inch, so 72 / 96 = 3 / 4: a margin of 40 pixels shows as 30 points.
constexpr double PointsPerPixel = 3.0 / 4.0;

// "Caption|pattern|Caption|pattern" as QFileDialog filters.
QStringList DialogFilters(const QString& filter) {
  // "ASCII files|*.*|Rich Text Files (*.RTF)|*.RTF" splits into four parts and gives "ASCII files
  // (*.*)" and "Rich Text Files (*.RTF) (*.RTF)". A last caption without a pattern is dropped. Qt
  // separates the patterns of one filter by spaces, hence the change from semicolons.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    QString pattern = parts[k + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[k] + QStringLiteral(" (") + pattern + QLatin1Char(')');
  }
  return filters;
}

// Shared by opening and saving. The filter index counts from 1 on the way in and on the way out,
// and a cancelled dialog gives nullopt, which callers must tell apart from a chosen name.
std::optional<FileChoice> RunFileDialog(QWidget* parent, const QString& filter, int filterIndex,
                                        const QString& start, bool save) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The save asks itself, about the name it writes: the extension may still
  // change with the filter.
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const QStringList filters = DialogFilters(filter);
  dialog.setNameFilters(filters);
  // An index outside the list is passed over, and the dialog then keeps the filter it starts with.
  if (filterIndex >= 1 && filterIndex <= filters.size())
    dialog.selectNameFilter(filters[filterIndex - 1]);
  if (!start.isEmpty()) dialog.selectFile(start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // indexOf counts from 0, so the second filter gives 1 + 1 = 2. A filter that is not in the list
  // gives -1 + 1 = 0.
  return FileChoice{dialog.selectedFiles().front(),
                    static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

std::optional<FileChoice> DialogFileChooser::ChooseOpen(QWidget* parent, const QString& filter,
                                                        int filterIndex, const QString& start) {
  return RunFileDialog(parent, filter, filterIndex, start, false);
}

std::optional<FileChoice> DialogFileChooser::ChooseSave(QWidget* parent, const QString& filter,
                                                        int filterIndex, const QString& start) {
  return RunFileDialog(parent, filter, filterIndex, start, true);
}

// The one registered editor window. The QPointer turns null when the window is deleted, and
// FormClose clears it sooner, because a window that deletes itself on closing lives on until the
// event loop gets to it.
QPointer<TEditForm>& EditForm() {
  static QPointer<TEditForm> form;
  return form;
}

// The logo used until a logo file or the setting for no logo replaces it. Its 250 by 200 pixels
// have the same 5 : 4 shape as the LogoWidth of 25.0 and LogoHeight of 20.0 set in FormCreate, so
// it prints undistorted.
QImage BuiltInLogo() {
  // A portal frame on its supports, drawn in the program's blue.
  QImage logo(250, 200, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor blue(0, 51, 153);
  painter.setPen(QPen(blue, 14, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(
      QPolygon({QPoint(45, 160), QPoint(45, 50), QPoint(205, 50), QPoint(205, 160)}));
  painter.setPen(QPen(blue, 6));
  painter.setBrush(blue);
  for (const int x : {45, 205})
    painter.drawPolygon(QPolygon({QPoint(x, 160), QPoint(x - 18, 185), QPoint(x + 18, 185)}));
  painter.setPen(QPen(QColor(200, 30, 30), 5));
  // Six load strokes above the beam, at x = 70, 92, 114, 136, 158 and 180.
  for (int x = 70; x <= 180; x += 22) painter.drawLine(x, 10, x, 38);
  return logo;
}

// The user interface is dereferenced at once, so services.ui must be set; settings and store may
// be null and then fall back to those of the application. The initialisers read services_, because
// the parameter has already been moved from.
TEditForm::TEditForm(EditFormServices services, QWidget* parent)
    : QWidget(parent),
      services_(std::move(services)),
      ui_(*services_.ui),
      settings_(services_.settings ? *services_.settings : AppSettings()),
      store_(services_.store ? *services_.store : AppSettingsStore()) {
  // Missing services get their defaults here, so that later code can use the opener, the chooser
  // and the print dialog without testing them. The other callbacks may stay empty and are tested
  // where they are called.
  if (!services_.opener) services_.opener = std::make_shared<DesktopUrlOpener>();
  if (!services_.chooser) services_.chooser = std::make_shared<DialogFileChooser>();
  if (!services_.printDialog) {
    services_.printDialog = [](QPrinter& printer, QWidget* parent) {
      QPrintDialog dialog(&printer, parent);
      dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
      return dialog.exec() == QDialog::Accepted;
    };
  }
  // A window whose close is accepted deletes itself, so the creator must not keep a plain pointer
  // to it.
  setAttribute(Qt::WA_DeleteOnClose);
  FormCreate();
}

TEditForm::~TEditForm() {
  // The text goes after this object: nothing of it may call back here.
  removeEventFilter(this);
  // The child widgets are deleted by the QWidget base class, after members such as actions_ and
  // Buttons are gone. An event or a signal sent during that time would otherwise run code on those
  // members.
  RichEdit1->removeEventFilter(this);
  RichEdit1->viewport()->removeEventFilter(this);
  RichEdit1->disconnect(this);
  RichEdit1->document()->disconnect(this);
  RichEdit1->verticalScrollBar()->disconnect(this);
  RichEdit1->horizontalScrollBar()->disconnect(this);
}

QString TEditForm::T(int n) const {
  return QString::fromStdString(Text(n));
}

// An unknown name gives null. Several callers use the result without a test, so a name must have
// been registered by BuildMenus before it is asked for here.
QAction* TEditForm::Action(std::string_view name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

// Creates a menu item and registers it under its name. A caption or hint of 0 means none. Names
// must be unique: emplace keeps the first entry, and a second action of the same name could not be
// found.
QAction* TEditForm::AddAction(QMenu* menu, const char* name, int caption, int hint) {
  QAction* action = menu->addAction(caption > 0 ? T(caption) : QString());
  action->setObjectName(QString::fromLatin1(name));
  if (hint > 0) {
    action->setToolTip(T(hint));
    action->setStatusTip(T(hint));
  }
  // The children are included because the focus is mostly in RichEdit1, a child of this window; a
  // plain widget shortcut would not answer there.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(action);  // the shortcuts work in this window only
  actions_.emplace(name, action);
  return action;
}

// Connects an action that AddAction or popupItem has already registered. The inner lambda drops
// the checked flag that triggered() carries, and the window as context ends the connection with
// the window.
void TEditForm::Connect(const char* name, std::function<void()> action) {
  connect(Action(name), &QAction::triggered, this, [action = std::move(action)] { action(); });
}

namespace {

// The picture of a picture button: a small portal frame with what the
// picture shows drawn on it (its number: the button's name, SpeedButton3 ..
// SpeedButton14). Drawn here, so that every desktop shows the same.
QIcon PictureButtonIcon(int k) {
  // Drawing is on a 24 by 24 pixel field. Numbers 6, 12 and 13 have a picture of their own and
  // return from the first switch; the others share the frame drawn between the two switches and
  // add their marks in the second.
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPen frame(QColor(0, 0, 128), 1.6);
  const QPen extra(QColor(200, 0, 0), 1.4);
  // The frame: two columns on their supports and a beam across.
  const auto portal = [&](double x0, double y0, double w, double h) {
    // The point (x0, y0) is the upper left corner, with y growing downwards. The call portal(4, 7,
    // 16, 15) gives columns at x = 4 and x = 20 that run from y = 7 to y = 22.
    p.setPen(frame);
    p.drawLine(QPointF(x0, y0 + h), QPointF(x0, y0));
    p.drawLine(QPointF(x0, y0), QPointF(x0 + w, y0));
    p.drawLine(QPointF(x0 + w, y0), QPointF(x0 + w, y0 + h));
  };
  const auto arrow = [&](QPointF from, QPointF to) {
    p.setPen(extra);
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Two equal points have no direction, and the division below would be by zero.
    if (len <= 0) return;
    // u points along the arrow and n stands square to it; the head strokes run 3 back and 2 aside.
    // For the arrow from (7, 1) to (7, 6), u = (0, 1) and n = (-1, 0), so the head ends at (5, 3)
    // and (9, 3).
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawLine(to, to - 3 * u + 2 * n);
    p.drawLine(to, to - 3 * u - 2 * n);
  };
  const auto letter = [&](const QString& text) {
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(extra);
    p.drawText(QRectF(5, 8, 15, 14), Qt::AlignCenter, text);
  };
  switch (k) {
    case 6:  // all pictures: four small frames
      portal(2, 3, 8, 7);
      portal(14, 3, 8, 7);
      portal(2, 14, 8, 7);
      portal(14, 14, 8, 7);
      return QIcon(pixmap);
    case 12: {  // eigenvibration: the frame and its swaying shape
      portal(4, 7, 16, 15);
      p.setPen(QPen(extra.color(), 1.2, Qt::DashLine));
      p.drawLine(QPointF(4, 22), QPointF(8, 7));
      p.drawLine(QPointF(8, 7), QPointF(24, 7));
      p.drawLine(QPointF(24, 7), QPointF(20, 22));
      return QIcon(pixmap);
    }
    case 13: {  // influence lines: a beam and its line
      p.setPen(frame);
      p.drawLine(QPointF(2, 8), QPointF(22, 8));
      p.setPen(extra);
      p.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(12, 20), QPointF(22, 8)}));
      return QIcon(pixmap);
    }
    default:
      break;
  }
  portal(4, 7, 16, 15);
  switch (k) {
    case 5:  // geometry: the frame only
      break;
    case 4:  // beam loads: arrows down on the beam
      for (double x : {7.0, 12.0, 17.0}) arrow(QPointF(x, 1), QPointF(x, 6));
      break;
    case 3:  // nodal loads: a force at a corner
      arrow(QPointF(0, 3), QPointF(4, 7));
      break;
    case 7: {  // displacements: the deformed frame dashed
      p.setPen(QPen(extra.color(), 1.2, Qt::DashLine));
      p.drawPolyline(QPolygonF({QPointF(4, 22), QPointF(7, 9), QPointF(23, 9), QPointF(20, 22)}));
      break;
    }
    case 8:  // support reactions: forces up at the supports
      arrow(QPointF(4, 24), QPointF(4, 18));
      arrow(QPointF(20, 24), QPointF(20, 18));
      break;
    case 11:
      letter(QStringLiteral("N"));
      break;
    case 10:
      letter(QStringLiteral("V"));
      break;
    case 9:
      letter(QStringLiteral("M"));
      break;
    case 14:  // every picture of the numerical report
      letter(QStringLiteral("#"));
      break;
    default:
      break;
  }
  return QIcon(pixmap);
}

}  // namespace

// Works for a tool bar as well as for a plain widget, which must then already have a layout. An
// empty action makes no connection: the style and alignment buttons pass one and connect
// themselves afterwards. The button is registered in Buttons, where later code finds it with at(),
// which throws for an unknown name.
QToolButton* TEditForm::AddButton(QWidget* bar, const char* name, int hint, const QString& label,
                                  std::function<void()> action) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(label);
  button->setAutoRaise(true);
  if (hint > 0) button->setToolTip(T(hint));
  if (action)
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
  if (auto* toolBar = qobject_cast<QToolBar*>(bar))
    toolBar->addWidget(button);
  else
    bar->layout()->addWidget(button);
  Buttons.emplace(name, button);
  return button;
}

// The order of the steps matters: the text must exist before the menus, buttons and ruler that act
// on it, and these before SelectionChange and UpdateEditCommands, which look them up by name.
void TEditForm::FormCreate() {
  setObjectName(QStringLiteral("EditForm"));
  setStatusTip(T(612));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  // Step 1: a writable rich text. The text holds any length Qt can.
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setAcceptRichText(true);
  RichEdit1->setReadOnly(false);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setStatusTip(T(634));
  // The editor's own context menu is switched off because eventFilter opens PopupMenu1 on a right
  // press.
  RichEdit1->setContextMenuPolicy(Qt::NoContextMenu);
  // Keys arrive at the text edit but mouse presses and resizes at its viewport, so both are
  // watched. The window itself is watched too, so that Ctrl+P also works when the text does not
  // have the focus.
  RichEdit1->installEventFilter(this);
  RichEdit1->viewport()->installEventFilter(this);
  installEventFilter(this);
  if (services_.state) services_.state->Display.EnvelopesChosen = false;

  richPrinter_ = MakeRichPrinter();
  RichPrinter& printer = *richPrinter_;
  printer.SaveMargins = true;
  printer.SetMarginTop(30.0);
  printer.SetMarginBottom(15.9);
  printer.SetMarginLeft(25.0);
  printer.SetMarginRight(15.0);
  printer.LogoWidth = 25.0;
  printer.LogoHeight = 20.0;
  printer.Header = QStringLiteral("{$TITLE}");
  printer.HeaderFormat = QStringLiteral(">  90");
  printer.SetFont_HeaderFooter(QFont(QStringLiteral("Courier New"), 10));
  printer.BorderOffset = 2.0;
  printer.Options_Dialog = poMargins;
  printer.BitmapLogo = BuiltInLogo();

  // Step 2: menus, tool bar and hints.
  BuildMenus();
  BuildSpeedBar();
  Ruler = new TextRuler(this);
  // Each ruler mark hands over its own indent; nullopt leaves the other two as the paragraph has
  // them.
  connect(Ruler, &TextRuler::firstIndentChanged, this,
          [this](int first) { ApplyIndents(first, std::nullopt, std::nullopt); });
  connect(Ruler, &TextRuler::leftIndentChanged, this, [this](int left) {
    ApplyIndents(std::nullopt, left, std::nullopt);
    SelectionChange();
  });
  connect(Ruler, &TextRuler::rightIndentChanged, this, [this](int right) {
    ApplyIndents(std::nullopt, std::nullopt, right);
    SelectionChange();
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(SpeedBar);
  layout->addWidget(Ruler);
  layout->addWidget(RichEdit1, 1);

  // Step 3.
  GetFontNames();
  // Comes after GetFontNames, because refilling the combo box would replace the font name that is
  // put there now.
  SetTextFont(QFont(QStringLiteral("Courier New"), 10));
  SelectionChange();

  // Step 4: the output filter for a window opened on an output file.
  openFilter_ = QStringLiteral("ASCII files|*.*|Rich Text Files (*.RTF)|*.RTF");
  // EditorSetFilter is a request for one window: it is cleared once taken, so the next window
  // starts with the general filter again. A missing isFrame2D counts as 2D and selects filter 1;
  // 3D selects filter 2.
  if (services_.state && services_.state->Display.EditorSetFilter) {
    openFilter_ = T(648);
    const bool frame2D = !services_.isFrame2D || services_.isFrame2D();
    openFilterIndex_ = frame2D ? 1 : 2;
    services_.state->Display.EditorSetFilter = false;
  }

  // Step 5.
  UpdateEditCommands();

  // Step 7: the window's size as it was closed.
  int width = 836;
  int height = 744;
  // Height and width fall back one by one, so a group with just one of them still gives a usable
  // size.
  if (store_.RegistryUsable && store_.GroupExists(EditFormGroup)) {
    height = store_.ReadInt(EditFormGroup, "Height").value_or(744);
    width = store_.ReadInt(EditFormGroup, "Width").value_or(836);
  }
  // A stored size of zero or less, or one too small to handle, is raised to 200 by 150.
  resize(std::max(width, 200), std::max(height, 150));

  // Step 8: links are found where the text shows.
  connect(RichEdit1, &QTextEdit::textChanged, this, &TEditForm::UpdateLinkHighlights);
  // Scrolling brings other blocks on screen, and UpdateLinkHighlights marks links in the blocks on
  // screen rather than in the whole text.
  connect(RichEdit1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &TEditForm::UpdateLinkHighlights);
  connect(RichEdit1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &TEditForm::UpdateLinkHighlights);
  connect(RichEdit1->document(), &QTextDocument::modificationChanged, this,
          [this](bool) { UpdateEditCommands(); });
}

// Creates the menus and items first and connects them by name in the second half, since Connect
// needs an action that is already registered.
void TEditForm::BuildMenus() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // Keeps the menu bar in the window's layout, also on a desktop that would otherwise move it to
  // the top of the screen.
  MainMenu1->setNativeMenuBar(false);
  // The parent is either the menu bar or another menu; the static_cast relies on that. The menu's
  // own action is registered as well, so a submenu can be found by name like an item.
  const auto addMenu = [this](QWidget* parent, const char* name, int caption, int hint) {
    QMenu* menu = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
      menu = bar->addMenu(T(caption));
    } else {
      menu = static_cast<QMenu*>(parent)->addMenu(T(caption));
    }
    menu->setObjectName(QString::fromLatin1(name));
    menu->setToolTipsVisible(true);
    if (hint > 0) menu->menuAction()->setStatusTip(T(hint));
    actions_.emplace(name, menu->menuAction());
    return menu;
  };

  QMenu* files = addMenu(MainMenu1, "Bestanden1", 567, 0);
  AddAction(files, "Nieuwtekstbestand1", 568, 626);
  AddAction(files, "Inlezentekstbestand1", 569, 618);
  AddAction(files, "Schrijventekstbestand1", 570, 637);
  AddAction(files, "SchrijventekstbestandAls1", 571, 636);
  files->addSeparator();
  AddAction(files, "Eindeteksteditor1", 572, 613);

  QMenu* print = addMenu(MainMenu1, "Printer1", 574, 0);
  // Printing takes Ctrl+P when the key comes up (see eventFilter); the menu
  // only names the key.
  AddAction(print, "Afdrukkentekstfile1", 575, 600)->setText(T(575) + QStringLiteral("\tCtrl+P"));
  AddAction(print, "Instellenprinter1", 576, 619);
  AddAction(print, "Kopbovenuitvoeroppapier1", 577, 622);
  AddAction(print, "BitmapLogobovenelkepagina1", 578, 602);
  AddAction(print, "Kaderlijnenrondom1", 579, 0)->setCheckable(true);
  AddAction(print, "Printpreview1", 580, 580);
  AddAction(print, "Paginasnummeren1", 646, 647)->setCheckable(true);

  QMenu* edit = addMenu(MainMenu1, "Edit1", 573, 0);
  AddAction(edit, "Herstel1", 581, 617);
  edit->addSeparator();
  AddAction(edit, "Zoeken1", 582, 643)->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
  // Find next stays disabled until ShowFindDialog has been opened once, because it takes its text
  // and options from that dialog.
  QAction* next = AddAction(edit, "ZoekVolgende1", 583, 644);
  next->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  next->setEnabled(false);
  AddAction(edit, "Vervangen1", 584, 641)->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
  edit->addSeparator();
  AddAction(edit, "Cut1", 585, 608)->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
  AddAction(edit, "Copy1", 586, 605)->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  AddAction(edit, "Paste1", 587, 629)->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
  AddAction(edit, "Delete1", 588, 611)->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
  AddAction(edit, "Tekstschermschoon1", 589, 639);
  AddAction(edit, "SelectAll1", 590, 638);
  edit->addSeparator();
  QMenu* characters = addMenu(edit, "Karakters1", 591, 621);
  AddAction(characters, "Left1", 592, 624);
  AddAction(characters, "Right1", 593, 635);
  AddAction(characters, "Center1", 594, 604);
  characters->addSeparator();
  AddAction(characters, "Wordwrap1", 595, 642)->setCheckable(true);
  AddAction(characters, "Fonts1", 596, 615);
  AddAction(characters, "Vet1", 597, 0)->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
  AddAction(characters, "Schuin1", 598, 0)->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
  AddAction(characters, "Onderstreept1", 599, 0)
      ->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));

  // The popup items go into the same actions_ map as the menu items, which is why its cut, copy
  // and paste carry other names than those of the Edit menu.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto popupItem = [this](const char* name, const QString& caption, int hint) {
    QAction* action = PopupMenu1->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (hint > 0) action->setStatusTip(T(hint));
    actions_.emplace(name, action);
    return action;
  };
  popupItem("Cut2", QStringLiteral("C&ut"), 609);
  popupItem("Copy2", QStringLiteral("&Copy"), 606);
  popupItem("Paste2", QStringLiteral("&Paste"), 630);
  popupItem("Allesselecteren1", QStringLiteral("&Select All"), 601);
  popupItem("Printen1", QStringLiteral("P&rint text"), 633);
  popupItem("P1", QStringLiteral("PDF format"), 0);

  // The clipboard can change while another program is in front, so the commands are worked out
  // again just before either menu shows.
  connect(edit, &QMenu::aboutToShow, this, &TEditForm::UpdateEditCommands);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TEditForm::UpdateEditCommands);

  Connect("Nieuwtekstbestand1", [this] {
    if (services_.newTextWindow) services_.newTextWindow();
  });
  Connect("Inlezentekstbestand1", [this] { LoadTextFile(); });
  Connect("Schrijventekstbestand1", [this] { SaveTextFile(); });
  Connect("SchrijventekstbestandAls1", [this] { SaveTextFileAs(); });
  Connect("Eindeteksteditor1", [this] { close(); });
  Connect("Afdrukkentekstfile1", [this] { PrintText(); });
  Connect("Instellenprinter1", [this] { PageSetupDialog(*richPrinter_, this); });
  Connect("Kaderlijnenrondom1", [this] { ToggleBorderLines(); });
  // The header window belongs to the application, not to this window.
  Connect("Kopbovenuitvoeroppapier1", [this] { OpenHeaderTextWindow(PrintSetup(), nullptr); });
  Connect("BitmapLogobovenelkepagina1", [this] { OpenFirmLogoWindow(PrintSetup()); });
  Connect("Printpreview1", [this] { PrintPreview(); });
  Connect("Paginasnummeren1", [this] { TogglePageNumbering(); });
  Connect("Herstel1", [this] { RichEdit1->undo(); });
  Connect("Zoeken1", [this] { ShowFindDialog(); });
  Connect("ZoekVolgende1", [this] { FindNext(); });
  Connect("Vervangen1", [this] { ShowReplaceDialog(); });
  const auto cut = [this] {
    RichEdit1->cut();
    UpdateEditCommands();
  };
  const auto copy = [this] {
    RichEdit1->copy();
    UpdateEditCommands();
  };
  const auto paste = [this] {
    RichEdit1->paste();
    RichEdit1->setFocus();
  };
  Connect("Cut1", cut);
  Connect("Cut2", cut);
  Connect("Copy1", copy);
  Connect("Copy2", copy);
  Connect("Paste1", paste);
  Connect("Paste2", paste);
  // Removes the selection without putting it on the clipboard, unlike cut.
  Connect("Delete1", [this] {
    RichEdit1->textCursor().removeSelectedText();
    UpdateEditCommands();
  });
  Connect("Tekstschermschoon1", [this] { ClearTextScreen(); });
  Connect("SelectAll1", [this] { RichEdit1->selectAll(); });
  Connect("Allesselecteren1", [this] { RichEdit1->selectAll(); });
  Connect("Printen1", [this] { PrintText(); });
  Connect("P1", [this] { ExportPdf(); });
  Connect("Left1", [this] {
    if (!updating_) RichEdit1->setAlignment(Qt::AlignLeft);
  });
  Connect("Right1", [this] {
    if (!updating_) RichEdit1->setAlignment(Qt::AlignRight);
  });
  Connect("Center1", [this] {
    if (!updating_) RichEdit1->setAlignment(Qt::AlignHCenter);
  });
  Connect("Wordwrap1", [this] { ToggleWordWrap(); });
  Connect("Fonts1", [this] {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, RichEdit1->currentFont(), this);
    if (!ok) return;
    // The format holds just the properties set here. Merging it leaves the others, such as the
    // text colour, as they are in the selection.
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.weight());
    format.setFontItalic(font.italic());
    format.setFontUnderline(font.underline());
    RichEdit1->mergeCurrentCharFormat(format);
  });
  // The menu item flips the button and then applies what the button shows, so that both ways share
  // one state. setChecked() does not emit clicked(), so the style is not applied a second time
  // through the button's own connection.
  const auto toggleThenApply = [this](const char* button) {
    QToolButton* b = Buttons.at(button);
    b->setChecked(!b->isChecked());
    ApplyStyleButton(button);
  };
  Connect("Vet1", [toggleThenApply] { toggleThenApply("BoldButton"); });
  Connect("Schuin1", [toggleThenApply] { toggleThenApply("ItalicButton"); });
  Connect("Onderstreept1", [toggleThenApply] { toggleThenApply("UnderlineButton"); });
}

void TEditForm::BuildSpeedBar() {
  SpeedBar = new QWidget(this);
  SpeedBar->setObjectName(QStringLiteral("SpeedBar"));
  // Room for two rows. LoadTextFile lowers it to 35 when it hides the picture row.
  SpeedBar->setFixedHeight(65);
  auto* rows = new QVBoxLayout(SpeedBar);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(1);
  // A tool bar keeps every control at its own width: what does not fit a
  // narrow window (long Dutch and German captions) moves behind the bar's
  // extension button instead of being cut or run over by its neighbour.
  auto* first = new QToolBar(SpeedBar);
  first->setObjectName(QStringLiteral("FirstRow"));
  first->setFloatable(false);
  first->setMovable(false);
  first->layout()->setContentsMargins(0, 0, 0, 0);
  first->layout()->setSpacing(1);
  rows->addWidget(first);
  PictureRow = new QWidget(SpeedBar);
  PictureRow->setObjectName(QStringLiteral("PictureRow"));
  auto* pictureLayout = new QHBoxLayout(PictureRow);
  pictureLayout->setContentsMargins(0, 0, 0, 0);
  pictureLayout->setSpacing(1);
  rows->addWidget(PictureRow);

  const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
  AddButton(first, "OpenButton", 627, QString(), [this] {
    LoadTextFile();
  })->setIcon(icon(QStyle::SP_DialogOpenButton));
  AddButton(first, "SaveButton", 636, QString(), [this] {
    SaveTextFileAs();
  })->setIcon(icon(QStyle::SP_DialogSaveButton));
  AddButton(first, "PrintButton", 632, T(9203), [this] { PrintText(); });
  AddButton(first, "CutButton", 610, T(9204), [this] {
    RichEdit1->cut();
    UpdateEditCommands();
  });
  AddButton(first, "CopyButton", 607, T(9205), [this] {
    RichEdit1->copy();
    UpdateEditCommands();
  });
  AddButton(first, "PasteButton", 629, T(9206), [this] {
    RichEdit1->paste();
    RichEdit1->setFocus();
  });
  AddButton(first, "UndoButton", 617, QString(), [this] {
    RichEdit1->undo();
  })->setIcon(icon(QStyle::SP_ArrowBack));

  FontName = new QComboBox(first);
  FontName->setObjectName(QStringLiteral("FontName"));
  FontName->setEditable(true);
  // A typed font name is applied to the text but not added to the list.
  FontName->setInsertPolicy(QComboBox::NoInsert);
  FontName->setMinimumWidth(150);
  FontName->setToolTip(T(614));
  first->addWidget(FontName);
  // textActivated comes from a choice by the user and not from setCurrentText, so filling the box
  // from the caret's format does not change the text.
  connect(FontName, &QComboBox::textActivated, this, [this](const QString& name) {
    if (updating_ || name.isEmpty()) return;
    QTextCharFormat format;
    format.setFontFamilies({name});
    RichEdit1->mergeCurrentCharFormat(format);
  });
  FontSize = new QLineEdit(first);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setFixedWidth(36);
  FontSize->setToolTip(T(616));
  first->addWidget(FontSize);
  UpDown1 = new QSpinBox(first);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(1, 1638);
  UpDown1->setValue(10);
  UpDown1->setFixedWidth(18);
  UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  first->addWidget(UpDown1);
  // The spin box passes its value on through the size field. setText() does not emit textEdited,
  // so the signal is sent by hand; that leaves the handler below as the one place where a size is
  // applied.
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int value) {
    if (!updating_) {
      FontSize->setText(QString::number(value));
      emit FontSize->textEdited(FontSize->text());
    }
  });
  connect(FontSize, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (updating_) return;
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    // A text that is not a size changes nothing.
    if (!ok || size <= 0) return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    RichEdit1->mergeCurrentCharFormat(format);
  });

  const auto styleButton = [&](const char* name, int hint, const char* label, bool bold,
                               bool italic, bool underline) {
    // The button gets no action from AddButton because its click is connected below, after it has
    // become checkable. A click has already flipped the button when clicked() arrives, so
    // ApplyStyleButton reads the new state. The connection keeps the bare pointer "name", which
    // must therefore be a string literal.
    QToolButton* b = AddButton(first, name, hint, QString::fromLatin1(label), {});
    b->setCheckable(true);
    QFont f = b->font();
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    b->setFont(f);
    connect(b, &QToolButton::clicked, this, [this, name] { ApplyStyleButton(name); });
  };
  styleButton("BoldButton", 603, "B", true, false, false);
  styleButton("ItalicButton", 620, "I", false, true, false);
  styleButton("UnderlineButton", 640, "U", false, false, true);
  const auto alignButton = [&](const char* name, int hint, int label, Qt::Alignment a) {
    QToolButton* b = AddButton(first, name, hint, T(label), {});
    b->setCheckable(true);
    // Buttons with the same parent and this property form one group: checking one releases the
    // others. SelectionChange relies on that and checks a single button.
    b->setAutoExclusive(true);
    connect(b, &QToolButton::clicked, this, [this, a] {
      if (!updating_) RichEdit1->setAlignment(a);
    });
  };
  alignButton("LeftAlign", 624, 9207, Qt::AlignLeft);
  alignButton("CenterAlign", 604, 9208, Qt::AlignHCenter);
  alignButton("RightAlign", 635, 9209, Qt::AlignRight);
  AddButton(first, "SpeedButton2", 580, QString(), [this] {
    PreviewFromDefaultFolder();
  })->setIcon(icon(QStyle::SP_FileDialogContentsView));
  AddButton(first, "SpeedButton1", 205, QString(), [this] {
    OpenPrintSetupWindow(PrintSetup());
  });
  Buttons.at("SpeedButton1")->setIcon(icon(QStyle::SP_FileDialogDetailedView));
  AddButton(first, "PDFKnop", 4463, QStringLiteral("PDF"), [this] { ExportPdf(); });
  // An empty widget that takes up the spare width and so pushes the close and help buttons to the
  // right end.
  auto* stretch = new QWidget(first);
  stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  first->addWidget(stretch);
  AddButton(first, "BitBtn1", 0, T(364), [this] { close(); });
  AddButton(first, "BitBtn3", 0, T(4), [this] {
    ShowHelp(HelpContext);
  });

  // The picture buttons with their hints; which show and work is decided
  // per text (UpdatePictureButtons).
  static constexpr std::pair<int, int> pictureHints[] = {
      {5, 4576}, {4, 4577}, {3, 4578}, {6, 4579}, {7, 4580},  {8, 4581},  {11, 4582},
      {10, 4583}, {9, 4584}, {12, 4586}, {13, 4587}, {14, 4579}};
  for (const auto& [k, hint] : pictureHints) {
    const std::string name = "SpeedButton" + std::to_string(k);
    // The lambda holds its own copy of the name, because the string ends with this pass of the
    // loop.
    QToolButton* b = AddButton(PictureRow, name.c_str(), hint, QString(), [this, name] {
      RunPictureButton(name);
    });
    b->setIcon(PictureButtonIcon(k));
    b->setIconSize(QSize(24, 24));
    // Disabled until UpdatePictureButtons, called by Open, has seen a text.
    b->setEnabled(false);
  }
  AddButton(PictureRow, "BitBtn2", 4585, T(130), [this] { OpenPictureOptions(); })
      ->setEnabled(false);
  pictureLayout->addStretch();
}

// Sets the font in three places: the document default for text without a format of its own, the
// widget, and the format for text typed next. Existing text that carries its own font keeps it.
void TEditForm::SetTextFont(const QFont& font) {
  RichEdit1->document()->setDefaultFont(font);
  RichEdit1->setFont(font);
  QTextCharFormat format;
  format.setFontFamilies({font.family()});
  format.setFontPointSize(font.pointSizeF());
  RichEdit1->setCurrentCharFormat(format);
  // The former value is put back instead of false, so that a call made during an update does not
  // end that update's protection.
  const bool was = updating_;
  updating_ = true;
  FontName->setCurrentText(font.family());
  FontSize->setText(QString::number(font.pointSize()));
  updating_ = was;
}

void TEditForm::GetFontNames() {
  QStringList names = QFontDatabase::families();
  names.sort();
  FontName->clear();
  FontName->addItems(names);
}

// ---- Opening and saving ---------------------------------------------------

bool TEditForm::Open(const QString& fileName) {
  // Only a regular file: a pipe or a device would hold the window forever.
  constexpr std::uint64_t kMaxOutputBytes = std::uint64_t{1} << 30;
  // The whole file is read before the document is touched, with an upper limit of 2^30 =
  // 1,073,741,824 bytes.
  const RegularFileRead file = ReadRegularFile(fileName.toStdString(), kMaxOutputBytes);
  if (!file.ok()) {
    // The window keeps its text and name: a later Save must not overwrite
    // the file that could not be read.
    ui_.Show(MessageKind::Error, 4411, Text(4411));
    return false;
  }
  RichEdit1->setReadOnly(false);
  QTextDocument& document = *RichEdit1->document();
  // Taken before loading changes the document, and passed on as the font for plain text.
  const QFont plainFont = document.defaultFont();
  // Loading is kept off the undo stack. Switching undo off also clears the earlier history, so
  // that Undo cannot bring back parts of the previous text under the new file name.
  document.setUndoRedoEnabled(false);
  LoadTextDocument(file.bytes, document, plainFont);
  document.setUndoRedoEnabled(true);
  fileName_ = fileName;
  setWindowTitle(QStringLiteral("Editor:  ") + QFileInfo(fileName).fileName());
  RichEdit1->moveCursor(QTextCursor::Start);
  RichEdit1->setFocus();
  // Loading counts as a change to the document. Without this line, closing would ask to save a
  // text nobody has edited.
  document.setModified(false);
  UpdateLinkHighlights();
  // Cleared before the row is worked out: a newly opened text has none of the pictures yet, and
  // names left in the list would keep their buttons disabled.
  usedPictureButtons_.clear();
  UpdatePictureButtons();
  return true;
}

// Opens a file chosen by the user. The settings decide which filter the dialog starts with: the
// second, for rich text, when RtfOutput is on and otherwise the first.
void TEditForm::LoadTextFile() {
  const std::optional<FileChoice> choice =
      services_.chooser->ChooseOpen(this, openFilter_, settings_.RtfOutput ? 2 : 1, fileName_);
  if (!choice) return;
  // Comes before Open, which takes the document's default font as the font for plain text.
  SetTextFont(QFont(QStringLiteral("Courier New"), 10));
  if (!Open(choice->fileName)) return;
  show();
  emit fileUsed(choice->fileName);
  MRUDisplay();
  // A file chosen by hand does not count as the calculation report. The flag goes off and the
  // picture row, which would act on that report, is hidden.
  if (services_.state) services_.state->CalcReportInEditor = false;
  SpeedBar->setFixedHeight(35);
  PictureRow->hide();
}

// The text is turned into RTF in memory, whatever extension the name has, and the file is then
// replaced in one call. Callers learn of a failure from the false result and report it with their
// own message.
bool TEditForm::WriteTextTo(const QString& fileName) {
  const std::string rtf = WriteRtf(*RichEdit1->document());
  std::string reason;
  return ReplaceFile(fileName.toStdString(), rtf, reason);
}

void TEditForm::ReportWriteFailure() {
  if (settings_.SoundOnWarnings) ui_.Beep();
  ui_.Show(MessageKind::Error, 4906, Text(4906));
}

bool TEditForm::SaveTextFileAs() {
  const QString filter = QStringLiteral("ASCII files|*.*|Rich Text Files (*.RTF)|*.RTF");
  const std::optional<FileChoice> choice =
      services_.chooser->ChooseSave(this, filter, settings_.RtfOutput ? 2 : 1, fileName_);
  if (!choice) return false;
  // The name is completed from the chosen filter before the question about replacing is asked, so
  // that the question concerns the file that will really be written.
  const QString name = SaveAsFileName(choice->fileName, choice->filterIndex);
  if (!MayReplaceFile(ui_, name.toStdString())) return false;
  const WaitCursor wait(ui_);
  if (!WriteTextTo(name)) {
    ReportWriteFailure();
    return false;
  }
  // Name, title and modified flag change after the write has succeeded. After a failure the window
  // still belongs to its former file, and closing still asks.
  fileName_ = name;
  setWindowTitle(QFileInfo(name).fileName());
  RichEdit1->document()->setModified(false);
  emit fileUsed(name);
  MRUDisplay();
  return true;
}

// Writes to the file the text belongs to without asking about replacing it. A text without a name
// goes through SaveTextFileAs, so false can also mean that the user cancelled.
bool TEditForm::SaveTextFile() {
  if (fileName_.isEmpty()) return SaveTextFileAs();
  setWindowTitle(QFileInfo(fileName_).fileName());
  if (!WriteTextTo(fileName_)) {
    ReportWriteFailure();
    return false;
  }
  RichEdit1->document()->setModified(false);
  emit fileUsed(fileName_);
  MRUDisplay();
  return true;
}

// The emptied text counts as unmodified, so closing it right away asks nothing. fileName_ is kept,
// and a later save goes to the same file.
void TEditForm::ClearTextScreen() {
  RichEdit1->selectAll();
  RichEdit1->textCursor().removeSelectedText();
  RichEdit1->document()->setModified(false);
}

// The list of recent files is a side matter: an exception from it is dropped, so that it cannot
// turn a finished save or a close into a failure.
void TEditForm::MRUDisplay() {
  if (!services_.showRecentFiles) return;
  try {
    services_.showRecentFiles(services_.recentFiles ? services_.recentFiles() : QStringList());
  } catch (const std::exception&) {
  }
}

// ---- Closing ----------------------------------------------------------------

void TEditForm::closeEvent(QCloseEvent* event) {
  // A further close after FormClose has run is accepted at once, without asking again or storing
  // the size again.
  if (closed_) {
    event->accept();
    return;
  }
  if (RichEdit1->document()->isModified()) {
    QString name = windowTitle();
    if (name.isEmpty() || name == QLatin1String(" ")) name = T(278);
    const std::string question = " \"" + name.toStdString() + "\"" + Text(565);
    // Cancel keeps the window open, No drops the changes, and Yes goes on to save. Saving may
    // itself ask for a name, and cancelling there also keeps the window open.
    const Answer answer = ui_.Ask(MessageKind::Confirmation, 565, question, Buttons::YesNoCancel);
    if (answer == Answer::Cancel) {
      event->ignore();
      return;
    }
    // A text whose save failed stays open rather than being lost.
    if (answer == Answer::Yes && !SaveTextFile()) {
      event->ignore();
      return;
    }
  }
  FormClose();
  event->accept();
}

// Runs when the close is certain, after the question about saving. closed_ is set first, so that a
// close event arriving during these steps is merely accepted.
void TEditForm::FormClose() {
  closed_ = true;
  // The colour choice of the plot options belongs to this window's pictures.
  if (services_.state) services_.state->PlotColourChoice = false;
  // A store that cannot be written must not keep the window from closing; the size is then just
  // not remembered.
  try {
    if (store_.RegistryUsable) {
      store_.WriteInt(EditFormGroup, "Height", height());
      store_.WriteInt(EditFormGroup, "Width", width());
    }
    MRUDisplay();
  } catch (const std::exception&) {
  }
  // Compared first, because another editor window may be the registered one by now and must stay
  // registered.
  if (EditForm() == this) EditForm() = nullptr;
  if (findDialog_) findDialog_->close();
  if (replaceDialog_) replaceDialog_->close();
}

// ---- Activation and print settings -----------------------------------------

void TEditForm::FormActivate() {
  LoadPrintHeaderSettings();
  LoadActivationPrintSettings(*richPrinter_, store_, settings_);
  // The check marks follow the settings as just loaded, which may have changed since this window
  // was last active.
  Action("Kaderlijnenrondom1")->setChecked(settings_.PrintBorderLines);
  RichEdit1->setFocus();
  Action("Paginasnummeren1")->setChecked(settings_.PageNumbering);
}

void TEditForm::LoadPrintHeaderSettings() {
  const bool frame2D = !services_.isFrame2D || services_.isFrame2D();
  // The namespace is needed: inside the class, the member of the same name hides the free
  // function.
  quorv::LoadPrintHeaderSettings(*richPrinter_, store_, settings_, frame2D);
}

LogoSettings TEditForm::LoadLogoSettings() {
  return quorv::LoadLogoSettings(store_, settings_);
}

// With a logo file, place, size and picture are taken over. Without one, NoFirmLogo gives an empty
// picture; otherwise the printer keeps the picture it has, at first the one from BuiltInLogo.
void TEditForm::ApplyLogo(const LogoSettings& logo) {
  if (!logo.fileName.isEmpty()) {
    richPrinter_->LogoTop = logo.top;
    richPrinter_->LogoLeft = logo.left;
    richPrinter_->LogoWidth = logo.width;
    richPrinter_->LogoHeight = logo.height;
    richPrinter_->BitmapLogo.load(logo.fileName);
  } else if (settings_.NoFirmLogo) {
    richPrinter_->BitmapLogo = QImage();
  }
}

// The print windows get pointers to the settings and store this window works with, not copies, so
// the pointed-to objects must outlive those windows.
PrintSetupServices TEditForm::PrintSetup() const {
  PrintSetupServices s;
  s.ui = &ui_;
  s.settings = &settings_;
  s.store = &store_;
  s.isFrame2D = services_.isFrame2D;
  s.placeChild = services_.placeChild;
  return s;
}

// The setting is changed first; the message, 650 for on and 651 for off, and the check mark then
// follow the new value.
void TEditForm::TogglePageNumbering() {
  quorv::TogglePageNumbering(store_, settings_);
  ui_.Show(MessageKind::Information, settings_.PageNumbering ? 650 : 651,
           Text(settings_.PageNumbering ? 650 : 651));
  Action("Paginasnummeren1")->setChecked(settings_.PageNumbering);
}

void TEditForm::ToggleBorderLines() {
  quorv::ToggleBorderLines(store_, settings_);
  Action("Kaderlijnenrondom1")->setChecked(settings_.PrintBorderLines);
}

// ---- Printing, preview and PDF ---------------------------------------------

void TEditForm::PrintText() {
  // The logo is read before the dialog but applied after it, so cancelling leaves the printer's
  // logo as it was.
  const LogoSettings logo = LoadLogoSettings();
  LoadPrintHeaderSettings();
  QPrinter* printer = PrinterOf(*richPrinter_);
  // The dialog works on the very QPrinter that richPrinter_ prints with, so the user's choices
  // take effect without being copied. With no printer behind richPrinter_ nothing happens.
  if (!printer || !services_.printDialog(*printer, this)) return;
  ApplyLogo(logo);
  try {
    richPrinter_->PrintRichText(*RichEdit1->document(), 1);
  } catch (const ELinePrinter& e) {
    ui_.Show(MessageKind::Error, 0, e.what());
  }
}

// The same preparation as printing, but without a dialog. Settings are loaded first, so that the
// preview shows the header and logo the paper will get.
void TEditForm::PrintPreview() {
  const LogoSettings logo = LoadLogoSettings();
  LoadPrintHeaderSettings();
  ApplyLogo(logo);
  PreviewRichText(*richPrinter_, *RichEdit1->document(), ui_);
}

void TEditForm::PreviewFromDefaultFolder() {
  // The preview keeps its pages in a private folder; only an empty default
  // folder is filled.
  if (settings_.DefaultDirectory.empty() && services_.state)
    settings_.DefaultDirectory = services_.state->StartFolder;
  PrintPreview();
}

bool TEditForm::ExportPdf() {
  QString base = fileName_;
  if (base.isEmpty()) {
    // A text without a name asks where its PDF goes.
    const std::optional<FileChoice> choice =
        services_.chooser->ChooseSave(this, QStringLiteral("PDF (*.pdf)|*.pdf"), 1, QString());
    if (!choice) return false;
    base = choice->fileName;
    if (!MayReplaceFile(ui_, ChangeFileExtension(base, QStringLiteral(".pdf")).toStdString()))
      return false;
  }
  // A text with a name gets its PDF beside it, without a question: report.rtf gives report.pdf.
  // The question about replacing is asked above, for a text without a name.
  const QString pdf = ChangeFileExtension(base, QStringLiteral(".pdf"));
  const WaitCursor wait(ui_);
  const LogoSettings logo = LoadLogoSettings();
  LoadPrintHeaderSettings();
  ApplyLogo(logo);

  // A printer of its own that writes to the PDF file. The user's printer keeps its device and its
  // footer, and this one ends with the method.
  RichPrinter printer(std::make_unique<PdfPrintDevice>(pdf));
  const RichPrinter& source = *richPrinter_;
  // The settings are carried over one by one. A property added to RichPrinter later reaches the
  // PDF only when it is copied here as well.
  printer.SetOrientation(source.Orientation());
  printer.SetMeasureUnit(source.MeasureUnit());
  printer.SetMarginTop(source.MarginTop());
  printer.SetMarginBottom(source.MarginBottom());
  printer.SetMarginLeft(source.MarginLeft());
  printer.SetMarginRight(source.MarginRight());
  printer.SetTitle(source.Title());
  printer.Header = source.Header;
  printer.HeaderFormat = source.HeaderFormat;
  printer.SetFont_HeaderFooter(source.Font_HeaderFooter(), source.FontColor_HeaderFooter());
  printer.BitmapLogo = source.BitmapLogo;
  printer.LogoTop = source.LogoTop;
  printer.LogoLeft = source.LogoLeft;
  printer.LogoWidth = source.LogoWidth;
  printer.LogoHeight = source.LogoHeight;
  printer.PageBorders = source.PageBorders;
  printer.BorderOffset = source.BorderOffset;
  printer.ShowProgress = false;
  // The PDF's own footer: a double line and "Page n/N" in Arial 10 at the
  // left margin; the page count comes from the layout before printing.
  printer.Footer.clear();
  const QTextDocument& document = *RichEdit1->document();
  // Counted after margins, header and borders are set, since the number of pages depends on the
  // room they leave. The count is fixed for the whole run because the footer of page 1 already
  // needs the total.
  const int pages = printer.CountPages(document);
  const QString pageText = T(2336);
  // The function holds a reference to the local printer that also owns it, so the two end
  // together. The page total and the text are copied in.
  printer.OnNewPage = [&printer, pages, pageText] {
    QPainter* canvas = printer.Canvas();
    if (!canvas) return;
    canvas->save();
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    canvas->setFont(arial);
    // The line width grows with the resolution and is at least one pixel: 600 dots per inch give
    // 600 / 300 = 2, while 96 would give 0 and is raised to 1.
    canvas->setPen(QPen(Qt::black, std::max(1, printer.DpiY() / 300)));
    const int left = printer.TextLeft();
    const int right = left + printer.TextAreaWidth();
    // The line lies below the text area by a third of the bottom margin or by 5.0 units, whichever
    // is more. With a margin of 300 pixels and 5.0 units measuring 60 pixels, that is max(100, 60)
    // = 100 pixels.
    const int y = printer.TextTop() + printer.TextAreaHeight() +
                  std::max(printer.BottomMarginPixels() / 3, printer.MeasureToPixelsY(5.0));
    // At least two pixels, so that the double line does not run together at a low resolution.
    const int gap = std::max(2, printer.MeasureToPixelsY(0.6));
    canvas->drawLine(left, y, right, y);
    canvas->drawLine(left, y + gap, right, y + gap);
    const QFontMetrics metrics = canvas->fontMetrics();
    // drawText takes the baseline, so the ascent is added to put the top of the letters one gap
    // below the second line. The numbers are filled in before they are joined to pageText: page 3
    // of 12 adds "3/12".
    canvas->drawText(
        QPoint(left, y + gap + metrics.ascent() + gap),
        pageText + QStringLiteral("%1/%2").arg(printer.CurrentPageNumber()).arg(pages));
    canvas->restore();
  };
  // A printer error shows its own text and other standard exceptions show message 4466. Both
  // return before the file is offered to the viewer.
  try {
    printer.PrintRichText(document, 1);
  } catch (const ELinePrinter& e) {
    ui_.Show(MessageKind::Error, 0, e.what());
    return false;
  } catch (const std::exception&) {
    ui_.Show(MessageKind::Error, 4466, Text(4466));
    return false;
  }
  // Where the file went, and whether it could be shown.
  const QString written = QFileInfo(pdf).absoluteFilePath();
  // When no viewer opens, the export still counts as done: the message turns into a warning that
  // names the file, and the result stays true.
  if (services_.opener->Open(QUrl::fromLocalFile(written)))
    ui_.Show(MessageKind::Information, 9210, Text(9210) + written.toStdString());
  else
    ui_.Show(MessageKind::Warning, 9211, Text(9211) + written.toStdString());
  return true;
}

// ---- Search and replace -----------------------------------------------------

void TEditForm::ShowFindDialog() {
  // The dialog is made once and then kept, so its text and options are there again the next time
  // and for FindNext. It does not block the editor, and its findNext signal starts the search.
  if (!findDialog_) {
    findDialog_ = new FindTextDialog(false, this);
    connect(findDialog_, &FindTextDialog::findNext, this,
            [this] { FindNextMatch(findDialog_->FindText(), findDialog_->Options()); });
  }
  findDialog_->show();
  findDialog_->raise();
  Action("ZoekVolgende1")->setEnabled(true);
}

// Has a dialog of its own, so the find text here is separate from that of the find dialog. One
// signal serves both buttons: "all" tells a single replacement from replacing everything.
void TEditForm::ShowReplaceDialog() {
  if (!replaceDialog_) {
    replaceDialog_ = new FindTextDialog(true, this);
    connect(replaceDialog_, &FindTextDialog::findNext, this,
            [this] { FindNextMatch(replaceDialog_->FindText(), replaceDialog_->Options()); });
    connect(replaceDialog_, &FindTextDialog::replace, this, [this](bool all) {
      Replace(replaceDialog_->FindText(), replaceDialog_->ReplaceText(), replaceDialog_->Options(),
              all);
    });
  }
  replaceDialog_->show();
  replaceDialog_->raise();
}

void TEditForm::FindNext() {
  if (!findDialog_) findDialog_ = new FindTextDialog(false, this);
  FindNextMatch(findDialog_->FindText(), findDialog_->Options());
}

// Searches with a copy of the cursor. When nothing is found, the user's caret and selection stay
// where they were.
bool TEditForm::FindNextMatch(const QString& findText, const SearchOptions& options) {
  QTextCursor cursor = RichEdit1->textCursor();
  if (!SearchEditText(cursor, findText, options)) {
    ui_.Show(MessageKind::Information, 566, Text(566) + findText.toStdString() + "'.");
    return false;
  }
  RichEdit1->setTextCursor(cursor);
  RichEdit1->ensureCursorVisible();
  RichEdit1->setFocus();
  return true;
}

void TEditForm::Replace(const QString& findText, const QString& replaceText,
                        const SearchOptions& options, bool all) {
  QTextCursor cursor = RichEdit1->textCursor();
  // The edit block joins all changes into one undo step, also when many occurrences are replaced.
  cursor.beginEditBlock();
  // After a replacement the search goes on beyond the new text in either
  // direction, so that a replacement holding the find text is not found again.
  const auto replaceSelection = [&] {
    cursor.insertText(replaceText);
    // insertText leaves the cursor behind the new text. Going up, it is moved back to the front:
    // five characters inserted at 10 end at 15, and the search goes on from 10.
    if (!options.down) cursor.setPosition(cursor.position() - static_cast<int>(replaceText.size()));
  };
  // Replaces the selection if it is the find text, apart from upper and lower case. With another
  // selection or none, a first press on replace therefore just looks for the next occurrence.
  if (cursor.hasSelection() && SameTextIgnoringCase(cursor.selectedText(), findText))
    replaceSelection();
  bool found = false;
  if (all) {
    ReplaceAll(cursor, findText, replaceText, options);
  } else {
    // After a single replacement the next occurrence is selected at once, ready for another press.
    // If there is none, the message below appears.
    found = SearchEditText(cursor, findText, options);
  }
  cursor.endEditBlock();
  RichEdit1->setTextCursor(cursor);
  RichEdit1->ensureCursorVisible();
  RichEdit1->viewport()->update();
  if (!all && !found)
    ui_.Show(MessageKind::Information, 566, Text(566) + findText.toStdString() + "'.");
}

void TEditForm::ReplaceAll(QTextCursor& cursor, const QString& findText, const QString& replaceText,
                           const SearchOptions& options) {
  // All occurrences are found in one pass over the text as it stands and
  // replaced from the last position to the first, so that a long report with
  // many occurrences is not searched again after every replacement.
  if (findText.isEmpty() || cursor.document()->characterCount() <= 1) return;
  const SearchText text(*cursor.document());
  const std::int64_t selStart = text.ToBuffer(cursor.selectionStart());
  const std::int64_t selEnd = text.ToBuffer(cursor.selectionEnd());
  const std::string pattern = ToCp1252Bytes(findText);
  const std::vector<std::int64_t> found = ReplaceAllPositions(
      text.Buffer(), selStart, selEnd - selStart, pattern, ToCp1252Bytes(replaceText), options);
  if (found.empty()) return;
  struct Occurrence {
    int start;
    int length;
  };
  std::vector<Occurrence> occurrences;
  occurrences.reserve(found.size());
  // All positions are translated before the first replacement, because "text" describes the
  // document as it was before any change.
  for (const std::int64_t at : found) {
    const int start = text.ToDocument(at);
    // The length comes from translating both ends, not from the size of the pattern, which is
    // counted in buffer bytes.
    occurrences.push_back(
        {start, text.ToDocument(at + static_cast<std::int64_t>(pattern.size())) - start});
  }
  // Down the occurrences come in rising order, up in falling order.
  if (options.down) std::reverse(occurrences.begin(), occurrences.end());
  const int replacementLength = static_cast<int>(replaceText.size());
  int growthBefore = 0;
  // Going from the highest start to the lowest, a replacement shifts only text that is already
  // done, so the remaining starts stay valid.
  for (const Occurrence& o : occurrences) {
    cursor.setPosition(o.start);
    cursor.setPosition(o.start + o.length, QTextCursor::KeepAnchor);
    cursor.insertText(replaceText);
    growthBefore += replacementLength - o.length;
  }
  // The caret ends where the one-at-a-time loop leaves it: behind the last
  // replacement going down, before it going up.
  const Occurrence& last = options.down ? occurrences.front() : occurrences.back();
  // Replacing "ab" by "xyz" in "ab ab" going down: the starts are 0 and 3, growthBefore ends at 1
  // + 1 = 2, and the caret goes to 3 + 2 + 2 = 7, the end of "xyz xyz". Going up it goes to 0,
  // where nothing before it has moved.
  if (options.down) {
    cursor.setPosition(last.start + growthBefore + last.length);
  } else {
    cursor.setPosition(last.start);
  }
}

// ---- Formatting -------------------------------------------------------------

void TEditForm::ApplyStyleButton(const char* button) {
  // While SelectionChange fills the buttons, their state follows the text and must not be written
  // back to it.
  if (updating_) return;
  const bool down = Buttons.at(button)->isChecked();
  // One property is set, according to the button, and merged, so a selection with mixed fonts and
  // sizes keeps them.
  QTextCharFormat format;
  const std::string_view name(button);
  if (name == "BoldButton") format.setFontWeight(down ? QFont::Bold : QFont::Normal);
  if (name == "ItalicButton") format.setFontItalic(down);
  if (name == "UnderlineButton") format.setFontUnderline(down);
  RichEdit1->mergeCurrentCharFormat(format);
}

// The new mode is worked out from the text's present mode and not from the menu item, whose check
// mark is then set to match. Wrapped lines fit the width, so the horizontal scroll bar is switched
// off.
void TEditForm::ToggleWordWrap() {
  const bool wrap = RichEdit1->lineWrapMode() == QTextEdit::NoWrap;
  RichEdit1->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  Action("Wordwrap1")->setChecked(wrap);
}

// Changes the given indents, in points, and keeps the others. Qt stores the left margin of the
// paragraph and the first line's offset from it, so the values are converted to the ruler's terms,
// changed, and converted back.
void TEditForm::ApplyIndents(std::optional<double> first, std::optional<double> left,
                             std::optional<double> right) {
  QTextCursor cursor = RichEdit1->textCursor();
  QTextBlockFormat format = cursor.blockFormat();
  // Points: the first-line indent from the margin, the left indent from the
  // first-line indent, the right indent from the right margin.
  double firstPt = (format.leftMargin() + format.textIndent()) * PointsPerPixel;
  double leftPt = -format.textIndent() * PointsPerPixel;
  double rightPt = format.rightMargin() * PointsPerPixel;
  // With a left margin of 40 and a text indent of -20 pixels, firstPt and leftPt are both 15.
  // Setting left to 30 gives a margin of (15 + 30) / 0.75 = 60 and an indent of -40: the first
  // line stays at 20 pixels and the others move.
  if (first) firstPt = *first;
  if (left) leftPt = *left;
  if (right) rightPt = *right;
  // A new format with just the three indents, so that merging leaves alignment and spacing alone.
  // The merge covers the paragraphs of the whole selection.
  QTextBlockFormat change;
  change.setLeftMargin((firstPt + leftPt) / PointsPerPixel);
  change.setTextIndent(-leftPt / PointsPerPixel);
  change.setRightMargin(rightPt / PointsPerPixel);
  cursor.mergeBlockFormat(change);
}

// Sets ruler, style buttons, font fields and alignment buttons from the format at the caret.
// updating_ is on throughout, so that the handlers of these controls do not apply the shown values
// to the text.
void TEditForm::SelectionChange() {
  updating_ = true;
  const QTextCursor cursor = RichEdit1->textCursor();
  const QTextBlockFormat block = cursor.blockFormat();
  Ruler->SetIndents((block.leftMargin() + block.textIndent()) * PointsPerPixel,
                    -block.textIndent() * PointsPerPixel, block.rightMargin() * PointsPerPixel);
  const QTextCharFormat format = RichEdit1->currentCharFormat();
  // Weights above medium show as bold, so a semi-bold font checks the button too.
  Buttons.at("BoldButton")->setChecked(format.fontWeight() > QFont::Medium);
  Buttons.at("ItalicButton")->setChecked(format.fontItalic());
  Buttons.at("UnderlineButton")->setChecked(format.fontUnderline());
  // A size of 0 means that the text has none of its own and takes the document's default. The
  // field shows whole points, so 10.5 appears as 11.
  const double size = format.fontPointSize() > 0
                          ? format.fontPointSize()
                          : RichEdit1->document()->defaultFont().pointSizeF();
  FontSize->setText(QString::number(static_cast<int>(std::lround(size))));
  QString family = format.fontFamilies().toStringList().value(0);
  if (family.isEmpty()) family = RichEdit1->document()->defaultFont().family();
  FontName->setCurrentText(family);
  const Qt::Alignment alignment = block.alignment() & Qt::AlignHorizontal_Mask;
  // Checking one button releases the other two. Justified text has no button here and leaves them
  // as they were.
  if (alignment & Qt::AlignHCenter) {
    Buttons.at("CenterAlign")->setChecked(true);
  } else if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) {
    Buttons.at("RightAlign")->setChecked(true);
  } else if (!(alignment & Qt::AlignJustify)) {
    Buttons.at("LeftAlign")->setChecked(true);
  }
  updating_ = false;
}

// Enables the clipboard commands in the menus, the popup and the tool bar together. Called after
// keys, mouse releases and edits, and before the menus open.
void TEditForm::UpdateEditCommands() {
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  // The clipboard may hold no data object at all, so the pointer is tested before it is asked for
  // text or a picture.
  const bool canPaste = clip && (clip->hasText() || clip->hasImage());
  for (const char* name : {"Paste1", "Paste2"}) Action(name)->setEnabled(canPaste);
  Buttons.at("PasteButton")->setEnabled(canPaste);
  const bool selected = RichEdit1->textCursor().hasSelection();
  for (const char* name : {"Cut1", "Cut2", "Copy1", "Copy2", "Delete1"})
    Action(name)->setEnabled(selected);
  Buttons.at("CutButton")->setEnabled(selected);
  Buttons.at("CopyButton")->setEnabled(selected);
}

// ---- Links and the mouse ------------------------------------------------------

void TEditForm::UpdateLinkHighlights() {
  // Only the blocks on screen are scanned: a report of many megabytes would
  // take long to scan at every key.
  QList<QTextEdit::ExtraSelection> selections;
  // The blocks at the upper left and lower right corners of the view bound the scan.
  const QRect view = RichEdit1->viewport()->rect();
  QTextBlock block = RichEdit1->cursorForPosition(view.topLeft()).block();
  const int last = RichEdit1->cursorForPosition(view.bottomRight()).block().blockNumber();
  QTextCharFormat linkFormat;
  linkFormat.setForeground(QColor(0, 0, 238));
  linkFormat.setFontUnderline(true);
  // One block beyond the last is included. At the end of the document next() gives an invalid
  // block, which ends the loop.
  for (; block.isValid() && block.blockNumber() <= last + 1; block = block.next()) {
    for (const TextLink& link : FindLinks(block.text())) {
      QTextEdit::ExtraSelection selection;
      selection.cursor = QTextCursor(RichEdit1->document());
      // Link positions count from the start of their block. In a block that begins at 120, a link
      // with start 8 and length 20 covers 128 to 148 of the document.
      selection.cursor.setPosition(block.position() + link.start);
      selection.cursor.setPosition(block.position() + link.start + link.length,
                                   QTextCursor::KeepAnchor);
      selection.format = linkFormat;
      selections << selection;
    }
  }
  // Extra selections belong to the display and not to the document: they leave the text, its
  // modified flag and the undo history alone and are not saved. They also cause no textChanged,
  // which would call this method again.
  RichEdit1->setExtraSelections(selections);
}

// Selects the link at a document position and opens it. True means that a link was handed to the
// opener, not that it could be shown. A position outside a link gives false and leaves the
// selection alone.
bool TEditForm::OpenLinkAt(int position) {
  const QTextBlock block = RichEdit1->document()->findBlock(position);
  if (!block.isValid()) return false;
  const std::vector<TextLink> links = FindLinks(block.text());
  const TextLink* link = LinkAt(links, position - block.position());
  if (!link) return false;
  QTextCursor cursor(RichEdit1->document());
  cursor.setPosition(block.position() + link->start);
  cursor.setPosition(block.position() + link->start + link->length, QTextCursor::KeepAnchor);
  RichEdit1->setTextCursor(cursor);
  const QUrl url(link->address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // A report may hold text that looks like an address, so web and mail addresses are passed on and
  // others, such as a file address, stay merely selected. The scheme has been put in lower case
  // for this comparison.
  if (!url.isValid() || !(scheme == "http" || scheme == "https" || scheme == "mailto"))
    return false;
  services_.opener->Open(url);
  return true;
}

// The menu point is the click plus the position of the parent, or of this window if it has none,
// and a fixed offset. A click at (10, 20) in a frame at (200, 100) gives (310, 180).
QPoint TEditForm::ContextMenuPoint(QPoint click) const {
  const QWidget* frame = parentWidget() ? parentWidget() : this;
  return QPoint(click.x() + frame->x() + 100, click.y() + frame->y() + 60);
}

// One filter for the window, the text and its viewport, told apart by "watched". Returning true
// ends the event here; the other branches do their work and let the event go on to its receiver.
bool TEditForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (watched == RichEdit1) UpdateEditCommands();
      // Printing starts when the key comes up, and repeats from a held key are passed over, so
      // that one press prints once. Returning true keeps the same release from being handled again
      // on its way up to the window, which is watched too.
      if (key->key() == Qt::Key_P && (key->modifiers() & Qt::ControlModifier) &&
          !key->isAutoRepeat()) {
        PrintText();
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress:
      if (watched == RichEdit1->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() == Qt::RightButton) {
          PopupMenu1->popup(ContextMenuPoint(at));
          return true;
        }
        // The press is not held back after a link has been opened, so the editor still places the
        // caret as it does for a click elsewhere.
        if (mouse->button() == Qt::LeftButton)
          OpenLinkAt(RichEdit1->cursorForPosition(at).position());
      }
      break;
    case QEvent::MouseButtonRelease:
      // The end of a mouse selection: cut and copy become available or not according to what is
      // now selected.
      if (watched == RichEdit1->viewport()) UpdateEditCommands();
      break;
    case QEvent::Resize:
      // A larger view shows further blocks, whose links have not been marked yet.
      if (watched == RichEdit1->viewport()) UpdateLinkHighlights();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorv
