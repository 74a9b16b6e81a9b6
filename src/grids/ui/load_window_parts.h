// The parts the load windows build alike: named buttons and their rows, the
// case tabs with their case box, the Equal buttons that stand under their
// columns, the column widths that follow the texts, the key and mouse rules
// a few windows keep for their Undo/Redo keys and all-axes buttons, and the
// tie of a chooser's window to its owner. Each window keeps its own names,
// texts, columns and the steps they trigger; these functions only build and
// place.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/input_window_host.h"

class QComboBox;
class QEvent;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QTabBar;
class QTableView;
class QWidget;

namespace quorv {

class GridWindow3D;
class InputGrid;

// A push button with the object name tests and the window-command table find it by.
QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name);
// `widgets` side by side from the left, and a stretch after them.
QHBoxLayout* LeftRow(std::initializer_list<QWidget*> widgets);

// "&OK" (the default button), Cancel (383) and Help (363, disabled until the
// window gives it its topic, BindHelp) under the names the window gives them; `ok` and
// `cancel` run on their clicks.
struct DialogButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* help = nullptr;
};
DialogButtons MakeDialogButtons(QWidget* parent, const char* okName, const char* cancelName,
                                const char* helpName, std::function<void()> ok,
                                std::function<void()> cancel);

// The row of a generator or copy window: BitBtn1 with text `actionText`
// running `act`, BitBtn2 Close (364) closing `window`, BitBtn3 Help
// (opening `helpContext`'s page; disabled without one).
QHBoxLayout* ActionCloseHelpRow(QWidget* window, int actionText, std::function<void()> act,
                                int helpContext = 0);

// UndoButton (4349) and RedoButton (4348); with `keyHints` their hints name
// the keys as the windows always have (" (cltr-Z)", " (cltr-Y)").
struct UndoRedoButtons {
  QPushButton* undo = nullptr;
  QPushButton* redo = nullptr;
};
UndoRedoButtons MakeUndoRedoPair(QWidget* parent, bool keyHints);

// NaarExcel "XLS >" (hint 4403) and VanExcel "< XLS" (hint 4404) of the
// load windows that exchange their cases with a spreadsheet.
struct SheetButtonPair {
  QPushButton* toSheet = nullptr;
  QPushButton* fromSheet = nullptr;
};
SheetButtonPair MakeLoadSheetButtons(QWidget* parent, std::function<void()> copy,
                                     std::function<void()> paste);

// A line edit that keeps only the characters of `chars` as the user types.
QLineEdit* FilteredLineEdit(QWidget* parent, const char* name, const std::string& text,
                            std::string_view chars);

// The case tabs below the grid (TabSet1) and the case box beside the case
// label (hint 4574) that chooses a tab. What a tab switch does is the
// window's own: it connects the tab bar's currentChanged itself.
struct CaseTabs {
  QTabBar* tabs = nullptr;
  QComboBox* cases = nullptr;
};
CaseTabs MakeCaseTabs(QWidget* parent, const char* caseBoxName);
// One tab per base case ("Case n", 1399) and its number in the case box,
// the first one current; no switch is reported.
void FillCaseTabs(const CaseTabs& tabs, int caseCount);
// The tabs take `texts` (as many as there are), the case box one number per
// tab, both show `current`; `hint`, when given, becomes the tabs' hint.
void ShowCaseTabs(const CaseTabs& tabs, const std::vector<std::string>& texts, int current,
                  const std::optional<std::string>& hint);
// The top row of a case grid: `title`, the case label, the case box, and
// on the right `right`.
QHBoxLayout* CaseHeaderRow(QWidget* title, QLabel* caseLabel, QComboBox* cases,
                           std::initializer_list<QWidget*> right);

// The grid (stretched) with `below` under it, and `side` to its right.
QHBoxLayout* GridBesideSide(QWidget* grid, std::initializer_list<QWidget*> below, QLayout* side);

// Each column of `view` is widened until the texts of its first `rowLimit`
// rows show whole (`pad` pixels for the margins); a column never narrows.
// `widened(col, width)` follows each column, for what stands under it.
void FitColumnsToTexts(QTableView& view, const InputGrid& grid, int rowLimit, int pad,
                       const std::function<void(int col, int width)>& widened = {});

// The Equal buttons (437) in `strip`, one for each of `columns`, named by
// `names`; the first `hinted` carry hint 438. `click(col)` runs on a click.
std::vector<QPushButton*> MakeEqualStrip(QWidget* strip, std::span<const char* const> names,
                                         std::span<const int> columns, std::size_t hinted,
                                         const std::function<void(int col)>& click);
// The Equal buttons of columns 1.. of a grid of fixed column widths
// (`widths`, column 0 first), in a row that stands under the grid (whose
// frame is `frame` wide): each button as wide as its column, named by
// `names`, with hint `hint`; `click(col)` runs on a click.
QHBoxLayout* EqualButtonRow(QWidget* parent, int frame, std::span<const int> widths,
                            std::span<const char* const> names, int hint,
                            const std::function<void(int col)>& click,
                            std::vector<QPushButton*>& buttons);
// Each button under its column of `view` as it is scrolled; a button whose
// column is only partly in view is hidden (it would show as a cut-off sliver).
void PlaceEqualStrip(QWidget* window, QTableView& view, QWidget& strip,
                     std::span<QPushButton* const> buttons, std::span<const int> columns);

// Ctrl+Z and Ctrl+Y anywhere in `window`, when the key comes up: `undo` or
// `redo`, and true, for an event filter to swallow the key.
bool UndoRedoOnKeyRelease(QWidget* window, QObject* watched, QEvent* event,
                          const std::function<void()>& undo, const std::function<void()>& redo);

// The all-axes buttons act on the press, as the cells are written at once:
// the click that would follow would toggle them again. For a mouse event on
// such a button, the event filter's answer: on the left press `act` runs
// and the event is swallowed, as are the left release and double click;
// another button's event is left alone (false). Empty for other events.
std::optional<bool> PressOnlyButtonFilter(QEvent* event, const std::function<void()>& act);

// The first step of the destructor of a window whose models are its own
// members: its satellite windows (generator, copy window: the child widgets
// that are windows of their own) and then its grid views go while the window
// is whole, as all of them reach the models.
void DeleteSatellitesAndGridViews(QWidget* window);

// A window a chooser opened closes (as for a new one of its kind) with the
// chooser that owns it, when `owner` is given.
void CloseWithOwner(GridWindow3D* window, QObject* owner);

// The last steps of opening a chooser's window (the caller has closed the
// one it replaces, and made the new one): `slot` holds it, it closes with
// `owner`, it is placed among the child windows and opened there.
template <class Window>
Window* PlaceAndOpen(QPointer<Window>& slot, Window* window, InputWindowHost& host,
                     QObject* owner) {
  slot = window;
  CloseWithOwner(window, owner);
  host.PlaceChildWindow(window);
  window->FormCreate();
  return window;
}

}  // namespace quorv
