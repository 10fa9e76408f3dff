/*
 * Implements the report helpers. ReportFigure writes one tab-separated @figure line and flushes at
 * once, so the line reaches the runner in order with the progress output. The three formatters
 * share one snprintf helper. Median sorts its own copy of the values, and CurrentRssMiB scans
 * /proc/self/status for the VmRSS line.
 */
#include "BenchReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Kestu::Bench {

void ReportFigure(const std::string& name, const std::string& value, const std::string& target,
                  std::optional<bool> met) {
    // An empty optional gives "-", true gives "met" and false gives "MISSED".
    const char* verdict = !met ? "-" : *met ? "met" : "MISSED";
    std::printf("@figure\t%s\t%s\t%s\t%s\n", name.c_str(), value.c_str(), target.c_str(), verdict);
    std::fflush(stdout);
}

namespace {
std::string Format(const char* format, double value) {
    char text[64];
    // snprintf cuts the text off to fit the 64-byte buffer, which is far more than these formats
    // need.
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

std::string Milliseconds(double value) {
    return Format("%.2f ms", value);
}

std::string MiB(double value) {
    return Format("%.1f MiB", value);
}

std::string Ratio(double value) {
    return Format("%.2f", value);
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For {3,1,2} the middle index is 1, giving 2. For {4,1,3,2} the sorted values are 1,2,3,4 and
    // middle is 2, so the result is (2+3)/2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double CurrentRssMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            // The status file gives VmRSS in kB, so a value of 51200 becomes 50 MiB.
            return kib / 1024;
        }
        // Any other key skips the rest of its line, up to 65536 characters.
        status.ignore(1 << 16, '\n');
    }
    // If the file cannot be read or has no VmRSS line, the result is 0.
    return 0;
}

} // namespace Kestu::Bench
