#include "reports/rich_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextLayout>
#include <QTime>
#include <algorithm>
#include <cmath>

#include "model/number_format.h"
#include "model/settings_store.h"
#include "reports/print_texts.h"

namespace quorv {

struct FallbackMeasures {
  double paperWidth, paperLength, printableWidth, printableHeight, gutterLeft, gutterTop;
};

namespace {

constexpr double MmPerInch = 25.4;
constexpr int FallbackDpi = 600;
constexpr char PrintMarginsGroup[] = "RichPrint.Settings/Marges";
constexpr char CompressGroup[] = "RichPrint.Settings/Compress";

QString Utf8Text(const char* text) {
  return QString::fromUtf8(text);
}

int Round(double x) {
  return static_cast<int>(RoundHalfEven(x));
}

// The A4 page of a printer that cannot be reached.
constexpr FallbackMeasures FallbackMm{210.0, 297.0, 198.0, 284.0, 6.0, 6.0};
constexpr FallbackMeasures FallbackInch{8.5, 11.0, 8.0, 10.5, 0.25, 0.25};

// A line of a table: a block all in a fixed-pitch font, without pictures.
// Its columns line up only while it stays one line.
bool IsTableLine(const QTextBlock& block, QPaintDevice* device) {
  bool text = false;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.isValid()) continue;
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat()) return false;
    if (fragment.text().trimmed().isEmpty()) continue;
    // The family decides: the bold face a fixed-pitch family falls back on
    // need not report a fixed pitch itself.
    QFont font(format.font(), device);
    font.setBold(false);
    font.setItalic(false);
    if (!QFontInfo(font).fixedPitch()) return false;
    text = true;
  }
  return text;
}

// The width the widest table line of `document` takes unbroken, laid out
// on `device` with pages of `pageSize`; 0 when it has none. The document is
// left laid out without breaks.
qreal WidestTableLine(QTextDocument& document, QPaintDevice* device, QSizeF pageSize) {
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);
  document.setDefaultTextOption(option);
  document.documentLayout()->setPaintDevice(device);
  document.setPageSize(pageSize);
  // The layout runs ahead of what is shown only so far: the whole document first.
  document.documentLayout()->documentSize();
  qreal widest = 0.0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!IsTableLine(block, device)) continue;
    const QTextLayout* layout = block.layout();
    if (layout == nullptr) continue;
    for (int k = 0; k < layout->lineCount(); ++k) {
      const QTextLine line = layout->lineAt(k);
      widest = std::max(widest, line.x() + line.naturalTextWidth());
    }
  }
  return widest;
}

// The document as the printer lays it out: a clone whose layout measures
// with the printer and breaks into pages of the text area, so that the
// document the user sees is never touched. Laid out once per run.
//
// A table wider than the text area would break its lines and lose its
// columns: the whole text is then drawn smaller, down to MinimumTextScale, so
// that the widest table line fits. Prose breaks at the text area as before.
class PagedDocument {
 public:
  PagedDocument(const QTextDocument& source, QPaintDevice* device, QSize pageSize)
      : width_(pageSize.width()), height_(pageSize.height()) {
    // Margins that leave no text area: no text fits, so one page with its
    // frame is printed and nothing else. Laid out into pages of one pixel,
    // every line would make a page of its own, thousands for a short report.
    if (pageSize.isEmpty()) return;
    document_.reset(source.clone());
    document_->setDocumentMargin(0);
    // Laid out on a page as much wider as the text is drawn smaller, with a
    // pixel to spare on each side so that rounding breaks no line that fits.
    layoutWidth_ = width_;
    if (const qreal widest = WidestTableLine(*document_, device, QSizeF(width_, height_));
        widest > width_) {
      layoutWidth_ = std::min(std::ceil(widest) + 2.0, width_ / RichPrinter::MinimumTextScale);
      scale_ = width_ / layoutWidth_;
    }
    layoutHeight_ = height_ / scale_;
    // The window may show the text unwrapped; on paper every line breaks at
    // the text area, or its end would be cut off at the right margin.
    QTextOption option = document_->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_->setDefaultTextOption(option);
    document_->documentLayout()->setPaintDevice(device);
    document_->setPageSize(QSizeF(layoutWidth_, layoutHeight_));
    pageCount_ = CountPages();
  }

