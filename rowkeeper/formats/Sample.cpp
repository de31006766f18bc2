/*
 * Computes the sample text for a default value by asking the host to format it. Currency values go
 * through a CY formula, with a second try to learn whether the code is at fault; other values are
 * passed plain or quoted. A failure at the host, or no host, comes back as an empty optional and
 * ends as the error text.
 */
#include "rowkeeper/formats/Sample.h"

#include <exception>

#include "host/api/Application.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/formats/CurrencyFormula.h"
#include "rowkeeper/formats/FormatTables.h"
#include "rowkeeper/formats/ValueText.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kErrorText = 12;

std::optional<QString> formatted(const api::ApplicationPtr& app, const QString& value, int units,
                                 const QString& format) {
  if (!app) return std::nullopt;
  try {
    return QString::fromStdString(
        app->FormatResult(value.toStdString(), units, units, format.toStdString()));
  } catch (const std::exception&) {  // HostError, or a link to the host that broke
    return std::nullopt;
  }
}

std::optional<QString> currencySample(const api::ApplicationPtr& app, const SampleRequest& request,
                                      const std::optional<frame::Separators>& separators) {
  const QString formula = MakeCurrencyFormula(request.value, request.isoCode, separators);
  const std::optional<QString> text = formatted(app, formula, request.units, request.format);
  // Without a code the second try would repeat the first, so its result stands.
  if (text || request.isoCode.isEmpty()) return text;
  const QString plain = MakeCurrencyFormula(request.value, QString(), separators);
  // If the amount formats without the code, the code was the obstacle and the formula itself is
  // shown. Otherwise the sample is an error.
  if (formatted(app, plain, request.units, request.format)) return formula;
  return std::nullopt;
}

}  // namespace

Sample ComputeSample(const api::ApplicationPtr& app, const SampleRequest& request,
                     const std::optional<frame::Separators>& separators) {
  if (request.valueBox.isEmpty() || request.format.isEmpty()) return {request.value, false};
  std::optional<QString> text;
  if (request.propType == proptype::Currency) {
    text = currencySample(app, request, separators);
  } else {
    // 3/4/97 or 12 goes to the host as it is; other text such as abc becomes the constant "abc".
    const bool plain = ReadsAsDate(request.value) ||
                       ReadsAsNumber(request.value, separators.value_or(frame::Separators{}));
    text = formatted(app, plain ? request.value : Quoted(request.value), request.units,
                     request.format);
  }
  if (!text) return {Text(kErrorText), true};
  return {*text, false};
}

}  // namespace dvn::rowkeeper
