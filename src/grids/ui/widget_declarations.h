// The widgets an input window's header names by pointer only: Qt's and the
// shared ones of grids/ui, declared once for every window header that holds
// them, so that the header includes none of their definitions.
#pragma once

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace quorv {

class ColumnStrip;
class CountBox;
class InputGridView;
class KeyedGridView;
class NumberChoiceBox;

}  // namespace quorv
