/*
 * Presents the board view to Qt's accessibility framework as a canvas whose children are the
 * cells, then a status and a notification. Qt asks the installed factory for the view's interface,
 * which makes its children on demand, registers them in Qt's cache and keeps only their ids. The
 * children read the document, cursor and news when they are asked, so they need no update as the
 * game goes on. Child indices run row by row and depend on the column count, so a change of
 * dimensions discards the cached cells. Events go out through SendBoardEvent, to the observer
 * first and then to Qt.
 */
#include "board_view/BoardAccessible.h"

#include "board_view/BoardCursor.h"
#include "board_view/BoardDrawing.h"
#include "board_view/BoardNews.h"
#include "board_view/BoardReading.h"
#include "board_view/CQuorvelView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <map>

namespace {

// The board's name for a screen reader.
QString TableName() {
    return QCoreApplication::translate("BoardAccessible", "Table");
}

// Yields the default extent when there is no view, no document or nothing to show, so that callers
// meet a single form of empty board. It is worked out anew on each call, which lets the interfaces
// notice a changed table without being told.
BoardExtent ExtentOfView(const CQuorvelView* view) {
    const CQuorvelDoc* document = view != nullptr ? view->GetDocument() : nullptr;
    const BoardExtent extent = document != nullptr ? ExtentOf(*document) : BoardExtent{};
    return extent.IsEmpty() ? BoardExtent{} : extent;
}

// A child of the board without children of its own, in the view's window.
class BoardLeafAccessible : public QAccessibleInterface {
public:
    explicit BoardLeafAccessible(CQuorvelView* view) : view(view) {}

    // The children are not QObjects, so Qt cannot find or drop them through one; they are reached
    // by id and deleted by the table's interface.
    QObject* object() const override { return nullptr; }
    // A widget inside a window usually has no native window of its own, so the handle is taken
    // from the top-level widget.
    QWindow* window() const override {
        return view != nullptr ? view->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt caches one interface per object, so this is the same table that made the child;
    // indexOfChild relies on that when it compares pointers.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Becomes null when the view is destroyed, hence the null tests before it is used.
    QPointer<CQuorvelView> view;
};

// One cell; it lives in Qt's accessibility cache, made when first asked for and deleted with
// the table's interface or when the table gets other dimensions.
class BoardCellAccessible : public BoardLeafAccessible, public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(CQuorvelView* view, int row, int column)
        : BoardLeafAccessible(view), row(row), column(column) {}

    // Negative rows and columns need no test, because cellAt turns them away before it makes a
    // cell. A true result also means that the view has a document, which text() relies on when it
    // dereferences it.
    bool isValid() const override {
        const BoardExtent extent = ExtentOfView(view);
        return view != nullptr && row < extent.lines && column < extent.columns;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        return CellName(row, column, ShownCode(*view->GetDocument(), row, column));
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const std::int32_t size = view->CellSize();
        // Starts in document coordinates; taking off the scroll position gives viewport
        // coordinates, which are then mapped to the screen. With cells of 20 pixels, row 7 and
        // column 11 start 220 pixels right of kBoardLeft and 140 below kBoardTop; scrolled down by
        // 100, the cell is 40 below it.
        const QPoint topLeft(kBoardLeft + column * size, kBoardTop + row * size);
        return {view->viewport()->mapToGlobal(topLeft - view->GetScrollPosition()),
                QSize(size, size)};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Cell() holds the cursor to the board as it is read, so the focus reported here agrees
        // with the table's focusChild().
        state.focused = view->hasFocus() && view->Cursor()->Cell() == TableCell{row, column};
        // In screen coordinates, like rect(). A cell that is partly in sight does not count as
        // offscreen.
        const QRect visible(view->viewport()->mapToGlobal(QPoint()), view->viewport()->size());
        state.offscreen = !visible.intersects(rect());
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast must come before the conversion to void*: with two base classes the table cell
        // part has an address of its own, and the caller casts the pointer straight back to that
        // type.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int row;
    int column;
};

// The board's status: the last stone placed away from the cursor.
class BoardStatusAccessible : public BoardLeafAccessible {
public:
    explicit BoardStatusAccessible(CQuorvelView* view) : BoardLeafAccessible(view) {}

