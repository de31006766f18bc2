/*
 * Answers the automation calls on a document and on its pages, styles and masters. Apart from
 * style handles, these objects hold the shared host and integer ids instead of pointers into the
 * model, and they find the document again through the host when a call comes in. The document
 * object hands out collections, a collection hands out item handles, and the two makers at the end
 * let other code build the same handles. Failed searches by index or name throw NotFound.
 */
#include "host/model/DocumentObject.h"

#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Styles.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;

namespace {

// Indexes are one-based: with 3 pages, 3 reads pages[2], while 0 and 4 end here. Since this never
// returns, the callers can subtract one and index straight after the check.
[[noreturn]] void noItem(const char* what, int index) {
  fail(ErrorCode::NotFound, std::string("there is no ") + what + " " + std::to_string(index));
}

class PagesObject : public api::Pages {
 public:
  PagesObject(HostPtr host, int doc) : m_host(std::move(host)), m_doc(doc) {}
  int Count() override { return static_cast<int>(m_host->document(m_doc).pages().size()); }
  api::PagePtr Item(int index) override {
    const std::vector<int>& pages = m_host->document(m_doc).pages();
    if (index < 1 || index > static_cast<int>(pages.size())) noItem("page", index);
    return makePage(m_host, m_doc, pages[static_cast<std::size_t>(index - 1)]);
  }

 private:
  HostPtr m_host;
  int m_doc;
};

// Holds a copy of the name with no link to the host, so an existing handle keeps giving the same
// name whatever later happens to the document.
class StyleObject : public api::Style {
 public:
  explicit StyleObject(std::string name) : m_name(std::move(name)) {}
  std::string Name() override { return m_name; }

 private:
  std::string m_name;
};

class StylesObject : public api::Styles {
 public:
  StylesObject(HostPtr host, int doc) : m_host(std::move(host)), m_doc(doc) {}
  int Count() override { return static_cast<int>(m_host->document(m_doc).styles().size()); }
  api::StylePtr Item(int index) override {
    const std::vector<std::string>& styles = m_host->document(m_doc).styles();
    if (index < 1 || index > static_cast<int>(styles.size())) noItem("style", index);
    return std::make_shared<StyleObject>(styles[static_cast<std::size_t>(index - 1)]);
  }
  api::StylePtr ItemByName(const std::string& name) override {
    const std::string* style = m_host->document(m_doc).findStyle(name);
    if (!style) fail(ErrorCode::NotFound, "there is no style \"" + name + "\"");
    // The name comes from the model's entry, not from the argument, so the handle carries the
    // stored spelling.
    return std::make_shared<StyleObject>(*style);
  }

 private:
  HostPtr m_host;
  int m_doc;
};

// Serves both for a master and for an opened copy of one: the two differ only in the container id
// held here.
class MasterObject : public api::Master {
 public:
  MasterObject(HostPtr host, int doc, int container)
      : m_host(std::move(host)), m_doc(doc), m_container(container) {}
  std::uint64_t Key() override {
    // The result is dropped on purpose: keyOf works from the two numbers alone, so this lookup is
    // the only moment the model is consulted.
    container();
    return keyOf(m_doc, m_container);
  }
  std::string Name() override { return container().name; }
  api::ShapesPtr Shapes() override {
    container();
    return makeShapes(m_host, m_doc, m_container, 0);
  }
  // The new handle points at the copy, while this one stays on the master. Close passes on the id
  // of the handle it is called on, so call it on the handle returned here.
  api::MasterPtr Open() override {
    int copy = m_host->document(m_doc).openMasterCopy(m_container);
    return makeMaster(m_host, m_doc, copy);
  }
  void Close() override { m_host->document(m_doc).closeMasterCopy(m_container); }

 private:
  Container& container() { return m_host->document(m_doc).container(m_container); }

