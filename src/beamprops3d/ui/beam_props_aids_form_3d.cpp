// The editing aids of the 3D beam-properties window on the Qt side: the
// "Equal ^" buttons and column-copy arrows under the grids, row drags, the
// choice boxes over cells, the design-list page's controls, blinking and
// the code-data buttons. The logic is the window model's; this file
// forwards the events and shows what the model holds.
#include <QCheckBox>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "beamprops3d/ui/beam_props_form_3d.h"
#include "beamprops3d/ui/beam_props_links_3d.h"
#include "beamprops3d/ui/euler_buckling_window_3d.h"
#include "beamprops3d/ui/stress_generation_window_3d.h"
#include "beamprops3d/ui/warping_section_window_3d.h"
#include "grids/ui/column_strip.h"
#include "grids/ui/cell_choice_box.h"
#include "grids/ui/design_list_count_box.h"
#include "grids/ui/input_grid_view.h"
#include "grids/ui/row_drag_grid_view_3d.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"
#include "model/user_interface.h"
#include "propcalc/item_list.h"

namespace quorv {

namespace {

// A section dragged from a 3D library tree or an item of the property
// calculator onto the material grid: the record travels in the drag's data,
// and only data made by this program run is taken.
class SectionDrops3D : public QObject {
 public:
  // The view becomes the parent and deletes this filter with itself. The model is held by
  // reference, so it has to live as long as the filter can receive events.
  SectionDrops3D(InputGridView* view, BeamPropsWindow3D& model, std::function<void()> after)
      : QObject(view), view_(view), model_(model), after_(std::move(after)) {}

 protected:
  // Returning true keeps an event from the grid's own drag handling; false lets it through.
  // Foreign formats are passed on untouched, while a library or calculator record is settled here,
  // whether it is accepted or refused.
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    // One cast serves all three event types, because Qt derives the drag-enter event from the
    // drag-move event and that one from the drop event.
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    std::optional<SectionDragBuffer3D> section;
    std::optional<CalculatorDragRecord3D> item;
    if (data->hasFormat(QLatin1String(SectionDragMimeType3D)))
      section = DecodeDragBuffer3D(data->data(QLatin1String(SectionDragMimeType3D)).toStdString());
    else if (data->hasFormat(QLatin1String(CalculatorDragMimeType3D)))
      item = DecodeDragRecord3D(data->data(QLatin1String(CalculatorDragMimeType3D)).toStdString());
    else
      return false;  // the grid's own row drags
    // Data in a known format that doesn't decode leaves both records empty. The event is then
    // ignored but still consumed, so the grid doesn't take it for one of its own row drags.
    const bool valid = section.has_value() || item.has_value();
    const QModelIndex at = view_->indexAt(drop->position().toPoint());
    // The final false tells the model that the drag comes from outside the grid; the row drags
    // wired further below pass true to the same check. A position beside the cells gives an
    // invalid index and is refused before the model is asked.
    const bool accepts = valid && at.isValid() &&
                         model_.GridAcceptsDrop(Grid3Material, at.column(), at.row(), false);
    // Qt sends no move events to a widget that refused the drag on entry. A readable record is
    // therefore accepted on entry even over a cell that can't take it, or moving on to a suitable
    // cell would have no effect.
    if (type == QEvent::DragEnter && valid) {
      drop->acceptProposedAction();  // the cell decides while moving
    } else if (!accepts) {
      drop->ignore();
    } else if (type == QEvent::DragMove) {
      drop->acceptProposedAction();
    } else {
      drop->acceptProposedAction();
      // At most one of the two records is filled, since the formats are tested one after the
      // other, and a drop that gets here has a valid one. The section wins when the data carries
      // both formats.
      if (section)
        model_.DropSectionOnMaterial(at.row(), *section);
      else
        model_.DropCalculatorItemOnMaterial(at.row(), *item);
      after_();
    }
    return true;
  }

