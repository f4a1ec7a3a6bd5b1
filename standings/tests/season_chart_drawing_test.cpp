// SPDX-License-Identifier: MIT
// The season chart as drawn on the recording device: the lines where the totals put them,
// their pens, the legend, and everything on the page, for small and large pools.
#include "standings/season_chart_drawing.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

#include "core/format_text.h"
#include "core/tests/scoring_fixture.h"
#include "print/print_job.h"
#include "print/recording_device.h"
#include "standings/season_chart_view.h"
#include "standings/tests/standings_fixture.h"

namespace varno::standings {
namespace {

using namespace fixture;
using print::Pen;
using print::RecordingDevice;
using Op = RecordingDevice::Op;

// The defaulted comparison lets whole vectors of points be compared with EXPECT_EQ.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// One stroke as recorded. The pen is the one in force at the moveTo, so a change of pen halfway
// along a line would not show here.
struct Polyline {
    Pen pen;
    std::vector<Point> points;
};

// Each moveTo starts a line that the lineTos after it continue.
std::vector<Polyline> polylines(const std::vector<RecordingDevice::Drawn>& drawn) {
    // A lineTo that comes before the first moveTo has no line to continue and is dropped.
    std::vector<Polyline> lines;
    for (const RecordingDevice::Drawn& d : drawn) {
        if (d.op == Op::MoveTo)
            lines.push_back({d.pen, {{d.x, d.y}}});
        else if (d.op == Op::LineTo && !lines.empty())
            lines.back().points.push_back({d.x, d.y});
    }
    return lines;
}

// Tells an axis number or a legend total from other text: "27" gives 27, while "P001" and the
// chart's title give nothing. Empty text has to be turned away first, because find_first_not_of
// finds nothing wrong with it and std::stoi would throw.
std::optional<int> numberIn(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// The plot as its axes were drawn, and where the two axes' numbers stand.
struct DrawnAxes {
    // Taken from the axes' own stroke, so the tests compare the chart with what was drawn and not
    // with the layout's figures. The maps are ordered by number, which makes the last entry of
    // totalY the top of the axis.
    Rect plot;
    std::map<int, int> totalY; // total -> the middle of its number
    std::map<int, int> weekX;  // week -> the middle of its number
};

// Reads the axes back from the recording in two passes: the first finds the plot's rectangle, the
// second sorts the numbers by which side of that rectangle they stand on, so the passes can't be
// swapped.
DrawnAxes axesOf(const RecordingDevice& device) {
    DrawnAxes axes;
    for (const Polyline& line : polylines(device.drawn())) {
        const auto& p = line.points;
        // The axes are one stroke of three points in the default pen: down the left side to the
        // corner, then right along the bottom. The first point gives left and top, the second the
        // bottom, the third the right. Drawing them in another order, or as two strokes, would
        // leave the plot unfound.
        if (line.pen == Pen{} && p.size() == 3 && p[0].x == p[1].x && p[1].y == p[2].y)
            axes.plot = {p[0].x, p[0].y, p[2].x, p[1].y};
    }
    for (const RecordingDevice::Drawn& d : device.drawn()) {
        const std::optional<int> number = numberIn(d.text);
        if (d.op != Op::TextInRect || !number)
            continue;
        // Totals are right-aligned and end at or before the plot's left edge; weeks are centred
        // and start at or below its bottom edge. The alignment is part of the test because the
        // legend writes numbers below the plot too.
        if (d.box.horizontal == print::HAlign::Right && d.rect.right <= axes.plot.left)
            axes.totalY[*number] = (d.rect.top + d.rect.bottom) / 2;
        else if (d.box.horizontal == print::HAlign::Center && d.rect.top >= axes.plot.bottom)
            axes.weekX[*number] = (d.rect.left + d.rect.right) / 2;
    }
    return axes;
}

// The lines with this pen of more than the legend's two points.
std::vector<Polyline> chartLinesWith(const RecordingDevice& device, const Pen& pen) {
    // With one week played a player's line would have two points as well, the origin and week 1,
    // and would be taken for a legend sample. The charts looked up here cover four weeks, so each
    // line has five.
    std::vector<Polyline> found;
    for (const Polyline& line : polylines(device.drawn()))
        if (line.pen == pen && line.points.size() > 2)
            found.push_back(line);
    return found;
}

// The first drawn text that equals `text` in full, or nullptr. The pointer leads into the device's
// own record, so use it while the device lives and before anything more is drawn.
const RecordingDevice::Drawn* textDrawn(const RecordingDevice& device, const std::string& text) {
    for (const RecordingDevice::Drawn& d : device.drawn())
        if (d.op == Op::TextInRect && d.text == text)
            return &d;
    return nullptr;
}

// A pool of `players` besides the consensus player, with results in weeks 1, 2 and 4.
void largePool(Pool& pool, int players) {
    // chartPool supplies the year and the played weeks; its four players are then replaced by a
    // new list.
    chartPool(pool);
    pool.players = std::make_unique<PlayerList>();
    addPlayer(pool, ConsensusPoolName, {{1, 9}, {2, 10}, {4, 8}});
    // The counts repeat after 15 players, so P000 and P015 have the same picks and their lines
    // coincide. P001 gets 1, 7 and 3 right, 11 together. The highest total is P014's 14 + 8 + 12 =
    // 34, shared by every fifteenth player after him, which makes ten leaders among 150. No week
    // reaches 15, so everyone's Monday-night pick stays the home team.
    for (int i = 0; i < players; ++i)
        addPlayer(pool, formatText("P%03d", i), {{1, i % 15}, {2, i * 7 % 15}, {4, i * 3 % 15}});
}

// Left, top, right and bottom in the device's pixels.
const Rect PageArea{150, 150, 2250, 3000};

// The chart is computed and drawn once in the constructor; the tests then only read the recording.
// `chart` is kept so that a test can ask for the same series and pens that were drawn.
class SeasonChartDrawingTest : public ::testing::Test {
protected:
    SeasonChartDrawingTest() {
        chartPool(pool);
        chart = SeasonChart::of(pool);
        drawSeasonChart(device, PageArea, chart, "1995 SEASON CHART THRU WEEK 4");
    }

    Pool pool;
    SeasonChart chart;
    RecordingDevice device;
};

// Each line starts at 0 at the left end of the week axis and has a point above each
// week's number, as high as the total's place on the total axis.
TEST_F(SeasonChartDrawingTest, PointsLandWhereTheTotalsSay) {
    const DrawnAxes axes = axesOf(device);
    ASSERT_GT(axes.plot.width(), 0);
    ASSERT_GT(axes.plot.height(), 0);
    ASSERT_FALSE(axes.totalY.empty());
    // The map is sorted by total, so its last key is the number at the top of the axis.
    const int top = axes.totalY.rbegin()->first;
    // 27 is the highest total in the pool. A lower top would push the leaders' last point out of
    // the plot.
    EXPECT_GE(top, 27);
    EXPECT_EQ(axes.totalY.at(0), axes.plot.bottom);
    EXPECT_EQ(axes.totalY.at(top), axes.plot.top);
    // Week 3 was not played but still needs its place on the axis, since the lines run level
    // through it.
    for (int week = 1; week <= 4; ++week)
        ASSERT_EQ(axes.weekX.count(week), 1u) << week;
    EXPECT_EQ(axes.weekX.at(4), axes.plot.right);

    // The pens depend on the resolution, so they are asked for with the device's own. They come in
    // the order of the series: pens[i] belongs to chart.series[i].
    const std::vector<Pen> pens = seriesPens(chart, device.pixelsPerInchX());
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        const ChartSeries& series = chart.series[i];
        SCOPED_TRACE(series.name);
        const std::vector<Polyline> lines = chartLinesWith(device, pens[i]);
        // Exactly one line for each pen also shows that no two series share a pen; otherwise both
        // lines would turn up here.
        ASSERT_EQ(lines.size(), 1u);
        std::vector<Point> expected{{axes.plot.left, axes.plot.bottom}};
        // The total is multiplied by the height before the division by the top, so whole numbers
        // lose less than a pixel. On a plot 900 high with 30 at the top, CAL's 15 would stand 15 *
        // 900 / 30 = 450 above the bottom. Week 1 is totals[0], hence the week less one.
        for (int week = 1; week <= 4; ++week)
            expected.push_back(
                {axes.weekX.at(week), axes.plot.bottom - series.totals[std::size_t(week - 1)] *
                                                             axes.plot.height() / top});
        EXPECT_EQ(lines.front().points, expected);
    }
}

TEST_F(SeasonChartDrawingTest, LeadersStandOutAndTheConsensusPlayerIsDashed) {
    // Looked up by name, so the checks below don't depend on the ranking order of the series.
    std::map<std::string, Pen> penOf;
    const std::vector<Pen> pens = seriesPens(chart, device.pixelsPerInchX());
    for (std::size_t i = 0; i < chart.series.size(); ++i)
        penOf[chart.series[i].name] = pens[i];
    const Pen ann = penOf.at("ANN"), bob = penOf.at("BOB"), cal = penOf.at("CAL");
    const Pen consensus = penOf.at(ChartConsensusName);

    EXPECT_EQ(consensus.style, print::LineStyle::Dashed);
    EXPECT_EQ(consensus.colour, ConsensusColour);
    for (const Pen& pen : {ann, bob, cal})
        EXPECT_EQ(pen.style, print::LineStyle::Solid);
    // Two leaders with the same total end at the same point, so their colours have to tell them
    // apart.
    EXPECT_NE(ann.colour, bob.colour);
    for (const Pen& leader : {ann, bob}) {
        EXPECT_NE(std::find(LeaderColours.begin(), LeaderColours.end(), leader.colour),
                  LeaderColours.end());
        // CAL stands for the players who neither lead nor are the consensus. A leader's line is at
        // least twice as wide as his, but merely wider than the consensus player's.
        EXPECT_GE(leader.width, 2 * cal.width);
        EXPECT_GT(leader.width, consensus.width);
    }
    EXPECT_NE(std::find(OtherColours.begin(), OtherColours.end(), cal.colour), OtherColours.end());

    // Drawn last, the leaders' lines cover the others where they cross.
    std::vector<Pen> order;
    // Five points are the start at 0 and weeks 1 to 4. That leaves out the axes with three points
    // and the legend's samples with two.
    for (const Polyline& line : polylines(device.drawn()))
        if (line.points.size() == 5)
            order.push_back(line.pen);
    ASSERT_EQ(order.size(), 4u);
    // Among themselves the leaders keep the order of the series. The order of the first two lines,
    // CAL's and the consensus player's, is left open.
    EXPECT_EQ(order[2], ann);
    EXPECT_EQ(order[3], bob);
}

// Every player's name, bold for a leader, with his total and a piece of his line in
// front of it.
TEST_F(SeasonChartDrawingTest, LegendHasEveryPlayerWithHisLine) {
    const std::vector<Pen> pens = seriesPens(chart, device.pixelsPerInchX());
    const std::vector<Polyline> lines = polylines(device.drawn());
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        const ChartSeries& series = chart.series[i];
        SCOPED_TRACE(series.name);
        const RecordingDevice::Drawn* name = textDrawn(device, series.name);
        ASSERT_NE(name, nullptr);
        // 700 and 400 are the usual font weights for bold and normal.
        EXPECT_EQ(name->font.weight, series.leader ? 700 : 400);
        const int middle = (name->rect.top + name->rect.bottom) / 2;
        // The sample is a level stroke in the series' pen at half the height of the name. It ends
        // left of the name, with a gap smaller than the name's own height, so a sample belonging
        // to a neighbouring row or column doesn't count.
        const auto sample = std::find_if(lines.begin(), lines.end(), [&](const Polyline& line) {
            return line.pen == pens[i] && line.points.size() == 2 && line.points[0].y == middle &&
                   line.points[1].y == middle && line.points[1].x < name->rect.left &&
                   name->rect.left - line.points[1].x < name->rect.height();
        });
        EXPECT_NE(sample, lines.end());
        const auto total =
            std::find_if(device.drawn().begin(), device.drawn().end(), [&](const auto& d) {
                // The total is drawn in the same rectangle as the name. Comparing the rectangle is
                // needed because ANN, BOB and the consensus player all end with 27, so the text
                // alone would match another row.
                return d.op == Op::TextInRect && d.rect == name->rect &&
                       d.text == std::to_string(series.finalTotal());
            });
        EXPECT_NE(total, device.drawn().end());
    }
    EXPECT_NE(textDrawn(device, "1995 SEASON CHART THRU WEEK 4"), nullptr);
    EXPECT_NE(textDrawn(device, "Leaders after week 4: ANN, BOB with 27 right"), nullptr);
}

// On a page either way round and in a window-sized area, for a small pool, a large one
// and a season not begun: everything within the area, the legend below the plot, the
// device's fonts and pen as they were.
TEST(SeasonChartPage, EverythingFitsTheArea) {
    // Each case brings its own device, because the page's size and resolution decide how much of
    // the legend fits.
    const struct {
        const char* name;
        int players; // 0: the small pool
        bool played;
        RecordingDevice device;
        // False where the legend can't hold everyone and a line counting the rest takes the place
        // of the missing names.
        bool everyoneNamed;
    } cases[] = {
        {"small pool, portrait", 0, true, RecordingDevice(), true},
        {"150 players, portrait", 150, true, RecordingDevice(), true},
        {"150 players, landscape", 150, true, RecordingDevice(300, 300, {3150, 2400}), true},
        {"season not begun", 0, false, RecordingDevice(), true},
        {"150 players in a window", 150, true, RecordingDevice(96, 96, {640, 420}), false},
    };
    // By value on purpose: the array is const, while printing has to draw on the case's device.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        Pool pool;
        if (c.players == 0)
            chartPool(pool);
        else
            largePool(pool, c.players);
        // An empty schedule takes away the results and leaves the players' picks, so there is
        // nothing to count them against.
        if (!c.played)
            pool.schedule = PoolSchedule();
        const SeasonChart chart = SeasonChart::of(pool);
        const std::string heading = chartTitle(chart, pool.config.year);
        SeasonChartPrintout printout("Season Chart", chart, heading);
        // One page however many players there are: the chart is fitted to the page and doesn't run
        // on to a second.
        ASSERT_EQ(print::preparePrintout(printout, c.device).pageCount, 1);
        ASSERT_EQ(print::printPages(printout, c.device, {}), print::PrintError::None);
        EXPECT_EQ(c.device.pagesBegun(), 1);
        const Rect area = printout.area();
        const print::Size page = c.device.printableSize();
        // Strict comparisons, so some margin is left on all four sides of the page.
        EXPECT_TRUE(area.left > 0 && area.top > 0 && area.right < page.width &&
                    area.bottom < page.height);

        const DrawnAxes axes = axesOf(c.device);
        // Moves up to the highest player's name found below. Were no name drawn it would stay at
        // the bottom of the area and the check against the plot would pass, which is why the names
        // are counted separately.
        int legendTop = area.bottom;
        for (const RecordingDevice::Drawn& d : c.device.drawn()) {
            if (d.op == Op::MoveTo || d.op == Op::LineTo) {
                // A stroke spreads to both sides of its points, so half the pen's width has to fit
                // too: a pen 5 wide reaches 2 pixels further by this whole-number reckoning.
                const int half = d.pen.width / 2;
                EXPECT_TRUE(d.x - half >= area.left && d.x + half <= area.right &&
                            d.y - half >= area.top && d.y + half <= area.bottom)
                    << d.x << "," << d.y;
            } else if (d.op == Op::TextInRect) {
                EXPECT_TRUE(d.rect.left >= area.left && d.rect.right <= area.right &&
                            d.rect.top >= area.top && d.rect.bottom <= area.bottom)
                    << d.text;
                const int width = c.device.metricsFor(d.font).averageCharWidth;
                // Judged by the average character width times the length: ten characters averaging
                // 20 pixels need a rectangle of at least 200.
                EXPECT_LE(width * int(d.text.size()), d.rect.width()) << d.text;
            }
            // Only a text that is a player's name in full counts, so the leaders' sentence above
            // the plot doesn't pull legendTop up.
            if (d.op == Op::TextInRect && pool.players->find(d.text))
                legendTop = std::min(legendTop, d.rect.top);
        }
        EXPECT_GT(legendTop, axes.plot.bottom);
        // Fonts made for the page must be released, none used wrongly, and the default pen put
        // back, or the next drawing on the device would inherit the chart's state.
        EXPECT_EQ(c.device.liveFonts(), 0);
        EXPECT_FALSE(c.device.misusedFont());
        EXPECT_EQ(c.device.currentPen(), Pen{});

        int named = 0;
        // Adds one for each series whose name was drawn.
        for (const ChartSeries& series : chart.series)
            named += textDrawn(c.device, series.name) != nullptr;
        // Holds in the small window as well: the consensus player keeps his place in the legend
        // when others are left out.
        EXPECT_TRUE(textDrawn(c.device, ChartConsensusName));
        // The series include the consensus player, so 150 players make 151; with 40 names drawn
        // the text would count 111 more.
        const std::string more = formatText(ChartMoreFormat, int(chart.series.size()) - named);
        if (c.everyoneNamed) {
            EXPECT_EQ(named, int(chart.series.size()));
        } else {
            EXPECT_LT(named, int(chart.series.size()));
            EXPECT_TRUE(textDrawn(c.device, more)) << more;
        }
    }
}

