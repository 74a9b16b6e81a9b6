// The ratio window of the 3D design list (TAanvullendDesignList3DForm): the
// plastic/elastic ratios of every entry in a small grid that stands directly
// above the 3D beam-properties window, follows it when it moves and scrolls
// together with its design-list grid.
#pragma once

#include <QPointer>
#include <QWidget>

#include "beamprops3d/design_list_ratios_3d.h"
#include "sections/design_list_ratio_grid.h"

class QAbstractScrollArea;
class QPushButton;

namespace quorv {

struct Job;
class InputGridView;

class TAanvullendDesignList3DForm : public QWidget, public DesignListRatios3D {
  Q_OBJECT

 public:
  // `beside` is the 3D beam-properties window's frame, `designGrid` its
  // design-list grid (either may be null).
  TAanvullendDesignList3DForm(Job& job, QWidget* beside, QAbstractScrollArea* designGrid);
  ~TAanvullendDesignList3DForm() override;

  DesignListRatioGrid& Model() { return model_; }
  void RefreshRatios();
  void UndoLastChange();
  void RedoLastChange();
  // Directly above the beam-properties window, left aligned.
  void FollowFrame();

  // What the beam-properties window asks of an open ratio window.
  bool IsOpen() const override { return true; }
  int RowCount() const override;
  void SetRowCount(int rows) override;
  std::array<double, 2> Ratios(int row) const override;
  void SetRow(int row, const std::string& number, const std::string& ratioY,
              const std::string& ratioZ) override;

  InputGridView* StringGrid1 = nullptr;
  QPushButton *UndoButton1 = nullptr, *RedoButton1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CoupleScrolling();
  void Finish();
  void SyncUndoButtons();

  Job& job_;
  DesignListRatioGrid model_;
  QPointer<QWidget> beside_;
  // The main window around a frame in its document area: the frame itself
  // does not move when that window does.
  QPointer<QWidget> outer_;
  QPointer<QAbstractScrollArea> designGrid_;
  bool finished_ = false;
  bool coupling_ = false;  // one grid is following the other
};

extern QPointer<TAanvullendDesignList3DForm> AanvullendDesignList3DForm;

// Opens the window beside the 3D beam-properties window the links name,
// unless it is open; closes it.
void OpenRatioWindow(Job& job);
void CloseRatioWindow();

}  // namespace quorv
