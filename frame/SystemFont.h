#pragma once

#include <QFont>
#include <QString>

// The desktop's fonts, as the pages use them.
namespace dvn::frame {

// The family of the desktop's general font; empty when it cannot be read.
QString GetMessageFontName();
// The name read at start-up.
QString& MessageFontName();
// The general font at 8.25 points: every page's font.
QFont PageFont();

}  // namespace dvn::frame
