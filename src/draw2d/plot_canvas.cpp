/*
 * Turns device and world coordinates into calls on one chosen plot target. BeginPlotCanvas must
 * come first: it picks the target, sets the plot size and empties the store of text boxes. The
 * setters then only keep pen, brush and font, which the primitives pass along with points shifted
 * by the viewport origin. World versions convert through a PlotMapping and hand over to the device
 * versions. Smooth solid lines bypass the target's line call and blend pixels directly where there
 * are pixels. Written texts leave their boxes in a grid, which label placement searches for free
 * room.
 */
#include "draw2d/plot_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "draw2d/plot_mapping.h"
#include "model/settings.h"

namespace quorv {

namespace {

// Far beyond any device yet far below the int limit, so adding an origin or a mark size to a
// clamped coordinate cannot overflow.
constexpr double DeviceLimit = 1e7;

// Uses floor, so the result is not negative for negative input either: -0.25 gives 0.75. The line
// weights rely on this left of or above the origin.
double Frac(double v) {
  return v - std::floor(v);
}

// The channel of a rainbow colour: 0 for a zero channel, else
// round(255 x (channel x intensity) ^ 0.8).
std::uint8_t RainbowChannel(double channel, double intensity) {
  if (channel == 0.0) return 0;
  int code = 0;
  // A negative channel makes PowerChecked return 0, so the code needs no test. Channel 1 at
  // intensity 0.3 gives 255 x 0.382, rounded to 97.
  const double v = 255.0 * PowerChecked(code, channel * intensity, 0.8);
  return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

}  // namespace

// The boxes of the texts of one plot, found by the cells of a coarse grid
// they cover, so that a frame of thousands of labels places each quickly;
// and the metrics of the font last measured.
struct PlotTextBoxes {
  static constexpr int Cell = 48;
  struct Box {
    QRect rect;
    std::string text;
  };
  std::vector<Box> boxes;
  // Cell key to indices into boxes. Indices stay valid because boxes only grows until Clear
  // empties both together.
  std::unordered_map<long long, std::vector<std::size_t>> cells;
  // The metrics hold for this target and measuredFont only; TextBox measures anew when either
  // differs.
  const PlotTarget* measuredTarget = nullptr;
  PlotFont measuredFont;
  std::optional<QFontMetrics> metrics;

