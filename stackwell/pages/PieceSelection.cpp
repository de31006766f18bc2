/*
 * Tests the host's current selection step by step and, once it has passed, writes it into the
 * wizard state. CheckPieceSelection fills a PieceCheck as far as the checks get, and RecordPiece
 * stores from that same PieceCheck, so it belongs after a check that left the message empty. What
 * earlier pages recorded, the pieces and the first one's page key, is what later selections are
 * compared with.
 */
#include "stackwell/pages/PieceSelection.h"

#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "stackwell/JoinedMessages.h"
#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {
namespace {

// Equal to event::Next and event::FirstBranch and to be kept so, since the page finishes with the
// value RecordPiece returns.
constexpr std::int16_t kEventNext = 2;
constexpr std::int16_t kEventNextPiece = 3;

// Compares by key and not by handle; with nothing recorded yet the answer is false.
bool samePiece(const api::ShapePtr& recorded, const api::ShapePtr& selected) {
  return recorded && recorded->Key() == selected->Key();
}

QString takenMessage(const StackwellState& state) {
  return state.ExtendAlignment != 0 ? LoadedTexts().topEndTaken : LoadedTexts().rightEndTaken;
}

// Runs the checks in order; `failing` holds the message of the check being run, so that a
// host call that throws fails that check.
QString firstFailure(PiecePage page, const StackwellState& state, PieceCheck& check,
                     QString& failing) {
  const auto app = frame::HostApp();
  failing = Text(152);
  if (!app->ActiveDocument()) return failing;
  failing = Text(153);
  const auto window = app->ActiveWindow();
  // No window, no selection and an empty selection all end as a count of 0 and share one message.
  check.selection = window ? window->Selection() : nullptr;
  const int count = check.selection ? check.selection->Count() : 0;
  if (count == 0) return failing;
  if (count > 1) return Text(157);
  check.shape = check.selection->Item(1);
  failing = Text(118);
  if (check.shape->OneD()) return failing;
  // Pieces of two drawings or pages cannot be grouped into one shape.
  failing = Text(246);
  const api::PagePtr shown = window->Page();
  check.page = shown ? shown->Key() : 0;
  if (page != PiecePage::First && check.page != state.FirstPiecePage) return failing;
  failing = takenMessage(state);
  if (page != PiecePage::First && samePiece(state.FirstPiece, check.shape)) return failing;
  failing = LoadedTexts().stretchableTaken;
  // Tested on the third page alone: on the second, SecondPiece may be that page's own earlier
  // pick, which must stay choosable after Back.
  if (page == PiecePage::Third && samePiece(state.SecondPiece, check.shape)) return failing;
  return QString();
}

// The host check; a host that fails while it is being reached is not available.
bool hostAvailable() {
  try {
    return frame::EnsureHost() == 7;
  } catch (const api::HostError&) {
    return false;
  }
}

}  // namespace

PieceCheck CheckPieceSelection(PiecePage page, const StackwellState& state) {
  PieceCheck check;
  if (!hostAvailable()) {
    check.hostAvailable = false;
    check.message = Text(150);
    return check;
  }
  QString failing;
  try {
    check.message = firstFailure(page, state, check, failing);
  } catch (const api::HostError&) {
    check.message = failing;
  }
  return check;
}

std::int16_t RecordPiece(PiecePage page, const PieceCheck& check, StackwellState& state) {
  switch (page) {
    case PiecePage::First:
      // An extendable shape keeps the single piece and its page key, a stack the whole selection.
      if (state.ShapeKind == 1) {
        state.FirstPiece = check.shape;
        state.FirstPiecePage = check.page;
        return kEventNextPiece;
      }
      state.StackSelection = check.selection;
      return kEventNext;
    case PiecePage::Second:
      state.SecondPiece = check.shape;
      return state.ExtendShapeType == 1 ? kEventNextPiece : kEventNext;
    case PiecePage::Third:
      state.ThirdPiece = check.shape;
      return kEventNext;
  }
  return kEventNext;
}

}  // namespace dvn::stackwell
