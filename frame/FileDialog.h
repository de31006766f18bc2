#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The file-open dialog of the pages.
namespace dvn::frame {

struct OpenFileRequest {
  QString title;
  QString filter;       // "Stencils(*.dvs)|*.dvs|Drawings(*.dvg)|*.dvg": description, pattern, ...
  int filterIndex = 1;  // from 1
  QString fileName;     // the file shown first
};

class FileDialog {
 public:
  // The chosen existing file, or empty when the user cancelled.
  static QString getOpenFileName(QWidget* parent, const OpenFileRequest& request);
  // Test hook: the next dialog is not shown and answers `path`; calls queue up in order.
  static void setNextFileName(const QString& path);
  // Consulted before each dialog (the UI script): a name means the dialog is not shown.
  using Interceptor = std::function<std::optional<QString>(const OpenFileRequest&)>;
  static void setInterceptor(Interceptor interceptor);
  // The pipe-separated filter as Qt's name filters ("Stencils (*.dvs)").
  static QStringList nameFilters(const QString& filter);
};

}  // namespace dvn::frame
