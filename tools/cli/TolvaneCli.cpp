/*
 * Implements the command-line lookup tool. Run takes the leading --data and --offensive options,
 * answers help, and hands the command to Dispatch. Dispatch routes it to a member function or to a
 * separate command class (check, lex, define, tree), and Run turns any escaping std::exception
 * into a message and status 2. Word-list files come through Data, which resolves names against the
 * data folder and loads each path once, keeping it in lists_ for the rest of the run. Most lookups
 * normalise the typed word, find its rhyme group or pronunciation keys, and print '#'-separated
 * values one per line, noting any guessed pronunciation on stderr.
 */
#include "TolvaneCli.h"

#include "CheckCommand.h"
#include "DefineCommand.h"
#include "InputFile.h"
#include "LexCommand.h"
#include "TreeCommand.h"
#include "WordListTsv.h"

#include "DictionaryList.h"
#include "LookupText.h"
#include "NearRhymes.h"
#include "PorterStem.h"
#include "RhymesThatMean.h"
#include "SyllableTable.h"
#include "Syllables.h"
#include "Thesaurus.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>

#include <stdexcept>

namespace {

// These are the exit statuses the help text promises; members return them and Run passes them on.
constexpr int kFound = 0, kNothing = 1, kBadUsage = 2;
// Far above any real word list; the loader keeps the whole file in memory.
constexpr qint64 kMaxInputBytes = qint64(512) << 20;

const char *const kHelp =
    "usage: tolvane-cli [--data DIR] [--offensive] COMMAND ARGUMENTS\n"
    "\n"
    "Looks words up in the word data of the application folder (or DIR), never in the\n"
    "current folder. A FILE named without a \"/\" is a file of that folder. Offensive\n"
    "words are left out of the lists unless --offensive is given.\n"
    "\n"
    "  rhymes WORD [--means OTHER]  the words that rhyme with WORD; with --means, only\n"
    "                       its perfect and near rhymes that the thesaurus (and the\n"
    "                       word explorer) puts near OTHER\n"
    "  phrases WORD         phrases and proper nouns that rhyme with WORD\n"
    "  near WORD            near rhymes of WORD, nearest and commonest first\n"
    "  roundex WORD         words whose endings sound like WORD's (Roundex)\n"
    "  lines WORD           lines of verse ending in a rhyme: line TAB author TAB title\n"
    "  pronunciations WORD  the pronunciation keys of WORD: key TAB rhyme group\n"
    "  syllables TEXT [--rule]  the syllable count of a line of text, by pronunciation\n"
    "                       (syllables.dat) where known; --rule counts vowel groups only\n"
    "  meter TEXT           the stress pattern of a line: / stressed, x unstressed\n"
    "  stem WORD            the Porter stem of WORD\n"
    "  get FILE KEY         the raw value of KEY in a word-list file\n"
    "  lex WORD [--rel TYPE] the word explorer's senses of WORD (part of speech, headword,\n"
    "                       synonyms, definition, examples; tab-separated), or its words of\n"
    "                       one relation (Antonyms, \"Type of\", Similar, ...)\n"
    "  dump FILE            every entry of a word-list file: key TAB value\n"
    "  build TSV OUT        write a word-list file from key TAB value lines\n"
    "  define WORD [--server HOST:PORT]... [--database NAME] [--strategy NAME]\n"
    "                       definitions from a DICT server (default: the servers of\n"
    "                       settings.ini, else dict.org:2628); with no definition, exit 1\n"
    "                       and similar words; exit 2 when no server answers, 3 when the\n"
    "                       server refuses or its answer breaks off (its status on stderr)\n"
    "\n"
    "In rhymes, near, pronunciations, syllables and meter, a word no pronouncing\n"
    "dictionary lists goes by a pronunciation guessed from its spelling (eSpeak NG,\n"
    "when installed); a note on stderr says so.\n"
    "\n"
    "Exit status: 0 when something was found, 1 when nothing was, 2 on bad usage or a bad\n"
    "file. In dump and build, \\\\ \\t \\n \\r stand for backslash, tab, line feed, return.\n";

std::string Utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

std::string ReadFileBytes(const QString &path)
{
    return ReadInputFile(path, kMaxInputBytes);
}

} // namespace

TTolvaneCli::TTolvaneCli(const QString &dataDir, std::ostream &out, std::ostream &err)
    : dataDir_(dataDir), out_(out), err_(err)
{}

TTolvaneCli::~TTolvaneCli() = default;

const char *TTolvaneCli::HelpText()
{
    return kHelp;
}

