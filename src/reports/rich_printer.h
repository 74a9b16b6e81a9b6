// The rich-text printer: prints a QTextDocument page by page, or renders the
// same pages into the page store of the print preview, with a header line, a
// footer line, an optional firm logo and optional border lines about the text
// area of every page. Every length is held in one measure unit (millimetres
// or inches); the page measures come from the printer's page layout.
//
// The printer itself is behind PrintDevice: a QPrinter from the windows side,
// a QPdfWriter for PDF files (and the tests); without a device the measures
// of an A4 page at 600 dpi stand in and only the preview can render.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPicture>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QPainter;
class QPagedPaintDevice;
class QTextDocument;

namespace quorv {

// Every failure of the printer, with its fixed English text.
class ELinePrinter : public std::runtime_error {
 public:
  explicit ELinePrinter(const std::string& message) : std::runtime_error(message) {}
};

enum class TMeasureUnit { muMillimeters, muInches };

enum TPageBorderStyle : unsigned { pbTop = 1u, pbBottom = 2u, pbLeft = 4u, pbRight = 8u };
using TPageBorders = unsigned;  // a set of TPageBorderStyle
inline constexpr TPageBorders AllPageBorders = pbTop | pbBottom | pbLeft | pbRight;

enum TPageSetupFlags : unsigned {
  poDisableMargins = 1u,
  poMargins = 2u,
  poDisableOrientation = 4u,
  poDisablePaper = 8u,
  poDisablePrinter = 16u,
};
using TPageOptions = unsigned;  // a set of TPageSetupFlags

// What the printer needs of the device it prints on.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual QPagedPaintDevice& Device() = 0;
  virtual QString Title() const = 0;
  virtual void SetTitle(const QString& title) = 0;
  // True when the pages go into a file: a failure at the end is then a
  // failure to write that file.
  virtual bool PrintsToFile() const = 0;
};

// A PDF file as the printer: A4 at 600 dpi with page margins of 6, 6, 6 and
// 7 mm (left, top, right, bottom) unless changed through Writer().
class PdfPrintDevice : public PrintDevice {
 public:
  explicit PdfPrintDevice(const QString& filePath, int resolution = 600);
  QPagedPaintDevice& Device() override { return writer_; }
  QString Title() const override { return writer_.title(); }
  void SetTitle(const QString& title) override { writer_.setTitle(title); }
  bool PrintsToFile() const override { return true; }
  QPdfWriter& Writer() { return writer_; }

 private:
  QPdfWriter writer_;
};

// The page margins of the printer without a queue, in millimetres.
inline const QMarginsF FallbackPageMarginsMm{6.0, 6.0, 6.0, 7.0};

// A page of the preview: a QPicture that reports the printer's resolution and
// paper size, so that fonts are recorded at the printer's resolution and a
// replayed page matches the page printed directly.
class PagePicture : public QPicture {
 public:
  PagePicture(int dpiX, int dpiY, QSize paperPixels);

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  int dpiX_;
  int dpiY_;
  QSize paper_;
};

// Replays a page picture of `paperPixels` (printer pixels) stretched over
// `target` in the painter's coordinates. QPicture scales what it replays by
// the target device's resolution over the resolution a plain QPicture reports
// (Qt's default); the pages are in printer pixels already, so that scaling is
// undone here.
void PlayPage(QPainter& painter, QPicture& page, QSize paperPixels, const QRectF& target);

// Where the preview's pages go: the preview window stores each finished page.
class PreviewPageSink {
 public:
  virtual ~PreviewPageSink() = default;
  // Called for every finished page in order; throws ELinePrinter when the
  // page cannot be kept, which ends the rendering.
  virtual void SavePreviewPage(const QPicture& page) = 0;
};

// The progress report of a print run; the windows show it in a dialog.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  // `status` is null when the status stays as it was.
  virtual void Show(const QString* status, const QString& title, int pageNumber) = 0;
  virtual void Close() = 0;
};

// What the preview window needs to know of the pages it shows.
struct PreviewPageInfo {
  int pageWidth = 0;  // the paper in printer pixels
  int pageHeight = 0;
  TMeasureUnit unit = TMeasureUnit::muMillimeters;
  double paperWidth = 0.0;  // in `unit`
  double paperLength = 0.0;
  QPoint printableOrigin;  // the gutters in printer pixels
};

