#include "rowkeeper/formats/ListItems.h"

namespace dvn::rowkeeper {
namespace {

QString trimmedSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.mid(first, last - first);
}

// Outside quotes, inside an opened quote, or just after a closing quote.
enum QuoteState { Outside, Open, Closed };

}  // namespace

QStringList SplitList(const QString& text, const QString& separator) {
  const QString list = trimmedSpaces(text);
  QStringList items;
  if (list.isEmpty() || separator.isEmpty()) {
    if (!list.isEmpty()) items << list;
    return items;
  }
  const QChar sep = separator[0];
  qsizetype start = 0;
  qsizetype cutAt = -1;  // where the last item was cut off; the item at `start` is taken then
  QChar previous;
  QuoteState state = Outside;
  for (qsizetype i = 1; i < list.size(); ++i) {
    const QChar c = list[i];
    if (c == '"') state = state == Open ? Closed : Open;
    if (c == sep && state != Open) {
      if ((previous != sep && state == Outside) || (previous == '"' && state == Closed)) {
        if (start > cutAt) items << list.mid(start, i - start);
        cutAt = i;
        state = Outside;
      }
    } else if (c != sep && ((c == '"' && state == Open) || (previous == sep && state == Outside))) {
      start = i;
    }
    previous = c;
  }
  // A list that ends in a separator has no further item.
  if (start > cutAt) items << list.mid(start);
  return items;
}

QString JoinList(const QStringList& items) {
  return items.join(kListSeparator);
}

}  // namespace dvn::rowkeeper
