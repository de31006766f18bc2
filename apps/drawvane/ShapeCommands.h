#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "host/api/Handles.h"

// The commands a shape's event and action cells run in the window.
namespace dvn::host {

inline constexpr int kPropertyDialogCommand = 1312;

// Opens the shape's custom-property dialog; true when OK wrote the values. Throws HostError when
// the rows cannot be read.
bool EditProperties(QWidget* parent, const api::ApplicationPtr& app,
                    const api::DocumentPtr& document, const api::ShapePtr& shape);

// Runs DOCMD(args...): 1312 opens the property dialog; any other command is reported through
// `report` as one this host does not carry out. Never throws.
void RunDocCommand(QWidget* parent, const api::ApplicationPtr& app,
                   const api::DocumentPtr& document, const api::ShapePtr& shape,
                   const std::vector<std::string>& args,
                   const std::function<void(const QString&)>& report);

}  // namespace dvn::host
