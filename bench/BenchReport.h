#pragma once

// How a benchmark hands its figures to bench/run.sh, which prints them as one table: one line
// per figure on standard output, "@figure", then name, value, target and verdict separated by
// tabs. Anything else a benchmark prints is progress shown as it runs.

#include <optional>
#include <string>
#include <vector>

namespace Kestu::Bench {

// A figure with a target; `met` is left out for a figure that has none ("-" in the table).
void ReportFigure(const std::string& name, const std::string& value,
                  const std::string& target = "-", std::optional<bool> met = std::nullopt);

// "12.345 ms" and the like.
std::string Milliseconds(double value);
std::string MiB(double value);
std::string Ratio(double value);

// The median of the values (the mean of the two middle ones for an even count); 0 when empty.
double Median(std::vector<double> values);

// This process's resident set size now, in MiB (VmRSS of /proc/self/status); 0 where unknown.
double CurrentRssMiB();

} // namespace Kestu::Bench