  int PageCount() const { return pageCount_; }
  double Scale() const { return scale_; }

  // Draws page `index` with the text area's top-left corner at `origin`.
  void DrawPage(QPainter& painter, int index, QPoint origin) const {
    if (!document_) return;
    painter.save();
    painter.setClipRect(QRect(origin, QSize(width_, height_)));
    painter.translate(origin.x(), origin.y());
    painter.scale(scale_, scale_);
    painter.translate(0.0, -static_cast<qreal>(index) * layoutHeight_);
    QAbstractTextDocumentLayout::PaintContext context;
    // Lines never straddle a page break, but a line may end exactly where
    // the next page begins: the clip stops short of both edges so that no
    // line is drawn on two pages.
    context.clip = QRectF(0.0, index * layoutHeight_ + 0.5, layoutWidth_, layoutHeight_ - 1.0);
    context.palette.setColor(QPalette::Text, Qt::black);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();
  }

 private:
  // Up to the page of the last character that is not white space: trailing
  // paragraph marks make no page of their own. An empty document has one.
  int CountPages() const {
    int position = document_->characterCount() - 1;
    while (position >= 0 && document_->characterAt(position).isSpace()) --position;
    if (position < 0) return 1;
    const QTextBlock block = document_->findBlock(position);
    qreal y = document_->documentLayout()->blockBoundingRect(block).top();
    if (QTextLayout* layout = block.layout()) {
      const QTextLine line = layout->lineForTextPosition(position - block.position());
      if (line.isValid()) y += line.y();
    }
    return static_cast<int>(std::floor((y + 0.01) / layoutHeight_)) + 1;
  }

  std::unique_ptr<QTextDocument> document_;
  int width_;
  int height_;
  double scale_ = 1.0;
  qreal layoutWidth_ = 0.0;
  qreal layoutHeight_ = 0.0;
  int pageCount_ = 1;
};

}  // namespace

PdfPrintDevice::PdfPrintDevice(const QString& filePath, int resolution) : writer_(filePath) {
  writer_.setResolution(resolution);
  writer_.setPageSize(QPageSize(QPageSize::A4));
  writer_.setPageMargins(FallbackPageMarginsMm, QPageLayout::Millimeter);
}

PagePicture::PagePicture(int dpiX, int dpiY, QSize paperPixels)
    : dpiX_(dpiX), dpiY_(dpiY), paper_(paperPixels) {
  setBoundingRect(QRect(QPoint(0, 0), paperPixels));
}

int PagePicture::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return paper_.width();
    case PdmHeight:
      return paper_.height();
    case PdmWidthMM:
      return Round(paper_.width() * MmPerInch / dpiX_);
    case PdmHeightMM:
      return Round(paper_.height() * MmPerInch / dpiY_);
    case PdmDpiX:
    case PdmPhysicalDpiX:
      return dpiX_;
    case PdmDpiY:
    case PdmPhysicalDpiY:
      return dpiY_;
    default:
      return QPicture::metric(metric);
  }
}

void PlayPage(QPainter& painter, QPicture& page, QSize paperPixels, const QRectF& target) {
  if (paperPixels.isEmpty()) return;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / paperPixels.width(), target.height() / paperPixels.height());
  // play() scales by the target's resolution over the one a plain QPicture
  // reports of itself; the pages are in printer pixels already.
  const QPaintDevice* device = painter.device();
  const QPicture plain;
  painter.scale(static_cast<qreal>(plain.logicalDpiX()) / device->logicalDpiX(),
                static_cast<qreal>(plain.logicalDpiY()) / device->logicalDpiY());
  page.play(&painter);
  painter.restore();
}

QStringList SplitColumns(const QString& text) {
  return text.split(QLatin1Char('|'));
}

ColumnFormat ParseColumnFormat(const QString& format, double defaultWidth) {
  ColumnFormat column;
  if (format.isEmpty()) {
    column.width = defaultWidth;
    return column;
  }
  QString number = format;
  switch (format.front().unicode()) {
    case '<':
      number.remove(0, 1);
      break;
    case '>':
      column.alignment = ColumnFormat::Alignment::Right;
      number.remove(0, 1);
      break;
    case '^':
      column.alignment = ColumnFormat::Alignment::Centre;
      number.remove(0, 1);
      break;
    default:
      break;  // left, and the character is part of the number
  }
  double width = defaultWidth;
  if (!number.isEmpty() && !ParseReal(number.toStdString(), width)) width = defaultWidth;
  column.width = width;
  return column;
}

