/*
 * Keeps every user setting in one INI file through a lazily created single TDictSettings that
 * wraps a TIniFile. Getters read a key with a default and setters write it back. Only the selected
 * verse-form path and the first-run flag, taken at construction, are held in memory. Two macros
 * generate most integer and boolean keys from their name, section and default. The rest convert
 * values, such as font style bits, "host=port" texts and "name=value" lists, and fall back to
 * built-in defaults when their section is empty. The default window position depends on a
 * screen-size function that must be installed before the first read.
 */
#include "Settings.h"

#include "AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSize>

#include <stdexcept>

// Names are constexpr so that the store can be used from static initialisers of other modules.
// Our defaults: the public DICT server and the four web
// dictionaries written when section OnlineDictionaries is empty.
const char *const TDictSettings::DefaultDictHost = "dict.org";

namespace {

// Port paired with DefaultDictHost in the default current server and in the fallback server list,
// giving "dict.org=2628".
constexpr int DefaultDictPort = 2628;

// One built-in web dictionary: a display name and a URL template, turned into one "name=template"
// line.
struct WebDictionary
{
    const char *name;
    const char *urlTemplate;
};

// GetOnlineDictionaries writes these in this order, and PeekOnlineDictionaries returns them, only
// when section OnlineDictionaries has no entries. A stored list with even one entry replaces all
// four.
constexpr WebDictionary DefaultWebDictionaries[] = {
    {"Wikipedia", "https://en.wikipedia.org/wiki/%s"},
    {"Wiktionary", "https://en.wiktionary.org/wiki/%s"},
    {"dictionary.com", "https://www.dictionary.com/browse/%s"},
    {"google", "https://www.google.com/search?hl=en&q=definition%%3A+%s"},
};

// Section names of the INI file. Renaming one moves its keys to a new section and leaves values
// stored under the old name unread.
constexpr QLatin1String MainForm("MainForm");
constexpr QLatin1String Hyperbolic("HyperbolicThesaurus");
constexpr QLatin1String EditorSection("Editor");
constexpr QLatin1String FileHistorySection("FileHistory");
constexpr QLatin1String RhymeLineLists("RhymeLineDictionaryList");
constexpr QLatin1String DictServers("Dictionary_Servers");
constexpr QLatin1String CurrentServer("Dictionary_CurrentServer");
constexpr QLatin1String DictSelection("Dictionary_Selection");
constexpr QLatin1String OnlineSection("Online");
constexpr QLatin1String OnlineDictionaries("OnlineDictionaries");
constexpr QLatin1String OnlineEnabled("OnlineLookupsEnabled");

// Fallback rhyme-line list. GetRhymeLineLists uses it when its section is empty and
// GetRhymeLineFile when no entry names it, so "Poetry" resolves even in an empty file.
constexpr QLatin1String DefaultRhymeLineName("Poetry");
constexpr QLatin1String DefaultRhymeLineFile("rpoetry.dat");

// Default font colour for ReadFont, the same value TFontInfo starts with, so an empty font section
// reads back equal to a default TFontInfo.
constexpr qint32 WindowTextColor = qint32(0xFF000008);
// Upper bound on stored documents in AddToFileHistory; each add drops the tenth and older entries.
constexpr int MaxFileHistory = 9;

// Null until SetScreenSizeSource is called. While it is null every screen reads as 0 x 0, so the
// default position is the top-left corner.
QSize (*screenSizeSource)() = nullptr;

QSize ScreenSize()
{
    return screenSizeSource ? screenSizeSource() : QSize(0, 0);
}

// Offset that centres a window on a screen, clamped at zero so a window larger than the screen
// starts at the edge. Screen 1920 and window 800 give 560; screen 0 and window 800 give 0 rather
// than -400.
int Centred(int screen, int window)
{
    const int v = (screen - window) / 2;
    return v < 0 ? 0 : v;
}

// Owns the single store. It is a function-local static so it is built on first use, and a
// unique_ptr so FreeInstance can destroy it and a later Instance can build a fresh one.
std::unique_ptr<TDictSettings> &Holder()
{
    static std::unique_ptr<TDictSettings> instance;
    return instance;
}

} // namespace

