// SPDX-License-Identifier: MIT
// The tally sheet of week 10 for a full roster of 150 players, 15 games a week with
// results and spreads, the season standings through week 9: the whole job (the
// standings, the layout, every page and the file) through QPrinter into a PDF file, as
// the print dialog's "print to file" makes it; against a bare QPainter replay of the
// same drawing into the same kind of file in the same run (in turn, medians).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextItem>
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "print/print_job.h"
#include "print/tally_sheet_printout.h"
#include "print/tests/sheet_pool_fixture.h"
#include "testing/bench_timing.h"
#include "testing/qt/offscreen_bench_main.h"
#include "testing/silent_port.h"
#include "ui/print_qt_device.h"

namespace varno::print {
namespace {

// Measures how long a tally sheet takes to become a PDF file, and how much of that is plain
// drawing. recordedDraws runs the sheet once on a recording paint device and keeps the resulting
// calls; replay paints those calls straight into a PDF. The first benchmark times replay and the
// whole job in turn and reports the ratio of their medians, while the second times the whole job
// alone. Week sets both the season data and the sheet, so the two stay matched.
constexpr int Week = 10;

using testing::SilentPort;
using Clock = testing::BenchClock;
using testing::median;
using testing::secondsSince;

// One call a painter made, in the state it was made in.
struct Draw {
    // Decides which fields count: at, text and font for Text, line for Line, rect for Rect, and
    // none for NewPage, which only marks a page break.
    enum class Kind { Text, Line, Rect, NewPage } kind = Kind::Text;
    QPointF at;
    QString text;
    QLineF line;
    QRectF rect;
    QFont font;
    QPen pen;
    QBrush brush;
};

// A paint engine that keeps what it is asked to draw.
class RecordingEngine final : public QPaintEngine {
public:
    // QPainter emulates what an engine does not claim to support; claiming all features lets the
    // calls arrive as they were made.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Qt flags only what has changed, so the last pen, brush and font are remembered and copied
    // into later draws.
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyFont)
            font_ = state.font();
    }
    // The font comes from the text item itself rather than from font_.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        draws.push_back({Draw::Kind::Text, p, item.text(), {}, {}, item.font(), pen_, brush_});
    }
    void drawLines(const QLineF* lines, int count) override {
        // One entry for each line, so a single call with several lines counts as several draws.
        for (int i = 0; i < count; ++i)
            draws.push_back({Draw::Kind::Line, {}, {}, lines[i], {}, font_, pen_, brush_});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            draws.push_back({Draw::Kind::Rect, {}, {}, {}, rects[i], font_, pen_, brush_});
    }
    // The base class requires this override; pixmaps are not recorded and so do not appear in the
    // replay.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void newPage() { draws.push_back({Draw::Kind::NewPage, {}, {}, {}, {}, {}, {}, {}}); }

    std::vector<Draw> draws;

private:
    QPen pen_;
    QBrush brush_;
    QFont font_;
};

// A page of the printer's resolution and size that records instead of printing.
class RecordingPage final : public QPaintDevice {
public:
    // Takes resolution and size from the printer, so the sheet is laid out on the recording page
    // with a PDF page's measurements.
    explicit RecordingPage(const QPrinter& printer)
        : dpi_(printer.resolution()), size_(printer.width(), printer.height()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi_;
        case PdmWidthMM:
            // 25.4 mm to the inch in whole numbers: 1200 pixels at 600 dpi give 304800 / 6000 =
            // 50, the fraction dropped.
            return size_.width() * 254 / (10 * dpi_);
        case PdmHeightMM:
            return size_.height() * 254 / (10 * dpi_);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int dpi_;
    QSize size_;
    // Mutable because Qt declares paintEngine() const, yet painting through it changes the engine.
    mutable RecordingEngine engine_;
};

// The device on a painter over the recording page, with each page's start noted.
class PagedDevice final : public ui::QtPrintDevice {
public:
    PagedDevice(QPainter& painter, RecordingEngine& engine)
        : QtPrintDevice(painter), engine_(engine) {}
    PrintError beginPage() override {
        // The first page needs no mark, as a painter starts out on a page; three pages leave two
        // marks.
        if (pages_++ > 0)
            engine_.newPage();
        return QtPrintDevice::beginPage();
    }

private:
    RecordingEngine& engine_;
    int pages_ = 0;
};

// The printer here only supplies measurements and writes no file. The draws are returned as a
// copy, because the engine holding them goes away with the local page.
std::vector<Draw> recordedDraws(Pool& pool, SilentPort& port) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    RecordingPage page(printer);
    QPainter painter(&page);
    {
        // This inner block ends the sheet and its device before the painter they draw on is
        // closed.
        TallySheetPrintout sheet(pool, port, {Week, "Pay up by Friday", false});
        PagedDevice device(painter, page.engine());
        preparePrintout(sheet, device);
        printPages(sheet, device, {});
    }
    painter.end();
    return page.engine().draws;
}

