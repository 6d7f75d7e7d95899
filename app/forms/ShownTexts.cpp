/*
 * Collects the texts that the shown windows hold and the screen places of their named controls,
 * and can write both to a file at a fixed interval. ShownTextsOf reads one window through a
 * TextSink, which labels each text with the window's class and the control's name. The recorder
 * repeats this for every visible top-level window; it rebuilds the window and place lines each
 * time but gathers the texts in a set that only grows.
 */
#include "forms/ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

constexpr int kRecordIntervalMs = 200;
// Rows of a list or table read at most: the texts repeat after a few.
constexpr int kRowsRead = 100;

// Holds references to the window and the output vector, so both must outlive the sink.
class TextSink {
 public:
  TextSink(const QWidget& window, std::vector<ShownText>& out) : window_(window), out_(out) {}
  void Add(const QWidget& w, const QString& text) {
    // Texts of blanks alone are dropped; others are stored untrimmed.
    if (text.trimmed().isEmpty()) return;
    out_.push_back({std::string(window_.metaObject()->className()) + "/" + w.objectName().toStdString(),
                    text.toStdString()});
  }
  void AddActions(const QWidget& w, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
      if (!a->isVisible() || a->isSeparator()) continue;
      // The shortcut after the tab names keys as their caps show them.
      Add(w, a->text().section('\t', 0, 0));
      // Submenus are read without being open. Those under a hidden action are left out, since the
      // check above skips the action first.
      if (a->menu()) AddActions(w, a->menu()->actions());
    }
  }
  void AddModel(const QWidget& w, const QAbstractItemModel* model, bool rowHeaders, bool columnHeaders) {
    if (!model) return;
    // The limit counts rows, not texts: 5 columns of 1000 rows still give up to 500 cells, each
    // with its tooltip. Only top-level rows are read, because the indexes are made without a
    // parent.
    const int rows = std::min(model->rowCount(), kRowsRead);
    for (int c = 0; c < model->columnCount(); ++c) {
      if (columnHeaders) Add(w, model->headerData(c, Qt::Horizontal).toString());
      for (int r = 0; r < rows; ++r) {
        Add(w, model->data(model->index(r, c)).toString());
        Add(w, model->data(model->index(r, c), Qt::ToolTipRole).toString());
      }
    }
    for (int r = 0; rowHeaders && r < rows; ++r) Add(w, model->headerData(r, Qt::Vertical).toString());
  }

 private:
  const QWidget& window_;
  std::vector<ShownText>& out_;
};

// The texts of the context menu Qt makes for a line edit.
void AddContextMenu(TextSink& sink, const QLineEdit& edit) {
  // The menu belongs to the caller, so the unique_ptr deletes it after reading. The const_cast is
  // needed because the Qt call that builds it is not const.
  std::unique_ptr<QMenu> menu(const_cast<QLineEdit&>(edit).createStandardContextMenu());
  if (menu) sink.AddActions(edit, menu->actions());
}

// The checks are separate ifs, not a chain, because one widget can give several texts: a button
// gives its tooltip and its caption, and a top-level window its title as well.
void AddWidget(TextSink& sink, const QWidget& w) {
  if (w.isWindow()) sink.Add(w, w.windowTitle());
  sink.Add(w, w.toolTip());
  if (auto* label = qobject_cast<const QLabel*>(&w)) sink.Add(w, label->text());
  if (auto* button = qobject_cast<const QAbstractButton*>(&w)) sink.Add(w, button->text());
  if (auto* edit = qobject_cast<const QLineEdit*>(&w)) {
    sink.Add(w, edit->text());
    sink.Add(w, edit->placeholderText());
    AddContextMenu(sink, *edit);
  }
  if (qobject_cast<const QAbstractSpinBox*>(&w)) {
    // These two entries are added by the spin box when it builds its context menu, so no property
    // holds them. tr() in Qt's own class context gives them in the installed translation.
    sink.Add(w, QAbstractSpinBox::tr("&Step up"));
    sink.Add(w, QAbstractSpinBox::tr("Step &down"));
  }
  // All entries are read, not just the current one, even while the drop-down is closed.
  if (auto* combo = qobject_cast<const QComboBox*>(&w))
    for (int i = 0; i < combo->count(); ++i) sink.Add(w, combo->itemText(i));
  if (auto* group = qobject_cast<const QGroupBox*>(&w)) sink.Add(w, group->title());
  if (auto* tabs = qobject_cast<const QTabBar*>(&w))
    for (int i = 0; i < tabs->count(); ++i) sink.Add(w, tabs->tabText(i));
  if (auto* text = qobject_cast<const QTextEdit*>(&w)) sink.Add(w, text->toPlainText());
  if (auto* text = qobject_cast<const QPlainTextEdit*>(&w)) sink.Add(w, text->toPlainText());
  if (qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QMenu*>(&w)) sink.AddActions(w, w.actions());
  // A header is read with its view, whose headers it shows.
  auto* view = qobject_cast<const QAbstractItemView*>(&w);
  if (view && !qobject_cast<const QHeaderView*>(&w)) {
    // Header labels count only when a header of that direction is visible, so a list with a hidden
    // header adds none of its column names.
    auto shows = [&](Qt::Orientation o) {
      for (const QHeaderView* h : view->findChildren<QHeaderView*>())
        if (h->orientation() == o && h->isVisible()) return true;
      return false;
    };
    sink.AddModel(w, view->model(), shows(Qt::Vertical), shows(Qt::Horizontal));
  }
}

