#pragma once

#include <string>
#include <utility>

#include "Document.h"
#include "HostError.h"

namespace dvn::api {

// While it lives, the changes to the document make one undo step named `name`. Its end never
// throws: a document or host that has gone has nothing left to undo.
class UndoScope {
 public:
  UndoScope(DocumentPtr document, std::string name)
      : m_document(std::move(document)), m_name(std::move(name)) {
    m_document->BeginUndoScope();
  }
  ~UndoScope() {
    try {
      m_document->EndUndoScope(m_name);
    } catch (const HostError&) {
    }
  }
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;

 private:
  DocumentPtr m_document;
  std::string m_name;
};

}  // namespace dvn::api
