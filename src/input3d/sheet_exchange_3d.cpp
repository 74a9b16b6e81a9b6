#include "input3d/sheet_exchange_3d.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "grids/grid_spreadsheet.h"
#include "input3d/foundation_beams_3d.h"
#include "input3d/spring_nodes_3d.h"
#include "model/job.h"
#include "model/localized_texts.h"

namespace quorv {

namespace {

std::int32_t WholeNumber(double v) {
  const double t = std::trunc(v);
  return t < -2147483648.0 || t > 2147483647.0 ? 0 : static_cast<std::int32_t>(t);
}

}  // namespace

bool CopySpringNodesToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job) {
  ListSheet s{{1303, 370, 371, 372, 3891, 3892, 3893}, job.NodeCount, 12.0, {}};
  for (std::int32_t r = 1; r <= job.SpringNodeCount; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (i >= job.SpringNodes.Nodes.size() || i >= job.SpringNodes.Constants.size()) break;
    std::vector<double> row{static_cast<double>(job.SpringNodes.Nodes[i])};
    for (int k = 1; k <= 6; ++k) row.push_back(job.SpringNodes.Constants[i][static_cast<std::size_t>(k)]);
    s.rows.push_back(std::move(row));
  }
  return CopyListSheet(link, ui, s);
}

bool CopyFoundationBeamsToSheet(SpreadsheetLink& link, UserInterface& ui, const Job& job) {
  ListSheet s{{2292, 3038, 3039}, job.BeamCount, 18.0, {}};
  for (std::int32_t p = 1; p <= job.SpringBeamCount; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    if (i >= job.SpringBeams.Beams.size() || i >= job.SpringBeams.Moduli.size()) break;
    s.rows.push_back({static_cast<double>(job.SpringBeams.Beams[i]), job.SpringBeams.Moduli[i][1],
                      job.SpringBeams.Moduli[i][2]});
  }
  return CopyListSheet(link, ui, s);
}

bool PasteSpringNodesFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job) {
  std::vector<std::vector<double>> rows;
  if (!PasteListSheet(link, ui, 7, rows)) return false;
  job.SpringNodeCount = static_cast<std::int32_t>(rows.size());
  SizeSpringNodes(job);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    job.SpringNodes.Nodes[r + 1] = WholeNumber(rows[r][0]);
    for (std::size_t k = 1; k <= 6; ++k) job.SpringNodes.Constants[r + 1][k] = rows[r][k];
  }
  return true;
}

bool PasteFoundationBeamsFromSheet(SpreadsheetLink& link, UserInterface& ui, Job& job) {
  std::vector<std::vector<double>> rows;
  if (!PasteListSheet(link, ui, 3, rows)) return false;
  job.SpringBeamCount = static_cast<std::int32_t>(rows.size());
  SizeFoundation(job);
  for (std::size_t p = 0; p < rows.size(); ++p) {
    job.SpringBeams.Beams[p] = WholeNumber(rows[p][0]);
    job.SpringBeams.Moduli[p][1] = rows[p][1];
    job.SpringBeams.Moduli[p][2] = rows[p][2];
  }
  return true;
}

}  // namespace quorv
