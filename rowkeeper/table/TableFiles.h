#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace dvn::rowkeeper {

struct RowkeeperState;

// Writes the model's table to the file; the reason when it cannot be written.
std::optional<QString> WriteTableFile(RowkeeperState& state, const QString& path);
// Reads the file into the model as ImportTable does; the reason (with the line and column of a
// refused cell) when it cannot be used, the model then unchanged.
std::optional<QString> ReadTableFile(RowkeeperState& state, const QString& path);

// The edit page's buttons: the user chooses the file, a failure is shown in a message.
void ExportTableFrom(QWidget* page, RowkeeperState& state);
// True when the table was read into the model.
bool ImportTableInto(QWidget* page, RowkeeperState& state);

}  // namespace dvn::rowkeeper
