// SPDX-License-Identifier: MIT
#pragma once
// The main() of a benchmark program that needs a Qt application (fonts, widgets, the PDF
// engine) but no screen: offscreen unless the caller chose a platform. Header only, since
// benchmarks build without the test libraries.
#include <benchmark/benchmark.h>

#include <QApplication>

namespace varno::testing {

inline int runOffscreenBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace varno::testing
