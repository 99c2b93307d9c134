#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Taking readings, and telling of them.
namespace bench {

using Samples = std::vector<double>;

double Percentile(Samples samples, double percent);
double Median(Samples samples);

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The processor time that the calling thread has used.
double ThreadMilliseconds();
double LoadAverage();

// Resident, in megabytes.
struct Memory {
    double now = 0;
    double peak = 0;
};
Memory MemoryOf(long long processId);

// A figure's line, with the most that it may be, on standard output.
void Report(std::string_view name, double value, double ceiling);

// What lies behind a figure, on standard error.
template <class... Arguments>
void Note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    fmt::print(stderr, "  {}\n", fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace bench
