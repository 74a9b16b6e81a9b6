/*
 * Shows recorded pages on screen, with paging, zoom and a compact view of four pages per window,
 * and prints them. SavePreviewPage puts each page in the page store while the text is being
 * rendered; the first activation after that returns to page 1 and may open a second window beside
 * this one. The navigation methods set current_ and the arrow states, then call PaintView, which
 * draws through DrawPage and LoadPicture into two bitmaps and hands them to the labels. TPreview2
 * displays the second bitmap and leaves keys and rulers to its owner. PrintRange replays the same
 * stored pages on the printer.
 */
#include "reports/ui/print_preview_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "model/number_format.h"
#include "model/settings_store.h"
#include "reports/print_texts.h"
#include "reports/ui/rich_printer_ui.h"

namespace quorv {

// The window deletes itself on close; the QPointer then turns null instead of dangling.
QPointer<TRichPreviewForm> RichPreviewForm;

namespace {

QString Text(const char* text) {
  return QString::fromUtf8(text);
}

int Round(double x) {
  return static_cast<int>(RoundHalfEven(x));
}

// The most pixels a zoomed page image may have. The page bitmaps of both
// windows and their pixmaps grow with the square of the zoom factor; without
// a bound a few clicks with a large zoom step ask for gigabytes.
constexpr double MaxZoomedImagePixels = 4096.0 * 4096.0;

QString PageNumberText(int number) {
  return QString::fromStdString(FormatInt(number, 4));
}

QSize AvailableScreen() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    return screen->availableGeometry().size();
  }
  return QSize(1024, 768);
}

// The quadrant q (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of `r`.
QRectF Quadrant(const QRectF& r, int q) {
  const double w = r.width() / 2.0;
  const double h = r.height() / 2.0;
  // q % 2 picks the column and q / 2 the row: q = 3 in a 200 by 100 rectangle at the origin gives
  // left 100, top 50, size 100 by 50.
  return QRectF(r.left() + (q % 2) * w, r.top() + (q / 2) * h, w, h);
}

bool PrintsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

}  // namespace

// Sizes are in pixels and aspectRatio is paper height over width. On a 1024 by 768 screen with
// ratio 297/210 the window is 730 high and 435 wide, the client area 427 by 703, the image 400 by
// 602 at (22, 23), and the panel starts at 628.
PreviewLayout ComputePreviewLayout(QSize screen, double aspectRatio, bool secondWindow) {
  PreviewLayout l;
  l.windowHeight = Round(0.95 * screen.height());
  l.clientHeight = l.windowHeight - 27;
  const double available = 0.98 * l.clientHeight - 87;
  // Without a usable ratio the width becomes 0.707 of the height, which also avoids dividing by
  // zero.
  int w = Round(aspectRatio > 0 ? available / aspectRatio : 0.707 * available);
  // A page too wide for the screen shrinks the window height in the same proportion. On a 600 by
  // 800 screen with ratio 0.707, w starts at 893, so the height drops from 760 to 500 and w
  // becomes 588.
  if (1.0204 * w > screen.width() && w > 0) {
    l.windowHeight = Round(l.windowHeight * (screen.width() / 1.0204) / w);
    w = Round(0.98 * screen.width());
    l.clientHeight = l.windowHeight - 27;
  }
  l.imageWidth = w;
  l.windowWidth = Round(1.0204 * w);
  l.clientWidth = l.windowWidth - 8;
  const double cw = l.clientWidth;
  // Works out to a client width of at least 426. It is decided before the widening below, so a
  // window that has to be widened still hides its zoom controls.
  l.zoomControlsVisible = cw >= 0.02 * cw + 417;
  const double widenLimit = 0.02 * cw + (secondWindow ? 417 : 310);
  // Keeps room for the buttons in the panel. A first window with cw = 250 has the limit 315 and
  // becomes 321 wide, with a client width of 313.
  if (cw < widenLimit) {
    l.windowWidth = Round(widenLimit * 1.0204);
    l.clientWidth = l.windowWidth - 8;
  }
  l.image = QRect(Round(0.01 * l.clientWidth + 18), Round(0.01 * l.clientHeight + 16),
                  Round(0.98 * l.clientWidth - 18), Round(0.98 * l.clientHeight - 87));
  const int panelTop = l.image.top() + l.image.height() + (secondWindow ? 4 : 3);
  l.panel = QRect(0, panelTop, l.image.width() + 22, std::max(0, l.clientHeight - panelTop));
  return l;
}

// One division per whole centimetre or inch: 297 mm gives 29, 8.5 inches gives 8. The minimum of 1
// protects DrawRulers, which divides by the result.
int RulerDivisions(double paperLength, TMeasureUnit unit) {
  const int n = static_cast<int>(unit == TMeasureUnit::muMillimeters ? std::trunc(paperLength / 10)
                                                                     : std::trunc(paperLength));
  return std::max(1, n);
}

