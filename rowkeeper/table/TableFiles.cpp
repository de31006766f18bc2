/*
 * Moves the property table between the model and a file, leaving the CSV content to ExportTable
 * and ImportTable. The page functions add a file dialog and a message around the same read and
 * write functions that the command line uses.
 */
#include "rowkeeper/table/TableFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

#include "frame/MessageBox.h"
#include "frame/dvnInterface.h"
#include "rowkeeper/table/PropertyTable.h"

namespace dvn::rowkeeper {
namespace {

const QString kFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

}  // namespace

std::optional<QString> WriteTableFile(RowkeeperState& state, const QString& path) {
  QSaveFile file(path);
  // QSaveFile replaces the target only at commit, so a failure in any of these steps leaves an
  // existing file as it was.
  if (file.open(QIODevice::WriteOnly) && file.write(ExportTable(state)) >= 0 && file.commit()) {
    return std::nullopt;
  }
  return "cannot write " + path + ": " + file.errorString();
}

std::optional<QString> ReadTableFile(RowkeeperState& state, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "cannot read " + path + ": " + file.errorString();
  if (const std::optional<TableRefusal> refusal = ImportTable(state, file.readAll())) {
    return path + ", " + refusal->text();
  }
  return std::nullopt;
}

void ExportTableFrom(QWidget* page, RowkeeperState& state) {
  const QString path = QFileDialog::getSaveFileName(page, "Export Properties", {}, kFilter);
  // An empty path means the user cancelled, which is not reported as a failure.
  if (path.isEmpty()) return;
  if (const std::optional<QString> failure = WriteTableFile(state, path)) {
    frame::ShowMessage(*failure, frame::msg::Exclamation);
  }
}

bool ImportTableInto(QWidget* page, RowkeeperState& state) {
  const QString path = QFileDialog::getOpenFileName(page, "Import Properties", {}, kFilter);
  // Cancelling returns false like a refused table, as the model is unchanged in both cases.
  if (path.isEmpty()) return false;
  if (const std::optional<QString> refusal = ReadTableFile(state, path)) {
    frame::ShowMessage(*refusal + "\r\rNothing was imported.", frame::msg::Exclamation);
    return false;
  }
  return true;
}

}  // namespace dvn::rowkeeper
