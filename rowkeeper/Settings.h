#pragma once

namespace dvn::rowkeeper {

struct RowkeeperState;

// Reads DocumentType, DocumentName, ModifyOriginal and ShowPreview, each falling back to its
// default. Called once the host is connected.
void LoadSettings(RowkeeperState& state);
// Stores the four settings; a value equal to its default is deleted instead, and the
// program's key goes when none is left.
void SaveSettings(const RowkeeperState& state);

}  // namespace dvn::rowkeeper