  static long long Key(int cx, int cy) {
    // The cast to unsigned keeps a negative cy from extending its sign into the upper half, where
    // cx is stored.
    return (static_cast<long long>(cx) << 32) ^ static_cast<long long>(static_cast<unsigned>(cy));
  }
  template <class F>
  static void ForCells(const QRect& r, F&& f) {
    // Floor rather than integer division, so -1 falls in cell -1 and not in cell 0. QRect's right
    // and bottom are inclusive: left 40 and width 20 end at 59, covering cells 0 and 1.
    const auto cell = [](int v) { return static_cast<int>(std::floor(v / static_cast<double>(Cell))); };
    for (int cy = cell(r.top()); cy <= cell(r.bottom()); ++cy)
      for (int cx = cell(r.left()); cx <= cell(r.right()); ++cx) f(Key(cx, cy));
  }
  void Clear() {
    boxes.clear();
    cells.clear();
    metrics.reset();
    measuredTarget = nullptr;
  }
  void Add(const QRect& rect, const std::string& text) {
    if (rect.isEmpty()) return;
    const std::size_t index = boxes.size();
    boxes.push_back({rect, text});
    // A box is entered in each cell it touches, so a search need only visit the cells under its
    // own rectangle.
    ForCells(rect, [&](long long key) { cells[key].push_back(index); });
  }
  // The first box that `rect` overlaps, or one of the same text within `near`.
  const Box* Find(const QRect& rect, const std::string* sameText, int near) const {
    // "First" means first in the order of the cells visited, not the order of writing. ForCells
    // cannot be stopped, so once a box is found the remaining cells return at once.
    const Box* found = nullptr;
    const QRect reach = sameText != nullptr ? rect.adjusted(-near, -near, near, near) : rect;
    ForCells(reach, [&](long long key) {
      if (found != nullptr) return;
      const auto it = cells.find(key);
      if (it == cells.end()) return;
      for (std::size_t index : it->second) {
        const Box& b = boxes[index];
        if (sameText != nullptr ? b.text == *sameText && b.rect.intersects(reach)
                                : b.rect.intersects(rect)) {
          found = &b;
          return;
        }
      }
    });
    return found;
  }
};

int DeviceRound(double v) {
  // Must precede the clamp, which lets NaN through; converting NaN to int is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(v, -DeviceLimit, DeviceLimit)));
}

// Computed as exp(exponent x ln base), so zero and negative bases are sorted out before the
// logarithm. Base 0 gives 0 with code 0 even for a negative exponent.
double PowerChecked(int& code, double base, double exponent) {
  code = 0;
  if (base < 0.0) {
    code = 2;
    return 0.0;
  }
  if (base == 0.0) return 0.0;
  const double e = exponent * std::log(base);
  if (e >= 70.0) {
    code = 1;
    return 0.0;
  }
  if (e < -70.0) return 0.0;
  return std::exp(e);
}

// Maps |t| linearly to a wavelength, takes the channels from its band and dims the ends. With the
// default range t = 0.5 gives 565 nm: red 55/70, green 1, blue 0 at full intensity, which becomes
// (210, 255, 0).
void RainbowColour(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue, double t,
                   int wavelengthMin, int wavelengthMax) {
  const double low = std::min(wavelengthMin, wavelengthMax);
  const double high = std::max(wavelengthMin, wavelengthMax);
  // The limits may be given in reverse, which reverses the scale; low and high are sorted
  // separately because clamp needs them in order.
  double w = wavelengthMin + (wavelengthMax - wavelengthMin) * std::fabs(t);
  w = std::isnan(w) ? low : std::clamp(w, low, high);
  // The band is chosen by the rounded wavelength, the formulas use w itself;
  // a channel that comes out negative at a band's edge counts as zero.
  const double n = std::nearbyint(w);
  // Wavelengths outside 380 to 780 match no band and stay black.
  double r = 0.0, g = 0.0, b = 0.0;
  if (n >= 380 && n <= 439) {
    r = (440.0 - w) / 60.0;
    b = 1.0;
  } else if (n >= 440 && n <= 489) {
    g = (w - 440.0) / 50.0;
    b = 1.0;
  } else if (n >= 490 && n <= 509) {
    g = 1.0;
    b = (510.0 - w) / 20.0;
  } else if (n >= 510 && n <= 579) {
    r = (w - 510.0) / 70.0;
    g = 1.0;
  } else if (n >= 580 && n <= 644) {
    r = 1.0;
    g = (645.0 - w) / 65.0;
  } else if (n >= 645 && n <= 780) {
    r = 1.0;
  }
  // Intensity falls towards 0.3 at both ends: 400 nm has 0.3 + 0.7 x 20 / 40 = 0.65.
  double intensity = 0.0;
  if (n >= 380 && n <= 419)
    intensity = 0.3 + 0.7 * (w - 380.0) / 40.0;
  else if (n >= 420 && n <= 700)
    intensity = 1.0;
  else if (n > 700 && n <= 780)
    intensity = 0.3 + 0.7 * (780.0 - w) / 80.0;
  red = RainbowChannel(r, intensity);
  green = RainbowChannel(g, intensity);
  blue = RainbowChannel(b, intensity);
}

void PlotCanvas::BeginPlotCanvas() {
  if (!texts_) texts_ = std::make_shared<PlotTextBoxes>();
  // Done before any return, so boxes of the previous plot never push labels aside. Copies of the
  // canvas that share the store lose their boxes too.
  texts_->Clear();
  // Printing takes precedence over the metafile, and the metafile over the off-screen choice.
  PlotTarget* chosen = canvas_;
  if (MetafileMode) chosen = PlotMetafileCanvas;
  if (PrintingPlot) {
    // Without a printer nothing changes.
    if (PrinterCanvas == nullptr) return;
    chosen = PrinterCanvas;
  } else if (!MetafileMode) {
    chosen = DrawOffscreen ? Image1 : ImageMain;
  }
  canvas_ = chosen;
  if (PrintingPlot) {
    // canvas_ is already the printer here, so the layout finds it through Current().
    PrinterPageLayout(*this);
    return;
  }
  PageOffsetX = 0;
  PageOffsetY = 0;
  // The plot area is the window's image; a metafile or off-screen paint
  // without one takes its own target's size.
  const PlotTarget* sized = ImageMain != nullptr ? ImageMain : canvas_;
  // With no target the previous plot size is kept.
  if (sized == nullptr) return;
  PlotWidth = sized->Size().width();
  PlotHeight = sized->Size().height();
}

// Compares addresses only and does not touch the target. Once canvas_ is cleared, the primitives
// do nothing until a target is chosen again.
void PlotCanvas::ForgetTarget(const PlotTarget* target) {
  for (PlotTarget** slot : {&PlotMetafileCanvas, &PrinterCanvas, &Image1, &ImageMain, &canvas_})
    if (*slot == target) *slot = nullptr;
}

// The result is never empty, so SetPlotPen can divide by its width plus height.
QSize PlotCanvas::EffectiveScreenSize() const {
  if (!ScreenSize.isEmpty()) return ScreenSize;
  if (qGuiApp != nullptr && QGuiApplication::primaryScreen() != nullptr) {
    const QSize s = QGuiApplication::primaryScreen()->size();
    if (!s.isEmpty()) return s;
  }
  return QSize(1920, 1080);
}

void PlotCanvas::SetPlotPen(TColour colour, int style, int mode, int width) {
  if (canvas_ == nullptr) return;
  pen_.Colour = colour;
  pen_.Mode = mode;
  if (PrintingPlot) {
    const QSize page = canvas_->PageSize();
    const QSize screen = EffectiveScreenSize();
    const double factor = static_cast<double>(page.width() + page.height()) /
                          static_cast<double>(screen.width() + screen.height());
    // A page of 4960 x 7016 against a screen of 1920 x 1080 gives a factor of 3.99, so width 2
    // becomes 8. The lower bound keeps thin pens at one unit.
    pen_.Width = std::max(1, DeviceRound(factor * width));
  } else {
    pen_.Width = width;
  }
  pen_.Style = style;
}

void PlotCanvas::SetPlotBrush(int style, TColour colour) {
  if (canvas_ == nullptr) return;
  brush_.Style = style;
  brush_.Colour = colour;
}

void PlotCanvas::SetPlotFont(int size, TColour colour, bool bold) {
  if (canvas_ == nullptr) return;
  font_.Name = PlotFontName;
  font_.Size = size;
  font_.Colour = colour;
  font_.Bold = bold;
}

void PlotCanvas::SetViewport(QPoint origin, QRect clip) {
  if (canvas_ == nullptr) return;
  origin_ = origin;
  // Kept here as well as in the target, because BlendPixel writes to the image itself and must
  // clip by hand. The rectangle is in absolute coordinates; while it is empty, blended lines leave
  // no pixel.
  clip_ = clip;
  canvas_->SetViewport(origin, clip);
}

void PlotCanvas::DeviceLine(int x1, int y1, int x2, int y2) {
  if (canvas_ == nullptr) return;
  if (SmoothLines && pen_.Style == PenSolid) {
    if (HasPixelAccess()) {
      // The pen's width and mode play no part on this path; only its colour is passed. The points
      // stay relative to the viewport, since BlendPixel adds the origin.
      DrawAntialiasedLine(pen_.Colour, x1, y1, x2, y2);
    } else if (x1 != x2 || y1 != y2) {
      // Vector targets have no pixels to blend: a plain one-pixel line.
      PlotPen thin = pen_;
      thin.Width = 1;
      canvas_->Line(Absolute(x1, y1), Absolute(x2, y2), thin);
    }
    return;
  }
  canvas_->Line(Absolute(x1, y1), Absolute(x2, y2), pen_);
}

// The caller must have checked that the target has pixels. Weight is the line's share: black at
// 0.25 over white gives 0.75 x 255, rounded to 191.
void PlotCanvas::BlendPixel(int x, int y, double weight, TColour colour) {
  QImage* image = canvas_->Pixels();
  const QPoint p = Absolute(x, y);
  if (!clip_.contains(p) || !image->rect().contains(p)) return;
  const QRgb old = image->pixel(p);
  const double t = std::clamp(weight, 0.0, 1.0);
  const auto mix = [t](int background, int line) {
    return static_cast<int>(std::nearbyint((1.0 - t) * background + t * line));
  };
  image->setPixel(p, qRgb(mix(qRed(old), RedOf(colour)), mix(qGreen(old), GreenOf(colour)),
                          mix(qBlue(old), BlueOf(colour))));
}

// Walks the longer axis one pixel at a time and splits each step between the two pixels beside the
// exact line, by distance. Steep lines are walked with x and y exchanged, and plot exchanges them
// back.
void PlotCanvas::DrawAntialiasedLine(TColour colour, double x1, double y1, double x2, double y2) {
  if (canvas_ == nullptr || canvas_->Pixels() == nullptr) return;
  double dx = x2 - x1;
  double dy = y2 - y1;
  const bool steep = std::fabs(dx) < std::fabs(dy);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
    std::swap(dx, dy);
  }
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    dx = -dx;
    dy = -dy;
  }
  // dx is the longer extent here, so it is zero only when both ends coincide; such a line draws
  // nothing and the division below is avoided.
  if (dx == 0.0) return;
  if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) return;
  // Only the part over the image can show; the rest is not walked.
  const double gradient = dy / dx;
  const auto plot = [&](int major, int minor, double weight) {
    if (steep)
      BlendPixel(minor, major, weight, colour);
    else
      BlendPixel(major, minor, weight, colour);
  };
  const auto floorInt = [](double v) { return DeviceRound(std::floor(v)); };

  double xend = std::nearbyint(std::clamp(x1, -DeviceLimit, DeviceLimit));
  double yend = y1 + gradient * (xend - x1);
  // The share of the end pixel that the line covers. A whole-number end such as x1 = 10 gives 1 -
  // 0.5, so end pixels are drawn at half strength.
  double xgap = 1.0 - Frac(x1 + 0.5);
  const int xpxl1 = DeviceRound(xend);
  plot(xpxl1, floorInt(yend), (1.0 - Frac(yend)) * xgap);
  plot(xpxl1, floorInt(yend) + 1, Frac(yend) * xgap);
  // The exact y at column xpxl1 + 1, where the walk between the two end pixels starts.
  double intery = yend + gradient;

  xend = std::nearbyint(std::clamp(x2, -DeviceLimit, DeviceLimit));
  yend = y2 + gradient * (xend - x2);
  xgap = Frac(x2 + 0.5);
  const int xpxl2 = DeviceRound(xend);
  plot(xpxl2, floorInt(yend), (1.0 - Frac(yend)) * xgap);
  plot(xpxl2, floorInt(yend) + 1, Frac(yend) * xgap);

  // Columns outside the image cannot change a pixel; skip to the first one
  // that can, keeping y where the walk would have it.
  const QImage* image = canvas_->Pixels();
  const int span = steep ? image->height() : image->width();
  const int offset = steep ? origin_.y() : origin_.x();
  int first = xpxl1 + 1;
  // Columns are relative to the origin, so the image spans -offset to span - offset - 1. One spare
  // column is walked on either side, and BlendPixel drops it.
  const int last = std::min(xpxl2 - 1, span - offset);
  if (first < -offset - 1) {
    intery += gradient * (-offset - 1 - first);
    first = -offset - 1;
  }
  for (int x = first; x <= last; ++x) {
    // The two weights add up to 1: at y = 7.25 row 7 gets 0.75 and row 8 gets 0.25.
    plot(x, floorInt(intery), 1.0 - Frac(intery));
    plot(x, floorInt(intery) + 1, Frac(intery));
    intery += gradient;
  }
}

