// The print choices of the per-beam and the envelope window (printChoiceDialog): the shown beam or
// every beam, one print job per beam (one document of a page per beam when
// printed to a file), in portrait or landscape. OK shows the
// printer dialog and prints by painting the window onto the printer; the
// printer's orientation after its dialog is kept in the settings.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

class QGroupBox;
class QPrinter;
class QRadioButton;

namespace quorv {

class PrintChoiceOwner;
class UserInterface;

class PrintChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  // Owned by `parent`, the owner's widget.
  PrintChoiceDialog(PrintChoiceOwner& owner, QWidget* parent);
  ~PrintChoiceDialog() override;

  void FormActivate();
  void PrintChosenPlots();  // OK
  void CancelAndClose();    // Cancel

  QRadioButton* RadioButton1() const { return single_; }
  QRadioButton* RadioButton2() const { return all_; }
  QRadioButton* RadioButton3() const { return portrait_; }
  QRadioButton* RadioButton4() const { return landscape_; }
  QGroupBox* GroupBox1() const { return group1_; }
  QPrinter& Printer() { return *printer_; }
  // The beams of the print jobs sent, in order.
  const std::vector<int>& PrintedBeams() const { return printed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool PrintJob(int beam);
  // Beams first..last as pages of one print job; `ui`, when given, shows
  // which beam is being printed.
  bool PrintPages(int first, int last, UserInterface* ui);

  PrintChoiceOwner& owner_;
  std::unique_ptr<QPrinter> printer_;
  QGroupBox* group1_ = nullptr;
  QRadioButton* single_ = nullptr;
  QRadioButton* all_ = nullptr;
  QRadioButton* portrait_ = nullptr;
  QRadioButton* landscape_ = nullptr;
  std::vector<int> printed_;
  bool activated_ = false;
};

}  // namespace quorv
