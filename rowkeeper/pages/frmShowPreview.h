#pragma once

#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace dvn::rowkeeper {

class InstancePush;

// Per master, the properties that will be added, removed, or that it will have in the end, and
// what the checks before apply found; how many shapes placed in open drawings are instances of
// each edited master and how many updating them would change, with the choice to update them.
class frmShowPreview : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmShowPreview(RowkeeperState& state, QWidget* parent = nullptr);
  ~frmShowPreview() override;

  // Fill lstProps for the master selected in lstMasters.
  void ShowAddList();
  void ShowRemoveList();
  void ShowFinalList();
  // Clears lstProps and fills it by ListKind; nothing when no master is selected.
  void RefreshPropList();

 private:
  void addChecks(const QStringList& instanceChecks);
  void addInstances();
  void addInstanceList();
  void optShowPropsClick(int index);
  const CMaster* selectedMaster() const;
  void showLabels(const std::vector<CPropertyDef*>& defs);

  RowkeeperState& m_state;
  std::int16_t m_listKind = 0;  // 0 added, 1 removed, 2 final
  QListWidget* m_masters = nullptr;
  QListWidget* m_props = nullptr;
  QListWidget* m_checks = nullptr;       // what CheckChanges found; null when nothing
  std::unique_ptr<InstancePush> m_push;  // null when the placed shapes cannot be read
  QCheckBox* m_update = nullptr;
  std::array<QRadioButton*, 3> m_options{};
};

}  // namespace dvn::rowkeeper