void PlotCanvas::TextOutDevice(int x, int y, const std::string& text) {
  if (canvas_ == nullptr) return;
  canvas_->Text(Absolute(x, y), text, font_, brush_);
  // Boxes are stored in absolute coordinates, so texts written under different viewports of one
  // plot can be compared.
  if (texts_) texts_->Add(TextBox(x, y, text).translated(origin_), text);
}

QRect PlotCanvas::TextBox(int x, int y, const std::string& text) const {
  const int size = std::max(1, font_.Size);
  auto* painter = dynamic_cast<PainterPlotTarget*>(canvas_);
  // Without an active painter the box is estimated from the byte count, rounded up: 5 bytes at
  // size 10 take 40 x 14.
  if (painter == nullptr || !painter->Active() || !texts_)
    return QRect(x, y, (static_cast<int>(text.size()) * size * 4 + 4) / 5, (size * 4 + 2) / 3);
  PlotTextBoxes& t = *texts_;
  if (!t.metrics || t.measuredTarget != canvas_ || !(t.measuredFont == font_)) {
    // The font as the painter target sets it: pixels at 96 dots an inch on a
    // raster, points on a printer, PDF or vector file.
    QFont font(QString::fromStdString(font_.Name));
    if (painter->Pixels() != nullptr)
      font.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(size * 96.0 / 72.0))));
    else
      font.setPointSize(size);
    font.setBold(font_.Bold);
    // Measured for the painter's own device, so its resolution counts. The result is cached
    // because many labels share one font.
    t.metrics.emplace(font, painter->Painter().device());
    t.measuredTarget = canvas_;
    t.measuredFont = font_;
  }
  return QRect(x, y, t.metrics->horizontalAdvance(QString::fromStdString(text)), t.metrics->height());
}

