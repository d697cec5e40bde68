#pragma once

#include <fstream>
#include <string>

namespace qinghe::bench {

// The most memory this process has held so far, in MiB, from the kernel's count.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// The run measured by BM_PeakMemoryOfARun, in a process of its own so that nothing measured
// before counts: start-up in PROGRAM and MIRROR, a deletion, then the whole ledger exported to
// FILE. Prints the peak after each step; the exit status says whether every step was done.
inline constexpr const char* kOneRunOption = "--one-run";
int oneRun(const std::string& program, const std::string& mirror, const std::string& file);

} // namespace qinghe::bench
