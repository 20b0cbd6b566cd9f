/*
 * Builds and serves the single lookup hub. The first Instance call loads the rhyme, Roundex and
 * rhyme-line lists from the application folder into three slots, loads syllables.dat if present,
 * and builds a guessed-stress source and a syllable table over them. Typed or picked text is
 * normalised and stored as the current word. SetWord announces it at once, or after a
 * RequestDelay(true) through a single-shot debounce timer, and SetWordNow takes over an
 * announcement that is still pending. Lookups derive their keys from the stored word, and settings
 * setters write through TDictSettings and usually notify only on a real change.
 */
#include "DictionaryList.h"

#include "LookupText.h"

#include "AppFolders.h"
#include "PorterStem.h"
#include "Roundex.h"
#include "SyllableGroups.h"

#include <QFileInfo>

namespace {
// Owns the one hub; constructing is true only while its constructor runs inside Instance.
std::unique_ptr<TDictionaryList> instance;
bool constructing = false;
} // namespace

// Returns 1 for advanced mode, 0 otherwise. During construction instance is still null, so calling
// Instance here would start building a second hub.
int CurrentApplicationMode()
{
    // A notification raised while the set is still loading must not recurse into construction.
    if (constructing)
        return TDictSettings::Instance().GetIsAdvanced() ? 1 : 0;
    return TDictionaryList::Instance().GetMode();
}

TDictionaryList &TDictionaryList::Instance()
{
    if (!instance) {
        // The flag is cleared on both success and throw. A failed load leaves instance null, so
        // the next call builds the hub again.
        constructing = true;
        try {
            instance.reset(new TDictionaryList());
        } catch (...) {
            constructing = false;
            throw;
        }
        constructing = false;
    }
    return *instance;
}

bool TDictionaryList::Exists()
{
    return instance != nullptr;
}

void TDictionaryList::FreeInstance()
{
    instance.reset();
}

TDictionaryList::TDictionaryList()
{
    // Slot 0 must be filled before guessedStress_ is made, because that object keeps a reference
    // to this list.
    LoadSlot(RhymeSlot, QStringLiteral("rdict.dat"));
    LoadSlot(RoundexSlot, QStringLiteral("sdxdict.dat"));
    TDictSettings &settings = TDictSettings::Instance();
    // The rhyme-line file comes from the stored list name; an empty file name leaves the slot
    // empty.
    LoadSlot(RhymeLineSlot, settings.GetRhymeLineFile(settings.GetRhymeLineName()));
    if (const QString path = AppFolder() + QStringLiteral("syllables.dat");
        QFileInfo(path).isFile())
        syllableWords_.LoadFromFile(path, TDIAnsiStringHash::AllChecks, 0);
    guessedStress_ = std::make_unique<TGuessedStress>(GetWordList(RhymeSlot));
    // The member initialiser built the table with no stress source; it is rebuilt now that
    // guessedStress_ exists.
    syllables_ = TSyllableTable(&syllableWords_, guessedStress_.get());

    timer_.setSingleShot(true);
    timer_.setInterval(DebounceMs);
    // The timeout announces whatever word_ holds when the 200 ms run out.
    connect(&timer_, &QTimer::timeout, this, [this] { WordChanged.Notify(this); });
}

TDictionaryList::~TDictionaryList() = default;

void TDictionaryList::LoadSlot(int slot, const QString &fileName)
{
    // The slot gets a fresh empty list before the file is checked, so a missing file empties the
    // slot rather than keeping the old list. Loader exceptions pass to the caller.
    lists_[std::size_t(slot)] = std::make_unique<TDIAnsiStringHash>();
    const QString path = AppFolder() + fileName;
    // A missing file leaves the slot empty; a damaged one is the caller's problem.
    if (fileName.isEmpty() || !QFileInfo(path).isFile())
        return;
    lists_[std::size_t(slot)]->LoadFromFile(path, TDIAnsiStringHash::AllChecks, 0);
}

// Drops every ! , . ? and lower-cases ASCII A to Z only; other characters, including non-ASCII
// capitals, stay. Example: "Hello, World!" becomes "hello world".
QString TDictionaryList::Normalize(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == '!' || c == ',' || c == '.' || c == '?')
            continue;
        out += (c >= 'A' && c <= 'Z') ? QChar(c + 32) : ch;
    }
    return out;
}

void TDictionaryList::SetWord(const QString &text)
{
    const QString word = Normalize(text);
    // An unchanged normalised word neither notifies nor restarts the timer.
    if (word == word_)
        return;
    word_ = word;
    // A delay request covers only the next change. start() restarts a running timer, so rapid
    // typing announces once, 200 ms after the last change.
    if (delayNext_) {
        RequestDelay(false);
        timer_.start();
        return;
    }
    WordChanged.Notify(this);
}

