// Alliteration and assonance lookups over near.dat entries of the data builder's kind.
#include "SoundAlikes.h"
#include "DIAnsiStringHash.h"

#include <gtest/gtest.h>

namespace {

// Joins with commas and no leading comma, so an empty vector gives an empty string and the
// expected columns read as plain lists.
std::string Joined(const std::vector<std::string> &words)
{
    std::string out;
    for (const std::string &word : words)
        out += (out.empty() ? "" : ",") + word;
    return out;
}

} // namespace

TEST(SoundAlikesTest, SameFirstSoundAndSameRhymingVowelCommonestFirst)
{
    TDIWordListWriter writer;
    // Keys starting with "=" give a word's first sounds, "<" the words with a first sound, and ">"
    // the words with a stressed vowel. Bare group keys give their rhymes, each with a number after
    // '@'.
    for (const auto &[key, value] : {std::pair{"=phone", "F"},
                                     {"=either", "IY#AY"},
                                     {"=fan", "F"},
                                     {"<F", "for#fan#phone#photo#fine"},
                                     {"<IY", "eat#easy"},
                                     {"<AY", "eye#ice#easy"},
                                     {"<K", "cat"},
                                     {">AY", "time#night#light#mind#kite#either"},
                                     {">OW", "home#phone#road"},
                                     {"AY T", "night@10#light@20#kite@50"},
                                     {"AY DH ER", "either@30#neither@40"},
                                     {"IY DH ER", "either@30"},
                                     {">IY", "see#either#need"},
                                     {"OW N", "phone@10#alone@20"}})
        writer.Add(key, value);
    TDIAnsiStringHash data;
    data.LoadFromBytes(writer.Bytes());
    const TSoundAlikes sounds(data);

    // For "night", ">AY" minus "night" itself and the rhymes "light" and "kite" of "AY T" leaves
    // "time,mind,either". For "either", "easy" is listed under both first sounds but returned
    // once.
    const struct
    {
        const char *word;
        std::vector<std::string> groups;
        // The limit cuts the alliterations of "phone" to "for,fan" at 2, while its two assonances
        // fit either limit.
        std::size_t limit;
        const char *alliterations, *assonances;
    } cases[] = {
        {"phone", {"OW N"}, 10, "for,fan,photo,fine", "home,road"},
        {"phone", {"OW N"}, 2, "for,fan", "home,road"},
        {"fan", {}, 10, "for,phone,photo,fine", ""}, // no group: no vowel to share
        {"night", {"AY T"}, 10, "", "time,mind,either"},    // no first sound stored: nothing
        // two pronunciations: both first sounds, both vowels, rhymes of either left out
        {"either",
         {"IY DH ER", "AY DH ER"},
         10,
         "eat,easy,eye,ice",
         "see,need,time,night,light,mind,kite"},
        {"zzz", {}, 10, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Joined(sounds.Alliterations(c.word, c.limit)), c.alliterations) << c.word;
        EXPECT_EQ(Joined(sounds.Assonances(c.word, c.groups, c.limit)), c.assonances) << c.word;
    }
    // The rhyming vowel is the first phoneme of the group key, or the whole key when it has only
    // one.
    EXPECT_EQ(TSoundAlikes::RhymingVowel("AY T"), "AY");
    EXPECT_EQ(TSoundAlikes::RhymingVowel("OW"), "OW");
}