  HostPtr m_host;
  int m_doc;
  int m_container;
};

class MastersObject : public api::Masters {
 public:
  MastersObject(HostPtr host, int doc) : m_host(std::move(host)), m_doc(doc) {}
  int Count() override { return static_cast<int>(m_host->document(m_doc).masters().size()); }
  api::MasterPtr Item(int index) override {
    const std::vector<int>& masters = m_host->document(m_doc).masters();
    if (index < 1 || index > static_cast<int>(masters.size())) noItem("master", index);
    return makeMaster(m_host, m_doc, masters[static_cast<std::size_t>(index - 1)]);
  }
  api::MasterPtr ItemByName(const std::string& name) override {
    DocumentModel& doc = m_host->document(m_doc);
    // Walks the masters in list order and returns the first match; sameName decides which
    // spellings count as equal.
    for (int id : doc.masters()) {
      if (sameName(doc.container(id).name, name)) return makeMaster(m_host, m_doc, id);
    }
    fail(ErrorCode::NotFound, "there is no master \"" + name + "\"");
  }

 private:
  HostPtr m_host;
  int m_doc;
};

}  // namespace

// A document's key is its bare serial, so document 3 has key 3. A master's key also carries its
// container id.
std::uint64_t DocumentObject::Key() {
  m_host->document(m_serial);
  return static_cast<std::uint64_t>(m_serial);
}

api::DocumentType DocumentObject::Type() {
  return m_host->document(m_serial).type();
}
std::string DocumentObject::Name() {
  // The host makes the name and is given the looked-up model, unlike FullName, which the model
  // answers alone.
  return m_host->documentName(m_host->document(m_serial));
}
std::string DocumentObject::FullName() {
  return m_host->document(m_serial).fullName();
}
bool DocumentObject::ReadOnly() {
  return m_host->document(m_serial).readOnly();
}

bool DocumentObject::Saved() {
  return !m_host->document(m_serial).modified();
}

bool DocumentObject::InPlace() {
  // The answer is constant, but the document is still looked up first, as in the other queries.
  m_host->document(m_serial);
  return false;
}

// The collection takes no list of pages with it. It reads the model at each Count or Item, so an
// index can mean another page once pages have been added or removed.
api::PagesPtr DocumentObject::Pages() {
  m_host->document(m_serial);
  return std::make_shared<PagesObject>(m_host, m_serial);
}

api::StylesPtr DocumentObject::Styles() {
  m_host->document(m_serial);
  return std::make_shared<StylesObject>(m_host, m_serial);
}

api::MastersPtr DocumentObject::Masters() {
  m_host->document(m_serial);
  return std::make_shared<MastersObject>(m_host, m_serial);
}

void DocumentObject::Save() {
  m_host->saveDocument(m_serial, "");
}

void DocumentObject::SaveAs(const std::string& path) {
  // Save makes the same host call without a path, so an empty one is refused before it could pass
  // for a plain Save.
  if (path.empty()) fail(ErrorCode::BadArgument, "SaveAs needs a file name");
  m_host->saveDocument(m_serial, path);
}

void DocumentObject::Close() {
  // The flag is all that separates the two ways to close: false here, true when changes are to be
  // discarded.
  m_host->closeDocument(m_serial, false);
}

void DocumentObject::CloseDiscarding() {
  m_host->closeDocument(m_serial, true);
}

void DocumentObject::Undo() {
  // Undo and Redo go through the host, whereas the names and scopes below go straight to the
  // document's history.
  m_host->undo(m_serial);
}

void DocumentObject::Redo() {
  m_host->redo(m_serial);
}

std::string DocumentObject::UndoName() {
  return m_host->document(m_serial).history().undoName();
}

std::string DocumentObject::RedoName() {
  return m_host->document(m_serial).history().redoName();
}

// Opens a scope without a name; the name is given only when EndUndoScope closes it, so the calls
// belong in pairs.
void DocumentObject::BeginUndoScope() {
  m_host->document(m_serial).history().beginScope();
}

void DocumentObject::EndUndoScope(const std::string& name) {
  m_host->document(m_serial).history().endScope(name);
}

// Nothing is looked up here: a wrong serial shows only when the handle is first used.
api::DocumentPtr makeDocument(HostPtr host, int doc) {
  return std::make_shared<DocumentObject>(std::move(host), doc);
}

api::MasterPtr makeMaster(HostPtr host, int doc, int container) {
  return std::make_shared<MasterObject>(std::move(host), doc, container);
}

}  // namespace dvn::model::detail
