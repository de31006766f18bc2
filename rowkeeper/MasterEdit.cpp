#include "rowkeeper/MasterEdit.h"

#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Shapes.h"

namespace dvn::rowkeeper {

MasterEdit::MasterEdit(const api::MasterPtr& master, const QString& decimalSymbol)
    : m_copy(master->Open()), m_rows(FirstShape(m_copy), decimalSymbol) {}

api::ShapePtr MasterEdit::FirstShape(const api::MasterPtr& copy) {
  try {
    return copy->Shapes()->Item(1);
  } catch (const api::HostError&) {
    copy->Close();
    throw;
  }
}

MasterEdit::~MasterEdit() {
  try {
    m_copy->Close();
  } catch (const api::HostError&) {
    // the copy could not be put back: the master keeps what it had
  }
}

}  // namespace dvn::rowkeeper
