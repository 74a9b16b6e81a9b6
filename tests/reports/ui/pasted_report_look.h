// Looking at pasted pictures as a user does: a report opened in the output
// text window, one picture button clicked, the window grabbed, the text saved,
// reopened, grabbed again and printed to PDF. Used by the window tests of the
// picture sources when QUORV_GRAB_DIR is set.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <string>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "reports/ui/output_text_window.h"

namespace quorv::pasted_report_look {

// Writes `text` as the report of a calculation into `dir`, pastes with
// `button` and leaves "<out>pasted_report_<tag>.png", "reopened_report_<tag>.png",
// "printed_report_<tag>.pdf" and the saved report "pasted_report_<tag>.qvu".
inline void LookAtPastedReport(const std::string& text, const Job& job, ProgramState& state,
                               UserInterface& ui, const char* button, const QString& out,
                               const QString& tag) {
  QTemporaryDir dir;
  state.CalcReportInEditor = true;
  const QString report = dir.filePath("report.qvu");
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(text));
  file.close();
  EditFormServices services;
  services.ui = &ui;
  services.state = &state;
  services.job = &job;
  services.printDialog = [&dir](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    return true;
  };
  auto form = std::make_unique<TEditForm>(services);
  form->setAttribute(Qt::WA_DeleteOnClose, false);
  ASSERT_TRUE(form->Open(report));
  form->Buttons.at(button)->click();
  form->resize(900, 800);
  form->show();
  QApplication::processEvents();
  form->grab().save(out + QString("pasted_report_%1.png").arg(tag));
  form->RichEdit1->document()->setModified(true);
  ASSERT_TRUE(form->SaveTextFile());
  auto reopened = std::make_unique<TEditForm>(services);
  reopened->setAttribute(Qt::WA_DeleteOnClose, false);
  ASSERT_TRUE(reopened->Open(report));
  reopened->resize(900, 800);
  reopened->show();
  QApplication::processEvents();
  reopened->grab().save(out + QString("reopened_report_%1.png").arg(tag));
  reopened->PrintText();
  QFile::remove(out + QString("printed_report_%1.pdf").arg(tag));
  QFile::copy(dir.filePath("printed.pdf"), out + QString("printed_report_%1.pdf").arg(tag));
  QFile::remove(out + QString("pasted_report_%1.qvu").arg(tag));
  QFile::copy(report, out + QString("pasted_report_%1.qvu").arg(tag));
}

}  // namespace quorv::pasted_report_look