QString FitTextToWidth(const QString& text, int width,
                       const std::function<int(const QString&)>& textWidth) {
  if (text.isEmpty() || textWidth(text) <= width) return text;
  qsizetype low = 1;
  qsizetype high = text.size();
  qsizetype middle = 0;
  qsizetype previous = -1;
  while (true) {
    middle = (low + high) / 2;
    if (middle == previous) break;
    previous = middle;
    const int prefixWidth = textWidth(text.left(middle));
    if (prefixWidth > width) {
      high = middle;
    } else if (prefixWidth < width) {
      low = middle;
    } else {
      break;
    }
    if (low >= high) break;
  }
  return text.left(std::max<qsizetype>(1, middle));
}

QString ReplaceAllOccurrences(const QString& text, const QString& macro,
                              const QString& replacement) {
  if (replacement.contains(macro)) return text;
  QString result = text;
  return result.replace(macro, replacement);
}

int ColumnInset(int dpi) {
  return (dpi / 600) * 6;
}

int BorderPenWidth(int dpi) {
  return (dpi / 600) * 2;
}

RichPrinter::RichPrinter(std::unique_ptr<PrintDevice> device) : device_(std::move(device)) {
  // The defaults, in the order the settings depend on each other; nothing is
  // converted while constructing.
  font_ = QFont(QStringLiteral("Courier New"));
  font_.setPointSizeF(10.0);
  PageBorders = 0;
  SetOrientation(QPageLayout::Portrait);
  ShowProgress = true;
  HeaderFormat = Utf8Text(print_texts::DefaultColumnFormat);
  Header = Utf8Text(print_texts::DefaultHeader);
  FooterFormat = Utf8Text(print_texts::DefaultColumnFormat);
  Footer = Utf8Text(print_texts::DefaultFooter);
  SetTitle(QString());
  BorderOffset = 2.0;
  defaultColumnWidth_ = 0.0;
  UpdateLineHeight();
  SetMarginTop(30.0);
  SetMarginBottom(25.0);
  SetMarginLeft(25.0);
  SetMarginRight(15.0);
  LogoTop = 0.0;
  LogoLeft = 0.0;
  LogoWidth = 25.0;
  LogoHeight = 20.0;
  SetMeasureUnit(TMeasureUnit::muMillimeters);
  Options_Dialog = poMargins;
  BitmapLogo = QImage();
  SaveMargins = false;
  CompressPreview = true;
  previewing_ = false;
  constructing_ = false;
}

RichPrinter::~RichPrinter() = default;

QPaintDevice* RichPrinter::MetricsDevice() const {
  if (device_) return &device_->Device();
  return nullptr;
}

int RichPrinter::DpiX() const {
  const QPaintDevice* device = MetricsDevice();
  const int dpi = device ? device->logicalDpiX() : 0;
  return dpi > 0 ? dpi : FallbackDpi;
}

int RichPrinter::DpiY() const {
  const QPaintDevice* device = MetricsDevice();
  const int dpi = device ? device->logicalDpiY() : 0;
  return dpi > 0 ? dpi : FallbackDpi;
}

int RichPrinter::MeasureToPixelsX(double value) const {
  const double inches = measureUnit_ == TMeasureUnit::muInches ? value : value / MmPerInch;
  return Round(inches * DpiX());
}

int RichPrinter::MeasureToPixelsY(double value) const {
  const double inches = measureUnit_ == TMeasureUnit::muInches ? value : value / MmPerInch;
  return Round(inches * DpiY());
}

double RichPrinter::PixelsToMeasureX(int pixels) const {
  const double inches = static_cast<double>(pixels) / DpiX();
  return measureUnit_ == TMeasureUnit::muInches ? inches : inches * MmPerInch;
}

double RichPrinter::PixelsToMeasureY(int pixels) const {
  const double inches = static_cast<double>(pixels) / DpiY();
  return measureUnit_ == TMeasureUnit::muInches ? inches : inches * MmPerInch;
}

