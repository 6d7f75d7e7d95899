#pragma once
// Columns of the group and user lists, their view modes, and the item under
// the mouse pointer.
//
// The lists are QTreeWidgets standing in for a list view with four view
// modes: 0 large icons, 1 small icons, 2 list (these show only the item
// text, without a header) and 3 report (the header and every column whose
// width is not 0). The column headers added here are kept on the widget, so
// a second call adds them again after the first set.
#include <cstdint>

class QTreeWidget;
class QWidget;

void SetGroupListColumns(QTreeWidget* list);  // DISP_NAME, ID, NAME, COMMENT
// DISP_NAME, ID, FIRST, MIDDLE, LAST, NICKNAME, COMMENT; the first two with
// width 0, so the report view never shows them.
void SetUserListColumns(QTreeWidget* list);
void SetListViewMode(QTreeWidget* list, int mode);
int GetListViewMode(const QTreeWidget* list);
// True when the report view shows the column.
bool IsListColumnShownInReport(const QTreeWidget* list, int column);

// The number (from 1) of the list item under the mouse pointer; -1 when the
// control is no list view or no item is there. Hit tests in pixels.
std::int32_t GetListItemIndexAtCursor(QWidget* control);
