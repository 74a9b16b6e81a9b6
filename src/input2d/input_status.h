// The input-status overview of a job: how many load cases, nodes, beams,
// supports, hinges, springs, eccentricities, spring-supported nodes and
// beams, tyings and influence lines it holds, and per base load case the
// number of loads of each kind. Serves 2D and 3D jobs; computed when asked,
// never kept.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorv {

struct Job;

enum class InputStatusLayout {
  Full,            // a static job without influence lines (2D) or any static 3D job
  InfluenceLines,  // a static 2D job with influence lines
  Eigenfrequency,  // every other job
};

inline constexpr int InputStatusRowCount = 19;
// The rows of the full layout whose value is the "CLICK" cell of a per-case list.
inline constexpr int FirstListRow = 8;
inline constexpr int LastListRow = 15;

struct InputStatus {
  InputStatusLayout Layout = InputStatusLayout::Full;
  int KindText = 308;  // 308 "2-dimensional", 310 "3-dimensional"
  bool MemoShown = true;
  int GridHeight = 480;
  int VisibleRows = InputStatusRowCount;
  // Column 0 and column 1 of each row; rows the layout leaves empty hold "".
  std::array<std::string, InputStatusRowCount> Labels;
  std::array<std::string, InputStatusRowCount> Values;
};

// Reads the overview of `job`. First clears the static flag of the other job
// kind, sizes the arrays it reads to the job's counts and, in a 3D job,
// stores the hinge count it finds in the hinge codes.
InputStatus ReadInputStatus(Job& job);

// The per-case list behind the CLICK cell of `row` (8 .. 15) of the full
// layout: the list's title, the column header, the rule and one line per base
// load case. Empty for a row that has no list in this job (a 2D-only row of
// a 3D job, any other row). The arrays it reads are sized first.
std::vector<std::string> InputStatusCaseList(Job& job, int row);

// The number of components of the supports of nodes 1 .. NodeCount that are
// prescribed (below 9e27), per node 3 in a 2D job and 6 in a 3D job.
int PrescribedDisplacementCount(const Job& job);

}  // namespace quorv
