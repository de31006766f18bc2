// Reading a table into the model: every record is checked before anything changes.
#include <QHash>
#include <QSet>
#include <vector>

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
};

// The records of one row name (or, without one, of one label): one definition.
struct Group {
  CPropertyDef* def = nullptr;  // null for a definition to make
  std::vector<const Record*> records;
  QHash<const CMaster*, int> lineOf;  // the line of each master's record
  const TableFields& fields() const { return records.front()->fields; }
};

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
    const CsvTable table = ReadCsv(csv, kColumnCount);
    if (table.error)
      return TableRefusal{table.error->line, table.error->column, table.error->reason};
    if (table.records.empty() || table.records.front().fields != TableHeader()) {
      return TableRefusal{1, 1,
                          "the first line does not name the columns " + TableHeader().join(',')};
    }
    m_records.reserve(table.records.size());
    for (std::size_t i = 1; i < table.records.size(); ++i) {
      if (auto refusal = readRecord(table.records[i])) return refusal;
    }
    for (const Record& record : m_records) {
      if (auto refusal = group(record)) return refusal;
    }
    for (const Group& group : m_groups) {
      if (auto refusal = check(group)) return refusal;
    }
    return std::nullopt;
  }

  void apply() {
    for (const Record& record : m_records) m_listedMasters.insert(record.master);
    QSet<const CPropertyDef*> listed;
    for (const Group& group : m_groups) {
      if (group.def) {
        listed.insert(group.def);
        update(group);
      }
    }
    for (const auto& entry : m_state.AllPropDefs()) {
      if (!listed.contains(entry.item.get())) bindOnly(*entry.item, {});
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
    Record record{csv.line, master(cells[kColMaster]), {}};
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

  // The master of that name; a table names each master in many records.
  CMaster* master(const QString& name) {
    auto found = m_masterByName.constFind(name);
    if (found != m_masterByName.cend()) return *found;
    CMaster* item = m_state.AllMasters().Item(name);
    m_masterByName.insert(name, item);
    return item;
  }

  static TableRefusal refuse(int line, TableColumn column, const QString& reason) {
    return TableRefusal{line, Column(column), reason};
  }

  std::optional<TableRefusal> group(const Record& record) {
    const QString& rowName = record.fields.rowName;
    const QString key =
        rowName.isEmpty() ? "\n" + record.fields.label.toCaseFolded() : rowName.toCaseFolded();
    auto found = m_groupIndex.constFind(key);
    if (found == m_groupIndex.cend()) {
      m_groupIndex.insert(key, m_groups.size());
      m_groups.push_back({m_defs.value(key), {&record}, {{record.master, record.line}}});
      return std::nullopt;
    }
    Group& group = m_groups[*found];
    const Record& first = *group.records.front();
    if (const int line = group.lineOf.value(record.master); line > 0) {
      return refuse(record.line, kColMaster,
                    QStringLiteral("the master lists this property twice (line %1)").arg(line));
    }
    if (const int field = FirstDifference(record.fields, first.fields); field >= 0) {
      return TableRefusal{
          record.line, field + Column(kColRowName),
          QStringLiteral("differs from line %1, which gives the same property").arg(first.line)};
    }
    group.records.push_back(&record);
    group.lineOf.insert(record.master, record.line);
    return std::nullopt;
  }

  std::optional<TableRefusal> check(const Group& group) {
    const TableFields& f = group.fields();
    const int line = group.records.front()->line;
    const bool relabelled = !group.def || group.def->Label != f.label;
    if (relabelled && labelTakenElsewhere(group)) return refuse(line, kColLabel, Text(kNameTaken));
    if (!group.def && !f.rowName.isEmpty() &&
        CheckRowName(m_state.AllPropDefs(), f.rowName) == kRowNameInvalid) {
      return refuse(line, kColRowName, LoadedTexts().rowNameRefused);
    }
    const bool valueTouched = !group.def || FieldsOf(*group.def).value != f.value ||
                              group.def->Format != f.format || group.def->PropType != f.type;
    if (!valueTouched) return std::nullopt;
    CPropertyDef trial;
    if (group.def) trial.Units = group.def->Units;
    WriteFields(trial, f);
    if (std::optional<QString> problem = ValueProblem(trial)) {
      return refuse(line, kColValue, *problem);
    }
    return std::nullopt;
  }

  bool labelTakenElsewhere(const Group& group) const {
    for (const Group& other : m_groups) {
      if (&other != &group && other.fields().label == group.fields().label) return true;
    }
    return false;
  }

  void update(const Group& group) {
    if (WriteFields(*group.def, group.fields())) group.def->IsDirty = true;
    bindOnly(*group.def, group.records);
  }

  // Binds the definition to the records' masters and removes it from every other.
  void bindOnly(CPropertyDef& def, const std::vector<const Record*>& records) {
    QSet<const CMaster*> wanted;
    for (const Record* record : records) {
      wanted.insert(record->master);
      const CPropertyBind* bind = record->master->Binding(&def);
      if (bind && bind->Action == kActionKeep) continue;
      def.AddMasterRef(record->master);
      m_state.AllMasters().AddPropRef(record->master->Name, &def, false);
    }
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
  }

  RowkeeperState& m_state;
  QHash<QString, CPropertyDef*> m_defs;
  QHash<QString, CMaster*> m_masterByName;
  std::vector<Record> m_records;
  QSet<const CMaster*> m_listedMasters;  // a master the table does not name keeps its rows
  std::vector<Group> m_groups;
  QHash<QString, std::size_t> m_groupIndex;
};

}  // namespace

std::optional<TableRefusal> ImportTable(RowkeeperState& state, const QByteArray& csv) {
  TableImport import(state);
  if (std::optional<TableRefusal> refusal = import.read(csv)) return refusal;
  import.apply();
  return std::nullopt;
}

}  // namespace dvn::rowkeeper
