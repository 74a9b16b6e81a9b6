// The job picture beside a job file is read by other programs and by the
// file chooser's preview: everything it refers to must be in it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QSvgRenderer>
#include <QtGlobal>

#include "frame_fixtures.h"
#include "draw2d/geometry_paint_2d.h"
#include "model/program_state.h"
#include "model/settings.h"

namespace quorv::svg_picture_test {
namespace {

using quorv::testing::PortalWithEverySupport;

QStringList CapturedWarnings;

void Capture(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg) CapturedWarnings << message;
}

TEST(JobPicture, HatchedSupportsReferToNothingThePictureLacks) {
  const Job job = PortalWithEverySupport();
  ProgramState state;
  Settings settings;
  const QString svg =
      QString::fromUtf8(RenderGeometrySvg(job, state, settings, JobPictureSize));
  ASSERT_FALSE(svg.isEmpty());

  QSet<QString> defined;
  static const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
  for (auto m = id.globalMatch(svg); m.hasNext();) defined.insert(m.next().captured(1));
  static const QRegularExpression reference(QStringLiteral("url\\(#([^)]+)\\)"));
  for (auto m = reference.globalMatch(svg); m.hasNext();) {
    const QString name = m.next().captured(1);
    EXPECT_TRUE(defined.contains(name)) << name.toStdString();
  }
  // The fixed, pinned and sliding supports keep their red hatch, as lines.
  EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#ff0000\"")));

  CapturedWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Capture);
  QSvgRenderer renderer(svg.toUtf8());
  qInstallMessageHandler(previous);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_TRUE(CapturedWarnings.isEmpty()) << CapturedWarnings.join('\n').toStdString();
}

}  // namespace
}  // namespace quorv::svg_picture_test
