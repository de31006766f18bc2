/*
 * Lets a program run against an engine inside its own process instead of a host on the bus. The
 * constructor strips the switches, install() opens the file and publishes the engine through a
 * locator, and save() writes the same document once the program is done.
 */
#include "EngineHost.h"

#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/model/Engine.h"

namespace dvn::stackwell {
namespace {

// The in-process host is running; the program never starts one.
class EngineLocator : public api::Locator {
 public:
  explicit EngineLocator(api::ApplicationPtr app) : m_app(std::move(app)) {}
  api::ApplicationPtr Attach() override { return m_app; }
  api::ApplicationPtr Create() override { return nullptr; }

 private:
  api::ApplicationPtr m_app;
};

// Removes the switch together with its value: "--engine a.dvg x" yields "a.dvg" and leaves "x". A
// switch in last place has no value, so it stays in the list and the result is empty.
QString takeValue(QStringList& arguments, const QString& name) {
  const auto at = arguments.indexOf(name);
  if (at < 0 || at + 1 >= arguments.size()) return QString();
  const QString value = arguments.at(at + 1);
  arguments.remove(at, 2);
  return value;
}

void complain(const QString& what, const api::HostError& error) {
  QTextStream(stderr) << QCoreApplication::applicationName() << ": " << what << ": "
                      << QString::fromStdString(error.what()) << "\n";
}

}  // namespace

EngineHost::EngineHost(QStringList& arguments)
    : m_file(takeValue(arguments, "--engine")), m_saveTo(takeValue(arguments, "--save-to")) {}

bool EngineHost::install() {
  try {
    m_app = model::CreateApplication(model::FollowingTheUserProfile());
    m_document = m_app->Documents()->Open(m_file.toStdString());
  } catch (const api::HostError& error) {
    complain("cannot open " + m_file, error);
    return false;
  }
  // The locator is set only after the file has opened, so a failed install leaves the previous one
  // in place.
  api::SetLocator(std::make_shared<EngineLocator>(m_app));
  return true;
}

bool EngineHost::save() const {
  // The document is null until install() succeeds, so --save-to without --engine does nothing and
  // counts as success.
  if (m_saveTo.isEmpty() || !m_document) return true;
  try {
    m_document->SaveAs(m_saveTo.toStdString());
  } catch (const api::HostError& error) {
    complain("cannot save " + m_saveTo, error);
    return false;
  }
  return true;
}

}  // namespace dvn::stackwell