// A column of a header or footer format.
struct ColumnFormat {
  enum class Alignment { Left, Right, Centre } alignment = Alignment::Left;
  double width = 0.0;  // in the measure unit
};

// The format or text cut at every "|" (an empty string gives one empty column).
QStringList SplitColumns(const QString& text);
// "<" left, ">" right, "^" centred, then the width; an empty or one-character
// format, or a width that is not a number, takes `defaultWidth`.
ColumnFormat ParseColumnFormat(const QString& format, double defaultWidth);
// `text` when it fits into `width` pixels, else the prefix found by bisection
// on the prefix widths (at least one character).
QString FitTextToWidth(const QString& text, int width,
                       const std::function<int(const QString&)>& textWidth);
// Every occurrence of `macro` replaced; `text` unchanged when the replacement
// itself holds the macro.
QString ReplaceAllOccurrences(const QString& text, const QString& macro,
                              const QString& replacement);
// The inset of left and right column texts and the border pen width, in
// pixels of a device of `dpi` pixels per inch (0 below 600 dpi).
int ColumnInset(int dpi);
int BorderPenWidth(int dpi);

struct FallbackMeasures;

class RichPrinter {
 public:
  // `device` may be null: no usable printer.
  explicit RichPrinter(std::unique_ptr<PrintDevice> device = nullptr);
  ~RichPrinter();
  RichPrinter(const RichPrinter&) = delete;
  RichPrinter& operator=(const RichPrinter&) = delete;

  PrintDevice* Device() { return device_.get(); }
  void SetProgress(std::unique_ptr<PrintProgress> progress) { progress_ = std::move(progress); }
  PrintProgress* Progress() { return progress_.get(); }

  // Properties that only store.
  bool CompressPreview = true;
  bool SaveMargins = false;
  QImage BitmapLogo;
  double LogoTop = 0.0;
  double LogoLeft = 0.0;
  double LogoWidth = 25.0;
  double LogoHeight = 20.0;
  QString Header;
  QString Footer;
  QString HeaderFormat;
  QString FooterFormat;
  TPageBorders PageBorders = 0;
  bool ShowProgress = true;
  double BorderOffset = 2.0;
  TPageOptions Options_Dialog = poMargins;
  std::function<void()> OnBeginDoc;
  std::function<void()> OnEndDoc;
  std::function<void()> OnNewPage;

  // Properties with rules.
  TMeasureUnit MeasureUnit() const { return measureUnit_; }
  // Converts every length and the header and footer formats to the new unit.
  void SetMeasureUnit(TMeasureUnit unit);
  double MarginTop() const { return marginTop_; }
  double MarginBottom() const { return marginBottom_; }
  double MarginLeft() const { return marginLeft_; }
  double MarginRight() const { return marginRight_; }
  // Clamped to the gutters and the paper; raise while printing.
  void SetMarginTop(double value);
  void SetMarginBottom(double value);
  void SetMarginLeft(double value);
  void SetMarginRight(double value);
  QPageLayout::Orientation Orientation() const;
  void SetOrientation(QPageLayout::Orientation orientation);
  QString Title() const;
  void SetTitle(const QString& title);
  const QFont& Font_HeaderFooter() const { return font_; }
  const QColor& FontColor_HeaderFooter() const { return fontColor_; }
  // A white colour prints black.
  void SetFont_HeaderFooter(const QFont& font, const QColor& color = Qt::black);
  double DefaultColumnWidth() const { return defaultColumnWidth_; }

  // Page measures in the measure unit.
  double PaperWidth() const;
  double PaperLength() const;
  double PrintableWidth() const;
  double PrintableHeight() const;
  double GutterLeft() const;
  double GutterTop() const;
  double GutterRight() const { return PaperWidth() - PrintableWidth() - GutterLeft(); }
  double GutterBottom() const { return PaperLength() - PrintableHeight() - GutterTop(); }
  // The text area in printer pixels, relative to the printable area's origin.
  // Its top is the top margin, or, on pages that show the logo, the line
  // below the logo: the logo has a band of its own above the text.
  int TextLeft() const;
  int TextTop() const;
  int TopMarginPixels() const;
  int RightMarginPixels() const;
  int BottomMarginPixels() const;  // at least one line height
  int TextAreaWidth() const;
  int TextAreaHeight() const;
  int LineHeight() const { return lineHeight_; }
  int DpiX() const;
  int DpiY() const;

