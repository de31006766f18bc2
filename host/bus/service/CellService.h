#pragma once

#include <QList>
#include <QString>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class CellService : public ServiceBase {
 public:
  explicit CellService(PeerSession& session);
  static QString path();

  QString Name(qulonglong cell);
  QString Formula(qulonglong cell);
  void SetFormula(qulonglong cell, const QString& formula);
  void SetFormulaForce(qulonglong cell, const QString& formula);
  double ResultIU(qulonglong cell);
  double Result(qulonglong cell, int units);
  QString ResultStr(qulonglong cell, int units);
  void SetResult(qulonglong cell, double value, int units);
  int Row(qulonglong cell);
  QString RowName(qulonglong cell);
  void SetRowName(qulonglong cell, const QString& name);
  qulonglong Shape(qulonglong cell);
  void Release(const QList<qulonglong>& cells);
};

}  // namespace dvn::bus
