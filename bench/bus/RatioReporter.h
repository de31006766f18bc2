#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dvn::bus::bench {

// The console report, followed by each named pair's ratio of real time per iteration (of the
// medians when repeated), which also goes to the common summary under the benchmark's name. A
// run that stopped with an error is a failed check.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Each ratio is {numerator, denominator}, by benchmark name.
  RatioReporter(std::string bench, std::vector<std::pair<std::string, std::string>> ratios)
      : m_bench(std::move(bench)), m_ratios(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  bool failed() const { return m_failed; }

 private:
  std::string m_bench;
  std::vector<std::pair<std::string, std::string>> m_ratios;
  std::map<std::string, double> m_times;
  bool m_failed = false;
};

}  // namespace dvn::bus::bench
