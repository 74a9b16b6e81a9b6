#include "input3d/hinge_codes_3d.h"

#include <algorithm>

#include "grids/connection_cells.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

bool IsRelease(char c) { return c >= '1' && c <= '7'; }

std::size_t Count(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

}  // namespace

void SizeHingeCodes(Job& job) {
  if (job.BeamHingeCodes3D.size() < Count(job.BeamCount) + 1)
    job.BeamHingeCodes3D.resize(Count(job.BeamCount) + 1);
}

std::string HingeCodeShown(char code) {
  return IsRelease(code) ? std::string(1, code) : FixedLetter();
}

char HingeCodeFromCell(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return 'V';
  return IsRelease(text[first]) ? text[first] : 'V';
}

void SetHingeGridHeaders(InputGrid& grid) {
  grid.SetCell(0, 0, Text(3079));
  grid.SetCell(1, 0, Text(864));
  grid.SetCell(2, 0, Text(3599));
  grid.SetCell(3, 0, Text(865));
  grid.SetCell(4, 0, Text(3599));
}

void FillHingeCodeCells(InputGrid& grid, const Job& job) {
  if (job.BeamCount <= 0) return;
  const std::int32_t beams =
      std::min<std::int32_t>(job.BeamCount, grid.RowCount() - 1);
  grid.BeginFill();
  for (std::int32_t b = 1; b <= beams; ++b) {
    const auto index = static_cast<std::size_t>(b - 1);
    const TBeamHingeCodes3D codes =
        index < job.BeamHingeCodes3D.size() ? job.BeamHingeCodes3D[index] : TBeamHingeCodes3D{};
    grid.SetCell(0, b, GridNumber(b, 3));
    grid.SetCell(2, b, HingeCodeShown(codes.CodeI));
    grid.SetCell(4, b, HingeCodeShown(codes.CodeJ));
  }
  grid.EndFill();
}

void FillHingeNodeColumns(InputGrid& grid, const Job& job) {
  grid.BeginFill();
  grid.SetRowCount(std::max(job.BeamCount, 1) + 1);
  for (std::int32_t b = 1; b <= job.BeamCount; ++b) {
    const auto index = static_cast<std::size_t>(b - 1);
    if (index >= job.BeamNodes.size()) break;
    grid.SetCell(1, b, GridNumber(job.BeamNodes[index][0], 3));
    grid.SetCell(3, b, GridNumber(job.BeamNodes[index][1], 3));
  }
  grid.EndFill();
}

void StoreHingeCodes(const InputGrid& grid, Job& job) {
  SizeHingeCodes(job);
  const std::int32_t beams = std::min<std::int32_t>(job.BeamCount, grid.RowCount() - 1);
  for (std::int32_t b = 1; b <= beams; ++b) {
    auto& codes = job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)];
    codes.CodeI = HingeCodeFromCell(grid.Cell(2, b));
    codes.CodeJ = HingeCodeFromCell(grid.Cell(4, b));
  }
}

void AllConnectionsFixed(InputGrid& grid, Job& job) {
  SizeHingeCodes(job);
  const std::string mark = Text(2587);
  grid.BeginFill();
  for (std::int32_t b = 1; b < grid.RowCount() && b <= job.BeamCount; ++b) {
    grid.SetCell(2, b, mark);
    grid.SetCell(4, b, mark);
  }
  grid.EndFill();
  for (std::int32_t b = 0; b < job.BeamCount; ++b)
    job.BeamHingeCodes3D[static_cast<std::size_t>(b)] = {'V', 'V'};
}

bool GenerateHingeCodes(Job& job, const std::string& range, int kind, bool nodeJ,
                        UserInterface& ui) {
  bool error = false;
  std::int32_t last = -1;
  TBereik list;
  ParseBeamRange(range, error, last, job.BeamCount, list, ui);
  if (error) return false;
  SizeHingeCodes(job);
  const char code = kind >= 0 && kind < 7 ? static_cast<char>('1' + kind) : 'V';
  for (std::int32_t i = 0; i <= last && static_cast<std::size_t>(i) < list.size(); ++i) {
    const std::int32_t b = list[static_cast<std::size_t>(i)];
    if (b < 1 || b > job.BeamCount) continue;
    auto& codes = job.BeamHingeCodes3D[static_cast<std::size_t>(b - 1)];
    (nodeJ ? codes.CodeJ : codes.CodeI) = code;
  }
  return true;
}

}  // namespace quorv
