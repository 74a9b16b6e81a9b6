// The list of a tips file while the tips window is open: lines in pairs,
// counted from 0, a tip at an even line and the context number of its help
// page after it. The first tip is drawn at random; Next tip then walks the
// tips in file order. Every walk is bounded, so a file of odd length or a
// tip text that reads as a number cannot make the window loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorv {

// Whether `line` reads as a decimal integer (blanks around it allowed).
std::optional<int> TipLineNumber(const std::string& line);

class TipList {
 public:
  static constexpr int MaxSteps = 1000;

  // The file's text, split into lines (CR LF or LF).
  explicit TipList(const std::string& fileText);

  bool Empty() const { return lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Draws line indices in 0 .. count - 1 with `draw(count)` until one is
  // even, at most MaxSteps draws (the last one is used either way), brings
  // that line and the one after it to the front and returns the line shown.
  std::string ChooseFirst(const std::function<int(int count)>& draw);
  // Moves line 1 then line 0 to the end until line 1 reads as a number, at
  // most MaxSteps times, and returns line 0.
  std::string Next();
  // The context number of the tip shown (line 1), if it is one.
  std::optional<int> HelpContext() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace quorv
