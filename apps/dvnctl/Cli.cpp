#include "Cli.h"

#include <filesystem>
#include <optional>

#include "Arguments.h"
#include "Commands.h"
#include "InputError.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/model/Engine.h"

namespace dvn::dvnctl {
namespace {

constexpr int kDone = 0;
constexpr int kHostFailed = 1;
constexpr int kBadInput = 2;

void printUsage(std::ostream& out) {
  out << "usage: dvnctl [--file PATH] COMMAND [ARGUMENTS]\n"
         "       dvnctl new PATH [--stencil]\n"
         "commands:\n";
  for (const Command& command : commands())
    out << "  " << command.name << (command.usage.empty() ? "" : " ") << command.usage << '\n';
}

api::ApplicationPtr engine() {
  return model::CreateApplication(model::EngineOptions{model::ReadUserLocale()});
}

// A new, empty drawing (.dvg) or stencil (.dvs, or --stencil) written to a path not yet taken.
void newDocument(const std::vector<std::string>& words) {
  Arguments args(words, {"--stencil"}, {});
  args.expectCount(1, 1);
  const std::filesystem::path path = args.positional()[0];
  const bool stencil = args.has("--stencil") || path.extension() == ".dvs";
  if (path.extension() != (stencil ? ".dvs" : ".dvg"))
    throw InputError(std::string("the file name of a ") + (stencil ? "stencil" : "drawing") +
                     " ends in " + (stencil ? ".dvs" : ".dvg") + ": " + path.string());
  if (std::filesystem::exists(path)) throw InputError(path.string() + " already exists");
  engine()->Documents()->Add(stencil ? path.string() : "")->SaveAs(path.string());
}

int runOnFile(const std::string& path, const std::vector<std::string>& words, std::ostream& out) {
  api::ApplicationPtr app = engine();
  api::DocumentPtr document = app->Documents()->Open(path);
  if (runCommand(*app, words, out)) document->Save();
  return kDone;
}

int runOnHost(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  api::ApplicationPtr app = api::CurrentLocator().Attach();
  if (!app) {
    err << "dvnctl: no Drawvane host is running\n";
    return kHostFailed;
  }
  runCommand(*app, words, out);
  return kDone;
}

int dispatch(std::vector<std::string> words, std::ostream& out, std::ostream& err) {
  std::optional<std::string> file;
  if (!words.empty() && words.front() == "--file") {
    if (words.size() < 2) throw UsageError("--file needs a path");
    file = words[1];
    words.erase(words.begin(), words.begin() + 2);
  }
  if (words.empty()) throw UsageError("no command given");
  if (words.front() == "new") {
    if (file) throw UsageError("new takes no --file");
    newDocument(std::vector<std::string>(words.begin() + 1, words.end()));
    return kDone;
  }
  if (!findCommand(words.front())) throw UsageError("unknown command " + words.front());
  return file ? runOnFile(*file, words, out) : runOnHost(words, out, err);
}

// Failures that lie in what the user gave: a missing shape, cell or file, a refused formula.
bool blamesInput(api::ErrorCode code) {
  using api::ErrorCode;
  return code == ErrorCode::NotFound || code == ErrorCode::BadFormula ||
         code == ErrorCode::Guarded || code == ErrorCode::BadArgument || code == ErrorCode::BadFile;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "help")) {
    printUsage(out);
    return kDone;
  }
  try {
    return dispatch(arguments, out, err);
  } catch (const UsageError& e) {
    err << "dvnctl: " << e.what() << '\n';
    printUsage(err);
    return kBadInput;
  } catch (const InputError& e) {
    err << "dvnctl: " << e.what() << '\n';
    return kBadInput;
  } catch (const api::HostError& e) {
    err << "dvnctl: " << e.what() << '\n';
    return blamesInput(e.code()) ? kBadInput : kHostFailed;
  } catch (const std::exception& e) {
    err << "dvnctl: " << e.what() << '\n';
    return kHostFailed;
  }
}

}  // namespace dvn::dvnctl
