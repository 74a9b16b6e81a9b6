/*
 * Lets the user tick beams, give each a number of places and describe a system of loads, and has
 * load cases generated from them. The widgets pass each input to MobileLoadWindowModel and are
 * filled again from it, while filling_ keeps handlers from taking the program's own filling for
 * user input. The model reaches the plot, geometry and 3D windows through callbacks gathered in
 * MobileLoadNeighbours. InstallMobileLoadWindow sets the opener, OpenMobileLoadWindow replaces a
 * window that is still open, and closing asks the model's RequestClose.
 */
#include "loadcases/ui/mobile_load_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "grids/ui/check_mark_delegate.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/window_frame.h"
#include "host/input_window_host.h"
#include "host/view3d_link.h"
#include "host/window_host.h"
#include "loads2d/load_window_services.h"
#include "model/help_service.h"
#include "model/job.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "model/qt_text.h"
#include "model/range_lists.h"

namespace quorv {

QPointer<TQv2MobieleLast> Qv2MobieleLast;

namespace {

// Columns of the beam table: the tick, which is toggled by a click, and the number of places,
// which is typed.
constexpr int CheckColumn = 3;
constexpr int PlacesColumn = 4;
const QColor Silver(192, 192, 192);

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// Bold red points at the button to press next: first the generate button, and after a successful
// run the close button. Unmarked means plain black, so the bold goes too.
void SetFontMark(QPushButton* b, bool marked) {
  QFont f = b->font();
  f.setBold(marked);
  b->setFont(f);
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, marked ? QColor(Qt::red) : QColor(Qt::black));
  b->setPalette(p);
}

// The table at least as wide as its columns, so that no heading is cut off
// in any language: the window's fixed border takes what its contents ask.
void WidenToColumns(QTableWidget* table, int least) {
  // The scroll bar is counted even when it is hidden, so that it covers no column once it appears.
  // With a frame of 1, a bar of 15 and columns of 360 together, the width is 2 + 15 + 360 = 377;
  // with least at 470 the table then gets 470.
  int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  table->setMinimumWidth(std::max(least, width));
}

// The program's neighbours of the window: the load plot window, the 2D
// geometry window and the 3D window.
MobileLoadNeighbours ProgramNeighbours(const MobileLoadWindowContext& c, MobileLoadChooserHooks hooks) {
  MobileLoadNeighbours n;
  n.chooser = std::move(hooks);
  const bool is3D = c.job.Is3D();
  // Tells the model whether the plot is really gone: the result is false when the plot window is
  // still open after being asked to close.
  n.closeLoadPlotWindow = [] {
    LoadPlotWindow& plot = ProgramLoadPlotWindow();
    if (plot.IsOpen()) plot.Close();
    return !plot.IsOpen();
  };
  // Which window counts as the plot depends on the job: the 3D window for a 3D job, the load plot
  // window for the others. The kind of job is read once, when the callbacks are made.
  n.closePlotWindow = [is3D] {
    if (is3D) {
      if (View3D().IsOpen()) View3D().Close();
    } else if (ProgramLoadPlotWindow().IsOpen()) {
      ProgramLoadPlotWindow().Close();
    }
  };
  n.close3DWindow = [] {
    if (View3D().IsOpen()) View3D().Close();
  };
  // Copied out of the context, because the callbacks run long after the reference c has ended. It
  // can be null when there is no main window, so each use tests it.
  WindowHost* host = c.host;
  n.closeGeometryWindow = [host] {
    if (host && host->InputHost().GeometryWindowOpen()) host->InputHost().CloseGeometryWindow();
  };
  ProgramState* state = &c.state;
  // Beams are numbered from 1 here while the 3D window counts from 0, so beam 1 is passed on as 0.
  // In 2D the geometry window reads the number from the display state instead.
  n.markBeam = [host, state, is3D](int beam) {
    if (is3D) {
      if (View3D().IsOpen()) View3D().RepaintMarkBeam(beam - 1);
      return;
    }
    if (!host || !host->InputHost().GeometryWindowOpen()) return;
    state->Display.MarkedBeamNo = beam;
    // On just around this one repaint call and off again after it; MarkedBeamNo keeps its value.
    state->Display.MarkBeamOn = true;
    host->InputHost().RepaintGeometryWindow();
    state->Display.MarkBeamOn = false;
  };
  n.setViewDirection = [](int item) {
    if (View3D().IsOpen()) View3D().SetDirectionGroup(item);
  };
  return n;
}

}  // namespace