// An empty `screen` means the primary screen is measured. The page store compresses its pages
// unless the stored setting says otherwise. The window is deleted on close, so it must be created
// with new.
TRichPreviewForm::TRichPreviewForm(const PreviewPageInfo& info, QPrinter* printer, QSize screen,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window),
      info_(info),
      printer_(printer),
      screen_(screen.isEmpty() ? AvailableScreen() : screen),
      store_(AppSettingsStore()
                 .ReadBool("RichPrint.Settings/Compress", "CompressPreview")
                 .value_or(true)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("RichPreviewForm"));
  setWindowTitle(Text(print_texts::PreviewCaptionFormatting));
  // ownPrinter_ owns the default printer and printer_ merely points at it. A printer passed in
  // stays the caller's and must outlive the window.
  if (!printer_) {
    ownPrinter_ = MakeDefaultPrinter();
    printer_ = ownPrinter_.get();
  }
  const double aspect = info_.paperWidth > 0 ? info_.paperLength / info_.paperWidth : 0.0;
  layout_ = ComputePreviewLayout(screen_, aspect);
  resize(layout_.clientWidth, layout_.clientHeight);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setGeometry(layout_.image);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new QLabel;
  // With this policy Qt delivers the right click to the label as an ordinary mouse press, which
  // eventFilter uses to reset the zoom.
  Image1->setContextMenuPolicy(Qt::PreventContextMenu);
  Image1->installEventFilter(this);
  // The scroll area takes ownership of the label, which is why Image1 is created without a parent.
  ScrollBox1->setWidget(Image1);
  Label5 = new QLabel(Text(info_.unit == TMeasureUnit::muMillimeters ? print_texts::UnitMillimetres
                                                                     : print_texts::UnitInches),
                      this);
  Label5->setGeometry(0, 0, 22, 22);
  Label5->setAlignment(Qt::AlignCenter);

  Panel = new QWidget(this);
  Panel->setGeometry(layout_.panel);
  ArrowButton1 = new QToolButton(Panel);
  ArrowButton1->setArrowType(Qt::LeftArrow);
  ArrowButton1->setToolTip(Text(print_texts::HintPrevious));
  ArrowButton1->setGeometry(4, 4, 32, 28);
  Label2 = new QLabel(Text(print_texts::LabelPrevious), Panel);
  Label2->setGeometry(4, 34, 70, 14);
  Label9 = new QLabel(Text(print_texts::LabelPage), Panel);
  Label9->setGeometry(4, 48, 70, 14);
  Edit1 = new QLineEdit(Panel);
  Edit1->setToolTip(Text(print_texts::HintPageNumber));
  Edit1->setAlignment(Qt::AlignRight);
  Edit1->setGeometry(79, 4, 44, 24);
  Label4 = new QLabel(Text(print_texts::PageNumber), Panel);
  Label4->setGeometry(79, 34, 90, 14);
  Label10 = new QLabel(Panel);
  Label10->setToolTip(Text(print_texts::HintPageCount));
  Label10->setGeometry(126, 8, 50, 16);
  Label10->hide();
  ArrowButton2 = new QToolButton(Panel);
  ArrowButton2->setArrowType(Qt::RightArrow);
  ArrowButton2->setToolTip(Text(print_texts::HintNext));
  ArrowButton2->setGeometry(176, 4, 32, 28);
  Label1 = new QLabel(Text(print_texts::LabelNext), Panel);
  Label1->setGeometry(176, 34, 50, 14);
  Label3 = new QLabel(Text(print_texts::LabelPage), Panel);
  Label3->setGeometry(176, 48, 50, 14);
  SpeedButton1 = new QPushButton(Text(print_texts::Printing), Panel);
  SpeedButton1->setToolTip(Text(print_texts::HintPrinting));
  SpeedButton1->setGeometry(226, 4, 78, 26);
  SpeedButton2 = new QPushButton(Text(print_texts::Larger), Panel);
  SpeedButton2->setToolTip(Text(print_texts::HintLarger));
  SpeedButton2->setGeometry(308, 4, 70, 26);
  SpeedButton3 = new QPushButton(Text(print_texts::Smaller), Panel);
  SpeedButton3->setToolTip(Text(print_texts::HintSmaller));
  SpeedButton3->setGeometry(382, 4, 70, 26);
  SpeedButton3->setEnabled(false);
  Label6 = new QLabel(Text(print_texts::ZoomStep), Panel);
  Label6->setGeometry(226, 36, 70, 18);
  MaskEdit1 = new QLineEdit(Panel);
  MaskEdit1->setToolTip(Text(print_texts::HintZoomStep));
  // The digits in this mask are optional, so the box can hold an incomplete number; ZoomStep deals
  // with text it cannot read.
  MaskEdit1->setInputMask(QStringLiteral("0.000;_"));
  MaskEdit1->setMaxLength(5);
  MaskEdit1->setText(QStringLiteral("0.250"));
  MaskEdit1->setGeometry(296, 34, 54, 22);
  Label8 = new QLabel(Text(print_texts::ZoomFactor), Panel);
  Label8->setGeometry(356, 36, 80, 18);
  Label7 = new QLabel(QStringLiteral("1.000"), Panel);
  Label7->setToolTip(Text(print_texts::HintZoomFactor));
  Label7->setGeometry(436, 36, 50, 18);
  Label7->installEventFilter(this);
  // In a narrow window the zoom controls are hidden but keep their values, so zooming still works
  // with the step 0.250.
  for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(MaskEdit1),
                     static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label7)}) {
    w->setVisible(layout_.zoomControlsVisible);
  }
  CheckBox1 = new QCheckBox(Text(print_texts::Compact), Panel);
  CheckBox1->setToolTip(Text(print_texts::HintCompact));
  CheckBox1->setGeometry(458, 4, 90, 24);
  BitBtn1 = new QPushButton(Text(print_texts::Close), Panel);
  BitBtn1->setToolTip(Text(print_texts::HintClose));
  BitBtn1->setGeometry(std::max(490, layout_.panel.width() - 80), 34, 72, 26);

  // Keys go to the child that has the focus. Filtering them here makes the shortcuts of HandleKey
  // work wherever the focus is.
  for (QWidget* w : std::initializer_list<QWidget*>{Edit1, MaskEdit1, ArrowButton1, ArrowButton2,
                                                    SpeedButton1, SpeedButton2, SpeedButton3,
                                                    CheckBox1, BitBtn1, ScrollBox1}) {
    w->installEventFilter(this);
  }
  connect(ArrowButton1, &QToolButton::clicked, this, &TRichPreviewForm::PreviousPages);
  connect(ArrowButton2, &QToolButton::clicked, this, &TRichPreviewForm::NextPages);
  connect(SpeedButton1, &QPushButton::clicked, this, &TRichPreviewForm::PrintFromPreview);
  connect(SpeedButton2, &QPushButton::clicked, this, &TRichPreviewForm::Larger);
  connect(SpeedButton3, &QPushButton::clicked, this, &TRichPreviewForm::Smaller);
  // clicked, unlike toggled, is not emitted by setChecked, so SetCompact can set the box without
  // calling itself again.
  connect(CheckBox1, &QCheckBox::clicked, this, &TRichPreviewForm::SetCompact);
  // textEdited fires for typing but not for setText. Painting writes the page number into this
  // box, and with textChanged that would start another jump.
  connect(Edit1, &QLineEdit::textEdited, this, &TRichPreviewForm::PageBoxEdited);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  // Creates the page bitmaps. It has to run before the first page arrives, because DrawPage paints
  // into them.
  ApplyZoom();
}

