// The nine kind pages of the section calculator without widgets: from the
// tree selection, the field texts and the picture's angle each computes what
// it shows (CalculatorPageView) and what it stores in the shared section
// values. Also the picture overlay and the rotation answer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "propcalc/calculator_page.h"

namespace quorv {

// The page of tab 0-8 (CalculatorTabs) driven by `host`.
std::unique_ptr<CalculatorPage> MakeKindPage(int tab, CalculatorPageHost& host);

// A node text split at every lower-case "x".
std::vector<std::string> SplitAtX(std::string_view text);

// The dimensions the pages read from a node or entry text; nullopt for a
// group heading (or a text of another kind).
struct EntryDimensions {
  double a = 0.0, b = 0.0, t = 0.0;  // RH a, b, t; CH d, v; U and I h, b; T b, h, t; L a, b, t
};
std::optional<EntryDimensions> RectHollowDimensions(std::string_view text);
std::optional<EntryDimensions> CircHollowDimensions(std::string_view text);
std::optional<EntryDimensions> RectSolidDimensions(std::string_view text);
std::optional<EntryDimensions> CircSolidDimensions(std::string_view text);
std::optional<EntryDimensions> FlatBarDimensions(std::string_view text);
std::optional<EntryDimensions> ChannelDimensions(std::string_view entry);
std::optional<EntryDimensions> IBeamDimensions(std::string_view entry);
std::optional<EntryDimensions> TeeDimensions(std::string_view entry);
std::optional<EntryDimensions> AngleDimensions(std::string_view entry);

// The line of the rolled record named `entry` in the ranges the page of tab
// `tab` searches (first exact match); nullopt when there is none.
std::optional<int> RolledRecordLine(int tab, const std::vector<std::string>& table,
                                    std::string_view entry);

// " Rotate :" + the angle rounded + " deg." when the angle is not 0.
std::string RotationSuffix(double degrees);

// The rotation question's answer: a whole number 0..359, else nullopt.
std::optional<int> RotationAnswer(std::string_view answer);

// The overlay over a picture panel W × H turned by `degrees`: the two axes
// (when the rounded angle is not 0) and the texts; nullopt at exactly 100
// degrees, where there is none.
struct OverlayLine {
  int x1, y1, x2, y2;
};
struct AxesOverlayDrawing {
  std::vector<OverlayLine> lines;
  std::vector<PlacedText> texts;
};
std::optional<AxesOverlayDrawing> SectionAxesOverlay(double degrees, int width, int height);

}  // namespace quorv