int TTolvaneCli::Run(QStringList args)
{
    // --data is only recognised as the very first argument, and --offensive only right after it.
    // "--offensive --data X" therefore makes "--data" the command, which is unknown.
    if (args.size() >= 2 && args.front() == QLatin1String("--data")) {
        dataDir_ = args.at(1);
        // ResolveFile joins the folder and the name directly, so the slash must be there. For
        // example, "/x/data" becomes "/x/data/", which gives "/x/data/rdict.dat".
        if (!dataDir_.endsWith(QLatin1Char('/')))
            dataDir_ += QLatin1Char('/');
        args = args.mid(2);
    }
    if (!args.isEmpty() && args.front() == QLatin1String("--offensive")) {
        showOffensive_ = true;
        args.removeFirst();
    }
    if (args.isEmpty())
        return Usage("no command given");
    // takeFirst leaves only the command's own arguments in args.
    const QString command = args.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        out_ << kHelp << TreeCommandHelp;
        return kFound;
    }
    // Unreadable or malformed files make Data throw. They end here with the path in the message
    // and status 2.
    try {
        return Dispatch(command, args);
    } catch (const std::exception &e) {
        err_ << "tolvane-cli: " << e.what() << '\n';
        return kBadUsage;
    }
}

int TTolvaneCli::Dispatch(const QString &command, const QStringList &args)
{
    using TWordCommand = int (TTolvaneCli::*)(const QString &);
    // These are the commands that take one text; Dispatch joins their arguments into it below.
    static const std::map<QString, TWordCommand> wordCommands = {
        {"rhymes", &TTolvaneCli::Rhymes},
        {"phrases", &TTolvaneCli::Phrases},
        {"near", &TTolvaneCli::Near},
        {"roundex", &TTolvaneCli::Roundex},
        {"lines", &TTolvaneCli::Lines},
        {"pronunciations", &TTolvaneCli::Pronunciations},
        {"syllables", &TTolvaneCli::Syllables},
        {"meter", &TTolvaneCli::Meter},
        {"stem", &TTolvaneCli::Stem}};
    // Flag forms are tested before the map lookup. Otherwise "syllables --range x" would count the
    // text "--range x". The flag is removed wherever it stands.
    if (command == QLatin1String("syllables") && args.contains(QLatin1String("--range"))) {
        QStringList text = args;
        text.removeAll(QLatin1String("--range"));
        return text.isEmpty() ? Usage("missing TEXT") : SyllableRange(text.join(QLatin1Char(' ')));
    }
    // The words before --means form WORD and those after it form OTHER. For example, "rhymes red
    // fox --means colour" gives "red fox" and "colour".
    if (command == QLatin1String("rhymes") && args.contains(QLatin1String("--means"))) {
        const qsizetype at = args.indexOf(QLatin1String("--means"));
        const QString word = args.mid(0, at).join(QLatin1Char(' '));
        const QString meaning = args.mid(at + 1).join(QLatin1Char(' '));
        if (word.isEmpty() || meaning.isEmpty())
            return Usage("rhymes takes WORD --means OTHER");
        return RhymesThatMean(word, meaning);
    }
    if (command == QLatin1String("check")) {
        // The syllable table is built before the check command is made; the command is then run at
        // once.
        const TSyllableTable syllables = SyllableTable();
        return TCheckCommand(dataDir_ + QStringLiteral("Verse Forms/"), syllables,
                             Data("rdict.dat"), out_, err_)
            .Run(args);
    }
    if (command == QLatin1String("syllables") && args.contains(QLatin1String("--rule"))) {
        QStringList text = args;
        text.removeAll(QLatin1String("--rule"));
        return text.isEmpty() ? Usage("missing TEXT") : RuleSyllables(text.join(QLatin1Char(' ')));
    }
    if (const auto it = wordCommands.find(command); it != wordCommands.end()) {
        if (args.isEmpty())
            return Usage("missing WORD");
        // Several arguments make one text, as a phrase typed into the lookup box.
        return (this->*it->second)(args.join(QLatin1Char(' ')));
    }
    if (command == QLatin1String("lex"))
        return Lex(args);
    if (command == QLatin1String("define"))
        return DefineCommand::Run(args, out_, err_);
    if (command == QLatin1String("dump"))
        return args.size() == 1 ? Dump(args.at(0)) : Usage("dump takes FILE");
    if (command == QLatin1String("get"))
        return args.size() == 2 ? Get(args.at(0), args.at(1)) : Usage("get takes FILE KEY");
    if (command == QLatin1String("tree"))
        return RunTreeCommand(args, dataDir_, out_, err_);
    if (command == QLatin1String("build"))
        return args.size() == 2 ? Build(args.at(0), args.at(1)) : Usage("build takes TSV OUT");
    return Usage("unknown command");
}