    bool isValid() const override { return view != nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && view != nullptr ? view->News()->Status() : QString();
    }
    // Empty, since the status has no place of its own on the board.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

// The board's news (board_view/BoardNews.h), a notification shown anew with each: screen
// readers speak a notification as it shows, wherever the focus is.
class BoardNoticeAccessible : public BoardLeafAccessible {
public:
    explicit BoardNoticeAccessible(CQuorvelView* view) : BoardLeafAccessible(view) {}

    bool isValid() const override { return view != nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && view != nullptr ? view->News()->LatestNews()
                                                            : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// A canvas with the table interface, not a table: screen readers read every cell of a table's
// line when the cursor changes lines (Orca does so for any table outside a spreadsheet, and Qt
// has no spreadsheet role), where a player wants the cursor's cell alone.
class BoardTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTableAccessible(CQuorvelView* view)
        : QAccessibleWidget(view, QAccessible::Canvas, TableName()) {}

    // Cells, status and notice have no QObject whose end would remove them from Qt's cache, so
    // they are deleted here by id. An id of 0 means that the child was never asked for.
    ~BoardTableAccessible() override {
        ForgetCells();
        for (const QAccessible::Id id : {statusId, noticeId}) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return TableName();
        }
        if (kind == QAccessible::Description) {
            const BoardExtent extent = Extent();
            //: The size of the board for a screen reader.
            return QCoreApplication::translate("BoardAccessible", "%1 columns, %2 lines")
                .arg(extent.columns)
                .arg(extent.lines);
        }
        return QAccessibleWidget::text(kind);
    }

