#include "PronunciationGuesser.h"
#include "GuessedPronunciation.h"

#include <gtest/gtest.h>

TEST(ArpabetFromEspeak, MapsMnemonicsToCmuPhonemesWithStress)
{
    const struct
    {
        const char *mnemonics, *arpabet;
    } cases[] = {
        {"h'aNgri", "HH AE1 NG G R IY0"},
        {"steIk'eIS@n", "S T EY0 K EY1 SH AH0 N"},
        {"fr'En@mi", "F R EH1 N AH0 M IY0"},
        {"f'aI3", "F AY1 ER0"},          // fire: vowel and an unstressed r-coloured one
        {"n'i@3", "N IH1 R"},            // near: one vowel before R, as the CMU data has it
        {"S'U@", "SH UH1 R"},            // sure
        {"k'A@", "K AA1 R"},             // car
        {"b'V?n-", "B AH1 T AH0 N"},     // button: glottal stop and syllabic n
        {"l'It#@L", "L IH1 T AH0 L"},    // little: flap t and syllabic l
        {"h'eIt#I#d", "HH EY1 T IH0 D"}, // variant marks sound as the phoneme
        {"tS'3:tS", "CH ER1 CH"},
        {"dZ'VdZ", "JH AH1 JH"},
        {"T'In D'En", "TH IH1 N DH EH1 N"}, // words run on; a space is no sound
        {"h@l'oUw'3:ld", "HH AH0 L OW1 W ER1 L D"},
        {",ant'aI", "AE2 N T AY1"}, // a secondary stress on the next vowel
        {"'", ""},
        {"_:!|", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ArpabetFromEspeak(c.mnemonics), c.arpabet) << c.mnemonics;
}

TEST(IsGuessableWord, OnlyOneWordOfLetters)
{
    const struct
    {
        const char *text;
        bool guessable;
    } cases[] = {
        {"hangry", true},
        {"don't", true},
        {"ex-boyfriend", true},
        {"", false},
        {"two words", false},
        {"read(1)", false},
        {"-dash", false},
        {"x'", false},
        {"ABC", false},
        {"caf\xc3\xa9", false},
        {"abcdefghijabcdefghijabcdefghijabcdefghij", true},
        {"abcdefghijabcdefghijabcdefghijabcdefghijk", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsGuessableWord(c.text), c.guessable) << c.text;
}

TEST(WithCompoundStress, AFullVowelAfterThePrimaryStressGetsASecondOne)
{
    const struct
    {
        const char *phones, *stressed;
    } cases[] = {
        {"CH IH1 L AE0 K S", "CH IH1 L AE2 K S"},
        {"D UW1 M S K R OW0 L", "D UW1 M S K R OW2 L"},
        {"W IH1 N D OW0", "W IH1 N D OW0"},                   // a final -ow stays weak
        {"S T EY0 K EY1 SH AH0 N", "S T EY0 K EY1 SH AH0 N"}, // only after the primary
        {"HH AE1 NG G R IY0", "HH AE1 NG G R IY0"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GuessedPronunciation::WithCompoundStress(c.phones), c.stressed) << c.phones;
}
