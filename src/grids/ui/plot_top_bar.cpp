/*
 * Assembles the top of a plot window in stages: the constructor makes the column, menu and beam
 * box, the window then adds its own parts, and Finish closes the row. Widgets go from left to
 * right in the order of these calls.
 */
#include "grids/ui/plot_top_bar.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/qt_text.h"

namespace quorv {

PlotTopBar::PlotTopBar(QWidget& window) {
  // Installs the column as the window's layout, so the window must not have one already.
  Column = new QVBoxLayout(&window);
  Column->setContentsMargins(0, 0, 0, 0);
  Column->setSpacing(2);
  MenuBar = new QMenuBar(&window);
  plotting_ = MenuBar->addMenu(T(1837));
  plotting_->menuAction()->setObjectName("PlottenGeometrie1");
  plotting_->setToolTip(T(1838));
  Column->setMenuBar(MenuBar);

  Row = new QWidget(&window);
  Row->setObjectName("Bevel2");
  Row->setToolTip(T(1844));
  row_ = new QHBoxLayout(Row);
  row_->setContentsMargins(4, 2, 4, 2);
  BeamLabel = new QLabel(T(1843), Row);
  BeamLabel->setObjectName("Label4");
  BeamBox = new QComboBox(Row);
  BeamBox->setObjectName("ComboBox1");
  BeamBox->setEditable(true);
  // Typed text is not added to the list of beams.
  BeamBox->setInsertPolicy(QComboBox::NoInsert);
  BeamBox->setMinimumWidth(70);
  row_->addWidget(BeamLabel);
  row_->addWidget(BeamBox);
}

QAction* PlotTopBar::AddMenuItem(const char* name, int caption, int hint) {
  QAction* a = plotting_->addAction(T(caption));
  a->setObjectName(name);
  a->setToolTip(T(hint));
  return a;
}

void PlotTopBar::Add(QWidget* part) {
  row_->addWidget(part);
}

// Call once, after the last Add: a later part would land to the right of Help. Close and Help are
// null until then, so connect them afterwards.
void PlotTopBar::Finish() {
  Close = new QPushButton(T(364), Row);
  Close->setObjectName("BitBtn1");
  Help = new QPushButton(T(363), Row);
  Help->setObjectName("BitBtn2");
  row_->addStretch(1);
  row_->addWidget(Close);
  row_->addWidget(Help);
  Column->addWidget(Row);
}

QToolButton* PlotToolButton(QWidget* parent, const char* name, int hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  if (hint > 0) b->setToolTip(T(hint));
  b->setAutoRaise(true);
  return b;
}

}  // namespace quorv
