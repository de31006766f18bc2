#pragma once

#include <QString>

// The program's title: the default message title and the name its own window is activated by.
namespace dvn::frame {

const QString& ProgramTitle();
void SetProgramTitle(const QString& title);
// Brings the program's own window (its active page or message box) to the front.
void ActivateProgramWindow();

}  // namespace dvn::frame