 private:
  InputGridView* view_;
  BeamPropsWindow3D& model_;
  std::function<void()> after_;
};

// A right-button release over a grid hides its choice box.
class RightReleases : public QObject {
 public:
  RightReleases(QObject* parent, std::function<void()> released)
      : QObject(parent), released_(std::move(released)) {}

 protected:
  // This filter just watches: it returns false in every case, so the grid still handles the
  // release itself.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
      released_();
    return false;
  }

 private:
  std::function<void()> released_;
};

// A widget such as a label leaves its background to its parent unless auto-fill is on, so a window
// colour set in the palette alone would not show. The palette is copied, changed and set back,
// which leaves its other roles as they were.
void Paint(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(role, colour);
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

}  // namespace

// Call this once, after the grids, strips and the controls used below exist: most of them are
// dereferenced without a test. A second call would add a second set of buttons, timers and
// connections, and a click would then act twice.
void BeamPropertiesWindow3D::WireEditingAids() {
  BeamPropsWindow3D& m = *model_;
  // The common ending of an edit made through the model: Sync brings the controls in line with the
  // model, then all grids repaint, since an edit in one grid may show in another. The handlers
  // store a copy of this lambda, which holds nothing but the window pointer.
  const auto after = [this] {
    Sync();
    for (InputGridView* v : views_) v->viewport()->update();
  };

  // ---- "Equal ^" under the columns.
  struct Equal {
    int grid, col;
    const char* name;
  };
  // Each row gives the grid, the column the button stands under and the object name. The column
  // goes both to the strip and to the model's EqualClick, so placement and effect can't drift
  // apart.
  static constexpr Equal equals[] = {
      {Grid3Material, 1, "Button16"}, {Grid3Material, 2, "Button1"},  {Grid3Material, 3, "Button3"},
      {Grid3Material, 4, "Button4"},  {Grid3Geometry, 1, "Button2"},  {Grid3Geometry, 2, "Button10"},
      {Grid3Geometry, 3, "Button11"}, {Grid3Geometry, 4, "Button12"}, {Grid3Geometry, 5, "Button6"},
      {Grid3Geometry, 6, "Button17"}, {Grid3Geometry, 7, "Button18"}, {Grid3Geometry, 8, "Button31"},
      {Grid3Shear, 1, "Button5"},     {Grid3Shear, 2, "Button7"},     {Grid3Moduli, 1, "Button8"},
      {Grid3Moduli, 2, "Button9"},    {Grid3Moduli, 3, "Button13"},   {Grid3Moduli, 4, "Button14"},
      {Grid3Moduli, 5, "Button15"},   {Grid3Stresses, 1, "Button19"}, {Grid3Stresses, 2, "Button20"},
      {Grid3Stresses, 3, "Button32"}, {Grid3Stresses, 4, "Button33"}, {Grid3Concrete, 1, "Button22"},
      {Grid3Concrete, 2, "Button21"}, {Grid3Concrete, 3, "Button23"}, {Grid3Concrete, 4, "Button26"},
      {Grid3Concrete, 5, "Button27"}, {Grid3Concrete, 6, "Button28"}, {Grid3Grades, 1, "Button29"},
      {Grid3Grades, 2, "Button30"}};
  for (const Equal& e : equals) {
    auto* b = new QPushButton(TextQ(437));
    b->setObjectName(e.name);
    b->setToolTip(TextQ(438));
    strips_[static_cast<std::size_t>(e.grid)]->Add(b, e.col);
    connect(b, &QPushButton::clicked, this, [after, &m, e] {
      m.EqualClick(e.grid, e.col);
      after();
    });
    // These three buttons are remembered because SyncAids changes them later: the two under stress
    // columns 3 and 4 are enabled or disabled, and the one under geometry column 8 is shown with
    // its column.
    if (e.grid == Grid3Stresses && e.col == 3) ratioEqual1_ = b;
    if (e.grid == Grid3Stresses && e.col == 4) ratioEqual2_ = b;
    if (e.grid == Grid3Geometry && e.col == 8) polarEqual_ = b;
  }

  // ---- The column-copy arrows, on the line between their two columns.
  struct Arrows {
    int control, strip, left;
  };
  // The last number is the left column of the pair: {2, Grid3Moduli, 1} puts "UpDown2" on the line
  // between columns 1 and 2 of the moduli grid. The first number is also what the model gets to
  // tell the arrows apart, so it has to match the model's numbering.
  static constexpr Arrows arrows[] = {{2, Grid3Moduli, 1},     {3, Grid3Moduli, 3},     {5, Grid3DesignList, 7},
                                      {1, Grid3DesignList, 9}, {4, Grid3Concrete, 2}, {6, Grid3Concrete, 5}};
  for (const Arrows& a : arrows) {
    const std::string name = "UpDown" + std::to_string(a.control);
    auto* w = new ColumnCopyArrows(name.c_str(), nullptr);
    w->setToolTip(TextQ(817));
    strips_[static_cast<std::size_t>(a.strip)]->Add(w, a.left, true);
    w->onPressed = [after, &m, a](int x) {
      m.UpDownMouseDown(a.control, x);
      after();
    };
  }
  allNoneList_ = new QPushButton(TextQ(4350));
  allNoneList_->setObjectName("Button24");
  strips_[Grid3DesignList]->Add(allNoneList_, 12);
  connect(allNoneList_, &QPushButton::clicked, this, [after, &m] {
    m.ToggleAllDesignListEntries();
    after();
  });
  connect(allNoneBeams_, &QPushButton::clicked, this, [after, &m] {
    m.ToggleAllAdjustableBeams();
    after();
  });

  // ---- Row drags of the beam and concrete grids.
  for (int g = Grid3Material; g <= Grid3Grades; ++g) {
    // The cast is unchecked: the views from Grid3Material to Grid3Grades have to be created as
    // RowDragGridView3D. The design list is reached elsewhere through its plain view.
    auto* v = static_cast<RowDragGridView3D*>(views_[static_cast<std::size_t>(g)]);
    // Qt reports row before column, while the model's grid functions take column before row, hence
    // the swap. The press reaches the model first, because the view later asks it through
    // dragArmed whether a drag may start.
    connect(v, &QTableWidget::cellPressed, this, [this, &m, g](int row, int col) {
      m.GridMouseDown(g, col, row);
      views_[static_cast<std::size_t>(g)]->viewport()->update();
    });
    v->dragArmed = [&m, g] { return m.DragArmed(g); };
    // Rows move within their own grid: a row from another grid is refused before the model is
    // asked.
    v->acceptsDrop = [&m, g](int col, int row, bool fromThisGrid) {
      return fromThisGrid && m.GridAcceptsDrop(g, col, row, true);
    };
    v->drop = [after, &m, g](int, int row, bool) {
      m.GridDrop(g, row);
      after();
    };
    v->cellHint = [&m, g](int col, int row) -> std::optional<QString> {
      const std::string hint = m.GridHint(g, col, row);
      if (hint.empty()) return std::nullopt;
      return Q(hint);
    };
  }
  // An item view receives its drag events on the viewport, so the filter has to sit there and not
  // on the view. It sees the event before the viewport's normal handling does.
  views_[Grid3Material]->viewport()->installEventFilter(new SectionDrops3D(views_[Grid3Material], m, after));
  m.Links().informationSound = [this] { ui_.BeepFor(MessageKind::Information); };

  // ---- Choice boxes over the letter, stress and grade cells.
  letterBox_ = new QComboBox(views_[Grid3Geometry]->viewport());
  letterBox_->setObjectName("ComboBox3");
  stressBox2_ = new QComboBox(views_[Grid3Stresses]->viewport());
  stressBox2_->setObjectName("ComboBox2");
  gradeBox_ = new QComboBox(views_[Grid3Grades]->viewport());
  gradeBox_->setObjectName("ComboBox1");
  for (QComboBox* box : {letterBox_, stressBox2_, gradeBox_}) box->hide();
  // The letter box stays a pure list, so nothing but an offered letter can be chosen. The other
  // two also take typed values, and for that reason have a second handler on their line edit.
  for (QComboBox* box : {stressBox2_, gradeBox_}) box->setEditable(true);
  // textActivated comes from a choice by the user, not from text set by the program, so refilling
  // a box in SyncValueLists doesn't write to the model.
  connect(letterBox_, &QComboBox::textActivated, this, [this, &m](const QString& t) {
    m.ChooseWarpingLetter(t.toStdString());
    views_[Grid3Geometry]->viewport()->update();
  });
  connect(stressBox2_, &QComboBox::textActivated, this, [this, &m](const QString& t) {
    m.ChooseStressValue(t.toStdString());
    views_[Grid3Stresses]->viewport()->update();
  });
  // Typed text arrives here, on Return or when the box loses the focus, even if nothing was
  // changed. A choice from the list can therefore pass through both handlers, the second time with
  // the same text.
  connect(stressBox2_->lineEdit(), &QLineEdit::editingFinished, this, [this, &m] {
    m.ChooseStressValue(stressBox2_->currentText().toStdString());
    views_[Grid3Stresses]->viewport()->update();
  });
  connect(gradeBox_, &QComboBox::textActivated, this, [this, &m](const QString& t) {
    // The order matters: the choice is handed to the model first, then StoreGradeValue is called.
    // The typed path below repeats both steps.
    m.ChooseGradeValue(t.toStdString());
    m.StoreGradeValue();
    views_[Grid3Grades]->viewport()->update();
  });
  connect(gradeBox_->lineEdit(), &QLineEdit::editingFinished, this, [this, &m] {
    m.ChooseGradeValue(gradeBox_->currentText().toStdString());
    m.StoreGradeValue();
    views_[Grid3Grades]->viewport()->update();
  });
  // Selecting a cell shows its box and gives it the focus.
  const std::pair<int, QComboBox*> boxes[] = {
      {Grid3Geometry, letterBox_}, {Grid3Stresses, stressBox2_}, {Grid3Grades, gradeBox_}};
  for (const auto& [g, box] : boxes)
    connect(views_[static_cast<std::size_t>(g)], &QTableWidget::currentCellChanged, this, [this, b = box] {
      // The box is placed before its visibility is tested, since a box just shown for the new cell
      // would otherwise miss the focus. For a cell without a list the box is hidden and the focus
      // stays in the grid.
      SyncValueLists();
      if (b->isVisible()) b->setFocus();
    });
  for (int g : {Grid3Stresses, Grid3Grades})
    views_[static_cast<std::size_t>(g)]->viewport()->installEventFilter(new RightReleases(this, [this, &m, g] {
      m.GridRightMouseUp(g);
      SyncValueLists();
    }));

  // ---- The design-list page.
  designCount_->installEventFilter(this);
  WireDesignListCount(designCount_, findChild<QPushButton*>("SpinUp"), findChild<QPushButton*>("SpinDown"), m,
                      [this] {
                        views_[Grid3DesignList]->RefreshAll();
                        Sync();
                      });

  // ---- The code-data buttons.
  codeData_->setEnabled(true);
  connect(codeData_, &QPushButton::clicked, this, [&m] { m.OpenCodeDataWindow(); });
  // The model calls back with the kind of window to open. The Euler data opens directly; the
  // others go through the installed hooks, and an empty hook opens nothing. A kind not named in
  // the tests ends at the Eurocode 5 hook, so a new one needs its own branch.
  m.Links().openCodeDataWindow = [this](CodeDataWindow3D kind) {
    if (kind == CodeDataWindow3D::EulerData) {
      OpenEulerBucklingData3D(job_, ui_, this);
      return;
    }
    const BeamPropsHooks3D& hooks = BeamPropsWindowHooks3D();
    const auto& open = kind == CodeDataWindow3D::ConcreteFactors ? hooks.openConcreteFactors
                       : kind == CodeDataWindow3D::Eurocode3Data ? hooks.openEurocode3Data
                                                                 : hooks.openEurocode5Data;
    if (open) open(job_, ui_, this);
  };
  m.Links().reopenEulerWindow = [this] { OpenEulerBucklingData3D(job_, ui_, this); };
  // The warping-section window, owned by this window; a generation reloads it.
  warping_->setEnabled(true);
  connect(warping_, &QPushButton::clicked, this, [&m] { m.OpenWarpingWindow(); });
  m.Links().openWarpingWindow = [this] { OpenWarpingSectionTypes3D(job_, ui_, this); };
  InstallWarpingSectionTypes3D();

  // ---- The generation of allowable stresses, opened anew.
  if (auto* b = findChild<QPushButton*>("BitBtn12")) {
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this, [this, &m] {
      // The generation window gets the model's stress grid to write to, and a callback that makes
      // the view reload its cells.
      OpenStressGeneration3D(job_, ui_, m.Stresses(), [this] { views_[Grid3Stresses]->RefreshAll(); }, this);
    });
  }

  // ---- Help of the pages.
  // The allowable stresses continue the stresses of the page before; the
  // design list is explained on the window's own page.
  const std::pair<const char*, HelpTopic> helps[] = {{"BitBtn3", HelpTopic::BeamProperties3D},
                                                     {"BitBtn6", HelpTopic::BeamMaterial3D},
                                                     {"BitBtn7", HelpTopic::BeamGeometry3D},
                                                     {"BitBtn10", HelpTopic::BeamShear3D},
                                                     {"BitBtn11", HelpTopic::BeamCheckMode3D},
                                                     {"BitBtn14", HelpTopic::BeamCheckMode3D},
                                                     {"BitBtn15", HelpTopic::BeamProperties3D}};
  for (const auto& [name, topic] : helps)
    if (auto* b = findChild<QPushButton*>(name)) {
      b->setEnabled(true);
      connect(b, &QPushButton::clicked, this, [t = topic] { ShowHelp(t); });
    }

  // ---- Blinking while the window is open.
  struct Blink {
    int timer, interval;
  };
  // Timers 1 to 3 tick twice a second, 4 and 5 four times. They belong to the window and stop when
  // it is destroyed. A number outside 1 to 4 lands in the default branch below, which is meant for
  // timer 5.
  for (const Blink& b : {Blink{1, 500}, Blink{2, 500}, Blink{3, 500}, Blink{4, 250}, Blink{5, 250}}) {
    auto* t = new QTimer(this);
    t->setObjectName(QStringLiteral("Timer%1").arg(b.timer));
    t->setInterval(b.interval);
    connect(t, &QTimer::timeout, this, [this, &m, b] {
      // The model advances the blink first, so BlinkOn gives the state after this tick.
      m.BlinkTimer(b.timer);
      const bool on = m.BlinkOn(b.timer);
      // Read anew at each tick, so the resting colour follows a change of the window's palette.
      const QColor face = palette().color(QPalette::Button);
      switch (b.timer) {
        case 1: Paint(selfWeight_, QPalette::Window, on ? QColor(192, 192, 192) : face); break;
        case 2: Paint(stressBox_, QPalette::Window, on ? QColor(192, 192, 192) : face); break;
        case 3: Paint(designOn_, QPalette::Window, on ? QColor(192, 192, 192) : face); break;
        case 4:
          for (QLabel* l : {arrowRight_, arrowLeft_}) Paint(l, QPalette::Window, on ? QColor(Qt::yellow) : face);
          break;
        default: {
          // The library button blinks with its text and not its background, and alternates between
          // red and blue instead of returning to the palette's colour.
          QPalette p = libraryButton_->palette();
          p.setColor(QPalette::ButtonText, on ? Qt::red : Qt::blue);
          libraryButton_->setPalette(p);
          break;
        }
      }
    });
    t->start();
  }
}

