// SPDX-License-Identifier: MIT
// Both sheets through the real Qt printer device into a PDF file, read back as text: what
// a player gets on paper has every text the layout put there, the half point included.
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>

#include "core/league.h"
#include "print/pick_sheet_printout.h"
#include "print/print_job.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/scripted_port.h"
#include "ui/print_qt_device.h"

namespace varno::print {
namespace {

using varno::testing::SheetPool;

// The document's text as pdftotext lays it out, pages separated by form feeds.
std::string printToPdfText(Printout& printout, const QString& pdftotext, const QString& path,
                           QPageSize::PageSizeId paper = QPageSize::Letter) {
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(paper));
        ui::QtPrintDevice device(printer);
        preparePrintout(printout, device);
        EXPECT_EQ(printPages(printout, device, {}), PrintError::None);
    }
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"),
                             QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    EXPECT_TRUE(reader.waitForFinished(30000));
    return reader.readAllStandardOutput().toStdString();
}

std::string team(TeamId id) {
    return std::string(league1995().teamText(id));
}

// A document's pages: pdftotext ends each with a form feed.
int pagesOf(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '\f'));
}

// One sheet to print and what its text must show.
struct PdfCase {
    const char* name;
    std::function<std::unique_ptr<Printout>()> make;
    std::vector<std::string> patterns; // each must match somewhere in the text
};

class SheetPdf : public ::testing::Test {
protected:
    void SetUp() override {
        pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(dir.isValid());
    }

    // Prints each case on the paper and reads it back: every pattern in the text, and
    // the pages expected.
    void expectInPdf(const std::vector<PdfCase>& cases, QPageSize::PageSizeId paper, int pages) {
        for (const PdfCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << (paper == QPageSize::A4 ? ", A4" : ""));
            const std::unique_ptr<Printout> printout = c.make();
            const QString file = QString::fromLatin1(c.name) + QString::number(int(paper)) + ".pdf";
            const std::string text =
                printToPdfText(*printout, pdftotext, dir.filePath(file), paper);
            EXPECT_EQ(pagesOf(text), pages) << text;
            for (const std::string& pattern : c.patterns)
                EXPECT_TRUE(std::regex_search(text, std::regex(pattern))) << pattern << "\n"
                                                                          << text;
        }
    }

    QString pdftotext;
    QTemporaryDir dir;
    varno::testing::ScriptedPort port;
};

TEST_F(SheetPdf, BothSheetsPrintTheirTextsIntoThePdfFile) {
    // Week 5 of a season in progress: twenty players, spreads on, the first game's home
    // team favoured by three and a half.
    SheetPool sheets;
    sheets.pool.config.pointSpreadOn = true;
    for (int week = 1; week <= 5; ++week)
        sheets.fillWeek(week, 14, week < 5);
    sheets.pool.schedule.game(5, 0).setSpread(103.5);
    sheets.addPlayers(20);
    const PlayerRecord& first = sheets.player("P001");

    const std::string v0 = team(SheetPool::visitorOf(0)), h0 = team(SheetPool::homeOf(0));
    const std::string lowerV0 = league1995().lowerTeamText(SheetPool::visitorOf(0));
    expectInPdf(
        {{"pick sheet",
          [&] {
              return std::make_unique<PickSheetPrintout>(
                  sheets.pool, port, SheetRequest{5, "PAY UP", false}, "SUNDAY NOON", "SHARP");
          },
          {"VARNO 1995 +<< THIS WEEK'S GAMES >> +WEEK NO\\. 5",
           "Circle your picks:", "VISITORS pts +HOME +\\(favorites in CAPS\\)",
           " 1 +" + lowerV0 + " +3\u00BD +" + h0 + "\\b", "PICKS ARE DUE BY SUNDAY NOON", "SHARP",
           "MON\\. NITE:", "POOL STANDINGS FOR WEEK NO\\. 4", "NAME:_{27}", "PAY UP"}},
         {"tally sheet",
          [&] {
              return std::make_unique<TallySheetPrintout>(sheets.pool, port,
                                                          SheetRequest{5, "", false});
          },
          {"VARNO 1995 +<< TALLY SHEET >> +WEEK NO\\. 5", "Visitor: +" + lowerV0,
           " Spread: +3\u00BD", "   Home: +" + h0,
           "P001 +" + team(first.week(5).picks[0]) + " +" + team(first.week(5).picks[1]) + "\\b",
           "CONSENSUS +[A-Z]", "POOL STANDINGS THRU WEEK NO\\. 4"}}},
        QPageSize::Letter, 1);
}

// Week 5 of an NFL season of full weeks on Letter and on A4: sixteen games on the pick
// sheet, sixteen game columns and the tiebreaker on the tally sheet, each on one page.
TEST_F(SheetPdf, AnNflPoolsSheetsPrintEverySixteenthGameOnLetterAndA4) {
    SheetPool sheets(leagueNfl());
    sheets.pool.config.pointSpreadOn = true;
    for (int week = 1; week <= 5; ++week)
        sheets.fillWeek(week, 16, week < 5);
    // The last game's home team favoured by three and a half: TEN (32) at WAS (33).
    sheets.pool.schedule.game(5, 15).setSpread(103.5);
    sheets.pool.schedule.game(5, 15).setKickoff({20251006, 2015}); // a Monday night
    sheets.addPlayers(20);
    // The consensus row prints the consensus record's picks, the last game's too.
    sheets.player("CONS").week(5).picks[15] = SheetPool::homeOf(15, leagueNfl());

    const std::vector<PdfCase> cases = {
        {"pick sheet",
         [&] {
             return std::make_unique<PickSheetPrintout>(
                 sheets.pool, port, SheetRequest{5, "PAY UP", false}, "SUNDAY NOON", "SHARP");
         },
         {"VARNO 2025 +<< THIS WEEK'S GAMES >> +WEEK NO\\. 5", " 1 +ARI +even +ATL\\b",
          "15 +SF +even +TB\\b", "16 +ten +3\u00BD +WAS\\b", "MON\\. NITE:", "TEN v\\. WAS",
          "POOL STANDINGS FOR WEEK NO\\. 4", "Consensus Last week:", "NAME:_{27}", "PAY UP"}},
        {"tally sheet",
         [&] {
             return std::make_unique<TallySheetPrintout>(sheets.pool, port,
                                                         SheetRequest{5, "", false});
         },
         {"VARNO 2025 +<< TALLY SHEET >> +WEEK NO\\. 5", "Visitor: +ARI( +[A-Z]+){14} +ten *\n",
          " Spread:( +evn){15} +3\u00BD *\n", "   Home: +ATL( +[A-Z]+){13} +TB +WAS +PTS *\n",
          "P001 +ARI( +[A-Z]+){14} +WAS +21 *\n", "CONSENSUS( +[A-Z]+){15} +WAS +[0-9]+ *\n",
          "POOL STANDINGS THRU WEEK NO\\. 4"}},
    };
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4})
        expectInPdf(cases, paper, 1);
}

} // namespace
} // namespace varno::print
