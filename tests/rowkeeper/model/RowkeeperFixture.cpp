/*
 * Gives each test a host of its own and isolates it from process-wide state: SetUp replaces the
 * host locator, the configuration folder and the message box handling, and TearDown undoes or
 * clears them. Tests call load first to fill `state`, then change it and call apply; RowsOf and
 * savedRows turn the masters into maps that can be compared.
 */
#include "tests/rowkeeper/model/RowkeeperFixture.h"

#include <QFile>
#include <memory>
#include <optional>
#include <utility>

#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Locator.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/model/Engine.h"
#include "rowkeeper/ApplyChanges.h"
#include "rowkeeper/LoadSteps.h"

namespace dvn::rowkeeper::testing {
namespace {

// Attach and Create hand out the same application, so code under test reaches the test's host
// whichever way it asks.
class EngineLocator : public api::Locator {
 public:
  explicit EngineLocator(api::ApplicationPtr app) : m_app(std::move(app)) {}
  api::ApplicationPtr Attach() override { return m_app; }
  api::ApplicationPtr Create() override { return m_app; }

 private:
  api::ApplicationPtr m_app;
};

}  // namespace

void RowkeeperTest::SetUp() {
  ASSERT_TRUE(folder.isValid());
  m_savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
  app = model::CreateApplication();
  api::SetLocator(std::make_shared<EngineLocator>(app));
  frame::dwaUnRegisterGIO();
  frame::MessageBox::clearHistory();
  frame::MessageBox::setInterceptor(
      [this](const frame::MessageRequest&) -> std::optional<std::int16_t> {
        // An empty queue answers OK, so an unexpected box cannot block the test; it still shows up
        // in messages().
        if (m_answers.empty()) return frame::kAnswerOk;
        const std::int16_t answer = m_answers.front();
        m_answers.pop_front();
        return answer;
      });
}

void RowkeeperTest::TearDown() {
  // The interceptor captured `this`, so it must be gone before the fixture is destroyed.
  frame::MessageBox::setInterceptor(nullptr);
  frame::dwaUnRegisterGIO();
  // A locator holding null replaces the one that kept this test's host alive.
  api::SetLocator(std::make_shared<EngineLocator>(nullptr));
  qputenv("XDG_CONFIG_HOME", m_savedConfig);
}

QString RowkeeperTest::sampleCopy(const QString& name) {
  const QString path = folder.filePath(name);
  // QFile::copy does not overwrite, so an earlier copy of that name has to go first.
  QFile::remove(path);
  EXPECT_TRUE(QFile::copy(DVN_SAMPLE_STENCIL, path));
  // The copy inherits the source's permissions, and a read-only sample would otherwise give a file
  // that cannot be saved.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return path;
}

bool RowkeeperTest::load(const QString& path, bool modifyOriginal) {
  state.DocumentType = kStencilFile;
  state.DocumentName = path;
  state.ModifyOriginal = modifyOriginal;
  // The definitions are loaded only if the master names were; a failure in the first step skips
  // the second.
  return LoadMasterNames(state, progress) && LoadPropertyDefs(state, progress);
}

bool RowkeeperTest::apply() {
  return ApplyChanges(state, progress);
}

Rows RowkeeperTest::RowsOf(const api::DocumentPtr& doc) {
  Rows rows;
  const api::MastersPtr masters = doc->Masters();
  for (int m = 1; m <= masters->Count(); ++m) {
    const api::MasterPtr master = masters->Item(m);
    const api::ShapePtr shape = master->Shapes()->Item(1);
    // Indexing creates the entry at once, so a master without rows still appears, with an empty
    // map.
    auto& ofMaster = rows[master->Name()];
    for (int r = 0; r < shape->RowCount(api::section::Prop); ++r) {
      Row row;
      for (int c = 0; c < 8; ++c)
        row.push_back(shape->CellsSRC(api::section::Prop, r, c)->Formula());
      ofMaster[shape->CellsSRC(api::section::Prop, r, 0)->RowName()] = row;
    }
  }
  return rows;
}

Rows RowkeeperTest::savedRows(const QString& path) {
  state.WorkDocument->SaveAs(path.toStdString());
  // A second host reads the file, so the rows come from what was saved and not from objects in
  // memory.
  const api::ApplicationPtr reader = model::CreateApplication();
  return RowsOf(reader->Documents()->Open(path.toStdString()));
}

QStringList RowkeeperTest::messages() const {
  QStringList texts;
  for (const frame::MessageRequest& request : frame::MessageBox::history()) texts << request.text;
  return texts;
}

}  // namespace dvn::rowkeeper::testing