// Builds all controls first, then connects them, and lets the model set itself up last, because
// the closing Refresh writes to nearly every control. The owner is not made the Qt parent; its
// destroyed signal ties the two together instead.
TQv2MobieleLast::TQv2MobieleLast(const MobileLoadWindowContext& c, MobileLoadChooserHooks hooks,
                                 QWidget* owner)
    : QWidget(nullptr), c_(c) {
  setObjectName("Qv2MobieleLast");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(T(4045));
  MobileLoadNeighbours n = ProgramNeighbours(c, std::move(hooks));
  // Has to be added before n is moved into the model; after the move, a change to n would no
  // longer reach it.
  n.closeWindow = [this] { CloseFrame(); };
  model_ = std::make_unique<MobileLoadWindowModel>(c.job, c.state, c.ui, std::move(n));
  const bool is3D = c.job.Is3D();

  // ---- Left: the beams ------------------------------------------------------------------
  auto* left = new QVBoxLayout;
  left->addWidget(NamedLabel(this, "Label5", T(4060)));
  beamGrid_.SetColumnFilter(PlacesColumn, DigitChars);
  beamGrid_.SetTabStop(CheckColumn, false);
  beams_ = new InputGridView(beamGrid_, this);
  beams_->setObjectName("StringGrid1");
  // The tick is not kept in the grid: the delegate asks the model at each painting. Two heading
  // rows stand on top, so table row 2 is beam 1 and row 5 is beam 4.
  beams_->setItemDelegateForColumn(CheckColumn, new CheckMarkDelegate(beams_, 2, [this](int row) {
    return model_->BeamChecked(row - 1);
  }));
  beams_->setMinimumHeight(300);
  left->addWidget(beams_);
  auto* counts = new QGridLayout;
  counts->addWidget(new QLabel(T(1097), this), 0, 0);
  beamCount_ = NamedLabel(this, "Label1", {});
  counts->addWidget(beamCount_, 0, 1);
  counts->addWidget(new QLabel(T(4062), this), 1, 0);
  caseTotal_ = NamedLabel(this, "Label3", {});
  counts->addWidget(caseTotal_, 1, 1);
  counts->setColumnStretch(2, 1);
  left->addLayout(counts);
  along_ = new QCheckBox(T(4063), this);
  along_->setObjectName("CheckBox1");
  left->addWidget(along_);
  generate_ = NamedButton(this, "BitBtn1", T(4075));
  generate_->setDefault(true);
  SetFontMark(generate_, true);
  left->addWidget(generate_, 0, Qt::AlignLeft);

  // ---- Right: the load system ------------------------------------------------------------
  auto* right = new QVBoxLayout;
  right->addWidget(NamedLabel(this, "Label6", T(4061)));
  for (int col = 1; col < MobileLoadWindowModel::LoadColumns; ++col)
    loadGrid_.SetColumnFilter(col, RealNumberChars);
  loads_ = new InputGridView(loadGrid_, this);
  loads_->setObjectName("StringGrid2");
  loads_->setMinimumHeight(250);
  right->addWidget(loads_);
  auto* countRow = new QHBoxLayout;
  arrowRight_ = NamedLabel(this, "Label11", "---->");
  arrowLeft_ = NamedLabel(this, "Label12", "<----");
  // A label paints its palette's Window colour only with this set; without it the blinking would
  // not be seen.
  arrowRight_->setAutoFillBackground(true);
  arrowLeft_->setAutoFillBackground(true);
  count_ = new QLineEdit(this);
  count_->setObjectName("MaskEdit3");
  count_->setMaximumWidth(50);
  auto* spinUp = new QToolButton(this);
  spinUp->setObjectName("SpinButton2Up");
  spinUp->setArrowType(Qt::UpArrow);
  auto* spinDown = new QToolButton(this);
  spinDown->setObjectName("SpinButton2Down");
  spinDown->setArrowType(Qt::DownArrow);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(spinUp);
  spin->addWidget(spinDown);
  auto* countText = new QVBoxLayout;
  countText->addWidget(new QLabel(T(1170), this));
  countText->addWidget(new QLabel(T(4064), this));
  countRow->addLayout(countText);
  countRow->addWidget(arrowRight_);
  countRow->addWidget(count_);
  countRow->addLayout(spin);
  countRow->addWidget(arrowLeft_);
  countRow->addStretch();
  right->addLayout(countRow);

  anglePanel_ = new QWidget(this);
  anglePanel_->setObjectName("Panel1");
  auto* angleBox = new QGridLayout(anglePanel_);
  angleBox->addWidget(new QLabel(T(4067), anglePanel_), 0, 0);
  angle_ = new QLineEdit(anglePanel_);
  angle_->setObjectName("MaskEdit1");
  angle_->setMaximumWidth(90);
  angleBox->addWidget(angle_, 0, 1);
  angleBox->addWidget(new QLabel(T(4065), anglePanel_), 1, 0, 1, 2);
  directionPanel_ = new QWidget(this);
  directionPanel_->setObjectName("Panel2");
  auto* directionBox = new QVBoxLayout(directionPanel_);
  auto* group = new QGroupBox(T(4074), directionPanel_);
  group->setObjectName("RadioGroup1");
  auto* groupBox = new QVBoxLayout(group);
  for (int i = 0; i < 3; ++i) {
    directions_[i] = new QRadioButton(T(370 + i), group);
    directions_[i]->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    groupBox->addWidget(directions_[i]);
    // Choosing another button sends toggled twice, once for the one going off and once for the one
    // going on; only the latter counts. A change made by Refresh is kept from the model by
    // filling_.
    connect(directions_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on && !filling_) model_->SetDirectionItem(i);
    });
  }
  directionBox->addWidget(group);
  right->addWidget(anglePanel_);
  right->addWidget(directionPanel_);
  // Both panels are always built and just one is shown, the angle in 2D and the direction in 3D.
  // Refresh can therefore fill both without asking which job it has.
  anglePanel_->setVisible(!is3D);
  directionPanel_->setVisible(is3D);

  close_ = NamedButton(this, "BitBtn4", T(364));
  auto* cancel = NamedButton(this, "BitBtn2", T(383));
  cancel->setToolTip(T(4077));
  auto* help = NamedButton(this, "BitBtn3", T(363));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(close_);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  buttons->addStretch();
  right->addStretch();
  right->addLayout(buttons);

  auto* all = new QHBoxLayout(this);
  all->addLayout(left, 3);
  all->addLayout(right, 2);
  // A fixed border: the window keeps the size its contents ask for.
  all->setSizeConstraint(QLayout::SetFixedSize);

  // ---- Behaviour -------------------------------------------------------------------------
  connect(beams_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    // The whole table is filled again, since a tick also changes the colour of the places cell and
    // can change the total of cases.
    if (col == CheckColumn && row >= 2) {
      model_->ToggleBeam(row - 1);
      FillBeamTable();
    }
  });
  // Filling can move the selection as well, and that must not reach the model as a choice of the
  // user. Returning true lets the selection go ahead.
  beamGrid_.onSelectCell = [this](int, int row) {
    if (!filling_) model_->SelectBeamRow(row);
    return true;
  };
  // The places of a beam that is not checked are not taken: the cell shows
  // the model's number again.
  beamGrid_.onSetEditText = [this](int col, int row, const std::string& text) {
    if (col != PlacesColumn) return;
    model_->SetPlacesText(row - 1, text);
    const std::string shown = model_->BeamCell(PlacesColumn, row);
    // A text the model took as typed leaves the cell alone; the cell is overwritten only when the
    // model kept something else.
    if (shown != text) beamGrid_.SetCell(PlacesColumn, row, shown);
    caseTotal_->setText(Q(model_->CaseTotalText()));
  };
  // Each edit is finished off with LoadTableExit at once, as no separate event for leaving this
  // table is connected.
  loadGrid_.onSetEditText = [this](int col, int row, const std::string& text) {
    model_->SetLoadCell(col, row, text);
    model_->LoadTableExit();
  };
  // textEdited is sent for typing and not for setText, so writing the model's version back does
  // not call this handler again. The angle box below relies on the same.
  connect(count_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_->SetCountText(text.toStdString());
    count_->setText(Q(model_->CountText()));
  });
  // Sent on Return and when the box loses the focus. The count is settled only then, and the full
  // refresh brings the load table in line with it.
  connect(count_, &QLineEdit::editingFinished, this, [this] {
    model_->CountExit();
    Refresh();
  });
  connect(spinUp, &QToolButton::clicked, this, [this] {
    model_->SpinUp();
    Refresh();
  });
  connect(spinDown, &QToolButton::clicked, this, [this] {
    model_->SpinDown();
    Refresh();
  });
  connect(along_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) model_->SetAlongConnected(on);
  });
  connect(angle_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_->SetAngleText(text.toStdString());
    angle_->setText(Q(model_->AngleText()));
  });
  connect(generate_, &QPushButton::clicked, this, [this] {
    // When nothing was generated the marks stay where they are, so the generate button remains the
    // one to press.
    if (!model_->Generate()) return;
    caseTotal_->setText(Q(model_->CaseTotalText()));
    SetFontMark(close_, true);
    SetFontMark(generate_, false);
    // SetFontMark has just taken the bold away along with the red; it is put back, so the button
    // ends up bold and black.
    QFont f = generate_->font();
    f.setBold(true);
    generate_->setFont(f);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { model_->Cancel(); });
  connect(close_, &QPushButton::clicked, this, [this] { model_->CloseButton(); });
  connect(help, &QPushButton::clicked, this, [this] {
    ShowHelp(model_->Is3D() ? HelpTopic::MobileLoads3D : HelpTopic::MobileLoads2D);
  });
  timer_ = new QTimer(this);
  // Only the first wait lasts a second; Blink then shortens it to 250 ms, so the arrows change at
  // 1.0, 1.25, 1.5 seconds and so on.
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] { Blink(); });
  timer_->start();
  if (owner) {
    // The chooser owns the window: it goes when the chooser goes.
    connect(owner, &QObject::destroyed, this, [this] {
      // Inside a frame the frame is deleted and takes the window with it. deleteLater sends no
      // close event, so the model's RequestClose is not asked. As this is the context of the
      // connection, the call lapses if the window goes first.
      if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->deleteLater();
      else deleteLater();
    });
  }

  model_->FormCreate();
  // The box starts unticked, so this sends toggled, and outside a fill the handler above passes
  // the tick on to the model. Hence it stands after FormCreate.
  along_->setChecked(true);
  Refresh();
}

