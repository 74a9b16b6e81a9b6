// The three small generation windows of the beam-properties pages, without
// widgets: section moduli and stresses (Stresses page), shear deformation
// (Shear-deformation page) and reinforcement (Reinforced-concrete page). Each
// takes its first values from beam 1's row of its page's grid, stores the
// entered values for a range of beams, refreshes the page and closes.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quorv {

struct Job;
class InputGrid;
class UserInterface;

enum class PageGeneratorKind { SectionModulus, Shear, Reinforcement };

class PageGenerator {
 public:
  PageGenerator(PageGeneratorKind kind, Job& job, UserInterface& ui);

  // Texts and unit labels by unit system (and by the timber check).
  void FormCreate();
  // First and last beam, the fields from beam 1's row of `pageGrid`.
  void FormActivate(const InputGrid& pageGrid);
  // Generation: every value on its own, the range clamped; then the page
  // refresh and onClose.
  void GenerateForRange();
  // Close: nothing stored.
  void CloseGenerator();

  PageGeneratorKind Kind() const { return kind_; }
  // The page of the central window this window fills.
  int Page() const;
  int FieldCount() const { return kind_ == PageGeneratorKind::Shear ? 2 : 4; }

  std::string Title, Hint;
  std::string FirstLabel, LastLabel;
  std::string First, Last;
  // Per value field, in the order of the checks: its label, unit and text.
  std::array<std::string, 4> Labels, Units, Values;
  std::string GenerateText, CloseText;
  std::vector<std::string> ConcreteItems, SteelItems;  // reinforcement window

  // Refreshes `page` of the central window (its page change handler) and
  // focuses its grid; then the window closes.
  std::function<void(int page)> onRefresh;
  std::function<void()> onClose;

 private:
  Job& job_;
  UserInterface& ui_;
  PageGeneratorKind kind_;
};

}  // namespace quorv
