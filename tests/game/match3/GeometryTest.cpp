/*
 * Checks the arithmetic of the board's coordinate, area, rectangle and grid types, with x growing
 * to the right and y upwards. The tests compare plain values and need no tables or board, so their
 * order does not matter. Upper bounds are exclusive in the box, area, rectangle and grid checks.
 */
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QMapArea.h"
#include "game/match3/model/QMapUtil.h"
#include "game/match3/model/QRectInt.h"

#include <gtest/gtest.h>

namespace {

TEST(Match3ModelGeometry, DirectionStepsMoveOnlyByTheirTable) {
    struct Case {
        QDirection dir;
        QCoordinate expected;
    };
    const QCoordinate from{3, 4};
    const Case cases[] = {
        {QDirection::LEFT, {2, 4}},         {QDirection::RIGHT, {4, 4}},       {QDirection::TOP, {3, 5}},
        {QDirection::BOTTOM, {3, 3}},       {QDirection::LEFT_TOP, {2, 5}},    {QDirection::RIGHT_TOP, {4, 5}},
        {QDirection::LEFT_BOTTOM, {2, 3}},  {QDirection::RIGHT_BOTTOM, {4, 3}}, {QDirection::NONE, {3, 4}},
        {static_cast<QDirection>(3), {3, 4}}, {static_cast<QDirection>(48), {3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(from + c.dir, c.expected) << static_cast<int>(c.dir);
}

TEST(Match3ModelGeometry, ConnectionDirectionAndDistance) {
    QCoordinate co{2, 2};
    EXPECT_TRUE(co.IsConnect({2, 3}));
    EXPECT_TRUE(co.IsConnect({1, 2}));
    EXPECT_FALSE(co.IsConnect({3, 3}));
    EXPECT_FALSE(co.IsConnect(co));

    EXPECT_EQ(QCoordinate::MakeDirection(co, co), QDirection::NONE);
    // The signs of the two differences decide: (2,2) to (0,9) is -2 and +7, so left and up, though
    // it is no true diagonal.
    EXPECT_EQ(QCoordinate::MakeDirection(co, {0, 9}), QDirection::LEFT_TOP);
    EXPECT_EQ(QCoordinate::MakeDirection({0, 0}, {5, 3}), QDirection::RIGHT_TOP);
    EXPECT_FLOAT_EQ(QCoordinate::Distance({0, 0}, {3, 4}), 5.0f);

    EXPECT_EQ(QCoordinate(0, 0).ToMapPosition(), glm::vec2(64, 64));
    // Cells are 128 units apart and the position is the cell's centre: 8 * 128 + 64 = 1088 and 10
    // * 128 + 64 = 1344.
    EXPECT_EQ(QCoordinate(8, 10).ToMapPosition(), glm::vec2(1088, 1344));
    EXPECT_EQ(QCoordinate(3, -1).ToString(), "<3,-1>");
}

TEST(Match3ModelGeometry, HashCollidesButEqualityDecides) {
    // Both hashes fit x * 1024 + y, so a y of 1024 or more can collide with another column.
    EXPECT_EQ(QCoordinate(1, 2).GetHashCode(), 1026);
    EXPECT_EQ(QCoordinate(0, 1026).GetHashCode(), 1026);
    EXPECT_NE(QCoordinate(0, 1026), QCoordinate(1, 2));
    EXPECT_TRUE(QCoordinate(8, 10).IsInBox(9, 11));
    EXPECT_FALSE(QCoordinate(9, 0).IsInBox(9, 11));
    EXPECT_FALSE(QCoordinate::invalid.IsInBox(9, 11));
}

TEST(Match3ModelGeometry, AreaAndRectangleBounds) {
    QMapArea area(1, 2, 3, 4);
    EXPECT_TRUE(area.Contains({1, 2}));
    EXPECT_TRUE(area.Contains({3, 5}));
    EXPECT_FALSE(area.Contains({4, 5}));
    EXPECT_FALSE(area.Contains({3, 6}));
    EXPECT_EQ(area.width(), 3);
    EXPECT_EQ(area.height(), 4);

    QMapArea combined = QMapArea::Combine(area, QMapArea(0, 5, 2, 2));
    // The union takes the smaller left-bottom and the larger exclusive right-top: (4,6) and (2,7)
    // give (4,7).
    EXPECT_EQ(combined.leftBottom, QCoordinate(0, 2));
    EXPECT_EQ(combined.rightTop, QCoordinate(4, 7));

    QRectInt rect(2, 3, 4, 5);
    EXPECT_EQ(rect.xMax(), 6);
    EXPECT_EQ(rect.yMax(), 8);
}

TEST(Match3ModelGeometry, GridAnswersItsInitialValueOutside) {
    QMapUtil<int> grid(9, 11, -1);
    EXPECT_EQ(grid.Get(9, 0), -1);
    EXPECT_EQ(grid.Get(-1, 5), -1);
    grid.Clear(0);
    EXPECT_EQ(grid.Get(4, 4), 0);
    // Clear refills the cells but leaves the answer for outside coordinates at the constructor's
    // -1.
    EXPECT_EQ(grid.Get(9, 0), -1);
    grid.Set(20, 20, 5);
    grid.Set(8, 10, 7);
    EXPECT_EQ(grid.Get(8, 10), 7);
    EXPECT_EQ(grid.Get(20, 20), -1);
}

}  // namespace
