// Alliteration and assonance on the built data, judged as a songwriter would: by sound, common
// words early, no perfect rhyme offered as assonance.
#include "DIAnsiStringHash.h"
#include "NearRhymes.h"
#include "SoundAlikes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// TOLVANE_APP_DIR comes from the build, so the data read here are the files built for the
// application.
const QString kAppDir = QStringLiteral(TOLVANE_APP_DIR "/");

// Returns the word's index, or the vector's size when it is absent, so rank checks and absence
// checks share one helper.
std::size_t Rank(const std::vector<std::string> &words, const std::string &word)
{
    return std::size_t(std::find(words.begin(), words.end(), word) - words.begin());
}

} // namespace

TEST(SoundAlikeData, AlliterationBySoundAssonanceByStressedVowel)
{
    TDIAnsiStringHash rdict, nearData;
    ASSERT_NO_THROW(rdict.LoadFromFile(kAppDir + "rdict.dat"));
    ASSERT_NO_THROW(nearData.LoadFromFile(kAppDir + "near.dat"));
    const TSoundAlikes sounds(nearData);
    const struct
    {
        const char *word;
        bool alliteration;
        const char *other;
        std::size_t within;
    } cases[] = {
        {"phone", true, "fan", 20},    {"phone", true, "find", 60}, {"phone", true, "photo", 400},
        {"knight", true, "night", 60}, {"city", true, "sun", 40},   {"night", false, "time", 80},
        {"night", false, "mind", 80},  {"love", false, "come", 40}, {"home", false, "go", 20},
        {"phone", false, "road", 100},
    };
    for (const auto &c : cases) {
        // The word's rhyme group keys from rdict serve both to find assonances and to list the
        // perfect rhymes they must leave out.
        const std::vector<std::string> keys = NearRhymes::GroupKeysOf(rdict, c.word);
        // Both lookups ask for up to 2000 words, so each within bound is checked well inside the
        // returned list.
        const std::vector<std::string> found = c.alliteration
                                                   ? sounds.Alliterations(c.word, 2000)
                                                   : sounds.Assonances(c.word, keys, 2000);
        EXPECT_LT(Rank(found, c.other), c.within) << c.word << " -> " << c.other;
        EXPECT_EQ(Rank(found, c.word), found.size()) << c.word << " offered for itself";
        // Equal sizes mean no word is returned twice.
        EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
        if (c.alliteration)
            continue;
        for (const std::string &key : keys) {
            const std::string rhymes(rdict.Lookup(key));
            // Wrapping both the list and the word in '#' makes the search match whole items, so
            // "night" is not found inside "knight".
            for (const std::string &word : found)
                EXPECT_EQ(("#" + rhymes + "#").find("#" + word + "#"), std::string::npos)
                    << c.word << ": " << word << " rhymes perfectly";
        }
    }
    // Spelling is no guide: "knight" does not alliterate with "kite".
    const std::vector<std::string> knight = sounds.Alliterations("knight", 2000);
    // Alliteration goes by first sound, so "knight" must not offer "kite" at all, and its rank
    // must equal the list size.
    EXPECT_EQ(Rank(knight, "kite"), knight.size());
}
