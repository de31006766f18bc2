/*
 * Builds one peer's services and fills a single dispatch table from them. Each service copies the
 * scope, but the scope's references lead to one Registry, so an id returned by one service can be
 * passed to another.
 */
#include "host/bus/service/ServiceTable.h"

#include "host/bus/service/ApplicationService.h"
#include "host/bus/service/CellService.h"
#include "host/bus/service/DocumentService.h"
#include "host/bus/service/DocumentsService.h"
#include "host/bus/service/EventListService.h"
#include "host/bus/service/EventService.h"
#include "host/bus/service/MasterService.h"
#include "host/bus/service/MastersService.h"
#include "host/bus/service/PageService.h"
#include "host/bus/service/PagesService.h"
#include "host/bus/service/ShapeService.h"
#include "host/bus/service/ShapesService.h"
#include "host/bus/service/StylesService.h"
#include "host/bus/service/WindowService.h"

namespace dvn::bus {

template <class Service>
void ServiceTable::add(const ServiceScope& scope) {
  m_services.push_back(std::make_unique<Service>(scope));
  // The service is bound once the vector owns it; the table is given its address, which the
  // unique_ptr keeps fixed while the vector grows.
  m_services.back()->bind(m_table);
}

ServiceTable::ServiceTable(const ServiceScope& scope) {
  add<ApplicationService>(scope);
  add<DocumentsService>(scope);
  add<DocumentService>(scope);
  add<PagesService>(scope);
  add<PageService>(scope);
  add<StylesService>(scope);
  add<MastersService>(scope);
  add<MasterService>(scope);
  add<WindowService>(scope);
  add<ShapesService>(scope);
  add<ShapeService>(scope);
  add<CellService>(scope);
  add<EventListService>(scope);
  add<EventService>(scope);
}

}  // namespace dvn::bus