void TDictionaryList::SetWordNow(const QString &text)
{
    // Clearing the delay makes SetWord notify at once if the word changes.
    RequestDelay(false);
    const bool pending = timer_.isActive();
    timer_.stop();
    const QString before = word_;
    SetWord(text);
    // If the word is unchanged, SetWord returns without notifying, so the announcement the stopped
    // timer owed is delivered here instead.
    if (pending && word_ == before)
        WordChanged.Notify(this);
}

void TDictionaryList::RequestDelay(bool flag)
{
    // While DelayLocked is set, delayNext_ keeps its current value.
    if (!DelayLocked)
        delayNext_ = flag;
}

// Cuts at the first "(", trims characters up to code 32 from both ends, then folds. Example: "read
// (2)" gives "read ", then "read". Without "(" the whole text goes to FoldLookupText, which does
// its own trimming.
QString TDictionaryList::LookupWordOf(const QString &word, bool foldAccents)
{
    const qsizetype paren = word.indexOf(QLatin1Char('('));
    if (paren < 0)
        return FoldLookupText(word, foldAccents);
    QString rest = word.left(paren);
    qsizetype begin = 0, end = rest.size();
    while (begin < end && rest.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && rest.at(end - 1).unicode() <= 32)
        --end;
    return FoldLookupText(rest.mid(begin, end - begin), foldAccents);
}

QString TDictionaryList::GetLookupWord() const
{
    return LookupWordOf(word_);
}

QString TDictionaryList::GetOnlineWord() const
{
    return LookupWordOf(word_, false);
}

QString TDictionaryList::GetRhymeWord() const
{
    // Unlike GetLookupWord, the "(...)" suffix stays, so each pronunciation variant keys its own
    // group.
    return FoldLookupText(word_);
}

TRhymeLookup TDictionaryList::RhymeLookup() const
{
    return TRhymeLookup(GetWordList(RhymeSlot), &GetWordList(RhymeLineSlot),
                        TDictSettings::Instance().GetShowOffensiveWords());
}

namespace {
std::string Utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}
} // namespace

QString TDictionaryList::CurrentRhymes(bool stemFallback) const
{
    const TRhymeLookup lookup = RhymeLookup();
    const std::string word = Utf8(GetRhymeWord());
    // Without stemFallback, an empty stem is passed, so an unknown word has no stem to fall back
    // on.
    const std::string group =
        lookup.GroupOrGuess(word, stemFallback ? StemWord(word) : std::string());
    return QString::fromStdString(lookup.Rhymes(group));
}

QString TDictionaryList::CurrentPhrases() const
{
    const TRhymeLookup lookup = RhymeLookup();
    // GroupOf makes no guess, so a word without an entry gets the phrases of an unknown group.
    return QString::fromStdString(lookup.Phrases(lookup.GroupOf(Utf8(GetRhymeWord()))));
}

QString TDictionaryList::CurrentRhymeLines() const
{
    const TRhymeLookup lookup = RhymeLookup();
    return QString::fromStdString(lookup.Lines(lookup.GroupOf(Utf8(GetRhymeWord()))));
}

std::vector<std::string> TDictionaryList::CurrentNearKeys() const
{
    // Near keys start from the lookup word, which is cut at "(", unlike the rhyme word.
    return RhymeLookup().GroupKeysOrGuess(Utf8(GetLookupWord()));
}

QString TDictionaryList::GuessedFor(const QString &lookupWord) const
{
    return QString::fromStdString(
        GuessedPronunciation::Of(GetWordList(RhymeSlot), Utf8(lookupWord)));
}

QString TDictionaryList::ListValue(int slot, const QString &key) const
{
    return QString::fromStdString(
        TRhymeLookup::ListValue(GetWordList(slot), key.toUtf8().toStdString(),
                                TDictSettings::Instance().GetShowOffensiveWords()));
}

QString TDictionaryList::RoundexCode(const QString &text)
{
    return ::RoundexCode(text);
}

const TDIAnsiStringHash &TDictionaryList::GetWordList(int slot) const
{
    // at() throws for a slot outside 0 to 2; the constructor fills all three pointers.
    return *lists_.at(std::size_t(slot));
}

QString TDictionaryList::Lookup(int slot, const QString &key) const
{
    return GetWordList(slot).Value(key);
}

void TDictionaryList::SelectRhymeLineList(const QString &name)
{
    TDictSettings &settings = TDictSettings::Instance();
    // The name is saved before loading: a missing file still switches the name and leaves the slot
    // empty.
    settings.SetRhymeLineName(name);
    LoadSlot(RhymeLineSlot, settings.GetRhymeLineFile(name));
}

