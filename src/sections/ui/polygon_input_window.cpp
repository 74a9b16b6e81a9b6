/*
 * Edits a polygon outline, its holes and a description on three tab pages, over a
 * PolygonSectionInput model. Most controls run one cycle: TakeTexts copies the text boxes into the
 * model, a model step runs, and ShowModel writes the result back. The grid views work on the
 * model's own grids, so they just need a refresh. FormActivate sets most captions and fills the
 * widgets, so it has to run before the window is used. OK ends through onStored and a close, while
 * Plot passes the window to onPlot and leaves it open.
 */
#include "sections/ui/polygon_input_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "grids/ui/input_grid_view.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/range_lists.h"
#include "model/user_interface.h"

namespace quorv {

// Turns null by itself once the closed window has been deleted.
QPointer<TDoorsnedeInvoer> DoorsnedeInvoer;

namespace {

// Builds a count box with its two arrow buttons and hands the new widgets back through the
// reference parameters. They are children of the returned row, which deletes them with itself.
QWidget* CountRow(QWidget* parent, QLabel*& label, QLineEdit*& edit, QToolButton*& up,
                  QToolButton*& down) {
  auto* row = new QWidget(parent);
  auto* l = new QHBoxLayout(row);
  l->setContentsMargins(0, 0, 0, 0);
  label = new QLabel(row);
  edit = new QLineEdit(row);
  // Three characters limit a typed count to 999; a range check is left to the model.
  edit->setMaxLength(3);
  edit->setFixedWidth(60);
  up = new QToolButton(row);
  up->setArrowType(Qt::UpArrow);
  down = new QToolButton(row);
  down->setArrowType(Qt::DownArrow);
  l->addWidget(label);
  l->addWidget(edit);
  l->addWidget(up);
  l->addWidget(down);
  l->addStretch(1);
  return row;
}

}  // namespace

TDoorsnedeInvoer::TDoorsnedeInvoer(Job& job, PolygonSection& section, UserInterface& ui,
                                   bool& loadOnActivate, QWidget* parent)
    : QWidget(parent), ui_(ui), model_(section, job, loadOnActivate) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TDoorsnedeInvoer");
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  layout->addWidget(PageControl, 1);

  // Page 1: the outline.
  auto* page1 = new QWidget;
  auto* p1 = new QVBoxLayout(page1);
  p1->addWidget(CountRow(page1, Label2, MaskEdit1, SpinUp1, SpinDown1));
  StringGrid1 = new InputGridView(model_.Outline, page1);
  p1->addWidget(StringGrid1, 1);
  auto* undo1 = new QHBoxLayout;
  UndoButton = new QPushButton(page1);
  RedoButton = new QPushButton(page1);
  BitBtn5 = new QPushButton(page1);
  undo1->addWidget(UndoButton);
  undo1->addWidget(RedoButton);
  undo1->addStretch(1);
  undo1->addWidget(BitBtn5);
  p1->addLayout(undo1);
  PageControl->addTab(page1, QString());

  // Page 2: the holes.
  auto* page2 = new QWidget;
  auto* p2 = new QVBoxLayout(page2);
  auto* holeRow = new QHBoxLayout;
  Label4 = new QLabel(page2);
  ComboBox1 = new QComboBox(page2);
  ComboBox1->setEditable(true);
  // Holes are numbered from 1 and added in order, so hole h sits at index h - 1, which ShowModel
  // relies on.
  for (int h = 1; h <= PolygonMaxHoles; ++h) ComboBox1->addItem(Q(PolygonSectionInput::HoleBoxItem(h)));
  Label3 = new QLabel(page2);
  Label5 = new QLabel(page2);
  holeRow->addWidget(Label4);
  holeRow->addWidget(ComboBox1);
  holeRow->addSpacing(20);
  holeRow->addWidget(Label3);
  holeRow->addWidget(Label5);
  holeRow->addStretch(1);
  p2->addLayout(holeRow);
  p2->addWidget(CountRow(page2, Label1, MaskEdit2, SpinUp2, SpinDown2));
  StringGrid2 = new InputGridView(model_.Hole, page2);
  p2->addWidget(StringGrid2, 1);
  auto* undo2 = new QHBoxLayout;
  UndoButton2 = new QPushButton(page2);
  RedoButton2 = new QPushButton(page2);
  BitBtn6 = new QPushButton(page2);
  undo2->addWidget(UndoButton2);
  undo2->addWidget(RedoButton2);
  undo2->addStretch(1);
  undo2->addWidget(BitBtn6);
  p2->addLayout(undo2);
  PageControl->addTab(page2, QString());

