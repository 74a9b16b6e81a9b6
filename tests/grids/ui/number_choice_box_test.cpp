// The remove and insert boxes of the list windows: one action per choice.
#include "grids/ui/number_choice_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorv::number_choice_box_test {
namespace {

void ChoiceBoxType(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->textEdited(text);
}

// The box in a window of its own, beside the control the focus leaves it for.
struct ChoiceWindow {
  ChoiceWindow() {
    auto* row = new QHBoxLayout(&window);
    row->addWidget(combo);
    row->addWidget(next);
    window.show();
    QApplication::setActiveWindow(&window);
  }
  QWidget window;
  QComboBox* combo = new QComboBox(&window);
  QLineEdit* next = new QLineEdit(&window);
};

// Into the box and out of it for the control beside it (Tab).
void ChoiceBoxLeave(QLineEdit* edit) {
  QWidget* box = edit->parentWidget();
  box->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  edit->window()->findChild<QLineEdit*>(QStringLiteral("next"))->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
}

void ChoiceBoxReturn(QLineEdit* edit) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(edit, &press);
}

TEST(NumberChoiceBox, ActsOncePerChoice) {
  struct Case {
    const char* name;
    std::function<void(QLineEdit*)> user;
    QStringList acted;
  };
  const Case cases[] = {
      {"typed, then Return",
       [](QLineEdit* e) {
         ChoiceBoxType(e, "3");
         ChoiceBoxReturn(e);
       },
       {"3"}},
      {"typed, then left",
       [](QLineEdit* e) {
         ChoiceBoxType(e, "4");
         ChoiceBoxLeave(e);
       },
       {"4"}},
      {"letters dropped",
       [](QLineEdit* e) {
         ChoiceBoxType(e, "5x");
         ChoiceBoxReturn(e);
       },
       {"5"}},
      {"left without typing", [](QLineEdit* e) { ChoiceBoxLeave(e); }, {}},
      {"left twice",
       [](QLineEdit* e) {
         ChoiceBoxType(e, "2");
         ChoiceBoxLeave(e);
         ChoiceBoxLeave(e);
       },
       {"2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChoiceWindow w;
    w.next->setObjectName(QStringLiteral("next"));
    QStringList acted;
    new NumberChoiceBox(w.combo, [&acted](const QString& t) { acted << t; });
    c.user(w.combo->lineEdit());
    EXPECT_EQ(acted, c.acted);
  }
}

// An action that moves the focus (a message box) while the user's text is
// still pending is no second choice.
TEST(NumberChoiceBox, LeavingWhileItsActionRunsIsNoNewChoice) {
  ChoiceWindow w;
  w.next->setObjectName(QStringLiteral("next"));
  QComboBox& combo = *w.combo;
  int acts = 0;
  new NumberChoiceBox(&combo, [&combo, &acts](const QString&) {
    ++acts;
    ChoiceBoxType(combo.lineEdit(), "7");
    ChoiceBoxLeave(combo.lineEdit());
  });
  ChoiceBoxType(combo.lineEdit(), "6");
  ChoiceBoxReturn(combo.lineEdit());
  EXPECT_EQ(acts, 1);
}

}  // namespace
}  // namespace quorv::number_choice_box_test
