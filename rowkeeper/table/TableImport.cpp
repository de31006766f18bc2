// Reading a table into the model: every record is checked before anything changes.
#include <QHash>
#include <QSet>
#include <utility>
#include <vector>

#include "rowkeeper/MasterRow.h"
#include "rowkeeper/RowNames.h"
#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/checks/ValueProblem.h"
#include "rowkeeper/table/Csv.h"
#include "rowkeeper/table/PropertyTable.h"
#include "rowkeeper/table/TableFields.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kNoName = 7;
constexpr int kNameTaken = 17;

struct Record {
  int line = 0;
  CMaster* master = nullptr;
  TableFields fields;
  // Found by the checks, for a definition the model has: the master's binding, and where the
  // record changes the row the master is to have, that row as it was (its index).
  CPropertyBind* bind = nullptr;
  int changed = -1;
};

// The records of one row name (or, without one, of one label): one definition, whose masters
// may each hold a row of their own.
struct Group {
  CPropertyDef* def = nullptr;  // null for a definition to make
  std::vector<Record*> records;
  QHash<const CMaster*, int> lineOf;  // the line of each master's record
  int bindingPosition = 0;            // where the last record's master held the definition
  const TableFields& fields() const { return records.front()->fields; }
};

// Which group gives a label first, and whether another one gives it too.
struct LabelUse {
  std::size_t group = 0;
  bool several = false;
};

// The two give the same row, whatever their row names.
bool SameRow(const TableFields& a, const TableFields& b) {
  return a.label == b.label && a.type == b.type && a.format == b.format && a.prompt == b.prompt &&
         a.sortKey == b.sortKey && a.askOnDrop == b.askOnDrop && a.hidden == b.hidden &&
         a.value == b.value;
}
bool SameRow(const TableFields& a, const LoadedRow& b) {
  return a.label == b.Label && a.type == b.PropType && a.format == b.Format &&
         a.prompt == b.Prompt && a.sortKey == b.SortKey && a.askOnDrop == b.AskOnDrop &&
         a.hidden == b.Hidden && b.Value.readsAs(a.value);
}

int Column(TableColumn column) {
  return static_cast<int>(column) + 1;
}

class TableImport {
 public:
  explicit TableImport(RowkeeperState& state) : m_state(state) {
    for (const auto& entry : state.AllPropDefs()) {
      m_defs.insert(entry.item->RowName().toCaseFolded(), entry.item.get());
    }
  }