  // Page 3: the description.
  auto* page3 = new QWidget;
  auto* p3 = new QVBoxLayout(page3);
  Label6 = new QLabel(page3);
  Memo1 = new QPlainTextEdit(page3);
  BitBtn7 = new QPushButton(page3);
  p3->addWidget(Label6);
  p3->addWidget(Memo1, 1);
  auto* help3 = new QHBoxLayout;
  help3->addStretch(1);
  help3->addWidget(BitBtn7);
  p3->addLayout(help3);
  PageControl->addTab(page3, QString());

  auto* bottom = new QHBoxLayout;
  BitBtn1 = new QPushButton(this);
  BitBtn2 = new QPushButton(this);
  BitBtn3 = new QPushButton(this);
  BitBtn4 = new QPushButton(this);
  bottom->addWidget(BitBtn1);
  bottom->addWidget(BitBtn2);
  bottom->addWidget(BitBtn3);
  bottom->addStretch(1);
  bottom->addWidget(BitBtn4);
  layout->addLayout(bottom);

  UndoButton->setToolTip(T(4349) + " (cltr-Z)");
  RedoButton->setToolTip(T(4348) + " (cltr-Y)");
  UndoButton2->setToolTip(UndoButton->toolTip());
  RedoButton2->setToolTip(RedoButton->toolTip());
  UndoButton->setText(T(4349));
  RedoButton->setText(T(4348));
  UndoButton2->setText(T(4349));
  RedoButton2->setText(T(4348));
  BitBtn1->setText("OK");
  BitBtn4->setText("&Plot");

