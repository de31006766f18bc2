/*
 * Puts a counting decorator in front of a host application. A wrapper adds one to a shared count
 * and passes the call on to the real object; when the answer is itself a host object it comes back
 * wrapped, so what is reached from CountingApplication is counted as well. A shape handed in as an
 * argument goes the other way and is unwrapped, so that the host meets its own object. Wrappers
 * share ownership of what they decorate but only refer to the count, which therefore has to
 * outlive them.
 */
#include "bench/stack/CountingHost.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Styles.h"
#include "host/api/Unimplemented.h"
#include "host/api/Window.h"

namespace dvn::bench {
namespace {

// Holds the decorated object and the count; `tick` counts one call. A method of the host that
// the decorator does not forward yet ends the program with its name (the Base's).
template <typename Interface, typename Base = Interface>
class Counting : public Base {
 public:
  // Sharing ownership keeps the host object alive as long as its wrapper. Wrap makes sure that
  // `inner` is not null, which `tick` relies on.
  Counting(std::shared_ptr<Interface> inner, CallCount& count)
      : m_inner(std::move(inner)), m_count(count) {}
  // Gives the host's object without counting, for Unwrap.
  const std::shared_ptr<Interface>& inner() const { return m_inner; }

 protected:
  // Counts before the host acts, so a call that throws is counted too, and the exception reaches
  // the caller unchanged. Returning the object lets a method count and forward in one expression.
  Interface& tick() {
    ++m_count.calls;
    return *m_inner;
  }
  CallCount& count() { return m_count; }

