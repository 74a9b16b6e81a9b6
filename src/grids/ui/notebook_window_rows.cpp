/*
 * Makes the buttons that surround a notebook and stacks the notebook above them. The buttons are
 * created first and handed over in a struct, so a window can put its own help button in before the
 * layout is built.
 */
#include "grids/ui/notebook_window_rows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "model/localized_texts.h"

namespace quorv {

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name, bool enabled) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setEnabled(enabled);
  return b;
}

OkCancelButtons AddOkCancelButtons(QWidget* window, const std::function<void()>& ok,
                                   const std::function<void()>& cancel) {
  OkCancelButtons b;
  b.ok = NamedButton(window, QStringLiteral("&OK"), "BitBtn1", true);
  // With the window as context, Qt drops the connection when the window is destroyed.
  QObject::connect(b.ok, &QPushButton::clicked, window, ok);
  b.cancel = NamedButton(window, QString::fromStdString(Text(383)), "BitBtn2", true);
  QObject::connect(b.cancel, &QPushButton::clicked, window, cancel);
  return b;
}

void LayOutNotebookWindow(QWidget* window, QTabWidget* notebook, const OkCancelButtons& buttons,
                          QLabel* status) {
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(buttons.ok);
  bottom->addWidget(buttons.cancel);
  // AddOkCancelButtons leaves help null, so the row has this button only when the window has set
  // it.
  if (buttons.help != nullptr) bottom->addWidget(buttons.help);
  bottom->addStretch();
  bottom->addWidget(status);
  auto* all = new QVBoxLayout(window);
  all->setContentsMargins(4, 4, 4, 4);
  // Stretch 1 gives the notebook the spare height.
  all->addWidget(notebook, 1);
  all->addLayout(bottom);
}

}  // namespace quorv
