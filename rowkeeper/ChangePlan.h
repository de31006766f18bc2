#pragma once

#include <QHash>
#include <QString>
#include <deque>
#include <utility>
#include <vector>

#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/RowEdit.h"

namespace dvn::rowkeeper {

class CPropertyDefs;
struct CPropertyBind;

// Every master's changes, masters in the order the definitions first name them; per master the
// definitions in their order, each with its addition, then its removal, then its rewrite.
// Changes of different definitions touch different rows, so this writes what applying one
// definition after the other to all its masters writes, with one editable copy per master.
class ChangePlan {
 public:
  explicit ChangePlan(const CPropertyDefs& defs);
  ChangePlan(const ChangePlan&) = delete;
  ChangePlan& operator=(const ChangePlan&) = delete;

  // The changes refer to the model's definitions and to rows the plan keeps.
  const std::vector<std::pair<QString, std::vector<RowChange>>>& masters() const {
    return m_masters;
  }

 private:
  void plan(const CPropertyDef& def);
  // Each master gets its own row: the fields the user changed, that master's own for the rest.
  const CPropertyDef* rowOf(const CPropertyDef& def, const CPropertyBind* bind);
  std::vector<RowChange>& changesOf(const QString& master);

  std::vector<std::pair<QString, std::vector<RowChange>>> m_masters;
  QHash<QString, std::size_t> m_index;
  std::deque<CPropertyDef> m_rows;  // the rows written by updates, one per master
};

}  // namespace dvn::rowkeeper
