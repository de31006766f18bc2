#pragma once

#include <QString>
#include <QStringList>

#include "host/api/Handles.h"

namespace dvn::stackwell {

// The hidden test switches: "--engine FILE" runs the program against an in-process host that
// has FILE open, and "--save-to PATH" saves that document there when the program ends.
class EngineHost {
 public:
  // Takes the two switches out of `arguments`; the rest is the program's own command line.
  explicit EngineHost(QStringList& arguments);
  bool requested() const { return !m_file.isEmpty(); }
  // Creates the engine, opens the file and installs it as the host the program finds.
  // False with a message on stderr when the file cannot be opened.
  bool install();
  // Saves the document when --save-to was given; false with a message when that failed.
  bool save() const;

 private:
  QString m_file;
  QString m_saveTo;
  api::ApplicationPtr m_app;
  api::DocumentPtr m_document;
};

}  // namespace dvn::stackwell
