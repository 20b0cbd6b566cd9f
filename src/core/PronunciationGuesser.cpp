#include "PronunciationGuesser.h"

#ifdef TOLVANE_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

#include <algorithm>
#include <array>

namespace {

struct TSymbol
{
    std::string_view mnemonic;
    std::string_view arpabet; // vowels first, so the stress digit goes after the first phoneme
    bool vowel;
};

// eSpeak NG's English phoneme names (its phsource/ph_english tables), longest spellings first
// where one begins another. R-coloured vowels split into vowel and R as the CMU data writes
// them; eSpeak's flap t# and glottal stop ? are the t they stand for.
constexpr std::array kSymbols = {
    TSymbol{"aI@", "AY ER", true}, TSymbol{"aI3", "AY ER", true}, TSymbol{"aU@", "AW ER", true},
    TSymbol{"aU3", "AW ER", true}, TSymbol{"i@3", "IH R", true},  TSymbol{"U@r", "UH R", true},
    TSymbol{"A@r", "AA R", true},  TSymbol{"O@r", "AO R", true},  TSymbol{"e@r", "EH R", true},
    TSymbol{"i@", "IH R", true},   TSymbol{"e@", "EH R", true},   TSymbol{"U@", "UH R", true},
    TSymbol{"A@", "AA R", true},   TSymbol{"O@", "AO R", true},   TSymbol{"o@", "AO R", true},
    TSymbol{"aI", "AY", true},     TSymbol{"aU", "AW", true},     TSymbol{"eI", "EY", true},
    TSymbol{"oU", "OW", true},     TSymbol{"OI", "OY", true},     TSymbol{"A:", "AA", true},
    TSymbol{"O:", "AO", true},     TSymbol{"3:", "ER", true},     TSymbol{"i:", "IY", true},
    TSymbol{"u:", "UW", true},     TSymbol{"aa", "AE", true},     TSymbol{"@L", "AH L", true},
    TSymbol{"n-", "AH N", true},   TSymbol{"l-", "AH L", true},   TSymbol{"m-", "AH M", true},
    TSymbol{"r-", "ER", true},     TSymbol{"a", "AE", true},      TSymbol{"A", "AA", true},
    TSymbol{"0", "AA", true},      TSymbol{"O", "AO", true},      TSymbol{"o", "OW", true},
    TSymbol{"3", "ER", true},      TSymbol{"@", "AH", true},      TSymbol{"V", "AH", true},
    TSymbol{"E", "EH", true},      TSymbol{"e", "EH", true},      TSymbol{"I", "IH", true},
    TSymbol{"i", "IY", true},      TSymbol{"U", "UH", true},      TSymbol{"u", "UW", true},
    TSymbol{"tS", "CH", false},    TSymbol{"dZ", "JH", false},    TSymbol{"p", "P", false},
    TSymbol{"b", "B", false},      TSymbol{"t", "T", false},      TSymbol{"d", "D", false},
    TSymbol{"k", "K", false},      TSymbol{"g", "G", false},      TSymbol{"f", "F", false},
    TSymbol{"v", "V", false},      TSymbol{"T", "TH", false},     TSymbol{"D", "DH", false},
    TSymbol{"s", "S", false},      TSymbol{"z", "Z", false},      TSymbol{"S", "SH", false},
    TSymbol{"Z", "ZH", false},     TSymbol{"h", "HH", false},     TSymbol{"m", "M", false},
    TSymbol{"n", "N", false},      TSymbol{"N", "NG", false},     TSymbol{"l", "L", false},
    TSymbol{"r", "R", false},      TSymbol{"w", "W", false},      TSymbol{"j", "Y", false},
    TSymbol{"x", "K", false},      TSymbol{"?", "T", false},
};

// Marks of a phoneme's variant (t#, @2, I#, l/) that sound as the phoneme itself.
constexpr std::string_view kVariantMarks = "#2/";

const TSymbol *SymbolAt(std::string_view text)
{
    for (const TSymbol &symbol : kSymbols)
        if (text.starts_with(symbol.mnemonic))
            return &symbol;
    return nullptr;
}

void Append(std::string &out, std::string_view arpabet, char stress)
{
    if (!out.empty())
        out.push_back(' ');
    const std::size_t space = arpabet.find(' ');
    out += arpabet.substr(0, space);
    if (stress)
        out.push_back(stress);
    if (space != std::string_view::npos) {
        out += arpabet.substr(space);
        // A second vowel of the pair (the ER of fire) is unstressed.
        if (arpabet.ends_with("ER"))
            out.push_back('0');
    }
}

} // namespace