// A place is named by its window's class and the control's object name
// ("frmTerminal/dtDateEnd"); a list's rows by the list's name and the row
// ("frmUserSelectDialog/lvUserList#0").
QString Place(const QWidget& window, const QString& name, const QRect& global) {
  return QStringLiteral("place\t%1/%2\t%3\t%4\t%5\t%6\n")
      .arg(QString::fromLatin1(window.metaObject()->className()), name)
      .arg(global.x())
      .arg(global.y())
      .arg(global.width())
      .arg(global.height());
}

// Where the window's shown named controls, menu entries and list rows are.
QString PlacesOf(const QWidget& window) {
  QString out;
  // Menu bars and menus each have their own actionGeometry, so the caller passes it in. The
  // rectangles are relative to the widget and are mapped to the screen here.
  auto actionPlaces = [&](const QWidget& w, auto geometry) {
    for (QAction* a : w.actions())
      if (a->isVisible() && !a->objectName().isEmpty()) {
        const QRect r = geometry(a);
        // An action without a rectangle has no place on the screen to report.
        if (!r.isEmpty()) out += Place(window, a->objectName(), QRect(w.mapToGlobal(r.topLeft()), r.size()));
      }
  };
  // The window itself comes first, then its descendants, except those inside another window such
  // as an owned dialog.
  QList<const QWidget*> widgets{&window};
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (w->window() == &window) widgets.push_back(w);
  for (const QWidget* w : widgets) {
    if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    out += Place(window, w->objectName(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    if (auto* bar = qobject_cast<const QMenuBar*>(w)) actionPlaces(*bar, [&](QAction* a) { return bar->actionGeometry(a); });
    if (auto* menu = qobject_cast<const QMenu*>(w)) actionPlaces(*menu, [&](QAction* a) { return menu->actionGeometry(a); });
    auto* view = qobject_cast<const QAbstractItemView*>(w);
    if (!view || !view->model() || qobject_cast<const QHeaderView*>(w)) continue;
    for (int r = 0; r < std::min(view->model()->rowCount(), kRowsRead); ++r) {
      // visualRect answers in viewport coordinates, so the row is mapped through the viewport and
      // not the view. The rectangle is that of the cell in column 0, not of the whole row.
      const QRect row = view->visualRect(view->model()->index(r, 0));
      if (!row.isEmpty())
        out += Place(window, w->objectName() + "#" + QString::number(r),
                     QRect(view->viewport()->mapToGlobal(row.topLeft()), row.size()));
    }
  }
  return out;
}

}  // namespace

std::vector<ShownText> ShownTextsOf(const QWidget& window) {
  std::vector<ShownText> texts;
  TextSink sink(window, texts);
  // The window itself is read whether or not it is visible; the check below applies to its
  // descendants only.
  AddWidget(sink, window);
  // A dialog owned by the window is read as a window of its own.
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (w->isVisible() && w->window() == &window) AddWidget(sink, *w);
  return texts;
}

namespace {

class ShownTextsRecord : public QObject {
 public:
  // The first write comes one interval after the event loop starts running, not at construction.
  // The timer is a member, so it stops when the record is destroyed.
  ShownTextsRecord(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {
    timer_.setInterval(kRecordIntervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Write(); });
    timer_.start();
  }

 private:
  // The windows shown now with the places of their controls, and every text
  // shown since the start.
  void Write() {
    QString windows;
    // Owned dialogs and open popup menus are top-level widgets too, so each gets its own window
    // line here although its owner's reading leaves it out.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      const QRect place(top->mapToGlobal(QPoint(0, 0)), top->size());
      windows += QStringLiteral("window\t%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                     .arg(top->winId())
                     .arg(QString::fromLatin1(top->metaObject()->className()))
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(top->windowTitle());
      windows += PlacesOf(*top);
      for (const ShownText& t : ShownTextsOf(*top)) {
        QString text = QString::fromStdString(t.text);
        // Tabs separate the fields and line ends the records, so a two-line label "Data" and
        // "transfer" is written as "Data transfer".
        text.replace('\n', ' ').replace('\r', ' ').replace('\t', ' ');
        // The set drops repeats between rounds, keeps texts of windows since closed and writes
        // them in sorted order.
        seen_.insert(QStringLiteral("text\t%1\t%2\n").arg(QString::fromStdString(t.where), text));
      }
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader does not
    // meet a half-written record.
    QSaveFile file(path_);
    // A failed open skips only this round; the texts stay in seen_ and the next tick tries again.
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(windows.toUtf8());
    for (const QString& line : seen_) file.write(line.toUtf8());
    file.commit();
  }

  QString path_;
  QTimer timer_;
  std::set<QString> seen_;
};

}  // namespace

// Needs the QApplication to exist already, as the record becomes its child. An unset or empty
// variable leaves recording off and answers false.
bool StartShownTextsRecord() {
  const char* path = std::getenv("VANTREL_SHOWN_TEXTS");
  if (!path || !*path) return false;
  // No pointer is kept because the application object owns the record and deletes it at its own
  // end.
  new ShownTextsRecord(QString::fromLocal8Bit(path), qApp);
  return true;
}