  int MeasureToPixelsX(double value) const;
  int MeasureToPixelsY(double value) const;
  double PixelsToMeasureX(int pixels) const;
  double PixelsToMeasureY(int pixels) const;

  // Re-applies every margin (clamping with the current gutters) unless printing.
  void RefreshPageGeometry();

  // Prints the whole document; its first page is numbered `firstPageNumber`.
  // Throws ELinePrinter on a printer failure.
  void PrintRichText(const QTextDocument& document, int firstPageNumber);
  // Renders every page of the document into `sink`, numbered from 1.
  void RenderPreview(const QTextDocument& document, PreviewPageSink& sink);
  PreviewPageInfo PreviewInfo() const;

  // The factor the text is drawn at: below 1 when a table line (a line in a
  // fixed-pitch font) is wider than the text area, so that it fits unbroken;
  // never below MinimumTextScale (a wider line breaks at that size).
  static constexpr double MinimumTextScale = 0.55;
  double TextScale(const QTextDocument& document) const;
  // The number of pages PrintRichText gives the document with the present
  // page set-up, known before the first page is drawn.
  int CountPages(const QTextDocument& document) const;
  // The painter of the page being drawn while printing or previewing (null
  // otherwise), for what OnNewPage adds to every page.
  QPainter* Canvas() const { return canvas_; }

  bool Printing() const { return printing_; }
  bool Previewing() const { return previewing_; }
  int CurrentPageNumber() const { return pageNumber_; }

  // The "RichPrint.Settings" group of the settings store.
  void LoadMarginSettings();
  void SaveMarginSettings();
  void SaveCompressSetting();

  // Steps of the page loop, public for the windows and the tests.
  QString ExpandHeaderFooterMacros(const QString& text) const;
  QRect LogoRectangle() const;
  void DrawPageFrame();

 private:
  struct PageRects {
    QRectF paper;
    QRectF page;
  };
  PageRects Rects() const;
  double Fallback(double FallbackMeasures::*measure) const;
  QPaintDevice* MetricsDevice() const;
  QPaintDevice* LayoutDevice(std::unique_ptr<PagePicture>& standIn) const;
  double Factor() const;
  void CheckNotPrinting(const char* message) const;
  double Clamp(double value, double low, double high) const;
  void ApplyFont();
  void UpdateLineHeight();
  void WriteColumnLine(const QString& text, int y, const QString& format);
  void UpdateProgress(const QString* status = nullptr);
  void StartDocument();
  void StartNewPage();
  void EndDocument();
  void BeginPreviewPage();
  void FinishPreviewPage(bool lastPage);
  void LeaveRun();

  std::unique_ptr<PrintDevice> device_;
  std::unique_ptr<QPainter> printerPainter_;
  std::unique_ptr<PagePicture> page_;
  std::unique_ptr<QPainter> pagePainter_;
  QPainter* canvas_ = nullptr;  // the painter drawn on while printing or previewing
  PreviewPageSink* sink_ = nullptr;
  std::unique_ptr<PrintProgress> progress_;

  TMeasureUnit measureUnit_ = TMeasureUnit::muMillimeters;
  double marginTop_ = 30.0;
  double marginBottom_ = 25.0;
  double marginLeft_ = 25.0;
  double marginRight_ = 15.0;
  double defaultColumnWidth_ = 0.0;
  QFont font_;
  QColor fontColor_ = Qt::black;
  int lineHeight_ = 10;
  int ascent_ = 8;
  bool constructing_ = true;
  bool printing_ = false;
  bool previewing_ = false;
  int firstPageNumber_ = 1;
  int pageNumber_ = 1;
  int lineCounter_ = 0;
};

}  // namespace quorv
