#pragma once

#include "NearRhymeBuilder.h"

class TCmuDictionary;

// The alliteration and assonance entries of near.dat, for the real words of rdict.dat's rhyme
// groups (offensive words are not in those lists):
// - "=word" -> the first sounds of the word's pronunciations ("#"-separated ARPAbet phonemes
//   without stress digits: "F" for phone, "IY#AY" for either);
// - "<PH" -> the words that begin with phoneme PH, commonest first (by size level, then shorter
//   first);
// - ">V" -> the words whose rhyming vowel (the first phoneme of their group key) is V, commonest
//   first.
// The two kinds of list keep their kStored commonest words.
TNearRhymeBuilder::TEntries SoundAlikeEntries(const TNearRhymeBuilder::TEntries &rdict,
                                              const TCmuDictionary &cmu,
                                              const TNearRhymeBuilder &levels);

constexpr std::size_t kStoredSoundAlikes = 2000;
