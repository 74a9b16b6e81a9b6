// Load-case templates (".TemPlateQv"): the base cases (count and
// descriptions) and the combinations (descriptions, the cases taking part
// and their factors) of a job without its loads, so that a standard set can
// be reused in other jobs. Both the base-case and the combination window
// read and write them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/user_interface.h"

namespace quorv {

class BaseCasesWindowModel;
class CombinationsWindowModel;
class OutputTextFile;
struct Job;

struct LoadCaseTemplate {
  std::int32_t BaseCaseCount = 0;          // n as read
  std::vector<std::string> BaseCaseTexts;  // 1..n
  std::vector<std::string> CombinationTexts;  // 1..m, untrimmed
  std::vector<std::vector<std::uint16_t>> CombinationCases;  // by number - 1, ascending
  std::vector<std::vector<double>> CombinationFactors;       // as CombinationCases
};

// The first combination without a case among 1..BaseCaseCount; 0 when none.
int FirstCombinationWithoutCase(const Job& job);

// The combination line of combination `number` (1-based), without its line end.
std::string TemplateCombinationLine(const Job& job, int number);
void WriteLoadCaseTemplate(OutputTextFile& file, const Job& job);

// Reads a whole template, all or nothing: false with the line (1-based) and
// what it should hold.
bool ParseLoadCaseTemplate(const std::string& bytes, LoadCaseTemplate& result, int& errorLine,
                           std::string& expected);

// Puts the template into the job: the base cases (0 becomes 1) with their
// descriptions and the combinations, the per-case arrays sized for the new
// count (cases above it dropped with their loads) and EnteredBaseCaseCount
// the new count. The earthquake case leaves every combination.
void ApplyLoadCaseTemplate(Job& job, const LoadCaseTemplate& result);

// "Save template": the grid of an open combinations window first (its
// refusal writes nothing), then 3710/3711 for an empty combination, then
// the file `chosen` with its extension replaced by ".TemPlateQv" (1444,
// 1445). True when written.
bool SaveLoadCaseTemplate(Job& job, UserInterface& ui, const std::string& chosen,
                          CombinationsWindowModel* combinations);
// "Load template": 1444, 1445 or the own text of a bad file, with the job
// unchanged; otherwise the template is applied and the open windows are
// filled again from the job, their Cancel copies retaken.
bool LoadLoadCaseTemplate(Job& job, UserInterface& ui, const std::string& fileName,
                          BaseCasesWindowModel* baseCases,
                          CombinationsWindowModel* combinations);

}  // namespace quorv
