// The tally sheet of week 10 for a full roster of 150 players, 15 games a week with
// results and spreads, the season standings through week 9: the whole job (the
// standings, the layout, every page and the file) through QPrinter into a PDF file, as
// the print dialog's "print to file" makes it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "print/print_job.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/silent_port.h"
#include "ui/print_qt_device.h"

namespace varno::print {
namespace {

constexpr int Week = 10;

using testing::SilentPort;

void BM_TallySheetToPdf(benchmark::State& state) {
    testing::SheetPool pool;
    pool.fillSpreadSeason(Week);
    pool.addPlayers(int(state.range(0)));
    SilentPort port;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tally Sheet.pdf"));
    int pages = 0;
    for (auto _ : state) {
        TallySheetPrintout sheet(pool.pool, port, {Week, "Pay up by Friday", false});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        ui::QtPrintDevice device(printer);
        preparePrintout(sheet, device);
        if (printPages(sheet, device, {}) != PrintError::None)
            state.SkipWithError("the job failed");
        pages = sheet.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_TallySheetToPdf)->Arg(150)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::print

int main(int argc, char** argv) {
    // Fonts and the PDF engine need an application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
