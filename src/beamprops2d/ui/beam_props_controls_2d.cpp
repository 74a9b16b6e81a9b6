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
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "beamprops2d/ui/beam_copy_window.h"
#include "beamprops2d/ui/beam_props_window_2d.h"
#include "beamprops2d/ui/page_generator_window.h"
#include "input2d/ui/input_grid_view.h"

namespace quorv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Ctrl+Z and Ctrl+Y act on the grid of the page shown, on key release, also
// while a cell editor has the focus; the presses are kept from the editors.
class PageUndoKeys : public QObject {
 public:
  PageUndoKeys(TForm12* form, std::function<void(char)> act) : QObject(form), form_(form), act_(std::move(act)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
      return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || (w != form_ && !form_->isAncestorOf(w))) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier)) return false;
    if (key->key() != Qt::Key_Z && key->key() != Qt::Key_Y) return false;
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
      act_(key->key() == Qt::Key_Z ? 'Z' : 'Y');
    event->accept();
    return true;
  }

 private:
  TForm12* form_;
  std::function<void(char)> act_;
};

}  // namespace

void TForm12::WirePageControls() {
  BeamPropsWindow& m = model_;
  auto after = [this](int page) {
    Sync();
    if (InputGridView* v = views_[static_cast<std::size_t>(page)]) v->viewport()->update();
  };
  // ---- Option boxes: the user's clicks run the boxes' handlers.
  connect(stressBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.CheckBox1Click(on);
    Sync();
  });
  connect(reinforcementBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.CheckBox2Click(on);
    Sync();
  });
  connect(selfWeightBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.CheckBox3Click(on);
    Sync();
  });
  for (QCheckBox* b : {plasticBox_, normalForceBox_, connectionsOnlyBox_}) b->setEnabled(true);
  connect(plasticBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.CheckBox4Click(on);
    Sync();
  });
  connect(normalForceBox_, &QCheckBox::clicked, this, [after, &m](bool on) {
    m.CheckBox5Click(on);
    after(PagePlastic);
  });
  connect(connectionsOnlyBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.CheckBox6Click(on);
    Sync();
  });
  connect(shiftedBox_, &QCheckBox::clicked, this, [this, &m](bool on) {
    m.CheckBox11Click(on);
    Sync();
  });
  connect(codeGroup_, &QButtonGroup::idClicked, this, [after, &m](int id) {
    m.RadioGroup2Click(id);
    after(PageReinforcement);
  });
  connect(gravityEdit_, &QLineEdit::textEdited, this, [this, &m](const QString& t) {
    const QString filtered = Q(m.Edit1Change(t.toStdString()));
    if (filtered != t) gravityEdit_->setText(filtered);
  });
  connect(materialFactors_, &QPushButton::clicked, this, [this, &m] {
    m.BitBtn19Click();
    Sync();
  });

  // ---- Buttons of the pages.
  if (auto* b = findChild<QPushButton*>("Button27")) {
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this, [after, &m] {
      m.Button27Click();
      after(PageGeneral);
    });
  }
  widthEqual_->setEnabled(true);
  connect(widthEqual_, &QPushButton::clicked, this, [after, &m] {
    m.EqualClick(PageGeneral, 7);
    after(PageGeneral);
  });
  m.onOpenCopyWindow = [this] { OpenCopyWindow2D(job_, ui_); };
  if (auto* b = findChild<QPushButton*>("BitBtn30")) {
    b->setEnabled(true);
    connect(b, &QPushButton::clicked, this, [&m] { m.BitBtn24Click(); });
  }
  m.onOpenGenerator = [this](int page) {
    const PageGeneratorKind kind = page == PageStresses ? PageGeneratorKind::SectionModulus
                                   : page == PageShear  ? PageGeneratorKind::Shear
                                                        : PageGeneratorKind::Reinforcement;
    OpenPageGenerator(kind, job_, ui_, *this);
  };
  const std::pair<const char*, void (BeamPropsWindow::*)()> generators[] = {
      {"BitBtn5", &BeamPropsWindow::BitBtn5Click},
      {"BitBtn6", &BeamPropsWindow::BitBtn7Click},
      {"BitBtn7", &BeamPropsWindow::BitBtn13Click}};
  for (const auto& [name, handler] : generators)
    if (auto* b = findChild<QPushButton*>(name)) {
      b->setEnabled(m.Controls().generationEnabled);
      connect(b, &QPushButton::clicked, this, [&m, h = handler] { (m.*h)(); });
    }

  // The worksheet copy and paste of the General page.
  auto* toSheet = findChild<QPushButton*>("BitBtn31");
  auto* fromSheet = findChild<QPushButton*>("BitBtn32");
  if (toSheet != nullptr && fromSheet != nullptr) {
    toSheet->setEnabled(true);
    connect(toSheet, &QPushButton::clicked, this, [&m, fromSheet] {
      m.CopyToSheet(PageGeneral);
      fromSheet->setEnabled(m.PasteEnabled(PageGeneral));
    });
    connect(fromSheet, &QPushButton::clicked, this, [after, &m] {
      m.PasteFromSheet(PageGeneral);
      after(PageGeneral);
    });
  }

  // ---- Grids: presses (arming, check marks), drops, hints, undo keys.
  for (int page : {PageGeneral, PageStresses, PageShear, PageReinforcement, PagePlastic, PageThread}) {
    InputGridView* v = views_[static_cast<std::size_t>(page)];
    if (v == nullptr) continue;
    connect(v, &QTableWidget::cellPressed, this, [after, &m, page](int row, int col) {
      m.GridMouseDown(page, col, row);
      after(page);
    });
    v->onDropped = [after, &m, page](int row) {
      m.GridDrop(page, 0, row, page);
      after(page);
    };
    v->cellHint = [&m, page](int col, int row) -> std::optional<QString> {
      const std::string hint = m.GridHint(page, col, row);
      if (hint.empty()) return std::nullopt;
      return Q(hint);
    };
    v->onUndoKey = [] {};  // the window's key filter acts on key release
    v->onRedoKey = [] {};
  }
  qApp->installEventFilter(new PageUndoKeys(this, [this, &m](char key) {
    m.FormKeyUp(true, key);
    UpdateUndoRedo();  // the General page's buttons
    Sync();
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
    m.ComboBox2Change(t.toStdString());
    m.ComboBox2Exit();
    views_[PageStresses]->viewport()->update();
  });
  connect(valueList1_, &QComboBox::textActivated, this, [this, &m](const QString& t) {
    m.ComboBox1Change(t.toStdString());
    m.ComboBox1Exit();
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
    const std::array<QCheckBox*, 4> boxes{stressBox_, reinforcementBox_, plasticBox_, selfWeightBox_};
    for (int t = 1; t <= 4; ++t) {
      m.OptionTimer(t);
      QCheckBox* box = boxes[static_cast<std::size_t>(t - 1)];
      QPalette p = box->palette();
      p.setColor(QPalette::Window, m.OptionBlinkOn(t) ? QColor(192, 192, 192)
                                                      : palette().color(QPalette::Button));
      box->setAutoFillBackground(true);
      box->setPalette(p);
    }
  });
  options->start();
  auto* timer8 = new QTimer(this);
  timer8->setObjectName("Timer8");
  timer8->setInterval(250);
  connect(timer8, &QTimer::timeout, this, [this, &m] {
    m.Timer8Timer();
    if (generationButton_ == nullptr) return;
    QPalette p = generationButton_->palette();
    p.setColor(QPalette::ButtonText, m.GenerationButtonRed() ? Qt::red : Qt::blue);
    generationButton_->setPalette(p);
  });
  timer8->start();
}

// The value lists lie over the cell the model placed them on, one pixel
// larger each way; leaving one stores its value.
void TForm12::SyncValueLists() {
  struct Entry {
    QComboBox* box;
    int page;
    const BeamPropsWindow::ValueList& list;
  };
  for (const Entry& e : {Entry{valueList2_, PageStresses, model_.StressesList()},
                         Entry{valueList1_, PageReinforcement, model_.ReinforcementList()}}) {
    InputGridView* v = views_[static_cast<std::size_t>(e.page)];
    if (e.box == nullptr || v == nullptr) continue;
    if (!e.list.visible) {
      e.box->hide();
      continue;
    }
    const QRect cell = v->visualRect(v->model()->index(e.list.row, e.list.col));
    e.box->blockSignals(true);
    e.box->clear();
    for (const std::string& item : e.list.items) e.box->addItem(Q(item));
    e.box->setCurrentText(Q(e.list.text));
    e.box->blockSignals(false);
    e.box->setGeometry(cell.adjusted(-1, -1, 1, 1));
    e.box->show();
    e.box->raise();
  }
}

}  // namespace quorv
