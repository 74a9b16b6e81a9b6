// Pictures pasted into the output text: the fixed bitmap bytes, the colour
// reduction, the insertion into the document, and the button runs over small
// reports with a recording picture source.
#include "reports/picture_paste.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "reports/rtf_reader.h"
#include "reports/rtf_writer.h"

namespace quorv::picture_paste_test {
namespace {

// Reads two digits per byte, so "0C0F" becomes the bytes 12 and 15. An odd last digit is dropped,
// and std::stoi throws when a pair does not start with a hex digit.
std::string HexToBytes(const std::string& hex) {
  std::string out;
  for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
    out += static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16));
  return out;
}

// Red and lime on top, blue and white below: with four different colours, a flipped row order or
// swapped red and blue channels changes the result.
QImage TwoByTwo() {
  QImage image(2, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(0, 255, 0));
  image.setPixel(0, 1, qRgb(0, 0, 255));
  image.setPixel(1, 1, qRgb(255, 255, 255));
  return image;
}

TEST(PicturePaste, BitmapBytesAreTheFixedEightBitLayout) {
  const QImage reduced = ReduceReportPicture(TwoByTwo(), false);
  ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
  const std::string rtf = BitmapToRtfPicture(reduced);
  const std::string head = "{\\rtf1 {\\pict\\dibitmap ";
  ASSERT_EQ(rtf.substr(0, head.size()), head);
  ASSERT_EQ(rtf.substr(rtf.size() - 3), " }}");
  // Cuts off the head of 23 characters and the closing " }}" of 3, which leaves only the hex
  // digits. The round-trip test further down uses the same 23 and 26 as plain numbers, so a
  // changed wrapper must be followed there too.
  const std::string hex = rtf.substr(head.size(), rtf.size() - head.size() - 3);
  // 80 digits are the 40 bytes of the bitmap header, low byte first: header size 40, width 2,
  // height 2, 1 plane, 8 bits per pixel, no compression, 8 bytes of pixels, two zero resolutions,
  // 256 colours ("00010000") and 0 important ones.
  EXPECT_EQ(hex.substr(0, 80),
            "28000000" "02000000" "02000000" "0100" "0800" "00000000" "08000000" "00000000"
            "00000000" "00010000" "00000000");
  // The 16 plot colours open the table, as B G R 0.
  EXPECT_EQ(hex.substr(80, 16 * 8),
            "00000000" "00008000" "00800000" "00808000" "80000000" "80008000" "80800000"
            "C0C0C000" "80808000" "0000FF00" "00FF0000" "00FFFF00" "FF000000" "FF00FF00"
            "FFFF0000" "FFFFFF00");
  // Rows bottom-up: blue (12), white (15); then red (9), lime (10).
  EXPECT_EQ(hex.substr(80 + 256 * 8), "0C0F0000" "090A0000");
  // 40 header bytes, 256 table entries of 4 bytes and two rows of 4 bytes make 1072 bytes or 2144
  // digits. A row holds two pixels and is padded to four bytes, as bitmap rows must be.
  EXPECT_EQ(hex.size(), (40u + 1024u + 8u) * 2u);

  // Decoding has to undo the bottom-up order: blue and white come first in the bytes but belong to
  // row 1 of the picture.
  const std::optional<QImage> back = DecodeDib(HexToBytes(hex), 100);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(back->pixel(1, 0), qRgb(0, 255, 0));
  EXPECT_EQ(back->pixel(0, 1), qRgb(0, 0, 255));
  EXPECT_EQ(back->pixel(1, 1), qRgb(255, 255, 255));
}

