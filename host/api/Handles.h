/*
 * Declares the automation classes by name only and pairs each with a shared-pointer alias, so the
 * interfaces can pass one another's handles without including one another's headers. Calling
 * through a handle still needs the header that defines its class. Copies of a handle share
 * ownership, so the object lives until the last of them goes.
 */
#pragma once

#include <memory>

// Handles to the host's automation objects. A null handle is "nothing".
namespace dvn::api {

class Application;
class Documents;
class Document;
class Window;
class Selection;
class Pages;
class Page;
class Shapes;
class Shape;
class Cell;
class Masters;
class Master;
class Styles;
class Style;
class EventList;
class Event;
class EventSink;

using ApplicationPtr = std::shared_ptr<Application>;
using DocumentsPtr = std::shared_ptr<Documents>;
using DocumentPtr = std::shared_ptr<Document>;
using WindowPtr = std::shared_ptr<Window>;
using SelectionPtr = std::shared_ptr<Selection>;
using PagesPtr = std::shared_ptr<Pages>;
using PagePtr = std::shared_ptr<Page>;
using ShapesPtr = std::shared_ptr<Shapes>;
using ShapePtr = std::shared_ptr<Shape>;
using CellPtr = std::shared_ptr<Cell>;
using MastersPtr = std::shared_ptr<Masters>;
using MasterPtr = std::shared_ptr<Master>;
using StylesPtr = std::shared_ptr<Styles>;
using StylePtr = std::shared_ptr<Style>;
using EventListPtr = std::shared_ptr<EventList>;
using EventPtr = std::shared_ptr<Event>;
using EventSinkPtr = std::shared_ptr<EventSink>;

}  // namespace dvn::api
