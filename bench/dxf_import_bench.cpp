// Times the DXF reader and the merge of its end points on generated drawings
// of separate LINE entities on a lattice, every hundredth line starting where
// the one before it ended. Parsing is linear in the file and the merge sorts
// once, so both grow about linearly with the number of lines.
#include <benchmark/benchmark.h>

#include <string>

#include "jobfile/dxf_import.h"

namespace quorv::dxf_import_bench {
namespace {

std::string Drawing(int lines) {
  std::string text = "  0\nSECTION\n  2\nENTITIES\n";
  text.reserve(static_cast<std::size_t>(lines) * 80);
  int side = 1;
  while (side * side < lines) ++side;
  for (int k = 0; k < lines; ++k) {
    const int x = k % side * 10, y = k / side * 10;
    // Every hundredth line starts on the end of the one before it.
    const int x0 = k % 100 == 1 ? x - 5 : x;
    text += "  0\nLINE\n100\nAcDbLine\n 10\n" + std::to_string(x0) + "\n 20\n" +
            std::to_string(y) + "\n 11\n" + std::to_string(x + 5) + "\n 21\n" +
            std::to_string(y) + "\n";
  }
  text += "  0\nENDSEC\n  0\nEOF\n";
  return text;
}

void BM_ParseAndMergeDxf(benchmark::State& state) {
  const std::string text = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DxfDrawing d = ParseDxf(text);
    MergeDrawingNodes(d);
    benchmark::DoNotOptimize(d.Nodes.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseAndMergeDxf)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace quorv::dxf_import_bench