TQv2MobieleLast::~TQv2MobieleLast() {
  // The tables' views go before the grids they show.
  DeleteGridViews(this);
  if (Qv2MobieleLast == this) Qv2MobieleLast = nullptr;
}

// Run by the timer. An exception must not escape into Qt's event loop, so a failure is swallowed
// here.
void TQv2MobieleLast::Blink() {
  try {
    timer_->setInterval(250);
    yellow_ = !yellow_;
    const QColor face = palette().color(QPalette::Button);
    for (QLabel* l : {arrowRight_, arrowLeft_}) {
      QPalette p = l->palette();
      p.setColor(QPalette::Window, yellow_ ? QColor(Qt::yellow) : face);
      l->setPalette(p);
    }
  } catch (...) {
    // A blink that fails is left out.
  }
}

// Copies the model's beam rows into the grid with filling_ set, so that handlers guarded by it
// stay quiet. The flag is a plain bool and not a counter: it is false on return, even if the
// caller had set it.
void TQv2MobieleLast::FillBeamTable() {
  filling_ = true;
  const int rows = model_->BeamRows();
  beamGrid_.BeginFill();
  beamGrid_.SetRowCount(rows);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < MobileLoadWindowModel::BeamColumns; ++col)
      beamGrid_.SetCell(col, row, model_->BeamCell(col, row));
  beamGrid_.EndFill();
  // The places of a beam that is not checked are greyed.
  for (int row = 2; row < rows; ++row)
    if (QTableWidgetItem* item = beams_->item(row, PlacesColumn))
      item->setForeground(model_->BeamChecked(row - 1) ? QColor(Qt::black) : Silver);
  // The ticks come from the delegate and not from cell texts, so a changed tick alone would not
  // make the table repaint.
  beams_->viewport()->update();
  beams_->resizeColumnsToContents();
  WidenToColumns(beams_, 470);
  beamCount_->setText(Q(FormatInt(c_.job.BeamCount)));
  caseTotal_->setText(Q(model_->CaseTotalText()));
  filling_ = false;
}