TDictSettings &TDictSettings::Instance()
{
    std::unique_ptr<TDictSettings> &p = Holder();
    // The constructor is private, so the object is built here with new rather than make_unique.
    if (!p)
        p.reset(new TDictSettings());
    return *p;
}

void TDictSettings::FreeInstance()
{
    // Any reference kept from an earlier Instance() dangles after this.
    Holder().reset();
}

void TDictSettings::SetScreenSizeSource(QSize (*source)())
{
    screenSizeSource = source;
}

// Delegates to the file constructor with the location LocateUserFile resolves for settings.ini.
TDictSettings::TDictSettings() : TDictSettings(LocateUserFile(QStringLiteral("settings.ini"))) {}

TDictSettings::TDictSettings(const TUserFile &file) : ini_(file.path, file.seed)
{
    // Taken once: a file without any MainForm key counts as a first run. Writes later in this run
    // do not change the answer until the store is rebuilt.
    firstRun_ = ini_.ReadSection(MainForm).isEmpty();
}

QString TDictSettings::FileName() const
{
    return ini_.FileName();
}

// ---- Section MainForm ----

int TDictSettings::GetLeft() const
{
    // The default depends on the stored or default width. With width 800 on a 1920-wide screen, an
    // unset Left reads 560.
    return ini_.ReadInteger(MainForm, QStringLiteral("Left"),
                            Centred(ScreenSize().width(), GetWidth()));
}
void TDictSettings::SetLeft(int v)
{
    ini_.WriteInteger(MainForm, QStringLiteral("Left"), v);
}

int TDictSettings::GetTop() const
{
    // With height 600 on a 1080-high screen, an unset Top reads 240.
    return ini_.ReadInteger(MainForm, QStringLiteral("Top"),
                            Centred(ScreenSize().height(), GetHeight()));
}
void TDictSettings::SetTop(int v)
{
    ini_.WriteInteger(MainForm, QStringLiteral("Top"), v);
}