TRichPreviewForm::~TRichPreviewForm() {
  // The second window has no Qt parent, so nothing else takes it down with this one. Closing it
  // also deletes it.
  if (second_) second_->close();
}

// Called for each page in order while the text is rendered. Throws ELinePrinter when the page
// cannot be stored; the view then stays as it was.
void TRichPreviewForm::SavePreviewPage(const QPicture& page) {
  const QByteArray bytes(page.data(), static_cast<qsizetype>(page.size()));
  if (!store_.AppendPage(bytes)) throw ELinePrinter(print_texts::CannotSavePage);
  // This is one past the index of the new page; PaintView subtracts one as long as justStored_ is
  // set.
  current_ = store_.PageCount();
  // The page just stored is shown from memory: the rendering need not read
  // back every file it wrote.
  cached_ = page;
  cachedIndex_ = current_ - 1;
  reload_ = false;
  PaintView();
  // Paints at once instead of waiting for the event loop, so the page appears while the rendering
  // is still busy.
  repaint();
}

double TRichPreviewForm::ZoomStep() const {
  double step = 0.0;
  // Text that is not a number counts as a step of 0.1.
  if (!ParseReal(MaskEdit1->text().trimmed().toStdString(), step)) return 0.1;
  return step;
}

// The number of pages on view together, and so the distance one paging step moves: 1 or 2
// normally, 4 or 8 in compact view, the larger one with a second window.
int TRichPreviewForm::Step() const {
  if (compact_) return second_ ? 8 : 4;
  return second_ ? 2 : 1;
}

// Counts sheets of paper. In compact view four pages share a sheet and a partly filled sheet
// counts too: 5 pages give (5 + 3) / 4 = 2.
int TRichPreviewForm::PrintableUnits() const {
  return compact_ ? (PageCount() + 3) / 4 : PageCount();
}

// The arrow's enabled state is more than looks: HandleKey reads it before paging, and the paging
// methods do not check the range themselves in full.
void TRichPreviewForm::SetPrevious(bool enabled) {
  ArrowButton1->setEnabled(enabled);
  Label2->setEnabled(enabled);
  Label9->setEnabled(enabled);
}

void TRichPreviewForm::SetNext(bool enabled) {
  ArrowButton2->setEnabled(enabled);
  Label1->setEnabled(enabled);
  Label3->setEnabled(enabled);
}

// Ends the state in which current_ is one past the page shown. Commands call this before they move
// or repaint, so that PaintView takes current_ as a zero-based index.
void TRichPreviewForm::ClearActions() {
  justStored_ = false;
}

void TRichPreviewForm::SetSecondLabelVisible(bool visible) {
  if (second_) second_->Label2->setVisible(visible);
}