    // The two extra children are the status and the notice, which are there even while the board
    // is empty.
    int childCount() const override { return CellCount() + 2; }
    QAccessibleInterface* child(int index) const override {
        const BoardExtent extent = Extent();
        // On a board of 15 lines and 20 columns, children 0 to 299 are cells, 300 is the status
        // and 301 the notice. Index 151 gives row 151 / 20 = 7 and column 151 % 20 = 11.
        if (index < 0 || index > CellCount() + 1) {
            return nullptr;
        }
        // These two tests must come before the division: on an empty board the cell count is 0, so
        // indices 0 and 1 end here and a column count of 0 is never divided by.
        if (index == CellCount()) {
            return Status();
        }
        if (index == CellCount() + 1) {
            return Notice();
        }
        return cellAt(index / extent.columns, index % extent.columns);
    }
    // The inverse of child(). The status and the notice are looked up without being made, since
    // one that is not yet registered cannot be the child asked about.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (statusId != 0 && child == QAccessible::accessibleInterface(statusId)) {
            return CellCount();
        }
        if (noticeId != 0 && child == QAccessible::accessibleInterface(noticeId)) {
            return CellCount() + 1;
        }
        // The parent test keeps out a cell of another table, whose row and column would give a
        // plausible but wrong index.
        if (child->role() == QAccessible::Cell && child->parent() == this) {
            const auto* cell = static_cast<QAccessibleTableCellInterface*>(
                const_cast<QAccessibleInterface*>(child)->interface_cast(
                    QAccessible::TableCellInterface));
            if (cell != nullptr) {
                return cell->rowIndex() * Extent().columns + cell->columnIndex();
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const BoardExtent extent = Extent();
        if (extent.IsEmpty()) {
            return nullptr;
        }
        // The way of a cell's rect() in reverse: screen to viewport, then to document coordinates.
        // A point beyond the cells ends as null in cellAt's range test.
        const QPoint point =
            View()->viewport()->mapFromGlobal(QPoint(x, y)) + View()->GetScrollPosition();
        const TableCell cell = CQuorvelView::CellOfPoint(point, View()->CellSize());
        return cellAt(cell.line, cell.column);
    }
    QAccessibleInterface* focusChild() const override {
        if (!View()->hasFocus() || Extent().IsEmpty()) {
            return nullptr;
        }
        const TableCell cursor = View()->Cursor()->Cell();
        return cellAt(cursor.line, cursor.column);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Makes a cell at the first request and returns the cached one afterwards, so a client meets
    // the same interface for the same cell until the cells are forgotten.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const BoardExtent extent = Extent();
        if (row < 0 || column < 0 || row >= extent.lines || column >= extent.columns) {
            return nullptr;
        }
        // Both dimensions are compared, not the cell count: 10 lines of 20 and 20 lines of 10 both
        // have 200 cells, but index 25 is row 1, column 5 in the first and row 2, column 5 in the
        // second. The old interfaces are deleted here, so a cell pointer must not be kept across
        // such a change.
        if (extent.lines != cachedExtent.lines || extent.columns != cachedExtent.columns) {
            ForgetCells();
            cachedExtent = extent;
        }
        const int index = row * extent.columns + column;
        if (const auto found = cells.find(index); found != cells.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        auto* cell = new BoardCellAccessible(View(), row, column);
        // Registering hands the interface over to Qt's cache, which owns it from then on; only its
        // id is kept here.
        cells.emplace(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    // Nothing on the board can be selected: counts are zero, lists are empty and requests to
    // select are refused.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Rows and columns count from zero inside and from one for the listener, so column 11 is told
    // as "column 12".
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("BoardAccessible", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("BoardAccessible", "line %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Extent().columns; }
    int rowCount() const override { return Extent().lines; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

private:
    // The cast holds because BoardFactory makes this interface for board views only.
    CQuorvelView* View() const { return static_cast<CQuorvelView*>(widget()); }
    BoardExtent Extent() const { return ExtentOfView(View()); }
    int CellCount() const {
        const BoardExtent extent = Extent();
        return extent.lines * extent.columns;
    }
    // Made at the first request and then found again by its id, so the child keeps its identity
    // while its text changes.
    QAccessibleInterface* Status() const {
        if (statusId == 0) {
            statusId = QAccessible::registerAccessibleInterface(new BoardStatusAccessible(View()));
        }
        return QAccessible::accessibleInterface(statusId);
    }
    QAccessibleInterface* Notice() const {
        if (noticeId == 0) {
            noticeId = QAccessible::registerAccessibleInterface(new BoardNoticeAccessible(View()));
        }
        return QAccessible::accessibleInterface(noticeId);
    }
    // Const because cellAt calls it from a const query. The map is cleared along with the
    // interfaces, since its ids no longer lead to one.
    void ForgetCells() const {
        for (const auto& [index, id] : cells) {
            QAccessible::deleteAccessibleInterface(id);
        }
        cells.clear();
    }

    // From a cell's child index to its id in Qt's cache. Mutable, like the fields below, because
    // the const queries of the interface fill it.
    mutable std::map<int, QAccessible::Id> cells;
    // The dimensions that the indices in the map were computed with.
    mutable BoardExtent cachedExtent;
    mutable QAccessible::Id statusId = 0;
    mutable QAccessible::Id noticeId = 0;
};

// Qt offers each class name to its factories; null for other classes leaves them to Qt's own
// interfaces. The name test is also what makes the cast below valid.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(CQuorvelView::staticMetaObject.className())) {
        return nullptr;
    }
    return new BoardTableAccessible(static_cast<CQuorvelView*>(object));
}

// Made at first use, so it is ready even for a caller that runs during static initialisation.
BoardEventObserver& EventObserver() {
    static BoardEventObserver observer;
    return observer;
}

} // namespace

void SendBoardEvent(QAccessibleEvent& event) {
    // Calling an empty std::function throws, hence the test. The observer is served whether or not
    // assistive technology is active.
    if (EventObserver()) {
        EventObserver()(event);
    }
    // With no assistive technology listening, Qt would still build the board's interface
    // for every event of every click.
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
    }
}

void SetBoardEventObserver(BoardEventObserver observer) {
    EventObserver() = std::move(observer);
}

// Before any view exists, so that no view is ever seen as a plain widget.
[[maybe_unused]] static const bool installedAtStart = (InstallBoardAccessible(), true);

void InstallBoardAccessible() {
    // The initialiser of a local static runs once, so the call at program start and later explicit
    // calls install the factory a single time between them.
    static const bool installed = [] {
        QAccessible::installFactory(&BoardFactory);
        return true;
    }();
    (void)installed;
}
