#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <vector>

class QWidget;

// Help pages: HTML books installed with the programs, opened in the desktop's browser.
namespace dvn::frame {

// Opens the topic `context` of `helpFile`; nothing for a negative context or a missing page.
void ShowHelpTopic(QWidget* owner, std::int32_t context, std::int16_t flag, const QString& helpFile,
                   const QString& caption);
// Stackwell's help: ShowHelpTopic with "Dvn_SCG.chm".
void ShowWizardHelp(QWidget* owner, std::int32_t context, std::int16_t flag,
                    const QString& caption);
// The program's help file ("rowkeeper.hlp>wizhlp"), set by Main.
QString& ProgramHelpFile();

class Help {
 public:
  // "Dvn_SCG.chm" -> "Dvn_SCG", "rowkeeper.hlp>wizhlp" -> "rowkeeper".
  static QString bookName(const QString& helpFile);
  // Folders searched for a book, first match wins: $DVN_HELP_DIR, then the data
  // folder beside the program's (share/drawvane/help in an installed tree).
  static QStringList bookFolders(const QString& book);
  // topic-<context>.html, else index.html, of the first folder holding the book; empty if none.
  static QString pageFor(const QString& helpFile, std::int32_t context);
  // Pages that would have been opened while DVN_NO_BROWSER is set.
  static const std::vector<QUrl>& opened();
  static void clearOpened();
};

}  // namespace dvn::frame
