/*
 * Sorts out percentiles from readings, asks the system for processor time, load and memory, and
 * prints the finished figures.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace bench {

// Takes a copy because nth_element reorders it. The result is a sample that was really taken, with
// no interpolation: of 9 samples the median has rank 0.5 * 8 = 4, the fifth smallest, and of 2000
// it has rank 999.5, rounded to 1000.
double Percentile(Samples samples, double percent) {
    if (samples.empty()) {
        throw std::runtime_error("Nothing was measured");
    }
    const auto rank = samples.begin() + std::lround(percent / 100 * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, rank);
    return *rank;
}

double Median(Samples samples) {
    return Percentile(std::move(samples), 50);
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    const auto used = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    return std::chrono::duration<double, std::milli>(used).count();
}

double LoadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

Memory MemoryOf(long long processId) {
    const auto megabytes = [processId](std::string_view field) {
        std::ifstream status(fmt::format("/proc/{}/status", processId));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) {
                // stod skips the blanks and stops at the unit, so "204800 kB" becomes 200.
                return std::stod(line.substr(field.size())) / 1024;
            }
        }
        throw std::runtime_error(fmt::format("Cannot read the memory of process {}", processId));
    };
    return {.now = megabytes("VmRSS:"), .peak = megabytes("VmHWM:")};
}

void Report(std::string_view name, double value, double ceiling) {
    fmt::print("{} {} (ceiling {})\n", name, std::round(value * 100) / 100, ceiling);
    // Brings the line out at once even when standard output is a pipe or a file.
    std::fflush(stdout);
}

}  // namespace bench