void TRichPreviewForm::CreateSecondWindow() {
  second_ = new TPreview2(this);
  second_->resize(size());
  // Stands directly to the right of this window. Showing it may take the focus, so the main
  // window, which handles the keys, is activated again.
  second_->move(x() + layout_.windowWidth, y());
  second_->show();
  activateWindow();
}

void TRichPreviewForm::FormActivate() {
  // notYetPainted_ is cleared by PaintView, so an activation before the first page skips this part
  // and leaves it for a later one.
  if (!notYetPainted_ && !initialised_) {
    // Once only: re-initialising at every activation would jump back to
    // page 1 whenever the user comes back from the second window.
    initialised_ = true;
    Label10->show();
    current_ = 0;
    justStored_ = false;
    // From here on pages come from the store, not from the copy that SavePreviewPage kept.
    reload_ = true;
    SetPrevious(false);
    SetNext(true);
    if (!second_ && PageCount() >= 2) {
      const int y = std::max(0, (screen_.height() - layout_.windowHeight) / 2);
      // A second window opens only when both fit side by side. At width 435 on a 1024 screen they
      // need 870, so the pair starts at x = 77; otherwise this window is centred alone.
      if (2 * layout_.windowWidth > screen_.width()) {
        move(std::max(0, (screen_.width() - layout_.windowWidth) / 2), y);
      } else {
        move(std::max(0, (screen_.width() - 2 * layout_.windowWidth) / 2), y);
        CreateSecondWindow();
      }
    }
    // DrawRulers compares the title with this caption, so the rulers stay away until this point.
    setWindowTitle(Text(print_texts::PreviewCaption));
    PaintView();
  }
  Edit1->setReadOnly(PageCount() == 1);
  CheckBox1->setVisible(PageCount() > 1);
  CheckBox1->setChecked(compact_);
  // Two windows already show both pages, so there is nowhere to page to.
  if (PageCount() <= 2 && second_ && !compact_) {
    SetPrevious(false);
    SetNext(false);
  }
  update();
  if (second_) second_->update();
}

void TRichPreviewForm::changeEvent(QEvent* event) {
  // The event also arrives when the window loses activation, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QWidget::changeEvent(event);
}

// Gives nothing for an index out of range or a page the store cannot deliver; callers then leave
// that area undrawn. PaintCompact's and PrintRange's last groups may be incomplete. reload_ is not
// reset here: while it is set, each call reads the store again.
std::optional<QPicture> TRichPreviewForm::LoadPicture(int index) {
  if (index < 0 || index > LastIndex()) return std::nullopt;
  // The cache holds one page, and only ever stands for that page.
  if (!reload_ && cachedIndex_ == index) return cached_;
  const std::optional<QByteArray> bytes = store_.LoadPage(index);
  if (!bytes) return std::nullopt;
  QPicture picture;
  // QPicture::setData copies the bytes, so the picture stays valid after the local array is gone.
  picture.setData(bytes->constData(), static_cast<uint>(bytes->size()));
  cached_ = picture;
  cachedIndex_ = index;
  return picture;
}

void TRichPreviewForm::ClearImage(QImage& image) {
  image.fill(Qt::white);
}

void TRichPreviewForm::DrawPage(QImage& target, int index, const QRectF& rect) {
  std::optional<QPicture> picture = LoadPicture(index);
  // A missing page leaves the target as the caller prepared it. The size tests prevent a division
  // by zero below.
  if (!picture || info_.pageWidth <= 0 || info_.pageHeight <= 0) return;
  QPainter painter(&target);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  // The page is shifted by the printable origin below; the clip cuts off what would spill into a
  // neighbouring quadrant.
  painter.setClipRect(rect);
  // The page is drawn from the printable area's origin; the image is the paper.
  const double sx = rect.width() / info_.pageWidth;
  // Screen pixels per page unit. A rectangle 400 wide for a page of 4000 gives sx = 0.1, so an
  // origin of 100 units moves the drawing 10 pixels to the right.
  const double sy = rect.height() / info_.pageHeight;
  const QRectF paper(rect.left() + info_.printableOrigin.x() * sx,
                     rect.top() + info_.printableOrigin.y() * sy, rect.width(), rect.height());
  PlayPage(painter, *picture, QSize(info_.pageWidth, info_.pageHeight), paper);
}

// Needed when a move leaves no pages for the second window, because PaintCompact then does not
// touch its bitmap and the old pages would stay on view.
void TRichPreviewForm::ClearSecond() {
  if (!second_) return;
  ClearImage(secondBitmap_);
  secondPages_.clear();
  ShowImages();
}

void TRichPreviewForm::PaintSingle(int index) {
  if (index < 0 || index > LastIndex()) return;
  // With two windows the parity of the zero-based index picks the side: index 2 (page 3) goes to
  // the main window, index 3 (page 4) to the second. Without a second window this one takes both.
  if (second_ && index % 2 == 1) {
    ClearImage(secondBitmap_);
    DrawPage(secondBitmap_, index, QRectF(QPointF(0, 0), QSizeF(pageBitmap_.size())));
    second_->Label2->setText(PageNumberText(index + 1));
    secondPages_ = {index};
  } else {
    ClearImage(pageBitmap_);
    DrawPage(pageBitmap_, index, QRectF(QPointF(0, 0), QSizeF(pageBitmap_.size())));
    Edit1->setText(PageNumberText(index + 1));
    mainPages_ = {index};
  }
}

