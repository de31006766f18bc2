#include "bench/bus/RatioReporter.h"

#include <cstdio>

namespace dvn::bus::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // With repetitions the median stands for the benchmark.
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
      m_times[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [numerator, denominator] : m_ratios) {
    const auto top = m_times.find(numerator);
    const auto bottom = m_times.find(denominator);
    if (top == m_times.end() || bottom == m_times.end() || bottom->second <= 0) continue;
    std::printf("%-28s / %-28s %6.2fx\n", numerator.c_str(), denominator.c_str(),
                top->second / bottom->second);
  }
}

}  // namespace dvn::bus::bench
