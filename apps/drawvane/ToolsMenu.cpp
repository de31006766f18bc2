/*
 * Builds a menu of the add-on programs found in a folder and starts them with switches that point
 * at the current shape. fill runs at construction and before each showing, so the entries follow
 * the folder and the selection. A plain entry asks for the target when clicked, while the
 * reconfigure entry keeps the arguments worked out when the menu was filled. Shapes and documents
 * are matched by key and passed on as 1-based indexes, with 0 inside this code meaning not found.
 */
#include "apps/drawvane/ToolsMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"

namespace dvn::host {
namespace {

struct Known {
  const char* title;
  const char* file;
};
// The order here is the menu order. The second name is the program's file name in the add-on
// folder.
constexpr Known kAddOns[] = {{"Stackwell", "stackwell"}, {"Rowkeeper", "rowkeeper"}};

// Compares keys, since two handles may stand for the same document.
int documentIndex(api::Application& app, api::Document& document) {
  const api::DocumentsPtr documents = app.Documents();
  for (int i = 1; i <= documents->Count(); ++i) {
    if (documents->Item(i)->Key() == document.Key()) return i;
  }
  return 0;
}

// The page that holds the shape at its top level; 0 when none does.
int pageIndex(api::Document& document, api::Shape& shape) {
  const api::PagesPtr pages = document.Pages();
  for (int i = 1; i <= pages->Count(); ++i) {
    const api::ShapesPtr shapes = pages->Item(i)->Shapes();
    for (int k = 1; k <= shapes->Count(); ++k) {
      if (shapes->Item(k)->Key() == shape.Key()) return i;
    }
  }
  return 0;
}

bool FormulaIs(api::Shape& shape, const char* cell, const char* formula) {
  if (!shape.CellExists(cell, 0)) return false;
  // Blanks are removed from the cell's formula but not from the text compared with it, so callers
  // must pass that without blanks.
  QString text = QString::fromStdString(shape.Cells(cell)->Formula());
  return text.remove(' ').compare(QLatin1String(formula), Qt::CaseInsensitive) == 0;
}

// "Stack" for a group Stackwell built as a stack, "Extend-o" for an extendable shape (its
// length property drives the group's spacing cell); empty for any other shape.
QString BuiltKind(const api::ShapePtr& shape) {
  if (!shape || !shape->IsGroup()) return {};
  // The stack test comes first, so a group that meets both tests counts as a stack.
  if (shape->CellExists("Scratch.D1", 0) &&
      shape->Cells("Scratch.D1")->ResultStr(api::units::Default) == "Stack")
    return QStringLiteral("Stack");
  // An extendable shape needs both properties and one of the two spacing formulas; each check
  // alone is not enough.
  if (!shape->CellExists("Prop.Width", 0) || !shape->CellExists("Prop.Height", 0)) return {};
  if (FormulaIs(*shape, "Scratch.B1", "Prop.Right_Spacing") ||
      FormulaIs(*shape, "Scratch.B1", "Prop.Top_Spacing"))
    return QStringLiteral("Extend-o");
  return {};
}

}  // namespace

std::vector<AddOn> InstalledAddOns(const QString& folder) {
  std::vector<AddOn> found;
  for (const Known& known : kAddOns) {
    const QFileInfo file(QDir(folder).filePath(QLatin1String(known.file)));
    // A missing file, a folder or a file that may not be executed gets no entry.
    if (file.isFile() && file.isExecutable())
      found.push_back({QLatin1String(known.title), file.absoluteFilePath()});
  }
  return found;
}

QStringList LaunchArguments(api::Application& app, const api::DocumentPtr& document,
                            const api::ShapePtr& shape) {
  QStringList arguments{QStringLiteral("/drawvane=%1").arg(app.WindowHandle32())};
  if (!document) return arguments;
  const int doc = documentIndex(app, *document);
  const int page = shape ? pageIndex(*document, *shape) : 0;
  // The shape is named completely or not at all. A shape inside a group is not at a page's top
  // level, so it yields just the handle switch.
  if (doc == 0 || page == 0) return arguments;
  arguments << QStringLiteral("/doc=%1").arg(doc) << QStringLiteral("/page=%1").arg(page)
            << QStringLiteral("/shape=") + QString::fromStdString(shape->Name());
  return arguments;
}

QStringList ReconfigureArguments(api::Application& app, const api::DocumentPtr& document,
                                 const api::ShapePtr& shape) {
  const QString kind = BuiltKind(shape);
  if (kind.isEmpty()) return {};
  QStringList arguments = LaunchArguments(app, document, shape);
  // Four arguments mean the handle plus document, page and shape. With fewer the shape was not
  // located, and there is nothing to reconfigure.
  if (arguments.size() < 4) return {};
  return arguments << QStringLiteral("/Plotsmith=") + kind;
}

bool StartAddOn(const AddOn& addOn, const QStringList& arguments) {
  // The add-on runs on its own and outlives the host; true says that it started, not how it ended.
  return QProcess::startDetached(addOn.program, arguments);
}

ToolsMenu::ToolsMenu(api::ApplicationPtr app, QString folder, std::function<Target()> target,
                     std::function<void(const QString&)> report, QWidget* parent)
    : QMenu(tr("&Tools"), parent),
      m_app(std::move(app)),
      m_folder(std::move(folder)),
      m_target(std::move(target)),
      m_report(std::move(report)) {
  setObjectName(QStringLiteral("toolsMenu"));
  connect(this, &QMenu::aboutToShow, this, &ToolsMenu::fill);
  // This calls target at once, so it must be usable before the constructor returns.
  fill();
}

void ToolsMenu::fill() {
  clear();
  const std::vector<AddOn> addOns = InstalledAddOns(m_folder);
  for (const AddOn& addOn : addOns) {
    // The add-on is captured by copy because the vector ends with this call, long before a click.
    connect(addAction(addOn.title + QStringLiteral("...")), &QAction::triggered, this,
            [this, addOn] { start(addOn); });
  }
  if (addOns.empty()) addAction(tr("(no add-ons installed)"))->setEnabled(false);
  addReconfigure(addOns);
}

// Offered on a selected shape Stackwell built, when Stackwell is installed.
void ToolsMenu::addReconfigure(const std::vector<AddOn>& addOns) {
  QStringList arguments;
  try {
    const Target target = m_target();
    arguments = ReconfigureArguments(*m_app, target.document, target.shape);
  } catch (const api::HostError&) {
    // The menu is merely being filled here, so a host error drops the entry without a report.
    return;
  }
  for (const AddOn& addOn : addOns) {
    if (arguments.isEmpty() || addOn.title != QLatin1String("Stackwell")) continue;
    addSeparator();
    connect(addAction(tr("&Reconfigure...")), &QAction::triggered, this, [this, addOn, arguments] {
      if (!StartAddOn(addOn, arguments)) m_report(tr("%1 could not be started.").arg(addOn.title));
    });
  }
}

void ToolsMenu::start(const AddOn& addOn) {
  try {
    // Asked at the click, so the switches name the selection of that moment.
    const Target target = m_target();
    const QStringList arguments = LaunchArguments(*m_app, target.document, target.shape);
    if (!StartAddOn(addOn, arguments)) m_report(tr("%1 could not be started.").arg(addOn.title));
  } catch (const api::HostError& error) {
    m_report(QString::fromStdString(error.what()));
  }
}

}  // namespace dvn::host