// The choice boxes lie over the cell the model placed them on, one pixel
// larger each way.
void BeamPropertiesWindow3D::SyncValueLists() {
  struct Entry {
    QComboBox* box;
    int grid;
    const BeamPropsWindow3D::ValueList& list;
  };
  const BeamPropsWindow3D& m = *model_;
  for (const Entry& e : {Entry{letterBox_, Grid3Geometry, m.LetterList()},
                         Entry{stressBox2_, Grid3Stresses, m.StressList()},
                         Entry{gradeBox_, Grid3Grades, m.GradeList()}}) {
    InputGridView* v = views_[static_cast<std::size_t>(e.grid)];
    // Boxes or views that don't exist yet are passed over, which allows a call before the aids are
    // wired.
    if (e.box == nullptr || v == nullptr) continue;
    if (!e.list.visible) {
      e.box->hide();
      continue;
    }
    // The editable boxes show the cell as it stands: a refill or a
    // generation may have written it since the box was placed, and leaving
    // the box writes its text back into the cell and the job.
    const bool editable = e.box->isEditable() && v->Grid().IsDataCell(e.list.col, e.list.row);
    ShowChoiceBoxOverCell(e.box, v, e.list.col, e.list.row, e.list.items,
                          editable ? v->Grid().Cell(e.list.col, e.list.row) : e.list.text);
  }
}

