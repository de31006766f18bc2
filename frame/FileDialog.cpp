/*
 * Asks for a file to open, trying three sources in turn: names queued by setNextFileName, the
 * interceptor, and then a Qt dialog. The queue and the interceptor are shared by the whole
 * process.
 */
#include "frame/FileDialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <deque>

namespace dvn::frame {
namespace {

struct Hooks {
  std::deque<QString> names;
  FileDialog::Interceptor interceptor;
};

Hooks& hooks() {
  static Hooks value;
  return value;
}

}  // namespace

QStringList FileDialog::nameFilters(const QString& filter) {
  static const QRegularExpression trailingPatterns("\\s*\\([^()]*\\)\\s*$");
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Parts go in pairs, and a last one without a partner is dropped. "Stencils(*.dvs)|*.dvs;*.dvx"
  // becomes "Stencils (*.dvs *.dvx)": the old bracket goes and semicolons turn into the blanks Qt
  // expects.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(trailingPatterns);
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << QString("%1 (%2)").arg(description.trimmed(), patterns.trimmed());
  }
  return filters;
}

QString FileDialog::getOpenFileName(QWidget* parent, const OpenFileRequest& request) {
  Hooks& h = hooks();
  if (!h.names.empty()) {
    const QString name = h.names.front();
    h.names.pop_front();
    return name;
  }
  if (h.interceptor) {
    // An empty name still counts as an answer, the same as cancelling; only nullopt lets the
    // dialog open.
    if (const std::optional<QString> name = h.interceptor(request)) return *name;
  }
  QFileDialog dialog(parent, request.title);
  dialog.setObjectName("FileDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const QStringList filters = nameFilters(request.filter);
  dialog.setNameFilters(filters);
  // The index counts from 1; one out of range leaves Qt's own choice of filter.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  }
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

void FileDialog::setNextFileName(const QString& path) {
  hooks().names.push_back(path);
}

void FileDialog::setInterceptor(Interceptor interceptor) {
  hooks().interceptor = std::move(interceptor);
}

}  // namespace dvn::frame
