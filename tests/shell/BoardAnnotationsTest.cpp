// View > Move Numbers and View > Coordinates on the real window: off at first and kept in the
// profile; off, the board is drawn as without them; on, drawn on exact pixels.
#include "board_view/CQuorvelView.h"
#include "board_view/CoordinateRulers.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QSettings>

using testsupport::AppFixture;
using testsupport::PixelRgb;

namespace {

constexpr unsigned kBlack = 0x000000u;
constexpr unsigned kWhite = 0xFFFFFFu;

class BoardAnnotations : public AppFixture {
protected:
    const Actions& Commands() const { return Frame()->GetActions(); }
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    QImage Board() const { return testsupport::RenderWidget(*View()->viewport()); }
    void ClickCell(int line, int column) const {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          QPoint(8 + column * 20 + 10, 10 + line * 20 + 10));
        QCoreApplication::processEvents();
    }
    void Choose(QAction* item) const {
        item->trigger();
        QCoreApplication::processEvents();
    }
    static QVariant Profile(const char* key) {
        return QSettings("Local AppWizard-Generated Applications", "Quorvel")
            .value(QString("View Choices/") + key);
    }
};

// The device pixels of a rectangle given in the view's pixels.
QRect DevicePixels(const QImage& image, const QRect& rect) {
    const int scale = qRound(image.devicePixelRatio());
    return {rect.left() * scale, rect.top() * scale, rect.width() * scale, rect.height() * scale};
}

// The pixels of `colour` in the rectangle of the view's pixels.
int Count(const QImage& image, const QRect& rect, unsigned colour) {
    const QRect device = DevicePixels(image, rect);
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            count += PixelRgb(image, x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The inside of the cell, within its grid lines.
QRect Inside(int line, int column) {
    return {8 + column * 20 + 1, 10 + line * 20 + 1, 19, 19};
}

} // namespace

TEST_F(BoardAnnotations, AreOffAtFirstAndKeptInTheProfile) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Commands().viewMoveNumbers->isCheckable());
    EXPECT_FALSE(Commands().viewMoveNumbers->isChecked());
    EXPECT_FALSE(Commands().viewCoordinates->isChecked());
    Choose(Commands().viewMoveNumbers);
    Choose(Commands().viewCoordinates);
    EXPECT_EQ(Profile("MoveNumbers"), true);
    EXPECT_EQ(Profile("Coordinates"), true);
    app.reset();
    EXPECT_EQ(ReadData("quorvel.ini"), DefaultConfiguration());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Commands().viewMoveNumbers->isChecked());
    EXPECT_TRUE(Commands().viewCoordinates->isChecked());
    Choose(Commands().viewMoveNumbers);
    Choose(Commands().viewCoordinates);
    EXPECT_EQ(Profile("MoveNumbers"), false);
    EXPECT_EQ(Profile("Coordinates"), false);
}

TEST_F(BoardAnnotations, MoveNumbersAreDrawnInTheBottomRightOfTheStonesCellsOnly) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    testsupport::PressInDocument(Frame(), Qt::Key_F3);
    QCoreApplication::processEvents();
    ClickCell(3, 4);
    ClickCell(5, 10);
    const QImage off = Board();

    Choose(Commands().viewMoveNumbers);
    const QImage on = Board();
    ASSERT_EQ(on.size(), off.size());
    // In the grid's black, in the bottom right of each stone's cell and nowhere else.
    const QRect cells[] = {Inside(3, 4), Inside(5, 10)};
    for (const QRect& cell : cells) {
        const QRect corner(cell.center().x(), cell.center().y(),
                           cell.right() - cell.center().x() + 1,
                           cell.bottom() - cell.center().y() + 1);
        EXPECT_GE(Count(on, corner, kBlack), 4);
        EXPECT_EQ(Count(off, corner, kBlack), 0);
    }
    for (int y = 0; y < on.height(); ++y) {
        for (int x = 0; x < on.width(); ++x) {
            if (on.pixel(x, y) != off.pixel(x, y)) {
                const bool inACell = DevicePixels(on, cells[0]).contains(x, y) ||
                                     DevicePixels(on, cells[1]).contains(x, y);
                ASSERT_TRUE(inACell) << x << "," << y;
                EXPECT_EQ(PixelRgb(on, x, y), kBlack);
            }
        }
    }
    // The two numbers differ: "1" and "2".
    EXPECT_NE(Count(on, cells[0], kBlack), Count(on, cells[1], kBlack));

    Choose(Commands().viewMoveNumbers);
    EXPECT_EQ(Board(), off);
}

