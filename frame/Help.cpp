/*
 * Finds the HTML page for a help topic and opens it in the browser, or records its address when
 * DVN_NO_BROWSER is set. ShowHelpTopic asks pageFor, which reduces the help file to a book name
 * and searches that book's folders. The recorded pages are shared by the process, while the
 * program's help file belongs to the current FrameContext.
 */
#include "frame/Help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "frame/FrameContext.h"
namespace dvn::frame {
namespace {

std::vector<QUrl>& openedPages() {
  static std::vector<QUrl> pages;
  return pages;
}

QString existingFile(const QString& path) {
  return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

namespace {

// The help file's part of the frame's state.
struct HelpFile {
  QString path;
};

}  // namespace

// The reference points into the current context, so it must not be kept beyond that context's
// life.
QString& ProgramHelpFile() {
  return FrameContext::current().part<HelpFile>().path;
}

QString Help::bookName(const QString& helpFile) {
  const QString file = helpFile.section('>', 0, 0);
  return QFileInfo(file).completeBaseName();
}

QStringList Help::bookFolders(const QString& book) {
  QStringList folders;
  const QString overridden = qEnvironmentVariable("DVN_HELP_DIR");
  if (!overridden.isEmpty()) folders << overridden + "/" + book;
  const QString data = QCoreApplication::applicationDirPath() + "/" + DVN_DATA_FROM_BIN;
  folders << QDir::cleanPath(data + "/help/" + book);
  return folders;
}

QString Help::pageFor(const QString& helpFile, std::int32_t context) {
  const QString book = bookName(helpFile);
  if (book.isEmpty()) return QString();
  // Both pages are tried in one folder before the next, so an index in the first folder wins over
  // the exact topic in the second.
  for (const QString& folder : bookFolders(book)) {
    const QString topic = existingFile(QString("%1/topic-%2.html").arg(folder).arg(context));
    if (!topic.isEmpty()) return QDir::cleanPath(topic);
    const QString index = existingFile(folder + "/index.html");
    if (!index.isEmpty()) return QDir::cleanPath(index);
  }
  return QString();
}

const std::vector<QUrl>& Help::opened() {
  return openedPages();
}

void Help::clearOpened() {
  openedPages().clear();
}

void ShowHelpTopic(QWidget*, std::int32_t context, std::int16_t, const QString& helpFile,
                   const QString&) {
  if (context < 0) return;
  const QString page = Help::pageFor(helpFile, context);
  if (page.isEmpty()) return;
  const QUrl url = QUrl::fromLocalFile(page);
  // Being set is enough, even to an empty value.
  if (qEnvironmentVariableIsSet("DVN_NO_BROWSER")) {
    openedPages().push_back(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

void ShowWizardHelp(QWidget* owner, std::int32_t context, std::int16_t flag,
                    const QString& caption) {
  ShowHelpTopic(owner, context, flag, "Dvn_SCG.chm", caption);
}

}  // namespace dvn::frame
