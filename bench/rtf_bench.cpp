// Report RTF of about 2, 8 and 32 MB read into a document, written back, and
// searched for a text that is not there (every candidate position visited)
// and for the occurrences Replace All replaces:
// each should grow about linearly with the size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "model/rich_text.h"
#include "model/settings.h"
#include "model/text_file.h"
#include "reports/rtf_reader.h"
#include "reports/rtf_writer.h"
#include "reports/text_search.h"

namespace quorv::rtf_bench {

using quorv::bench::EnsureApplication;

// Per-beam lines as the reports write them: a black run per line, a red
// italic run now and then.
std::string Report(std::size_t megabytes) {
  AppSettings().RtfOutput = true;
  OutputTextFile f;
  f.CreateInMemory();
  WriteRtfHeader(f);
  f.WriteLine("\\deflang1033\\pard \\plain\\f3\\fs20\\cf0 ");
  const std::string black =
      RtfPrefix("Courier New", 10, RtfColour::Black, false, false, false, false);
  const std::string red = RtfPrefix("Courier New", 10, RtfColour::Red, true, false, false, true);
  char line[160];
  for (int beam = 1; f.MemoryBytes().size() < megabytes << 20; ++beam) {
    std::snprintf(line, sizeof line, "%6d   0.000  -1.234E+01   5.678E+00  -9.012E+01   3.456E-02",
                  beam);
    f.Write(black + line);
    if (beam % 10 == 0) f.Write(red + "  1.08 > 1.00 caf\\'e9");
    f.WriteLine();
  }
  WriteRtfTrailer(f);
  return f.MemoryBytes();
}

void BM_ReadReportRtf(benchmark::State& state) {
  EnsureApplication();
  const std::string rtf = Report(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    QTextDocument document;
    benchmark::DoNotOptimize(ReadRtf(rtf, document));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

void BM_WriteReportRtf(benchmark::State& state) {
  EnsureApplication();
  QTextDocument document;
  ReadRtf(Report(static_cast<std::size_t>(state.range(0))), document);
  for (auto _ : state) benchmark::DoNotOptimize(WriteRtf(document));
}

void BM_SearchReport(benchmark::State& state) {
  EnsureApplication();
  QTextDocument document;
  ReadRtf(Report(static_cast<std::size_t>(state.range(0))), document);
  for (auto _ : state) {
    QTextCursor cursor(&document);
    benchmark::DoNotOptimize(SearchEditText(cursor, "not in the report", {true, false, true}));
  }
}

// Replace All of a text on every line: the occurrences are found in one
// pass, not by a new search of the whole text after each replacement.
void BM_ReplaceAllPositionsReport(benchmark::State& state) {
  EnsureApplication();
  QTextDocument document;
  ReadRtf(Report(static_cast<std::size_t>(state.range(0))), document);
  const SearchText text(document);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ReplaceAllPositions(text.Buffer(), 0, 0, "E+00", "E+0", {true, false, false}));
}

BENCHMARK(BM_ReadReportRtf)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteReportRtf)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchReport)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllPositionsReport)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace quorv::rtf_bench