TEST(PicturePaste, PlotColoursStayThemselvesAndGreyFollowsQGray) {
  // Same order as the colour table in the bitmap test, here written as RRGGBB. The grey checks
  // below rely on the indexes: 0 is black, 9 red, 12 blue and 15 white.
  const QRgb plotColours[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                              0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                              0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  QImage image(16, 1, QImage::Format_RGB32);
  // The alpha byte is set because QImage::pixel returns opaque colours for these formats, and the
  // comparison covers all 32 bits.
  for (int k = 0; k < 16; ++k) image.setPixel(k, 0, 0xFF000000u | plotColours[k]);
  const QImage colours = ReduceReportPicture(image, false);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(colours.pixel(k, 0), 0xFF000000u | plotColours[k]) << k;

  // A shade off the palette takes the nearest entry.
  QImage near(1, 1, QImage::Format_RGB32);
  // Only 5, 6 and 4 steps away from pure red, far closer than to any other plot colour.
  near.setPixel(0, 0, qRgb(250, 6, 4));
  EXPECT_EQ(ReduceReportPicture(near, false).pixel(0, 0), qRgb(255, 0, 0));

  // Grey: (11 r + 16 g + 5 b) / 32.
  const QImage grey = ReduceReportPicture(image, true);
  const auto shade = [&grey](int x) { return qRed(grey.pixel(x, 0)); };
  // The division rounds down: 11 x 255 / 32 = 87.6 gives 87, and for blue 5 x 255 / 32 = 39.8
  // gives 39. The weights add up to 32, so white stays 255.
  EXPECT_EQ(shade(9), 87);    // red
  EXPECT_EQ(shade(12), 39);   // blue
  EXPECT_EQ(shade(15), 255);  // white
  EXPECT_EQ(shade(0), 0);     // black
  // shade reads only the red channel, so this checks on one pixel that blue equals it and the
  // entry really is grey.
  EXPECT_EQ(qRed(grey.pixel(12, 0)), qBlue(grey.pixel(12, 0)));
}

// The image characters of a document by position.
std::vector<int> ImagePositions(const QTextDocument& document) {
  // Walks the blocks and their fragments in document order, so the positions come out ascending,
  // whatever order the pictures were inserted in.
  std::vector<int> out;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) out.push_back(it.fragment().position());
  return out;
}

TEST(PicturePaste, APictureReplacesTheSelectionAndSavesAsTheSameBytes) {
  QTextDocument document;
  document.setPlainText("head\nXbody");
  QTextCursor cursor(&document);
  // "head" takes positions 0 to 3 and the paragraph break 4, so X is the character from 5 to 6.
  // The picture takes its place as one character at 5, and the cursor ends behind it at 6.
  cursor.setPosition(5);
  cursor.setPosition(6, QTextCursor::KeepAnchor);  // the X
  ASSERT_TRUE(InsertBitmapAsRtf(cursor, TwoByTwo(), false));
  EXPECT_EQ(cursor.position(), 6);
  EXPECT_EQ(ImagePositions(document), std::vector<int>{5});
  EXPECT_EQ(document.toPlainText(), QString("head\n") + QChar(0xFFFC) + "body");

  const std::string saved = WriteRtf(document);
  const std::string picture = BitmapToRtfPicture(ReduceReportPicture(TwoByTwo(), false));
  // Leaves the bare hex digits. The saved document holds the same digits in its own picture group,
  // without the inner {\rtf1 wrapper and without the blank before the closing brace.
  const std::string hex = picture.substr(23, picture.size() - 26);
  EXPECT_NE(saved.find("{\\pict\\dibitmap " + hex + "}"), std::string::npos);
  QTextDocument reopened;
  // Reading the saved text back must give the picture at the same position, so the group counts as
  // one character both ways.
  ASSERT_TRUE(ReadRtf(saved, reopened));
  ASSERT_EQ(ImagePositions(reopened), std::vector<int>{5});
  EXPECT_EQ(reopened.toPlainText(), document.toPlainText());
}

// ---- Runs with a recording source ----------------------------------------------

struct Painted {
  // Which window was asked, next to what it was asked for; one recorder serves several windows, so
  // the request alone would not tell.
  PictureWindow window;
  PictureRequest request;
};

// The shared log of all sources made in a test. Sources keep a reference to it, so it must outlive
// the PictureSources and the run. open counts the sources neither closed nor destroyed yet and has
// to be 0 once a run is over.
struct Recorder {
  std::vector<Painted> painted;
  std::vector<Painted> chosen;  // what the kind choosers were told
  std::map<PictureWindow, int> created;
  int open = 0;
  // Handed out by OwnSize. A test that finds this size in lastClosedSize knows that the run asked
  // for it and passed it back to Close.
  QSize ownSize{300, 200};
  QSize lastClosedSize;
  bool throwOnPaint = false;
  std::map<PictureWindow, int> pages;  // the page count of the kept windows
  std::vector<PictureWindow> closed;
};

