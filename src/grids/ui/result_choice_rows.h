// The rows the result-choice windows (the 2D result options, the 3D force
// choice) share under their list of what to show: the envelope check box
// with its load-case button, and the Open, Close and Help buttons. The
// controls keep the names the window-command table and the tests find them
// by; each window connects them to its own steps.
#pragma once

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QWidget;

namespace quorv {

struct EnvelopeRow {
  QCheckBox* envelopes = nullptr;  // CheckBox1
  QPushButton* loadCases = nullptr;  // BitBtn4
};
EnvelopeRow AddEnvelopeRow(QWidget* window, QBoxLayout* layout);

struct OpenCloseHelpRow {
  QPushButton* open = nullptr;   // BitBtn1
  QPushButton* close = nullptr;  // BitBtn2
  QPushButton* help = nullptr;   // BitBtn3
};
OpenCloseHelpRow AddOpenCloseHelpRow(QWidget* window, QBoxLayout* layout);

}  // namespace quorv
