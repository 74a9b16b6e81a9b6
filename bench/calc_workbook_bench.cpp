// Times the flat spreadsheet written for a full grid copy (65535 rows of
// three columns, with the grid's colours, locks and number format) and read
// back; both are linear in the rows, and the reader in the file's size
// whatever its repeat counts.
#include <benchmark/benchmark.h>

#include "jobfile/calc_workbook.h"

namespace quorv::calc_workbook_bench {
namespace {

CalcWorkbook FullGrid() {
  CalcWorkbook book;
  CalcSheet sheet;
  sheet.name = "Coordinates";
  for (int r = 1; r <= CalcMaxRow; ++r) {
    sheet.cells[{r, 1}] = double(r);
    sheet.cells[{r, 2}] = r * 0.5;
    sheet.cells[{r, 3}] = r * 1e-3;
  }
  sheet.numberFormats.emplace_back(RangeOf("B2", "C65535"), "###0.000");
  sheet.colors.emplace_back(RangeOf("A1", "C1"), SpreadsheetColor{200, 200, 255});
  sheet.colors.emplace_back(RangeOf("B2", "C65535"), SpreadsheetColor{210, 255, 210});
  sheet.locked.emplace_back(RangeOf("B2", "C65535"), false);
  sheet.isProtected = true;
  sheet.frozenRows = 1;
  book.sheets.push_back(std::move(sheet));
  return book;
}

void BM_WriteFullGridSheet(benchmark::State& state) {
  const CalcWorkbook book = FullGrid();
  for (auto _ : state) benchmark::DoNotOptimize(WriteFods(book).size());
}
BENCHMARK(BM_WriteFullGridSheet)->Unit(benchmark::kMillisecond);

void BM_ReadFullGridSheet(benchmark::State& state) {
  const std::string bytes = WriteFods(FullGrid());
  for (auto _ : state) benchmark::DoNotOptimize(ReadFodsSheet(bytes, "Coordinates").LastUsedRow());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadFullGridSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv::calc_workbook_bench