// The page layout in millimetres, converted to the measure unit: its pixel
// rectangles are rounded to whole points (A4 would be 209.9 mm wide) and its
// inches to two decimals.
RichPrinter::PageRects RichPrinter::Rects() const {
  const QPageLayout layout = device_->Device().pageLayout();
  const double scale = measureUnit_ == TMeasureUnit::muInches ? 1.0 / MmPerInch : 1.0;
  const auto convert = [scale](const QRectF& r) {
    return QRectF(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale);
  };
  return {convert(layout.fullRect(QPageLayout::Millimeter)),
          convert(layout.paintRect(QPageLayout::Millimeter))};
}

double RichPrinter::Fallback(double FallbackMeasures::*measure) const {
  return measureUnit_ == TMeasureUnit::muInches ? FallbackInch.*measure : FallbackMm.*measure;
}

double RichPrinter::PaperWidth() const {
  return device_ ? Rects().paper.width() : Fallback(&FallbackMeasures::paperWidth);
}

double RichPrinter::PaperLength() const {
  return device_ ? Rects().paper.height() : Fallback(&FallbackMeasures::paperLength);
}

double RichPrinter::PrintableWidth() const {
  return device_ ? Rects().page.width() : Fallback(&FallbackMeasures::printableWidth);
}

double RichPrinter::PrintableHeight() const {
  return device_ ? Rects().page.height() : Fallback(&FallbackMeasures::printableHeight);
}

double RichPrinter::GutterLeft() const {
  if (!device_) return Fallback(&FallbackMeasures::gutterLeft);
  const PageRects rects = Rects();
  return rects.page.left() - rects.paper.left();
}

double RichPrinter::GutterTop() const {
  if (!device_) return Fallback(&FallbackMeasures::gutterTop);
  const PageRects rects = Rects();
  return rects.page.top() - rects.paper.top();
}

int RichPrinter::TextLeft() const {
  return MeasureToPixelsX(marginLeft_ - GutterLeft());
}

int RichPrinter::TopMarginPixels() const {
  return MeasureToPixelsY(marginTop_ - GutterTop());
}

int RichPrinter::TextTop() const {
  const int margin = TopMarginPixels();
  if (Header.isEmpty() || BitmapLogo.isNull()) return margin;
  // Half a line of room between the logo and the first line of text.
  return std::max(margin, LogoRectangle().bottom() + lineHeight_ / 2);
}

int RichPrinter::RightMarginPixels() const {
  return MeasureToPixelsX(marginRight_ - GutterRight());
}

int RichPrinter::BottomMarginPixels() const {
  return std::max(MeasureToPixelsY(marginBottom_ - GutterBottom()), lineHeight_);
}

int RichPrinter::TextAreaWidth() const {
  return std::max(0, MeasureToPixelsX(PrintableWidth()) - TextLeft() - RightMarginPixels());
}

int RichPrinter::TextAreaHeight() const {
  return std::max(0, MeasureToPixelsY(PrintableHeight()) - TextTop() - BottomMarginPixels());
}

void RichPrinter::CheckNotPrinting(const char* message) const {
  if (printing_) throw ELinePrinter(message);
}

