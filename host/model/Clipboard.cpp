/*
 * Copies and pastes shapes through a separate drawing that the host keeps as its clipboard, so a
 * paste is an ordinary copy between two documents and can be repeated.
 */
#include "host/model/Failure.h"
#include "host/model/Host.h"

namespace dvn::model::detail {

using api::ErrorCode;

void Host::copyShapes(int windowId) {
  WindowRecord& from = window(windowId);
  const std::vector<int> ids = selection(from);
  if (ids.empty()) fail(ErrorCode::BadArgument, "no shape is selected");
  std::unique_ptr<DocumentModel> clipboard = DocumentModel::create(0, api::DocumentType::Drawing);
  clipboard->copyShapesFrom(document(from.document), ids, clipboard->pages().front());
  // Replaced last: if the copy is refused, the shapes copied earlier can still be pasted.
  m_clipboard = std::move(clipboard);
}

std::vector<int> Host::pasteShapes(int windowId) {
  WindowRecord& to = window(windowId);
  if (!m_clipboard) fail(ErrorCode::BadArgument, "the clipboard holds no shapes");
  if (to.page == 0) fail(ErrorCode::BadArgument, "shapes are pasted onto a drawing's page");
  const int page = m_clipboard->pages().front();
  std::vector<int> copies =
      document(to.document)
          .copyShapesFrom(*m_clipboard, m_clipboard->container(page).shapes, to.page);
  to.selection = copies;
  return copies;
}

}  // namespace dvn::model::detail