// Fills up to four quadrants per window from page index `first` and stops at the last page. A
// bitmap is wiped when its first quadrant is reached, so leftovers of a fuller group vanish.
void TRichPreviewForm::PaintCompact(int first) {
  const int lastQuadrant = second_ ? 7 : 3;
  mainPages_.clear();
  int q = 0;
  for (; q <= lastQuadrant && first + q <= LastIndex(); ++q) {
    if (q == 0) ClearImage(pageBitmap_);
    if (q == 4) {
      ClearImage(secondBitmap_);
      secondPages_.clear();
    }
    QImage& image = q < 4 ? pageBitmap_ : secondBitmap_;
    DrawPage(image, first + q, Quadrant(QRectF(QPointF(0, 0), QSizeF(image.size())), q % 4));
    (q < 4 ? mainPages_ : secondPages_).push_back(first + q);
  }
  Edit1->setText(PageNumberText(first + 1));
  // q is now the number of pages drawn. With first = 8 and 15 pages q ends at 7, so the label
  // reads "13-15"; with 13 pages it reads "13".
  if (second_ && q > 4) {
    const int from = first + 5;
    const int to = first + q;
    second_->Label2->setText(from == to ? QString::number(from)
                                        : QStringLiteral("%1-%2").arg(from).arg(to));
  }
}

// Redraws the current view from current_ and is the last step of the navigation commands. The
// arrow states are the caller's task.
void TRichPreviewForm::PaintView() {
  const int index = justStored_ ? current_ - 1 : current_;
  if (compact_) {
    PaintCompact(index);
  } else {
    PaintSingle(index);
    // Single view with a second window: the page after it stands beside it.
    if (second_ && !justStored_ && index % 2 == 0) {
      // With an odd number of pages the last one has no neighbour, so the second window is blanked
      // instead of keeping an earlier page.
      if (index + 1 <= LastIndex()) {
        PaintSingle(index + 1);
      } else {
        ClearSecond();
      }
    }
  }
  Label10->setText(QStringLiteral("(%1)").arg(PageCount()));
  ShowImages();
  notYetPainted_ = false;
  update();
  if (second_) second_->update();
}

// The labels hold pixmap copies, so drawing into the bitmaps becomes visible only after this call.
void TRichPreviewForm::ShowImages() {
  Image1->setPixmap(QPixmap::fromImage(pageBitmap_));
  if (second_) second_->Image1->setPixmap(QPixmap::fromImage(secondBitmap_));
}

void TRichPreviewForm::NextPages() {
  ClearActions();
  if (compact_) {
    // Not limited to the last page; the disabled arrow is what stops a step past the end.
    current_ += Step();
    SetPrevious(current_ >= Step());
    // True while pages follow this group. For 10 pages in one window: at 4 the group ends at index
    // 7, before 9, so Next stays on; at 8 it goes off.
    SetNext(current_ + Step() - 1 < LastIndex());
    if (second_) {
      // The second window begins four pages after the first, so it is empty when the document ends
      // before that.
      const bool empty = LastIndex() < current_ + 4;
      SetSecondLabelVisible(!empty);
      if (empty) ClearSecond();
    }
  } else {
    current_ = std::min(current_ + Step(), LastIndex());
    // With two windows the end is reached as soon as the right-hand page is the last one.
    SetNext(!(current_ == LastIndex() || (second_ && current_ + 1 >= LastIndex())));
    SetPrevious(true);
  }
  PaintView();
}

void TRichPreviewForm::PreviousPages() {
  ClearActions();
  // After SavePreviewPage current_ can be one past the last index; the inner limit corrects that
  // before stepping back.
  current_ = std::max(0, std::min(current_, LastIndex()) - Step());
  SetPrevious(current_ > 0);
  SetNext(true);
  if (compact_ && second_) SetSecondLabelVisible(LastIndex() >= current_ + 4);
  PaintView();
}

// Next stays on only if there is more than fits on view: 1 page, 2 with a second window, 4 in
// compact view, 8 in compact view with a second window.
void TRichPreviewForm::HomeKey() {
  ClearActions();
  current_ = 0;
  SetNext(PageCount() > 1);
  SetPrevious(false);
  if (second_ && !compact_ && PageCount() <= 2) SetNext(false);
  if (second_ && compact_) {
    SetSecondLabelVisible(PageCount() > 4);
    if (PageCount() <= 8) SetNext(false);
  }
  if (compact_ && !second_ && PageCount() <= 4) SetNext(false);
  PaintView();
}