// The arguments are passed on as UTF-8 and the data folder in the file system's encoding.
int TTolvaneCli::Lex(const QStringList &args)
{
    std::vector<std::string> words;
    for (const QString &arg : args)
        words.push_back(Utf8(arg));
    return TLexCommand(QFile::encodeName(dataDir_).toStdString(), out_, err_).Run(words);
}

// The message, a blank line and the full help go to stderr, and the status is always kBadUsage.
int TTolvaneCli::Usage(const char *message)
{
    err_ << "tolvane-cli: " << message << "\n\n" << kHelp << TreeCommandHelp;
    return kBadUsage;
}

QString TTolvaneCli::ResolveFile(const QString &file) const
{
    // A bare name never means the current folder: a stray rdict.dat there must not be read.
    return file.contains(QLatin1Char('/')) ? file : dataDir_ + file;
}

// The cache is keyed by the resolved path, so "rdict.dat" and the same file named by its full path
// share one entry. The slot is filled only after a successful load. If reading or loading throws,
// the slot stays empty and the next call tries again. Loader errors are rethrown with the path in
// front.
const TDIAnsiStringHash &TTolvaneCli::Data(const char *fileName)
{
    const QString path = ResolveFile(QString::fromUtf8(fileName));
    auto &slot = lists_[path];
    if (!slot) {
        const std::string bytes = ReadFileBytes(path);
        auto list = std::make_unique<TDIAnsiStringHash>();
        try {
            list->LoadFromBytes(bytes, TDIAnsiStringHash::AllChecks, 0);
        } catch (const std::exception &e) {
            throw std::runtime_error(Utf8(path) + ": " + e.what());
        }
        slot = std::move(list);
    }
    return *slot;
}

// Splits on '#', skips empty pieces and prints each of the others on its own line. Because the
// loop runs while begin <= size, the piece after the last '#' is also seen. For example, "a##b#"
// prints a and b and returns kFound; an empty value prints nothing and returns kNothing.
int TTolvaneCli::PrintList(std::string_view value)
{
    int printed = 0;
    std::size_t begin = 0;
    while (begin <= value.size()) {
        std::size_t end = value.find('#', begin);
        if (end == std::string_view::npos)
            end = value.size();
        if (end > begin) {
            out_ << value.substr(begin, end - begin) << '\n';
            ++printed;
        }
        begin = end + 1;
    }
    return printed ? kFound : kNothing;
}

TRhymeLookup TTolvaneCli::RhymeLookup()
{
    // The verse-lines file is optional for rhyme lookups; without it the lookup gets null.
    const bool hasLines = QFileInfo(ResolveFile(QStringLiteral("rpoetry.dat"))).isFile();
    return TRhymeLookup(Data("rdict.dat"), hasLines ? &Data("rpoetry.dat") : nullptr,
                        showOffensive_);
}

std::string TTolvaneCli::RhymeWord(const QString &typed)
{
    // As the panels look the current word up: normalised, then folded for lookup.
    return Utf8(FoldLookupText(TDictionaryList::Normalize(typed)));
}

void TTolvaneCli::NoteGuess(std::string_view word, std::string_view phones)
{
    // An empty phones string means no guess was made, and nothing is written.
    if (!phones.empty())
        err_ << "tolvane-cli: guessed pronunciation of '" << word << "': " << phones << '\n';
}

