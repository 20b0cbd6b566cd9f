#pragma once

#include <QLibrary>

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The ARPAbet of the CMU data (phonemes separated by spaces, vowels carrying a stress digit) for
// eSpeak NG's phoneme mnemonics of an American English voice, e.g. "h'aNgri" ->
// "HH AE1 NG G R IY0". A stress mark (' primary, , secondary) stresses the next vowel; unmarked
// vowels are unstressed. Symbols it does not know are skipped; empty when no phoneme is left.
std::string ArpabetFromEspeak(std::string_view mnemonics);

// True for the texts worth guessing: one word of lower-case letters, with apostrophes and hyphens
// inside, at most kMaxGuessedLength bytes.
bool IsGuessableWord(std::string_view word);
inline constexpr std::size_t kMaxGuessedLength = 40;

// Pronunciations guessed from spelling by eSpeak NG, for words no pronouncing dictionary here
// lists. The library is loaded on first use; without it (or without its voice data) nothing is
// guessed and every caller goes on as without a guess. eSpeak keeps process-wide state, so there
// is one guesser per process, used from the thread that runs the lookups.
class TPronunciationGuesser
{
public:
    static TPronunciationGuesser &Instance();
    ~TPronunciationGuesser();
    TPronunciationGuesser(const TPronunciationGuesser &) = delete;
    TPronunciationGuesser &operator=(const TPronunciationGuesser &) = delete;

    // Whether eSpeak NG and its American English voice could be loaded.
    bool Available();
    // The guessed pronunciation in ARPAbet; empty for a word IsGuessableWord refuses or when
    // eSpeak is missing.
    std::string Guess(std::string_view word);

private:
    TPronunciationGuesser();
    bool Load();
    std::string FromEspeak(const std::string &word);

    enum class TState
    {
        NotLoaded,
        Ready,
        Missing
    };
    TState state_ = TState::NotLoaded;
    QLibrary library_;
    using TTextToPhonemes = const char *(*)(const void **, int, int);
    TTextToPhonemes textToPhonemes_ = nullptr;
    std::map<std::string, std::string, std::less<>> cache_;
};