bool PlotCanvas::PlaceLabelDevice(int x, int y, const std::string& text) {
  if (canvas_ == nullptr) return false;
  if (!texts_) texts_ = std::make_shared<PlotTextBoxes>();
  const QRect asked = TextBox(x, y, text).translated(origin_);
  const int h = std::max(1, asked.height());
  // Tested before looking for room, so a repeated value is dropped even where a free place exists
  // nearby.
  if (texts_->Find(asked, &text, h / 2) != nullptr) return false;
  const int w = std::max(1, asked.width());
  // Tried in order of preference. For a box of 40 x 13 the shifts are 0, 13 down, 13 up, 26 down,
  // 26 up, 46 right and 46 left. A shift by the full height just clears a box at the same place.
  for (const QPoint step : {QPoint(0, 0), QPoint(0, h), QPoint(0, -h), QPoint(0, 2 * h),
                            QPoint(0, -2 * h), QPoint(w + h / 2, 0), QPoint(-w - h / 2, 0)}) {
    if (texts_->Find(asked.translated(step), nullptr, 0) == nullptr) {
      TextOutDevice(x + step.x(), y + step.y(), text);
      return true;
    }
  }
  TextOutDevice(x, y, text);
  return true;
}

bool PlotCanvas::PlaceLabelWorld(const PlotMapping& map, const std::string& text, double x,
                                 double y) {
  return PlaceLabelDevice(map.DeviceX(x), map.DeviceY(y), text);
}

