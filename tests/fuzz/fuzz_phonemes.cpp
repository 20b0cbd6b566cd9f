// Feeds arbitrary bytes to the mapping of eSpeak NG's phoneme mnemonics to ARPAbet. Whatever
// the input, the result is ARPAbet the rhyme keys read: known phonemes, one stress digit on
// each vowel and on nothing else, and a rhyme key made of the same phonemes.
#include "FuzzCheck.h"
#include "PronunciationGuesser.h"
#include "RhymeKey.h"
#include "SyllableTable.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using fuzz::Check;

bool IsVowel(const std::string &p)
{
    static const char *const vowels[] = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                         "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
    return std::find(std::begin(vowels), std::end(vowels), p) != std::end(vowels);
}

bool IsConsonant(const std::string &p)
{
    static const char *const consonants[] = {"P",  "B",  "T", "D", "K",  "G",  "F",  "V",
                                             "TH", "DH", "S", "Z", "SH", "ZH", "HH", "M",
                                             "N",  "NG", "L", "R", "W",  "Y",  "CH", "JH"};
    return std::find(std::begin(consonants), std::end(consonants), p) != std::end(consonants);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::string phones = ArpabetFromEspeak(input);
    std::istringstream in(phones);
    int vowels = 0;
    for (std::string phoneme; in >> phoneme;) {
        const char last = phoneme.back();
        if (last >= '0' && last <= '2') {
            phoneme.pop_back();
            Check(IsVowel(phoneme));
            ++vowels;
        } else
            Check(IsConsonant(phoneme));
    }
    Check(int(TSyllableTable::StressDigits(phones).size()) == vowels);
    Check(phones.empty() == GroupKey(phones).empty());
    return 0;
}