double RichPrinter::Clamp(double value, double low, double high) const {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

void RichPrinter::SetMarginTop(double value) {
  CheckNotPrinting(print_texts::CannotChangeTopMargin);
  marginTop_ = Clamp(value, GutterTop(), PaperLength() - GutterBottom());
}

void RichPrinter::SetMarginBottom(double value) {
  CheckNotPrinting(print_texts::CannotChangeBottomMargin);
  marginBottom_ = Clamp(value, GutterBottom(), PaperLength() - GutterTop());
}

void RichPrinter::SetMarginLeft(double value) {
  CheckNotPrinting(print_texts::CannotChangeLeftMargin);
  marginLeft_ = Clamp(value, GutterLeft(), PaperWidth() - GutterRight());
}

void RichPrinter::SetMarginRight(double value) {
  CheckNotPrinting(print_texts::CannotChangeRightMargin);
  marginRight_ = Clamp(value, GutterRight(), PaperWidth() - GutterLeft());
}

QPageLayout::Orientation RichPrinter::Orientation() const {
  return device_ ? device_->Device().pageLayout().orientation() : QPageLayout::Portrait;
}

void RichPrinter::SetOrientation(QPageLayout::Orientation orientation) {
  CheckNotPrinting(print_texts::CannotChangeOrientation);
  if (device_) device_->Device().setPageOrientation(orientation);
}

QString RichPrinter::Title() const {
  return device_ ? device_->Title() : Utf8Text(print_texts::UnknownTitle);
}

void RichPrinter::SetTitle(const QString& title) {
  CheckNotPrinting(print_texts::CannotChangeTitle);
  if (device_) device_->SetTitle(title);
}

void RichPrinter::SetFont_HeaderFooter(const QFont& font, const QColor& color) {
  font_ = font;
  fontColor_ = color == QColor(Qt::white) ? QColor(Qt::black) : color;
  if (canvas_) ApplyFont();
  UpdateLineHeight();
}

double RichPrinter::Factor() const {
  return measureUnit_ == TMeasureUnit::muInches ? 1.0 / MmPerInch : MmPerInch;
}

void RichPrinter::SetMeasureUnit(TMeasureUnit unit) {
  if (constructing_ || unit == measureUnit_) return;
  measureUnit_ = unit;
  const double factor = Factor();
  // The setters clamp with the gutters, which are now read in the new unit.
  SetMarginTop(marginTop_ * factor);
  SetMarginBottom(marginBottom_ * factor);
  SetMarginLeft(marginLeft_ * factor);
  SetMarginRight(marginRight_ * factor);
  BorderOffset *= factor;
  defaultColumnWidth_ *= factor;
  LogoHeight *= factor;
  LogoLeft *= factor;
  LogoTop *= factor;
  LogoWidth *= factor;
  // A format becomes one right-aligned column of the converted width.
  for (QString* format : {&FooterFormat, &HeaderFormat}) {
    double width = 0.0;
    if (!ParseReal(format->mid(1).toStdString(), width)) width = 0.0;
    *format = QLatin1Char('>') + QString::fromStdString(FormatFixed(width * factor, 8, 3));
  }
  RefreshPageGeometry();
}

void RichPrinter::RefreshPageGeometry() {
  if (printing_) return;
  SetMarginTop(marginTop_);
  SetMarginBottom(marginBottom_);
  SetMarginLeft(marginLeft_);
  SetMarginRight(marginRight_);
}

void RichPrinter::ApplyFont() {
  if (!canvas_) return;
  // QFont resolved against the canvas's device keeps the size in points at
  // the printer's resolution.
  canvas_->setFont(QFont(font_, canvas_->device()));
  canvas_->setPen(fontColor_);
}

void RichPrinter::UpdateLineHeight() {
  if (canvas_) {
    const QFontMetrics metrics = canvas_->fontMetrics();
    lineHeight_ = metrics.height() + metrics.leading();
    ascent_ = metrics.ascent();
    return;
  }
  QPaintDevice* device = MetricsDevice();
  if (!device) {
    lineHeight_ = 10;
    ascent_ = 8;
    return;
  }
  const QFontMetrics metrics(font_, device);
  lineHeight_ = metrics.height();
  ascent_ = metrics.ascent();
}

QString RichPrinter::ExpandHeaderFooterMacros(const QString& text) const {
  QString result = text;
  result = ReplaceAllOccurrences(result, Utf8Text(print_texts::MacroLine),
                                 QString::number(lineCounter_));
  result =
      ReplaceAllOccurrences(result, Utf8Text(print_texts::MacroPage), QString::number(pageNumber_));
  const QLocale locale = QLocale::system();
  result = ReplaceAllOccurrences(result, Utf8Text(print_texts::MacroDate),
                                 locale.toString(QDate::currentDate(), QLocale::ShortFormat));
  result = ReplaceAllOccurrences(result, Utf8Text(print_texts::MacroTime),
                                 locale.toString(QTime::currentTime(), QLocale::LongFormat));
  result = ReplaceAllOccurrences(result, Utf8Text(print_texts::MacroTitle), Title());
  return result;
}

void RichPrinter::WriteColumnLine(const QString& text, int y, const QString& format) {
  if (!canvas_) return;
  const QStringList formats = SplitColumns(format);
  const QStringList texts = SplitColumns(text);
  const QFontMetrics metrics = canvas_->fontMetrics();
  const auto textWidth = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };
  const int inset = ColumnInset(DpiX());
  int x = TextLeft();
  for (qsizetype i = 0; i < formats.size(); ++i) {
    const ColumnFormat column = ParseColumnFormat(formats[i], defaultColumnWidth_);
    const int columnWidth = MeasureToPixelsX(column.width);
    QString columnText = i < texts.size() ? texts[i] : QString();
    if (columnText.contains(QLatin1String("{$"))) columnText = ExpandHeaderFooterMacros(columnText);
    columnText = FitTextToWidth(columnText, columnWidth, textWidth);
    const int width = textWidth(columnText);
    int offset = 0;
    switch (column.alignment) {
      case ColumnFormat::Alignment::Right:
        offset = columnWidth - width;
        if (width < columnWidth - inset) offset -= inset;
        break;
      case ColumnFormat::Alignment::Centre:
        offset = (columnWidth - width) / 2;
        break;
      case ColumnFormat::Alignment::Left:
        if (width < columnWidth - inset) offset += inset;
        break;
    }
    // The canvas draws at the baseline; the line's top lies at TextTop + y.
    if (!columnText.isEmpty()) {
      canvas_->drawText(QPoint(x + offset, TextTop() + y + ascent_), columnText);
    }
    x += columnWidth;
  }
  // Header and footer lie outside the text area, so the position never moves.
}

