// A generated report of many pages printed to PDF and rendered into the
// preview's page store: the document is laid out once per run, so the time
// should grow about linearly with the number of pages.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <memory>

#include "bench_support.h"
#include "reports/page_store.h"
#include "reports/rich_printer.h"

namespace quorv::rich_print_bench {

using quorv::bench::EnsureApplication;

// About `pages` pages of report lines in the default font.
std::unique_ptr<QTextDocument> Report(int pages) {
  constexpr int LinesPerPage = 64;
  QStringList lines;
  lines.reserve(pages * LinesPerPage);
  for (int i = 1; i <= pages * LinesPerPage; ++i) {
    lines
        << QStringLiteral("Beam %1   N = %2 kN   M = %3 kNm").arg(i, 6).arg(i * 1.25).arg(-i * 0.5);
  }
  auto document = std::make_unique<QTextDocument>();
  document->setPlainText(lines.join(QLatin1Char('\n')));
  return document;
}

class StoreSink : public quorv::PreviewPageSink {
 public:
  void SavePreviewPage(const QPicture& page) override {
    store.AppendPage(QByteArray(page.data(), static_cast<qsizetype>(page.size())));
  }
  quorv::PageStore store{true};
};

void PrintToPdf(benchmark::State& state) {
  EnsureApplication();
  const auto document = Report(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    quorv::RichPrinter printer(std::make_unique<quorv::PdfPrintDevice>(dir.filePath("report.pdf")));
    printer.PageBorders = quorv::AllPageBorders;
    printer.PrintRichText(*document, 1);
    pages = printer.CurrentPageNumber();
  }
  state.counters["pages"] = pages;
}

void RenderPreviewStore(benchmark::State& state) {
  EnsureApplication();
  const auto document = Report(static_cast<int>(state.range(0)));
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    quorv::RichPrinter printer(
        std::make_unique<quorv::PdfPrintDevice>(dir.filePath("metrics.pdf")));
    printer.PageBorders = quorv::AllPageBorders;
    StoreSink sink;
    printer.RenderPreview(*document, sink);
    pages = sink.store.PageCount();
  }
  state.counters["pages"] = pages;
}

BENCHMARK(PrintToPdf)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderPreviewStore)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace quorv::rich_print_bench
