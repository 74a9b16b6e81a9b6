/*
 * Draws the section's work polygon into an image that a label inside a scroll area shows, and
 * offers zoom, clipboard and printing for the same drawing. FormActivate has to run first: it
 * fills the work polygon, sets the texts and ends the creating state in which resizes are ignored.
 * After that the zoom buttons, check boxes, resizes and right clicks change some state and call
 * FormPaint, which builds the whole image again. Screen and clipboard share PaintOn, while
 * printing repeats its drawing steps on the same canvas.
 */
#include "sections/ui/polygon_graphic_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "draw2d/svg_picture.h"
#include "draw2d/ui/printer_plot_target.h"
#include "grids/ui/tool_icons.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/settings.h"
#include "model/user_interface.h"
#include "sections/polygon_section_input.h"

namespace quorv {

// Turns null by itself when the window is destroyed, which a close brings about through
// WA_DeleteOnClose.
QPointer<TDoorsnedeGrafisch> DoorsnedeGrafisch;

TDoorsnedeGrafisch::TDoorsnedeGrafisch(Job& job, ProgramState& state, PolygonSection& section,
                                       Settings& settings, UserInterface& ui, PolygonSectionInput* input,
                                       QWidget* inputWindow, QWidget* parent)
    : QWidget(parent),
      job_(job),
      state_(state),
      section_(section),
      settings_(settings),
      ui_(ui),
      inputOwner_(inputWindow),
      input_(input) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TDoorsnedeGrafisch");
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout;
  const auto tool = [&](const char* glyph) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(glyph));
    tools->addWidget(b);
    return b;
  };
  SpeedButton1 = tool("+");
  SpeedButton2 = tool("\xE2\x88\x92");
  SpeedButton3 = tool("");
  SpeedButton3->setIcon(CopyToolIcon());
  SpeedButton5 = tool("");
  SpeedButton5->setIcon(PrintToolIcon());
  // The zoom starts at 1.0, its lower limit, so there is nothing to reduce until ZoomIn has run.
  SpeedButton2->setEnabled(false);
  CheckBox1 = new QCheckBox(this);
  CheckBox2 = new QCheckBox(this);
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  Label1 = new QLabel(this);
  tools->addWidget(CheckBox1);
  tools->addWidget(CheckBox2);
  tools->addWidget(Label1, 1);
  layout->addLayout(tools);
  scroll_ = new QScrollArea(this);
  picture_ = new QLabel;
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->installEventFilter(this);
  scroll_->setWidget(picture_);
  // The label keeps the size FormPaint gives it, so a zoomed image outgrows the viewport and can
  // be scrolled; a resizable widget would be fitted to the viewport instead.
  scroll_->setWidgetResizable(false);
  layout->addWidget(scroll_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BitBtn1 = new QPushButton(this);
  BitBtn2 = new QPushButton(this);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  layout->addLayout(buttons);

  connect(SpeedButton1, &QToolButton::clicked, this, [this] { ZoomIn(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { ZoomOut(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { CopyPlotToClipboard(); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { PrintSection(); });
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { SetFillWindow(); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { SetHatching(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn2, &QPushButton::clicked, this, [] { ShowHelpContext(5080); });
  resize(900, 700);
}

TDoorsnedeGrafisch::~TDoorsnedeGrafisch() = default;

// Built anew for each drawing, so that it picks up the font size PaintOn has just written to the
// settings.
SectionPlotFrame TDoorsnedeGrafisch::Frame() const {
  SectionPlotFrame f;
  f.Is3D = !job_.Is2D();
  f.BackgroundFill = state_.Display.DiagramBackgroundFill;
  f.FontSize = settings_.PlotFontSize;
  return f;
}

// The image size follows the viewport and the zoom: 800 by 600 at zoom 1.25 gives 1000 by 750. The
// minimum of 200 by 150 keeps the image usable when the viewport is tiny or not laid out yet.
QSize TDoorsnedeGrafisch::ViewSize() const {
  const QSize view = scroll_->viewport()->size();
  return QSize(std::max(200, DeviceRound(view.width() * zoom_)),
               std::max(150, DeviceRound(view.height() * zoom_)));
}

void TDoorsnedeGrafisch::FormActivate() {
  setWindowTitle(T(3737));
  CheckBox1->setText(T(1287));
  CheckBox2->setText(T(1289));
  BitBtn1->setText(T(364));
  BitBtn2->setText(T(363));
  SpeedButton1->setToolTip(T(3738));
  SpeedButton2->setToolTip(T(3739));
  SpeedButton3->setToolTip(T(1854));
  SpeedButton5->setToolTip(T(1855));
  PolygonSection& s = section_;
  // The input model lives inside its window, so input_ may be used just as long as the guarded
  // inputOwner_ is not null. With the input window gone, the stored polygon is copied into the
  // work set instead.
  if (input_ != nullptr && !inputOwner_.isNull()) {
    input_->GridsIntoWork();
  } else {
    s.Work.PolygonWorkPoints = s.Store.PolygonPoints;
    s.Work.PolygonWorkCount = s.Store.PolygonPointCount;
    s.Work.PolygonWorkHoles = s.Store.PolygonHoles;
    s.Work.PolygonWorkHoleCounts = s.Store.PolygonHoleCounts;
  }
  zoom_ = 1.0;
  plot_.SectionRescale = true;
  FormPaint();
  // Cleared last, because a resize event that comes before this point would draw before the work
  // polygon is filled.
  creating_ = false;
}

// Draws the section on a target of the given size, for both the screen image and the SVG picture.
void TDoorsnedeGrafisch::PaintOn(PlotTarget& target, QSize size) {
  // Unless the font is fixed, its size is 0.9 percent of width plus height: 1000 by 1000 gives 18.
  // This must precede the Frame() call below, which reads the setting.
  if (!settings_.PlotFontFixed)
    settings_.PlotFontSize = DeviceRound((size.height() + size.width()) * 9.0 / 1000.0);
  canvas_.ImageMain = &target;
  canvas_.BeginPlotCanvas();
  if (!section_.SectionPaintBlocked)
    DrawArbitrarySection(canvas_, section_, plot_, Frame(), Text(3736), true);
  // The target belongs to the caller and may end right after this call, so the canvas must not
  // keep its address.
  canvas_.ForgetTarget(&target);
}

void TDoorsnedeGrafisch::FormPaint() {
  const QSize size = ViewSize();
  image_ = QImage(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels, and a blocked section draws nothing, so the white fill is
  // needed in both cases.
  image_.fill(Qt::white);
  {
    // The block ends the target's life before the image is turned into a pixmap.
    ImagePlotTarget target(image_);
    plot_.SectionRescale = true;
    PaintOn(target, size);
  }
  picture_->setPixmap(QPixmap::fromImage(image_));
  picture_->resize(image_.size());
}

void TDoorsnedeGrafisch::ZoomIn() {
  zoom_ *= 1.25;
  Label1->setText(zoom_ > 1.0 ? "Zoomfactor: " + Q(FormatFixed(zoom_, 6, 3)) : QString());
  SpeedButton2->setEnabled(zoom_ > 1.0);
  FormPaint();
}

void TDoorsnedeGrafisch::ZoomOut() {
  // A step out is smaller than a step in: from 1.25 the zoom goes to 1.136, 1.033 and then 1.0,
  // where the limit stops it.
  zoom_ = std::max(1.0, zoom_ / 1.1);
  Label1->setText(zoom_ > 1.0 ? "Zoomfactor: " + Q(FormatFixed(zoom_, 6, 3)) : QString());
  SpeedButton2->setEnabled(zoom_ > 1.0);
  FormPaint();
}

void TDoorsnedeGrafisch::ResetZoom() {
  zoom_ = 1.0;
  Label1->clear();
  SpeedButton2->setEnabled(false);
  FormPaint();
}

void TDoorsnedeGrafisch::CopyPlotToClipboard() {
  // Offers the same plot in two forms: the bitmap as last painted and an SVG drawn anew at the
  // bitmap's size. The clipboard takes ownership of this object in setMimeData, so it is not
  // deleted here.
  auto* data = new QMimeData;
  data->setImageData(image_);
  const QSize size = image_.size();
  data->setData(QStringLiteral("image/svg+xml"),
                RenderSvgPicture(size, Text(3737), [this, size](PlotTarget& target) {
                  plot_.SectionRescale = true;
                  PaintOn(target, size);
                }));
  QGuiApplication::clipboard()->setMimeData(data);
}

void TDoorsnedeGrafisch::PrintSection() {
  PrintPlotPage(this, canvas_, settings_, ui_, job_.Is2D(), {}, [this] {
    // The callback sets neither a target nor a font size; it draws on the target canvas_ has at
    // the time of the call.
    plot_.SectionRescale = true;
    canvas_.BeginPlotCanvas();
    if (!section_.SectionPaintBlocked)
      DrawArbitrarySection(canvas_, section_, plot_, Frame(), Text(3736), true);
  });
  // Printing shares canvas_ and plot_ with the screen, so the window's image is built again
  // afterwards.
  FormPaint();
}

void TDoorsnedeGrafisch::SetFillWindow() {
  plot_.SectionFillWindow = CheckBox1->isChecked();
  CheckBox1->setToolTip(T(plot_.SectionFillWindow ? 9775 : 9776));
  FormPaint();
}

void TDoorsnedeGrafisch::SetHatching() {
  plot_.SectionHatch = CheckBox2->isChecked();
  CheckBox2->setToolTip(T(plot_.SectionHatch ? 9777 : 9778));
  FormPaint();
}

// A resize drops the zoom, so the new image fits the new viewport. The label and the reduce button
// are reset with it to stay in step.
void TDoorsnedeGrafisch::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (creating_) return;
  zoom_ = 1.0;
  Label1->clear();
  SpeedButton2->setEnabled(false);
  FormPaint();
}

// Catches right clicks on the picture label; returning true stops the event there, and other
// events go on to the base class.
bool TDoorsnedeGrafisch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    ResetZoom();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorv
