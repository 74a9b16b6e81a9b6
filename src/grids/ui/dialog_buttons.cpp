/*
 * Creates the closing buttons of an input window and arranges them under its content. A window
 * calls MakeOkCancelHelp, hands the resulting row to LayOutBesideOver, and attaches its help page
 * with BindHelp. The row has no owner until it is placed in a layout.
 */
#include "grids/ui/dialog_buttons.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "grids/ui/input_window.h"
#include "model/help_service.h"

namespace quorv {

namespace {

QPushButton* NamedButton(QWidget* window, const QString& text, const char* name,
                         std::function<void()> click) {
  auto* button = new QPushButton(text, window);
  button->setObjectName(QString::fromLatin1(name));
  // An empty function leaves the button unconnected, as for Help, whose click BindHelp connects
  // later.
  if (click) QObject::connect(button, &QPushButton::clicked, window, std::move(click));
  return button;
}

QVBoxLayout* Stack(QWidget* window, QHBoxLayout* top, QLayout* side, QLayout* buttons) {
  top->addLayout(side);
  // This becomes the layout of `window`, which must not have one yet.
  auto* all = new QVBoxLayout(window);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  return all;
}

}  // namespace

OkCancelHelp MakeOkCancelHelp(QWidget* window, std::function<void()> ok,
                              std::function<void()> cancel, OkCancelHelpNames names,
                              bool helpEnabled) {
  OkCancelHelp b;
  b.ok = NamedButton(window, QStringLiteral("&OK"), names.ok, std::move(ok));
  b.cancel = NamedButton(window, TextQ(383), names.cancel, std::move(cancel));
  b.help = NamedButton(window, TextQ(363), names.help, {});
  b.help->setEnabled(helpEnabled);
  b.row = new QHBoxLayout;
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  b.row->addWidget(b.help);
  b.row->addStretch();
  return b;
}

// Call it once per button: each call adds a connection, so after a second one a click would ask
// for help twice.
void BindHelp(QAbstractButton* help, HelpTopic topic) {
  if (help == nullptr) return;
  help->setProperty("helpContext", HelpContextNumber(topic));
  help->setEnabled(true);
  QObject::connect(help, &QAbstractButton::clicked, help, [topic] { ShowHelp(topic); });
}

void BindHelpContext(QAbstractButton* help, int contextNumber) {
  // 0 stands for no help and is refused even if HelpTopicOf finds a topic for it.
  if (const auto topic = HelpTopicOf(contextNumber); topic && contextNumber != 0)
    BindHelp(help, *topic);
}

QVBoxLayout* LayOutBesideOver(QWidget* window, QWidget* main, QLayout* side, QLayout* buttons) {
  auto* top = new QHBoxLayout;
  // The stretch of 1 gives the spare width to `main` rather than to the side column.
  top->addWidget(main, 1);
  return Stack(window, top, side, buttons);
}

QVBoxLayout* LayOutBesideOver(QWidget* window, QLayout* main, QLayout* side, QLayout* buttons) {
  auto* top = new QHBoxLayout;
  top->addLayout(main, 1);
  return Stack(window, top, side, buttons);
}

QHBoxLayout* RowAtRight(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* w : widgets) row->addWidget(w);
  return row;
}

}  // namespace quorv
