/*
 * Joins numbered texts into one shared object, which LoadedTexts returns by reference.
 */
#include "stackwell/JoinedMessages.h"

#include "stackwell/NumberedTexts.h"

namespace dvn::stackwell {
namespace {

WizardTexts& loaded() {
  static WizardTexts texts;
  return texts;
}

}  // namespace

void LoadWizardTexts() {
  // A local static is initialised once, so the joining runs at the first call only.
  static const bool joined = [] {
    loaded() = WizardTexts{
        Text(142) + Text(144), Text(143) + Text(144), Text(158) + Text(160),
        Text(159) + Text(160), Text(161) + Text(160),
    };
    return true;
  }();
  static_cast<void>(joined);
}

const WizardTexts& LoadedTexts() {
  return loaded();
}

}  // namespace dvn::stackwell