QString TDictionaryList::ChangeRhymeLineList(const QString &name)
{
    TDictSettings &settings = TDictSettings::Instance();
    const QString fileName = settings.GetRhymeLineFile(name);
    const QString path = AppFolder() + fileName;
    if (fileName.isEmpty() || !QFileInfo(path).isFile())
        return tr("The rhyme-line list \"%1\" has no file \"%2\".").arg(name, fileName);
    // The new list is built separately and swapped in only after it loads. On any refusal the
    // current list and name stay.
    auto list = std::make_unique<TDIAnsiStringHash>();
    try {
        list->LoadFromFile(path, TDIAnsiStringHash::AllChecks, 0);
    } catch (const std::exception &error) {
        return tr("The rhyme-line list \"%1\" cannot be read. %2")
            .arg(name, QString::fromUtf8(error.what()));
    }
    settings.SetRhymeLineName(name);
    lists_[RhymeLineSlot] = std::move(list);
    return QString();
}

void TDictionaryList::SetPickedWord(const QString &text)
{
    picked_ = text;
    WordPicked.Notify(this);
}

int TDictionaryList::GetMode() const
{
    return TDictSettings::Instance().GetIsAdvanced() ? 1 : 0;
}

void TDictionaryList::SetMode(int mode)
{
    // Any mode other than 1 is stored as not advanced.
    if (mode == GetMode())
        return;
    TDictSettings::Instance().SetIsAdvanced(mode == 1);
    ModeChanged.Notify(this);
}

bool TDictionaryList::GetWrap() const
{
    // Wrap is the inverse of the stored list-mode flag.
    return !TDictSettings::Instance().GetIsListMode();
}

void TDictionaryList::SetWrap(bool wrap)
{
    if (wrap == GetWrap())
        return;
    TDictSettings::Instance().SetIsListMode(!wrap);
    DisplayStyleChanged.Notify(this);
}

int TDictionaryList::GetSyllableFilter() const
{
    return TSyllableGroups::ValidFilter(TDictSettings::Instance().GetSyllableFilter());
}

void TDictionaryList::SetSyllableFilter(int filter)
{
    // The filter is validated before comparing, so a value that validates to the current filter
    // raises nothing.
    filter = TSyllableGroups::ValidFilter(filter);
    if (filter == GetSyllableFilter())
        return;
    TDictSettings::Instance().SetSyllableFilter(filter);
    DisplayStyleChanged.Notify(this);
}

bool TDictionaryList::SetFont(TFontInfo &held, const TFontInfo &font, const char *section)
{
    // Returns whether the held font changed; the caller notifies on true.
    if (held == font) // face, size, colour and all four style flags
        return false;
    held = font;
    // Only what the file keeps is compared: applying the stored font writes nothing.
    TDictSettings &settings = TDictSettings::Instance();
    // Underline and strike-out are cleared before comparing because the file keeps neither.
    // Example: the stored font plus underline updates held and returns true, but writes nothing.
    TFontInfo stored, kept = font;
    settings.ReadFont(QString::fromLatin1(section), stored);
    kept.Underline = kept.StrikeOut = false;
    if (stored != kept)
        settings.WriteFont(QString::fromLatin1(section), held);
    return true;
}

void TDictionaryList::SetEditorFont(const TFontInfo &font)
{
    if (SetFont(editorFont_, font, "Font"))
        EditorFontChanged.Notify(this);
}

void TDictionaryList::SetUIFont(const TFontInfo &font)
{
    // With UI fonts disabled, the font is not held or written and no notification is raised.
    if (!TDictSettings::Instance().GetEnableUIFonts())
        return;
    if (SetFont(uiFont_, font, "UIFont"))
        UIFontChanged.Notify(this);
}

bool TDictionaryList::GetTabsAsButtons() const
{
    return TDictSettings::Instance().GetUITabsAsButtons();
}

void TDictionaryList::SetTabsAsButtons(bool flag)
{
    // Raised also when unchanged: the first activation applies the stored style this way.
    if (flag != GetTabsAsButtons())
        TDictSettings::Instance().SetUITabsAsButtons(flag);
    TabStyleChanged.Notify(this);
}

void TDictionaryList::SetCommonSide(bool right)
{
    TDictSettings &settings = TDictSettings::Instance();
    // Both panel-side setters share the PanelSideChanged notification.
    if (right == settings.CommonSideIsRight())
        return;
    settings.SetCommonTabSide(right);
    PanelSideChanged.Notify(this);
}

void TDictionaryList::SetMoreSide(bool right)
{
    TDictSettings &settings = TDictSettings::Instance();
    if (right == settings.MoreSideIsRight())
        return;
    settings.SetMoreTabSide(right);
    PanelSideChanged.Notify(this);
}

void TDictionaryList::NotifyOnlineDictionaries()
{
    OnlineDictionariesChanged.Notify(this);
}
