#include "rowkeeper/table/TableCommand.h"
#include "rowkeeper/QuietProgress.h"

#include <QFileInfo>
#include <QTextStream>

#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "rowkeeper/ApplyChanges.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/LoadProgress.h"
#include "rowkeeper/LoadSteps.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/checks/ChangeChecks.h"
#include "rowkeeper/table/ChangeSummary.h"
#include "rowkeeper/table/TableFiles.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

struct Command {
  bool exporting = false;
  bool dryRun = false;
  QString document;
  QString table;
};

std::optional<Command> ParseCommand(QStringList arguments) {
  Command command;
  command.dryRun = arguments.removeAll("--dry-run") > 0;
  if (arguments.size() != 3) return std::nullopt;
  command.exporting = arguments[0] == "--export";
  if (!command.exporting && arguments[0] != "--import") return std::nullopt;
  if (command.exporting && command.dryRun) return std::nullopt;
  command.document = QFileInfo(arguments[1]).absoluteFilePath();
  command.table = arguments[2];
  return command;
}

// Every message a step shows is written out; a question is answered No.
class MessagesToStream {
 public:
  explicit MessagesToStream(QTextStream& err) {
    frame::MessageBox::setInterceptor([&err](const frame::MessageRequest& request) {
      err << "rowkeeper: " << QString(request.text).replace('\r', ' ') << "\n";
      const int buttons = request.flags & 0x0F;
      return std::optional<std::int16_t>(buttons == frame::msg::YesNo ? frame::kAnswerNo
                                                                      : frame::kAnswerOk);
    });
  }
  ~MessagesToStream() { frame::MessageBox::setInterceptor(nullptr); }
  MessagesToStream(const MessagesToStream&) = delete;
  MessagesToStream& operator=(const MessagesToStream&) = delete;
};

bool Load(RowkeeperState& state, const Command& command, LoadProgress& progress) {
  state.DocumentType = kStencilFile;
  state.DocumentName = command.document;
  // Only an import that applies writes the file; the others read a copy.
  state.ModifyOriginal = !command.exporting && !command.dryRun;
  return LoadMasterNames(state, progress) && LoadPropertyDefs(state, progress);
}

// The host's document of the file when it has it open already (then it stays open afterwards).
api::DocumentPtr OpenDocument(const QString& path) {
  frame::EnsureHost();
  const api::ApplicationPtr app = frame::HostApp();
  const api::DocumentsPtr documents = app ? Try([&] { return app->Documents(); }) : nullptr;
  const int count = documents ? Try([&] { return documents->Count(); }) : 0;
  for (int i = 1; i <= count; ++i) {
    const api::DocumentPtr doc = Try([&] { return documents->Item(i); });
    if (doc && FromUtf8(Try([&] { return doc->FullName(); })) == path) return doc;
  }
  return nullptr;
}

void CloseWorkDocument(const RowkeeperState& state) {
  if (!state.WorkDocument) return;
  Try([&] {
    state.WorkDocument->Close();
    return true;
  });
}

int Export(RowkeeperState& state, const Command& command, QTextStream& out, QTextStream& err) {
  if (const std::optional<QString> failure = WriteTableFile(state, command.table)) {
    err << "rowkeeper: " << *failure << "\n";
    return kFailed;
  }
  int records = 0;
  for (const auto& master : state.AllMasters()) {
    records += static_cast<int>(master.item->FinalList().size());
  }
  out << records << " properties of " << state.AllMasters().Count() << " masters written to "
      << command.table << "\n";
  return kDone;
}

int Import(RowkeeperState& state, const Command& command, LoadProgress& progress, QTextStream& out,
           QTextStream& err) {
  if (const std::optional<QString> refusal = ReadTableFile(state, command.table)) {
    err << "rowkeeper: " << *refusal << "\nrowkeeper: nothing was applied\n";
    return kFailed;
  }
  const QStringList changes = ChangeSummary(state);
  for (const QString& line : changes) out << line << "\n";
  for (const QString& finding : CheckChanges(state)) out << "check: " << finding << "\n";
  if (changes.isEmpty()) {
    out << "Nothing to change.\n";
    return kDone;
  }
  if (command.dryRun) return kDone;
  if (!ApplyChanges(state, progress)) return kFailed;
  try {
    state.WorkDocument->Save();
  } catch (const api::HostError& error) {
    err << "rowkeeper: cannot save " << command.document << ": " << error.what() << "\n";
    return kFailed;
  }
  return kDone;
}

}  // namespace

bool IsTableCommand(const QStringList& arguments) {
  return arguments.contains("--export") || arguments.contains("--import");
}

int RunTableCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  const std::optional<Command> command = ParseCommand(arguments);
  if (!command) {
    err << "usage: rowkeeper --export STENCIL FILE.csv\n"
           "       rowkeeper --import STENCIL FILE.csv [--dry-run]\n";
    return kUsage;
  }
  LoadTexts();
  const MessagesToStream messages(err);
  RowkeeperState state;
  QuietProgress progress;
  const api::DocumentPtr open = OpenDocument(command->document);
  const bool wasOpen = open != nullptr;
  // Saving after the import would save the user's other changes too.
  if (open && !command->exporting && !command->dryRun && !Try([&] { return open->Saved(); })) {
    err << "rowkeeper: " << command->document
        << " is open with changes that are not saved; save or close it first\n";
    return kFailed;
  }
  if (!Load(state, *command, progress)) return kFailed;
  const int code = command->exporting ? Export(state, *command, out, err)
                                      : Import(state, *command, progress, out, err);
  // The copies read are always closed, the file itself when this command opened it.
  if (!state.ModifyOriginal || !wasOpen) CloseWorkDocument(state);
  out.flush();
  err.flush();
  return code;
}

}  // namespace dvn::rowkeeper
