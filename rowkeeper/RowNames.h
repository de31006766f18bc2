#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace dvn::rowkeeper {

class CPropertyDefs;

inline constexpr std::int16_t kRowNameValid = 0;
inline constexpr std::int16_t kRowNameAutomatic = 1;  // to be made from the label
inline constexpr std::int16_t kRowNameInvalid = 2;    // a character not allowed, or taken

// Digits, ASCII letters, "_" and the Latin-1 letters from 192 to 255 except 247.
bool IsRowNameCharacter(QChar c);

// Classifies a row name the user typed. Taken means equal, ignoring letter case, to the RowName
// or the OriginalRowName of any definition (the edited one included).
std::int16_t CheckRowName(const CPropertyDefs& defs, const QString& text);

// A valid row name made from a label, unique among the definitions.
QString MakeRowName(const CPropertyDefs& defs, const QString& label);

// `name`, or with a three-digit counter appended (numbered false) or stepped (numbered true)
// until no definition's RowName or OriginalRowName equals it, ignoring letter case.
QString MakeUniqueRowName(const CPropertyDefs& defs, const QString& name, bool numbered);

}  // namespace dvn::rowkeeper
