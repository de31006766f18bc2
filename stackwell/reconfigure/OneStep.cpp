/*
 * Runs a rewrite inside one undo scope and turns what it throws into a message and a false answer.
 * A rewrite measures its length texts through a temporary rectangle, whose drawing already counts
 * as a change, so even a refused option has something to undo. The selection is set last and may
 * fail without failing the rewrite.
 */
#include "stackwell/reconfigure/OneStep.h"

#include <QString>
#include <optional>

#include "frame/dvnInterface.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/UndoScope.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"

namespace dvn::stackwell {
namespace {

api::PagePtr PageOf(const StackwellState& state) {
  return state.ReconfigurePage ? state.ReconfigurePage : ConnectedHost().ActivePage();
}

}  // namespace

bool RunAsOneStep(const StackwellState& state, const std::string& name,
                  const std::function<void(bool& changed)>& rewrite) {
  const api::DocumentPtr document =
      state.ReconfigureDocument ? state.ReconfigureDocument : ConnectedHost().ActiveDocument();
  std::optional<QString> failure;
  bool changed = false;
  {
    // The scope has to close before the undo below, so it lives in its own block and the message
    // waits in `failure`.
    const api::UndoScope step(document, name);
    try {
      rewrite(changed);
      return true;
    } catch (const OptionRefused& refused) {
      failure = refused.alone ? Text(refused.text) : Text(124) + Text(refused.text);
    } catch (const BuildCancelled&) {
      // The progress page ends the run.
    } catch (const std::exception&) {
      failure = Text(113);
    }
  }
  // The name is compared so that an earlier step of the user's is not undone when this scope left
  // none of its own.
  if (changed && document->UndoName() == name) document->Undo();
  if (failure) frame::ShowMessage(*failure, kMessageFlags, Text(10));
  return false;
}

double EvaluateLength(const StackwellState& state, const QString& formula, int option, bool alone,
                      bool& changed) {
  const api::ShapePtr temporary = PageOf(state)->DrawRectangle(-30, 0, -30.1, 0);
  changed = true;
  try {
    const api::CellPtr width = temporary->Cells("Width");
    width->SetFormula(formula.toStdString());
    const double value = width->ResultIU();
    temporary->Delete();
    return value;
  } catch (const api::HostError&) {
    // The rectangle is still on the page here; the undo in RunAsOneStep removes it, because
    // `changed` was set before the formula was tried.
    throw OptionRefused{option, alone};
  }
}

}  // namespace dvn::stackwell

namespace dvn::stackwell {

void SelectReconfigured(const StackwellState& state) {
  try {
    const api::WindowPtr window = ConnectedHost().ActiveWindow();
    const api::PagePtr shown = window ? window->Page() : nullptr;
    // Selecting is skipped when another page is in front, so the user's selection there stays.
    if (!shown || shown->Key() != PageOf(state)->Key()) return;
    window->DeselectAll();
    window->Select(state.ReconfigureShape, api::kSelectAdd);
  } catch (const api::HostError&) {
    // The shape is rewritten all the same; only the selection is missing.
  }
}

}  // namespace dvn::stackwell
