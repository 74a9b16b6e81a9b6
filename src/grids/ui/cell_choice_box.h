// A choice box laid over one cell of a grid view (the value lists of the
// beam-property windows): filled with its items and text without signals,
// one pixel larger than the cell each way, shown on top.
#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace quorv {

class InputGridView;

void ShowChoiceBoxOverCell(QComboBox* box, InputGridView* view, int col, int row,
                           const std::vector<std::string>& items, const std::string& text);

}  // namespace quorv