// Logs the calls of a run into the Recorder. Each source adds one to open when built and takes it
// off once, in Close or else in the destructor; closed_ keeps a closed source from being counted
// down twice.
class RecordingSource : public PastePictureSource {
 public:
  RecordingSource(Recorder& r, PictureWindow w) : r_(r), w_(w) {
    ++r_.open;
    ++r_.created[w];
  }
  ~RecordingSource() override {
    if (!closed_) --r_.open;
  }
  QSize OwnSize() const override { return r_.ownSize; }
  QImage Paint(const PictureRequest& request) override {
    // Throws before anything is recorded, so a failed picture leaves no entry in painted.
    if (r_.throwOnPaint) throw std::runtime_error("paint failed");
    r_.painted.push_back({w_, request});
    // The picture has exactly the requested size, as the run expects from a real window.
    QImage image(request.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
  }
  void Choose(const PictureRequest& request) override { r_.chosen.push_back({w_, request}); }
  int PageCount(const PictureRequest&) override {
    // A window with no entry in pages has a single page.
    const auto it = r_.pages.find(w_);
    return it == r_.pages.end() ? 1 : it->second;
  }
  void Close(QSize size) override {
    r_.closed.push_back(w_);
    r_.lastClosedSize = size;
    closed_ = true;
    --r_.open;
  }

 private:
  Recorder& r_;
  PictureWindow w_;
  bool closed_ = false;
};

// Registers a factory for each window. It captures the recorder by reference and the window by
// value, since the loop variable is gone when the factory runs. Every call builds a new source, so
// created tells how often a run opened that window.
PictureSources AllSources(Recorder& r) {
  PictureSources s;
  for (PictureWindow w :
       {PictureWindow::Geometry2D, PictureWindow::LoadResult2D, PictureWindow::ResultKind2D,
        PictureWindow::View3D, PictureWindow::ForceKind3D, PictureWindow::PerBeam,
        PictureWindow::Envelope})
    s.Register(w, [&r, w](const Job&) { return std::make_unique<RecordingSource>(r, w); });
  return s;
}

// A report put together from the header texts of the language, one line each.
class Report {
 public:
  // Returns the object itself so that lines can be chained. Each line becomes one paragraph of the
  // document, which is what the block numbers in the tests count.
  Report& Line(const std::string& s) {
    text_ += s + "\n";
    return *this;
  }
  // Looks the text up in the language of the moment, so ScopedLanguage has to be set before the
  // report is put together, and the run must use the same language.
  Report& Header(int n, const std::string& suffix = "") { return Line(Text(n) + suffix); }
  void Into(QTextDocument& d) const { d.setPlainText(QString::fromStdString(text_)); }