// The same calls straight on a painter of a PDF printer.
void replay(const std::vector<Draw>& draws, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter(&printer);
    for (const Draw& draw : draws) {
        // A page break goes to the printer, not the painter, and carries no pen or brush to set.
        if (draw.kind == Draw::Kind::NewPage) {
            printer.newPage();
            continue;
        }
        // Set for each draw, so every shape gets the pen and brush it was recorded with.
        painter.setPen(draw.pen);
        painter.setBrush(draw.brush);
        switch (draw.kind) {
        case Draw::Kind::Text:
            painter.setFont(draw.font);
            painter.drawText(draw.at, draw.text);
            break;
        case Draw::Kind::Line:
            painter.drawLine(draw.line);
            break;
        case Draw::Kind::Rect:
            painter.drawRect(draw.rect);
            break;
        // Handled before the switch; listed so that it covers each kind.
        case Draw::Kind::NewPage:
            break;
        }
    }
    // Finishes the PDF before returning, so the caller's timing includes writing it.
    painter.end();
}

// The clock starts before the sheet and the printer exist, so building the standings and the
// layout counts too. Returns seconds and passes the page count out through pages.
double tallySheetToPdf(Pool& pool, SilentPort& port, const QString& path, int& pages) {
    const auto start = Clock::now();
    TallySheetPrintout sheet(pool, port, {Week, "Pay up by Friday", false});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ui::QtPrintDevice device(printer);
    preparePrintout(sheet, device);
    // A failed job stops the program, since its time would spoil the medians unnoticed.
    if (printPages(sheet, device, {}) != PrintError::None)
        std::abort();
    pages = sheet.pageCount();
    return secondsSince(start);
}

void BM_TallySheetToPdfAgainstReplay(benchmark::State& state) {
    testing::SheetPool pool;
    pool.fillSpreadSeason(Week);
    pool.addPlayers(int(state.range(0)));
    SilentPort port;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tally Sheet.pdf"));
    const QString replayed = dir.filePath(QStringLiteral("Replay.pdf"));
    // Recorded once before the loop, so recording is in neither timing.
    const std::vector<Draw> draws = recordedDraws(pool.pool, port);
    std::vector<double> sheets, replays;
    int pages = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // Running both in each iteration exposes them to the same changes in machine load.
        replay(draws, replayed);
        replays.push_back(secondsSince(start));
        sheets.push_back(tallySheetToPdf(pool.pool, port, path, pages));
        // Only the whole job is reported as the iteration's time; the replay shows up in the
        // counters alone.
        state.SetIterationTime(sheets.back());
    }
    state.counters["pages"] = pages;
    state.counters["draws"] = double(draws.size());
    state.counters["sheet_ms"] = 1000 * median(sheets);
    state.counters["replay_ms"] = 1000 * median(replays);
    // A ratio of 1.5 means the whole job takes half as long again as the bare drawing.
    state.counters["ratio"] = median(sheets) / median(replays);
}
// UseManualTime makes the benchmark use the value given to SetIterationTime instead of its own
// clock, which would include the replay.
BENCHMARK(BM_TallySheetToPdfAgainstReplay)
    ->Arg(150)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Relies on the library's own clock, so the seconds tallySheetToPdf returns are ignored.
void BM_TallySheetToPdf(benchmark::State& state) {
    testing::SheetPool pool;
    pool.fillSpreadSeason(Week);
    pool.addPlayers(int(state.range(0)));
    SilentPort port;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tally Sheet.pdf"));
    int pages = 0;
    for (auto _ : state)
        tallySheetToPdf(pool.pool, port, path, pages);
    state.counters["pages"] = pages;
    // Read after the loop, so it is the size of the file the last iteration wrote to the shared
    // path.
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_TallySheetToPdf)->Arg(150)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace varno::print

int main(int argc, char** argv) {
    return varno::testing::runOffscreenBenchmarks(argc, argv);
}
