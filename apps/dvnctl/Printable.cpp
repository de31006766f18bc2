/*
 * Makes text fit for a single terminal line and tests whether bytes are UTF-8. Printable decodes
 * the text and passes each code point through needsEscape, then escaped where required.
 */
#include "Printable.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

namespace dvn::dvnctl {
namespace {

QString escaped(char32_t code) {
  switch (code) {
    case '\n':
      return QStringLiteral("\\n");
    case '\t':
      return QStringLiteral("\\t");
    case '\r':
      return QStringLiteral("\\r");
    case '\\':
      return QStringLiteral("\\\\");
    default:
      break;
  }
  if (code < 0x20 || code == 0x7F) return QStringLiteral("\\x%1").arg(code, 2, 16, QChar('0'));
  return QStringLiteral("\\u%1").arg(code, 4, 16, QChar('0'));
}

bool needsEscape(char32_t code) {
  // The backslash is included so that a typed backslash and "n" cannot be mistaken for an escaped
  // line break.
  return code < 0x20 || code == '\\' || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::string Printable(std::string_view text) {
  const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString out;
  out.reserve(decoded.size());
  for (const char32_t code : decoded.toUcs4()) {
    out += needsEscape(code) ? escaped(code) : QString::fromUcs4(&code, 1);
  }
  return out.toStdString();
}

bool IsUtf8(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The conversion to QString is what runs the decoder, so it must come before hasError although
  // the string is not used.
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

std::string Quoted(std::string_view text) {
  return "\"" + Printable(text) + "\"";
}

}  // namespace dvn::dvnctl
