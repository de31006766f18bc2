/*
 * Decides from the command line whether the wizard starts normally or with an existing shape. The
 * launch data name the document, page and shape, the fifth switch names the program and kind, and
 * the shape is then looked up in the host. Each test that fails leaves the result at 1.
 */
#include "stackwell/ReconfigureRequest.h"

#include "frame/dvnLocal.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shapes.h"
#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {
namespace {

void findShape(const frame::HostLaunchInfo& launch, ReconfigureRequest& request) {
  const auto app = frame::HostApp();
  if (!app) return;
  try {
    const api::DocumentPtr document = app->Documents()->Item(launch.DocIndex);
    const api::PagePtr page = document->Pages()->Item(launch.PageIndex);
    // Looked up before document and page are stored, so those two stay empty when the shape is not
    // found.
    request.shape = page->Shapes()->ItemByName(launch.TargetName.toStdString());
    request.document = document;
    request.page = page;
  } catch (const api::HostError&) {
    request.shape.reset();
  }
}

}  // namespace

ReconfigureRequest CheckReconfigureRequest(const QString& commandLine) {
  ReconfigureRequest request;
  frame::HostLaunchInfo launch;
  if (!frame::ParseHostCommandLine(commandLine, launch) || launch.Kind != 2) return request;
  const auto switches = frame::SplitSwitches(commandLine);
  // The size is tested first, because the switch is read by its fixed position.
  if (switches.size() < 5 || switches[4].first != Text(11)) return request;
  const QString& kind = switches[4].second;
  const std::int16_t result = kind == Text(12) ? 2 : kind == Text(13) ? 3 : 1;
  if (result == 1) return request;
  findShape(launch, request);
  // Reported apart from a normal start, so that the wizard can tell the user.
  if (!request.shape) {
    request.shapeMissing = true;
    return request;
  }
  request.result = result;
  return request;
}

}  // namespace dvn::stackwell
