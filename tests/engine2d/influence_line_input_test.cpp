// The entries of the influence-line window without a display: the checks
// of OK and what OK writes into the job.
#include "engine2d/influence_line_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine2d/frame_generators.h"
#include "model/localized_texts.h"
#include "model/settings.h"

namespace quorv::influence_line_input_test {
namespace {

// Beams 2 and 5 exist; beam 1 runs 6 m from node 1 to node 2.
Job SixBeams() {
  // Builds seven nodes at x = 0, 6, ... 36 m, with beam b joining node b to node b + 1. Every beam
  // is therefore 6 m long, which sets the limit for a valid place.
  FrameBuilder2D f;
  for (int n = 0; n < 7; ++n) f.Node(6.0 * n, 0);
  for (int b = 1; b <= 6; ++b) f.Beam(b, b + 1);
  f.Fix(1);
  return f.Build();
}

// Copies the pairs in the order given, neither sorting nor checking them, so faulty or repeated
// entries reach the code under test. Slot 0 stays unused because lines and loads count from 1.
TInfluenceLineEntries Entries(const std::vector<std::pair<int, double>>& lines,
                              const std::vector<std::pair<double, double>>& loads) {
  TInfluenceLineEntries e;
  e.LineCount = static_cast<int>(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    e.Beams[k + 1] = lines[k].first;
    e.Places[k + 1] = lines[k].second;
  }
  e.LoadCount = static_cast<int>(loads.size());
  for (std::size_t i = 0; i < loads.size(); ++i) e.Loads[i + 1] = {0.0, loads[i].first, loads[i].second};
  return e;
}

class InfluenceInputTest : public ::testing::Test {
 protected:
  ScopedSettings settingsScope;
  ScopedLanguage languageScope;
  // Each test starts from a fresh language state with language 2 selected, whatever an earlier
  // test left behind.
  void SetUp() override {
    CurrentLanguage() = LanguageState();
    SetLanguage(CurrentLanguage(), 2);
  }
};

TEST_F(InfluenceInputTest, OkChecksInTheirOrder) {
  struct Case {
    const char* name;
    TInfluenceLineEntries entries;
    // Number of the expected message; 0 means the entries are accepted.
    int text;
    std::string tail;
  };
  const Job job = SixBeams();
  // Entries takes its counts from the list sizes, so a negative or excessive count has to be set
  // by hand. No line is filled in here, so the count alone must decide the result.
  TInfluenceLineEntries negative = Entries({}, {{0, 1}});
  negative.LineCount = -1;
  TInfluenceLineEntries tooMany = Entries({}, {{0, 1}});
  tooMany.LineCount = 51;
  const std::vector<Case> cases = {
      {"no lines and one load", Entries({}, {{0, 1}}), 0, ""},
      {"negative count", negative, 1320, ""},
      {"more than 50", tooMany, 1321, "50"},
      {"beam 0", Entries({{0, 1.0}}, {{0, 1}}), 1322, ""},
      {"beam beyond the beams", Entries({{7, 1.0}}, {{0, 1}}), 1323, "6"},
      {"negative place", Entries({{1, -0.1}}, {{0, 1}}), 1324, ""},
      {"place at the length", Entries({{1, 6.0}}, {{0, 1}}), 0, ""},
      {"place beyond the length", Entries({{1, 6.0001}}, {{0, 1}}), 1325, "  6.000"},
      {"the first failing line counts", Entries({{1, 7.0}, {0, 1.0}}, {{0, 1}}), 1325, "  6.000"},
      {"no load", Entries({{1, 1.0}}, {}), 1326, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TInfluenceEntryCheck check = CheckInfluenceEntries(job, c.entries);
    EXPECT_EQ(check.Text, c.text);
    EXPECT_EQ(check.Tail, c.tail);
  }
}

TEST_F(InfluenceInputTest, OkSortsAndTidiesWhatItWrites) {
  Job job = SixBeams();
  job.PlasticHinges = true;
  int removed = 0;
  // Sorted by beam, then place, the lines become (2, 1.0) three times, (5, 0.5) and (5, 2.0). The
  // callback runs once for each of the two repeats dropped, and three lines remain.
  std::vector<int> notices =
      CommitInfluenceEntries(job, Entries({{5, 2.0}, {2, 1.0}, {5, 0.5}, {2, 1.0}, {2, 1.0}},
                                          {{3, 30}, {0, 10}, {1.5, 15}}),
                             "5000", true, [&removed] { ++removed; });
  EXPECT_EQ(removed, 2);
  ASSERT_EQ(job.InfluenceLineCount, 3);
  // Comparing whole vectors also fixes their size at the line count plus one, with zeros in slot
  // 0.
  EXPECT_EQ(job.InfluenceLines.Beams, (std::vector<int>{0, 2, 5, 5}));
  EXPECT_EQ(job.InfluenceLines.Places, (std::vector<double>{0, 1.0, 0.5, 2.0}));
  // The loads are ordered by position and each force moves with its own: 10 at 0, 15 at 1.5, 30 at
  // 3.
  ASSERT_EQ(job.LoadSystemCount, 3);
  EXPECT_EQ(job.LoadSystem[1][1], 0.0);
  EXPECT_EQ(job.LoadSystem[1][2], 10.0);
  EXPECT_EQ(job.LoadSystem[2][1], 1.5);
  EXPECT_EQ(job.LoadSystem[2][2], 15.0);
  EXPECT_EQ(job.LoadSystem[3][1], 3.0);
  EXPECT_EQ(job.InfluenceSectionsPerBeam, 1000);
  EXPECT_TRUE(job.ReversedWalkingDirection);
  EXPECT_EQ(notices, std::vector<int>{1327});
  EXPECT_FALSE(job.PlasticHinges);

  // Without a line the plastic hinges stay and nothing is noticed.
  Job none = SixBeams();
  none.PlasticHinges = true;
  // With a line this flag would raise 1330, as the checks below show; without one it must stay
  // silent.
  none.BeamProps.ThreadBeams[0].IsThread = true;
  EXPECT_TRUE(CommitInfluenceEntries(none, Entries({}, {{0, 1}}), "", false, {}).empty());
  EXPECT_TRUE(none.PlasticHinges);
  EXPECT_EQ(none.InfluenceLineCount, 0);

  // The other notices, in order.
  Job checks = SixBeams();
  checks.ElasticBucklingCheck = true;
  checks.BeamProps.ThreadBeams[2].IsThread = true;
  EXPECT_EQ(CommitInfluenceEntries(checks, Entries({{1, 1}}, {{0, 1}}), "", false, {}),
            (std::vector<int>{1328, 1330}));
  // The same job is committed again with only these two flags changed: 1329 takes the place of
  // 1328, while 1330 returns because the thread flag is still set.
  checks.ElasticStressCheck = false;
  checks.BucklingCheckEC3 = true;
  EXPECT_EQ(CommitInfluenceEntries(checks, Entries({{1, 1}}, {{0, 1}}), "", false, {}),
            (std::vector<int>{1329, 1330}));
}

// Text without a number gives 10, a leading blank is skipped, and numbers are held between 3 and
// 1000, so "2" becomes 3.
TEST_F(InfluenceInputTest, SectionsBox) {
  for (const auto& [text, sections] : std::vector<std::pair<std::string, int>>{
           {"", 10}, {"  ", 10}, {"x", 10}, {"2", 3}, {" 25", 25}, {"5000", 1000}, {"1000", 1000}})
    EXPECT_EQ(InfluenceSectionsFromText(text), sections) << "'" << text << "'";
}

}  // namespace
}  // namespace quorv::influence_line_input_test
