/*
 * Makes a QTreeWidget act as a list view with switchable modes, keeping the headers, the
 * zero-width columns and the mode as dynamic properties on the widget. Columns must exist before
 * the mode is applied, because the mode step walks them to decide which to hide. The hit test
 * turns the cursor's place into a row number counted from 1.
 */
#include "forms/ListViewCommon.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

#include "forms/FormLook.h"

namespace {

const char* const kHeadersProperty = "listColumnHeaders";
const char* const kZeroWidthProperty = "listZeroWidthColumns";
const char* const kModeProperty = "listViewMode";

// A list that never had the property set yields an empty list, so the report view then hides no
// column.
QList<int> ZeroWidthColumns(const QTreeWidget* list) {
  QList<int> columns;
  for (const QVariant& v : list->property(kZeroWidthProperty).toList()) columns.push_back(v.toInt());
  return columns;
}

void AddColumns(QTreeWidget* list, const QStringList& headers) {
  QStringList all = list->property(kHeadersProperty).toStringList();
  all += headers;
  list->setProperty(kHeadersProperty, all);
  list->setColumnCount(static_cast<int>(all.size()));
  list->setHeaderLabels(all);
}

void SetZeroWidth(QTreeWidget* list, const QList<int>& columns) {
  QVariantList zero = list->property(kZeroWidthProperty).toList();
  for (int c : columns) {
    // Keeps a column from being recorded twice when the same list is set up again.
    if (!zero.contains(c)) zero.push_back(c);
    list->setColumnWidth(c, 0);
  }
  list->setProperty(kZeroWidthProperty, zero);
}

}  // namespace

void SetListViewMode(QTreeWidget* list, int mode) {
  list->setProperty(kModeProperty, mode);
  list->setRootIsDecorated(false);
  const bool report = mode == 3;
  list->setHeaderHidden(!report);
  list->setIconSize(mode == 0 ? QSize(32, 32) : QSize(16, 16));
  const QList<int> zero = ZeroWidthColumns(list);
  // With columns 0 and 1 recorded as zero width, mode 3 shows columns 2 and up, while modes 0 to 2
  // show column 0 alone, recorded or not.
  for (int c = 0; c < list->columnCount(); ++c)
    list->setColumnHidden(c, report ? zero.contains(c) : c != 0);
}

int GetListViewMode(const QTreeWidget* list) { return list->property(kModeProperty).toInt(); }

bool IsListColumnShownInReport(const QTreeWidget* list, int column) {
  return column >= 0 && column < list->columnCount() && !ZeroWidthColumns(list).contains(column);
}

void SetGroupListColumns(QTreeWidget* list) {
  AddColumns(list, {"DISP_NAME", "ID", "NAME", "COMMENT"});
  SetListViewMode(list, 0);
}

void SetUserListColumns(QTreeWidget* list) {
  AddColumns(list, {"DISP_NAME", "ID", "FIRST", "MIDDLE", "LAST", "NICKNAME", "COMMENT"});
  SetZeroWidth(list, {0, 1});
  SetListViewMode(list, 0);
}

std::int32_t GetListItemIndexAtCursor(QWidget* control) {
  if (!control || ControlKindName(control) != "ListView") return -1;
  auto* view = qobject_cast<QAbstractItemView*>(control);
  if (!view) return -1;
  // indexAt expects viewport coordinates, which leave out the header.
  const QPoint at = view->viewport()->mapFromGlobal(QCursor::pos());
  QModelIndex index = view->indexAt(at);
  if (!index.isValid()) return -1;
  while (index.parent().isValid()) index = index.parent();
  // A child item counts as its top-level ancestor, and row 0 is answered as 1.
  return index.row() + 1;
}
