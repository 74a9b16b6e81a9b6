// The page controls of the central beam-properties window on the Qt side:
// the option boxes, the "Equal ^" buttons of the prismatic and width
// columns, the value lists over a cell, row drops, the check-mark columns,
// undo and redo of the page shown, blinking, and the generation and copy
// windows. The logic is the window model's; this file forwards the events.
#include <algorithm>
#include <array>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "beamprops2d/ui/beam_copy_window.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "grids/ui/column_strip.h"
#include "beamprops2d/ui/page_generator_window.h"
#include "grids/ui/cell_choice_box.h"
#include "grids/ui/input_grid_view.h"
#include "model/job.h"
#include "model/qt_text.h"
#include "propcalc/calculator_links.h"

namespace quorv {

namespace {

// Ctrl+Z and Ctrl+Y act on the grid of the page shown, on key release, also
// while a cell editor has the focus; the presses are kept from the editors.
class PageUndoKeys : public QObject {
 public:
  // The form is the QObject parent, so the filter is destroyed with it and Qt stops calling it.
  PageUndoKeys(BeamPropertiesWindow2D* form, std::function<void(char)> act)
      : QObject(form), form_(form), act_(std::move(act)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter hangs on the application and sees its events of every kind; this test lets the
    // unrelated ones through cheaply.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
      return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Keys for other windows arrive here too. isAncestorOf accepts widgets inside the form, such
    // as an open cell editor, but not separate windows the form owns.
    if (w == nullptr || (w != form_ && !form_->isAncestorOf(w))) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl is tested on each event, so the release of Z or Y counts while Ctrl is still held down.
    if (!(key->modifiers() & Qt::ControlModifier)) return false;
    if (key->key() != Qt::Key_Z && key->key() != Qt::Key_Y) return false;
    // Holding the key down acts once: the repeated releases are swallowed below without calling
    // act_.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
      act_(key->key() == Qt::Key_Z ? 'Z' : 'Y');
    // Accepting a ShortcutOverride keeps Qt from treating the keys as a shortcut. An accepted and
    // filtered key is also not offered to the parent widgets, where act_ would run again for the
    // same release.
    event->accept();
    return true;
  }

 private:
  BeamPropertiesWindow2D* form_;
  std::function<void(char)> act_;
};

// A press on a number cell arms the grid's own row drag and reports no cell
// press; the window's buffers (the section record of the general grid, the
// values of the other grids) are filled from this press too, so that the
// drop carries the row that was pressed.
class NumberCellPresses : public QObject {
 public:
  NumberCellPresses(InputGridView* view, std::function<void(int row)> pressed)
      : QObject(view), view_(view), pressed_(std::move(pressed)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      // The filter is installed on the viewport, so the position is already in the coordinates
      // indexAt expects.
      const QModelIndex at = view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (at.isValid() && at.column() == 0 && view_->Grid().IsNumberCell(0, at.row()))
        pressed_(at.row());
    }
    // The press is passed on in every case: the view still has to arm its row drag, and by then
    // the buffers are filled.
    return false;
  }

 private:
  InputGridView* view_;
  std::function<void(int row)> pressed_;
};

// Searches depth first for the layout that holds `w` directly. Returns null when `w` is not found,
// and also when its holder is not a box layout, such as a grid layout.
QBoxLayout* LayoutHolding(QLayout* layout, QWidget* w) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w) return qobject_cast<QBoxLayout*>(layout);
    if (item->layout() != nullptr)
      if (QBoxLayout* found = LayoutHolding(item->layout(), w)) return found;
  }
  return nullptr;
}

// Adds `w` to the row of buttons under `grid`, before the row's closing stretch.
void AddToButtonRow(QWidget* grid, QWidget* w) {
  // Starts from the page widget the grid was laid out in, so the page's layout must be complete
  // before this is called.
  QLayout* page = grid->parentWidget() != nullptr ? grid->parentWidget()->layout() : nullptr;
  QBoxLayout* column = page != nullptr ? LayoutHolding(page, grid) : nullptr;
  if (column == nullptr) return;
  // Searched from the bottom, so the lowest horizontal row of the column wins. Labels, strips and
  // grid layouts below or between are passed over because the cast gives null for them.
  for (int i = column->count() - 1; i >= 0; --i)
    if (auto* row = qobject_cast<QHBoxLayout*>(column->itemAt(i)->layout())) {
      // A row with one button and its stretch has count 2, so the new button goes in at 1, between
      // them; the next one goes in at 2. A row with nothing but the stretch gives 0.
      row->insertWidget(std::max(row->count() - 1, 0), w);
      return;
    }
}

}  // namespace

