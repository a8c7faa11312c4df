// What a simulation writes: plain numbers in the CSV, an SVG that is a well-formed document with
// its four labelled lines on a log scale, the summary's medians and spreads, and the figures a
// seed's process hands back.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/simulator/csv_writer.h"
#include "app/simulator/plot.h"
#include "app/simulator/run_record.h"
#include "app/simulator/summary.h"

namespace app::simulator {
namespace {

// Whether `text` is one well-formed XML element after its prolog: every tag closed in order,
// attributes quoted, no stray markup characters, only the five named entities.
std::string XmlFault(const std::string& text) {
    // The result is empty for a well-formed text and otherwise names the first fault met. Scanning
    // starts past the prolog's closing mark, and `open` holds the names of the tags still to be
    // closed, innermost last.
    size_t i = text.rfind("<?xml", 0) == 0 ? text.find("?>") + 2 : 0;
    std::vector<std::string> open;
    bool rootSeen = false;
    // One quoted attribute together with the space before it. Matches are cut out of each tag
    // below, and whatever is left apart from white space is a fault.
    const std::regex attribute(R"(\s+[A-Za-z_:][-A-Za-z0-9_:.]*="[^"<]*")");
    while (i < text.size()) {
        if (text[i] == '&') {
            const size_t end = text.find(';', i);
            // Without a semicolon the entity is left empty and refused below, so end + 1 is only
            // reached with a real position.
            const std::string entity = end == std::string::npos ? "" : text.substr(i, end - i + 1);
            if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;" &&
                entity != "&apos;")
                return "a bad entity at " + std::to_string(i);
            i = end + 1;
            continue;
        }
        if (text[i] == '>') return "a stray > at " + std::to_string(i);
        if (text[i] != '<') {
            if (open.empty() && !std::isspace(static_cast<unsigned char>(text[i])))
                return "text outside the root at " + std::to_string(i);
            ++i;
            continue;
        }
        const size_t end = text.find('>', i);
        if (end == std::string::npos) return "an unclosed tag at " + std::to_string(i);
        std::string tag = text.substr(i + 1, end - i - 1);
        i = end + 1;
        if (tag[0] == '/') {
            // A closing tag must name the innermost open one. The empty check comes first because
            // back() on an empty vector is undefined.
            if (open.empty() || open.back() != tag.substr(1))
                return "</" + tag.substr(1) + "> closes nothing open";
            open.pop_back();
            continue;
        }
        // The slash comes off before the name and attributes are read. Such a tag is not pushed on
        // the stack, as no closing tag will follow to take it off.
        const bool selfClosing = tag.back() == '/';
        if (selfClosing) tag.pop_back();
        const size_t nameEnd = tag.find_first_of(" \t\n");
        const std::string name = tag.substr(0, nameEnd);
        const std::string attributes = nameEnd == std::string::npos ? "" : tag.substr(nameEnd);
        if (std::regex_replace(attributes, attribute, "").find_first_not_of(" \t\n") != std::string::npos)
            return "bad attributes in <" + name + ">";
        // With nothing open this tag is a root. XML allows one, so a second is refused even though
        // the first has been closed properly.
        if (open.empty()) {
            if (rootSeen) return "a second root <" + name + ">";
            rootSeen = true;
        }
        if (!selfClosing) open.push_back(name);
    }
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    return rootSeen ? "" : "no root element";
}

RunRecord Record(std::uint64_t seed, double incomeAtEnd) {
    RunRecord r;
    r.seed = seed;
    r.strategy = "greedy";
    r.hours = 1;
    // 61 rows, minutes 0 to 60, with the income rising evenly to incomeAtEnd: for 5e6, minute 30
    // has 2.5e6. Minutes 20 to 39 are spent away, which agrees with the 1200 seconds away and 2400
    // played set below.
    for (int minute = 0; minute <= 60; ++minute)
        r.rows.push_back({minute, 1000.0 * minute, -5, incomeAtEnd * minute / 60, 1 + minute / 10, minute / 5,
                          minute * 2, 3, minute >= 20 && minute < 40});
    r.carLevelAt = {0.0, 12.5, std::nullopt};
    r.playerLevelAt = {std::nullopt, 0.0, 30.0};
    r.playedSeconds = 2400;
    r.awaySeconds = 1200;
    r.unaffordableSeconds = 1200;
    r.longestWaitSeconds = 75;
    r.longestWaitStart = 600;
    r.longestWaitCarLevel = 1;
    r.waits = 4;
    r.medianWaitSeconds = 20;
    r.onSaleSeconds = {2400, 0, 0};
    r.longestWaitFor = {75, 0, 0};
    // 3000 and 1000 make 4000, so the idle share expected in the summary is 25.0%.
    r.activeEarnings = 3000;
    r.idleEarnings = 1000;
    r.secondAreaCarLevel = 14;
    return r;
}

// The cases show two decimals at most, no trailing zeros and no exponent. A value that rounds to
// nothing is a plain 0 without a minus sign, as -1e-9 shows.
TEST(SimulationOutputs, CsvNumbersArePlainDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},
                 {1292.9999947547883, "1293"},
                 {0.5, "0.5"},
                 {-2735.514, "-2735.51"},
                 {4.3e-25, "0"},
                 {-1e-9, "0"},
                 {1e20, "100000000000000000000"},
                 {13813763817.16, "13813763817.16"}};
    for (const auto& c : cases) EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
    EXPECT_EQ(CsvText({{7, 1.5, 0, 2, 3, 4, 5, 6, true}}),
              std::string(kCsvHeader) + "\n7,1.5,0,2,3,4,5,6,1\n");
}