 private:
  std::string text_;
};

// Case 1 carries only beam loads and case 2 only a nodal load. A run over both kinds must
// therefore pick tab 0 for the beams and tab 1 for the nodes.
Job Job3D() {
  Job job;
  job.FrameMode = FrameMode3D;
  job.BaseCaseCount = 2;
  job.CombinationCount = 1;
  job.DistLoads3D.LoadZ = {{{-5.0, -5.0}}, {{0.0, 0.0}}};
  job.NodalLoads = {std::vector<double>(12, 0.0), std::vector<double>(12, 0.0)};
  job.NodalLoads[1][2] = -10.0;
  return job;
}

// The block (paragraph) number of a document position.
int BlockOf(const QTextDocument& d, int position) {
  return d.findBlock(position).blockNumber();
}

class PictureRunTest : public ::testing::TestWithParam<int> {
 protected:
  // Switches to the language of the test parameter before the body builds its report.
  PictureRunTest() : language_(GetParam()) {}
  ScopedLanguage language_;
  Recorder recorder_;
  ProgramState state_;
};

TEST_P(PictureRunTest, GeometryAndLoadsOfA3DReportGoBelowTheirHeaders) {
  // Counted from 0, the header of the geometry is paragraph 1, the beam load header 4 and the
  // nodal load header 8. The pictures are expected in paragraphs 2, 5 and 9. An inserted picture
  // adds a character but no paragraph, so the later numbers do not shift.
  QTextDocument d;
  Report()
      .Line("Job")
      .Header(2752)
      .Line("nodes")
      .Header(2817, "1")
      .Header(2819)
      .Line(" ")
      .Line("beam 1")
      .Header(2817, "2")
      .Header(2818)
      .Line(" ")
      .Line("node 2")
      .Into(d);
  const Job job = Job3D();
  const PictureSources sources = AllSources(recorder_);
  PasteSettings settings;
  settings.vectorFormat = false;
  {
    PictureRun run(d, job, sources, settings, state_);
    // Building the run clears PasteRunIdle and its destructor sets it again, which is why the run
    // lives in a block of its own and the flag is checked on both sides of it.
    EXPECT_FALSE(state_.PasteRunIdle);
    run.Geometry();
    ASSERT_EQ(run.PictureCount(), 1);
    EXPECT_EQ(BlockOf(d, run.PicturePositions()[0]), 2);  // the paragraph after the header
    run.BeamLoads();
    ASSERT_EQ(run.PictureCount(), 2);
    EXPECT_EQ(BlockOf(d, run.PicturePositions()[1]), 5);
    run.NodalLoads();
    ASSERT_EQ(run.PictureCount(), 3);
    EXPECT_EQ(BlockOf(d, run.PicturePositions()[2]), 9);
  }
  EXPECT_TRUE(state_.PasteRunIdle);
  EXPECT_TRUE(state_.Display.DiagramBackgroundFill);
  ASSERT_EQ(recorder_.painted.size(), 3u);
  EXPECT_EQ(recorder_.painted[0].request.plotKind, 0);
  EXPECT_TRUE(recorder_.painted[0].request.forTextInsert);
  // Plot kind 0 is the geometry, 1 the beam loads and 2 the nodal loads; tab is the load case
  // counted from 0, so tab 1 below is case 2.
  EXPECT_EQ(recorder_.painted[1].request.plotKind, 1);
  EXPECT_EQ(recorder_.painted[1].request.tab, 0);
  EXPECT_EQ(recorder_.painted[1].request.loadItem, 3);
  EXPECT_EQ(recorder_.painted[2].request.plotKind, 2);
  EXPECT_EQ(recorder_.painted[2].request.tab, 1);
  // This size goes with vectorFormat switched off; the displacement test leaves the settings at
  // their defaults and expects 520 x 370.
  for (const Painted& p : recorder_.painted) EXPECT_EQ(p.request.size, QSize(800, 550));
  EXPECT_EQ(recorder_.open, 0);
  // The window gets the size back that it reported through OwnSize, not the size of the pictures.
  EXPECT_EQ(recorder_.lastClosedSize, QSize(300, 200));
}

// The headers are searched as language texts, so the same report has to work in each of the three
// languages.
INSTANTIATE_TEST_SUITE_P(Languages, PictureRunTest, ::testing::Values(1, 2, 3));

TEST(PictureRun, DisplacementHeadingsTakeTheCasesInTurn) {
  ScopedLanguage english(2);
  for (const bool nonLinear : {false, true}) {
    QTextDocument d;
    Report r;
    // Five identical headings for three base cases and two combinations: nothing but their order
    // tells which case a heading belongs to.
    for (int k = 0; k < 5; ++k) r.Header(2424).Line("values");
    r.Into(d);
    Job job;
    job.BaseCaseCount = 3;
    job.CombinationCount = 2;
    job.GeomNonLinear = nonLinear;
    Recorder rec;
    ProgramState state;
    const PictureSources sources = AllSources(rec);
    PasteSettings settings;
    {
      PictureRun run(d, job, sources, settings, state);
      EXPECT_FALSE(state.Display.DiagramBackgroundFill);  // the vector setting
      run.Displacements();
    }
    std::vector<std::pair<int, bool>> got;
    for (const Painted& p : rec.painted) {
      got.emplace_back(p.request.tab, p.request.baseCases);
      EXPECT_EQ(p.request.plotKind, 4);
      EXPECT_EQ(p.request.size, QSize(520, 370));
    }
    // The pairs are tab and baseCases. Tabs start again at 0 for the combinations, and a
    // geometrically nonlinear job gets pictures for its three base cases only, so the last two
    // headings stay without one.
    std::vector<std::pair<int, bool>> want = {{0, true}, {1, true}, {2, true}};
    if (!nonLinear) want.insert(want.end(), {{0, false}, {1, false}});
    EXPECT_EQ(got, want) << nonLinear;
  }
}

TEST(PictureRun, ReactionsPasteTheEnvelopeBeforeTheCombinationsAndSkipTheEarthquake) {
  ScopedLanguage english(2);
  for (const bool earthquake : {false, true}) {
    QTextDocument d;
    Report r;
    r.Header(2497).Line("case 1").Header(2497).Line("case 2");
    r.Header(2473, "1");
    // Puts one more reaction heading between the envelope's place and the combination. A run that
    // simply took the next heading would place the combination's picture here.
    if (earthquake) r.Header(2497).Line("earthquake");
    r.Header(2497).Line("combination 1").Header(1775);
    r.Into(d);
    Job job = Job3D();
    Recorder rec;
    ProgramState state;
    const PictureSources sources = AllSources(rec);
    PasteSettings settings;
    settings.earthquakeCase = earthquake;
    // A copy of the text before the run, because each inserted picture moves the positions behind
    // it by one.
    QTextDocument original;
    original.setPlainText(d.toPlainText());
    std::vector<int> positions;
    {
      PictureRun run(d, job, sources, settings, state);
      run.Reactions();
      positions = run.PicturePositions();
    }
    EXPECT_FALSE(state.Display.EnvelopesChosen);
    // Two base cases, the envelope and one combination, with or without the earthquake heading.
    ASSERT_EQ(rec.painted.size(), 4u) << earthquake;
    EXPECT_EQ(rec.painted[0].request.kindItem, 6);
    EXPECT_EQ(rec.painted[1].request.tab, 1);
    EXPECT_TRUE(rec.painted[2].request.envelopes);
    // The envelope belongs to no single case, so its tab is -1.
    EXPECT_EQ(rec.painted[2].request.tab, -1);
    EXPECT_FALSE(rec.painted[3].request.baseCases);
    EXPECT_FALSE(rec.painted[3].request.envelopes);
    // The chooser is told the envelope before that picture and cleared
    // right after it.
    ASSERT_GE(rec.chosen.size(), 4u);
    EXPECT_TRUE(rec.chosen[2].request.envelopes);
    EXPECT_FALSE(rec.chosen[3].request.envelopes);
    EXPECT_FALSE(rec.chosen.back().request.envelopes);
    // The envelope stands 4 buffer bytes before "Load combination no. ": the
    // line break before it counts 2 there, 1 in the document; two pictures
    // stand before it.
    const int combination = original.toPlainText().indexOf(QString::fromStdString(Text(2473)));
    // Example: with the combination heading at 100 in the untouched text, the envelope has to
    // stand at 99.
    EXPECT_EQ(positions[2], combination - 3 + 2);
    // With the earthquake the combination's picture follows its own heading,
    // not the earthquake's.
    const QTextBlock block = d.findBlock(positions[3]);
    // The picture may sit in the heading's paragraph or in the line below it, so both are searched
    // for the combination's name.
    EXPECT_TRUE(block.text().contains("combination 1") ||
                block.next().text().contains("combination 1"))
        << earthquake;
  }
}

TEST(PictureRun, ForceKindsAreChosenByMeaning) {
  ScopedLanguage english(2);
  for (const bool reinforcement : {false, true}) {
    QTextDocument d;
    Report()
        .Header(2450)
        .Header(2472, "1")
        .Header(3552)
        .Line("forces")
        .Header(2472, "2")
        .Header(3552)
        .Line("forces")
        .Into(d);
    Job job = Job3D();
    // Without combinations only the base cases and their envelope could get pictures.
    job.CombinationCount = 0;
    job.ReinforcementData3D = reinforcement;
    Recorder rec;
    ProgramState state;
    const PictureSources sources = AllSources(rec);
    {
      PictureRun run(d, job, sources, PasteSettings{}, state);
      run.Moments();
    }
    std::vector<int> items;
    for (const Painted& p : rec.painted) items.push_back(p.request.kindItem);
    // Each kind: two cases and the envelope (before the end text, absent here).
    const int z = reinforcement ? 6 : 5;
    EXPECT_EQ(items, (std::vector<int>{3, 3, z, z, 4, 4})) << reinforcement;
    // One chooser per kind, open over its passes and told the kind before
    // every picture; none is left open.
    EXPECT_EQ(rec.created[PictureWindow::ForceKind3D], 3);
    std::vector<int> chosen;
    for (const Painted& p : rec.chosen) {
      EXPECT_EQ(p.window, PictureWindow::ForceKind3D);
      chosen.push_back(p.request.kindItem);
    }
    // Equal lists mean one call of Choose for every picture, in the same order: six calls spread
    // over three choosers.
    EXPECT_EQ(chosen, items);
    EXPECT_EQ(rec.open, 0);
  }
}

TEST(PictureRun, LoadsEigenmodesAndInfluenceLinesOf2DJobs) {
  ScopedLanguage english(2);
  QTextDocument d;
  Report()
      .Header(2817, "1")
      .Header(2819)
      .Line("beam")
      .Header(2817, "2")
      .Header(2818)
      .Line("node")
      .Header(557, "1")
      .Line("mode")
      .Header(1822, "1")
      .Line("line")
      .Into(d);
  Job job;
  job.BaseCaseCount = 2;
  // The text has a beam load heading, but both counts are 0, so BeamLoads must go by the job and
  // insert nothing. The nodal counts 0 and 3 leave case 2 alone, seen below as tab 1.
  job.PointLoadCounts = {0, 0};
  job.NodalLoadCounts = {0, 3};
  job.InfluenceLineCount = 1;
  Recorder rec;
  ProgramState state;
  const PictureSources sources = AllSources(rec);
  PasteSettings settings;
  settings.eigenmodeCount = 2;  // the second heading is missing
  {
    PictureRun run(d, job, sources, settings, state);
    run.BeamLoads();
    EXPECT_EQ(run.PictureCount(), 0);  // no case has beam loads
    run.NodalLoads();
    EXPECT_EQ(run.PictureCount(), 1);
    run.Eigenmodes();
    EXPECT_EQ(run.PictureCount(), 2);
    // The run still exists here, so the windows have been closed by the steps themselves and not
    // by its destructor.
    EXPECT_EQ(rec.open, 0);
    run.InfluenceLines();
    // One influence line gives three pictures, tabs 0 to 2, on top of the two pasted before.
    EXPECT_EQ(run.PictureCount(), 5);
  }
  ASSERT_EQ(rec.painted.size(), 5u);
  EXPECT_EQ(rec.painted[0].request.tab, 1);
  EXPECT_EQ(rec.painted[1].request.plotKind, 4);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(rec.painted[2 + j].request.tab, j);
  // The three influence pictures follow one another.
  const std::vector<int> at = ImagePositions(d);
  // The positions are in document order, which here is also the order of pasting: nodal load,
  // eigenmode, then the three influence pictures.
  ASSERT_EQ(at.size(), 5u);
  EXPECT_EQ(at[3], at[2] + 1);
  EXPECT_EQ(at[4], at[3] + 1);
}

TEST(PictureRun, AFailingPaintStillGivesTheFlagsAndTheWindowBack) {
  ScopedLanguage english(2);
  QTextDocument d;
  Report().Header(2752).Line("x").Into(d);
  Job job;
  Recorder rec;
  rec.throwOnPaint = true;
  ProgramState state;
  const PictureSources sources = AllSources(rec);
  // The run is built inside the statement, so its destructor has finished during the unwinding
  // before the flags are checked below.
  EXPECT_THROW(
      {
        PictureRun run(d, job, sources, PasteSettings{}, state);
        run.Geometry();
      },
      std::runtime_error);
  EXPECT_TRUE(state.PasteRunIdle);
  EXPECT_TRUE(state.Display.DiagramBackgroundFill);
  EXPECT_EQ(rec.open, 0);
  // open would also fall to 0 if the source were merely destroyed; only a call of Close can set
  // this size.
  EXPECT_EQ(rec.lastClosedSize, QSize(300, 200));
  // A reaction picture that fails closes its kind chooser too.
  QTextDocument reactions;
  Report().Header(2497).Line("case 1").Into(reactions);
  job.BaseCaseCount = 1;
  EXPECT_THROW(
      {
        PictureRun run(reactions, job, sources, PasteSettings{}, state);
        run.Reactions();
      },
      std::runtime_error);
  // The chooser was opened before the painting failed, so open being 0 below shows that it was
  // given up again along with the picture window.
  EXPECT_EQ(rec.created[PictureWindow::ResultKind2D], 1);
  EXPECT_EQ(rec.open, 0);
  EXPECT_TRUE(state.PasteRunIdle);
}

TEST(PictureRun, ATextWithoutHeadersOrWithoutSourcesGetsNothing) {
  ScopedLanguage english(2);
  QTextDocument d;
  // Looks like the start of RTF but is set as plain text and holds no header, so each step has to
  // end without a picture.
  d.setPlainText("{\\rtf1 not a report}\nplain text\n");
  Job job = Job3D();
  Recorder rec;
  ProgramState state;
  const PictureSources sources = AllSources(rec);
  {
    PictureRun run(d, job, sources, PasteSettings{}, state);
    run.Geometry();
    run.BeamLoads();
    run.NodalLoads();
    run.Displacements();
    run.Reactions();
    run.Moments();
    EXPECT_EQ(run.PictureCount(), 0);
  }
  QTextDocument report;
  Report().Header(2752).Line("x").Into(report);
  // The reverse case: the header is there but no window is registered, so there is nothing to
  // paint with.
  const PictureSources none;
  {
    PictureRun run(report, job, none, PasteSettings{}, state);
    run.Geometry();
    EXPECT_EQ(run.PictureCount(), 0);
  }
  // What is offered depends on the registered sources too, not on the job alone.
  EXPECT_FALSE(AvailablePictureKinds(job, none).geometry);
  EXPECT_TRUE(AvailablePictureKinds(job, sources).results);
  EXPECT_TRUE(state.PasteRunIdle);
}

// ---- The numerical output ---------------------------------------------------------

// The choices of a numerical output: base cases 1 and 2, combination 1,
// beams 1 and 3, envelopes over base cases 1 and 2 and over combination 1.
void ChooseNumericalOutput(JobDisplayState& d) {
  // Each Last field is the index of the last used entry of its range, not a count: 1 for a range
  // of two entries, 0 for a single one. A range and its Last have to be changed together.
  d.OutputBaseCases = d.OutputCombinations = true;
  d.OutputEnvelopesBaseCases = d.OutputEnvelopesCombinations = true;
  d.OutputBaseCaseRange = {1, 2};
  d.OutputBaseCaseLast = 1;
  d.OutputCombinationRange = {1};
  d.OutputCombinationLast = 0;
  d.OutputBeamRange = {1, 3};
  d.OutputBeamLast = 1;
  d.OutputEnvelopeBaseCaseRange = {1, 2};
  d.OutputEnvelopeBaseCaseLast = 1;
  d.OutputEnvelopeCombinationRange = {1};
  d.OutputEnvelopeCombinationLast = 0;
}

// The part of a request that the numerical output decides, cut down so that a whole run can be
// compared as one list; the defaulted comparison covers all the members.
struct Shown {
  PictureWindow window;
  bool baseCases;
  int tab, beam, page;
  std::vector<int> cases;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> ShownPages(const Recorder& r) {
  std::vector<Shown> out;
  for (const Painted& p : r.painted)
    out.push_back({p.window, p.request.baseCases, p.request.tab, p.request.beam, p.request.page,
                   p.request.cases});
  return out;
}

TEST(PictureRun, NumericalOutputPastesEveryPageOfTheChosenBeamsAndCases) {
  ScopedLanguage english(2);
  QTextDocument d;
  Report r;
  r.Header(1764);
  // Case 12 comes first although it is not chosen, because its heading begins with the same
  // characters as that of case 1.
  for (const int c : {12, 1, 2}) {
    r.Header(1771, std::to_string(c));
    for (int b = 0; b < 2; ++b) r.Header(1656).Line("forces of the beam");
  }
  r.Header(1772).Header(1773, "1");
  for (int b = 0; b < 2; ++b) r.Header(1656).Line("forces of the beam");
  r.Header(1778).Header(1781).Line("     1,2,");
  for (const int b : {1, 3}) r.Header(1783, std::to_string(b)).Header(1784).Line("rows");
  r.Header(1795).Line("     1,");
  for (const int b : {1, 3}) r.Header(1783, std::to_string(b)).Line("  " + Text(1797)).Line("rows");
  r.Header(1775);
  r.Into(d);
  Job job;
  job.BaseCaseCount = 12;
  job.CombinationCount = 1;
  job.BeamCount = 3;
  ProgramState state;
  ChooseNumericalOutput(state.Display);
  state.PasteRunIdle = false;  // the numerical run leaves it as it finds it
  Recorder rec;
  // Three pages per beam and two per envelope, so that a run painting only the first page is
  // noticed.
  rec.pages = {{PictureWindow::PerBeam, 3}, {PictureWindow::Envelope, 2}};
  const PictureSources sources = AllSources(rec);
  PasteSettings settings;
  std::vector<int> positions;
  {
    // The last argument makes this a numerical run. The runs above, built without it, clear
    // PasteRunIdle and set it again at the end; this one must not touch it.
    PictureRun run(d, job, sources, settings, state, false);
    run.NumericalOutput();
    positions = run.PicturePositions();
    // Each window served the whole run and is closed at its end.
    EXPECT_EQ(rec.open, 0);
  }
  std::vector<Shown> want;
  const auto perBeam = [&want](bool base, int tab, int beam) {
    for (int page = 0; page < 3; ++page)
      want.push_back({PictureWindow::PerBeam, base, tab, beam, page, {}});
  };
  // Both beams of case 1, then both of case 2, then both of the combination. Cases appear as tabs
  // from 0, beams by their own numbers 1 and 3. Six calls with three pages each give the first 18
  // pictures.
  perBeam(true, 0, 1), perBeam(true, 0, 3), perBeam(true, 1, 1), perBeam(true, 1, 3);
  perBeam(false, 0, 1), perBeam(false, 0, 3);
  // Eight envelope pictures: base cases before combinations, two beams each, two pages each. They
  // carry the list of case numbers and tab -1, whereas the pictures per beam carry an empty list.
  for (const bool base : {true, false})
    for (const int beam : {1, 3})
      for (int page = 0; page < 2; ++page)
        want.push_back({PictureWindow::Envelope, base, -1, beam, page,
                        base ? std::vector<int>{1, 2} : std::vector<int>{1}});
  EXPECT_EQ(ShownPages(rec), want);
  // One source per window for the whole run: 18 pictures from the first and 8 from the second,
  // without opening either again.
  EXPECT_EQ(rec.created[PictureWindow::PerBeam], 1);
  EXPECT_EQ(rec.created[PictureWindow::Envelope], 1);
  EXPECT_EQ(rec.closed.size(), 2u);
  EXPECT_EQ(rec.lastClosedSize, QSize(300, 200));
  for (const Painted& p : rec.painted) EXPECT_EQ(p.request.size, QSize(520, 370));
  // Still false, as the test set it before the run.
  EXPECT_FALSE(state.PasteRunIdle);
  EXPECT_TRUE(state.PerBeamPlotFlag);
  EXPECT_TRUE(state.Display.ResultPlot2D);
  EXPECT_TRUE(state.Display.DiagramBackgroundFill);

  // The pages of a beam stand one behind the other at the end of its
  // heading; an envelope's pages before its table.
  const std::vector<int> at = ImagePositions(d);
  ASSERT_EQ(at.size(), want.size());
  // Compares neighbours only within one beam's pages. At a change of beam the page falls back to
  // 0, and heading text lies between the pictures.
  for (std::size_t k = 0; k + 1 < at.size(); ++k)
    if (want[k].beam == want[k + 1].beam && want[k].page + 1 == want[k + 1].page) {
      EXPECT_EQ(at[k + 1], at[k] + 1) << k;
    }
  const auto blockText = [&d](int position) { return d.findBlock(position).text().toStdString(); };
  EXPECT_NE(blockText(at[0]).find(Text(1656)), std::string::npos);
  // Index 18 is the first envelope picture, after the 18 per beam. It stands in the heading of
  // beam 1, and the paragraph after it is still the table's first line.
  EXPECT_NE(blockText(at[18]).find(Text(1783) + "1"), std::string::npos);
  EXPECT_EQ(d.findBlock(at[18]).next().text().toStdString(), Text(1784));
  // Case 12's block got nothing: "no.: 1" is not the start of "no.: 12".
  const int case1 = d.toPlainText().indexOf(QString::fromStdString(Text(1771) + "1\n"));
  // The line break in the search text keeps the heading of case 12 from matching, so this finds
  // the real heading of case 1.
  ASSERT_GT(case1, 0);
  EXPECT_GT(at[0], case1);
}

TEST(PictureRun, NumericalPicturesOfA3DJobCloseTheirWindowsAfterAFailure) {
  ScopedLanguage dutch(1);
  QTextDocument d;
  Report r;
  r.Header(1764).Header(1771, "1").Header(3271).Line("forces");
  // Combination envelopes are written without the per-beam combinations too.
  r.Header(3319).Line("     1,").Header(1783, "1").Header(3317).Line("rows");
  r.Into(d);
  Job job = Job3D();
  job.BeamCount = 1;
  ProgramState state;
  ChooseNumericalOutput(state.Display);
  // Only the pictures per beam of the combinations are switched off; their envelopes stay on from
  // ChooseNumericalOutput. That leaves two pictures: base case 1 of beam 1 and the combination
  // envelope of beam 1.
  state.Display.OutputCombinations = false;
  state.Display.OutputEnvelopesBaseCases = false;
  state.Display.OutputBaseCaseRange = {1};
  state.Display.OutputBaseCaseLast = 0;
  state.Display.OutputBeamRange = {1};
  state.Display.OutputBeamLast = 0;
  Recorder rec;
  const PictureSources sources = AllSources(rec);
  {
    PictureRun run(d, job, sources, PasteSettings{}, state, false);
    run.NumericalOutput();
    EXPECT_EQ(run.PictureCount(), 2);
  }
  ASSERT_EQ(rec.painted.size(), 2u);
  EXPECT_EQ(rec.painted[1].window, PictureWindow::Envelope);
  EXPECT_FALSE(rec.painted[1].request.baseCases);
  EXPECT_TRUE(state.Display.ResultPlot3D);
  // The flag is down after the normal run here and again after the failed one below.
  EXPECT_FALSE(state.OutputPlotRun3D);

  Recorder failing;
  failing.throwOnPaint = true;
  const PictureSources failingSources = AllSources(failing);
  // Runs again over the document that already holds two pictures. The exception comes from Paint,
  // so the headings must still be found with pictures among them.
  EXPECT_THROW(
      {
        PictureRun run(d, job, failingSources, PasteSettings{}, state, false);
        run.NumericalOutput();
      },
      std::runtime_error);
  // The first picture fails, so the window per beam was opened once and has to be closed while the
  // exception passes through.
  EXPECT_EQ(failing.created[PictureWindow::PerBeam], 1);
  EXPECT_EQ(failing.open, 0);
  EXPECT_FALSE(state.OutputPlotRun3D);
  EXPECT_TRUE(state.Display.DiagramBackgroundFill);
}

}  // namespace
}  // namespace quorv::picture_paste_test