// Runs once, from the constructor, after BuildPages and the model's FormCreate: it needs the
// boxes, strips and named buttons to exist. The handlers keep a reference to model_, which is a
// member and so lives as long as the window they are connected to.
void BeamPropertiesWindow2D::WirePageControls() {
  BeamPropsWindow& m = model_;
  // Common ending of the page commands: Sync brings the controls in line with the model, and the
  // repaint shows the changed cells of that page's grid.
  auto after = [this](int page) {
    Sync();
    if (InputGridView* v = views_[static_cast<std::size_t>(page)]) v->viewport()->update();
  };
  // ---- Option boxes: the user's clicks run the boxes' handlers.
  connect(stressBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.ApplyStressCalculation(on);
    Sync();
  });
  connect(reinforcementBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.ApplyReinforcementCalculation(on);
    Sync();
  });
  connect(selfWeightBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.ApplySelfWeight(on);
    Sync();
  });
  // BuildPages creates these three disabled; they become usable together with their handlers.
  for (QCheckBox* b : {plasticBox_, normalForceBox_, connectionsOnlyBox_}) b->setEnabled(true);
  connect(plasticBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.ApplyPlasticHinges(on);
    Sync();
  });
  connect(normalForceBox_, &QCheckBox::clicked, this, [after, &m](bool on) {
    m.ApplyNormalForceDependence(on);
    after(PagePlastic);
  });
  connect(connectionsOnlyBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.ApplyHingesAtNodesOnly(on);
    Sync();
  });
  connect(shiftedBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.ApplyShiftedMomentLines(on);
    Sync();
  });
  connect(codeGroup_, &QButtonGroup::idClicked, this, [after, &m](int id) {
    m.ChooseConcreteCode(id);
    after(PageReinforcement);
  });
  // BuildPages already connected SetGravityEdit to this signal. Qt calls slots in the order of
  // connection, so the model has the raw text before the filter runs.
  connect(gravityEdit_, &QLineEdit::textEdited, this, [this, &m](const QString& t) {
    const QString filtered = Q(m.FilterGravityAngle(t.toStdString()));
    // setText does not emit textEdited, so the corrected text does not come back through this
    // handler.
    if (filtered != t) gravityEdit_->setText(filtered);
  });
  connect(materialFactors_, &QPushButton::clicked, this, [this, &m] {
    m.OpenConcreteFactors();
    Sync();
  });

  // ---- "Equal ^" buttons under their columns, and the column-copy arrows.
  auto equal = [this, after, &m](int page, int col, const char* name) {
    auto* b = new QPushButton(TextQ(437));
    b->setObjectName(name);
    b->setToolTip(TextQ(438));
    strips_[static_cast<std::size_t>(page)]->Add(b, col);
    connect(b, &QPushButton::clicked, this, [after, &m, page, col] {
      m.EqualClick(page, col);
      after(page);
    });
    return b;
  };
  equal(PageGeneral, 1, "Button22");
  equal(PageGeneral, 2, "Button1");
  equal(PageGeneral, 3, "Button13");
  equal(PageGeneral, 4, "Button14");
  equal(PageGeneral, 5, "Button15");
  // Kept in a member because SyncPageButtons offers it only in the static layout; its click runs a
  // model command of its own instead of EqualClick.
  prismaticEqual_ = new QPushButton(TextQ(437));
  prismaticEqual_->setObjectName("Button27");
  prismaticEqual_->setToolTip(TextQ(438));
  strips_[PageGeneral]->Add(prismaticEqual_, 6);
  connect(prismaticEqual_, &QPushButton::clicked, this, [after, &m] {
    m.EqualizePrismaticColumn();
    after(PageGeneral);
  });
  // BuildPages made this button; here it gets its place under column 7 and its command. Sync
  // decides whether the strip shows it.
  widthEqual_->setEnabled(true);
  strips_[PageGeneral]->Add(widthEqual_, 7);
  connect(widthEqual_, &QPushButton::clicked, this, [after, &m] {
    m.EqualClick(PageGeneral, 7);
    after(PageGeneral);
  });
  // Kept together because Sync enables both from one flag, modulusEqualEnabled; the reinforcement
  // buttons below follow the same pattern.
  modulusEquals_ = {equal(PageStresses, 1, "Button2"), equal(PageStresses, 2, "Button10")};
  // Created and connected in BuildPages, so it needs no more than a place under column 3.
  strips_[PageStresses]->Add(ratioEqual_, 3);
  equal(PageStresses, 4, "Button11");
  equal(PageStresses, 5, "Button12");
  equal(PageShear, 1, "Button3");
  equal(PageShear, 2, "Button9");
  reinforcementEquals_ = {equal(PageReinforcement, 1, "Button4"), equal(PageReinforcement, 2, "Button5"),
                          equal(PageReinforcement, 3, "Button7"), equal(PageReinforcement, 4, "Button8")};
  // The names are handed out to consecutive columns: Button16 goes under column 1, Button18 under
  // column 2, and so on to Button23 under column 6.
  int plasticCol = 1;
  for (const char* name : {"Button16", "Button18", "Button19", "Button20", "Button21", "Button23"})
    equal(PagePlastic, plasticCol++, name);
  struct Arrows {
    // `control` is the number the model's UpDownMouseDown receives and also ends the object name,
    // so 4 gives UpDown4; `left` is the column handed to the strip.
    int control, page, left;
  };
  for (const Arrows& a : {Arrows{4, PageStresses, 1}, Arrows{1, PagePlastic, 1},
                          Arrows{2, PagePlastic, 3}, Arrows{3, PageReinforcement, 3}}) {
    const std::string name = "UpDown" + std::to_string(a.control);
    auto* arrows = new ColumnCopyArrows(name.c_str(), nullptr);
    arrows->setToolTip(TextQ(817));
    strips_[static_cast<std::size_t>(a.page)]->Add(arrows, a.left, true);
    // The entry is copied into the handler, since the loop variable is gone by the time the arrows
    // are pressed.
    arrows->onPressed = [after, &m, a](int x) {
      m.UpDownMouseDown(a.control, x);
      after(a.page);
    };
  }

  // ---- Painting: while the plastic moment does not depend on the normal
  // force, the normal-force cells are red with grey text.
  views_[PagePlastic]->cellColour = [this](int col, int row) -> std::optional<QColor> {
    // The option is read at paint time, so a repaint is enough to change the red. The grey text is
    // set separately in SyncPageButtons, which must use the same cells: rows from 3, columns 3 to
    // 6.
    if (!job_.NormalForceDependent && row >= 3 && col >= 3 && col <= 6) return QColor(Qt::red);
    return std::nullopt;
  };

  // ---- Undo and redo of pages 1 to 5 (the General page has the window's pair).
  for (int page : {PageStresses, PageDesignList, PageShear, PageReinforcement, PagePlastic}) {
    const auto p = static_cast<std::size_t>(page);
    // Object names count from 1 while pages count from 0, so page 1 has UndoButton2 and
    // RedoButton2.
    const int no = page + 1;
    auto* undo = new QPushButton(TextQ(4349));
    undo->setObjectName(QStringLiteral("UndoButton%1").arg(no));
    undo->setToolTip(TextQ(4349) + " (cltr-Z)");
    auto* redo = new QPushButton(TextQ(4348));
    redo->setObjectName(QStringLiteral("RedoButton%1").arg(no));
    redo->setToolTip(TextQ(4348) + " (cltr-Y)");
    // Remembered per page so that SyncPageButtons can enable them from that grid's undo history.
    pageUndo_[p] = undo;
    pageRedo_[p] = redo;
    AddToButtonRow(views_[p], undo);
    AddToButtonRow(views_[p], redo);
    connect(undo, &QPushButton::clicked, this, [after, &m, page] {
      m.UndoButtonClick(page);
      after(page);
    });
    connect(redo, &QPushButton::clicked, this, [after, &m, page] {
      m.RedoButtonClick(page);
      after(page);
    });
    // Opening the editor on a filled cell records an edit: undo becomes possible.
    InputGrid& grid = m.PageGrid(page);
    // The handler already on the grid is captured before it is replaced and is called first, so
    // its work is kept and the buttons are judged on the state it leaves.
    grid.onGetEditText = [this, previous = grid.onGetEditText](int c, int r) {
      if (previous) previous(c, r);
      SyncPageButtons();
    };
  }

  // ---- Worksheet copy and paste of pages 1, 2, 3 and 5 (the General page's below).
  for (int page : {PageStresses, PageDesignList, PageShear, PagePlastic}) {
    const auto p = static_cast<std::size_t>(page);
    const int no = page + 1;
    auto* to = new QPushButton(QStringLiteral("XLS >"));
    to->setObjectName(QStringLiteral("NaarExcel%1").arg(no));
    to->setToolTip(TextQ(4394));
    auto* from = new QPushButton(QStringLiteral("< XLS"));
    from->setObjectName(QStringLiteral("VanExcel%1").arg(no));
    from->setToolTip(TextQ(4395));
    // SyncPageButtons reaches the buttons through these arrays and enables pasting as the model's
    // PasteEnabled answers.
    toSheet_[p] = to;
    fromSheet_[p] = from;
    AddToButtonRow(views_[p], to);
    AddToButtonRow(views_[p], from);
    connect(to, &QPushButton::clicked, this, [this, &m, page] {
      m.CopyPageToSheet(page);
      SyncPageButtons();
    });
    connect(from, &QPushButton::clicked, this, [after, &m, page] {
      m.PasteSheetToPage(page);
      after(page);
    });
  }

  // The click goes through the model: BitBtn30 calls OpenBeamCopyWindow, and this callback gives
  // the model a Qt window to open without knowing the class.
  m.onOpenCopyWindow = [this] { OpenCopyWindow2D(job_, ui_); };
  if (auto* b = findChild<QPushButton*>("BitBtn30")) {
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this, [&m] { m.OpenBeamCopyWindow(); });
  }
  m.onOpenGenerator = [this](int page) {
    // Any page other than Stresses and Shear gets the reinforcement window.
    const PageGeneratorKind kind = page == PageStresses ? PageGeneratorKind::SectionModulus
                                   : page == PageShear  ? PageGeneratorKind::Shear
                                                        : PageGeneratorKind::Reinforcement;
    OpenPageGenerator(kind, job_, ui_, *this);
  };
  // The three buttons were named in BuildPages and are found by that name, so a renamed button
  // would silently stay without a command.
  const std::pair<const char*, void (BeamPropsWindow::*)()> generators[] = {
      {"BitBtn5", &BeamPropsWindow::OpenStressGenerator},
      {"BitBtn6", &BeamPropsWindow::OpenShearGenerator},
      {"BitBtn7", &BeamPropsWindow::OpenReinforcementGenerator}};
  for (const auto& [name, handler] : generators)
    if (auto* b = findChild<QPushButton*>(name)) {
      b->setEnabled(m.Controls().generationEnabled);
      // The handler is copied under a new name because C++17 does not allow a lambda to capture a
      // structured binding directly.
      connect(b, &QPushButton::clicked, this, [&m, h = handler] { (m.*h)(); });
    }

  // The worksheet copy and paste of the General page.
  toSheet_[PageGeneral] = findChild<QPushButton*>("BitBtn31");
  fromSheet_[PageGeneral] = findChild<QPushButton*>("BitBtn32");
  // Both buttons are wired or neither is. The paste button is not enabled here; SyncPageButtons
  // does that.
  if (toSheet_[PageGeneral] != nullptr && fromSheet_[PageGeneral] != nullptr) {
    toSheet_[PageGeneral]->setEnabled(true);
    connect(toSheet_[PageGeneral], &QPushButton::clicked, this, [this, &m] {
      m.CopyPageToSheet(PageGeneral);
      SyncPageButtons();
    });
    connect(fromSheet_[PageGeneral], &QPushButton::clicked, this, [after, &m] {
      m.PasteSheetToPage(PageGeneral);
      after(PageGeneral);
    });
  }

  // ---- Grids: presses (arming, check marks), drops, hints, undo keys.
  for (int page : {PageGeneral, PageStresses, PageShear, PageReinforcement, PagePlastic, PageThread}) {
    // The design-list page is not in this loop: its cell presses and hints are connected in
    // BuildPages.
    InputGridView* v = views_[static_cast<std::size_t>(page)];
    if (v == nullptr) continue;
    connect(v, &QTableWidget::cellPressed, this, [after, &m, page](int row, int col) {
      // Qt reports row before column while the model takes column before row, so the two are
      // swapped here.
      m.GridMouseDown(page, col, row);
      after(page);
    });
    // A press on a number cell does not come through cellPressed, so it is reported from the
    // viewport as a press in column 0.
    v->viewport()->installEventFilter(new NumberCellPresses(v, [&m, page](int row) {
      m.GridMouseDown(page, 0, row);
    }));
    v->onDropped = [after, &m, page](int row) {
      m.GridDrop(page, 0, row, page);
      after(page);
    };
    if (page == PageGeneral) {
      // A section dragged out of the section calculator.
      v->externalDropType = QLatin1String(SectionDragMimeType);
      // Decoding is the test itself: data that gives no section record is refused while it is
      // still being dragged.
      v->acceptsExternalData = [](const QByteArray& data) {
        return DecodeDragRecord2D(data.toStdString()).has_value();
      };
      v->onExternalDrop = [after, &m](const QByteArray& data, int row) {
        // The test above keeps no result, so the record is decoded again for the drop.
        const auto record = DecodeDragRecord2D(data.toStdString());
        if (!record) return;
        // A section of the user library comes while the library is open.
        m.DropSectionOnGeneral(row, *record, record->Source == SectionDragSource::UserLibrary);
        after(PageGeneral);
      };
      m.onCalculatorDropDone = [] {
        // The hook is empty when no calculator has installed it, and is therefore tested before
        // the call.
        if (const auto& stop = PropertyCalculatorHooks().stopDragging) stop();
      };
    }
    v->cellHint = [&m, page](int col, int row) -> std::optional<QString> {
      const std::string hint = m.GridHint(page, col, row);
      // An empty text becomes nullopt, so the view can tell a missing cell hint from a hint to
      // show.
      if (hint.empty()) return std::nullopt;
      return Q(hint);
    };
    // These replace the handlers WireGrid set; left in place, they could undo a second time for
    // one Ctrl+Z.
    v->onUndoKey = [] {};  // the window's key filter acts on key release
    v->onRedoKey = [] {};
  }
  qApp->installEventFilter(new PageUndoKeys(this, [this, &m](char key) {
    m.FormKeyUp(true, key);
    UpdateUndoRedo();  // the General page's buttons
    Sync();
    // The clamp keeps the index within 0 to 6 whatever page number the model reports.
    if (InputGridView* v = views_[static_cast<std::size_t>(std::clamp(m.Page(), 0, 6))])
      v->viewport()->update();
  }));

  // ---- Value lists over the stresses and reinforcement cells.
  valueList2_ = new QComboBox(views_[PageStresses]->viewport());
  valueList2_->setObjectName("ComboBox2");
  valueList1_ = new QComboBox(views_[PageReinforcement]->viewport());
  valueList1_->setObjectName("ComboBox1");
  for (QComboBox* box : {valueList2_, valueList1_}) {
    box->setEditable(true);
    box->hide();
  }
  connect(valueList2_, &QComboBox::textActivated, this, [this, &m](const QString& t) {
    // Choosing puts the text into the model's list and storing then writes it, so the order
    // matters.
    m.ChooseStressValue(t.toStdString());
    m.StoreStressValue();
    views_[PageStresses]->viewport()->update();
  });
  connect(valueList1_, &QComboBox::textActivated, this, [this, &m](const QString& t) {
    m.ChooseGradeValue(t.toStdString());
    m.StoreGradeValue();
    views_[PageReinforcement]->viewport()->update();
  });
  for (int page : {PageStresses, PageReinforcement})
    connect(views_[static_cast<std::size_t>(page)], &QTableWidget::currentCellChanged, this,
            [this] { SyncValueLists(); });

  // ---- Blinking: the option boxes every 500 ms, the generation button every 250 ms.
  auto* options = new QTimer(this);
  options->setObjectName("Timer1");
  options->setInterval(500);
  connect(options, &QTimer::timeout, this, [this, &m] {
    // The position is the model's option number less one: option 1 is the stresses box, option 4
    // the self-weight box.
    const std::array<QCheckBox*, 4> boxes{stressBox_, reinforcementBox_, plasticBox_, selfWeightBox_};
    for (int t = 1; t <= 4; ++t) {
      // The model advances the blink first; OptionBlinkOn below then reads the new state.
      m.OptionTimer(t);
      QCheckBox* box = boxes[static_cast<std::size_t>(t - 1)];
      QPalette p = box->palette();
      p.setColor(QPalette::Window, m.OptionBlinkOn(t) ? QColor(192, 192, 192)
                                                      : palette().color(QPalette::Button));
      // Without its own background fill a check box would not paint the palette's Window colour,
      // and the blink would not be seen.
      box->setAutoFillBackground(true);
      box->setPalette(p);
    }
  });
  options->start();
  auto* timer8 = new QTimer(this);
  timer8->setObjectName("Timer8");
  timer8->setInterval(250);
  connect(timer8, &QTimer::timeout, this, [this, &m] {
    m.BlinkGenerationButton();
    if (generationButton_ == nullptr) return;
    QPalette p = generationButton_->palette();
    p.setColor(QPalette::ButtonText, m.GenerationButtonRed() ? Qt::red : Qt::blue);
    generationButton_->setPalette(p);
  });
  timer8->start();
}

