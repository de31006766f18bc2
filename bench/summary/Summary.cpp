/*
 * Prints benchmark results for a person and appends them as JSON lines for a program. Figure and
 * Check each build the fields of their own kind, and append adds the common ones and writes the
 * line.
 */
#include "bench/summary/Summary.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace dvn::bench::summary {
namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    // Control characters are dropped, since JSON forbids them raw inside a string. The cast
    // matters where char is signed: bytes of UTF-8 text above 0x7F would be negative and vanish
    // too.
    if (static_cast<unsigned char>(c) >= 0x20) out.push_back(c);
  }
  return out + "\"";
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// `fields` must already be valid JSON members; only `bench` and `name` are quoted here.
void append(std::string_view bench, std::string_view name, const std::string& fields) {
  const char* path = std::getenv("DVN_BENCH_SUMMARY");
  if (!path || !*path) return;
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "{\"bench\": %s, \"name\": %s, %s}\n", quoted(bench).c_str(),
                 quoted(name).c_str(), fields.c_str());
    std::fclose(file);
  }
}

}  // namespace

void Figure(std::string_view bench, std::string_view name, double value, std::string_view unit,
            std::optional<double> goal) {
  // A string_view need not end in a null, so its length is passed along as the precision.
  std::printf("%.*s: %s %.*s", static_cast<int>(name.size()), name.data(), number(value).c_str(),
              static_cast<int>(unit.size()), unit.data());
  if (goal)
    std::printf(" (goal <= %s: %s)", number(*goal).c_str(), value <= *goal ? "met" : "not met");
  std::printf("\n");
  std::string fields =
      "\"kind\": \"figure\", \"value\": " + number(value) + ", \"unit\": " + quoted(unit);
  if (goal) fields += ", \"goal\": " + number(*goal);
  append(bench, name, fields);
}

bool Check(std::string_view bench, std::string_view name, bool ok, std::string_view detail) {
  std::FILE* out = ok ? stdout : stderr;
  std::fprintf(out, "check %.*s: %s%s%.*s\n", static_cast<int>(name.size()), name.data(),
               ok ? "ok" : "FAILED", detail.empty() ? "" : ": ", static_cast<int>(detail.size()),
               detail.data());
  append(bench, name,
         std::string("\"kind\": \"check\", \"ok\": ") + (ok ? "true" : "false") +
             ", \"detail\": " + quoted(detail));
  return ok;
}

}  // namespace dvn::bench::summary