void TTolvaneCli::NoteGuesses(const QString &text)
{
    // Without rdict.dat no guess is possible, so nothing is noted.
    if (!QFileInfo(ResolveFile(QStringLiteral("rdict.dat"))).isFile())
        return;
    // The syllable table guesses plain words of letters only (TGuessedStress).
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
    std::set<std::string> noted;
    // The text is lowercased and split on runs of characters other than a-z. Each distinct word is
    // noted once, so "The cat, the hat" checks the, cat and hat.
    for (const QString &word : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
        if (const std::string key = Utf8(word); noted.insert(key).second)
            NoteGuess(key, GuessedPronunciation::Of(Data("rdict.dat"), key));
}

int TTolvaneCli::Rhymes(const QString &word)
{
    const TRhymeLookup lookup = RhymeLookup();
    const std::string typed = RhymeWord(word);
    std::string guessed;
    // As the rhymes list does: an inflected form without entry shows its stem's rhymes.
    const std::string group = lookup.GroupOrGuess(typed, StemWord(typed), &guessed);
    NoteGuess(typed, guessed);
    return PrintList(lookup.Rhymes(group));
}

int TTolvaneCli::RhymesThatMean(const QString &word, const QString &meaning)
{
    const TRhymeLookup lookup = RhymeLookup();
    const std::string typed = RhymeWord(word);
    std::string guessed;
    const std::string group = lookup.GroupOrGuess(typed, StemWord(typed), &guessed);
    NoteGuess(typed, guessed);
    std::vector<std::string> near;
    // Near rhymes are added only when near.dat exists; they are looked up by the normalised lookup
    // form of the raw word. Both lists become candidates, and only those the thesaurus and the
    // lexicon relate to the trimmed meaning are printed.
    if (QFileInfo(ResolveFile(QStringLiteral("near.dat"))).isFile()) {
        const std::string lookupWord =
            Utf8(TDictionaryList::LookupWordOf(TDictionaryList::Normalize(word)));
        near = TNearRhymes(Data("near.dat"))
                   .Lookup(lookup.GroupKeysOrGuess(lookupWord), TNearRhymes::kListed);
    }
    TThesaurus thesaurus(ResolveFile(QStringLiteral("thesaurus.idx")),
                         ResolveFile(QStringLiteral("thesaurus.dat")));
    TRhymesThatMean means(thesaurus,
                          QFile::encodeName(ResolveFile(QStringLiteral("cz.lex"))).toStdString());
    const QStringList found = means.Filter(
        TRhymesThatMean::Candidates(QString::fromStdString(lookup.Rhymes(group)), near),
        TDictionaryList::Normalize(meaning).trimmed());
    for (const QString &rhyme : found)
        out_ << Utf8(rhyme) << '\n';
    return found.isEmpty() ? kNothing : kFound;
}

int TTolvaneCli::Phrases(const QString &word)
{
    const TRhymeLookup lookup = RhymeLookup();
    // Phrases looks up the group directly, with no stem fallback and no guessed pronunciation.
    return PrintList(lookup.Phrases(lookup.GroupOf(RhymeWord(word))));
}

int TTolvaneCli::Near(const QString &word)
{
    const std::string lookup =
        Utf8(TDictionaryList::LookupWordOf(TDictionaryList::Normalize(word)));
    // Near reads near.dat through Data, so a missing file ends in status 2, unlike in
    // RhymesThatMean.
    const TNearRhymes near(Data("near.dat"));
    std::string guessed;
    const std::vector<std::string> keys = RhymeLookup().GroupKeysOrGuess(lookup, &guessed);
    NoteGuess(lookup, guessed);
    int printed = 0;
    for (const std::string &rhyme : near.Lookup(keys, TNearRhymes::kListed)) {
        out_ << rhyme << '\n';
        ++printed;
    }
    return printed ? kFound : kNothing;
}

int TTolvaneCli::Roundex(const QString &word)
{
    const QString lookup = TDictionaryList::LookupWordOf(TDictionaryList::Normalize(word));
    return PrintList(TRhymeLookup::ListValue(
        Data("sdxdict.dat"), Utf8(TDictionaryList::RoundexCode(lookup)), showOffensive_));
}

int TTolvaneCli::Lines(const QString &word)
{
    const TRhymeLookup lookup = RhymeLookup();
    const std::string value = lookup.Lines(lookup.GroupOf(RhymeWord(word)));
    const TDIAnsiStringHash &lines = Data("rpoetry.dat");
    int printed = 0;
    // Each item is "id@line"; items without '@' are skipped. The source is stored under id
    // followed by "[P]" as "author@title". For example, "17@Some line" is looked up under "17[P]".
    // A source without '@' is all author, with an empty title.
    for (const QString &item : QString::fromUtf8(value).split('#', Qt::SkipEmptyParts)) {
        const qsizetype at = item.indexOf('@');
        if (at < 0)
            continue;
        const QString source =
            QString::fromUtf8(lines.Lookup(Utf8(item.left(at) + QLatin1String("[P]"))));
        const qsizetype split = source.indexOf('@');
        const QString author = split < 0 ? source : source.left(split);
        const QString title = split < 0 ? QString() : source.mid(split + 1);
        out_ << Utf8(item.mid(at + 1)) << '\t' << Utf8(author) << '\t' << Utf8(title) << '\n';
        ++printed;
    }
    return printed ? kFound : kNothing;
}

int TTolvaneCli::Pronunciations(const QString &word)
{
    const TDIAnsiStringHash &rdict = Data("rdict.dat");
    const std::string base = Utf8(TDictionaryList::LookupWordOf(TDictionaryList::Normalize(word)));
    int printed = 0;
    // Five keys are tried: the word itself and the word followed by (1) to (4). Each one found
    // prints its key and rhyme group.
    for (int k = 0; k <= 4; ++k) {
        const std::string key = k == 0 ? base : base + "(" + std::to_string(k) + ")";
        if (const std::string_view group = rdict.Lookup(key); !group.empty()) {
            out_ << key << '\t' << group << '\n';
            ++printed;
        }
    }
    // A guessed group is used only when no listed key was found.
    if (printed == 0) {
        const std::string phones = GuessedPronunciation::Of(rdict, base);
        if (const std::string group = GuessedPronunciation::GroupKeyOf(rdict, base, phones);
            !group.empty()) {
            NoteGuess(base, phones);
            out_ << base << '\t' << group << '\n';
            ++printed;
        }
    }
    return printed ? kFound : kNothing;
}

TSyllableTable TTolvaneCli::SyllableTable()
{
    // Words rdict.dat lacks go by a guess, then by the rule, as in the editor.
    if (!guessedStress_ && QFileInfo(ResolveFile(QStringLiteral("rdict.dat"))).isFile())
        guessedStress_ = std::make_unique<TGuessedStress>(Data("rdict.dat"));
    // Without the table every word goes by the rule, as in the editor.
    if (!QFileInfo(ResolveFile(QStringLiteral("syllables.dat"))).isFile())
        return TSyllableTable(nullptr, guessedStress_.get());
    return TSyllableTable(&Data("syllables.dat"), guessedStress_.get());
}

int TTolvaneCli::PrintCount(int count)
{
    out_ << count << '\n';
    // A count of 0 still prints "0" but gives status 1.
    return count > 0 ? kFound : kNothing;
}

int TTolvaneCli::Syllables(const QString &text)
{
    NoteGuesses(text);
    return PrintCount(SyllableTable().CountLine(text));
}

int TTolvaneCli::SyllableRange(const QString &text)
{
    NoteGuesses(text);
    const TLineCounts counts = SyllableTable().CountsOfLine(text);
    // The result prints as min-max and counts as found when max is above zero.
    out_ << counts.min << '-' << counts.max << '\n';
    return counts.max > 0 ? kFound : kNothing;
}

int TTolvaneCli::RuleSyllables(const QString &text)
{
    // Counts by vowel groups alone, so no data file is read and no guesses are noted.
    return PrintCount(CountLineSyllables(text));
}

int TTolvaneCli::Meter(const QString &text)
{
    NoteGuesses(text);
    const QString meter = SyllableTable().MeterOfLine(text);
    if (meter.isEmpty())
        return kNothing;
    out_ << Utf8(meter) << '\n';
    return kFound;
}

int TTolvaneCli::Stem(const QString &word)
{
    // The word is normalised but not folded for lookup, unlike in the rhyme commands.
    const std::string stem = StemWord(Utf8(TDictionaryList::Normalize(word)));
    if (stem.empty())
        return kNothing;
    out_ << stem << '\n';
    return kFound;
}

int TTolvaneCli::Get(const QString &file, const QString &key)
{
    // The file name goes through Data, so it is resolved and cached like the built-in lists. An
    // empty value counts as absent.
    const std::string_view value = Data(Utf8(file).c_str()).Lookup(Utf8(key));
    if (value.empty())
        return kNothing;
    out_ << value << '\n';
    return kFound;
}

int TTolvaneCli::Dump(const QString &file)
{
    // Loading through Data first lets the loader's checks reject a bad file before the raw bytes
    // are read again and decoded for printing.
    Data(Utf8(file).c_str()); // the loader's checks and messages first
    const TWordListEntries entries = DecodeWordList(ReadFileBytes(ResolveFile(file)));
    for (const auto &[key, value] : entries)
        out_ << EscapeTsvField(key) << '\t' << EscapeTsvField(value) << '\n';
    return entries.empty() ? kNothing : kFound;
}

int TTolvaneCli::Build(const QString &tsv, const QString &out)
{
    TDIWordListWriter writer;
    // The TSV and output paths are used as given, without ResolveFile. Each key/value pair from
    // the parsed TSV is added to the writer in order before it is saved.
    for (const auto &[key, value] : ParseTsv(ReadFileBytes(tsv)))
        writer.Add(key, value);
    writer.SaveToFile(out);
    return kFound;
}