void TRichPreviewForm::EndKey() {
  ClearActions();
  SetNext(false);
  SetPrevious(true);
  if (!compact_) {
    // Starts at an even index so that the last two pages stand side by side: with 6 pages
    // LastIndex() is 5 and current_ becomes 4.
    current_ = second_ && LastIndex() % 2 == 1 ? LastIndex() - 1 : LastIndex();
  } else if (second_) {
    // Rounds down to the start of a group. With 14 pages the last index is 13, which gives 8 here
    // and 12 in the single-window case below.
    current_ = (LastIndex() / 8) * 8;
    SetSecondLabelVisible(PageCount() > 4 && LastIndex() >= current_ + 4);
    if (LastIndex() < current_ + 4) ClearSecond();
  } else {
    current_ = (LastIndex() / 4) * 4;
  }
  if (current_ == 0) SetPrevious(false);
  PaintView();
}

void TRichPreviewForm::PageBoxEdited(const QString& text) {
  std::int32_t n = 0;
  // Unfinished or out-of-range input is ignored, so the view does not jump while a number is being
  // typed.
  if (!ParseInt(text.trimmed().toStdString(), n) || n < 1 || n > PageCount()) return;
  if (compact_ && !second_) {
    Edit1->setText(QStringLiteral("1"));
    return;
  }
  ClearActions();
  if (!compact_) {
    // An even page number belongs on the right, so its left neighbour becomes current: with two
    // windows page 4 gives 2, showing pages 3 and 4, and page 5 gives 4.
    current_ = second_ && n % 2 == 0 ? n - 2 : n - 1;
    SetPrevious(current_ > 0);
    SetNext(!(current_ == LastIndex() || (second_ && current_ + 1 >= LastIndex())));
  } else {
    // The group of eight that holds page n.
    const int first = std::clamp(((n - 1) / 8) * 8 + 1, 1, PageCount());
    // Page 10 gives first = 9 and current_ = 8, so pages 9 to 16 come into view as far as they
    // exist.
    current_ = first - 1;
    SetPrevious(current_ >= 8);
    SetNext(current_ + 7 < LastIndex());
    SetSecondLabelVisible(LastIndex() >= current_ + 4);
    if (LastIndex() < current_ + 4) ClearSecond();
  }
  PaintView();
}

void TRichPreviewForm::SetCompact(bool compact) {
  ClearActions();
  compact_ = compact;
  // Groups must start at a multiple of the step, which differs between the views. Index 0 fits
  // them all.
  current_ = 0;
  SetPrevious(false);
  if (!compact_) {
    SetNext(true);
    SetSecondLabelVisible(true);
    if (second_ && PageCount() <= 2) SetNext(false);
  } else if (second_) {
    if (PageCount() <= 4) {
      SetSecondLabelVisible(false);
      ClearSecond();
    }
    SetNext(PageCount() > 8);
  } else {
    SetNext(PageCount() > 4);
  }
  CheckBox1->setChecked(compact_);
  PaintView();
}

// Gives both bitmaps and labels the zoomed size. The bitmaps are new and blank afterwards, so a
// caller has to repaint the pages. An area of 400 by 602 at factor 1.5 becomes 600 by 903.
void TRichPreviewForm::ApplyZoom() {
  QSize size = ScrollBox1->size();
  // The small margin keeps rounding left over from repeated steps from counting as zoomed. At
  // factor 1 the label follows the scroll area; above it the label keeps its own size and can be
  // scrolled.
  if (zoomFactor_ > 1.00001) {
    size = QSize(Round(zoomFactor_ * size.width()), Round(zoomFactor_ * size.height()));
    ScrollBox1->setWidgetResizable(false);
  } else {
    ScrollBox1->setWidgetResizable(true);
  }
  Image1->resize(size);
  pageBitmap_ = QImage(size, QImage::Format_RGB32);
  ClearImage(pageBitmap_);
  secondBitmap_ = QImage(size, QImage::Format_RGB32);
  ClearImage(secondBitmap_);
  if (second_) second_->Image1->resize(size);
  Image1->setToolTip(zoomFactor_ > 1.00001 ? Text(print_texts::HintOriginalSize) : QString());
}

void TRichPreviewForm::ZoomChanged() {
  Label7->setText(QString::fromStdString(FormatFixed(zoomFactor_, 0, 3)));
  SpeedButton3->setEnabled(std::fabs(zoomFactor_ - 1.0) > 1e-9);
  ApplyZoom();
  // The single page alone is redrawn from the copy in memory.
  reload_ = compact_ || second_;
  PaintView();
}

// The area grows with the square of the factor, hence the root. An area of 400 by 602 has 240800
// pixels, which allows a factor of about 8.3. The result is never below 1.
double TRichPreviewForm::MaxZoomFactor() const {
  const double pixels = static_cast<double>(ScrollBox1->width()) * ScrollBox1->height();
  if (pixels <= 0) return 1.0;
  return std::max(1.0, std::sqrt(MaxZoomedImagePixels / pixels));
}

void TRichPreviewForm::Larger() {
  ClearActions();
  zoomFactor_ = std::min(zoomFactor_ + ZoomStep(), MaxZoomFactor());
  ZoomChanged();
}

