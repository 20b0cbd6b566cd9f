// Grouping and filtering words by syllables, counted by the gutter's table (the rule alone would
// count "every" 3 and "created" 1).
#include "SyllableGroups.h"
#include "DIAnsiStringHash.h"
#include "SyllableTable.h"

#include <gtest/gtest.h>

namespace {

// Renders each group as its heading, a colon and its comma-joined words, with groups separated by
// " | ". One string then compares order and membership at once.
QString Shown(const std::vector<TSyllableGroups::TGroup> &groups)
{
    QStringList parts;
    for (const TSyllableGroups::TGroup &group : groups)
        parts << TSyllableGroups::Heading(group.syllables) + QStringLiteral(": ") +
                     group.words.join(QLatin1Char(','));
    return parts.join(QStringLiteral(" | "));
}

} // namespace

TEST(SyllableGroupsTest, GroupsAndFiltersByTheTablesCounts)
{
    TDIWordListWriter writer;
    // Table entries override the counting rule: "every", with two patterns, is expected among two
    // syllables and "created" among three. Words not in the table, "new york" and "hmm" included,
    // are counted by the rule.
    writer.Add("every", "10#100");
    writer.Add("created", "010");
    writer.Add("television", "1010");
    TDIAnsiStringHash words;
    words.LoadFromBytes(writer.Bytes());
    const TSyllableTable table(&words);
    const TSyllableGroups groups(table);

    const QStringList input = {"night", "every", "created", "light",     "television", "new york",
                               "hmm",   "kite",  "ever",    "unhappily", "delight"};
    // Groups come in rising count with words in input order, and Filter keeps input order while
    // dropping the other counts.
    const struct
    {
        int filter;
        const char *grouped;
        const char *filtered;
    } cases[] = {
        {0,
         "1 syllable: night,light,hmm,kite | 2 syllables: every,new york,ever,delight | "
         "3 syllables: created | 4 syllables: television,unhappily",
         "night,every,created,light,television,new york,hmm,kite,ever,unhappily,delight"},
        {1, "1 syllable: night,light,hmm,kite", "night,light,hmm,kite"},
        {2, "2 syllables: every,new york,ever,delight", "every,new york,ever,delight"},
        {3, "3 syllables: created", "created"},
        {4, "4 syllables: television,unhappily", "television,unhappily"},
        {9, nullptr, nullptr}, // a damaged setting: any count, as 0
        {-1, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        // A null field reuses case 0, so filters 9 and -1 must behave exactly like no filter.
        const char *grouped = c.grouped ? c.grouped : cases[0].grouped;
        const char *filtered = c.filtered ? c.filtered : cases[0].filtered;
        EXPECT_EQ(Shown(groups.Group(input, c.filter)), QString::fromUtf8(grouped)) << c.filter;
        EXPECT_EQ(groups.Filter(input, c.filter).join(QLatin1Char(',')),
                  QString::fromUtf8(filtered))
            << c.filter;
    }
    // No input, or no word of the asked count, gives no groups at all rather than an empty
    // heading.
    EXPECT_TRUE(groups.Group({}, 0).empty());
    EXPECT_TRUE(groups.Group({QStringLiteral("night")}, 2).empty());
    // Headings use the singular "syllable" only for a count of one.
    EXPECT_EQ(TSyllableGroups::Heading(5), QStringLiteral("5 syllables"));
}