// The value lists lie over the cell the model placed them on, one pixel
// larger each way; leaving one stores its value.
void BeamPropertiesWindow2D::SyncValueLists() {
  struct Entry {
    QComboBox* box;
    int page;
    const BeamPropsWindow::ValueList& list;
  };
  for (const Entry& e : {Entry{valueList2_, PageStresses, model_.StressesList()},
                         Entry{valueList1_, PageReinforcement, model_.ReinforcementList()}}) {
    InputGridView* v = views_[static_cast<std::size_t>(e.page)];
    if (e.box == nullptr || v == nullptr) continue;
    // The model decides whether a list is wanted; hiding changes the box on screen and nothing in
    // the model.
    if (!e.list.visible) {
      e.box->hide();
      continue;
    }
    ShowChoiceBoxOverCell(e.box, v, e.list.col, e.list.row, e.list.items, e.list.text);
  }
}

}  // namespace quorv

namespace quorv {

// The cheaper part of Sync: the undo, redo and worksheet buttons and the plastic colours. Handlers
// that change no option, such as copying to the worksheet, call it on its own.
void BeamPropertiesWindow2D::SyncPageButtons() {
  for (int page : {PageStresses, PageDesignList, PageShear, PageReinforcement, PagePlastic}) {
    const auto p = static_cast<std::size_t>(page);
    const UndoHistory& undo = model_.PageGrid(page).Undo();
    if (pageUndo_[p] != nullptr) pageUndo_[p]->setEnabled(undo.CanUndo());
    if (pageRedo_[p] != nullptr) pageRedo_[p]->setEnabled(undo.CanRedo());
  }
  for (int page : {PageGeneral, PageStresses, PageDesignList, PageShear, PagePlastic}) {
    const auto p = static_cast<std::size_t>(page);
    if (toSheet_[p] != nullptr) toSheet_[p]->setEnabled(true);
    if (fromSheet_[p] != nullptr) fromSheet_[p]->setEnabled(model_.PasteEnabled(page));
  }
  InputGridView* plastic = views_[PagePlastic];
  // The colours depend on the option and the number of rows, so they are set again when one of
  // them changes. With the option off and 43 rows the key is {0, 43}: the first call colours 40
  // rows of 4 cells, 160 items, and later calls skip them until a row is added.
  const std::array<int, 2> key{job_.NormalForceDependent ? 1 : 0, plastic->rowCount()};
  if (key != plasticColourKey_) {
    plasticColourKey_ = key;
    const QColor text = job_.NormalForceDependent ? plastic->palette().color(QPalette::Text)
                                                  : QColor(128, 128, 128);
    for (int r = 3; r < plastic->rowCount(); ++r)
      for (int col = 3; col <= 6; ++col)
        if (QTableWidgetItem* item = plastic->item(r, col)) item->setForeground(text);
  }
  // The prismatic column is hidden outside the static layout, so its button has to go with it.
  if (prismaticEqual_ != nullptr && strips_[PageGeneral] != nullptr)
    strips_[PageGeneral]->SetWanted(prismaticEqual_, model_.StaticLayout());
}

}  // namespace quorv
