// The print preview: the pages the rich-text printer rendered, one page or
// four in a 2 x 2 "Compact" view, zoomed and scrolled, with rulers in the
// measure unit, printed again from the page store; and its second window
// "next page(s)" beside it showing the following page or four pages.
#pragma once

#include <QImage>
#include <QPicture>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "reports/page_store.h"
#include "reports/rich_printer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintDialog;
class QPrinter;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace quorv {

class TPreview2;

// The geometry of a preview window on a screen of `screen` (client sizes).
struct PreviewLayout {
  int windowHeight = 0;
  int clientHeight = 0;
  int imageWidth = 0;  // W, the page image width before the client width
  int windowWidth = 0;
  int clientWidth = 0;
  bool zoomControlsVisible = true;
  QRect image;  // the scroll box and its page image
  QRect panel;  // the button panel below it
};
PreviewLayout ComputePreviewLayout(QSize screen, double aspectRatio, bool secondWindow = false);

// Ruler divisions of a paper length: a tenth of the millimetres or the whole
// inches, at least 1.
int RulerDivisions(double paperLength, TMeasureUnit unit);

class TRichPreviewForm : public QWidget, public PreviewPageSink {
  Q_OBJECT

 public:
  TRichPreviewForm(const PreviewPageInfo& info, QPrinter* printer, QSize screen = QSize(),
                   QWidget* parent = nullptr);
  ~TRichPreviewForm() override;

  // Stores a finished page and shows it; throws ELinePrinter with "Can not
  // save the page information (MetaFiles)" when its file cannot be written.
  void SavePreviewPage(const QPicture& page) override;

  // The activation handler: the first activation after the rendering shows
  // the first page(s), opens the second window when it fits, and sets the
  // caption "Print Preview".
  void FormActivate();

  // Commands of the buttons and keys.
  void NextPages();
  void PreviousPages();
  void HomeKey();
  void EndKey();
  void Larger();
  void Smaller();
  void ResetZoom();
  void SetCompact(bool compact);
  void PageBoxEdited(const QString& text);
  // "&Printing": asks for the range, then prints it from the store.
  void PrintFromPreview();
  // Prints pages (single view) or sheets of four (compact view) first..last, 1-based.
  void PrintRange(int first, int last);

  // How the print dialog is run (tests answer it themselves).
  std::function<int(QPrintDialog&)> execPrintDialog;
  // How a printer that refuses a job or a page is reported (tests record it).
  std::function<void(const QString&)> showPrintError;

  PageStore& Store() { return store_; }
  int PageCount() const { return store_.PageCount(); }
  int CurrentIndex() const { return current_; }
  bool Compact() const { return compact_; }
  double ZoomFactor() const { return zoomFactor_; }
  double ZoomStep() const;
  // "&Larger" zooms no further than this, so that the page image stays within
  // a fixed number of pixels.
  double MaxZoomFactor() const;
  bool JustStored() const { return justStored_; }
  TPreview2* SecondWindow() const { return second_; }
  // The page indices drawn by the last paint into each window.
  const std::vector<int>& MainPages() const { return mainPages_; }
  const std::vector<int>& SecondPages() const { return secondPages_; }
  // Sheets offered by the print dialog in the current view.
  int PrintableUnits() const;
  const PreviewPageInfo& Info() const { return info_; }
  const QImage& PageBitmap() const { return pageBitmap_; }

  QToolButton* ArrowButton1;  // previous
  QToolButton* ArrowButton2;  // next
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label9;
  QLabel* Label10;
  QPushButton* SpeedButton1;  // printing
  QPushButton* SpeedButton2;  // larger
  QPushButton* SpeedButton3;  // smaller
  QLineEdit* MaskEdit1;       // zoom step
  QLineEdit* Edit1;           // page number
  QCheckBox* CheckBox1;       // compact
  QPushButton* BitBtn1;       // close
  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QWidget* Panel;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TPreview2;

  int LastIndex() const { return store_.PageCount() - 1; }
  int Step() const;
  void SetPrevious(bool enabled);
  void SetNext(bool enabled);
  bool HandleKey(int key, const QString& text);
  void ClearActions();
  std::optional<QPicture> LoadPicture(int index);
  void DrawPage(QImage& target, int index, const QRectF& rect);
  void ClearImage(QImage& image);
  void PaintView();
  void PaintSingle(int index);
  void PaintCompact(int first);
  void ShowImages();
  void ClearSecond();
  void ApplyZoom();
  void ZoomChanged();
  void PaintPair();
  void SetSecondLabelVisible(bool visible);
  void DrawRulers(QWidget& window, QPainter& painter) const;
  void CreateSecondWindow();

  PreviewPageInfo info_;
  QPrinter* printer_;
  std::unique_ptr<QPrinter> ownPrinter_;
  QSize screen_;
  PreviewLayout layout_;
  PageStore store_;
  int current_ = 0;
  bool justStored_ = true;
  bool reload_ = true;
  bool compact_ = false;
  bool notYetPainted_ = true;
  bool initialised_ = false;
  double zoomFactor_ = 1.0;
  QImage pageBitmap_;
  QImage secondBitmap_;
  QPicture cached_;
  int cachedIndex_ = -1;
  QPointer<TPreview2> second_;
  std::vector<int> mainPages_;
  std::vector<int> secondPages_;
};

class TPreview2 : public QWidget {
  Q_OBJECT

 public:
  explicit TPreview2(TRichPreviewForm* owner);

  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QLabel* Label5;
  QLabel* Label1;
  QLabel* Label2;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<TRichPreviewForm> owner_;
};

// The preview opened last, null while none is open.
extern QPointer<TRichPreviewForm> RichPreviewForm;

}  // namespace quorv
