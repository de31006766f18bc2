/*
 * Converts between day-count serials and calendar dates by way of a count of days from 1 January
 * 1970. daysFromCivil and civilFromDays are inverses on that count, and kEpoch shifts it to the
 * serial's own zero day. Both directions do their calendar work in integers, and floating point
 * appears only at the serial itself.
 */
#include "Calendar.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace dvn::format::detail {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1 January 1970 of a civil date (the classic era-based algorithm).
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down. An era is
  // 400 years, or 146097 days.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

constexpr Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing. On the last day of an era, doe 146096
  // gives 146096 - 100 + 4 - 1 = 145999, and so year 399; without the final term it would be 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March as 0, so 9 is December and 10 is January.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

// Works out to -25569.
constexpr std::int64_t kEpoch = daysFromCivil(1899, 12, 30);

bool isLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
  constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, which serialOf checks before calling.
  return m == 2 && isLeap(y) ? 29 : kLengths[m - 1];
}

}  // namespace

std::optional<DateTime> dateTimeOfSerial(double serial) {
  // Beyond about 3.6 million days lies the year 9999.
  if (!std::isfinite(serial) || std::fabs(serial) > 4e6) return std::nullopt;
  // Rounding to whole seconds before splitting lets a carry reach the date: 0.999999 becomes 86400
  // seconds, the next midnight, and not second 60. The limit above also keeps the product within
  // 64 bits.
  const auto total = static_cast<std::int64_t>(std::llround(serial * kSecondsPerDay));
  std::int64_t days = total / kSecondsPerDay;
  std::int64_t seconds = total % kSecondsPerDay;
  // Remainders of negative totals are negative, so a day is borrowed: -0.25 is -21600 seconds,
  // which becomes day -1 and 64800 seconds, 18:00 on 29 December 1899.
  if (seconds < 0) {
    seconds += kSecondsPerDay;
    --days;
  }
  const Civil civil = civilFromDays(kEpoch + days);
  if (civil.year < 1 || civil.year > 9999) return std::nullopt;
  DateTime moment;
  moment.year = static_cast<int>(civil.year);
  moment.month = civil.month;
  moment.day = civil.day;
  moment.hour = static_cast<int>(seconds / 3600);
  moment.minute = static_cast<int>(seconds / 60 % 60);
  moment.second = static_cast<int>(seconds % 60);
  // For serial 1 this is (-25569 + 1 + 4) % 7 = 0, a Sunday; serial 0 gives -1, which the next
  // line turns into 6.
  const std::int64_t weekday = (kEpoch + days + 4) % 7;  // 1 January 1970 was a Thursday
  moment.weekday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
  return moment;
}

// Ignores the weekday field. Noon on 31 December 1899 gives 1 + 43200 / 86400 = 1.5.
std::optional<double> serialOf(const DateTime& m) {
  if (m.year < 1 || m.year > 9999 || m.month < 1 || m.month > 12) return std::nullopt;
  if (m.day < 1 || m.day > daysInMonth(m.year, m.month)) return std::nullopt;
  if (m.hour < 0 || m.hour > 23 || m.minute < 0 || m.minute > 59 || m.second < 0 || m.second > 59)
    return std::nullopt;
  const double days = static_cast<double>(daysFromCivil(m.year, m.month, m.day) - kEpoch);
  return days + (m.hour * 3600 + m.minute * 60 + m.second) / double(kSecondsPerDay);
}

std::string_view monthName(int month) {
  // A month outside 1 to 12 makes at throw std::out_of_range; 0 does too, as its index wraps to a
  // huge value.
  return kMonths.at(month - 1);
}

std::string_view dayName(int weekday) {
  return kDays.at(weekday);
}

}  // namespace dvn::format::detail