// What the model's controls say of the aids.
void BeamPropertiesWindow3D::SyncAids() {
  // The null tests let this run while the buttons are still missing; the stress grid below has no
  // such test and must exist.
  const BeamPropsControls3D& c = model_->Controls();
  for (QPushButton* b : {ratioEqual1_, ratioEqual2_})
    if (b != nullptr) b->setEnabled(c.ratioEqualEnabled);
  if (polarEqual_ != nullptr && strips_[Grid3Geometry] != nullptr)
    strips_[Grid3Geometry]->SetWanted(polarEqual_, model_->PolarColumnShown());
  if (allNoneList_ != nullptr) allNoneList_->setText(TextQ(c.designListAllNoneTextNo));
  if (allNoneBeams_ != nullptr) allNoneBeams_->setText(TextQ(c.adjustableAllNoneTextNo));
  if (stressLibrary_ != nullptr) stressLibrary_->setVisible(c.stressLibraryVisible);
  const QColor red(255, 0, 0), silver(192, 192, 192);
  InputGridView* s = views_[Grid3Stresses];
  // Row 0 and column 0 are left out, and cells without an item have nothing to colour. The ink is
  // set again for all remaining cells, so one that is no longer red or silver goes back to the
  // palette's text colour.
  for (int r = 1; r < s->rowCount(); ++r)
    for (int col = 1; col <= 4; ++col)
      if (QTableWidgetItem* item = s->item(r, col)) {
        const BeamPropsWindow3D::CellInk ink = model_->StressCellInk(col, r);
        item->setForeground(ink == BeamPropsWindow3D::CellInk::Red      ? red
                            : ink == BeamPropsWindow3D::CellInk::Silver ? silver
                                                                        : s->palette().color(QPalette::Text));
      }
}

// An event of the count box that DesignListCountEvent handles stops here, after which the box
// doesn't see it. The rest goes to the base class, so filters that InputWindow relies on keep
// working.
bool BeamPropertiesWindow3D::eventFilter(QObject* watched, QEvent* event) {
  if (watched == designCount_ && DesignListCountEvent(designCount_, event, *model_, [this] {
        views_[Grid3DesignList]->RefreshAll();
        Sync();
      }))
    return true;
  return InputWindow::eventFilter(watched, event);
}

}  // namespace quorv
