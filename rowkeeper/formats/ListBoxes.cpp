/*
 * Keeps a list of items and a sorted box of the same texts in step. Each change updates both boxes
 * first and then pairs them afresh, because an insertion or removal shifts the positions stored as
 * item data.
 */
#include "rowkeeper/formats/ListBoxes.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include "rowkeeper/formats/ListItems.h"

namespace dvn::rowkeeper {
namespace {

// A sorted box orders its entries by text without regard to letter case; an entry equal to
// existing ones goes after them.
int addSorted(QComboBox* values, const QString& text) {
  int position = 0;
  // Relies on the entries being sorted already. With "apple" and "Banana" present, "banana" goes
  // to position 2.
  while (position < values->count() &&
         values->itemText(position).compare(text, Qt::CaseInsensitive) <= 0) {
    ++position;
  }
  values->insertItem(position, text);
  return position;
}

// Compares with letter case, unlike the sorting, so "banana" is not paired with "Banana".
int firstValue(const QComboBox* values, const QString& text) {
  for (int i = 0; i < values->count(); ++i) {
    if (values->itemText(i) == text) return i;
  }
  return -1;
}

int firstItem(const QListWidget* items, const QString& text) {
  for (int i = 0; i < items->count(); ++i) {
    if (items->item(i)->text() == text) return i;
  }
  return -1;
}

}  // namespace

void LoadListItems(QListWidget* items, QComboBox* values, const QString& format) {
  items->clear();
  values->clear();
  for (const QString& item : SplitList(format)) {
    items->addItem(item);
    addSorted(values, item);
  }
  PairListBoxes(items, values);
}

void AppendListItem(QListWidget* items, QComboBox* values, const QString& text) {
  items->addItem(text);
  addSorted(values, text);
  PairListBoxes(items, values);
}

void RemoveListItem(QListWidget* items, QComboBox* values) {
  const int row = items->currentRow();
  // A list can have a current row that is not selected, so both are tested.
  if (row < 0 || !items->item(row)->isSelected()) return;
  // Read before either box changes, while the stored position still holds. Of two equal items both
  // point at the first equal entry; removing either item takes one entry, and the pairing below
  // points the remaining item at the other.
  const int value = PairedValue(items, row);
  if (value >= 0) values->removeItem(value);
  delete items->takeItem(row);
  PairListBoxes(items, values);
}

void PairListBoxes(QListWidget* items, QComboBox* values) {
  for (int i = 0; i < items->count(); ++i) {
    items->item(i)->setData(Qt::UserRole, firstValue(values, items->item(i)->text()));
  }
  for (int i = 0; i < values->count(); ++i) {
    values->setItemData(i, firstItem(items, values->itemText(i)));
  }
}

int PairedValue(const QListWidget* items, int row) {
  if (row < 0 || row >= items->count()) return -1;
  // An item without stored data would read as 0, a valid position, so PairListBoxes has to run
  // after each change.
  return items->item(row)->data(Qt::UserRole).toInt();
}

int PairedItem(const QComboBox* values, int position) {
  if (position < 0 || position >= values->count()) return -1;
  return values->itemData(position).toInt();
}

QString ListFormat(const QListWidget* items) {
  QStringList texts;
  for (int i = 0; i < items->count(); ++i) texts << items->item(i)->text();
  return JoinList(texts);
}

}  // namespace dvn::rowkeeper
