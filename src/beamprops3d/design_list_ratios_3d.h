// The plastic/elastic ratios of the 3D design list as the window beside the
// list grid holds them while it is open. The beam-properties window asks
// this interface on every load, save, import and paste: while the ratio
// window is open its rows hold the ratios, while it is closed the entries
// of the list do. Until that window exists, ClosedDesignListRatios3D
// answers "closed".
#pragma once

#include <array>
#include <string>

namespace quorv {

class DesignListRatios3D {
 public:
  virtual ~DesignListRatios3D() = default;
  virtual bool IsOpen() const = 0;
  virtual int RowCount() const = 0;
  virtual void SetRowCount(int rows) = 0;
  // Ratio Y and Z of grid row `row` (entry row - 1), as its cells convert.
  virtual std::array<double, 2> Ratios(int row) const = 0;
  // Row `row`: the entry number and the two ratios as the cells show them.
  virtual void SetRow(int row, const std::string& number, const std::string& ratioY,
                      const std::string& ratioZ) = 0;
};

class ClosedDesignListRatios3D final : public DesignListRatios3D {
 public:
  bool IsOpen() const override { return false; }
  int RowCount() const override { return 0; }
  void SetRowCount(int) override {}
  std::array<double, 2> Ratios(int) const override { return {1.0, 1.0}; }
  void SetRow(int, const std::string&, const std::string&, const std::string&) override {}
};

}  // namespace quorv
