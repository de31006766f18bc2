#include "host/bus/proxy/StyleProxy.h"

#include "StylesInterface.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

int StylesProxy::Count() {
  return Await(m_link->styles().Count(m_document));
}

api::StylePtr StylesProxy::Item(int index) {
  return std::make_shared<StyleProxy>(ToStd(Await(m_link->styles().Item(m_document, index))));
}

api::StylePtr StylesProxy::ItemByName(const std::string& name) {
  return std::make_shared<StyleProxy>(
      ToStd(Await(m_link->styles().ItemByName(m_document, ToQt(name)))));
}

}  // namespace dvn::bus
