/*
 * Checks TNearRhymeBuilder. It reads word levels from text or from a folder of word lists, where a
 * lower level means a commoner word. It turns rhyme-dictionary entries into near-rhyme entries:
 * each sound key lists word@level, commonest first, with unlisted words at 99. "@n" entries list
 * the keys that have n vowels. SoundAlikeEntries adds "<" entries by a word's first consonant, ">"
 * entries by its first vowel and "=" entries giving each word's first sounds.
 */
#include "NearRhymeBuilder.h"

#include "CmuDictionary.h"
#include "SoundAlikeEntries.h"

#include "TempDir.h"

#include <gtest/gtest.h>

TEST(NearRhymeBuilder, GroupsCommonestFirstAndIndexedByVowels)
{
    TNearRhymeBuilder builder;
    // Each trimmed line is a word given level 35.
    builder.AddLevels("love\nenough\nstuff\n", 35);
    builder.AddLevels("love\r\n  dove \n", 10); // the smaller level wins; lines trimmed
    const TNearRhymeBuilder::TEntries rdict = {
        {"love", "AH V"},
        {"AH V", "above#dove#love"},
        {"AH V[P]", "labor of love"},
        {"AH F", "enough#stuff#bluff"},
        {"EH V ER", "ever#never"},
        {"ZZ", "oddity"}, // no vowel: nothing to align
    };
    // Keys without vowels (ZZ) and phrase keys ([P]) are dropped. AH F and AH V have one vowel
    // each, and EH V ER has two, hence @1 and @2. bluff, above, ever and never are unlisted, so
    // they get 99.
    const TNearRhymeBuilder::TEntries expected = {
        {"@1", "AH F#AH V"},
        {"@2", "EH V ER"},
        {"AH F", "enough@35#stuff@35#bluff@99"},
        {"AH V", "dove@10#love@10#above@99"},
        {"EH V ER", "ever@99#never@99"},
    };
    EXPECT_EQ(builder.Entries(rdict), expected);
}

TEST(NearRhymeBuilder, LevelsFromTheWordListFolder)
{
    TempDir dir;
    // A file name gives its list and level. English and American word lists count, while proper
    // names and files with an extra extension do not. A missing folder throws.
    dir.write("english-words.10", "time\n");
    dir.write("english-words.50", "time\nthyme\n");
    dir.write("american-words.35", "color\n");
    dir.write("english-proper-names.10", "thyme\n"); // names do not count
    dir.write("english-words.70.txt", "color\n");    // nor other files
    TNearRhymeBuilder builder;
    builder.LoadLevels(dir.path().toStdString());
    struct TCase
    {
        const char *word;
        int level;
    };
    for (const TCase &c : {TCase{"time", 10}, TCase{"thyme", 50}, TCase{"color", 35},
                           TCase{"colour", TNearRhymeBuilder::kUnlisted}})
        EXPECT_EQ(builder.LevelOf(c.word), c.level) << c.word;
    EXPECT_THROW(builder.LoadLevels(dir.file("no-such-folder").toStdString()), std::runtime_error);
}

TEST(NearRhymeBuilder, SoundAlikeEntriesBySoundNotSpelling)
{
    TCmuDictionary cmu;
    cmu.Parse("\"phone\": \"F OW1 N\",\n\"fan\": \"F AE1 N\",\n\"fine\": \"F AY1 N\",\n"
              "\"either\": \"IY1 DH ER0\",\n\"either(2)\": \"AY1 DH ER0\",\n"
              "\"fable\": \"F EY1 B AH0 L\",\n\"well\": \"W EH1 L\",\n\"cat\": \"K AE1 "
              "T\",\n\"knight\": \"N AY1 T\",\n");
    TNearRhymeBuilder levels;
    levels.AddLevels("fine\ncat\n", 10);
    levels.AddLevels("phone\n", 20);
    const TNearRhymeBuilder::TEntries rdict = {
        {"phone", "OW N"},
        {"OW N", "phone"},
        {"AE N", "fan"},
        {"EY B AH L", "fable"}, // after fan: of one level, the shorter first
        {"AY N", "fine"},
        {"AY T", "knight"},
        {"AY T[P]", "good night"}, // phrases are not listed
        {"IY DH ER", "either"},
        {"AY DH ER", "either"},
        {"EH L N OW N", "well-known"}, // a compound the dictionary lacks: by its first part
        {"AE T", "cat#zzyzx"},         // zzyzx has no pronunciation: in the vowel's list only
    };
    // "=either" holds IY and AY, one first sound per pronunciation. "<F" orders fine (10), then
    // phone (20), then the unlisted fan and fable.
    const TNearRhymeBuilder::TEntries expected = {
        {"<AY", "either"},
        {"<F", "fine#phone#fan#fable"},
        {"<IY", "either"},
        {"<K", "cat"},
        {"<N", "knight"},
        {"<W", "well-known"},
        {"=cat", "K"},
        {"=either", "IY#AY"},
        {"=fable", "F"},
        {"=fan", "F"},
        {"=fine", "F"},
        {"=knight", "N"},
        {"=phone", "F"},
        {"=well-known", "W"},
        {">AE", "cat#fan#zzyzx"},
        {">AY", "fine#either#knight"},
        {">EH", "well-known"},
        {">EY", "fable"},
        {">IY", "either"},
        {">OW", "phone"},
    };
    EXPECT_EQ(SoundAlikeEntries(rdict, cmu, levels), expected);
}