// Before the first result: the title, and the text in the middle of empty axes, say so,
// and the legend names the players without totals.
TEST(SeasonChartPage, NoResultYetDrawsEmptyAxesAndSaysSo) {
    Pool pool;
    largePool(pool, 2);
    // The picks remain but no game has a result, which is what the chart goes by.
    pool.schedule = PoolSchedule();
    const SeasonChart chart = SeasonChart::of(pool);
    RecordingDevice device;
    drawSeasonChart(device, PageArea, chart, chartTitle(chart, pool.config.year));

    // Without a played week the title has no "THRU WEEK" part.
    EXPECT_TRUE(textDrawn(device, "1995 SEASON CHART"));
    const DrawnAxes axes = axesOf(device);
    EXPECT_GT(axes.plot.height(), 0);
    const RecordingDevice::Drawn* text = textDrawn(device, ChartNoResultsText);
    ASSERT_TRUE(text);
    // The text is given the whole plot as its rectangle, not one fitted to its words.
    EXPECT_EQ(text->rect, axes.plot);
    // Three points are the axes and two a legend sample; anything longer would be a player's line.
    for (const Polyline& line : polylines(device.drawn()))
        EXPECT_LE(line.points.size(), 3u);
    // Neither axis is numbered and the legend shows no totals. "P000" is no number here because of
    // its letter.
    for (const RecordingDevice::Drawn& d : device.drawn())
        EXPECT_FALSE(numberIn(d.text)) << d.text;
    for (const char* name : {"P000", "P001", ChartConsensusName})
        EXPECT_TRUE(textDrawn(device, name)) << name;
}

} // namespace
} // namespace varno::standings

