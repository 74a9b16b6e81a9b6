#include "input2d/beam_position_generation.h"

#include <cstdint>

#include "model/cell_numbers.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

bool GenerateBeamPositions(Job& job, const BeamPositionSeries& series, UserInterface& ui,
                           bool sound) {
  const std::int64_t begin = CellDigits(series.Begin);
  const std::int64_t end = CellDigits(series.End);
  const std::int64_t start = CellDigits(series.Start);
  const std::int64_t step = CellDigits(series.Step);
  const std::int64_t last = start + (end - begin) * step;
  const std::string beams = FormatInt(job.BeamCount, 3);
  const std::string nodes = FormatInt(job.NodeCount, 3);

  bool failed = false;
  auto refuse = [&](bool test, int textNo, const std::string& text) {
    if (!test) return;
    failed = true;
    if (sound) ui.Beep();
    ui.Show(MessageKind::Error, textNo, text);
  };
  refuse(end <= begin, 1200, Text(1200));
  refuse(begin <= 0, 1201, Text(1201));
  refuse(end <= 0, 1202, Text(1202));
  refuse(begin > job.BeamCount, 1203, Text(1203) + beams);
  refuse(end > job.BeamCount, 1204, Text(1204) + beams);
  refuse(step == 0, 1205, Text(1205));
  refuse(start <= 0, 1206, Text(1206));
  refuse(start >= job.NodeCount, 1207, Text(1207) + nodes);
  refuse(last < 1, 1208, Text(1208));
  refuse(last > job.NodeCount, 1209, Text(1209) + nodes + Text(1210));
  if (failed) return false;

  if (job.BeamNodes.size() < static_cast<std::size_t>(job.BeamCount) ||
      job.BeamProps.Prismatic.size() < static_cast<std::size_t>(job.BeamCount) + 1)
    SetBeamArrayLengths(job);
  const int end01 = series.NodeI ? 0 : 1;
  for (std::int64_t b = begin; b <= end; ++b) {
    job.BeamNodes[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(end01)] =
        static_cast<NodeNumber>(start + (b - begin) * step);
    if (job.Is2D()) job.BeamProps.Prismatic[static_cast<std::size_t>(b)] = true;
  }
  const int done = series.NodeI ? 1211 : 1212;
  ui.Show(MessageKind::Information, done, Text(done));
  return true;
}

}  // namespace quorv
