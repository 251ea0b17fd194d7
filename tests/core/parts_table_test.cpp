/*
 * Checks the fixed table of the window's parts without making a window. The tests either walk
 * every row of partTable() or look one up at the position partRow returns, and compare kinds, tab
 * order, texts, drip order and containers with set values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "parts/part_table.h"

namespace velm {
namespace {

TEST(PartsTable, SixtySevenPartsOfFourKinds) {
    std::map<Kind, int> kinds;
    for (const auto& part : partTable()) ++kinds[part.kind];
    EXPECT_EQ(kinds[Kind::PictureBox], 43);
    EXPECT_EQ(kinds[Kind::TextBox], 11);
    EXPECT_EQ(kinds[Kind::CommandButton], 12);
    EXPECT_EQ(kinds[Kind::Label], 1);
}

TEST(PartsTable, EveryTabIndexFrom0To66BelongsToOnePart) {
    std::vector<int> tabs;
    for (const auto& part : partTable()) tabs.push_back(part.tab);
    std::sort(tabs.begin(), tabs.end());
    // After sorting, place i must hold i, so both a gap and a duplicate show: 0, 1, 1, 3 fails at
    // place 2.
    for (int i = 0; i < kPartCount; ++i) EXPECT_EQ(tabs[i], i);
}

TEST(PartsTable, LessonTextsKeepTheirLengthsAndEndWithCrLf) {
    const std::pair<const char*, std::size_t> texts[] = {
        {"Instructions1", 203}, {"Instructions2", 159}, {"Text4", 209}, {"Text5", 230},
        {"Text6", 224},         {"Text7", 184},         {"Text8", 149},
    };
    for (const auto& [name, length] : texts) {
        const std::string_view text = partTable()[partRow(name)].text;
        EXPECT_EQ(text.size(), length) << name;
        EXPECT_TRUE(text.ends_with("\r\n")) << name;
        EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1) << name;  // no bare line feed first
    }
    EXPECT_EQ(partTable()[partRow("Text3")].text, " Mechanisms how cams work");
    EXPECT_EQ(partTable()[partRow("Command5")].text, "      Restart     Demonstration");
    EXPECT_EQ(partTable()[partRow("valves")].text, "    Add non return            valves");
}

TEST(PartsTable, TheFourDripsAreOneIndexedPartStackedThreeToZero) {
    // A higher index must stand one row earlier, so the four rows run 3, 2, 1, 0 with nothing
    // between them.
    EXPECT_EQ(partRow("Picture21", 3) + 1, partRow("Picture21", 2));
    EXPECT_EQ(partRow("Picture21", 2) + 1, partRow("Picture21", 1));
    EXPECT_EQ(partRow("Picture21", 1) + 1, partRow("Picture21", 0));
    // An indexed name given without its index must throw, not return one of the four rows.
    EXPECT_THROW(partRow("Picture21"), std::out_of_range);
    EXPECT_THROW(partRow("Picture31"), std::out_of_range);
}

TEST(PartsTable, ContainersHoldTheirThreeParts) {
    for (const auto& part : partTable()) {
        if (part.name == "Text1") EXPECT_EQ(part.container, "Picture1");
        else if (part.name == "Picture18" || part.name == "Picture19") EXPECT_EQ(part.container, "Picture3");
        else EXPECT_TRUE(part.container.empty()) << part.name;
    }
}

}  // namespace
}  // namespace velm