 private:
  std::shared_ptr<Interface> m_inner;
  // A reference, so all wrappers of one tree add to the same number, and setting it to zero from
  // outside takes effect at once.
  CallCount& m_count;
};

// Null stays null, so a caller's test for a missing object works as on the plain host. Each call
// makes a new wrapper: asking twice for the same object gives two different pointers, so comparing
// handles does not tell whether two objects are the same.
template <typename Wrapper, typename Interface>
std::shared_ptr<Interface> Wrap(std::shared_ptr<Interface> inner, CallCount& count) {
  if (!inner) return nullptr;
  return std::make_shared<Wrapper>(std::move(inner), count);
}

// Declared here because cells and shape lists return shapes, while make_shared needs CountingShape
// complete; the definition follows that class.
api::ShapePtr WrapShape(api::ShapePtr inner, CallCount& count);
api::ShapePtr Unwrap(const api::ShapePtr& shape);

// Fetching a cell and reading it are separate calls: `Cells(name)->Formula()` adds two, one on the
// shape and one here.
class CountingCell : public Counting<api::Cell, api::UnimplementedCell> {
 public:
  using Counting::Counting;
  std::string Name() override { return tick().Name(); }
  std::string Formula() override { return tick().Formula(); }
  void SetFormula(const std::string& formula) override { tick().SetFormula(formula); }
  void SetFormulaForce(const std::string& formula) override { tick().SetFormulaForce(formula); }
  double ResultIU() override { return tick().ResultIU(); }
  double Result(int units) override { return tick().Result(units); }
  std::string ResultStr(int units) override { return tick().ResultStr(units); }
  void SetResult(double value, int units) override { tick().SetResult(value, units); }
  int Row() override { return tick().Row(); }
  std::string RowName() override { return tick().RowName(); }
  void SetRowName(const std::string& name) override { tick().SetRowName(name); }
  api::ShapePtr Shape() override { return WrapShape(tick().Shape(), count()); }
};

// Walking the list with one Count and an Item for each shape adds n + 1: three shapes make 4,
// before anything is asked of them.
class CountingShapes : public Counting<api::Shapes, api::UnimplementedShapes> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  api::ShapePtr Item(int index) override { return WrapShape(tick().Item(index), count()); }
  api::ShapePtr ItemByName(const std::string& name) override {
    return WrapShape(tick().ItemByName(name), count());
  }
};

// Single values go through one cell at a time, blocks through SetFormulas and GetResults. The
// count tells the two apart: eight cells set one by one add 16, eight set as a block add 1.
class CountingShape : public Counting<api::Shape, api::UnimplementedShape> {
 public:
  using Counting::Counting;
  std::uint64_t Key() override { return tick().Key(); }
  int ID() override { return tick().ID(); }
  std::string Name() override { return tick().Name(); }
  void SetName(const std::string& name) override { tick().SetName(name); }
  bool OneD() override { return tick().OneD(); }
  bool IsGroup() override { return tick().IsGroup(); }
  api::ShapePtr Parent() override { return WrapShape(tick().Parent(), count()); }
  std::string Style() override { return tick().Style(); }
  void SetStyle(const std::string& styleName) override { tick().SetStyle(styleName); }
  api::ShapesPtr Shapes() override { return Wrap<CountingShapes>(tick().Shapes(), count()); }
  std::string Text() override { return tick().Text(); }
  void SetText(const std::string& text) override { tick().SetText(text); }
  api::ShapePtr Duplicate() override { return WrapShape(tick().Duplicate(), count()); }
  void Delete() override { tick().Delete(); }
  void SendToBack() override { tick().SendToBack(); }
  void BringToFront() override { tick().BringToFront(); }
  void ResizeAsUser(double width, double height) override { tick().ResizeAsUser(width, height); }
  void MoveAsUser(double pinX, double pinY) override { tick().MoveAsUser(pinX, pinY); }
  api::CellPtr Cells(const std::string& name) override {
    return Wrap<CountingCell>(tick().Cells(name), count());
  }
  // ReadDirectly asks for a row name this way, two counts a row, which makes 40 for a master's 20
  // rows.
  api::CellPtr CellsSRC(int section, int row, int cell) override {
    return Wrap<CountingCell>(tick().CellsSRC(section, row, cell), count());
  }
  bool CellExists(const std::string& name, int flags) override {
    return tick().CellExists(name, flags);
  }
  bool SectionExists(int section, int flags) override {
    return tick().SectionExists(section, flags);
  }
  int AddSection(int section) override { return tick().AddSection(section); }
  int AddRow(int section, int row, int tag) override { return tick().AddRow(section, row, tag); }
  int AddNamedRow(int section, const std::string& name, int tag) override {
    return tick().AddNamedRow(section, name, tag);
  }
  void DeleteRow(int section, int row) override { tick().DeleteRow(section, row); }
  void DeleteSection(int section) override { tick().DeleteSection(section); }
  int RowCount(int section) override { return tick().RowCount(section); }
  // One count however many cells there are: the 40 cells that WriteDirectly sets on a master add
  // 1.
  void SetFormulas(const std::vector<api::SRC>& cells, const std::vector<std::string>& formulas,
                   int flags) override {
    tick().SetFormulas(cells, formulas, flags);
  }
  // One count as well, for the 160 cells of a master's 20 rows. The results are plain values and
  // need no wrapper.
  std::vector<api::CellResult> GetResults(const std::vector<api::SRC>& cells, int flags,
                                          const std::vector<int>& units) override {
    return tick().GetResults(cells, flags, units);
  }
  void DoubleClick() override { tick().DoubleClick(); }
};

api::ShapePtr WrapShape(api::ShapePtr inner, CallCount& count) {
  return Wrap<CountingShape>(std::move(inner), count);
}

api::ShapePtr Unwrap(const api::ShapePtr& shape) {
  // The cast gives null for a null handle and for a shape that is not wrapped, and both are
  // returned as they came. One layer is taken off, so a shape wrapped twice would stay wrapped
  // once.
  const auto* counting = dynamic_cast<CountingShape*>(shape.get());
  return counting ? counting->inner() : shape;
}

// The interface itself is the base here, with no Unimplemented class between. A pure virtual
// method left out would stop the build, where in a wrapper with such a base it ends the program
// when called.
class CountingSelection : public Counting<api::Selection> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  api::ShapePtr Item(int index) override { return WrapShape(tick().Item(index), count()); }
};

class CountingStyle : public Counting<api::Style> {
 public:
  using Counting::Counting;
  std::string Name() override { return tick().Name(); }
};

class CountingStyles : public Counting<api::Styles, api::UnimplementedStyles> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  api::StylePtr Item(int index) override {
    return Wrap<CountingStyle>(tick().Item(index), count());
  }
  api::StylePtr ItemByName(const std::string& name) override {
    return Wrap<CountingStyle>(tick().ItemByName(name), count());
  }
};

