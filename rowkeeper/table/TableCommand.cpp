/*
 * Runs a table export or import from the command line, without pages. RunTableCommand parses the
 * arguments, looks for the document in the host, loads it into one RowkeeperState and hands that
 * state to Export or Import. An import reads the table into the state, prints the changes and
 * checks, and plans the placed shapes before ApplyAndSave touches the document. Results go to one
 * stream and reasons to another, while each step's return value decides the exit code.
 */
#include "rowkeeper/table/TableCommand.h"
#include "rowkeeper/QuietProgress.h"

#include <QFileInfo>
#include <QTextStream>
#include <memory>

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
#include "rowkeeper/push/ApplyAndPush.h"
#include "rowkeeper/push/InstancePush.h"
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
  bool updatePlaced = false;
  QString document;
  QString table;
};

// The options are taken out first, wherever they stand, so exactly three arguments must remain:
// mode, document and table. "--dry-run --import a b" leaves three and parses; a misspelt option
// stays in the list as a fourth and gives null.
std::optional<Command> ParseCommand(QStringList arguments) {
  Command command;
  command.dryRun = arguments.removeAll("--dry-run") > 0;
  command.updatePlaced = arguments.removeAll("--update-placed") > 0;
  if (arguments.size() != 3) return std::nullopt;
  command.exporting = arguments[0] == "--export";
  if (!command.exporting && arguments[0] != "--import") return std::nullopt;
  // Both options concern applying changes, so with an export they are refused rather than ignored.
  if (command.exporting && (command.dryRun || command.updatePlaced)) return std::nullopt;
  command.document = QFileInfo(arguments[1]).absoluteFilePath();
  command.table = arguments[2];
  return command;
}

// Every message a step shows is written out; a question is answered No.
class MessagesToStream {
 public:
  // The interceptor is shared by the whole program and holds `err` by reference, so the stream
  // must outlive this object. The destructor clears the interceptor and does not bring back an
  // earlier one.
  explicit MessagesToStream(QTextStream& err) {
    frame::MessageBox::setInterceptor([&err](const frame::MessageRequest& request) {
      // Message texts break lines with '\r'; a space in its place keeps each message on one line
      // of the stream.
      err << "rowkeeper: " << QString(request.text).replace('\r', ' ') << "\n";
      // The low four bits hold the button set. Masking drops the higher flags, so 0x34 is compared
      // as 4.
      const int buttons = request.flags & 0x0F;
      return std::optional<std::int16_t>(buttons == frame::msg::YesNo ? frame::kAnswerNo
                                                                      : frame::kAnswerOk);
    });
  }
  ~MessagesToStream() { frame::MessageBox::setInterceptor(nullptr); }
  MessagesToStream(const MessagesToStream&) = delete;
  MessagesToStream& operator=(const MessagesToStream&) = delete;
};

// Sets what to load and how before the first load step runs. The definitions are loaded only when
// the masters were, and false means one of the two failed.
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
  // Without an application the collection is null and the count 0, so the loop is skipped and the
  // document counts as not open.
  const api::DocumentsPtr documents = app ? Try([&] { return app->Documents(); }) : nullptr;
  const int count = documents ? Try([&] { return documents->Count(); }) : 0;
  // The host numbers its documents from 1, hence the inclusive upper bound.
  for (int i = 1; i <= count; ++i) {
    const api::DocumentPtr doc = Try([&] { return documents->Item(i); });
    // The paths are compared exactly, which is why ParseCommand makes the document's path
    // absolute.
    if (doc && FromUtf8(Try([&] { return doc->FullName(); })) == path) return doc;
  }
  return nullptr;
}

void CloseWorkDocument(const RowkeeperState& state) {
  if (!state.WorkDocument) return;
  // The result is ignored: the exit code is settled before the document is closed.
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
    // Counts rows per master, not distinct definitions: two masters with lists of 4 and 3 give 7.
    records += static_cast<int>(master.item->FinalList().size());
  }
  out << records << " properties of " << state.AllMasters().Count() << " masters written to "
      << command.table << "\n";
  return kDone;
}

