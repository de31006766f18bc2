#pragma once

class QComboBox;

// The units box of a number or duration value: display texts with their units codes as data.
namespace dvn::rowkeeper {

// Lists the units of a Number or Duration; other types leave the box as it is.
void FillUnitsList(QComboBox* units, int propType);
// Chooses the first entry of the code and returns it; 32 and no choice when none matches.
int SelectUnitsCode(QComboBox* units, int code);
// The code of the chosen entry; 32 when none is chosen.
int ChosenUnitsCode(const QComboBox* units);

}  // namespace dvn::rowkeeper