// WriteDirectly adds 11 for each master: Item, Open, Shapes, the shape's Item, five AddNamedRow,
// SetFormulas and Close. For 1000 masters that is 11,000.
class CountingMaster : public Counting<api::Master, api::UnimplementedMaster> {
 public:
  using Counting::Counting;
  std::uint64_t Key() override { return tick().Key(); }
  std::string Name() override { return tick().Name(); }
  api::ShapesPtr Shapes() override { return Wrap<CountingShapes>(tick().Shapes(), count()); }
  // The opened copy gets a wrapper of its own; without it the edits made through it would go
  // uncounted.
  api::MasterPtr Open() override { return Wrap<CountingMaster>(tick().Open(), count()); }
  void Close() override { tick().Close(); }
};

// Indexes pass through unchanged, so callers count from 1 to Count as on the plain host.
class CountingMasters : public Counting<api::Masters, api::UnimplementedMasters> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  api::MasterPtr Item(int index) override {
    return Wrap<CountingMaster>(tick().Item(index), count());
  }
  api::MasterPtr ItemByName(const std::string& name) override {
    return Wrap<CountingMaster>(tick().ItemByName(name), count());
  }
};

class CountingPage : public Counting<api::Page, api::UnimplementedPage> {
 public:
  using Counting::Counting;
  std::uint64_t Key() override { return tick().Key(); }
  std::string Name() override { return tick().Name(); }
  api::ShapesPtr Shapes() override { return Wrap<CountingShapes>(tick().Shapes(), count()); }
  // A drawn shape comes back wrapped, so what is done to it next is counted too.
  api::ShapePtr DrawRectangle(double x1, double y1, double x2, double y2) override {
    return WrapShape(tick().DrawRectangle(x1, y1, x2, y2), count());
  }
  api::ShapePtr DrawLine(double x1, double y1, double x2, double y2) override {
    return WrapShape(tick().DrawLine(x1, y1, x2, y2), count());
  }
};

class CountingPages : public Counting<api::Pages, api::UnimplementedPages> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  api::PagePtr Item(int index) override { return Wrap<CountingPage>(tick().Item(index), count()); }
};

class CountingDocument : public Counting<api::Document, api::UnimplementedDocument> {
 public:
  using Counting::Counting;
  std::uint64_t Key() override { return tick().Key(); }
  api::DocumentType Type() override { return tick().Type(); }
  std::string Name() override { return tick().Name(); }
  std::string FullName() override { return tick().FullName(); }
  bool ReadOnly() override { return tick().ReadOnly(); }
  bool Saved() override { return tick().Saved(); }
  bool InPlace() override { return tick().InPlace(); }
  api::PagesPtr Pages() override { return Wrap<CountingPages>(tick().Pages(), count()); }
  api::StylesPtr Styles() override { return Wrap<CountingStyles>(tick().Styles(), count()); }
  api::MastersPtr Masters() override { return Wrap<CountingMasters>(tick().Masters(), count()); }
  void Save() override { tick().Save(); }
  void SaveAs(const std::string& path) override { tick().SaveAs(path); }
  void Close() override { tick().Close(); }
  void CloseDiscarding() override { tick().CloseDiscarding(); }
  void Undo() override { tick().Undo(); }
  void Redo() override { tick().Redo(); }
  std::string UndoName() override { return tick().UndoName(); }
  std::string RedoName() override { return tick().RedoName(); }
  // Begin and end are counted separately, so an undo step adds two calls to the ones made inside
  // it.
  void BeginUndoScope() override { tick().BeginUndoScope(); }
  void EndUndoScope(const std::string& name) override { tick().EndUndoScope(name); }
};

class CountingDocuments : public Counting<api::Documents, api::UnimplementedDocuments> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  api::DocumentPtr Item(int index) override {
    return Wrap<CountingDocument>(tick().Item(index), count());
  }
  api::DocumentPtr Add(const std::string& templateName) override {
    return Wrap<CountingDocument>(tick().Add(templateName), count());
  }
  api::DocumentPtr Open(const std::string& path) override {
    return Wrap<CountingDocument>(tick().Open(path), count());
  }
  // The direct benchmarks open their copy here; ApplyDirectly sets the count to zero afterwards
  // and so leaves this call out, LoadDirectly keeps it.
  api::DocumentPtr OpenEx(const std::string& path, int flags) override {
    return Wrap<CountingDocument>(tick().OpenEx(path, flags), count());
  }
};

