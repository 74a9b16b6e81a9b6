// Small helpers of the printer tests: documents, PDF text through poppler's
// tools, and a paint device that records what is drawn on it.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "reports/rich_printer.h"

namespace quorv::testing {

// A document of `count` lines "Line 1" ... "Line count".
inline std::unique_ptr<QTextDocument> NumberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("Line %1").arg(i);
  auto document = std::make_unique<QTextDocument>();
  document->setPlainText(lines.join(QLatin1Char('\n')));
  return document;
}

// Runs a poppler tool and returns its standard output (empty on failure).
inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString& pdf) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : info.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return -1;
}

// The text of page `page` (1-based), or of every page when 0.
inline QString PdfText(const QString& pdf, int page = 0) {
  QStringList arguments{QStringLiteral("-layout")};
  if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
  arguments << pdf << QStringLiteral("-");
  return RunTool(QStringLiteral("pdftotext"), arguments);
}

// What a RecordingDevice saw: texts at their baseline points, and lines.
struct Recording {
  struct Text {
    QPointF at;
    QString text;
  };
  std::vector<Text> texts;
  std::vector<QLineF> lines;
  std::vector<QRectF> images;
};

class RecordingEngine : public QPaintEngine {
 public:
  explicit RecordingEngine(Recording& recording)
      : QPaintEngine(QPaintEngine::AllFeatures), recording_(recording) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    recording_.texts.push_back({transform_.map(p), item.text()});
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) recording_.lines.push_back(transform_.map(lines[i]));
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) recording_.lines.push_back(transform_.map(QLineF(lines[i])));
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    recording_.images.push_back(transform_.mapRect(r));
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    RecordShape(transform_.map(QPolygonF(QList<QPointF>(points, points + count))).boundingRect());
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override {
    RecordShape(
        transform_.map(QPolygonF(QPolygon(QList<QPoint>(points, points + count)))).boundingRect());
  }
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  // A replayed wide line reaches the engine as the outline of its stroke.
  void drawPath(const QPainterPath& path) override {
    RecordShape(transform_.map(path).boundingRect());
  }
  Type type() const override { return User; }

 private:
  // A thin shape is recorded as the line along its middle.
  void RecordShape(const QRectF& box) {
    if (box.height() <= 6) {
      recording_.lines.emplace_back(box.left(), box.center().y(), box.right(), box.center().y());
    } else if (box.width() <= 6) {
      recording_.lines.emplace_back(box.center().x(), box.top(), box.center().x(), box.bottom());
    }
  }

  Recording& recording_;
  QTransform transform_;
};

// A 600-dpi A4 page that records what is painted on it.
class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice() : engine_(recording) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  Recording recording;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 4961;
      case PdmHeight:
        return 7016;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 600;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return 1 * QPaintDevice::devicePixelRatioFScale();
      default:
        return 0;
    }
  }

 private:
  mutable RecordingEngine engine_;
};

// Keeps the preview pages in memory.
class PageList : public PreviewPageSink {
 public:
  void SavePreviewPage(const QPicture& page) override { pages.push_back(page); }
  std::vector<QPicture> pages;
};

}  // namespace quorv::testing
