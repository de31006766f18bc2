#pragma once

#include <QStringList>

class QTextStream;

namespace dvn::rowkeeper {

// "--export STENCIL FILE.csv" or "--import STENCIL FILE.csv [--dry-run] [--update-placed]" is in
// the arguments.
bool IsTableCommand(const QStringList& arguments);

// Runs the table command without pages against the host the program finds: every master of
// the document is loaded as the pages load it. Export writes the table; import reads it into
// the model, prints the changes and the checks, and unless it is a dry run applies and saves
// the document. With --update-placed it also prints, per edited master, how many shapes placed
// in open drawings are its instances and would change, with their checks, and after the apply
// updates them as the preview page's option does; the drawings stay open and unsaved.
// Messages the steps would show go to `err`, questions answered No. Returns the exit code: 0
// done, 1 refused or failed (nothing applied when the table was refused or the placed shapes
// could not be read; the masters applied and saved when only their instances failed), 2 for a
// command line it cannot use.
int RunTableCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace dvn::rowkeeper