  // Wraps a model step in the take, step, show cycle. Taking the texts first matters: a count
  // typed but not yet committed reaches the model before, say, a spin step works on it. Signals
  // raised while ShowModel fills the widgets are dropped, as they would otherwise start a second
  // cycle in the middle of the first.
  const auto run = [this](auto step) {
    return [this, step] {
      if (showing_) return;
      TakeTexts();
      step();
      ShowModel();
    };
  };
  connect(MaskEdit1, &QLineEdit::editingFinished, this, run([this] { model_.OutlineCountExit(); }));
  connect(MaskEdit2, &QLineEdit::editingFinished, this, run([this] { model_.HoleCountExit(); }));
  // Filters the count boxes while the user types. textEdited is not raised by setText, so the
  // correction does not call itself, and writing just on a difference keeps the cursor in place
  // for valid input.
  for (QLineEdit* e : {MaskEdit1, MaskEdit2})
    connect(e, &QLineEdit::textEdited, this, [e](const QString& text) {
      std::string s = text.toStdString();
      FilterIntegerChars(s);
      if (Q(s) != text) e->setText(Q(s));
    });
  connect(SpinUp1, &QToolButton::clicked, this, run([this] { model_.SpinOutline(1); }));
  connect(SpinDown1, &QToolButton::clicked, this, run([this] { model_.SpinOutline(-1); }));
  connect(SpinUp2, &QToolButton::clicked, this, run([this] { model_.SpinHole(1); }));
  connect(SpinDown2, &QToolButton::clicked, this, run([this] { model_.SpinHole(-1); }));
  // activated covers a choice from the list and editingFinished a typed hole number; both end in
  // the same model step.
  connect(ComboBox1, &QComboBox::activated, this, run([this] { model_.HoleBoxChange(); }));
  connect(ComboBox1->lineEdit(), &QLineEdit::editingFinished, this,
          run([this] { model_.HoleBoxChange(); }));
  // Kept as named closures because the buttons and the grids' undo and redo keys share them.
  const auto undoOutline = run([this] { model_.UndoOutline(); });
  const auto redoOutline = run([this] { model_.RedoOutline(); });
  const auto undoHole = run([this] { model_.UndoHole(); });
  const auto redoHole = run([this] { model_.RedoHole(); });
  connect(UndoButton, &QPushButton::clicked, this, undoOutline);
  connect(RedoButton, &QPushButton::clicked, this, redoOutline);
  connect(UndoButton2, &QPushButton::clicked, this, undoHole);
  connect(RedoButton2, &QPushButton::clicked, this, redoHole);
  StringGrid1->onUndoKey = undoOutline;
  StringGrid1->onRedoKey = redoOutline;
  StringGrid2->onUndoKey = undoHole;
  StringGrid2->onRedoKey = redoHole;
  // An edit in a grid can change what may be undone. Just the buttons are updated here, since a
  // full ShowModel would rewrite the text boxes and refresh both grids during typing.
  for (InputGrid* g : {&model_.Outline, &model_.Hole})
    g->onSetEditText = [this](std::int32_t, std::int32_t, const std::string&) { UpdateUndoButtons(); };
  connect(BitBtn1, &QPushButton::clicked, this, [this] { AcceptPolygon(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { PlotPolygon(); });
  connect(BitBtn5, &QPushButton::clicked, this, [] { ShowHelpContext(502); });
  connect(BitBtn6, &QPushButton::clicked, this, [] { ShowHelpContext(5030); });
  connect(BitBtn7, &QPushButton::clicked, this, [] { ShowHelpContext(5035); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { ShowHelpContext(5070); });
  resize(560, 640);
}

TDoorsnedeInvoer::~TDoorsnedeInvoer() = default;

// Copies the text boxes, the hole box and the description into the model as plain text; the grids
// need no copying.
void TDoorsnedeInvoer::TakeTexts() {
  model_.OutlineCount = MaskEdit1->text().toStdString();
  model_.HoleCount = MaskEdit2->text().toStdString();
  model_.HoleBox = ComboBox1->currentText().toStdString();
  model_.Description.clear();
  const QStringList lines = Memo1->toPlainText().split('\n');
  for (const QString& l : lines) model_.Description.push_back(l.toStdString());
  // Splitting an empty text gives one empty line, so that case is turned back into an empty
  // description. A text of one line break gives two empty lines and is kept.
  if (model_.Description.size() == 1 && model_.Description[0].empty()) model_.Description.clear();
}

// Outline and hole grids have separate undo histories, so each pair of buttons is set from its own
// grid.
void TDoorsnedeInvoer::UpdateUndoButtons() {
  UndoButton->setEnabled(model_.Outline.Undo().CanUndo());
  RedoButton->setEnabled(model_.Outline.Undo().CanRedo());
  UndoButton2->setEnabled(model_.Hole.Undo().CanUndo());
  RedoButton2->setEnabled(model_.Hole.Undo().CanRedo());
}

// Writes the model back to the widgets. showing_ is set throughout, so the wrapped steps ignore
// signals that these changes raise.
void TDoorsnedeInvoer::ShowModel() {
  showing_ = true;
  MaskEdit1->setText(Q(model_.OutlineCount));
  MaskEdit2->setText(Q(model_.HoleCount));
  // Turns the hole number into a list index, so hole 3 selects index 2. Selecting an item also
  // replaces the edit text, which is why the model's own text is set after it.
  ComboBox1->setCurrentIndex(model_.CurrentHoleNo - 1);
  ComboBox1->setEditText(Q(model_.HoleBox));
  Label5->setText(Q(std::to_string(model_.CurrentHoleNo)));
  QStringList lines;
  for (const std::string& l : model_.Description) lines << Q(l);
  // setPlainText resets the cursor and the memo's undo history, so an unchanged description is
  // left alone.
  if (Memo1->toPlainText() != lines.join('\n')) Memo1->setPlainText(lines.join('\n'));
  StringGrid1->RefreshAll();
  StringGrid2->RefreshAll();
  UpdateUndoButtons();
  showing_ = false;
}

void TDoorsnedeInvoer::FormActivate() {
  PageControl->setTabText(0, T(3741));
  Label2->setText(T(3742));
  BitBtn5->setText(T(363));
  PageControl->setTabText(1, T(3743));
  Label4->setText(T(3744) + ":");
  BitBtn6->setText(T(363));
  BitBtn7->setText(T(363));
  BitBtn3->setText(T(363));
  Label1->setText(T(3742));
  Label3->setText(T(3744));
  PageControl->setTabText(2, T(3745));
  Label6->setText(T(3746));
  BitBtn2->setText(T(383));
  setWindowTitle(T(3747));
  // The window can be activated again with unsaved typing in its boxes. Taking the texts first
  // keeps that typing in the model, since ShowModel below overwrites the widgets.
  if (!showing_) TakeTexts();
  model_.FormActivate();
  ShowModel();
}

void TDoorsnedeInvoer::AcceptPolygon() {
  TakeTexts();
  // When the model refuses the input, the window stays open with the user's entries and onStored
  // is not called.
  if (!model_.Ok(ui_)) return;
  // Runs before the close, while the window is still there; the callback is optional.
  if (onStored) onStored();
  close();
}

// Takes the typed texts but does not call the model's Ok, so a polygon can be plotted before it is
// accepted. The graphic window reads the grids itself when it is activated with this window's
// model.
void TDoorsnedeInvoer::PlotPolygon() {
  TakeTexts();
  if (onPlot) onPlot(this);
}

}  // namespace quorv
