#include "rowkeeper/WorkDocument.h"

#include <utility>

#include "frame/MessageBox.h"
#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Window.h"
#include "rowkeeper/HostCalls.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kHostAvailable = 7;
constexpr int kYesNoExclamation = frame::msg::Exclamation | frame::msg::YesNo;

api::DocumentPtr ActiveWindowDocument() {
  const api::ApplicationPtr app = frame::HostApp();
  const api::WindowPtr window = app ? Try([&] { return app->ActiveWindow(); }) : nullptr;
  if (!window) return nullptr;
  const auto type = Try([&] { return window->Type(); });
  if (type != api::WindowType::Drawing && type != api::WindowType::Stencil) return nullptr;
  return Try([&] { return window->Document(); });
}

// Closes an open read-only copy of the file so that it can be opened to be written; one with
// unsaved changes only when the user agrees to lose them.
void CloseReadOnlyCopy(const api::DocumentsPtr& documents, const QString& fileName) {
  const int count = Try([&] { return documents->Count(); });
  for (int i = 1; i <= count; ++i) {
    const api::DocumentPtr doc = Try([&] { return documents->Item(i); });
    if (!doc) continue;
    if (FromUtf8(Try([&] { return doc->FullName(); })) != fileName) continue;
    if (!Try([&] { return doc->ReadOnly(); })) return;
    if (Try([&] { return doc->Saved(); })) {
      Try([&] {
        doc->Close();
        return true;
      });
    } else if (frame::ShowMessage(Text(text::UnsavedChanges), kYesNoExclamation) ==
               frame::kAnswerYes) {
      Try([&] {
        doc->CloseDiscarding();
        return true;
      });
    }
    return;
  }
}

api::DocumentPtr OpenCopy(const api::DocumentsPtr& documents, const QString& fileName) {
  return Try([&] { return documents->OpenEx(Utf8(fileName), api::kOpenCopy); });
}

// The file itself, or a copy when the user takes one instead; null when there is none.
api::DocumentPtr OpenOriginal(const api::DocumentsPtr& documents, const QString& fileName,
                              bool& declined) {
  CloseReadOnlyCopy(documents, fileName);
  const api::DocumentPtr doc = Try([&] { return documents->Open(Utf8(fileName)); });
  if (doc && !Try([&] { return doc->ReadOnly(); })) return doc;
  if (frame::ShowMessage(Text(239), kYesNoExclamation) != frame::kAnswerYes) {
    declined = true;
    return nullptr;
  }
  return OpenCopy(documents, fileName);
}

bool SameDocument(const api::DocumentPtr& a, const api::DocumentPtr& b) {
  return a && b && Try([&] { return a->Key() == b->Key(); });
}

// Closes a copy the run opened and works on no longer, unless it was changed since; one that
// is `replacing` stays the run's copy.
void CloseUnusedCopy(RowkeeperState& state, const api::DocumentPtr& copy,
                     const api::DocumentPtr& replacing) {
  if (!copy) return;
  if (SameDocument(copy, replacing)) {
    state.OpenedCopy = copy;
    return;
  }
  if (!Try([&] { return copy->Saved(); })) return;
  if (SameDocument(copy, state.WorkDocument)) state.WorkDocument.reset();
  Try([&] {
    copy->Close();
    return true;
  });
}

// The document DocumentType and ModifyOriginal name, after its messages; null when none.
api::DocumentPtr FindDocument(RowkeeperState& state, bool& declined) {
  if (state.DocumentType == kActiveWindow) {
    const api::DocumentPtr doc = ActiveWindowDocument();
    if (!doc) frame::ShowMessage(Text(245), frame::msg::Exclamation);
    return doc;
  }
  const api::ApplicationPtr app = frame::HostApp();
  const api::DocumentsPtr documents = app ? Try([&] { return app->Documents(); }) : nullptr;
  api::DocumentPtr doc;
  if (documents) {
    doc = state.ModifyOriginal ? OpenOriginal(documents, state.DocumentName, declined)
                               : OpenCopy(documents, state.DocumentName);
  }
  if (!doc && !declined) frame::ShowMessage(Text(240), frame::msg::Exclamation);
  // A copy is untitled; the file itself has its name.
  if (doc && Try([&] { return doc->FullName(); }).empty()) state.OpenedCopy = doc;
  return doc;
}

}  // namespace

bool OpenWorkDocument(RowkeeperState& state) {
  if (frame::EnsureHost() != kHostAvailable) frame::ShowMessage(Text(237), frame::msg::Critical);
  const api::DocumentPtr previous = std::exchange(state.OpenedCopy, nullptr);
  bool declined = false;
  const api::DocumentPtr doc = FindDocument(state, declined);
  CloseUnusedCopy(state, previous, doc);
  if (!doc) return false;
  const api::MastersPtr masters = Try([&] { return doc->Masters(); });
  if (!masters || Try([&] { return masters->Count(); }) < 1) {
    frame::ShowMessage(Text(246), frame::msg::Exclamation);
    CloseUnusedCopy(state, std::exchange(state.OpenedCopy, nullptr), nullptr);
    return false;
  }
  state.WorkDocument = doc;
  return true;
}

}  // namespace dvn::rowkeeper