void PlotCanvas::CrossMarkDevice(TColour colour, int x, int y) {
  if (canvas_ == nullptr) return;
  const PlotPen saved = pen_;
  SetPlotPen(colour, PenSolid, PenModeCopy, 2);
  DeviceLine(x - 3, y, x + 3, y);
  DeviceLine(x, y - 3, x, y + 3);
  // Restored directly, since SetPlotPen would scale a printer pen's width a second time.
  pen_ = saved;
}

void PlotCanvas::CircleDevice(int x, int y, int diameter) {
  // The far corner is taken from the near one plus the diameter, so an odd size is kept: diameter
  // 5 has r = 2 and runs from x - 2 to x + 3.
  const int r = DeviceRound(diameter * 0.5);
  EllipseDevice(x - r, y - r, x - r + diameter, y - r + diameter);
}

void PlotCanvas::RectangleDevice(int x1, int y1, int x2, int y2) {
  if (canvas_ == nullptr) return;
  canvas_->Rectangle(Absolute(x1, y1), Absolute(x2, y2), pen_, brush_);
}

void PlotCanvas::EllipseDevice(int x1, int y1, int x2, int y2) {
  if (canvas_ == nullptr) return;
  canvas_->Ellipse(Absolute(x1, y1), Absolute(x2, y2), pen_, brush_);
}

