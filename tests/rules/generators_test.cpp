/*
 * Pins the order in which the generators hand out target squares, not just which squares they
 * reach. A case draws a board and names an origin; VisitsFrom runs the generator of the side
 * owning that square and records the targets as they arrive, and the test compares the two lists
 * place by place. The expected lists therefore fix details such as a rook running along the files
 * before the rows, or a pawn stepping before it captures. A separate test fixes the order of
 * ScanBoard and its early stop.
 */
#include "rules/generators.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/diagram.h"

namespace darv {
namespace {

using ::testing::ElementsAreArray;

using Target = std::pair<int, int>;  // (file, row)

// The piece on the origin decides which side's generator runs. Anything that is not the person's
// goes to the computer's generator, an empty square too, so a case must name an occupied square.
// File comes before row here, while SquareAt takes the row first; two ints swapped by mistake
// would still compile.
std::vector<Target> VisitsFrom(const Board& board, int file, int row) {
    std::vector<Target> visits;
    auto record = [&](SquareIndex target) { visits.emplace_back(FileOf(target), RowOf(target)); };
    const SquareIndex origin = SquareAt(row, file);
    if (IsHumanPiece(board[origin])) {
        GenerateHumanPieceMoves(board, origin, record);
    } else {
        GenerateComputerPieceMoves(board, origin, record);
    }
    return visits;
}

// The targets in expected are (file, row) pairs in visiting order, and an empty list means that
// the piece has no move at all, as for a blocked pawn with nothing to capture.
struct OrderCase {
    std::string name;
    const char* diagram;
    int file;
    int row;
    std::vector<Target> expected;

    // GoogleTest finds this friend by argument-dependent lookup and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class VisitingOrder : public ::testing::TestWithParam<OrderCase> {};

// ElementsAreArray compares length and order: for the knight in the corner, (2,3) before (3,2)
// would fail although the set of squares is the same.
TEST_P(VisitingOrder, IsAsFixed) {
    const OrderCase& c = GetParam();
    EXPECT_THAT(VisitsFrom(testing::BoardFromDiagram(c.diagram), c.file, c.row),
                ElementsAreArray(c.expected));
}

// clang-format off
const OrderCase kOrderCases[] = {
    {"RookFilesFirstThenRows",
     "........" "........" "........" "........" "........" "........" "........" "R.......",
     1, 1, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
            {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}},
    {"RookCaptureEndsOnTheVictimOwnPieceOneShort",
     "........" "........" "........" "........" "P......." "........" "........" "R..n....",
     1, 1, {{2, 1}, {3, 1}, {4, 1}, {1, 2}, {1, 3}}},
    {"RookFilesDownBeforeRowsUp",
     "........" "........" "........" "........" "........" "........" "........" "...R....",
     4, 1, {{5, 1}, {6, 1}, {7, 1}, {8, 1}, {3, 1}, {2, 1}, {1, 1},
            {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}},
    {"KnightInTheCorner",
     "........" "........" "........" "........" "........" "........" "........" "N.......",
     1, 1, {{3, 2}, {2, 3}}},
    {"KnightInTheMiddleAllEightInOrder",
     "........" "........" "........" "...n...." "........" "........" "........" "........",
     4, 5, {{6, 6}, {6, 4}, {2, 4}, {2, 6}, {3, 7}, {3, 3}, {5, 3}, {5, 7}}},
    {"BishopFourDiagonals",
     "........" "........" "........" "........" "...B...." "........" "........" "........",
     4, 4, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {3, 3}, {2, 2}, {1, 1},
            {3, 5}, {2, 6}, {1, 7}, {5, 3}, {6, 2}, {7, 1}}},
    {"QueenDiagonalsThenLines",
     "........" "........" "........" "........" "........" "..P....." "P......." "Q.......",
     1, 1, {{2, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}},
    {"KingFilesOuterRowsInnerFrameSkipped",
     "........" "........" "........" "........" "........" "........" "p......." "K.......",
     1, 1, {{1, 2}, {2, 1}, {2, 2}}},
    {"KingAllEight",
     "........" "........" "........" "...k...." "........" "........" "........" "........",
     4, 5, {{3, 4}, {3, 5}, {3, 6}, {4, 4}, {4, 6}, {5, 4}, {5, 5}, {5, 6}}},
    {"HumanPawnDoubleStepThenCapturesRightFirst",
     "........" "........" "........" "........" "........" "n.n....." ".P......" "........",
     2, 2, {{2, 3}, {2, 4}, {3, 3}, {1, 3}}},
    {"HumanPawnBlockedHasNoStepEvenWithRowFourFree",
     "........" "........" "........" "........" "........" ".n......" ".P......" "........",
     2, 2, {}},
    {"HumanPawnTwoAheadBlocked",
     "........" "........" "........" "........" ".N......" "........" ".P......" "........",
     2, 2, {{2, 3}}},
    {"HumanPawnPastRowTwoStepsOnce",
     "........" "........" "........" "........" "........" ".P......" "........" "........",
     2, 3, {{2, 4}}},
    {"HumanPawnDoesNotCaptureOwnPiece",
     "........" "........" "........" "........" "P.P....." ".P......" "........" "........",
     2, 3, {{2, 4}}},
    {"ComputerPawnDoubleStepThenCapturesLeftFirst",
     "........" ".p......" "N.N....." "........" "........" "........" "........" "........",
     2, 7, {{2, 6}, {2, 5}, {1, 6}, {3, 6}}},
    {"ComputerPawnBlockedHasNoStepEvenWithRowFiveFree",
     "........" ".p......" ".N......" "........" "........" "........" "........" "........",
     2, 7, {}},
    {"ComputerPawnPastRowSevenStepsOnce",
     "........" "........" ".p......" "........" "........" "........" "........" "........",
     2, 6, {{2, 5}}},
    {"ComputerPawnToRowOne",
     "........" "........" "........" "........" "........" "........" ".p......" "R.R.....",
     2, 2, {{2, 1}, {1, 1}, {3, 1}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Generators, VisitingOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& param) { return param.param.name; });

TEST(Generators, ScanBoardRunsFilesOuterRowsInner) {
    std::vector<SquareIndex> order;
    ScanBoard([&](SquareIndex square) {
        order.push_back(square);
        // Returning true ends the scan, here on the tenth square. Eight rows of file 1 and two of
        // file 2 are enough to show which loop is the outer one.
        return order.size() == 10;
    });
    // A fatal check, because the lines below index the vector; the size also shows that the scan
    // really stopped at ten.
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(order[0], SquareAt(1, 1));
    EXPECT_EQ(order[7], SquareAt(8, 1));
    EXPECT_EQ(order[8], SquareAt(1, 2));
}

}  // namespace
}  // namespace darv