void TQv2MobieleLast::FillLoadTable() {
  filling_ = true;
  const int rows = model_->LoadRows();
  loadGrid_.BeginFill();
  loadGrid_.SetRowCount(rows);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < MobileLoadWindowModel::LoadColumns; ++col)
      loadGrid_.SetCell(col, row, model_->LoadCell(col, row));
  loadGrid_.EndFill();
  loads_->resizeColumnsToContents();
  WidenToColumns(loads_, 330);
  filling_ = false;
}

void TQv2MobieleLast::Refresh() {
  FillBeamTable();
  FillLoadTable();
  // Both fills above have cleared the flag, so it is set anew for the controls that follow.
  filling_ = true;
  count_->setText(Q(model_->CountText()));
  angle_->setText(Q(model_->AngleText()));
  along_->setEnabled(model_->ContinuationEnabled());
  // The item must lie from 0 to 2, the range of directions_. Checking one button unchecks the
  // others in the group.
  directions_[model_->DirectionItem()]->setChecked(true);
  filling_ = false;
}

// Closing the frame also closes the widget inside it, so on both ways closeEvent still has the
// last word.
void TQv2MobieleLast::CloseFrame() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->close();
  else close();
}

void TQv2MobieleLast::closeEvent(QCloseEvent* event) {
  // Closing needs a clear yes from the model: an exception in RequestClose counts as a refusal and
  // the window stays.
  bool go = false;
  try {
    go = model_->RequestClose();
  } catch (...) {
    go = false;
  }
  if (!go) {
    event->ignore();
    // Refused, the window steps aside as a child window does.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->showMinimized();
    else showMinimized();
    return;
  }
  // The deletion comes later from the event loop. Until then the arrows must not go on blinking,
  // and a new call must not find this window as the open one.
  timer_->stop();
  if (Qv2MobieleLast == this) Qv2MobieleLast = nullptr;
  event->accept();
}