void PlotCanvas::FloodFillDevice(int x, int y, TColour colour, int fillStyle, TColour brushColour,
                                 int brushStyle) {
  if (canvas_ == nullptr) return;
  SetPlotBrush(brushStyle, brushColour);
  canvas_->FloodFill(Absolute(x, y), colour, fillStyle, brush_);
  // Leaves a clear white brush for the shapes that follow; the caller's earlier brush is not
  // brought back.
  SetPlotBrush(BrushClear, ColourWhite);
}

void PlotCanvas::FillRingsDevice(const std::vector<std::vector<QPoint>>& rings,
                                 TColour brushColour, int brushStyle) {
  if (canvas_ == nullptr) return;
  SetPlotBrush(brushStyle, brushColour);
  // Shifted in a copy, so the caller's rings stay in viewport coordinates.
  std::vector<std::vector<QPoint>> absolute = rings;
  for (std::vector<QPoint>& ring : absolute)
    for (QPoint& p : ring) p = Absolute(p.x(), p.y());
  canvas_->FillRings(absolute, brush_);
  SetPlotBrush(BrushClear, ColourWhite);
}

void PlotCanvas::DrawLogoBitmap() {
  if (canvas_ == nullptr) return;
  const std::string file =
      LogoFileName.empty() ? ProgramResourcesDirectory() + "Logo16.bmp" : LogoFileName;
  QImage logo;
  // A logo that cannot be loaded is left out and the plot goes on.
  if (!logo.load(QString::fromStdString(file))) return;
  // The lower right corner lies at 2.5 % of PlotWidth in both directions, so the logo is square:
  // 1000 wide gives (25, 25).
  const int r = DeviceRound(0.025 * PlotWidth);
  canvas_->StretchDraw(Absolute(2, 2), Absolute(r, r), logo);
}

void PlotCanvas::WorldLine(const PlotMapping& map, double x1, double y1, double x2, double y2) {
  // Both ends are rounded to device points first, so a smooth line also runs between whole pixels.
  DeviceLine(map.DeviceX(x1), map.DeviceY(y1), map.DeviceX(x2), map.DeviceY(y2));
}

void PlotCanvas::TextOutWorld(const PlotMapping& map, const std::string& text, double x, double y) {
  TextOutDevice(map.DeviceX(x), map.DeviceY(y), text);
}

void PlotCanvas::CrossMarkWorld(const PlotMapping& map, TColour colour, double x, double y) {
  CrossMarkDevice(colour, map.DeviceX(x), map.DeviceY(y));
}

