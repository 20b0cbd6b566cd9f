// Words no pronouncing dictionary lists, rhymed, counted and scanned by the real eSpeak NG over
// the built word data: the obvious rhymes a songwriter expects are there.
#include "DIAnsiStringHash.h"
#include "GuessedPronunciation.h"
#include "PronunciationGuesser.h"
#include "RhymeLookup.h"
#include "SyllableTable.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

const QString kAppDir = QStringLiteral(TOLVANE_APP_DIR "/");

bool HasItem(const std::string &list, const std::string &item)
{
    return ("#" + list + "#").find("#" + item + "#") != std::string::npos;
}

} // namespace

TEST(GuessedWords, UnknownWordsRhymeCountAndScanByTheirGuessedPronunciation)
{
    ASSERT_TRUE(TPronunciationGuesser::Instance().Available())
        << "eSpeak NG and its data are installed by scripts/setup.sh";
    TDIAnsiStringHash rdict, syllableWords;
    ASSERT_NO_THROW(rdict.LoadFromFile(kAppDir + "rdict.dat"));
    ASSERT_NO_THROW(syllableWords.LoadFromFile(kAppDir + "syllables.dat"));
    const TRhymeLookup lookup(rdict, nullptr, false);
    const TGuessedStress guessed(rdict);
    const TSyllableTable table(&syllableWords, &guessed);
    const struct
    {
        const char *word, *rhyme, *meter;
    } cases[] = {
        {"hangry", "angry", "/x"},       {"staycation", "vacation", "x/x"},
        {"frenemy", "enemy", "/xx"},     {"glamping", "camping", "/x"},
        {"chillax", "relax", "/\\"}, // a compound's second stress
        {"doomscroll", "scroll", "/\\"}, {"brexit", "exit", "/x"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(rdict.Lookup(c.word).empty()) << c.word << " is listed after all";
        std::string phones;
        const std::string group = lookup.GroupOrGuess(c.word, {}, &phones);
        EXPECT_FALSE(phones.empty()) << c.word;
        EXPECT_TRUE(HasItem(lookup.Rhymes(group), c.rhyme)) << c.word << " -> " << group;
        EXPECT_EQ(lookup.GroupKeysOrGuess(c.word), std::vector<std::string>{group}) << c.word;
        EXPECT_EQ(table.MeterOfLine(QString::fromUtf8(c.word)), QString::fromUtf8(c.meter))
            << c.word;
    }
    // A listed word is never guessed, and its syllables stay as the data has them.
    std::string phones = "unset";
    EXPECT_EQ(lookup.GroupOrGuess("angry", {}, &phones), std::string(rdict.Lookup("angry")));
    EXPECT_EQ(phones, "");
    EXPECT_EQ(table.CountLine(QStringLiteral("the hangry staycation")), 6);
    EXPECT_EQ(table.CountLine(QStringLiteral("my hangry frenemy's staycation")), 9);
    // Where eSpeak's English reading hears other syllables than the spelling shows, the
    // vowel-group rule counts: romanised Japanese keeps its five and seven.
    EXPECT_EQ(table.CountLine(QStringLiteral("utsurinikeri na")), 7);
}
