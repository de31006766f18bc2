#pragma once

#include <QString>

namespace dvn::rowkeeper {

// The numbered text of the program; empty for a number it does not have.
QString Text(int number);

// Numbers the code names, beyond those it quotes where it uses them.
namespace text {
inline constexpr int Automatic = 16;          // "(automatic)"
inline constexpr int FirstCurrencyName = 86;  // names 86 to 157, their codes 158 to 229
inline constexpr int FirstCurrencyCode = 158;
inline constexpr int CurrencyCount = 72;
inline constexpr int FirstTypeName = 269;  // the eight property types in code order
inline constexpr int UnsavedChanges = 300;
}  // namespace text

// The messages joined from two or more numbered texts; single texts come from Text(n).
struct RowkeeperTexts {
  QString rowNameRefused;   // 8, two carriage returns, 9
  QString formatRefused;    // 18, two carriage returns, 19
  QString automationError;  // 267, a carriage return, 268
};

// Joins the messages, once per run; later calls change nothing.
void LoadTexts();
// The joined messages; empty until LoadTexts has run.
const RowkeeperTexts& LoadedTexts();

}  // namespace dvn::rowkeeper
