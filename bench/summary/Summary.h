#pragma once

#include <optional>
#include <string_view>

// Each call prints one line and, when DVN_BENCH_SUMMARY names a file, appends the figure to it
// as one JSON object per line; bench/summarize collects them into one table.
namespace dvn::bench::summary {

// A measured figure with its unit ("ms", "bytes", "x" for a ratio), whose goal, when given, is
// at most `goal`.
void Figure(std::string_view bench, std::string_view name, double value, std::string_view unit,
            std::optional<double> goal = std::nullopt);
inline void Ratio(std::string_view bench, std::string_view name, double value, double goal) {
  Figure(bench, name, value, "x", goal);
}
// Whether what was measured is right; returns `ok`. A failed check fails the benchmark run.
bool Check(std::string_view bench, std::string_view name, bool ok, std::string_view detail = {});

}  // namespace dvn::bench::summary
