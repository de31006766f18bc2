#pragma once

#include <optional>
#include <string_view>

namespace dvn::format::detail {

// A moment of the proleptic Gregorian calendar, to the second.
struct DateTime {
  int year = 1899;
  int month = 12;  // 1 to 12
  int day = 30;
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
  int weekday = 6;  // 0 Sunday to 6 Saturday
};

// Date values are days since 30 December 1899; the fraction is the time of day. Rounded to the
// second; nullopt outside the years 1 to 9999.
std::optional<DateTime> dateTimeOfSerial(double serial);

// nullopt for a day that does not exist (month 13, 30 February) or a time out of range.
std::optional<double> serialOf(const DateTime& moment);

std::string_view monthName(int month);  // "January" for 1
std::string_view dayName(int weekday);  // "Sunday" for 0

}  // namespace dvn::format::detail
