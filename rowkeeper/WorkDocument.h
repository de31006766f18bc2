#pragma once

namespace dvn::rowkeeper {

struct RowkeeperState;

// Finds or opens the document to edit as DocumentType and ModifyOriginal say, with their
// messages; sets WorkDocument. False when there is no document with masters to work on.
// An open document with unsaved changes is closed only when the user agrees.
bool OpenWorkDocument(RowkeeperState& state);

}  // namespace dvn::rowkeeper
