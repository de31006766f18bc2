#pragma once

#include <QString>
#include <optional>

#include "frame/dvnLocal.h"
#include "host/api/Handles.h"

// The property dialog's sample: the default value as the host shows it in the chosen format.
namespace dvn::rowkeeper {

struct SampleRequest {
  QString valueBox;  // the value box's text
  QString value;     // the value the sample shows
  QString format;    // the chosen format string
  int units = 32;
  int propType = 0;
  QString isoCode;  // the chosen currency of a currency value; empty for the default
};

struct Sample {
  QString text;
  bool error = false;  // shown in red; the dialog refuses its OK then
};

// Without a value or a format the value shows unformatted. A currency code the host does not
// know shows the currency formula itself, so that such a stored value stays usable.
Sample ComputeSample(const api::ApplicationPtr& app, const SampleRequest& request,
                     const std::optional<frame::Separators>& separators);

}  // namespace dvn::rowkeeper
