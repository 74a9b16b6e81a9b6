// The small modeless find and replace dialogs of the output text window.
#pragma once

#include <QDialog>

#include "reports/text_search.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorv {

class FindTextDialog : public QDialog {
  Q_OBJECT

 public:
  // With `withReplace` the dialog is the replace dialog.
  explicit FindTextDialog(bool withReplace, QWidget* parent = nullptr);

  QString FindText() const;
  void SetFindText(const QString& text);
  QString ReplaceText() const;
  SearchOptions Options() const;
  void SetOptions(const SearchOptions& options);

  QLineEdit* FindEdit = nullptr;
  QLineEdit* ReplaceEdit = nullptr;  // null in the find dialog
  QCheckBox* MatchCase = nullptr;
  QCheckBox* WholeWord = nullptr;
  QRadioButton* Up = nullptr;
  QRadioButton* Down = nullptr;
  QPushButton* FindNextButton = nullptr;
  QPushButton* ReplaceButton = nullptr;
  QPushButton* ReplaceAllButton = nullptr;

 signals:
  void findNext();
  void replace(bool all);
};

}  // namespace quorv
