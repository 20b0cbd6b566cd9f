/*
 * Builds the program's data files from source dictionaries and returns counts of what went in. CMU
 * pronunciations, optional SCOWL levels, word lists, Hunspell and WordNet feed the word forms,
 * dictionary and offensive-word sets. The rhyme builder writes rdict.dat and sdxdict.dat to
 * outDir, near.dat is derived from rdict's entries, and syllables.dat and rpoetry.dat come from
 * CMU and GCIDE quotes. The offensive set must be finished before the builders receive it.
 */
#include "WordDataBuild.h"

#include "CmuDictionary.h"
#include "DictionaryWords.h"
#include "GcideQuotes.h"
#include "NearRhymeBuilder.h"
#include "OffensiveWords.h"
#include "RhymeDictionaryBuilder.h"
#include "RhymeLineBuilder.h"
#include "SoundAlikeEntries.h"
#include "SyllableEntries.h"
#include "TextUtils.h"
#include "WordForms.h"
#include "WordLevels.h"
#include "WordNetLemmas.h"

#include "DIAnsiStringHash.h"

#include <set>

namespace {

// The spellings of the word list and of WordNet, the words the dictionaries list, the words
// WordNet marks offensive; WordNet's multi-word lemmas, as phrases and proper names.
std::set<std::string> ReadWordSources(const TWordDataPaths &paths, TWordForms &forms,
                                      TDictionaryWords &dictionary, TOffensiveWords &offensive)
{
    forms.AddWordList(ReadWholeFile(paths.wordList));
    dictionary.AddWordList(ReadWholeFile(paths.dictionaryList));
    dictionary.LoadHunspell(paths.hunspell);
    std::set<std::string> lemmas;
    for (const std::string &file : paths.wordNetData) {
        const std::string data = ReadWholeFile(file);
        // The part of speech passed with each WordNet file is taken from its file name by
        // WordNetPos.
        offensive.AddWordNetData(data, WordNetPos(file));
        ForEachWordNetLemma(data, [&](std::string_view lemma) {
            AddLemmaForms(lemma, forms);
            dictionary.AddLemma(lemma);
            // Only lemmas containing '_' are kept, as candidates for multi-word phrases and names.
            if (lemma.find('_') != std::string_view::npos)
                lemmas.emplace(lemma);
        });
    }
    // Called once every WordNet file has been read, before phrases are built and before the rhyme
    // and line builders take the set.
    offensive.Finish();
    std::set<std::string> phrases;
    for (const std::string &lemma : lemmas) {
        std::string phrase = PhraseFromLemma(lemma, forms);
        // A lemma is tried as a proper name only when PhraseFromLemma gives nothing; one for which
        // both give nothing is dropped.
        if (phrase.empty())
            phrase = ProperNameFromLemma(lemma);
        if (!phrase.empty())
            phrases.insert(std::move(phrase));
    }
    return phrases;
}

} // namespace

// Entries reach the writer in the map's ascending key order.
void SaveWordList(const std::map<std::string, std::string, std::less<>> &entries,
                  const std::string &path)
{
    TDIWordListWriter writer;
    for (const auto &[key, value] : entries)
        writer.Add(key, value);
    writer.SaveToFile(QString::fromStdString(path));
}

TWordDataCounts BuildWordData(const TWordDataPaths &paths)
{
    TCmuDictionary cmu;
    cmu.Parse(ReadWholeFile(paths.cmu));
    TWordLevels levels;
    // Without a SCOWL folder the levels stay unloaded and the rhyme builder gets nullptr instead
    // of them.
    if (!paths.scowl.empty())
        levels.LoadFolder(paths.scowl);
    TWordForms forms;
    TDictionaryWords dictionary;
    dictionary.ExcludeAbbreviations(&levels);
    TOffensiveWords offensive;
    const std::set<std::string> phrases = ReadWordSources(paths, forms, dictionary, offensive);

    TWordDataCounts counts;
    TRhymeDictionaryBuilder rhymes(cmu, forms, dictionary, paths.scowl.empty() ? nullptr : &levels,
                                   &offensive);
    rhymes.AddWords();
    for (const std::string &phrase : phrases)
        rhymes.AddPhrase(phrase);
    const auto rdict = rhymes.RhymeEntries();
    const auto roundex = rhymes.RoundexEntries();
    SaveWordList(rdict, paths.outDir + "/rdict.dat");
    SaveWordList(roundex, paths.outDir + "/sdxdict.dat");
    TNearRhymeBuilder nearRhymes;
    nearRhymes.LoadLevels(paths.scowl);
    auto nearEntries = nearRhymes.Entries(rdict);
    // std::map::merge leaves nearEntries' value in place for any key both maps hold.
    nearEntries.merge(SoundAlikeEntries(rdict, cmu, nearRhymes));
    SaveWordList(nearEntries, paths.outDir + "/near.dat");
    const auto syllables = SyllableEntries(cmu);
    SaveWordList(syllables, paths.outDir + "/syllables.dat");

    TRhymeLineBuilder lines(cmu, &offensive);
    lines.AddQuotes(ExtractGcideQuotes(ReadDictzip(paths.gcide)));
    const auto poetry = lines.Entries();
    SaveWordList(poetry, paths.outDir + "/rpoetry.dat");

    // Counts are read only after the builders have taken every word, phrase and quote.
    counts.realWords = rhymes.RealWordCount();
    counts.properNouns = rhymes.ProperNounCount();
    counts.phrases = rhymes.PhraseCount();
    counts.rhymeLines = lines.LineCount();
    counts.rdictEntries = rdict.size();
    counts.roundexEntries = roundex.size();
    counts.rhymeLineEntries = poetry.size();
    counts.syllableEntries = syllables.size();
    return counts;
}
