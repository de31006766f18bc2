/*
 * Turns one command line into one exit status. The help and version words are answered at once;
 * everything else goes through dispatch, which takes off a leading --file PATH and then creates a
 * new document, runs a command on a file in an in-process engine, or runs it on the host it
 * attaches to. Apart from a host that cannot be found, failures travel as exceptions up to run,
 * which writes the message to the error stream and picks the status.
 */
#include "Cli.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "Arguments.h"
#include "InputError.h"
#include "Printable.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/formula/Excerpt.h"
#include "host/model/Engine.h"

namespace dvn::dvnctl {
namespace {

// The help text in printUsage spells out these three numbers, so both must change together.
constexpr int kDone = 0;
constexpr int kHostFailed = 1;
constexpr int kBadInput = 2;

using Words = std::vector<std::string>;

api::ApplicationPtr engine() {
  return model::CreateApplication(model::FollowingTheUserProfile());
}

// A new, empty drawing (.dvg) or stencil (.dvs, or --stencil) written to a path not yet taken.
void newDocument(const Words& words) {
  Arguments args(words, {"--stencil"}, {});
  args.expectCount(1, 1);
  const std::filesystem::path path = args.positional()[0];
  // The extension alone can make a stencil, and --stencil then demands that extension: "a.dvs"
  // works bare, while "a.dvg --stencil" is refused. The comparison is case-sensitive, so "a.DVS"
  // counts as a drawing and is refused for not ending in .dvg.
  const bool stencil = args.has("--stencil") || path.extension() == ".dvs";
  if (path.extension() != (stencil ? ".dvs" : ".dvg"))
    throw InputError(std::string("the file name of a ") + (stencil ? "stencil" : "drawing") +
                     " ends in " + (stencil ? ".dvs" : ".dvg") + ": " + Quoted(path.string()));
  if (std::filesystem::exists(path)) throw InputError(Quoted(path.string()) + " already exists");
  // One full expression keeps its temporaries until its end, so the application that engine()
  // returns is still held while SaveAs runs.
  engine()->Documents()->Add(stencil ? path.string() : "")->SaveAs(path.string());
}

// Failures that lie in what the user gave: a missing shape, cell or file, a refused formula.
// The others (no host, a lost host, a failed read or write, an error value) are the host's.
bool blamesInput(api::ErrorCode code) {
  using api::ErrorCode;
  // A code that is not listed gives status 1, for example the Io code that render throws when its
  // output cannot be written.
  return code == ErrorCode::NotFound || code == ErrorCode::BadFormula ||
         code == ErrorCode::Guarded || code == ErrorCode::BadArgument || code == ErrorCode::BadFile;
}

class Cli {
 public:
  // Keeps references to the streams and a view of the extra commands, so all three must outlive
  // the object.
  Cli(std::ostream& out, std::ostream& err, std::span<const Command> extra)
      : m_out(out), m_err(err), m_extra(extra) {}

  int run(const Words& arguments) {
    // Only a lone word counts: "help get" goes on to dispatch, which looks "help" up as a command
    // name.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "help")) {
      printUsage(m_out);
      return kDone;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
      m_out << "dvnctl " << DVN_VERSION << '\n';
      return kDone;
    }
    // The handlers go from special to general. UsageError is an InputError, so with the two
    // swapped the usage text would no longer follow a bad command line; std::exception has to stay
    // last for the same reason.
    try {
      return dispatch(arguments);
    } catch (const UsageError& e) {
      m_err << "dvnctl: " << e.what() << '\n';
      printUsage(m_err);
      return kBadInput;
    } catch (const InputError& e) {
      m_err << "dvnctl: " << e.what() << '\n';
      return kBadInput;
    } catch (const api::HostError& e) {
      m_err << "dvnctl: " << e.what() << '\n';
      return blamesInput(e.code()) ? kBadInput : kHostFailed;
    } catch (const std::bad_alloc&) {
      m_err << "dvnctl: out of memory: " << what(arguments)
            << " needs more memory than the system gives\n";
      return kHostFailed;
    } catch (const std::exception& e) {
      m_err << "dvnctl: " << e.what() << '\n';
      return kHostFailed;
    }
  }

 private:
  // "the command NAME", and the file it works on.
  static std::string what(const Words& arguments) {
    std::size_t at = 0;
    std::string file;
    // More than two words are needed so that a command exists at index 2. For "--file a.dvg get"
    // the command is "get" and the file "a.dvg"; for "--file a.dvg" alone nothing is skipped, and
    // "--file" itself is named.
    if (arguments.size() > 2 && arguments[0] == "--file") {
      file = arguments[1];
      at = 2;
    }
    if (at >= arguments.size()) return "the command";
    return "the command " + formula::excerpt(arguments[at]) +
           (file.empty() ? "" : " on " + formula::excerpt(file));
  }

  void printUsage(std::ostream& stream) const {
    stream << "usage: dvnctl [--file PATH] COMMAND [ARGUMENTS]\n"
              "       dvnctl new PATH [--stencil]\n"
              "commands:\n";
    // Built-in commands come first and then the extra ones, the same order in which findCommand
    // searches.
    for (std::span<const Command> table : {commands(), m_extra})
      for (const Command& command : table)
        stream << "  " << command.name << (command.usage.empty() ? "" : " ") << command.usage
               << '\n';
    stream << "exit status: 0 done; 1 the host could not do it (no host runs, it went away, a\n"
              "  file could not be read or written, the value is an error); 2 what was given\n"
              "  cannot be used (the command line, a shape, cell, formula or file)\n"
              "relative paths are taken from the current folder\n";
  }

  // Takes the words by value because it erases the --file pair; afterwards words.front() is the
  // command in both modes. The option is looked for only in front of the command.
  int dispatch(Words words) {
    std::optional<std::string> file;
    if (!words.empty() && words.front() == "--file") {
      if (words.size() < 2) throw UsageError("--file needs a path");
      file = words[1];
      words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty()) throw UsageError("no command given");
    // Tested before the command tables, so an extra command named "new" would not be reached.
    if (words.front() == "new") {
      if (file) throw UsageError("new takes no --file");
      newDocument(Words(words.begin() + 1, words.end()));
      return kDone;
    }
    // runCommand looks the name up again, but checking here refuses an unknown command before a
    // file is loaded or a host is sought.
    if (!findCommand(words.front(), m_extra))
      throw UsageError("unknown command " + Quoted(words.front()));
    return file ? runOnFile(*file, words) : runOnHost(words);
  }

  int runOnFile(const std::string& path, const Words& words) {
    api::ApplicationPtr app = engine();
    api::DocumentPtr document = app->Documents()->Open(path);
    // Saves only when runCommand returns true: "set" is written back, "get" is not. An exception
    // leaves before Save, so the changes a failing command made in memory are not saved here.
    if (runCommand(*app, words, m_out, m_extra, Target::File)) document->Save();
    return kDone;
  }

  int runOnHost(const Words& words) {
    api::ApplicationPtr app = api::CurrentLocator().Attach();
    if (!app) {
      m_err << "dvnctl: no Drawvane host is running\n";
      return kHostFailed;
    }
    // The result is dropped on purpose of the mode: on a host the change stays in the open
    // document until a save command is given.
    runCommand(*app, words, m_out, m_extra, Target::Host);
    return kDone;
  }

  std::ostream& m_out;
  std::ostream& m_err;
  std::span<const Command> m_extra;
};

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
        std::span<const Command> extra) {
  return Cli(out, err, extra).run(arguments);
}

}  // namespace dvn::dvnctl
