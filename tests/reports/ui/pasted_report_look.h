// Looking at pasted pictures as a user does: a report opened in the output
// text window, one picture button clicked, the window grabbed, the text saved,
// reopened, grabbed again and printed to PDF. Used by the window tests of the
// picture sources when QUORV_GRAB_DIR is set.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"
#include "reports/ui/output_text_window.h"

namespace quorv::pasted_report_look {

// The pictures of a document, in order.
inline std::vector<QImage> DocumentPictures(const QTextDocument& d) {
  std::vector<QImage> out;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
      if (f.isValid())
        out.push_back(d.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>());
    }
  return out;
}

// Writes `text` as the report of a calculation into `dir`, pastes with
// `button` and leaves "<out>pasted_report_<tag>.png", "reopened_report_<tag>.png",
// "printed_report_<tag>.pdf" and the saved report "pasted_report_<tag>.qvu".
// A numerical output (`calculationReport` false) is opened as one.
inline void LookAtPastedReport(const std::string& text, const Job& job, ProgramState& state,
                               UserInterface& ui, const char* button, const QString& out,
                               const QString& tag, bool calculationReport = true) {
  QTemporaryDir dir;
  state.CalcReportInEditor = calculationReport;
  const QString report = dir.filePath("report.qvu");
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(text));
  file.close();
  EditFormServices services;
  services.ui = &ui;
  services.state = &state;
  services.job = &job;
  services.isFrame2D = [&job] { return job.Is2D(); };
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
  // Then at its first pictures, a few spread over the text.
  std::vector<int> pictures;
  for (QTextBlock b = form->RichEdit1->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) pictures.push_back(it.fragment().position());
  for (std::size_t k = 0; k < pictures.size() && k < 24;
       k += std::max<std::size_t>(1, pictures.size() / 4)) {
    QTextCursor at(form->RichEdit1->document());
    at.setPosition(pictures[k]);
    form->RichEdit1->setTextCursor(at);
    QApplication::processEvents();
    QScrollBar* bar = form->RichEdit1->verticalScrollBar();
    bar->setValue(bar->value() + form->RichEdit1->cursorRect().top() - 60);
    QApplication::processEvents();
    form->grab().save(out + QString("pasted_report_%1_picture%2.png").arg(tag).arg(k));
  }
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
