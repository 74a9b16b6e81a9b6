/*
 * Puts the end forces and displacement vectors of a finished 2D run into a binary file beside the
 * output file. Each value passes through one lambda that turns it into eight bytes and hands the
 * buffer to an AtomicFile in blocks. The flag ok carries the first failure through to the end, and
 * Commit is reached only when every write before it succeeded.
 */
#include "engine2d/plot_info_file_2d.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "model/atomic_file.h"
#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv {

namespace {
constexpr std::size_t BlockBytes = std::size_t{1} << 16;
}  // namespace

std::string PlotInfoFileName(const std::string& outputFileName) {
  // With "a.txt" the length is 5 and the dot sits at index 1, so "a" is kept and the result is
  // "a.qvp".
  const std::size_t n = outputFileName.size();
  // A dot four from the end inside a folder name ("run.1/a") is no
  // extension: replacing there would put the file into another folder.
  if (n >= 4 && outputFileName[n - 4] == '.' &&
      outputFileName.find('/', n - 3) == std::string::npos)
    return outputFileName.substr(0, n - 4) + ".qvp";
  return outputFileName + ".qvp";
}

bool WritePlotInfoFile(const Job& job, const ProgramState& state, UserInterface& ui,
                       const std::string& outputFileName) {
  if (state.LogToProgressWindow) ui.AppendLog(Text(2402));
  const std::string name = PlotInfoFileName(outputFileName);
  const Results& r = state.results;
  const TEngineState2D& e = r.Engine2D;

  // Little-endian doubles, gathered in blocks on their way to the file.
  AtomicFile file;
  bool ok = file.Begin(name);
  std::string block;
  block.reserve(BlockBytes + 8);
  const auto put = [&](double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Shifting out the lowest byte first gives the same file on a machine of either byte order.
    for (int k = 0; k < 8; ++k) block.push_back(static_cast<char>((bits >> (8 * k)) & 0xFF));
    if (block.size() >= BlockBytes) {
      // After a failed write the block is still cleared, so the buffer stays bounded while the
      // loops run on.
      ok = ok && file.Write(block);
      block.clear();
    }
  };
  if (ok) {
    const std::int64_t count = std::max<std::int64_t>(e.EndForceStoreCount, 0);
    put(static_cast<double>(count));
    for (std::int64_t i = 0; i < count; ++i) put(GetSystemValue(r, i));
    put(0.0);  // store entry N: no end force
    // Entry 0 comes on top of three values per node: 2 nodes give 7 values.
    const std::int64_t perVector = 3 * std::int64_t{std::max(job.NodeCount, 0)} + 1;
    for (std::int64_t c = 0; c <= job.BaseCaseCount; ++c) {
      const std::vector<double>* v = static_cast<std::size_t>(c) < e.Displacements2D.size()
                                         ? &e.Displacements2D[static_cast<std::size_t>(c)]
                                         : nullptr;
      // A missing or short vector is padded with zeros, so that later vectors keep their offsets.
      for (std::int64_t i = 0; i < perVector; ++i)
        put(v && static_cast<std::size_t>(i) < v->size() ? (*v)[static_cast<std::size_t>(i)]
                                                         : 0.0);
    }
    ok = ok && file.Write(block) && file.Commit();
  }
  if (ok) return true;
  // The reason is fetched before Abandon, so the message does not depend on what that call leaves
  // behind.
  const std::string reason = file.Reason();
  file.Abandon();
  const std::string text = FillText(9040, {name, reason});
  ui.Show(MessageKind::Error, 9040, text);
  return false;
}

}  // namespace quorv