void TRichPreviewForm::Smaller() {
  ClearActions();
  // Stops at the original size: 1.1 less a step of 0.25 gives 1.0.
  zoomFactor_ = std::max(1.0, zoomFactor_ - ZoomStep());
  ZoomChanged();
}

void TRichPreviewForm::ResetZoom() {
  ClearActions();
  zoomFactor_ = 1.0;
  ZoomChanged();
}

// The range in the dialog counts sheets, not pages, in compact view: 10 pages offer 1 to 3. The
// wait cursor covers the set-up of the dialog and is gone before the dialog opens.
void TRichPreviewForm::PrintFromPreview() {
  ClearActions();
  reload_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int units = PrintableUnits();
  QPrintDialog dialog(printer_, this);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setMinMax(1, units);
  dialog.setFromTo(1, units);
  // Starts from "all pages", so a range chosen for an earlier print is not taken over.
  printer_->setPrintRange(QPrinter::AllPages);
  QApplication::restoreOverrideCursor();
  const int answer = execPrintDialog ? execPrintDialog(dialog) : dialog.exec();
  if (answer != QDialog::Accepted) return;
  int first = 1;
  int last = units;
  if (printer_->printRange() == QPrinter::PageRange && printer_->fromPage() > 0) {
    first = printer_->fromPage();
    // Keeps the range in order and within the document: with 3 sheets, 2 to 9 becomes 2 to 3, and
    // 3 to 1 prints sheet 3.
    last = std::min(units, std::max(first, printer_->toPage()));
  }
  PrintRange(first, last);
}

// Prints units `first` to `last`, 1-based: pages, or sheets of four in compact view. The normal
// view follows the printing by moving current_, which is put back at the end.
void TRichPreviewForm::PrintRange(int first, int last) {
  ClearActions();
  reload_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int saved = current_;
  const QSize paper(info_.pageWidth, info_.pageHeight);
  // Every page is its own job on a queue; into a file the pages go as one
  // job, since each job would overwrite the file of the one before.
  const bool oneJob = PrintsToFile(*printer_);
  QPainter painter;
  bool begun = false;
  const char* failure = nullptr;
  for (int k = first; k <= last; ++k) {
    // Within one job a new page is needed before each unit except the first, since begin() already
    // supplies a page.
    if (begun && oneJob) {
      if (!printer_->newPage()) {
        failure = print_texts::CannotPrintNewPage;
        break;
      }
    } else {
      if (!painter.begin(printer_)) {
        failure = print_texts::CannotStartPrinting;
        break;
      }
      begun = true;
    }
    if (!compact_) {
      current_ = k - 1;
      PaintView();
      // A page that cannot be loaded leaves its sheet blank, and the run goes on.
      if (std::optional<QPicture> page = LoadPicture(k - 1)) {
        PlayPage(painter, *page, paper, QRectF(QPointF(0, 0), QSizeF(paper)));
      }
    } else {
      // The four quadrants use 95% of the height: on a page 4000 units high each is 1900 high.
      const QRectF sheet(0, 0, paper.width(), 0.95 * paper.height());
      for (int q = 0; q < 4; ++q) {
        // Sheet 2 takes the indexes 4 to 7. Past the last page LoadPicture returns nothing and the
        // quadrant stays empty.
        if (std::optional<QPicture> page = LoadPicture(4 * (k - 1) + q)) {
          PlayPage(painter, *page, paper, Quadrant(sheet, q));
        }
      }
    }
    if (!oneJob) {
      // Ending the painter closes this job; clearing `begun` makes the next unit start a new one.
      painter.end();
      begun = false;
    }
  }
  // Finishes the single job, also after newPage() failed.
  if (painter.isActive()) painter.end();
  current_ = saved;
  QApplication::restoreOverrideCursor();
  // A printer that stops the run must not look like a finished print.
  if (failure) {
    const QString text = QString::fromUtf8(failure);
    if (showPrintError) {
      showPrintError(text);
    } else {
      QMessageBox::critical(this, windowTitle(), text);
    }
  }
}

// Returns true when the key was used. Letters are compared in upper case, so l and L act alike.
// Paging checks the arrow's state first, because the paging methods rely on it.
bool TRichPreviewForm::HandleKey(int key, const QString& text) {
  const QString letter = text.toUpper();
  if (letter == QLatin1String("L")) {
    Larger();
  } else if (letter == QLatin1String("S")) {
    Smaller();
  } else if (letter == QLatin1String("P")) {
    PrintFromPreview();
  } else if (key == Qt::Key_PageUp) {
    if (ArrowButton2->isEnabled()) NextPages();
  } else if (key == Qt::Key_PageDown) {
    if (ArrowButton1->isEnabled()) PreviousPages();
  } else if (key == Qt::Key_Home) {
    HomeKey();
  } else if (key == Qt::Key_End) {
    EndKey();
  } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
    ClearActions();
    QScrollBar* bar = ScrollBox1->horizontalScrollBar();
    bar->setValue(bar->value() + (key == Qt::Key_Left ? -1 : 1) * bar->singleStep());
  } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
    ClearActions();
    QScrollBar* bar = ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() + (key == Qt::Key_Up ? -1 : 1) * bar->singleStep());
  } else {
    return false;
  }
  return true;
}