class CountingWindow : public Counting<api::Window, api::UnimplementedWindow> {
 public:
  using Counting::Counting;
  std::uint64_t Key() override { return tick().Key(); }
  api::WindowType Type() override { return tick().Type(); }
  api::DocumentPtr Document() override {
    return Wrap<CountingDocument>(tick().Document(), count());
  }
  api::PagePtr Page() override { return Wrap<CountingPage>(tick().Page(), count()); }
  api::SelectionPtr Selection() override {
    return Wrap<CountingSelection>(tick().Selection(), count());
  }
  // A shape the caller got from this tree is a CountingShape, so the host is given the object
  // inside it.
  void Select(const api::ShapePtr& shape, int flags) override {
    tick().Select(Unwrap(shape), flags);
  }
  void DeselectAll() override { tick().DeselectAll(); }
  void Group() override { tick().Group(); }
  void Activate() override { tick().Activate(); }
};

class CountingEvent : public Counting<api::Event, api::UnimplementedEvent> {
 public:
  using Counting::Counting;
  int Index() override { return tick().Index(); }
  bool Enabled() override { return tick().Enabled(); }
  void SetEnabled(bool on) override { tick().SetEnabled(on); }
  void Delete() override { tick().Delete(); }
};

class CountingEventList : public Counting<api::EventList, api::UnimplementedEventList> {
 public:
  using Counting::Counting;
  int Count() override { return tick().Count(); }
  // The sink is handed over unwrapped: calls the host makes to it are not counted, and objects it
  // brings along do not come through a wrapper.
  api::EventPtr AddAdvise(std::int16_t eventCode, const api::EventSinkPtr& sink,
                          const std::string& action, const std::string& target) override {
    return Wrap<CountingEvent>(tick().AddAdvise(eventCode, sink, action, target), count());
  }
};

// Asking for the active page or window adds one count each time, as no wrapper is kept between
// calls.
class CountingApp : public Counting<api::Application, api::UnimplementedApplication> {
 public:
  using Counting::Counting;
  api::DocumentsPtr Documents() override {
    return Wrap<CountingDocuments>(tick().Documents(), count());
  }
  api::DocumentPtr ActiveDocument() override {
    return Wrap<CountingDocument>(tick().ActiveDocument(), count());
  }
  api::WindowPtr ActiveWindow() override {
    return Wrap<CountingWindow>(tick().ActiveWindow(), count());
  }
  api::PagePtr ActivePage() override { return Wrap<CountingPage>(tick().ActivePage(), count()); }
  double Version() override { return tick().Version(); }
  bool ScreenUpdating() override { return tick().ScreenUpdating(); }
  void SetScreenUpdating(bool on) override { tick().SetScreenUpdating(on); }
  std::int16_t AlertResponse() override { return tick().AlertResponse(); }
  void SetAlertResponse(std::int16_t answer) override { tick().SetAlertResponse(answer); }
  bool EventsEnabled() override { return tick().EventsEnabled(); }
  void SetEventsEnabled(bool on) override { tick().SetEventsEnabled(on); }
  std::int16_t WindowHandle() override { return tick().WindowHandle(); }
  std::int32_t WindowHandle32() override { return tick().WindowHandle32(); }
  api::EventListPtr EventList() override {
    return Wrap<CountingEventList>(tick().EventList(), count());
  }
  // A conversion of values, yet a call to the host and counted as one.
  std::string FormatResult(const std::string& value, int unitsIn, int unitsOut,
                           const std::string& format) override {
    return tick().FormatResult(value, unitsIn, unitsOut, format);
  }
  bool WindowMinimized() override { return tick().WindowMinimized(); }
  void RestoreWindow() override { tick().RestoreWindow(); }
  void Activate() override { tick().Activate(); }
};

}  // namespace

// Wrapping adds nothing to `count` and does not reset it, so the caller chooses where counting
// starts. A null `inner` gives a null application.
api::ApplicationPtr CountingApplication(api::ApplicationPtr inner, CallCount& count) {
  return Wrap<CountingApp>(std::move(inner), count);
}

}  // namespace dvn::bench
