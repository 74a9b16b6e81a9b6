/*
 * Writes a job's base cases and combinations to a text template and reads them back into a job.
 * Saving first brings the open grid into the job, refuses a combination without cases and then
 * writes the lines. Loading parses the whole file into a separate LoadCaseTemplate and changes the
 * job after that has succeeded. Writer and reader share a layout fixed by line position, so a
 * change to one needs the same change in the other.
 */
#include "loadcases/load_case_template.h"

#include <algorithm>
#include <utility>

#include "host/file_chooser.h"
#include "jobfile/checked_file.h"
#include "loadcases/base_cases_window_model.h"
#include "loadcases/combinations_window_model.h"
#include "loadcases/load_case_services.h"
#include "model/cp1252.h"
#include "model/index_cast.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/text_file.h"

namespace quorv {

namespace {

// The cases of combination `number` among 1..n in ascending order, each once,
// with its factor.
std::vector<std::pair<int, double>> CasesOf(const Job& job, int number) {
  std::vector<std::pair<int, double>> result;
  const std::size_t i = ClampedIndex(number - 1);
  if (i >= job.CombinationSizes.size() || i >= job.CombinationCases.size() ||
      i >= job.CombinationFactors.size())
    return result;
  const auto& cases = job.CombinationCases[i];
  const auto& factors = job.CombinationFactors[i];
  // The stored size and the two lists may differ in length, so the shortest one sets the limit.
  const std::size_t listed =
      std::min({ClampedIndex(job.CombinationSizes[i]), cases.size(), factors.size()});
  for (std::size_t k = 0; k < listed; ++k) {
    const int c = cases[k];
    // The template has fields for cases 1..BaseCaseCount and no place for another number.
    if (c < 1 || c > job.BaseCaseCount) continue;
    // For a case listed twice the first factor counts.
    if (std::any_of(result.begin(), result.end(), [c](const auto& p) { return p.first == c; }))
      continue;
    result.emplace_back(c, factors[k]);
  }
  // Sorting the pairs keeps each factor with its case, and the order decides which factor field it
  // is written to.
  std::stable_sort(result.begin(), result.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return result;
}

bool ParseCount(const std::string& line, std::int32_t& value) {
  std::int32_t v = 0;
  // The ceiling of 65535 applies to both counts of the template, and it lets a case number fit the
  // 16-bit list later.
  if (!ParseInt(TrimText(line), v) || v < 0 || v > MaxCombinationCount) return false;
  value = v;
  return true;
}

}  // namespace

int FirstCombinationWithoutCase(const Job& job) {
  for (int i = 1; i <= job.CombinationCount; ++i)
    if (CasesOf(job, i).empty()) return i;
  return 0;
}

std::string TemplateCombinationLine(const Job& job, int number) {
  const auto cases = CasesOf(job, number);
  std::string text = ClampedIndex(number) < job.CombinationTexts.size()
                         ? TrimText(job.CombinationTexts[ClampedIndex(number)])
                         : std::string();
  // A blank description becomes one space because the reader looks for the closing comma from the
  // second character on.
  std::string line = (text.empty() ? std::string(" ") : text) + ",";
  // With three base cases and a combination of case 1 by 1.2 and case 3 by 1.5, the flags are
  // Active, Not Active, Active, while the factor fields hold 1.2, 1.5 and the filler 1.000.
  for (int k = 1; k <= job.BaseCaseCount; ++k) {
    const bool active =
        std::any_of(cases.begin(), cases.end(), [k](const auto& p) { return p.first == k; });
    line += active ? "Active," : "Not Active,";
    // Factor field k belongs to the k-th case of the combination, not to the
    // flag beside it.
    const double f = ClampedIndex(k) <= cases.size() ? cases[ClampedIndex(k - 1)].second : 0.0;
    line += (f == 0.0 ? std::string("1.000") : FormatReal(f)) + ",";
  }
  return line + " ";
}

void WriteLoadCaseTemplate(OutputTextFile& file, const Job& job) {
  const int n = job.BaseCaseCount;
  file.WriteLine("Template load combinations");
  file.WriteLine("Number of BASE load cases");
  file.WriteLine(FormatInt(n));
  file.WriteLine("Descriptions of BASE load cases");
  for (int k = 1; k <= n; ++k)
    file.WriteLine(ClampedIndex(k) < job.BaseCaseTexts.size() ? job.BaseCaseTexts[ClampedIndex(k)]
                                                              : "");
  file.WriteLine("Number of load COMBINATIONS");
  file.WriteLine(FormatInt(job.CombinationCount));
  file.WriteLine(
      "Description  |  Active  Multiplication factor | --> repeat Number of BASE loadcases");
  for (int i = 1; i <= job.CombinationCount; ++i) file.WriteLine(TemplateCombinationLine(job, i));
}

bool ParseLoadCaseTemplate(const std::string& bytes, LoadCaseTemplate& result, int& errorLine,
                           std::string& expected) {
  const std::vector<std::string> raw = SplitJobFileLines(bytes);
  // Fetches a line by its 1-based number as UTF-8. Past the end of the file it records the missing
  // line for the message, and the callers just pass the false on.
  auto line = [&](int number, std::string& text) {
    if (ClampedIndex(number) > raw.size()) {
      errorLine = number;
      expected = Text(MissingLineText);
      return false;
    }
    text = Cp1252ToUtf8(raw[ClampedIndex(number - 1)]);
    return true;
  };
  auto count = [&](int number, std::int32_t& value) {
    std::string text;
    if (!line(number, text)) return false;
    if (ParseCount(text, value)) return true;
    errorLine = number;
    expected = Text(ExpectedCountText);
    return false;
  };
  LoadCaseTemplate t;
  std::string text;
  std::int32_t n = 0, m = 0;
  // The heading lines must be present, but their wording is not compared. The short circuit stops
  // at the first missing or unreadable line, so errorLine names that one.
  if (!line(1, text) || !line(2, text) || !count(3, n) || !line(4, text)) return false;
  t.BaseCaseCount = n;
  // One element more than the count, because descriptions are numbered from 1 and element 0 stays
  // empty; the case and factor lists start at 0.
  t.BaseCaseTexts.assign(ClampedIndex(n) + 1, {});
  for (int k = 1; k <= n; ++k)
    if (!line(4 + k, t.BaseCaseTexts[ClampedIndex(k)])) return false;
  if (!line(5 + n, text) || !count(6 + n, m) || !line(7 + n, text)) return false;
  t.CombinationTexts.assign(ClampedIndex(m) + 1, {});
  t.CombinationCases.assign(ClampedIndex(m), {});
  t.CombinationFactors.assign(ClampedIndex(m), {});
  for (int i = 1; i <= m; ++i) {
    const int number = 7 + n + i;
    if (!line(number, text)) return false;
    auto bad = [&](int what) {
      errorLine = number;
      expected = Text(what);
      return false;
    };
    // The description ends at the first comma after its first character.
    std::size_t at = text.find(',', 1);
    if (text.size() < 2 || at == std::string::npos) return bad(ExpectedCombinationText);
    t.CombinationTexts[ClampedIndex(i)] = text.substr(0, at);
    std::vector<double> fields;
    std::vector<bool> active;
    std::size_t next = at + 1;
    for (int k = 1; k <= n; ++k) {
      const std::size_t flagEnd = text.find(',', next);
      if (flagEnd == std::string::npos) return bad(ExpectedCombinationText);
      // Anything but the exact word Active switches the case off without an error.
      active.push_back(TrimText(std::string_view(text).substr(next, flagEnd - next)) == "Active");
      const std::size_t factorEnd = text.find(',', flagEnd + 1);
      if (factorEnd == std::string::npos) return bad(ExpectedCombinationText);
      double f = 0.0;
      // The factor must be a number in every field, also beside a case that is not active.
      if (!ParseReal(TrimText(std::string_view(text).substr(flagEnd + 1, factorEnd - flagEnd - 1)),
                     f))
        return bad(ExpectedNumberText);
      fields.push_back(f);
      next = factorEnd + 1;
    }
    // More fields than the cases need: a comma in the description.
    if (text.find(',', next) != std::string::npos) return bad(ExpectedCombinationText);
    auto& cases = t.CombinationCases[ClampedIndex(i - 1)];
    auto& factors = t.CombinationFactors[ClampedIndex(i - 1)];
    for (int k = 1; k <= n; ++k) {
      if (!active[ClampedIndex(k - 1)]) continue;
      cases.push_back(static_cast<std::uint16_t>(k));
      // The case was added just before, so size() - 1 is its position among the active ones. Flags
      // Active, Not Active, Active with fields 1.2, 1.5, 1.000 give case 1 the factor 1.2 and case
      // 3 the factor 1.5.
      factors.push_back(fields[cases.size() - 1]);
    }
  }
  // The result is first touched here, so a failed read leaves the caller's template as it was.
  result = std::move(t);
  return true;
}

void ApplyLoadCaseTemplate(Job& job, const LoadCaseTemplate& t) {
  // A job keeps at least one base case. The copy loop below runs to the template's own count, so a
  // case added here has an empty description.
  job.BaseCaseCount = std::max(t.BaseCaseCount, 1);
  job.BaseCaseTexts.assign(ClampedIndex(job.BaseCaseCount) + 1, {});
  for (int k = 1; k <= t.BaseCaseCount; ++k)
    job.BaseCaseTexts[ClampedIndex(k)] = t.BaseCaseTexts[ClampedIndex(k)];
  job.CombinationCount = static_cast<std::int32_t>(t.CombinationCases.size());
  // The arrays must have their new length before the loop writes to them by number, and the count
  // must be set before that.
  SetCombinationArrayLengths(job);
  for (int i = 1; i <= job.CombinationCount; ++i) {
    job.CombinationTexts[ClampedIndex(i)] = t.CombinationTexts[ClampedIndex(i)];
    SetCombination(job, i, t.CombinationCases[ClampedIndex(i - 1)],
                   t.CombinationFactors[ClampedIndex(i - 1)]);
  }
  SetCaseArrayLengths(job);
  job.EnteredBaseCaseCount = job.BaseCaseCount;
}

bool SaveLoadCaseTemplate(Job& job, UserInterface& ui, const std::string& chosen,
                          CombinationsWindowModel* combinations) {
  // The grid goes into the job first, so that the check for empty combinations and the file see
  // what the user has typed.
  if (combinations && !combinations->CombinationGridToModel()) return false;
  if (const int empty = FirstCombinationWithoutCase(job)) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, 3710, Text(3710) + FormatInt(empty, 4) + Text(3711));
    return false;
  }
  const std::string fileName = WithExtension(chosen, ".TemPlateQv");
  // A file in use is refused before anyone is asked to replace it.
  if (RefuseFileInUse(fileName, ui) || !MayReplaceFile(ui, fileName)) return false;
  return WriteCheckedFile(fileName, ui,
                          [&](OutputTextFile& file) { WriteLoadCaseTemplate(file, job); });
}

bool LoadLoadCaseTemplate(Job& job, UserInterface& ui, const std::string& fileName,
                          BaseCasesWindowModel* baseCases,
                          CombinationsWindowModel* combinations) {
  std::string bytes;
  if (!ReadCheckedFile(fileName, ui, bytes)) return false;
  LoadCaseTemplate t;
  int line = 0;
  std::string expected;
  if (!ParseLoadCaseTemplate(bytes, t, line, expected)) {
    WarningBeep(ui);
    ui.Show(MessageKind::Error, BadTemplateFileText,
            BadFileText(BadTemplateFileText, fileName, line, expected));
    return false;
  }
  ApplyLoadCaseTemplate(job, t);
  if (combinations) combinations->ReloadFromModel();
  if (baseCases) baseCases->ReloadFromModel();
  return true;
}

}  // namespace quorv
