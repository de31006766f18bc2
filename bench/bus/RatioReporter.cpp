/*
 * Collects one time per benchmark as results are printed, then divides the named pairs at the end.
 * Errors are remembered for failed() and leave no time behind.
 */
#include "bench/bus/RatioReporter.h"

#include "bench/summary/Summary.h"

namespace dvn::bus::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // With repetitions the median stands for the benchmark.
  for (const Run& run : runs) {
    if (run.error_occurred) {
      m_failed = true;
      dvn::bench::summary::Check(m_bench, run.benchmark_name() + " ran", false, run.error_message);
    }
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (!run.error_occurred && (run.run_type == Run::RT_Iteration || median)) {
      // The run name lacks the "_median" suffix, so the median overwrites the time of the single
      // repetitions. Times are in the benchmark's own unit, so both halves of a pair must use the
      // same one.
      m_times[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const auto& [numerator, denominator] : m_ratios) {
    const auto top = m_times.find(numerator);
    const auto bottom = m_times.find(denominator);
    // A pair is skipped when either benchmark did not run, for example because of a filter.
    if (top == m_times.end() || bottom == m_times.end() || bottom->second <= 0) continue;
    dvn::bench::summary::Figure(m_bench, numerator + " / " + denominator,
                                top->second / bottom->second, "x");
  }
}

}  // namespace dvn::bus::bench