TQv2MobieleLast* OpenMobileLoadWindow(const MobileLoadWindowContext& c, MobileLoadChooserHooks hooks,
                                      QWidget* owner) {
  if (Qv2MobieleLast) {
    // The open one goes without its question: a new one takes its place.
    TQv2MobieleLast* old = Qv2MobieleLast;
    // Cleared before the delete, so that nothing running during the destruction finds a window
    // that is half gone. A plain delete sends no close event either, which is why no question
    // appears.
    Qv2MobieleLast = nullptr;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(old->parentWidget())) delete frame;
    else delete old;
  }
  // The window deletes itself when it closes, so the returned pointer is not the caller's to
  // delete.
  auto* w = new TQv2MobieleLast(c, std::move(hooks), owner);
  Qv2MobieleLast = w;
  // Without a host there is no document area, and the window is shown on its own.
  if (c.host) {
    c.host->PlaceChildWindow(w);
  } else {
    w->show();
  }
  // Has to follow the placing, since a frame around the window exists only from then on.
  FixWindowFrameSize(w);
  return w;
}

void InstallMobileLoadWindow(WindowHost& main, Job& job, ProgramState& state, UserInterface& ui) {
  WindowHost* host = &main;
  // Replaces the opener set before. It is called long after this function returns, so the main
  // window, job, state and ui must outlive it; each call makes a fresh context from them.
  ProgramMobileLoadOpener() = [host, &job, &state, &ui](QWidget* owner, MobileLoadChooserHooks hooks) {
    OpenMobileLoadWindow(MobileLoadWindowContext{job, state, ui, host}, std::move(hooks), owner);
  };
}

}  // namespace quorv
