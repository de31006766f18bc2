#pragma once

#include <QString>

class QComboBox;
class QListWidget;

// The two boxes of a list property's items: the list in its order, and the sorted box the
// default value is chosen from. Each points at the other through its item data: a list item at
// the first value entry of equal text, a value entry at the first list item of equal text.
namespace dvn::rowkeeper {

// Fills both boxes with the items of a list format.
void LoadListItems(QListWidget* items, QComboBox* values, const QString& format);
// Appends one item to the list and its entry to the sorted box.
void AppendListItem(QListWidget* items, QComboBox* values, const QString& text);
// Removes the selected item with its value entry; nothing when no item is selected.
void RemoveListItem(QListWidget* items, QComboBox* values);
// Points each item of either box at the first entry of equal text in the other.
void PairListBoxes(QListWidget* items, QComboBox* values);
// The value entry paired with a list item, and the reverse; -1 for none.
int PairedValue(const QListWidget* items, int row);
int PairedItem(const QComboBox* values, int position);
// The list items in order, joined with ";".
QString ListFormat(const QListWidget* items);

}  // namespace dvn::rowkeeper
