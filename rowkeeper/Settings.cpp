/*
 * Carries four choices of the wizard between runs through the registry. LoadSettings fills the
 * state and SaveSettings writes it back; both must name the same default for a value, because a
 * value equal to its default is not stored and has to come back as that default.
 */
#include "rowkeeper/Settings.h"

#include "frame/RegistrySettings.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

const QString kKey = QStringLiteral("Rowkeeper");
const QString kDocumentType = QStringLiteral("Document Type");
const QString kDocumentName = QStringLiteral("Document Name");
const QString kModifyOriginal = QStringLiteral("Modify Original Doc");
const QString kShowPreview = QStringLiteral("Show Preview");

QString BooleanText(bool value) {
  return value ? Text(285) : Text(286);
}

// Only the stored text is put in capitals, so Text(287) has to be in capitals itself to match.
bool IsTrueText(const QString& text) {
  return text.toUpper() == Text(287);
}

}  // namespace

void LoadSettings(RowkeeperState& state) {
  // Kept in 32 bits until the range is checked: narrowed first, 65537 would become 1 and pass as a
  // drawing file.
  const std::int32_t type = frame::QueryRegLong(kKey, kDocumentType, kStencilFile);
  // A number that names no place of the masters reads as the default.
  state.DocumentType = type >= kStencilFile && type <= kActiveWindow
                           ? static_cast<std::int16_t>(type)
                           : kStencilFile;
  state.DocumentName = frame::QueryRegString(kKey, kDocumentName, QString());
  state.ModifyOriginal = IsTrueText(frame::QueryRegString(kKey, kModifyOriginal, Text(286)));
  state.ShowPreview = IsTrueText(frame::QueryRegString(kKey, kShowPreview, Text(285)));
}

void SaveSettings(const RowkeeperState& state) {
  bool written = frame::SaveRegLong(kKey, kDocumentType, 0, state.DocumentType);
  // The |= makes every save run; with || the first one that returned true would skip the rest.
  written |= frame::SaveRegString(kKey, kDocumentName, QString(), state.DocumentName, true);
  written |= frame::SaveRegString(kKey, kModifyOriginal, Text(286),
                                  BooleanText(state.ModifyOriginal), false);
  written |=
      frame::SaveRegString(kKey, kShowPreview, Text(285), BooleanText(state.ShowPreview), false);
  if (!written) frame::DeleteRegKey(kKey);
}

}  // namespace dvn::rowkeeper
