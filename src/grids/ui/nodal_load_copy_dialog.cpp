/*
 * Builds a small form whose input widgets write straight into the copy model, so the model holds
 * the source node and the target list by the time the copy button is clicked. A click runs the
 * model's copy, redraws the opening window if that succeeded, and shows the case text again.
 * Closing deletes the dialog, and its destructor clears the shared pointer to it.
 */
#include "grids/ui/nodal_load_copy_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TKopieerKnoopBelastingen> KopieerKnoopBelastingen;

namespace {

QLabel* Panel(QWidget* parent, const QString& text, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Raised);
  return l;
}

}  // namespace

TKopieerKnoopBelastingen::TKopieerKnoopBelastingen(const Job& job, UserInterface& ui,
                                                   NodalLoadCopyOwner& owner,
                                                   std::function<void()> refresh, QWidget* parent)
    : QDialog(parent), model_(job, ui, owner), refresh_(std::move(refresh)) {
  setObjectName("KopieerKnoopBelastingen");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(4478));
  auto* source = new QComboBox(this);
  source->setObjectName("ComboBox1");
  source->setEditable(true);
  for (const std::string& item : model_.SourceItems()) source->addItem(QString::fromStdString(item));
  source->setCurrentText(QStringLiteral("1"));
  // A pick from the list arrives through this signal; typed text arrives through the line edit's
  // editingFinished below, on Return or on losing the focus.
  connect(source, &QComboBox::textActivated, this,
          [this](const QString& t) { model_.SourceChanged(t.toStdString()); });
  connect(source->lineEdit(), &QLineEdit::editingFinished, this,
          [this, source] { model_.SourceChanged(source->currentText().toStdString()); });
  auto* targets = new QLineEdit(this);
  targets->setObjectName("Edit2");
  // The filtered text goes to the model and back into the field, so both hold the same list.
  // textEdited fires for the user's typing only, so the setText here does not call this again.
  connect(targets, &QLineEdit::textEdited, this, [this, targets](const QString& t) {
    std::string s = t.toStdString();
    FilterRangeChars(s);
    model_.targets = s;
    targets->setText(QString::fromStdString(s));
  });
  casePanel_ = Panel(this, QString(), "Panel3");
  auto* copy = new QPushButton(TextQ(4473), this);
  copy->setObjectName("BitBtn1");
  connect(copy, &QPushButton::clicked, this, [this] {
    // The opening window is redrawn only when Copy reports success and a refresh function was
    // given.
    if (model_.Copy() && refresh_) refresh_();
    ShowCase();
  });
  auto* close = new QPushButton(TextQ(364), this);
  close->setObjectName("BitBtn2");
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* grid = new QGridLayout(this);
  grid->addWidget(casePanel_, 0, 0, 1, 2);
  grid->addWidget(Panel(this, TextQ(4477), "Panel1"), 1, 0, 1, 2);
  grid->addWidget(new QLabel(TextQ(4479), this), 2, 0);
  grid->addWidget(source, 2, 1);
  grid->addWidget(Panel(this, TextQ(4480), "Panel2"), 3, 0, 1, 2);
  grid->addWidget(targets, 4, 0, 1, 2);
  grid->addWidget(new QLabel(TextQ(4127), this), 5, 0, 1, 2);
  grid->addWidget(new QLabel(TextQ(4481), this), 6, 0);
  grid->addWidget(new QLabel(QString::number(job.NodeCount), this), 6, 1);
  grid->addWidget(copy, 7, 0);
  grid->addWidget(close, 7, 1);
  // Needs casePanel_, so it can run only after the panel has been created above.
  ShowCase();
}

TKopieerKnoopBelastingen::~TKopieerKnoopBelastingen() {
  // Clears the pointer only when it names this dialog, so that destroying one dialog does not lose
  // another that has been stored since.
  if (KopieerKnoopBelastingen == this) KopieerKnoopBelastingen = nullptr;
}

void TKopieerKnoopBelastingen::ShowCase() {
  casePanel_->setText(QString::fromStdString(model_.CaseText()));
}

}  // namespace quorv