void TRichPreviewForm::keyPressEvent(QKeyEvent* event) {
  // Reached when the window itself has the focus; keys pressed in the filtered children come
  // through eventFilter.
  if (!HandleKey(event->key(), event->text())) QWidget::keyPressEvent(event);
}

bool TRichPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    ResetZoom();
    return true;
  }
  if (watched == Label7 && event->type() == QEvent::MouseButtonDblClick) {
    ResetZoom();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The edit boxes keep their own cursor keys.
    const bool inEdit = watched == Edit1 || watched == MaskEdit1;
    // Returning false lets the edit box handle digits and these cursor keys. Other keys go to
    // HandleKey first, so the letters L, S and P work from within the boxes too.
    if (inEdit && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End ||
                   key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                   (!key->text().isEmpty() && key->text().front().isDigit()))) {
      return false;
    }
    return HandleKey(key->key(), key->text());
  }
  return QWidget::eventFilter(watched, event);
}

// Draws on `window`, which is this window or the second one, but measures with this window's
// scroll box and image so that both rulers agree.
void TRichPreviewForm::DrawRulers(QWidget& window, QPainter& painter) const {
  if (info_.paperWidth <= 0 || windowTitle() != Text(print_texts::PreviewCaption)) return;
  const QRect box = ScrollBox1->geometry();
  const bool mm = info_.unit == TMeasureUnit::muMillimeters;
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(7);
  painter.setFont(font);
  const auto draw = [&](bool vertical, double paper, int start, int length) {
    painter.setPen(Qt::gray);
    painter.setBrush(window.palette().button());
    if (vertical) {
      painter.drawRect(QRect(QPoint(0, start), QPoint(22, start + length + 7)));
      painter.drawLine(11, start, 11, start + length);
    } else {
      painter.drawRect(QRect(QPoint(start, 0), QPoint(start + length + 7, 22)));
      painter.drawLine(start, 11, start + length, 11);
    }
    const int n = RulerDivisions(paper, info_.unit);
    // c is the length of a division in paper units and t the same in pixels. For 297 mm over 602
    // pixels n is 29, c is 10 and t is 20.
    const int c = Round(paper / n);
    const int t = Round(length * (c * n / paper) / n);
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (int i = 0; i <= n + 1; ++i) {
      const int at = start + i * t;
      if (vertical) {
        painter.drawLine(5, at, 17, at);
      } else {
        painter.drawLine(at, 5, at, 17);
      }
      // In millimetres the labels would crowd, so every second mark gets one: 20, 40, 60. In
      // inches each mark from 1 on is labelled.
      if (i >= 1 && (!mm || i % 2 == 0)) {
        const QString label = QString::number(c * i);
        if (vertical) {
          painter.drawText(QPoint(5, at - 5 + ascent), label);
        } else {
          painter.drawText(QPoint(at - 5, ascent), label);
        }
      }
    }
  };
  // Taken from the label's size, so the scale grows with the zoom factor.
  draw(true, info_.paperLength, box.top(), Image1->height());
  draw(false, info_.paperWidth, box.left(), Image1->width());
}

void TRichPreviewForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawRulers(*this, painter);
}

// Has no Qt parent, so the owner's destructor has to close it. It copies the owner's geometry and
// image size once, here, so that the two pages line up; Label2 is filled by the owner when it
// paints.
TPreview2::TPreview2(TRichPreviewForm* owner)
    : QWidget(nullptr, Qt::Window),
      ScrollBox1(new QScrollArea(this)),
      Image1(new QLabel),
      Label5(new QLabel(owner->Label5->text(), this)),
      Label1(new QLabel(QString::fromUtf8(print_texts::PageNumber), this)),
      Label2(new QLabel(this)),
      owner_(owner) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Preview2"));
  setWindowTitle(QString::fromUtf8(print_texts::SecondWindowCaption));
  ScrollBox1->setGeometry(owner->ScrollBox1->geometry());
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ScrollBox1->setWidgetResizable(owner->ScrollBox1->widgetResizable());
  ScrollBox1->setWidget(Image1);
  Image1->resize(owner->Image1->size());
  Label5->setGeometry(0, 0, 22, 22);
  Label5->setAlignment(Qt::AlignCenter);
  const QRect panel = owner->Panel->geometry();
  Label1->setGeometry(panel.left() + 30, panel.top() + 5, 90, 20);
  Label2->setGeometry(panel.left() + 122, panel.top() + 5, 80, 20);
  Label2->setToolTip(QString::fromUtf8(print_texts::HintSecondPageNumber));
}

void TPreview2::keyPressEvent(QKeyEvent*) {
  // The key itself is dropped; it only brings the main window to the front, where the next key
  // takes effect.
  if (owner_) owner_->activateWindow();
}

void TPreview2::paintEvent(QPaintEvent*) {
  if (!owner_) return;
  QPainter painter(this);
  owner_->DrawRulers(*this, painter);
}

}  // namespace quorv
