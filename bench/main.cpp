// The windows need an application object, on Qt's offscreen platform when no display is named.
#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstring>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], qinghe::bench::kOneRunOption) == 0)
        return qinghe::bench::oneRun(argv[2], argv[3], argv[4]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