void PlotCanvas::CircleWorld(const PlotMapping& map, int diameter, double x, double y) {
  // The radius is taken off before the single rounding. A centre at 10.6 with diameter 5 starts at
  // 8.1, so 8; rounding the centre to 11 and taking off CircleDevice's 2 would give 9.
  const int dx = DeviceRound((x - map.PlotXMin) * map.PlotScaleX - diameter * 0.5);
  const int dy = DeviceRound((y - map.PlotYMin) * map.PlotScaleY - diameter * 0.5);
  EllipseDevice(dx, dy, dx + diameter, dy + diameter);
}

void PlotCanvas::SquareMarkWorld(const PlotMapping& map, TColour colour, int halfSize, double x,
                                 double y) {
  if (canvas_ == nullptr) return;
  // Only the pen's colour changes, and it stays changed; width, style and the fill come from the
  // current pen and brush.
  pen_.Colour = colour;
  const int dx = map.DeviceX(x);
  const int dy = map.DeviceY(y);
  RectangleDevice(dx - halfSize, dy - halfSize, dx + halfSize, dy + halfSize);
}

TColour PlotCanvas::RainbowColourOf(double t) const {
  std::uint8_t r = 0, g = 0, b = 0;
  RainbowColour(r, g, b, t, RainbowWavelengthMin, RainbowWavelengthMax);
  return MakeRGB(r, g, b);
}

void PlotCanvas::DrawDiagramPolyline(const PlotMapping& map, const DiagramOutline& outline,
                                     int baseX, int baseY, bool hatch, bool thick,
                                     int divisionCount) {
  const auto deviceX = [&](int i) { return map.DeviceX(outline[i].X) + baseX; };
  // DeviceY is subtracted so that larger values rise from baseY; device y grows downwards.
  const auto deviceY = [&](int i) { return baseY - map.DeviceY(outline[i].Y); };
  const auto basePen = [&] {
    if (thick)
      SetPlotPen(ColourRed, PenSolid, PenModeCopy, 2);
    else
      SetPlotPen(ColourMaroon, PenSolid, PenModeCopy, 1);
  };
  int x = deviceX(1);
  const int y0 = deviceY(1);
  int y = y0;
  basePen();
  // Switches off the canvas's own flag, which stays off after this call.
  if (EnvelopeWindowPainting) RainbowColoursOn = false;
  // Before any value has a colour of its own the scale's lower end is used.
  TColour colour = RainbowColourOf(0.0);
  // Kept inside the outline array. A divisionCount of 10 gives last = 13, hence 12 segments from
  // point 1.
  const int last = std::clamp(divisionCount + 3, 1, DiagramOutlinePoints - 1);
  const double range = map.PlotYMax - map.PlotYMin;
  for (int i = 2; i <= last; ++i) {
    const int nx = deviceX(i);
    const int ny = deviceY(i);
    // The last segment gets no colour of its own and is drawn with the pen left by the step
    // before.
    if (RainbowColoursOn && i <= divisionCount + 2) {
      // With equal limits there is no relative value to compute, so the colour stays at the
      // scale's lower end.
      if (map.PlotYMax != map.PlotYMin)
        colour = RainbowColourOf((outline[i].Y - map.PlotYMin) / range);
      SetPlotPen(colour, PenSolid, PenModeCopy, HatchingOn ? PlotPenWidth : 3);
    }
    DeviceLine(x, y, nx, ny);
    x = nx;
    y = ny;
    // Hatching needs both the argument and the flag. In rainbow colours each point from the third
    // on gets a line; otherwise every fifth does, at i = 7, 12, 17.
    if (hatch && HatchingOn && i > 2 && (RainbowColoursOn || (i - 2) % 5 == 0)) {
      if (RainbowColoursOn)
        SetPlotPen(colour, PenSolid, PenModeCopy, PlotPenWidth);
      else
        SetPlotPen(ColourSilver, PenSolid, PenModeCopy, 1);
      // Runs from the height of point 1 to the point just reached, which is why x and y are
      // advanced first.
      DeviceLine(x, y0, x, y);
      basePen();
    }
  }
}

}  // namespace quorv