// What updating the placed shapes would write, or null with the reason written out.
std::unique_ptr<InstancePush> PlanPush(RowkeeperState& state, QTextStream& err) {
  try {
    // Planning comes before the apply, so a drawing that cannot be read stops the import while the
    // document is still unchanged.
    return PlanInstancePush(state);
  } catch (const api::HostError& error) {
    err << "rowkeeper: the shapes placed in open drawings cannot be read: " << error.what()
        << "\nrowkeeper: nothing was applied\n";
    return nullptr;
  }
}

// A null `push` means a plain apply, whose result is only Applied or NotApplied;
// InstancesNotUpdated can come only from ApplyThenPush.
PushOutcome Apply(RowkeeperState& state, const InstancePush* push, LoadProgress& progress) {
  if (push) return ApplyThenPush(state, *push, progress);
  return ApplyChanges(state, progress) ? PushOutcome::Applied : PushOutcome::NotApplied;
}

// Applies, updates the placed shapes when planned, and saves the document; the drawings are
// left to the user to save.
int ApplyAndSave(RowkeeperState& state, const Command& command, const InstancePush* push,
                 LoadProgress& progress, QTextStream& err) {
  const PushOutcome outcome = Apply(state, push, progress);
  if (outcome == PushOutcome::NotApplied) return kFailed;
  // The masters are already changed here, so the save still goes ahead, but the command ends with
  // kFailed.
  if (outcome == PushOutcome::InstancesNotUpdated) {
    err << "rowkeeper: not all the shapes placed in open drawings could be updated; the masters "
           "are changed, and each drawing's update can be undone in the host\n";
  }
  try {
    state.WorkDocument->Save();
  } catch (const api::HostError& error) {
    err << "rowkeeper: cannot save " << command.document << ": " << error.what() << "\n";
    return kFailed;
  }
  return outcome == PushOutcome::Applied ? kDone : kFailed;
}

int Import(RowkeeperState& state, const Command& command, LoadProgress& progress, QTextStream& out,
           QTextStream& err) {
  if (const std::optional<QString> refusal = ReadTableFile(state, command.table)) {
    err << "rowkeeper: " << *refusal << "\nrowkeeper: nothing was applied\n";
    return kFailed;
  }
  // Taken before the apply, while the state still holds the table's edits as pending changes.
  const QStringList changes = ChangeSummary(state);
  for (const QString& line : changes) out << line << "\n";
  QStringList findings = CheckChanges(state);
  std::unique_ptr<InstancePush> push;
  // With no changes there is nothing to push, so the open drawings are not read.
  if (command.updatePlaced && !changes.isEmpty()) {
    push = PlanPush(state, err);
    if (!push) return kFailed;
    for (const InstanceCount& count : push->counts()) out << CountLine(count) << "\n";
    findings += push->checks();
  }
  // Findings are printed for information and do not stop the import.
  for (const QString& finding : findings) out << "check: " << finding << "\n";
  if (changes.isEmpty()) {
    out << "Nothing to change.\n";
    return kDone;
  }
  // Returning only here lets a dry run print the same changes, counts and checks as a real import.
  if (command.dryRun) return kDone;
  return ApplyAndSave(state, command, push.get(), progress, err);
}

}  // namespace

// Looser than ParseCommand on purpose of routing: a mode word anywhere is enough, so a malformed
// table command still reaches the usage text.
bool IsTableCommand(const QStringList& arguments) {
  return arguments.contains("--export") || arguments.contains("--import");
}

int RunTableCommand(const QStringList& arguments, QTextStream& out, QTextStream& err) {
  const std::optional<Command> command = ParseCommand(arguments);
  if (!command) {
    err << "usage: rowkeeper --export STENCIL FILE.csv\n"
           "       rowkeeper --import STENCIL FILE.csv [--dry-run] [--update-placed]\n";
    return kUsage;
  }
  // Must precede the first use of a type name, since TypeNames keeps what it looks up first.
  LoadTexts();
  // Installed before the host is reached, so messages from loading are caught too; it is removed
  // on every return.
  const MessagesToStream messages(err);
  RowkeeperState state;
  QuietProgress progress;
  const api::DocumentPtr open = OpenDocument(command->document);
  // Noted before Load, which may open the file itself; afterwards the two cases could not be told
  // apart.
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