QRect RichPrinter::LogoRectangle() const {
  // Measured in the area the margins leave, which the logo's band then
  // takes its share of.
  const int margin = TopMarginPixels();
  const int areaWidth = TextAreaWidth();
  const int areaHeight =
      std::max(0, MeasureToPixelsY(PrintableHeight()) - margin - BottomMarginPixels());
  const int top =
      Round(LogoTop / PaperLength() * areaHeight) + ((margin - lineHeight_) / 2) + lineHeight_;
  const int left = Round(LogoLeft / PaperWidth() * areaWidth) + TextLeft();
  const int right = left + Round(LogoWidth / PaperWidth() * areaWidth);
  const int bottom = top + Round(LogoHeight / PaperLength() * areaHeight);
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

void RichPrinter::DrawPageFrame() {
  const QString status = Utf8Text(print_texts::CurrentlyPrinting);
  UpdateProgress(&status);
  if (!canvas_) return;
  if (!Header.isEmpty()) {
    ApplyFont();
    UpdateLineHeight();
    // In the middle of the top margin, whatever band the logo takes below.
    const int y = Round((TopMarginPixels() - lineHeight_) / 2.0) - TextTop();
    WriteColumnLine(Header, y, HeaderFormat);
    if (!BitmapLogo.isNull()) {
      const QRect logo = LogoRectangle();
      // QRect's right and bottom are inclusive; the logo covers left..right.
      const QRect target(logo.left(), logo.top(), logo.right() - logo.left(),
                         logo.bottom() - logo.top());
      canvas_->save();
      canvas_->setPen(QPen(Qt::black, 0, Qt::DotLine));
      canvas_->setBrush(Qt::NoBrush);
      canvas_->drawRect(target);
      canvas_->drawImage(target, BitmapLogo);
      canvas_->restore();
    }
  }
  if (!Footer.isEmpty()) {
    ApplyFont();
    UpdateLineHeight();
    const int y = ((BottomMarginPixels() - lineHeight_) / 2) + TextAreaHeight();
    WriteColumnLine(Footer, y, FooterFormat);
  }
  lineCounter_ = 0;
  if (OnNewPage) OnNewPage();
  if (PageBorders != 0) {
    const int left = TextLeft();
    const int top = TextTop();
    const int right = left + TextAreaWidth();
    const int bottom = top + TextAreaHeight();
    canvas_->save();
    canvas_->setBrush(Qt::NoBrush);
    canvas_->setPen(QPen(Qt::black, BorderPenWidth(DpiY())));
    const int b = MeasureToPixelsY(BorderOffset);
    if (PageBorders & pbTop) canvas_->drawLine(left - b, top - b, right + b, top - b);
    if (PageBorders & pbBottom) {
      canvas_->drawLine(left - b, bottom + 2 * b, right + b, bottom + 2 * b);
    }
    canvas_->setPen(QPen(Qt::black, BorderPenWidth(DpiX())));
    const int d = MeasureToPixelsX(BorderOffset);
    if (PageBorders & pbLeft) canvas_->drawLine(left - d, top - d, left - d, bottom + 2 * d);
    if (PageBorders & pbRight) canvas_->drawLine(right + d, top - d, right + d, bottom + 2 * d);
    canvas_->restore();
  }
}

void RichPrinter::UpdateProgress(const QString* status) {
  if (!progress_) return;
  if (ShowProgress && (printing_ || previewing_)) {
    progress_->Show(status, Title(), pageNumber_);
  } else {
    progress_->Close();
  }
}

void RichPrinter::StartDocument() {
  if (SaveMargins) LoadMarginSettings();
  if (OnBeginDoc) OnBeginDoc();
  if (!previewing_) {
    if (!device_) throw ELinePrinter(print_texts::CannotStartPrinting);
    printerPainter_ = std::make_unique<QPainter>();
    if (!printerPainter_->begin(&device_->Device())) {
      printerPainter_.reset();
      throw ELinePrinter(print_texts::CannotStartPrinting);
    }
    printing_ = true;
    canvas_ = printerPainter_.get();
  }
  ApplyFont();
  UpdateLineHeight();
  const QString status =
      Utf8Text(previewing_ ? print_texts::PreparingToPrintPreview : print_texts::PreparingToPrint);
  lineCounter_ = 0;
  pageNumber_ = firstPageNumber_;
  UpdateProgress(&status);
  DrawPageFrame();
}

void RichPrinter::StartNewPage() {
  if (!previewing_ && !device_->Device().newPage()) {
    throw ELinePrinter(print_texts::CannotPrintNewPage);
  }
  ++pageNumber_;
  if (previewing_) FinishPreviewPage(false);
  DrawPageFrame();
}

void RichPrinter::EndDocument() {
  const QString status =
      Utf8Text(previewing_ ? print_texts::FinishedPreparingPreview : print_texts::FinishedPrinting);
  UpdateProgress(&status);
  if (!previewing_) {
    canvas_ = nullptr;
    const bool ended = printerPainter_->end();
    printerPainter_.reset();
    printing_ = false;
    if (!ended) {
      throw ELinePrinter(device_->PrintsToFile() ? print_texts::CannotPrintToFile
                                                 : print_texts::CannotEndPrinting);
    }
  } else {
    FinishPreviewPage(true);
    previewing_ = false;
  }
  UpdateProgress();
  if (OnEndDoc) OnEndDoc();
}

void RichPrinter::LeaveRun() {
  canvas_ = nullptr;
  if (printerPainter_) {
    printerPainter_->end();
    printerPainter_.reset();
  }
  if (pagePainter_) {
    pagePainter_->end();
    pagePainter_.reset();
  }
  page_.reset();
  printing_ = false;
  previewing_ = false;
  sink_ = nullptr;
  UpdateProgress();
}

void RichPrinter::PrintRichText(const QTextDocument& document, int firstPageNumber) {
  firstPageNumber_ = firstPageNumber;
  try {
    StartDocument();
    std::unique_ptr<PagePicture> stand_in;
    QPaintDevice* layoutDevice = LayoutDevice(stand_in);
    const PagedDocument pages(document, layoutDevice, QSize(TextAreaWidth(), TextAreaHeight()));
    const QPoint origin(TextLeft(), TextTop());
    for (int index = 0; index < pages.PageCount(); ++index) {
      if (index > 0) StartNewPage();
      pages.DrawPage(*canvas_, index, origin);
    }
    EndDocument();
  } catch (...) {
    LeaveRun();
    throw;
  }
}

QPaintDevice* RichPrinter::LayoutDevice(std::unique_ptr<PagePicture>& standIn) const {
  // The layout measures with the printer (or, without one, with a page of
  // its resolution that lives as long as `standIn`).
  if (QPaintDevice* device = MetricsDevice()) return device;
  const PreviewPageInfo info = PreviewInfo();
  standIn = std::make_unique<PagePicture>(DpiX(), DpiY(), QSize(info.pageWidth, info.pageHeight));
  return standIn.get();
}

double RichPrinter::TextScale(const QTextDocument& document) const {
  std::unique_ptr<PagePicture> stand_in;
  QPaintDevice* layoutDevice = LayoutDevice(stand_in);
  return PagedDocument(document, layoutDevice, QSize(TextAreaWidth(), TextAreaHeight())).Scale();
}

int RichPrinter::CountPages(const QTextDocument& document) const {
  std::unique_ptr<PagePicture> stand_in;
  QPaintDevice* layoutDevice = LayoutDevice(stand_in);
  return PagedDocument(document, layoutDevice, QSize(TextAreaWidth(), TextAreaHeight()))
      .PageCount();
}

void RichPrinter::BeginPreviewPage() {
  previewing_ = true;
  const PreviewPageInfo info = PreviewInfo();
  page_ = std::make_unique<PagePicture>(DpiX(), DpiY(), QSize(info.pageWidth, info.pageHeight));
  pagePainter_ = std::make_unique<QPainter>(page_.get());
  canvas_ = pagePainter_.get();
  ApplyFont();
}

void RichPrinter::FinishPreviewPage(bool lastPage) {
  canvas_ = nullptr;
  pagePainter_->end();
  pagePainter_.reset();
  const std::unique_ptr<PagePicture> page = std::move(page_);
  sink_->SavePreviewPage(*page);
  if (!lastPage) BeginPreviewPage();
}

void RichPrinter::RenderPreview(const QTextDocument& document, PreviewPageSink& sink) {
  sink_ = &sink;
  try {
    BeginPreviewPage();
  } catch (...) {
    LeaveRun();
    throw;
  }
  PrintRichText(document, 1);
  sink_ = nullptr;
}

PreviewPageInfo RichPrinter::PreviewInfo() const {
  PreviewPageInfo info;
  info.pageWidth = MeasureToPixelsX(PaperWidth());
  info.pageHeight = MeasureToPixelsY(PaperLength());
  info.unit = measureUnit_;
  info.paperWidth = PaperWidth();
  info.paperLength = PaperLength();
  info.printableOrigin = QPoint(MeasureToPixelsX(GutterLeft()), MeasureToPixelsY(GutterTop()));
  return info;
}

void RichPrinter::LoadMarginSettings() {
  SettingsStore& store = AppSettingsStore();
  if (!store.GroupExists(PrintMarginsGroup)) {
    SetMarginLeft(marginLeft_);
    SetMarginTop(marginTop_);
    SetMarginBottom(marginBottom_);
    SetMarginRight(marginRight_);
    SetMeasureUnit(measureUnit_);
    SetOrientation(Orientation());
    return;
  }
  // Unit first: the stored margins are in the stored unit. A margin the group
  // lacks keeps its value (the border-lines command writes only its own value).
  const std::int32_t unit = store.ReadInt(PrintMarginsGroup, "CodeMeasurement").value_or(1);
  SetMeasureUnit(unit == 1 ? TMeasureUnit::muMillimeters : TMeasureUnit::muInches);
  SetMarginLeft(store.ReadDouble(PrintMarginsGroup, "MarginLeft").value_or(marginLeft_));
  SetMarginTop(store.ReadDouble(PrintMarginsGroup, "MarginTop").value_or(marginTop_));
  SetMarginBottom(store.ReadDouble(PrintMarginsGroup, "MarginBottom").value_or(marginBottom_));
  SetMarginRight(store.ReadDouble(PrintMarginsGroup, "MarginRight").value_or(marginRight_));
  const std::int32_t direction = store.ReadInt(PrintMarginsGroup, "CodeDirection").value_or(1);
  SetOrientation(direction == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void RichPrinter::SaveMarginSettings() {
  SettingsStore& store = AppSettingsStore();
  store.WriteDouble(PrintMarginsGroup, "MarginLeft", marginLeft_);
  store.WriteDouble(PrintMarginsGroup, "MarginTop", marginTop_);
  store.WriteDouble(PrintMarginsGroup, "MarginBottom", marginBottom_);
  store.WriteDouble(PrintMarginsGroup, "MarginRight", marginRight_);
  store.WriteInt(PrintMarginsGroup, "CodeMeasurement",
                 measureUnit_ == TMeasureUnit::muMillimeters ? 1 : 0);
  store.WriteInt(PrintMarginsGroup, "CodeDirection",
                 Orientation() == QPageLayout::Portrait ? 1 : 0);
}

void RichPrinter::SaveCompressSetting() {
  AppSettingsStore().WriteBool(CompressGroup, "CompressPreview", CompressPreview);
}

}  // namespace quorv