TEST_F(BoardAnnotations, CoordinatesMoveTheBoardByTheirMarginAndLabelItsColumnsAndLines) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    testsupport::PressInDocument(Frame(), Qt::Key_F3);
    QCoreApplication::processEvents();
    ClickCell(3, 4);
    const QImage off = Board();
    const QPoint boardAt = View()->viewport()->geometry().topLeft();

    Choose(Commands().viewCoordinates);
    EXPECT_EQ(View()->viewport()->geometry().topLeft(),
              boardAt + QPoint(CoordinateRulers::kLeft, CoordinateRulers::kTop));
    // The board's own pixels are as they were, a click lands on the same cell, and the
    // board moved as a whole.
    const QImage shifted = Board();
    EXPECT_EQ(shifted.copy(0, 0, shifted.width() - 64, shifted.height() - 64),
              off.copy(0, 0, shifted.width() - 64, shifted.height() - 64));
    ClickCell(6, 6);
    EXPECT_EQ(View()->GetDocument()->GetGame().Board().GetCell(6, 6),
              View()->GetDocument()->GetGame().GetPlayers().sides.symbol2);

    // The rulers: on the table's white, the labels in the grid's black over each column and
    // beside each line, and nothing between the labels of two columns far apart.
    QWidget* top = View()->Rulers()->Top();
    QWidget* left = View()->Rulers()->Left();
    ASSERT_TRUE(top->isVisible() && left->isVisible());
    EXPECT_EQ(top->height(), CoordinateRulers::kTop);
    EXPECT_EQ(left->width(), CoordinateRulers::kLeft);
    const QImage columns = testsupport::RenderWidget(*top);
    const QImage lines = testsupport::RenderWidget(*left);
    // The columns whose labels the window shows whole (fewer on a screen scaled twice).
    const auto shown = [&](int column) {
        return CoordinateRulers::kLeft + 8 + (column + 1) * 20 <= top->width();
    };
    for (int column : {0, 1, 12, 25, 26, 30}) {
        if (!shown(column)) {
            continue;
        }
        const QRect label(CoordinateRulers::kLeft + 8 + column * 20, 0, 20, CoordinateRulers::kTop);
        EXPECT_GE(Count(columns, label, kBlack), 4) << column;
        EXPECT_EQ(Count(columns, label, kBlack) + Count(columns, label, kWhite),
                  label.width() * label.height() *
                      qRound(columns.devicePixelRatio() * columns.devicePixelRatio()));
    }
    for (int line : {0, 9, 13}) {
        EXPECT_GE(Count(lines, QRect(0, 10 + line * 20 + 2, CoordinateRulers::kLeft, 16), kBlack),
                  4)
            << line;
    }
    // "AA" holds more ink than "A", "24" (the top line) more than "11".
    const auto columnInk = [&](int column) {
        return Count(columns, QRect(CoordinateRulers::kLeft + 8 + column * 20, 0, 20, 16), kBlack);
    };
    if (shown(26)) {
        EXPECT_GT(columnInk(26), columnInk(0));
    }
    EXPECT_GT(Count(lines, QRect(0, 12, 24, 16), kBlack),
              Count(lines, QRect(0, 10 + 13 * 20 + 2, 24, 16), kBlack));
    EXPECT_EQ(CoordinateRulers::ColumnLabel(0), "A");
    EXPECT_EQ(CoordinateRulers::ColumnLabel(26), "AA");

    Choose(Commands().viewCoordinates);
    EXPECT_FALSE(top->isVisible());
    EXPECT_EQ(View()->viewport()->geometry().topLeft(), boardAt);
}
