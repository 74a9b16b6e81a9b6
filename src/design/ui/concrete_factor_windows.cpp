/*
 * Builds two fixed-size windows with one line edit per concrete factor and ties them to their
 * models. A derived constructor fills fields_, sets the three button pointers and connects the
 * edits; then Finish connects the buttons, loads the model and shows its texts. From then on
 * typing goes to the model as it happens, Default resets the model and refills the fields, and OK
 * closes the window only when the model accepts. Two global pointers keep each window to a single
 * instance, which OpenConcreteFactorWindow checks before it makes one.
 */
#include "design/ui/concrete_factor_windows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "grids/ui/input_window.h"
#include "model/help_service.h"
#include "model/localized_texts.h"
#include "model/qt_text.h"

namespace quorv {

// These become null by themselves when the window is deleted, so testing them tells whether a
// window exists.
QPointer<TWapeningsFactoren> WapeningsFactoren;
QPointer<TWapeningsFactorenEurocode> WapeningsFactorenEurocode;

namespace {

// One labelled field of a group: the constant's name, its field and, for
// the angles, the unit and the bounds.
QLineEdit* AddField(QGridLayout* grid, int row, const QString& label, const char* name,
                    const QString& after = {}) {
  // The widgets are made without a parent; adding them to a grid that is already set on a group
  // box hands them to that box, which then deletes them.
  auto* l = new QLabel(label);
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(70);
  grid->addWidget(l, row, 0);
  grid->addWidget(edit, row, 1);
  if (!after.isEmpty()) grid->addWidget(new QLabel(after), row, 2);
  return edit;
}

QGroupBox* Group(int textNo, const QString& formula) {
  auto* box = new QGroupBox(TextQ(textNo));
  // Columns 0 to 2 are left for the label, field and unit of AddField, so the formula goes into
  // column 3 of the first row.
  auto* grid = new QGridLayout(box);
  if (!formula.isEmpty()) grid->addWidget(new QLabel(formula), 0, 3, Qt::AlignRight);
  return box;
}

// The cast is unchecked and relies on Group having given the box a QGridLayout; a box with another
// kind of layout must not be passed.
QGridLayout* GridOf(QGroupBox* box) { return static_cast<QGridLayout*>(box->layout()); }

QLabel* Heading(int textNo, bool bold) {
  auto* l = new QLabel(TextQ(textNo));
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// One row for each pair of symbol and text number. Number 0 leaves the text cell empty, and an
// empty symbol leaves the first cell empty, as in the Eurocode list at text 2979.
QWidget* Explanation(int titleNo, const std::vector<std::pair<QString, int>>& lines) {
  auto* box = new QGroupBox(TextQ(titleNo));
  auto* grid = new QGridLayout(box);
  int row = 0;
  for (const auto& [symbol, textNo] : lines) {
    grid->addWidget(new QLabel(symbol), row, 0);
    grid->addWidget(new QLabel(textNo != 0 ? TextQ(textNo) : QString()), row, 1);
    ++row;
  }
  return box;
}

// With `bounds` the limits are only written behind the unit; nothing is checked here. The edits
// come back in `out`, shear angle first, because their place in fields_ differs between the two
// windows.
QGroupBox* AngleGroup(const char* shearName, const char* diagName,
                      bool bounds, std::array<QLineEdit*, 2>& out) {
  auto* box = new QGroupBox(TextQ(4190));
  auto* grid = new QGridLayout(box);
  out[0] = AddField(grid, 0, TextQ(4188), shearName,
                    TextQ(534) + (bounds ? QStringLiteral("   >= 45") : QString()));
  out[1] = AddField(grid, 1, TextQ(4189), diagName,
                    TextQ(534) + (bounds ? QStringLiteral("   >= 30; <= 60") : QString()));
  return box;
}

struct FactorButtons {
  QPushButton *ok, *cancel, *help, *defaults;
};

// Returns the buttons unconnected except Help; the caller stores the others in its members and
// Finish connects them.
FactorButtons AddButtons(QWidget* w, QVBoxLayout* layout, int defaultsTextNo, int helpContext) {
  auto* row = new QHBoxLayout;
  FactorButtons b{};
  b.defaults = new QPushButton(TextQ(defaultsTextNo), w);
  b.defaults->setObjectName(QStringLiteral("BitBtn4"));
  row->addWidget(b.defaults);
  row->addStretch();
  b.ok = new QPushButton(QStringLiteral("OK"), w);
  b.ok->setObjectName(QStringLiteral("BitBtn1"));
  b.ok->setDefault(true);
  b.cancel = new QPushButton(TextQ(383), w);
  b.cancel->setObjectName(QStringLiteral("BitBtn2"));
  b.help = new QPushButton(TextQ(363), w);
  b.help->setObjectName(QStringLiteral("BitBtn3"));
  b.help->setProperty("helpContext", helpContext);
  QObject::connect(b.help, &QPushButton::clicked, w, [helpContext] { ShowHelpContext(helpContext); });
  row->addWidget(b.ok), row->addWidget(b.cancel), row->addWidget(b.help);
  layout->addLayout(row);
  return b;
}

}  // namespace

// The slots start as null pointers. Show dereferences each of them, so the derived constructor has
// to fill them all before it calls Finish.
ConcreteFactorWindow::ConcreteFactorWindow(QWidget* opener, int fieldCount)
    : QWidget(opener, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      fields_(static_cast<std::size_t>(fieldCount), nullptr) {}

// Reaches FormCreate and FieldText, which are pure virtual in this class and use the derived
// model_. It can therefore run only from the derived constructor's body, not from the base
// constructor.
void ConcreteFactorWindow::Finish() {
  connect(defaults_, &QPushButton::clicked, this, [this] {
    // Changes the model alone; the Show that follows brings the new values into the fields.
    DefaultValues();
    Show();
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    // When the model refuses, the window stays open with the texts as typed.
    if (Accept()) close();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { close(); });
  // The model has to be loaded before Show asks it for the field texts.
  FormCreate();
  Show();
}

// Not QWidget::show: this refills the fields from the model and leaves the window's visibility
// alone.
void ConcreteFactorWindow::Show() {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i]->setText(Q(FieldText(static_cast<int>(i))));
}

// ---- NEN 6720 -------------------------------------------------------------------------------

TWapeningsFactoren::TWapeningsFactoren(Job& job, UserInterface& ui, QWidget* opener)
    : ConcreteFactorWindow(opener, NenConcreteFactorsModel::FieldCount), model_(job, ui) {
  setObjectName(QStringLiteral("WapeningsFactoren"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3025));
  setProperty("helpContext", 1214);
  auto* layout = new QVBoxLayout(this);
  // Ties the window to the layout's size hint, so it follows the length of the localized texts and
  // cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(Heading(3026, true));
  layout->addWidget(Heading(3027, false));
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  QGroupBox* compression = Group(2965, QStringLiteral("f'b = C1 · f'ck / C2"));
  fields_[0] = AddField(GridOf(compression), 0, QStringLiteral("C1"), "Edit1");
  fields_[1] = AddField(GridOf(compression), 1, QStringLiteral("C2"), "Edit2");
  QGroupBox* steel = Group(2966, QStringLiteral("f's = fs / C3"));
  // The index in fields_ follows the model's order, not the number in the object name: C3 is field
  // 2 but is named Edit6.
  fields_[2] = AddField(GridOf(steel), 0, QStringLiteral("C3"), "Edit6");
  QGroupBox* tension = Group(2967, QStringLiteral("f'b,t = (C4 + C5 · f'ck) / C6"));
  fields_[3] = AddField(GridOf(tension), 0, QStringLiteral("C4"), "Edit3");
  fields_[4] = AddField(GridOf(tension), 1, QStringLiteral("C5"), "Edit4");
  fields_[5] = AddField(GridOf(tension), 2, QStringLiteral("C6"), "Edit5");
  QGroupBox* shear = Group(2968, QStringLiteral("τ1 = f'b,t / C7"));
  fields_[6] = AddField(GridOf(shear), 0, QStringLiteral("C7"), "Edit7");
  std::array<QLineEdit*, 2> angles{};
  QGroupBox* angleBox = AngleGroup("Edit8", "Edit9", true, angles);
  fields_[7] = angles[0], fields_[8] = angles[1];
  for (QWidget* w : std::initializer_list<QWidget*>{compression, steel, tension, shear, angleBox})
    left->addWidget(w);
  body->addLayout(left);
  body->addWidget(Explanation(3028, {{QStringLiteral("f'ck"), 3029},
                                     {QStringLiteral("f'b"), 2972},
                                     {QStringLiteral("C2, C3, C6"), 3030},
                                     {QStringLiteral("f'b,t"), 3031},
                                     {QStringLiteral("f's"), 2977}}),
                  0, Qt::AlignTop);
  layout->addLayout(body);
  const FactorButtons b = AddButtons(this, layout, 3032, 1212);
  // Has to precede Finish, which connects these three pointers.
  ok_ = b.ok, cancel_ = b.cancel, defaults_ = b.defaults;
  defaults_->setToolTip(TextQ(3033));
  // textEdited reports typing only, so the setText calls in Show are not sent back to the model.
  for (int i = 0; i < NenConcreteFactorsModel::FieldCount; ++i)
    connect(fields_[static_cast<std::size_t>(i)], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { model_.SetField(i, t.toStdString()); });
  Finish();
}

// The comparison keeps the destructor from clearing the pointer when it refers to another window.
TWapeningsFactoren::~TWapeningsFactoren() {
  if (WapeningsFactoren == this) WapeningsFactoren = nullptr;
}

// ---- EN 1992-1-1 ------------------------------------------------------------------------------

TWapeningsFactorenEurocode::TWapeningsFactorenEurocode(Job& job, UserInterface& ui, QWidget* opener)
    : ConcreteFactorWindow(opener, EnConcreteFactorsModel::FieldCount), model_(job, ui) {
  setObjectName(QStringLiteral("WapeningsFactorenEurocode"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(2963));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(Heading(2964, true));
  layout->addWidget(Heading(2969, false));
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  QGroupBox* compression = Group(2965, QStringLiteral("fcd = C1 · fck / C2"));
  fields_[0] = AddField(GridOf(compression), 0, QStringLiteral("C1 = αcc"), "Edit1");
  fields_[1] = AddField(GridOf(compression), 1, QStringLiteral("C2 = γc"), "Edit2");
  QGroupBox* steel = Group(2966, QStringLiteral("fyd = fyk / C4"));
  // C4 is field 3 although it is made before C3, field 2: the groups follow the materials, the
  // indices the numbers of the constants. Swapping them would send the texts to the wrong
  // constants.
  fields_[3] = AddField(GridOf(steel), 0, QStringLiteral("C4 = γs"), "Edit6");
  QGroupBox* tension = Group(2967, QStringLiteral("fctd = C3 · fctk / C2"));
  fields_[2] = AddField(GridOf(tension), 0, QStringLiteral("C3 = αct"), "Edit3");
  QGroupBox* shear = Group(2968, QStringLiteral("vRd,c = C5 / C2 · k (100 ρl fck)^⅓ + C6 · σcp"));
  fields_[4] = AddField(GridOf(shear), 0, QStringLiteral("C5"), "Edit7");
  fields_[5] = AddField(GridOf(shear), 1, QStringLiteral("C6 = k1"), "Edit4");
  std::array<QLineEdit*, 2> angles{};
  QGroupBox* angleBox = AngleGroup("Edit5", "Edit8", false, angles);
  fields_[6] = angles[0], fields_[7] = angles[1];
  for (QWidget* w : std::initializer_list<QWidget*>{compression, steel, tension, shear, angleBox})
    left->addWidget(w);
  body->addLayout(left);
  body->addWidget(Explanation(947, {{QStringLiteral("fck"), 2971},
                                    {QStringLiteral("fcm"), 2983},
                                    {QStringLiteral("fcd"), 2972},
                                    {QStringLiteral("γc"), 2973},
                                    {QStringLiteral("γs"), 2974},
                                    {QStringLiteral("fctk"), 2975},
                                    {QStringLiteral("fctd"), 2976},
                                    {QStringLiteral("fyd"), 2977},
                                    {QStringLiteral("vRd,c"), 2978},
                                    {QString(), 2979},
                                    {QStringLiteral("ρl"), 2980},
                                    {QStringLiteral("σcp"), 2981},
                                    {QStringLiteral("d"), 2982}}),
                  0, Qt::AlignTop);
  layout->addLayout(body);
  const FactorButtons b = AddButtons(this, layout, 2970, 1216);
  ok_ = b.ok, cancel_ = b.cancel, defaults_ = b.defaults;
  for (int i = 0; i < EnConcreteFactorsModel::FieldCount; ++i) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(i)];
    // SetField returns the text the model keeps, and the field is set back to it when that differs
    // from what was typed. The setText below fires textChanged again, now with the kept text; the
    // exchange ends once the model returns it unchanged. Texts filled in by Show pass through here
    // too.
    connect(edit, &QLineEdit::textChanged, this, [this, i, edit](const QString& t) {
      const QString kept = Q(model_.SetField(i, t.toStdString()));
      if (kept != t) {
        // Moves the cursor back by the number of characters dropped. If "1.5x" is cut to "1.5"
        // with the cursor at 4, it lands at 4 - 1 = 3; the two limits keep it within the kept
        // text.
        const int at = std::max(0, edit->cursorPosition() - static_cast<int>(t.size() - kept.size()));
        edit->setText(kept);
        edit->setCursorPosition(std::min(at, static_cast<int>(kept.size())));
      }
    });
  }
  Finish();
}

TWapeningsFactorenEurocode::~TWapeningsFactorenEurocode() {
  if (WapeningsFactorenEurocode == this) WapeningsFactorenEurocode = nullptr;
}

// Any `appliedCode` other than 0 opens the NEN 6720 window. An existing window is neither raised
// nor replaced, and the caller gets null.
QWidget* OpenConcreteFactorWindow(Job& job, UserInterface& ui, int appliedCode, QWidget* opener,
                                  const std::function<void(QWidget*)>& place) {
  QWidget* w = nullptr;
  if (appliedCode == 0) {
    if (WapeningsFactorenEurocode) return nullptr;
    w = WapeningsFactorenEurocode = new TWapeningsFactorenEurocode(job, ui, opener);
  } else {
    if (WapeningsFactoren) return nullptr;
    w = WapeningsFactoren = new TWapeningsFactoren(job, ui, opener);
  }
  // Called before show, so the window first appears where the caller puts it.
  if (place) place(w);
  w->show();
  return w;
}

}  // namespace quorv
