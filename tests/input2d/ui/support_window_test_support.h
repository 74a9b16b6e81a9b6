// The recording host with what the support, connection and eccentricity
// windows ask of the geometry window: its picked node, its support undo,
// its controls and panels, and the beams it marks.
#pragma once

#include <string>
#include <vector>

#include <QFontMetrics>
#include <QTableWidget>

#include "input_window_test_support.h"

namespace quorv::input2d_test {

class RecordingSupportHost : public RecordingInputHost {
 public:
  int picked = -1;
  std::vector<int> supportUndo;
  std::vector<int> markedBeams;

  int PickedNode() override { return picked; }
  void PushSupportUndo2D(int node) override { supportUndo.push_back(node); }
  void SetGeometryControlEnabled(std::string_view name, bool enabled) override {
    calls.push_back("SetGeometryControlEnabled(" + std::string(name) + "," +
                    (enabled ? "on" : "off") + ")");
  }
  void SetGeometryPanelWidth(std::string_view name, int width) override {
    calls.push_back("SetGeometryPanelWidth(" + std::string(name) + "," + std::to_string(width) + ")");
  }
  void MarkBeamInGeometryWindow(int beam) override {
    if (geometryOpen) markedBeams.push_back(beam);
  }
};

template <class Window>
class SupportWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings() = Settings();
    CurrentLanguage() = LanguageState();
  }
  void TearDown() override {
    delete window.data();
    Settle();
  }

  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  Job job;
  ProgramState state;
  RecordingUserInterface ui;
  RecordingSupportHost host;
  QPointer<Window> window;
};

// A 2D frame of `beams` beams in a row on nodes 1 .. beams + 1, supports
// free, ends rigid.
inline Job BeamsInARow(int beams) {
  Job job;
  job.NodeCount = beams + 1;
  job.NodeCoords.resize(static_cast<std::size_t>(beams + 1));
  for (int n = 0; n <= beams; ++n) job.NodeCoords[static_cast<std::size_t>(n)] = {double(n), 0, 0};
  for (int b = 1; b <= beams; ++b)
    job.BeamNodes.push_back({static_cast<NodeNumber>(b), static_cast<NodeNumber>(b + 1)});
  job.BeamCount = beams;
  job.NodeSupports.resize(static_cast<std::size_t>(beams + 2));
  for (auto& s : job.NodeSupports) s.fill(FreeMarker);
  job.BeamEndStiffness2D.assign(static_cast<std::size_t>(beams + 1), RigidBeamEnds2D());
  job.BeamEccentricities.resize(static_cast<std::size_t>(beams + 1));
  return job;
}

// Opens the editor on (col, row) of `view` and types `text` over the cell.
template <class View>
QLineEdit* TypeInto(View* view, int col, int row, const QString& text) {
  view->SetCurrentCell(col, row);
  QLineEdit* editor = view->Editor();
  EXPECT_NE(editor, nullptr);
  if (editor == nullptr) return nullptr;
  editor->setFocus();
  editor->selectAll();
  Type(editor, text);
  return editor;
}

// The two header rows must be readable in full in the grid's fixed column
// widths: an elided "AXIALE ..." no longer says which stiffness is meant.
inline void ExpectHeadersFit(const QTableWidget* view, int language) {
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < view->columnCount(); ++col) {
      const QTableWidgetItem* item = view->item(row, col);
      if (item == nullptr) continue;
      // Trailing blanks only matter where a too wide text would be elided.
      QString text = item->text();
      if (view->textElideMode() == Qt::ElideNone)
        while (text.endsWith(' ')) text.chop(1);
      EXPECT_LE(view->fontMetrics().horizontalAdvance(text) + 6, view->columnWidth(col))
          << "language " << language << " row " << row << " column " << col << ": "
          << item->text().toStdString();
    }
}

// ExpectHeadersFit for `Window` opened on two beams in each language, with
// the longest units of all ten unit systems.
template <class Window>
void ExpectHeadersFitInEveryLanguage(QPointer<Window>& window, Job& job, ProgramState& state,
                                     UserInterface& ui, InputWindowHost& host) {
  for (int language : {1, 2, 3}) {
    ScopedLanguage scope(language);
    delete window.data();
    job = BeamsInARow(2);
    job.UnitSystem = {false, 6};
    window = new Window(job, state, ui, host);
    window->show();
    ExpectHeadersFit(window->StringGrid1(), language);
  }
}

}  // namespace quorv::input2d_test
