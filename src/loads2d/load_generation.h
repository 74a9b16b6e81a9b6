// The generation windows of the count-based 2D beam loads without their
// widgets: one load on each beam of a run of consecutive beams, written
// into the working copy of the shown case from a start position on.
#pragma once

#include <string>
#include <vector>

#include "loads2d/load_grid_window_model.h"

namespace quorv {

// The six checks of a generation (each failure with its beep and message),
// then, without a failure, positions start .. start + last - first of `w`
// get beams first .. last and the values; the count is raised to the last
// position, never lowered. Positions new to the case start local; those
// that existed keep their flag. `w` null: checked only. True when generated.
bool GenerateLoadRange(const Job& job, UserInterface& ui, WorkingLoadCase* w, int valueCount,
                       const std::string& position, const std::string& first,
                       const std::string& last, const std::vector<std::string>& values);

class LoadGenerationModel {
 public:
  // `window` is the open load window, or null; it is marked as having its
  // generation window open while this model exists.
  LoadGenerationModel(const Job& job, UserInterface& ui, LoadGridWindowModel* window);
  virtual ~LoadGenerationModel();

  std::string position, first, last;
  std::vector<std::string> values;  // the value boxes, the angle last

  std::string BeamCountLabel() const;
  std::string AngleLabel() const;  // text 956, Dutch only
  // The last value box holds an angle (labelled AngleLabel).
  virtual bool HasAngle() const { return true; }

  // The checks, the generation and the kind's closing message. True when
  // generated.
  bool Generate();

 protected:
  // After a generation: the window shows it (or not) and the message.
  virtual void Generated() = 0;

  const Job& job_;
  UserInterface& ui_;
  LoadGridWindowModel* window_;
};

}  // namespace quorv
