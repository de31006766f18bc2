#pragma once

#include <QString>

namespace dvn::stackwell {

// The messages Stackwell joins from two numbered texts; single texts come from Text(n).
struct WizardTexts {
  QString noSpacing;         // 142 + 144
  QString noOffset;          // 143 + 144
  QString rightEndTaken;     // 158 + 160
  QString topEndTaken;       // 159 + 160
  QString stretchableTaken;  // 161 + 160
};

// Joins the messages, once per run; later calls change nothing.
void LoadWizardTexts();
// The joined messages; empty until LoadWizardTexts has run.
const WizardTexts& LoadedTexts();

}  // namespace dvn::stackwell
