#include "input3d/ui/grid_window_3d.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "input2d/input_grid.h"
#include "input2d/ui/input_window_host.h"
#include "input3d/grid_tools.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "shell/shell_window.h"
#include "view3d/view3d_link.h"

namespace quorv {

GridWindow3D::GridWindow3D(Job& job, ProgramState& state, UserInterface& ui,
                           InputWindowHost& host, GridWindowOptions3D options, QWidget* parent)
    : InputWindow(job, state, ui, host, parent), options_(std::move(options)) {}

void GridWindow3D::OpenCommon() {
  const int children = host_.Items().ChildWindowCount();
  if (OtherWindowsMustClose(options_, children, AppSettings().NumericPlusGraphic,
                            state_.Display)) {
    WarningBeep();
    Message(MessageKind::Warning, 423);
    host_.CloseChildWindowsExcept(this);
  }
  if (options_.normalizeChildren && !(options_.keepOthersWhileWizard &&
                                      (state_.Display.ContinuousBeamWizardOn ||
                                       state_.Display.SpringBeamWizardOn))) {
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
      if (auto* area = qobject_cast<QMdiArea*>(w)) {
        for (QMdiSubWindow* sub : area->subWindowList()) sub->showNormal();
        break;
      }
  }
  if (!options_.menuItem.empty()) {
    host_.Items().SetItemEnabled(options_.menuItem, false);
    if (options_.checkMarkOnEveryClose) host_.Items().SetItemChecked(options_.menuItem, false);
  }
}

void GridWindow3D::CloseForReplacement() {
  keepViewOnClose_ = true;
  CloseConfirmed();
}

void GridWindow3D::CancelCommon(const std::function<void()>& restore) {
  if (options_.cancelAsks &&
      Question(MessageKind::Warning, 4230, Text(4230), Buttons::YesNo) != Answer::Yes)
    return;
  GuardedCancel([&] {
    askOnClose_ = false;
    restore();
    if (options_.cancelClosesView) CloseView();
    CloseConfirmed();
  });
}

void GridWindow3D::FormClose() {
  Closing();
  if (!options_.menuItem.empty()) {
    host_.Items().SetItemEnabled(options_.menuItem, true);
    if (options_.checkMarkOnEveryClose) host_.Items().SetItemChecked(options_.menuItem, true);
  }
  if (!keepViewOnClose_) CloseView();
}

bool GridWindow3D::ViewOpen() { return View3D().IsOpen(); }

void GridWindow3D::RepaintView() {
  if (ViewOpen()) View3D().Repaint();
}

void GridWindow3D::MarkNodeInView(int node) {
  if (ViewOpen()) View3D().RepaintMarkNode(node);
}

void GridWindow3D::MarkBeamInView(int beamIndex) {
  if (ViewOpen()) View3D().RepaintMarkBeam(beamIndex);
}

void GridWindow3D::CloseView() {
  if (ViewOpen()) View3D().Close();
}

QPushButton* GridWindow3D::MakeEqualButton(InputGrid& grid, int col, bool nodeGrid,
                                           std::function<void(int col)> writeBack) {
  auto* button = new QPushButton(TextQ(437), this);
  button->setToolTip(TextQ(nodeGrid ? 1390 : 438));
  connect(button, &QPushButton::clicked, this, [&grid, col, writeBack] {
    CopyFirstRowDown(grid, col);
    if (writeBack) writeBack(col);
  });
  return button;
}

}  // namespace quorv
