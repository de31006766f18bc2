#pragma once

#include <QString>

#include "host/api/Handles.h"

// The benchmark's stencil: kMasters masters "M0000"..., each with the rows "P00" to "P19".
namespace dvn::bench {

inline constexpr int kMasters = 1000;
inline constexpr int kRowsPerMaster = 20;
inline constexpr int kNewRows = 5;

// Writes the stencil to `path` with an in-process engine.
void WriteStencil(const QString& path);

// The name and the eight cells of new row `i` (0 to kNewRows - 1) as the benchmark writes it.
QString NewRowName(int i);
QString NewRowLabel(int i);
inline constexpr double kNewValue = 12.5;  // written in millimetres

// True when every master of `doc` holds its kRowsPerMaster rows and the kNewRows new ones with
// their label and value, and nothing else.
bool HoldsTheNewRows(const api::DocumentPtr& doc);

}  // namespace dvn::bench
