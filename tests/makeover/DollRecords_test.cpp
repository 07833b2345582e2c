// The five dolls' records: what a new game starts from, and that no screen can reach a sixth doll.
#include "makeover/DollRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tav::game {
namespace {

TEST(DollRecordsTest, ANewGameHasFiveBlankDollsNumberedOneToFive) {
    DollRecords records;
    for (int doll = 1; doll <= DollRecords::DOLLS; ++doll) {
        const DollRecord& r = records[doll];
        // The cast narrows the comparison to the frame numbers; piece lists and cheek opacities
        // belong to the fuller record and are checked on their own below.
        EXPECT_EQ(static_cast<const MakeUpFrames&>(r.makeUp), MakeUpFrames{});
        EXPECT_EQ(r.makeUp.eyeShadowFrame, 1);
        EXPECT_EQ(r.makeUp.eyebrowFrame, 1);
        EXPECT_TRUE(r.makeUp.lipPieces.empty());
        EXPECT_EQ(r.makeUp.cheek1Opacity, 0);
        EXPECT_FALSE(r.dress) << "the outfit has no value until the wardrobe stores one";
    }
    // Doll 3 has a neighbour on both sides, so a write into a shared or shifted slot would show up
    // at 2 or 4.
    records[3].dress = DressRecord{5, 7, 2, 9, 23, 11};
    records[3].makeUp.lipPieces.push_back({12.5, -3});
    EXPECT_FALSE(records[2].dress);
    EXPECT_FALSE(records[4].dress);
    EXPECT_EQ(records[3].dress->acc3Frame, 11);

    records = DollRecords{};
    EXPECT_FALSE(records[3].dress) << "a new game discards every record";
    EXPECT_TRUE(records[3].makeUp.lipPieces.empty());
}

TEST(DollRecordsTest, DollNumbersOutsideOneToFiveAreRefused) {
    DollRecords records;
    for (int doll : {0, 6, -1})
        EXPECT_THROW((void)records[doll], std::out_of_range) << doll;
}

TEST(DollRecordsTest, TheWardrobeStartsFromTheDefaultDressAndHairWithNoAccessories) {
    // The outer parentheses are needed: braces do not shield commas from the preprocessor, which
    // would otherwise split the record's values into extra macro arguments.
    EXPECT_EQ(DressRecord{}, (DressRecord{1, 1, 23, 23, 23, 23}));
}

} // namespace
} // namespace tav::game