namespace varno::standings {
namespace {

// A whole season of either league played (17 weeks of 15 games in 1995, 18 of 16 in the
// NFL): the week axis runs to the league's last week, ANN's line ends there at the
// season's every game, and the week numbers stand apart, on paper and in a window.
TEST(SeasonChartPage, TheWeekAxisRunsToTheLeaguesLastWeek) {
    for (const League* league : {&league1995(), &leagueNfl()}) {
        SCOPED_TRACE(league->name);
        varno::testing::ScoringPool scoring(*league);
        scoring.add(ConsensusPoolName);
        PlayerRecord& ann = scoring.add("ANN");
        scoring.add("BOB");
        for (int week = 1; week <= league->weeksOffered; ++week) {
            scoring.fillWeek(week, league->slotsPerWeek);
            scoring.pickRight(ann, week, league->slotsPerWeek);
        }
        Pool pool;
        pool.schedule = std::move(scoring.schedule);
        pool.players = std::make_unique<PlayerList>(std::move(scoring.players));
        const SeasonChart chart = SeasonChart::of(pool);
        const int weeks = league->weeksOffered;
        ASSERT_EQ(chart.lastWeek, weeks);
        ASSERT_FALSE(chart.series.empty());
        EXPECT_EQ(chart.series.front().name, "ANN");
        EXPECT_EQ(chart.series.front().finalTotal(), weeks * league->slotsPerWeek);

        for (RecordingDevice device : {RecordingDevice(), RecordingDevice(96, 96, {640, 420})}) {
            const Rect area{0, 0, device.printableSize().width, device.printableSize().height};
            drawSeasonChart(device, area, chart, "SEASON CHART");
            const ChartLayout layout = layOutSeasonChart(device, area, chart);
            EXPECT_EQ(layout.lastWeek, weeks);
            EXPECT_EQ(layout.x(weeks), layout.plot.right);
            const DrawnAxes axes = axesOf(device);
            int before = axes.plot.left - 1;
            for (const auto& [week, x] : axes.weekX) {
                EXPECT_LE(week, weeks);
                EXPECT_EQ(week % layout.weekLabelEvery, 0) << week;
                EXPECT_GT(x - layout.weekLabelWidth / 2, before) << "week " << week;
                before = x + layout.weekLabelWidth / 2;
            }
            if (layout.weekLabelEvery == 1) {
                EXPECT_EQ(int(axes.weekX.size()), weeks);
            }
            // The legend names ANN with the season's total.
            EXPECT_NE(textDrawn(device, std::to_string(weeks * league->slotsPerWeek)), nullptr);
        }
    }
}

// The chart's heading names the pool's year as the status bar and the sheets do: an NFL
// pool's season from its schedule (its settings' year is never set and stays "199X"), a
// 1995 pool the year of its settings.
TEST(SeasonChartPage, TheHeadingNamesThePoolsYear) {
    const struct {
        const League& (*league)();
        int season;
        const char* settingsYear;
        const char* heading;
    } cases[] = {
        {leagueNfl, 2025, "199X", "2025 SEASON CHART THRU WEEK 1"},
        {leagueNfl, 2026, "1995", "2026 SEASON CHART THRU WEEK 1"},
        {league1995, 1995, "1995", "1995 SEASON CHART THRU WEEK 1"},
        {league1995, 1995, "199X", "199X SEASON CHART THRU WEEK 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        varno::testing::ScoringPool scoring(c.league());
        scoring.add(ConsensusPoolName);
        scoring.add("ANN");
        scoring.fillWeek(1, c.league().slotsPerWeek);
        Pool pool;
        pool.schedule = std::move(scoring.schedule);
        pool.schedule.setSeason(c.season);
        pool.players = std::make_unique<PlayerList>(std::move(scoring.players));
        pool.config.year = c.settingsYear;
        EXPECT_EQ(SeasonChartView::open(pool, {0, 0, "Season Chart"}).heading(), c.heading);
    }
}

} // namespace
} // namespace varno::standings
