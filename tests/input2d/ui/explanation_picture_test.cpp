// The explanation pictures carry words, so each language gets its own picture
// where one exists.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <map>

#include "grids/ui/input_window.h"
#include "input2d/node_generation.h"
#include "model/job.h"
#include "model/recording_user_interface.h"

namespace quorv::input2d_test::explanation_picture_test {
namespace {

const QString Folder = QStringLiteral(QUORV_RESOURCES_DIR "/input2d/");

TEST(ExplanationPicture, EachLanguageGetsItsOwnPictureWhereOneExists) {
  struct Case {
    int language;
    const char* base;
    bool byLanguage;
    const char* expected;
  };
  const Case cases[] = {
      {1, "node_axes_3d", true, "node_axes_3d_nl.svg"},
      {2, "node_axes_3d", true, "node_axes_3d.svg"},
      {3, "node_axes_3d", true, "node_axes_3d_de.svg"},
      {3, "node_axes_3d", false, "node_axes_3d.svg"},
      // No Dutch picture of this one: the English one.
      {1, "node_step", true, "node_step.svg"},
  };
  for (const Case& c : cases) {
    const QString file = ExplanationPictureFileIn(Folder, c.base, c.language, c.byLanguage);
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(file, Folder + c.expected);
    EXPECT_TRUE(QFileInfo::exists(file));
  }
}

TEST(ExplanationPicture, EveryGermanPictureIsAValidDrawing) {
  for (const char* base : {"beam_axis", "beam_series", "masses", "node_axes", "node_axes_3d",
                           "node_circle", "node_step", "node_step_3d", "supports", "connections",
                           "tyings"}) {
    const QString file = ExplanationPictureFileIn(Folder, base, 3, true);
    SCOPED_TRACE(file.toStdString());
    EXPECT_TRUE(file.endsWith("_de.svg"));
    EXPECT_TRUE(QSvgRenderer(file).isValid());
  }
}

// The attributes of the picture's elements that carry an id, by id.
std::map<QString, QXmlStreamAttributes> ElementsById(const QString& file) {
  std::map<QString, QXmlStreamAttributes> elements;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return elements;
  QXmlStreamReader xml(&in);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute("id"))
      elements[xml.attributes().value("id").toString()] = xml.attributes();
  }
  return elements;
}

double Number(const QXmlStreamAttributes& a, const char* name) {
  return a.value(QString::fromLatin1(name)).toDouble();
}

// A 2D job has global Y pointing down the screen, as its plots draw it: the
// pictures that explain coordinates, support directions and deviations draw
// their Y arrow downwards and their X arrow to the right, in every language.
TEST(ExplanationPicture, TwoDimensionalPicturesDrawGlobalYDownwards) {
  for (const char* base : {"node_axes", "supports", "node_circle", "deviations_x", "deviations_y"}) {
    for (int language : {1, 2, 3}) {
      const QString file = ExplanationPictureFileIn(Folder, base, language, true);
      SCOPED_TRACE(file.toStdString());
      ASSERT_TRUE(QSvgRenderer(file).isValid());
      const auto elements = ElementsById(file);
      ASSERT_TRUE(elements.count("x-axis") && elements.count("y-axis"));
      const QXmlStreamAttributes& x = elements.at("x-axis");
      const QXmlStreamAttributes& y = elements.at("y-axis");
      EXPECT_EQ(Number(y, "x1"), Number(y, "x2"));
      EXPECT_GT(Number(y, "y2"), Number(y, "y1"));  // the arrow's head lies below its foot
      EXPECT_EQ(Number(x, "y1"), Number(x, "y2"));
      EXPECT_GT(Number(x, "x2"), Number(x, "x1"));
      // Each arrow carries its head at its end (drawn, as the picture
      // renderer leaves line markers out).
      for (const char* axis : {"x-axis", "y-axis"}) {
        const QString head = QString::fromLatin1(axis) + "-head";
        ASSERT_TRUE(elements.count(head)) << axis;
        const QStringList d = elements.at(head).value("d").toString().split(' ');
        ASSERT_GE(d.size(), 3);
        EXPECT_EQ(d[0], "M");
        EXPECT_EQ(d[1].toDouble(), Number(elements.at(axis), "x2"));
        EXPECT_EQ(d[2].toDouble(), Number(elements.at(axis), "y2"));
      }
    }
  }
}

// The circle generator turns from X towards Y, so its second node lies
// below the first on the screen, as the picture shows it.
TEST(ExplanationPicture, CircleGeneratorPictureTurnsTheWayTheNodesAreMade) {
  Job job;
  CircleGeneration g;
  g.beginNode = 1;
  g.endNode = 5;
  g.centreX = 0.0;
  g.centreY = 0.0;
  g.radius = 1.0;
  g.startAngle = 0.0;
  g.endAngle = 180.0;
  RecordingUserInterface ui;
  bool raised = false;
  ASSERT_TRUE(GenerateCircleNodes(job, g, ui, false, raised));
  ASSERT_GT(job.NodeCoords[1][1], 0.0);  // +Y: down the screen
  for (int language : {1, 2, 3}) {
    const QString file = ExplanationPictureFileIn(Folder, "node_circle", language, true);
    SCOPED_TRACE(file.toStdString());
    const auto elements = ElementsById(file);
    ASSERT_TRUE(elements.count("node-1") && elements.count("node-2") && elements.count("centre"));
    EXPECT_EQ(Number(elements.at("node-1"), "cy"), Number(elements.at("centre"), "cy"));
    EXPECT_GT(Number(elements.at("node-1"), "cx"), Number(elements.at("centre"), "cx"));
    EXPECT_GT(Number(elements.at("node-2"), "cy"), Number(elements.at("node-1"), "cy"));
  }
}

}  // namespace
}  // namespace quorv::input2d_test::explanation_picture_test