TEST(SimulationOutputs, ThePlotIsAnSvgWithFourLabelledLinesOnALogScale) {
    for (const std::vector<RunRecord>& runs :
         {std::vector<RunRecord>{Record(1, 5e6)}, std::vector<RunRecord>{Record(1, 5e6), Record(2, 7e6)}}) {
        const std::string svg = PlotSvg(runs);
        EXPECT_EQ(XmlFault(svg), "");
        EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
        for (const std::string& name : PlotSeriesNames()) {
            EXPECT_NE(svg.find("<polyline id=\"" + name + "\" class=\"series\""), std::string::npos) << name;
            EXPECT_NE(svg.find(">" + name + "</text>"), std::string::npos) << "the legend names " << name;
        }
        for (const char* label : {">1<", ">1K<", ">1M<", ">log scale<", ">away<"})
            EXPECT_NE(svg.find(label), std::string::npos) << label;
        // The comparison works both ways: one seed must give no polygon, and two seeds must give
        // at least one.
        EXPECT_EQ(runs.size() > 1, svg.find("<polygon") != std::string::npos)
            << "bands only over several seeds";
    }
    // With an empty list of names the loop over them would check nothing and pass, so the count is
    // fixed here.
    EXPECT_EQ(PlotSeriesNames().size(), 4u);
    EXPECT_NE(XmlFault("<svg><a></svg>"), "") << "the checker itself finds a fault";
    // nbsp is an HTML entity and not one of the five that XML names itself.
    EXPECT_NE(XmlFault("<svg>&nbsp;</svg>"), "");
}

TEST(SimulationOutputs, TheSummaryGivesMediansAndSpreadsOverSeeds) {
    const std::string one = SummaryText({Record(1, 5e6)}, 2);
    EXPECT_NE(one.find("seed 1"), std::string::npos);
    auto shows = [](const std::string& text, const char* pattern) {
        return std::regex_search(text, std::regex(pattern));
    };
    // In these patterns a space followed by a plus matches a run of spaces, so the column widths
    // may change freely.
    EXPECT_TRUE(shows(one, R"(1:00:00 +5,000K\n)")) << one;
    EXPECT_TRUE(shows(one, R"(idle share +25\.0%\n)")) << one;
    EXPECT_TRUE(shows(one, R"(unlocked at +-\n)")) << "never reached: " << one;

    // The median of 4e6, 5e6 and 9e6 is 5e6, where a mean would give 6e6. The lowest and highest
    // follow in brackets.
    const std::string three = SummaryText({Record(1, 4e6), Record(2, 5e6), Record(3, 9e6)}, 2);
    EXPECT_NE(three.find("3 seeds (1 to 3)"), std::string::npos) << three;
    EXPECT_NE(three.find("5,000K (4,000K to 9,000K)"), std::string::npos) << three;
    // The 12.5 seconds that Record gives one car level are shown rounded up to 13.
    EXPECT_NE(three.find("0:00:13"), std::string::npos) << "figures all seeds share show once: " << three;
}

TEST(SimulationOutputs, ARunRecordReadsBackAsItWasWritten) {
    RunRecord record = Record(9, 3e9);
    record.secondAreaAt = 1234.5;
    record.videosWatched = 7;
    const RunRecord back = ReadRunRecord(WriteRunRecord(record));
    // Comparing the two written texts covers all the fields the writer puts out. The checks after
    // it read some fields directly, among them a level never reached, which must come back as
    // nullopt.
    EXPECT_EQ(WriteRunRecord(back), WriteRunRecord(record));
    EXPECT_EQ(back.rows.size(), 61u);
    EXPECT_EQ(back.carLevelAt[2], std::nullopt);
    EXPECT_EQ(back.secondAreaAt, 1234.5);
    // Empty text, an array, missing fields and a seed of the wrong type must all come out as
    // std::runtime_error.
    for (const char* bad : {"", "[]", "{\"seed\":1}", "{\"seed\":\"x\"}"})
        EXPECT_THROW(ReadRunRecord(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace app::simulator