// Defines a getter and setter pair whose key is the stringised Name. Renaming the macro argument
// therefore renames the key in the file and orphans values already stored.
#define TOLVANE_INT_KEY(Name, Section, Default)                                                    \
    int TDictSettings::Get##Name() const                                                           \
    {                                                                                              \
        return ini_.ReadInteger(Section, QStringLiteral(#Name), Default);                          \
    }                                                                                              \
    void TDictSettings::Set##Name(int v)                                                           \
    {                                                                                              \
        ini_.WriteInteger(Section, QStringLiteral(#Name), v);                                      \
    }

// Boolean twin of the integer macro; the same key-naming rule holds.
#define TOLVANE_BOOL_KEY(Name, Section, Default)                                                   \
    bool TDictSettings::Get##Name() const                                                          \
    {                                                                                              \
        return ini_.ReadBool(Section, QStringLiteral(#Name), Default);                             \
    }                                                                                              \
    void TDictSettings::Set##Name(bool v)                                                          \
    {                                                                                              \
        ini_.WriteBool(Section, QStringLiteral(#Name), v);                                         \
    }

// Key, section and default for each generated pair. The header declares each pair, so a line added
// here needs its declarations there too.
TOLVANE_INT_KEY(Width, MainForm, 800)
TOLVANE_INT_KEY(Height, MainForm, 600)
TOLVANE_BOOL_KEY(Maximized, MainForm, false)
TOLVANE_INT_KEY(DockRightSplitter, MainForm, 150)
TOLVANE_INT_KEY(DockLeftSplitter, MainForm, 150)
TOLVANE_INT_KEY(BottomSplitterPosition, MainForm, 150)
TOLVANE_BOOL_KEY(ShowLineNumbers, MainForm, true)
TOLVANE_BOOL_KEY(ShowSyllables, MainForm, true)
TOLVANE_BOOL_KEY(ShowVerseForms, MainForm, false)
TOLVANE_BOOL_KEY(ShowMeter, MainForm, false)
TOLVANE_BOOL_KEY(ShowRhymeScheme, MainForm, false)
TOLVANE_BOOL_KEY(ShowRhymes, MainForm, true)
TOLVANE_BOOL_KEY(ShowPhrases, MainForm, true)
TOLVANE_BOOL_KEY(ShowRoundex, MainForm, true)
TOLVANE_BOOL_KEY(ShowNearRhymes, MainForm, false)
TOLVANE_BOOL_KEY(ShowThesaurus, MainForm, true)
TOLVANE_BOOL_KEY(ShowRhymeLines, MainForm, false)
TOLVANE_BOOL_KEY(IsAdvanced, MainForm, true)
TOLVANE_BOOL_KEY(IsListMode, MainForm, false)
TOLVANE_INT_KEY(SyllableFilter, MainForm, 0)
TOLVANE_BOOL_KEY(EditorWordWrap, MainForm, true)
TOLVANE_BOOL_KEY(UITabsAsButtons, MainForm, false)
TOLVANE_BOOL_KEY(UseDefaultPanelPos, MainForm, true)
TOLVANE_BOOL_KEY(ShowOffensiveWords, MainForm, false)
TOLVANE_BOOL_KEY(CheckForUpdates, MainForm, true)
TOLVANE_INT_KEY(HyperTreeVisualLevel1, Hyperbolic, 4)
TOLVANE_INT_KEY(HyperTreeVisualLevel2, Hyperbolic, 7)
TOLVANE_INT_KEY(TabStops, EditorSection, 8)
TOLVANE_BOOL_KEY(SyllablesFromDictionary, EditorSection, true)

#undef TOLVANE_INT_KEY
#undef TOLVANE_BOOL_KEY

bool TDictSettings::GetEnableUIFonts() const
{
    // The class declares no setter for this key; an absent key reads as false.
    return ini_.ReadBool(MainForm, QStringLiteral("EnableUIFonts"), false);
}

bool TDictSettings::GetCommonTabSide() const
{
    // Any stored text other than exactly "Right", including "right", reads as left. An absent key
    // also defaults to left.
    return ini_.ReadString(MainForm, QStringLiteral("CommonTabSide"), QStringLiteral("Left")) ==
           QLatin1String("Right");
}
void TDictSettings::SetCommonTabSide(bool right)
{
    ini_.WriteString(MainForm, QStringLiteral("CommonTabSide"),
                     right ? QStringLiteral("Right") : QStringLiteral("Left"));
}

bool TDictSettings::GetMoreTabSide() const
{
    // Unlike the common side, an absent key here defaults to right.
    return ini_.ReadString(MainForm, QStringLiteral("MoreTabSide"), QStringLiteral("Right")) ==
           QLatin1String("Right");
}
void TDictSettings::SetMoreTabSide(bool right)
{
    ini_.WriteString(MainForm, QStringLiteral("MoreTabSide"),
                     right ? QStringLiteral("Right") : QStringLiteral("Left"));
}

bool TDictSettings::CommonSideIsRight() const
{
    // With UseDefaultPanelPos at its default of true, both effective sides are right whatever the
    // raw keys hold.
    return GetUseDefaultPanelPos() || GetCommonTabSide();
}

bool TDictSettings::MoreSideIsRight() const
{
    return GetUseDefaultPanelPos() || GetMoreTabSide();
}

QString TDictSettings::GetRhymeLineName() const
{
    return ini_.ReadString(MainForm, QStringLiteral("RhymeLineName"), DefaultRhymeLineName);
}
void TDictSettings::SetRhymeLineName(const QString &v)
{
    ini_.WriteString(MainForm, QStringLiteral("RhymeLineName"), v);
}

int TDictSettings::GetFileHistoryCount() const
{
    // Reads 8 when the key is absent. AddToFileHistory caps the stored list separately with
    // MaxFileHistory.
    return ini_.ReadInteger(MainForm, QStringLiteral("FileHistoryCount"), 8);
}

// ---- Section Editor ----

bool TDictSettings::GetPersistentBlocks(bool def) const
{
    // The caller supplies the default, so an absent key yields whatever the caller passes in.
    return ini_.ReadBool(EditorSection, QStringLiteral("PersistentBlocks"), def);
}
void TDictSettings::SetPersistentBlocks(bool v)
{
    ini_.WriteBool(EditorSection, QStringLiteral("PersistentBlocks"), v);
}

bool TDictSettings::GetSmartTabs(bool def) const
{
    return ini_.ReadBool(EditorSection, QStringLiteral("SmartTabs"), def);
}
void TDictSettings::SetSmartTabs(bool v)
{
    ini_.WriteBool(EditorSection, QStringLiteral("SmartTabs"), v);
}

// ---- Fonts (Algorithms 2) ----

void TDictSettings::ReadFont(const QString &section, TFontInfo &font) const
{
    font.Face = ini_.ReadString(section, QStringLiteral("Face"), QStringLiteral("Arial"));
    font.Size = ini_.ReadInteger(section, QStringLiteral("Size"), 10);
    font.Color = ini_.ReadInteger(section, QStringLiteral("Color"), WindowTextColor);
    // Style value 1 means bold and 2 means italic, so 3 is both. Other bits are ignored.
    const int style = ini_.ReadInteger(section, QStringLiteral("Style"), 0);
    font.Bold = (style & 1) != 0;
    font.Italic = (style & 2) != 0;
    // Underline and strike-out are not stored. They always read as false, so a font written with
    // either set reads back unequal.
    font.Underline = false;
    font.StrikeOut = false;
}

void TDictSettings::WriteFont(const QString &section, const TFontInfo &font)
{
    // Inverse of the style decoding in ReadFont: bold plus italic gives 3.
    const int style = (font.Bold ? 1 : 0) + (font.Italic ? 2 : 0);
    // All four keys go in one call, with names and values paired by position.
    ini_.WriteStrings(section,
                      {QStringLiteral("Face"), QStringLiteral("Size"), QStringLiteral("Color"),
                       QStringLiteral("Style")},
                      {font.Face, QString::number(font.Size), QString::number(font.Color),
                       QString::number(style)});
}

// ---- File history (Algorithms 3) ----

void TDictSettings::GetFileHistory(QStringList &list) const
{
    // Returns the stored paths in stored order, which AddToFileHistory keeps most recent first.
    list = ini_.ReadKeyList(FileHistorySection);
}

void TDictSettings::AddToFileHistory(const QString &path)
{
    if (path.isEmpty())
        return;
    // Relative paths are resolved against the current directory and cleaned, so "./a/../b.txt" and
    // its absolute form become one entry.
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Directories and missing files are not recorded.
    if (full.isEmpty() || !QFileInfo(full).isFile())
        return;
    QStringList history;
    GetFileHistory(history);
    // Paths are compared exactly: on this platform a.txt and A.txt are two files.
    history.removeAll(full);
    // Example: history [a, b, c] plus b gives [b, a, c]; a new path goes to the front.
    history.prepend(full);
    // Drops entries from the end, the oldest first, until nine remain.
    while (history.size() > MaxFileHistory)
        history.removeLast();
    // Rewrites the whole section in the new order.
    ini_.WriteKeyList(FileHistorySection, history);
}

// ---- Rhyme-line lists (Algorithms 4) ----

void TDictSettings::GetRhymeLineLists(QStringList &list) const
{
    // A stored list, even of one entry, replaces the built-in Poetry entry entirely.
    list = ini_.ReadSectionValues(RhymeLineLists);
    if (list.isEmpty())
        list.append(QString(DefaultRhymeLineName) + QLatin1Char('=') + DefaultRhymeLineFile);
}

QString TDictSettings::GetRhymeLineFile(const QString &name) const
{
    const QString file = ini_.ReadString(RhymeLineLists, name, QString());
    // Only the built-in name falls back; any other unknown name yields an empty string.
    if (file.isEmpty() && name == DefaultRhymeLineName)
        return DefaultRhymeLineFile;
    return file;
}

// ---- Web dictionaries (Algorithms 5) ----

QStringList TDictSettings::PeekOnlineDictionaries() const
{
    // Reads without writing, so the defaults stay out of the file until GetOnlineDictionaries or a
    // setter stores something.
    QStringList list = ini_.ReadSectionValues(OnlineDictionaries);
    if (list.isEmpty())
        for (const WebDictionary &d : DefaultWebDictionaries)
            list.append(QString::fromLatin1(d.name) + QLatin1Char('=') +
                        QString::fromLatin1(d.urlTemplate));
    return list;
}

void TDictSettings::GetOnlineDictionaries(QStringList &list)
{
    list = ini_.ReadSectionValues(OnlineDictionaries);
    // A non-empty section is returned untouched; only an empty one triggers writing the defaults
    // below.
    if (!list.isEmpty())
        return;
    // Names and templates are kept as parallel lists for WriteStrings, while the same pairs are
    // joined into the returned lines.
    QStringList names, templates;
    for (const WebDictionary &d : DefaultWebDictionaries) {
        names.append(QString::fromLatin1(d.name));
        templates.append(QString::fromLatin1(d.urlTemplate));
        list.append(names.last() + QLatin1Char('=') + templates.last());
    }
    // Storing the defaults only spares the next read; where that fails they still serve.
    try {
        ini_.WriteStrings(OnlineDictionaries, names, templates);
    } catch (const std::runtime_error &) {
    }
}

void TDictSettings::SetOnlineDictionary(const QString &name, const QString &urlTemplate)
{
    ini_.WriteString(OnlineDictionaries, name, urlTemplate);
}

bool TDictSettings::IsOnlineLookupEnabled(const QString &name) const
{
    // With no check marks stored at all, every dictionary counts as enabled. Once any mark exists,
    // a name without one counts as disabled.
    if (ini_.ReadSection(OnlineEnabled).isEmpty())
        return true;
    return ini_.ReadBool(OnlineEnabled, name, false);
}

void TDictSettings::SetOnlineLookupEnabled(const QString &name, bool enabled)
{
    ini_.WriteBool(OnlineEnabled, name, enabled);
}

// ---- DICT (Algorithms 6, 7) ----

QString TDictSettings::GetCurrentServer() const
{
    // Joins host and port into the "host=port" form that SetCurrentServer parses. An empty section
    // yields "dict.org=2628".
    return ini_.ReadString(CurrentServer, QStringLiteral("Name"),
                           QString::fromLatin1(DefaultDictHost)) +
           QLatin1Char('=') +
           QString::number(
               ini_.ReadInteger(CurrentServer, QStringLiteral("Port"), DefaultDictPort));
}

void TDictSettings::SetCurrentServer(const QString &text)
{
    // Splits at the first '='. "dict.org=2628" gives host dict.org and port 2628; text with no
    // '=', such as "2628", gives an empty host and treats the whole text as the port.
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? QString() : text.left(eq);
    const QString portText = eq < 0 ? text : text.mid(eq + 1);
    int port = 0;
    // The port is converted before anything is written, so a bad text leaves the file as it was.
    if (!TIniFile::ParseInteger(portText, port))
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(portText).toStdString());
    // Host and port are written in one call.
    ini_.WriteStrings(CurrentServer, {QStringLiteral("Name"), QStringLiteral("Port")},
                      {name, QString::number(port)});
}

void TDictSettings::GetDictionaryPairs(const QString &section, QStringList &names,
                                       QStringList &values) const
{
    ini_.ReadSectionPairs(section, names, values);
}

void TDictSettings::SetDictionaryPairs(const QString &section, const QStringList &names,
                                       const QStringList &values)
{
    // Replaces the named section with exactly these pairs, matched by position.
    ini_.ReplaceSection(section, names, values);
}

void TDictSettings::GetDictServers(QStringList &list) const
{
    QStringList hosts, ports;
    ini_.ReadEntryLines(DictServers, hosts, ports);
    list.clear();
    // Pairs hosts[i] with ports[i], so ReadEntryLines must return lists of equal length. Repeated
    // hosts stay as separate lines.
    for (qsizetype i = 0; i < hosts.size(); ++i)
        list.append(hosts[i] + QLatin1Char('=') + ports[i]);
    // Only an empty result falls back to the default server, and that default is not written.
    if (list.isEmpty())
        list.append(QString::fromLatin1(DefaultDictHost) + QLatin1Char('=') +
                    QString::number(DefaultDictPort));
}

void TDictSettings::SetDictServers(const QStringList &list)
{
    QStringList hosts, ports;
    for (const QString &entry : list) {
        // Splits at the first '=', so everything after it is the port. An entry with no '=' is
        // stored as a host with an empty port.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        hosts.append(equals < 0 ? entry : entry.left(equals));
        ports.append(equals < 0 ? QString() : entry.mid(equals + 1));
    }
    ini_.WriteEntryLines(DictServers, hosts, ports);
}

void TDictSettings::SetOnlineDictionaryList(const QStringList &names, const QStringList &templates,
                                            const QList<bool> &enabled)
{
    QStringList flags;
    // Flags are "1" or "0" and line up by position with names, the same way the templates do.
    for (const bool on : enabled)
        flags << (on ? QStringLiteral("1") : QStringLiteral("0"));
    // Both sections are replaced with the same names, so a dictionary dropped from the list also
    // loses its check mark.
    ini_.ReplaceSection(OnlineDictionaries, names, templates);
    ini_.ReplaceSection(OnlineEnabled, names, flags);
}

QString TDictSettings::GetDictDatabase() const
{
    return ini_.ReadString(DictSelection, QStringLiteral("Database"), QString());
}

void TDictSettings::SetDictDatabase(const QString &name)
{
    ini_.WriteString(DictSelection, QStringLiteral("Database"), name);
}

QString TDictSettings::GetDictStrategy() const
{
    return ini_.ReadString(DictSelection, QStringLiteral("Strategy"), QString());
}

void TDictSettings::SetDictStrategy(const QString &name)
{
    ini_.WriteString(DictSelection, QStringLiteral("Strategy"), name);
}

bool TDictSettings::GetUseNetwork() const
{
    // Network use defaults to on when the key is absent.
    return ini_.ReadBool(OnlineSection, QStringLiteral("UseNetwork"), true);
}

void TDictSettings::SetUseNetwork(bool v)
{
    ini_.WriteBool(OnlineSection, QStringLiteral("UseNetwork"), v);
}

// ---- Selected verse form (memory only) ----

void TDictSettings::SelectVerseForm(const QString &name)
{
    // Builds the path without checking that the file exists: "Sonnet" gives the verse-forms folder
    // plus "/Sonnet.txt". Nothing is written to the file, so the choice is lost when the store is
    // freed.
    verseForm_ = VerseFormsFolder() + QLatin1Char('/') + name + QStringLiteral(".txt");
}

QString TDictSettings::GetChosenVerseForm() const
{
    return ini_.ReadString(MainForm, QStringLiteral("VerseForm"), QString());
}

void TDictSettings::SetChosenVerseForm(const QString &name)
{
    ini_.WriteString(MainForm, QStringLiteral("VerseForm"), name);
}

QString TDictSettings::GetVerseFormFile() const
{
    return verseForm_;
}

QString TDictSettings::GetVerseFormExample() const
{
    // Empty until SelectVerseForm has been called.
    if (verseForm_.isEmpty())
        return QString();
    // ChangeFileExt: replace the extension of the last path component.
    QString example = verseForm_;
    const qsizetype slash = example.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = example.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder name, so nothing is cut and ".html" is
    // appended. "/forms/Sonnet.txt" becomes "/forms/Sonnet.html"; "/a.b/Sonnet" becomes
    // "/a.b/Sonnet.html".
    if (dot > slash)
        example.truncate(dot);
    example += QStringLiteral(".html");
    // Returns the example path only when that HTML file exists, otherwise an empty string.
    return QFileInfo(example).isFile() ? example : QString();
}
