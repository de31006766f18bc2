/*
 * Measures how much a large open drawing adds to the host's resident memory. The drawing is
 * written to a temporary file that the host opens itself, and the process is sampled through /proc
 * before and during that time.
 */
#include "bench/bus/HostMemory.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/io/DrawingData.h"
#include "bench/summary/Summary.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/io/DocumentWriter.h"

namespace dvn::bus::bench {
namespace {

constexpr int kShapes = 10000;

// VmRSS of the process, in bytes; 0 when it cannot be read.
double residentBytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this figure in units of 1024 bytes: for "VmRSS: 2048 kB", stod skips the
    // blanks, stops at the unit and yields 2048, which becomes 2097152 bytes.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
  }
  return 0;
}

}  // namespace

bool MeasureHostMemory(api::Application& app, pid_t pid) {
  namespace summary = dvn::bench::summary;
  // The process ID in the name keeps runs against different hosts from sharing a file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("host-memory-" + std::to_string(pid) + ".dvg");
  io::writeDocument(dvn::bench::drawingData(kShapes), file.string());
  const double before = residentBytes(pid);
  const api::DocumentPtr document = app.Documents()->Open(file.string());
  // Must be read before Close, while the drawing is still loaded.
  const double open = residentBytes(pid);
  document->Close();
  std::filesystem::remove(file);
  if (before <= 0 || open <= 0) return summary::Check("bus", "host resident size", false);
  summary::Figure("bus", "host resident, no drawing", before / 1e6, "MB");
  summary::Figure("bus", "host resident, 10,000-shape drawing open", open / 1e6, "MB");
  // A growth of 30 MB over 10,000 shapes, for example, is reported as 3000 bytes each.
  summary::Figure("bus", "host resident growth per shape", (open - before) / kShapes, "bytes");
  return true;
}

}  // namespace dvn::bus::bench
