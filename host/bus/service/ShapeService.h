#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "host/bus/WireTypes.h"
#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class ShapeService : public ServiceBase {
 public:
  explicit ShapeService(PeerSession& session);
  static QString path();

  int ID(qulonglong shape);
  QString Name(qulonglong shape);
  void SetName(qulonglong shape, const QString& name);
  bool OneD(qulonglong shape);
  bool IsGroup(qulonglong shape);
  qulonglong Parent(qulonglong shape);
  QString Style(qulonglong shape);
  void SetStyle(qulonglong shape, const QString& styleName);
  QString Text(qulonglong shape);
  void SetText(qulonglong shape, const QString& text);
  qulonglong Duplicate(qulonglong shape);
  void Delete(qulonglong shape);
  void SendToBack(qulonglong shape);
  void BringToFront(qulonglong shape);
  void ResizeAsUser(qulonglong shape, double width, double height);
  void MoveAsUser(qulonglong shape, double pinX, double pinY);
  qulonglong Cells(qulonglong shape, const QString& name);
  qulonglong CellsSRC(qulonglong shape, int section, int row, int cell);
  bool CellExists(qulonglong shape, const QString& name, int flags);
  bool SectionExists(qulonglong shape, int section, int flags);
  int AddSection(qulonglong shape, int section);
  int AddRow(qulonglong shape, int section, int row, int tag);
  int AddNamedRow(qulonglong shape, int section, const QString& name, int tag);
  void DeleteRow(qulonglong shape, int section, int row);
  void DeleteSection(qulonglong shape, int section);
  int RowCount(qulonglong shape, int section);
  void SetFormulas(qulonglong shape, const WireSrcList& cells, const QStringList& formulas,
                   int flags);
  WireResultList GetResults(qulonglong shape, const WireSrcList& cells, int flags,
                            const QList<int>& units);
  void DoubleClick(qulonglong shape);
};

}  // namespace dvn::bus