  std::optional<TableRefusal> read(const QByteArray& csv) {
    m_table = ReadCsv(csv, kColumnCount);
    const CsvTable& table = m_table;
    if (table.error)
      return TableRefusal{table.error->line, table.error->column, table.error->reason};
    if (table.records.empty() || table.records.front().fields != TableHeader()) {
      return TableRefusal{1, 1,
                          "the first line does not name the columns " + TableHeader().join(',')};
    }
    // One pass while each record is at hand; a record that cannot be read is still reported
    // before one that does not fit the records above it.
    m_records.reserve(table.records.size());
    std::optional<TableRefusal> misfit;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
      if (auto refusal = readRecord(table.records[i])) return refusal;
      if (!misfit) misfit = group(m_records.back());
    }
    if (misfit) return misfit;
    for (const Group& group : m_groups) {
      if (auto refusal = check(group)) return refusal;
    }
    return std::nullopt;
  }

  void apply() {
    QSet<const CPropertyDef*> listed;
    for (const Group& group : m_groups) {
      if (group.def) {
        listed.insert(group.def);
        update(group);
      }
    }
    for (const auto& entry : m_state.AllPropDefs()) {
      if (!listed.contains(entry.item.get())) removeFromOthers(*entry.item, {});
    }
    // Named ones first, so that a row name made from a label cannot take a name the table gives.
    for (const Group& group : m_groups) {
      if (!group.def && !group.fields().rowName.isEmpty()) make(group);
    }
    for (const Group& group : m_groups) {
      if (!group.def && group.fields().rowName.isEmpty()) make(group);
    }
  }

 private:
  std::optional<TableRefusal> readRecord(const CsvRecord& csv) {
    const QStringList& cells = csv.fields;
    if (cells.size() != kColumnCount) {
      return TableRefusal{csv.line, static_cast<int>(cells.size()) + 1,
                          QStringLiteral("%1 columns expected").arg(kColumnCount)};
    }
    Record record{csv.line, master(cells[kColMaster]), {}, nullptr, -1};
    if (!record.master) return refuse(csv.line, kColMaster, "no loaded master has this name");
    TableFields& f = record.fields;
    f.rowName = cells[kColRowName];
    for (const QChar c : f.rowName) {
      if (!IsRowNameCharacter(c))
        return refuse(csv.line, kColRowName, LoadedTexts().rowNameRefused);
    }
    f.label = cells[kColLabel];
    if (f.label.isEmpty()) return refuse(csv.line, kColLabel, Text(kNoName));
    const std::optional<std::int16_t> type = TypeOfCell(cells[kColType]);
    if (!type) return refuse(csv.line, kColType, "unknown type \"" + cells[kColType] + "\"");
    f.type = *type;
    const std::optional<bool> ask = FlagOfCell(cells[kColAskOnDrop]);
    if (!ask) return refuse(csv.line, kColAskOnDrop, "TRUE or FALSE expected");
    const std::optional<bool> hidden = FlagOfCell(cells[kColHidden]);
    if (!hidden) return refuse(csv.line, kColHidden, "TRUE or FALSE expected");
    f.askOnDrop = *ask;
    f.hidden = *hidden;
    f.format = cells[kColFormat];
    f.prompt = cells[kColPrompt];
    f.sortKey = cells[kColSortKey];
    f.value = cells[kColValue];
    m_records.push_back(std::move(record));
    return std::nullopt;
  }

  // The master of that name; a table names each master in many records, mostly one after
  // another.
  CMaster* master(const QString& name) {
    if (!m_records.empty() && m_lastMasterName == name) return m_records.back().master;
    m_lastMasterName = name;
    auto found = m_masterByName.constFind(name);
    if (found != m_masterByName.cend()) return *found;
    CMaster* item = m_state.AllMasters().Item(name);
    m_masterByName.insert(name, item);
    if (item) m_listedMasters.insert(item);
    return item;
  }

  static TableRefusal refuse(int line, TableColumn column, const QString& reason) {
    return TableRefusal{line, Column(column), reason};
  }

  std::optional<TableRefusal> group(Record& record) {
    const QString& rowName = record.fields.rowName;
    if (!rowName.isEmpty()) {
      if (const auto same = m_groupOfRowName.constFind(rowName); same != m_groupOfRowName.cend()) {
        return join(record, *same);
      }
    }
    const QString key =
        rowName.isEmpty() ? "\n" + record.fields.label.toCaseFolded() : rowName.toCaseFolded();
    auto found = m_groupIndex.constFind(key);
    if (found == m_groupIndex.cend()) {
      m_groupIndex.insert(key, m_groups.size());
      if (!rowName.isEmpty()) m_groupOfRowName.insert(rowName, m_groups.size());
      m_groups.push_back({m_defs.value(key), {&record}, {{record.master, record.line}}});
      noteLabel(record.fields.label, m_groups.size() - 1);
      if (Group& made = m_groups.back(); made.def) edits(record, made);
      return std::nullopt;
    }
    return join(record, *found);
  }

  std::optional<TableRefusal> join(Record& record, std::size_t index) {
    Group& group = m_groups[index];
    const Record& first = *group.records.front();
    int& line = group.lineOf[record.master];
    if (line > 0) {
      return refuse(record.line, kColMaster,
                    QStringLiteral("the master lists this property twice (line %1)").arg(line));
    }
    // One definition has one row name: its masters may differ in every other field.
    if (record.fields.rowName != first.fields.rowName) {
      return refuse(record.line, kColRowName,
                    QStringLiteral("the row name is written as \"%1\" on line %2")
                        .arg(first.fields.rowName)
                        .arg(first.line));
    }
    line = record.line;
    group.records.push_back(&record);
    // The first record's label is noted for the group already.
    if (record.fields.label != first.fields.label) noteLabel(record.fields.label, index);
    if (group.def) edits(record, group);
    return std::nullopt;
  }

  void noteLabel(const QString& label, std::size_t group) {
    auto found = m_labels.find(label);
    if (found == m_labels.end()) {
      m_labels.insert(label, {group, false});
    } else if (found->group != group) {
      found->several = true;
    }
  }

  std::optional<TableRefusal> check(const Group& group) {
    const TableFields& f = group.fields();
    if (!group.def && !f.rowName.isEmpty() &&
        CheckRowName(m_state.AllPropDefs(), f.rowName) == kRowNameInvalid) {
      return refuse(group.records.front()->line, kColRowName, LoadedTexts().rowNameRefused);
    }
    const std::size_t index = static_cast<std::size_t>(&group - m_groups.data());
    for (Record* record : group.records) {
      if (auto refusal = check(*record, group.def, index)) return refusal;
    }
    return std::nullopt;
  }

  // The record's label and value, where they are new to its master.
  std::optional<TableRefusal> check(Record& record, const CPropertyDef* def, std::size_t group) {
    const TableFields& f = record.fields;
    if (def && record.changed < 0) return std::nullopt;
    const LoadedRow* current = def ? &m_rowsBefore[record.changed] : nullptr;
    const bool relabelled = !current || current->Label != f.label;
    if (relabelled && labelTakenElsewhere(f.label, group)) {
      return refuse(record.line, kColLabel, Text(kNameTaken));
    }
    const bool valueTouched = !current || current->Value.toText() != f.value ||
                              current->Format != f.format || current->PropType != f.type;
    if (!valueTouched) return std::nullopt;
    CPropertyDef trial;
    if (def) trial.Units = def->Units;
    WriteFields(trial, f);
    if (std::optional<QString> problem = ValueProblem(trial)) {
      return refuse(record.line, kColValue, *problem);
    }
    return std::nullopt;
  }

  // Notes the record's binding and whether the record changes the row its master is to have;
  // that row is kept only when it does.
  void edits(Record& record, Group& group) {
    const CPropertyDef& def = *group.def;
    record.bind = binding(*record.master, def, group.bindingPosition);
    if (const LoadedRow* held = record.bind ? HeldRowOnMaster(def, *record.bind) : nullptr) {
      if (!SameRow(record.fields, *held)) keepRowBefore(record, *held);
      return;
    }
    LoadedRow made = record.bind ? RowOnMaster(def, *record.bind) : LoadedRowOf(def);
    if (!SameRow(record.fields, made)) keepRowBefore(record, std::move(made));
  }

  void keepRowBefore(Record& record, LoadedRow row) {
    record.changed = static_cast<int>(m_rowsBefore.size());
    m_rowsBefore.push_back(std::move(row));
  }

  // The master's binding of the definition. The masters of a stencil mostly hold a definition
  // at the same place among their bindings, so `position` (where the last master held it) is
  // tried first, and then moved to where this one does.
  static CPropertyBind* binding(const CMaster& master, const CPropertyDef& def, int& position) {
    const BindingList& binds = master.PropertyBinds();
    if (CPropertyBind* there = binds.Item(position); there && there->PropDef == &def) return there;
    CPropertyBind* bind = master.Binding(&def);
    if (bind) position = binds.Position(bind);
    return bind;
  }

  bool labelTakenElsewhere(const QString& label, std::size_t group) const {
    const auto found = m_labels.constFind(label);
    return found != m_labels.cend() && (found->group != group || found->several);
  }

  // Each master whose record differs from its row gets the record's row; the others keep theirs.
  void update(const Group& group) {
    CPropertyDef& def = *group.def;
    std::vector<std::pair<CPropertyBind*, LoadedRow>> edits;
    for (const Record* record : group.records) {
      CPropertyBind* bind = bound(def, *record);
      if (record->changed >= 0) {
        edits.push_back({bind, RowOfFields(record->fields, m_rowsBefore[record->changed])});
      }
    }
    if (!edits.empty()) pin(def, edits);
    if (def.RowName() != group.fields().rowName) {
      def.setRowName(group.fields().rowName);
      def.IsDirty = true;
    }
    removeFromOthers(def, group.lineOf);
  }

  // The record's master bound to the definition, restored or newly.
  CPropertyBind* bound(CPropertyDef& def, const Record& record) {
    if (record.bind && record.bind->Action == kActionKeep) return record.bind;
    def.AddMasterRef(record.master);
    m_state.AllMasters().AddPropRef(record.master->Name, &def, false);
    return record.master->Binding(&def);
  }

  // Every master of the definition keeps the row it is to have, the edited ones the table's; the
  // definition then shows the last edited row, and page edits made after this are measured
  // from it.
  static void pin(CPropertyDef& def,
                  const std::vector<std::pair<CPropertyBind*, LoadedRow>>& edits) {
    for (const auto& master : def.Masters()) {
      CPropertyBind* bind = master.item->Binding(&def);
      if (bind && bind->Action == kActionKeep) bind->Imported = RowOnMaster(def, *bind);
    }
    for (const auto& [bind, row] : edits) bind->Imported = row;
    SetFields(def, edits.back().second);
    def.setShown(edits.back().second);
  }

  // Removes the definition from every master the table names without it.
  void removeFromOthers(CPropertyDef& def, const QHash<const CMaster*, int>& wanted) {
    for (const auto& master : m_state.AllMasters()) {
      if (wanted.contains(master.item.get()) || !m_listedMasters.contains(master.item.get())) {
        continue;
      }
      const CPropertyBind* bind = master.item->Binding(&def);
      if (bind && bind->Action == kActionKeep) master.item->PropertyRemove(&def);
    }
  }

  void make(const Group& group) {
    TableFields fields = group.fields();
    if (fields.rowName.isEmpty()) fields.rowName = MakeRowName(m_state.AllPropDefs(), fields.label);
    CPropertyDef* def = nullptr;
    for (const Record* record : group.records) {
      def = m_state.AllPropDefs().Add(fields.rowName, record->master);
      m_state.AllMasters().AddPropRef(record->master->Name, def, false);
    }
    WriteFields(*def, fields);
    const LoadedRow shown = LoadedRowOf(*def);
    def->setShown(shown);
    for (const Record* record : group.records) {
      if (SameRow(fields, record->fields)) continue;
      record->master->Binding(def)->Imported = RowOfFields(record->fields, shown);
    }
  }

  RowkeeperState& m_state;
  // Kept while the records share its cells, so that they are freed together, as they were made.
  CsvTable m_table;
  QHash<QString, CPropertyDef*> m_defs;
  QHash<QString, CMaster*> m_masterByName;
  QString m_lastMasterName;  // the name the last record gave
  std::vector<Record> m_records;
  QSet<const CMaster*> m_listedMasters;  // a master the table does not name keeps its rows
  std::vector<Group> m_groups;
  QHash<QString, std::size_t> m_groupIndex;      // by folded row name, or "\n" and folded label
  QHash<QString, std::size_t> m_groupOfRowName;  // by a row name as a record of the group wrote it
  QHash<QString, LabelUse> m_labels;             // by exact label
  std::vector<LoadedRow> m_rowsBefore;           // the rows records change, as they were
};

}  // namespace

std::optional<TableRefusal> ImportTable(RowkeeperState& state, const QByteArray& csv) {
  TableImport import(state);
  if (std::optional<TableRefusal> refusal = import.read(csv)) return refusal;
  import.apply();
  return std::nullopt;
}

}  // namespace dvn::rowkeeper
