/*
 * Checks how typed words are folded for lookup and how TRhymeLookup reads rhyme data. The List
 * helper writes key/value pairs into a TDIAnsiStringHash. The rhyme test then builds two lookups
 * over the same list: one with a lines list and its flag false, and one with no lines list and its
 * flag true, and compares what each returns.
 */
#include "RhymeLookup.h"
#include "DictionaryList.h"
#include "LookupText.h"

#include <gtest/gtest.h>

#include <string>

// Folding lowers case and strips accents, turns curly apostrophes into straight ones, and trims
// outer blanks, quotes and brackets. It keeps inner apostrophes and "(1)", spells "ß" as "ss" and
// leaves Cyrillic as it is.
TEST(FoldLookupText, AccentsApostrophesBlanksAndQuotes)
{
    const struct
    {
        const char *typed, *folded;
    } cases[] = {
        {"café", "cafe"},       {"naïve", "naive"},     {"résumé", "resume"}, {"École", "ecole"},
        {"don’t", "don't"},     {"‘tis", "'tis"},       {" love ", "love"},   {"beard\"", "beard"},
        {"“night”", "night"},   {"'love'", "love"},     {"goin'", "goin'"},   {"'tis", "'tis"},
        {"read(1)", "read(1)"}, {"straße", "strasse"},  {"любовь", "любовь"}, // not Latin: kept
        {"\"\"", ""},           {"[Chorus]", "Chorus"}, {"[verse", "verse"},  {"{sic}", "sic"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FoldLookupText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.folded))
            << c.typed;
}

TEST(LookupWordOf, CutsTheSuffixThenFolds)
{
    // FoldLookupText keeps "read(1)", but LookupWordOf first cuts a trailing bracketed part, with
    // or without a blank before it, and then folds the rest.
    EXPECT_EQ(TDictionaryList::LookupWordOf(QStringLiteral("bass (fish)")), "bass");
    EXPECT_EQ(TDictionaryList::LookupWordOf(QString::fromUtf8("café(1)")), "cafe");
    EXPECT_EQ(TDictionaryList::LookupWordOf(QString::fromUtf8(" don’t ")), "don't");
}

namespace {

// Builds the hash from its written bytes, so each test gets list data of the real stored kind
// without a file.
TDIAnsiStringHash List(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    TDIWordListWriter writer;
    for (const auto &[key, value] : entries)
        writer.Add(key, value);
    TDIAnsiStringHash list;
    list.LoadFromBytes(writer.Bytes(), TDIAnsiStringHash::AllChecks, 0);
    return list;
}

} // namespace

TEST(RhymeLookup, OwnGroupFirstThenLaterStressGroupsEachItemOnce)
{
    // Group keys map to '#'-separated items, and keys ending in "[S]", "[O]" and "[P]" hold later
    // stress groups, extra items and phrases. For "midnight", its own group "ID NIGHT" comes
    // first, then "IGHT" from "ID NIGHT[S]", and "midnight" is not repeated from "IGHT".
    const TDIAnsiStringHash rhymes = List({{"midnight", "ID NIGHT"},
                                           {"night", "IGHT"},
                                           {"ID NIGHT", "midnight"},
                                           {"ID NIGHT[S]", "IGHT"},
                                           {"IGHT", "bite#night#midnight"},
                                           {"IGHT[O]", "bite#night#midnight#marked"},
                                           {"IGHT[P]", "good night"},
                                           {"ID NIGHT[P]", "at midnight"}});
    // The empty value under "ID NIGHT" adds nothing, so Lines gives only the line stored under
    // "IGHT".
    const TDIAnsiStringHash lines = List({{"IGHT", "1@The night is dark"}, {"ID NIGHT", ""}});
    const TRhymeLookup clean(rhymes, &lines, false);
    const std::string group = clean.GroupOf("midnight");
    EXPECT_EQ(clean.Groups(group), (std::vector<std::string>{"ID NIGHT", "IGHT"}));
    EXPECT_EQ(clean.Rhymes(group), "midnight#bite#night");
    EXPECT_EQ(clean.Phrases(group), "at midnight#good night");
    EXPECT_EQ(clean.Lines(group), "1@The night is dark");
    EXPECT_EQ(clean.Rhymes(clean.GroupOf("night")), "bite#night#midnight");

    const TRhymeLookup whole(rhymes, nullptr, true);
    // "marked" appears only in the "IGHT[O]" entry, so only the lookup built with true offers it.
    EXPECT_EQ(whole.Rhymes(group), "midnight#bite#night#marked");
    EXPECT_EQ(whole.Lines(group), "");
    // "nights" has no entry of its own, so the group comes from the second argument.
    EXPECT_EQ(whole.GroupOf("nights", "night"), "IGHT"); // the fallback, a stem
    EXPECT_EQ(whole.Rhymes(whole.GroupOf("nowhere")), "");
}
