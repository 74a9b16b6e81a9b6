#include "engine2d/plot_info_file_2d.h"

#include <QDataStream>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "model/localized_texts.h"
#include "model/result_vectors.h"

namespace quorv {

std::string PlotInfoFileName(const std::string& outputFileName) {
  const std::size_t n = outputFileName.size();
  // A dot four from the end inside a folder name ("run.1/a") is no
  // extension: replacing there would put the file into another folder.
  if (n >= 4 && outputFileName[n - 4] == '.' &&
      outputFileName.find('/', n - 3) == std::string::npos)
    return outputFileName.substr(0, n - 4) + ".qvp";
  return outputFileName + ".qvp";
}

bool WritePlotInfoFile(const Job& job, const ProgramState& state, UserInterface& ui,
                       const std::string& outputFileName) {
  if (state.LogToProgressWindow) ui.AppendLog(Text(2402));
  const std::string name = PlotInfoFileName(outputFileName);
  const Results& r = state.results;
  const TEngineState2D& e = r.Engine2D;

  QFile file(QString::fromStdString(name));
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  if (ok) {
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    const std::int64_t count = std::max<std::int64_t>(e.EndForceStoreCount, 0);
    out << static_cast<double>(count);
    for (std::int64_t i = 0; i < count; ++i) out << GetSystemValue(r, i);
    out << 0.0;  // store entry N: no end force
    const std::int64_t perVector = 3 * std::int64_t{std::max(job.NodeCount, 0)} + 1;
    for (std::int64_t c = 0; c <= job.BaseCaseCount; ++c) {
      const std::vector<double>* v = static_cast<std::size_t>(c) < e.Displacements2D.size()
                                         ? &e.Displacements2D[static_cast<std::size_t>(c)]
                                         : nullptr;
      for (std::int64_t i = 0; i < perVector; ++i)
        out << (v && static_cast<std::size_t>(i) < v->size() ? (*v)[static_cast<std::size_t>(i)]
                                                             : 0.0);
    }
    ok = out.status() == QDataStream::Ok && file.flush();
  }
  QString reason = file.errorString();
  file.close();
  if (ok && file.error() == QFileDevice::NoError) return true;
  if (file.error() != QFileDevice::NoError) reason = file.errorString();
  const std::string text = FillText(9040, {name, reason.toStdString()});
  ui.Show(MessageKind::Error, 9040, text);
  return false;
}

}  // namespace quorv