std::string ArpabetFromEspeak(std::string_view mnemonics)
{
    std::string out;
    char pendingStress = '0';
    while (!mnemonics.empty()) {
        const char c = mnemonics.front();
        if (c == '\'' || c == ',') {
            pendingStress = c == '\'' ? '1' : '2';
            mnemonics.remove_prefix(1);
            continue;
        }
        const TSymbol *symbol = SymbolAt(mnemonics);
        if (!symbol) {
            mnemonics.remove_prefix(1); // a pause, a length or a mark of no sound here
            continue;
        }
        mnemonics.remove_prefix(symbol->mnemonic.size());
        while (!mnemonics.empty() &&
               kVariantMarks.find(mnemonics.front()) != std::string_view::npos)
            mnemonics.remove_prefix(1);
        Append(out, symbol->arpabet, symbol->vowel ? pendingStress : 0);
        if (symbol->vowel)
            pendingStress = '0';
    }
    return out;
}

bool IsGuessableWord(std::string_view word)
{
    if (word.empty() || word.size() > kMaxGuessedLength)
        return false;
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (!isLetter(word.front()) || !isLetter(word.back()))
        return false;
    return std::all_of(word.begin(), word.end(),
                       [&](char c) { return isLetter(c) || c == '\'' || c == '-'; });
}

TPronunciationGuesser &TPronunciationGuesser::Instance()
{
    static TPronunciationGuesser guesser;
    return guesser;
}

TPronunciationGuesser::TPronunciationGuesser() = default;
TPronunciationGuesser::~TPronunciationGuesser() = default;

bool TPronunciationGuesser::Available()
{
    if (state_ == TState::NotLoaded)
        state_ = Load() ? TState::Ready : TState::Missing;
    return state_ == TState::Ready;
}

bool TPronunciationGuesser::Load()
{
#ifdef TOLVANE_HAVE_ESPEAK
    // Loaded only when a word needs it: the library brings the sound system's libraries along.
    library_.setFileNameAndVersion(QStringLiteral("espeak-ng"), 1);
    if (!library_.load())
        return false;
    const auto initialize =
        reinterpret_cast<decltype(&espeak_Initialize)>(library_.resolve("espeak_Initialize"));
    const auto setVoice = reinterpret_cast<decltype(&espeak_SetVoiceByName)>(
        library_.resolve("espeak_SetVoiceByName"));
    textToPhonemes_ = reinterpret_cast<TTextToPhonemes>(library_.resolve("espeak_TextToPhonemes"));
    if (!initialize || !setVoice || !textToPhonemes_)
        return false;
    // Retrieval mode opens no sound device; a missing data folder is an error, not an exit.
    if (initialize(AUDIO_OUTPUT_RETRIEVAL, 0, nullptr, espeakINITIALIZE_DONT_EXIT) < 0)
        return false;
    return setVoice("en-us") == EE_OK;
#else
    return false;
#endif
}

std::string TPronunciationGuesser::FromEspeak(const std::string &word)
{
    std::string mnemonics;
#ifdef TOLVANE_HAVE_ESPEAK
    const void *text = word.c_str();
    // Each call reads one clause and moves text on; a word is one clause, but be sure.
    while (text) {
        const char *phonemes = textToPhonemes_(&text, espeakCHARS_UTF8, 0);
        if (!phonemes)
            break;
        mnemonics += phonemes;
    }
#endif
    return ArpabetFromEspeak(mnemonics);
}

std::string TPronunciationGuesser::Guess(std::string_view word)
{
    if (!IsGuessableWord(word) || !Available())
        return {};
    if (const auto it = cache_.find(word); it != cache_.end())
        return it->second;
    // The editor asks for every word of every line it counts; keep the cache bounded.
    constexpr std::size_t kMaxCached = 4096;
    if (cache_.size() >= kMaxCached)
        cache_.clear();
    std::string phones = FromEspeak(std::string(word));
    cache_.emplace(word, phones);
    return phones;
}
