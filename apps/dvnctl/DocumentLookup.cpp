/*
 * Finds the document a user's word stands for. The word is tried as a list number, then as a name
 * or path among the open documents, and in a --file run finally as a file to open.
 */
#include "DocumentLookup.h"

#include <algorithm>
#include <filesystem>

#include "InputError.h"
#include "Printable.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/formula/Ascii.h"

namespace dvn::dvnctl {
namespace {

bool isCount(const std::string& text) {
  // At most nine digits pass, so the largest value, 999999999, fits a 32-bit int and std::stoi
  // cannot overflow.
  return !text.empty() && text.size() < 10 &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string absolutePath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

api::DocumentPtr findDocument(Context& c, const std::string& document) {
  const api::DocumentsPtr all = c.app.Documents();
  const int count = all->Count();
  if (isCount(document)) {
    const int index = std::stoi(document);
    // A number outside the list is not refused yet: with two documents open, "7" goes on to be
    // tried as a name and a path.
    if (index >= 1 && index <= count) return all->Item(index);
  }
  const std::string path = absolutePath(document);
  for (int i = 1; i <= count; ++i) {
    const api::DocumentPtr open = all->Item(i);
    if (formula::equalsIgnoreCase(open->Name(), document) || open->FullName() == path) return open;
  }
  if (c.target == Target::File && std::filesystem::is_regular_file(path)) return all->Open(path);
  throw InputError("no open document " + Quoted(document));
}

}  // namespace dvn::dvnctl
