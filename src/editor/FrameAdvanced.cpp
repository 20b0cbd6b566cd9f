/*
 * Builds the verse editor page with its gutters (line numbers, syllable counts, meter, rhyme
 * letters, verse-form pattern) and two more tab pages that receive panels later, then wires
 * everything together. Editor events set the dictionary set's current word and refresh the info;
 * File actions and the rest of the app's actions arrive through ActionExecute, and what the frame
 * does not handle goes to a TDocumentCommands whose hooks are Qt dialogs defined here. Each gutter
 * asks for a row's text or note through callbacks, and those read one cached set of line checks
 * that is rebuilt on demand after InvalidateChecks. The dictionary set's events are subscribed in
 * the constructor and removed in the destructor.
 */
#include "FrameAdvanced.h"

#include "EditorHighlighter.h"
#include "SpellCheckDialog.h"
#include "SpellChecker.h"
#include "Thesaurus.h"
#include "ThesaurusDialog.h"

#include "AlignPanel.h"
#include "AppComponents.h"
#include "AppFolders.h"
#include "DictEditor.h"
#include "DictFrame.h"
#include "DictionaryList.h"
#include "DocumentCommands.h"
#include "EditorGutter.h"
#include "Event.h"
#include "FontWalk.h"
#include "LexBaseForms.h"
#include "PageAware.h"
#include "Settings.h"
#include "Syllables.h"
#include "UpdateBracket.h"
#include "WebTabs.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// Holds the dictionary set's delay lock for a scope, so editor events leave no debounce behind.
class TDelayLock
{
public:
    // The flag is set for the lock's lifetime only; the scopes that hold it end before UpdateInfo
    // runs, so the info update runs unlocked.
    TDelayLock() : dict_(TDictionaryList::Instance()) { dict_.DelayLocked = true; }
    ~TDelayLock() { dict_.DelayLocked = false; }
    TDelayLock(const TDelayLock &) = delete;
    TDelayLock &operator=(const TDelayLock &) = delete;

private:
    TDictionaryList &dict_;
};

bool IsEditorDelimiter(QChar ch)
{
    // Only the space and the control characters (code points 0 to 32) end a word; a no-break space
    // (U+00A0) or any other character stays inside it.
    return ch.unicode() <= 32;
}

// The meter's marks line up syllable for syllable in a fixed-pitch face of the gutters' size.
QFont MeterFont(const QFont &base)
{
    // Only the size is taken from the base font: its pixel size when it has one (pixelSize() above
    // 0), otherwise its point size.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (base.pixelSize() > 0)
        font.setPixelSize(base.pixelSize());
    else
        font.setPointSizeF(base.pointSizeF());
    return font;
}

// A question with two answers of its own; true for the first. The second is the default, so a
// key meant for the verse cannot pick the first.
bool Choose(QWidget *parent, const QString &question, const QString &first, const QString &second,
            bool firstIsDefault = false)
{
    // The box has no standard buttons, so the two added here are its only answers, and Escape or
    // closing the box counts as the second one.
    QMessageBox box(QMessageBox::Question, QString(), question, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(second, QMessageBox::RejectRole);
    box.setDefaultButton(firstIsDefault ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    // True only when the first button was pressed; Escape reports the second button, so it gives
    // false.
    return box.clickedButton() == yes;
}

QString ShownName(const QString &path)
{
    // An empty path is a document never saved.
    return path.isEmpty() ? TFrameAdvanced::tr("Untitled") : QFileInfo(path).fileName();
}

QStringList ReadLines(const QString &path)
{
    // Text mode turns CRLF into LF, and readLine drops the line ends, so "a\nb\n" gives two lines
    // and an empty file gives none. A file that cannot be opened throws std::runtime_error, which
    // ReloadVerseForms reports.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(
            QObject::tr("Cannot open file \"%1\". %2").arg(path, file.errorString()).toStdString());
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}
} // namespace

TFrameAdvanced::TFrameAdvanced(QWidget *parent, TEvent *actionEvent)
    : QWidget(parent), actionEvent_(actionEvent)
{
    setObjectName(QStringLiteral("FrameAdvanced"));
    // Set before the pages are built, so any later step that reports an error or a message finds
    // them in place.
    ReportError = [this](const QString &message) {
        QMessageBox::critical(this, QString(), message);
    };
    ShowMessage = [this](const QString &message) {
        QMessageBox::information(this, QString(), message);
    };
    BuildPages();
    ConnectEditor();
    ConnectDocuments();
    Subscribe();
    // customData_ exists only once BuildPages has run. The pattern gutter draws below the text's
    // end because PatternRowAt gives rows past the last line of text pattern rows still to come.
    customData_->DrawBelowEnd = true;
    // Read before the first paint, since CountSyllables and LineChecks both depend on it.
    syllablesByTable_ = TDictSettings::Instance().GetSyllablesFromDictionary();
    TSpellChecker::Instance(); // loaded now, so that the first key typed does not wait for it
    UpdateLineNumberWidth();
    // Also calls UpdateLineNumberWidth, with the editor font this time.
    EditorFontChange(nullptr);
}

TFrameAdvanced::~TFrameAdvanced()
{
    // Pages freed with the frame change the current page; the web tabs are gone by then.
    disconnect(pageControl_, nullptr, this, nullptr);
    // Without this, the events would call handlers of a freed frame.
    Unsubscribe();
}

void TFrameAdvanced::Subscribe()
{
    // Each handler added here has a Remove in Unsubscribe for the same member and object.
    if (actionEvent_)
        actionEvent_->Add({1}, &TFrameAdvanced::ActionExecute, this);
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordPicked.Add({1}, &TFrameAdvanced::InsertPickedWord, this);
    dict.EditorFontChanged.Add({1}, &TFrameAdvanced::EditorFontChange, this);
    dict.UIFontChanged.Add({1}, &TFrameAdvanced::UIFontChange, this);
    dict.ModeChanged.Add({1}, &TFrameAdvanced::ModeChange, this);
    dict.OnlineDictionariesChanged.Add({1}, &TFrameAdvanced::OnlineDictionariesChange, this);
}

void TFrameAdvanced::Unsubscribe()
{
    // The data module may be gone before the main window frees this frame.
    if (actionEvent_)
        actionEvent_->Remove(&TFrameAdvanced::ActionExecute, this);
    // Checked before Instance() is called, so a dictionary set that is gone is never asked for.
    if (!TDictionaryList::Exists())
        return;
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordPicked.Remove(&TFrameAdvanced::InsertPickedWord, this);
    dict.EditorFontChanged.Remove(&TFrameAdvanced::EditorFontChange, this);
    dict.UIFontChanged.Remove(&TFrameAdvanced::UIFontChange, this);
    dict.ModeChanged.Remove(&TFrameAdvanced::ModeChange, this);
    dict.OnlineDictionariesChanged.Remove(&TFrameAdvanced::OnlineDictionariesChange, this);
}

// --- layout --------------------------------------------------------------------------------

void TFrameAdvanced::BuildPages()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    panel2_ = new QFrame(this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    // A 3-pixel strip above the tab widget, which takes all the stretch below it.
    panel2_->setFixedHeight(3);
    column->addWidget(panel2_);
    pageControl_ = new QTabWidget(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    column->addWidget(pageControl_, 1);
    tbEditor_ = new QWidget(pageControl_);
    tbEditor_->setObjectName(QStringLiteral("tbEditor"));
    BuildEditorPage(tbEditor_);
    pageControl_->addTab(tbEditor_, tr("Main Editor"));
    // The visual thesaurus and the DICT panel are placed on these pages by PlaceTabPanels.
    for (const auto &[name, caption] :
         {std::pair{"tbHyperbolicThesaurus", QT_TR_NOOP("Hyperbolic Thesaurus")},
          std::pair{"tbOnlineLookup", QT_TR_NOOP("Online Lookup")}}) {
        // These pages stay empty until PlaceTabPanels finds them by these object names.
        auto *page = new QWidget(pageControl_);
        page->setObjectName(QString::fromLatin1(name));
        // QT_TR_NOOP only marks the captions for translation; tr translates them here.
        pageControl_->addTab(page, tr(caption));
    }
    webTabs_ = std::make_unique<TWebTabs>(pageControl_, 1);
    // Connected after the tabs are added, so the first addTab's currentChanged does not reach
    // PageControl1Change while pages are still being built.
    connect(pageControl_, &QTabWidget::currentChanged, this, &TFrameAdvanced::PageControl1Change);
}

void TFrameAdvanced::BuildEditorPage(QWidget *page)
{
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *panel1 = new QFrame(page);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *inner = new QHBoxLayout(panel1);
    inner->setContentsMargins(1, 1, 1, 1);
    // The editor is made before the gutters, since each gutter is built on plMain_.
    plMain_ = new TDictEditor(panel1);
    inner->addWidget(plMain_);
    BuildGutters(page);
    // The align panel with the gutters sits left of the editor's frame, which takes the stretch.
    row->addWidget(alignPanel_);
    row->addWidget(panel1, 1);
}

void TFrameAdvanced::BuildGutters(QWidget *page)
{
    alignPanel_ = new TAlignPanel(page);
    lineNumbers_ = new TEditorGutter(plMain_, alignPanel_, palette().color(QPalette::WindowText));
    lineNumbers_->setObjectName(QStringLiteral("pgLineNumbers"));
    syllables_ = new TEditorGutter(plMain_, alignPanel_, QColor(0x80, 0, 0));
    syllables_->setObjectName(QStringLiteral("pgSyllables"));
    // The gutter calls these for each row it paints, with display rows, not text lines.
    syllables_->RowText = [this](int row) { return pgSyllablesDrawItem(row); };
    syllables_->RowNote = [this](int row) { return SyllableNote(row); };
    meter_ = new TEditorGutter(plMain_, alignPanel_, QColor(0, 0, 0x80));
    meter_->setObjectName(QStringLiteral("pgMeter"));
    meter_->RowText = [this](int row) { return pgMeterDrawItem(row); };
    meter_->FitWidth = true;
    meter_->AlignLeft = true;
    meter_->setFont(MeterFont(meter_->font()));
    rhymeScheme_ = new TEditorGutter(plMain_, alignPanel_, QColor(0, 0x60, 0x60));
    rhymeScheme_->setObjectName(QStringLiteral("pgRhymeScheme"));
    rhymeScheme_->RowText = [this](int row) { return pgRhymeSchemeDrawItem(row); };
    rhymeScheme_->RowNote = [this](int row) { return SchemeNote(row); };
    rhymeScheme_->FitWidth = true;
    rhymeScheme_->AlignLeft = true;
    customData_ = new TEditorGutter(plMain_, alignPanel_, QColor(0, 0x80, 0));
    customData_->setObjectName(QStringLiteral("pgCustomData"));
    customData_->RowText = [this](int row) { return pgCustomDataDrawItem(row); };
    customData_->RowNote = [this](int row) { return RhymeNote(row); };
    // Every gutter starts 20 pixels wide and becomes a column of the align panel, in the order
    // listed.
    for (TEditorGutter *gutter : {lineNumbers_, syllables_, meter_, rhymeScheme_, customData_}) {
        gutter->resize(20, gutter->height());
        alignPanel_->AddColumn(gutter);
    }
    // Shown later by ApplyGutterSettings or the View actions.
    meter_->hide();
    rhymeScheme_->hide();
    customData_->hide();
}

void TFrameAdvanced::ConnectEditor()
{
    connect(plMain_, &QPlainTextEdit::textChanged, this, &TFrameAdvanced::plMainChange);
    // The line-number width follows the number of display rows as it gains digits.
    connect(plMain_, &TDictEditor::RowsCounted, this, &TFrameAdvanced::UpdateLineNumberWidth);
    connect(plMain_, &TDictEditor::Click, this, &TFrameAdvanced::plMainClick);
    connect(plMain_, &TDictEditor::KeyUp, this, &TFrameAdvanced::plMainKeyUp);
    connect(plMain_, &TDictEditor::KeyDown, this, &TFrameAdvanced::plMainKeyDown);
    connect(plMain_, &TDictEditor::DblClick, this, &TFrameAdvanced::UpdateInfo);
    connect(plMain_, &TDictEditor::MouseMove, this, [this](Qt::MouseButtons buttons) {
        // A drag with the left button changes the selection, so the info follows it.
        if (buttons & Qt::LeftButton)
            UpdateInfo();
    });
}

// --- gutters -------------------------------------------------------------------------------

// Counts, letters and marks belong to a text line and show on its first display row.
int TFrameAdvanced::LineOfFirstRow(int row) const
{
    // Rows are display rows; a wrapped text line has several. Only a block's first row returns its
    // number: with block 0 wrapped over rows 0 to 2 and block 1 starting at row 3, row 1 gives -1
    // and row 3 gives 1.
    if (row < 0 || row >= plMain_->DisplayLineCount())
        return -1;
    const QTextBlock block = plMain_->document()->findBlockByLineNumber(row);
    return block.isValid() && block.firstLineNumber() == row ? block.blockNumber() : -1;
}

QString TFrameAdvanced::TextLine(int line) const
{
    // A line past the end gives an invalid block, whose text is empty.
    return plMain_->document()->findBlockByNumber(line).text();
}

QString TFrameAdvanced::pgSyllablesDrawItem(int row) const
{
    // Asked for every row painted, so the action is looked up once.
    if (!syllableAction_)
        syllableAction_ = FindAppAction(QStringLiteral("actViewSyllableCnt"));
    if (syllableAction_ && !syllableAction_->isChecked())
        return QString();
    const int line = LineOfFirstRow(row);
    const QString text = line < 0 ? QString() : TextLine(line);
    // Empty lines, the line "0" and section labels show no count.
    if (text.isEmpty() || text == QLatin1String("0") || IsSectionLabel(text))
        return QString();
    return QString::number(CountSyllables(text));
}

// The pattern row of each text line; below the last line of text, the rows still to come.
QString TFrameAdvanced::pgCustomDataDrawItem(int row) const
{
    // Rows whose pattern row is negative or beyond the form's lines show nothing.
    const int patternRow = PatternRowAt(row);
    if (patternRow < 0 || patternRow >= verseFormLines_.size())
        return QString();
    const int line = LineOfFirstRow(row);
    // Rows past the text have no line, so they never get the " ?" mark.
    const bool unknown = line >= 0 && std::size_t(line) < LineChecks().size() &&
                         LineChecks()[std::size_t(line)].faults & TLineCheck::Unknown;
    return verseFormLines_.at(patternRow) + (unknown ? QStringLiteral(" ?") : QString());
}

int TFrameAdvanced::PatternRowAt(int row) const
{
    // Without a pattern there are no pattern rows.
    if (verseCheck_.Empty() || row < 0)
        return -1;
    const std::vector<TLineCheck> &checks = LineChecks();
    // The tail: blank lines after the last line of text, where the pattern goes on unwritten.
    int tail = int(checks.size()), next = 0;
    while (tail > 0 && !checks[std::size_t(tail - 1)].label &&
           TextLine(tail - 1).trimmed().isEmpty())
        --tail;
    for (int line = tail - 1; line >= 0; --line)
        if (checks[std::size_t(line)].patternRow >= 0) {
            next = checks[std::size_t(line)].patternRow + 1;
            break;
        }
    const int tailRow = tail < int(checks.size())
                            ? plMain_->document()->findBlockByNumber(tail).firstLineNumber()
                            : plMain_->DisplayLineCount();
    if (row >= tailRow)
        return next + row - tailRow;
    const int line = LineOfFirstRow(row);
    // Rows before the tail give their own line's pattern row, or -1 when they are not a line's
    // first row.
    return line < 0 ? -1 : checks[std::size_t(line)].patternRow;
}

QString TFrameAdvanced::pgMeterDrawItem(int row) const
{
    const int line = LineOfFirstRow(row);
    const QString text = line < 0 ? QString() : TextLine(line);
    // Meter always comes from the dictionary set's table, whatever syllablesByTable_ says.
    return text.isEmpty() ? QString() : TDictionaryList::Instance().Syllables().MeterOfLine(text);
}

int TFrameAdvanced::CountSyllables(const QString &line) const
{
    // The setting picks between the dictionary set's table and CountLineSyllables.
    return syllablesByTable_ ? TDictionaryList::Instance().Syllables().CountLine(line)
                             : CountLineSyllables(line);
}

// The poem's own rhyme letters, while no verse form is shown.
QString TFrameAdvanced::pgRhymeSchemeDrawItem(int row) const
{
    // While a form is shown, its gutter marks the rhymes and this one stays empty.
    if (rhymeScheme_->isHidden() || FormShown())
        return QString();
    const TLineCheck *check = CheckOfRow(row);
    return check ? check->letter : QString();
}

TGutterNote TFrameAdvanced::SchemeNote(int row) const
{
    // Only an unknown last word gets a note here, and only while no form is shown.
    const TLineCheck *check = FormShown() ? nullptr : CheckOfRow(row);
    if (!check || !(check->faults & TLineCheck::Unknown))
        return {};
    return {1, TVerseFormCheck::UnknownWord(check->lastWord), 0, true};
}

bool TFrameAdvanced::FormShown() const
{
    // The form counts as shown only while its gutter is visible and a pattern is loaded.
    return !customData_->isHidden() && !verseCheck_.Empty();
}

// Checked again only after the text, the form or the counting changed.
const std::vector<TLineCheck> &TFrameAdvanced::LineChecks() const
{
    // checks_ and checksValid_ are the cache behind this const method. It holds one check per text
    // block, built from every block's text.
    if (!checksValid_) {
        QStringList lines;
        for (QTextBlock block = plMain_->document()->begin(); block.isValid(); block = block.next())
            lines << block.text();
        const TDictionaryList &dict = TDictionaryList::Instance();
        // With table counting off, the checks use a table with no word list, so every word is
        // counted by the vowel-group rule.
        const TSyllableTable rule;
        const TPoemCheck check(syllablesByTable_ ? dict.Syllables() : rule,
                               dict.GetWordList(TDictionaryList::RhymeSlot));
        // The poem's own scheme is worked out when there is no pattern, or when the rhyme gutter
        // is visible and the form is not. Otherwise the lines are checked against the pattern. The
        // choice depends on gutter visibility, so a visibility change must invalidate the cache.
        const bool scheme = verseCheck_.Empty() || (!FormShown() && !rhymeScheme_->isHidden());
        checks_ = scheme ? check.Scheme(lines) : check.Check(lines, verseCheck_);
        checksValid_ = true;
    }
    return checks_;
}

const TLineCheck *TFrameAdvanced::CheckOfRow(int row) const
{
    const int line = LineOfFirstRow(row);
    // The second call returns the cache that the first filled.
    return line >= 0 && std::size_t(line) < LineChecks().size() ? &LineChecks()[std::size_t(line)]
                                                                : nullptr;
}

TGutterNote TFrameAdvanced::SyllableNote(int row) const
{
    // Only with a form shown and a count fault; the note spans the count text drawn in this row.
    const TLineCheck *check = FormShown() ? CheckOfRow(row) : nullptr;
    if (!check || !(check->faults & TLineCheck::Count))
        return {};
    const QString shown = pgSyllablesDrawItem(row);
    return {int(shown.size()), TVerseFormCheck::SyllableProblem(
                                   check->CountText(), verseCheck_.Row(check->patternRow).count)};
}

TGutterNote TFrameAdvanced::RhymeNote(int row) const
{
    // Only the first fault found is noted: a repeat before a rhyme, and a rhyme before an unknown
    // word.
    const TLineCheck *check = FormShown() ? CheckOfRow(row) : nullptr;
    if (!check)
        return {};
    const int letterLength = verseCheck_.Row(check->patternRow).letterLength;
    if (check->faults & TLineCheck::Repeat)
        return {letterLength,
                TVerseFormCheck::RepeatProblem(check->otherLine, TextLine(check->otherLine))};
    if (check->faults & TLineCheck::Rhyme)
        return {letterLength,
                TVerseFormCheck::RhymeProblem(check->otherLine, TextLine(check->otherLine))};
    if (check->faults & TLineCheck::Unknown) {
        const int length = int(pgCustomDataDrawItem(row).size());
        // The note covers the last character drawn, the "?" of " ?".
        return {1, TVerseFormCheck::UnknownWord(check->lastWord), length - 1, true};
    }
    return {};
}

void TFrameAdvanced::InvalidateChecks()
{
    // The checks are rebuilt at the next LineChecks call, not here.
    checksValid_ = false;
}

void TFrameAdvanced::UpdateGutters()
{
    InvalidateChecks();
    // The line numbers depend on no check, so they are not repainted here.
    for (TEditorGutter *gutter : {syllables_, meter_, rhymeScheme_, customData_})
        gutter->update();
}

void TFrameAdvanced::SetMeterVisible(bool visible)
{
    // The meter uses no check, so nothing is invalidated.
    meter_->setVisible(visible);
}

void TFrameAdvanced::SetRhymeSchemeVisible(bool visible)
{
    rhymeScheme_->setVisible(visible);
    // Visibility changes whether LineChecks works out the scheme or checks the form.
    UpdateGutters();
}

void TFrameAdvanced::ApplySyllableSettings()
{
    syllablesByTable_ = TDictSettings::Instance().GetSyllablesFromDictionary();
    UpdateGutters();
}

void TFrameAdvanced::UpdateLineNumberWidth()
{
    // Example: 150 rows give three digits, so "000" is measured; under 21 pixels the width is 24,
    // otherwise the measure plus 4 (21 gives 25).
    const int digits = int(QString::number(plMain_->DisplayLineCount()).size());
    const int measure = plMain_->fontMetrics().horizontalAdvance(QString(digits, u'0'));
    lineNumbers_->SetGutterWidth(measure < 21 ? 24 : measure + 4);
}

void TFrameAdvanced::ReloadVerseForms()
{
    // Cleared first, so a failed read leaves no pattern rather than the previous one.
    verseFormLines_.clear();
    const QString path = TDictSettings::Instance().GetVerseFormFile();
    if (!path.isEmpty()) {
        try {
            verseFormLines_ = ReadLines(path);
        } catch (const std::exception &error) {
            ReportError(QString::fromStdString(error.what()));
        }
    }
    verseCheck_.SetPattern(verseFormLines_);
    InvalidateChecks();
    UpdateVerseFormWidth();
    // The form's gutter is repainted by UpdateVerseFormWidth.
    syllables_->update(); // the form's counts mark rows there too
}

void TFrameAdvanced::UpdateVerseFormWidth()
{
    // At least 20 pixels, plus 4 for padding; the checks may be built here to see whether any last
    // word is unknown.
    int widest = 20;
    for (const QString &line : verseFormLines_)
        widest = std::max(widest, customData_->fontMetrics().horizontalAdvance(line));
    // Room for the neutral mark of a last word no data knows, while there is one.
    if (FormShown() && std::any_of(LineChecks().begin(), LineChecks().end(),
                                   [](const auto &c) { return c.faults & TLineCheck::Unknown; }))
        widest += customData_->fontMetrics().horizontalAdvance(QStringLiteral(" ?"));
    customData_->SetGutterWidth(widest + 4);
    customData_->update();
}

void TFrameAdvanced::ApplyGutterSettings()
{
    const TDictSettings &settings = TDictSettings::Instance();
    lineNumbers_->setVisible(settings.GetShowLineNumbers());
    syllables_->setVisible(settings.GetShowSyllables());
    meter_->setVisible(settings.GetShowMeter());
    rhymeScheme_->setVisible(settings.GetShowRhymeScheme());
    // Invalidated before the form gutter's visibility changes, since the scheme-or-form choice
    // depends on it.
    InvalidateChecks();
    customData_->setVisible(settings.GetShowVerseForms());
    // The pattern is read only while its gutter is shown; a hidden gutter keeps the pattern it
    // had.
    if (!customData_->isHidden())
        ReloadVerseForms();
}

// The options page shows what the editor does, so what it stored must be what the editor does
// after a restart too.
void TFrameAdvanced::ApplyEditorSettings()
{
    const TDictSettings &settings = TDictSettings::Instance();
    // Each stored value falls back on what the editor does now, and the tab stops are held to 1 to
    // 64.
    plMain_->SetPersistentBlocks(settings.GetPersistentBlocks(plMain_->PersistentBlocks()));
    plMain_->SmartTabs = settings.GetSmartTabs(plMain_->SmartTabs);
    plMain_->SetTabStops(std::clamp(settings.GetTabStops(), 1, 64));
}

// --- live lookup ---------------------------------------------------------------------------

void TFrameAdvanced::UpdateInfo()
{
    ExecuteAppAction(QStringLiteral("actUpdateInfo"));
}

void TFrameAdvanced::plMainChange()
{
    // Every edit invalidates the checks and repaints the gutters; the form gutter widens when an
    // unknown last word appears.
    UpdateGutters();
    if (FormShown())
        UpdateVerseFormWidth();
    {
        TDelayLock lock;
        // The word at the caret becomes the dictionary set's word while the delay lock is held.
        TDictionaryList::Instance().SetWord(plMain_->WordAtCaret());
    }
    UpdateInfo();
    UpdateLineNumberWidth();
}

void TFrameAdvanced::plMainClick()
{
    {
        TDelayLock lock;
        // A click also puts the word into the lookup box.
        ShowWordInLookupBox(plMain_->WordAtCaret());
        TDictionaryList::Instance().SetWord(plMain_->WordAtCaret());
    }
    UpdateInfo();
}

void TFrameAdvanced::plMainKeyUp(int key)
{
    TDelayLock lock;
    // Only navigation keys put the word into the lookup box; every key release sets the current
    // word.
    if (IsNavigationKey(key))
        ShowWordInLookupBox(plMain_->WordAtCaret());
    TDictionaryList::Instance().SetWord(plMain_->WordAtCaret());
}

void TFrameAdvanced::plMainKeyDown(int key)
{
    // Navigation keys already set the word as they go down.
    if (IsNavigationKey(key))
        TDictionaryList::Instance().SetWord(plMain_->WordAtCaret());
}

// --- picked words --------------------------------------------------------------------------

void TFrameAdvanced::InsertPickedWord(QObject *)
{
    // Nothing is inserted into a hidden, disabled or read-only editor.
    if (plMain_->isHidden() || !plMain_->isEnabled() || plMain_->isReadOnly())
        return;
    {
        TUpdateBracket bracket(plMain_);
        TParagraphCursor position = plMain_->CaretCursor();
        // First back over delimiters under the caret, then back to the word's start. In "the cat",
        // a caret on the space after "the" selects "the", a caret before "at" selects "cat", and a
        // caret with no word around it gives an empty span, so the word is inserted there.
        while (position.Position() > 0 && IsEditorDelimiter(position.Char()))
            position.Step(-1);
        while (position.Position() > 0 && !IsEditorDelimiter(position.CharBefore()))
            position.Step(-1);
        const int start = position.DocumentPosition();
        // Forward to the word's end, never past its paragraph.
        while (position.Position() < position.ParagraphLength() &&
               !IsEditorDelimiter(position.Char()))
            position.Step(1);
        QTextCursor cursor = plMain_->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(position.DocumentPosition(), QTextCursor::KeepAnchor);
        // Replaced through a cursor of its own: showing the span as a selection first would
        // make it a new block and drop a kept one.
        cursor.insertText(TDictionaryList::Instance().GetPickedWord());
        // The editor takes the cursor, so the caret lands after the inserted word.
        plMain_->setTextCursor(cursor);
    }
    // The picked word may come from another control; the focus goes back to the editor.
    plMain_->setFocus();
}

// --- notifications -------------------------------------------------------------------------

void TFrameAdvanced::ActionExecute(QObject *sender)
{
    auto *action = qobject_cast<QAction *>(sender);
    // Senders that are not actions are ignored.
    if (!action)
        return;
    const QString name = action->objectName();
    if (name == QLatin1String("actViewLineNumbers"))
        lineNumbers_->setVisible(action->isChecked());
    else if (name == QLatin1String("actViewSyllableCnt"))
        syllables_->setVisible(action->isChecked());
    else if (name == QLatin1String("actViewCustomDataGutter")) {
        // The gutter follows the stored setting, not the action's checked state.
        customData_->setVisible(TDictSettings::Instance().GetShowVerseForms());
        if (!customData_->isHidden())
            ReloadVerseForms();
        UpdateGutters(); // the form's marks come and go with its gutter
    } else if (name == QLatin1String("actVerseFormsUpdate"))
        ReloadVerseForms();
    else if (name == QLatin1String("actThesaurus"))
        ShowThesaurus();
    else if (name == QLatin1String("actSpellCheck"))
        SpellCheck();
    else
        documents_->Execute(action);
}

// The dialog's chosen word comes back as a picked word, replacing the word at the caret.
void TFrameAdvanced::ShowThesaurus()
{
    TThesaurus engine;
    engine.SetBaseForms(TLexBaseForms::Shared(WordExplorerFile()));
    // The dialog starts at the dictionary set's current word.
    TThesaurusDialog::Execute(this, engine, TDictionaryList::Instance().GetWord());
}

// The marks of live spelling follow the corrections made in the dialog. Marking again is an
// edit of the editor's formats, which also brings the status up to the caret put back; it is
// done before the end message, so that the message does not stand over a stale status.
void TFrameAdvanced::SpellCheck()
{
    bool marked = false;
    const auto remark = [this, &marked] {
        // std::exchange makes the rehighlight happen at most once: in the message callback before
        // the message, or after the dialog when no message came.
        if (!std::exchange(marked, true))
            plMain_->Highlighter()->rehighlight();
    };
    TSpellCheckDialog::Execute(*plMain_, TSpellChecker::Instance(),
                               [this, &remark](const QString &message) {
                                   remark();
                                   ShowMessage(message);
                               });
    remark();
}

void TFrameAdvanced::ConnectDocuments()
{
    // Made after the editor, because its constructor uses the editor's document.
    documents_ = std::make_unique<TDocumentCommands>(plMain_);
    documents_->AskSaveChanges = [this] {
        return QMessageBox::question(this, QString(), tr("Save changes?"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    documents_->AskOpenReadOnly = [this](const QString &path) {
        return QMessageBox::question(
                   this, QString(),
                   tr("\"%1\" is not a plain text file, and saving it would change it. Open it "
                      "read-only?")
                       .arg(path)) == QMessageBox::Yes;
    };
    documents_->ChooseFile = [this](const QString &start, bool save, const QString &note) {
        return ChooseFile(start, save, note);
    };
    documents_->ReportError = [this](const QString &message) { ReportError(message); };
    documents_->AskReload = [this](const QString &path) {
        return Choose(this,
                      tr("The file \"%1\" was changed by another program. Reload it and lose your "
                         "changes, or keep yours?")
                          .arg(ShownName(path)),
                      tr("Reload"), tr("Keep Mine"));
    };
    documents_->AskSaveOverChange = [this](const QString &path) {
        return Choose(this,
                      tr("The file \"%1\" was changed by another program since it was read. Save "
                         "your text over it?")
                          .arg(ShownName(path)),
                      tr("Save"), tr("Cancel"));
    };
    documents_->AskRecover = [this](const TRecoveryStore::TEntry &entry) {
        // Recover is the default button here, unlike the other two-answer questions; the time is
        // shown in local hours and minutes.
        return Choose(this,
                      tr("Recover the unsaved text of \"%1\" from %2?")
                          .arg(ShownName(entry.document),
                               entry.time.toLocalTime().toString(QStringLiteral("HH:mm"))),
                      tr("Recover"), tr("Discard"), true);
    };
    documents_->ShowNote = [this](const QString &note) {
        // The note is shown for NoteMs milliseconds, and only when the window is a QMainWindow.
        if (auto *main = qobject_cast<QMainWindow *>(window()))
            main->statusBar()->showMessage(note, NoteMs);
    };
    documents_->FileNameChanged = [] { ExecuteAppAction(QStringLiteral("actFileNameChange")); };
    documents_->DocumentOpenChanged = [this](bool open) {
        // With no document, the gutters are hidden as well.
        alignPanel_->setVisible(open); // the gutters belong to the document, not the page
        if (open)
            ShowEditor();
        if (DocumentOpenHook)
            DocumentOpenHook(open);
    };
}

QString TFrameAdvanced::ChooseFile(const QString &start, bool save, const QString &note)
{
    QString title = save ? tr("Save Cadenzio Document") : tr("Open Cadenzio Document");
    // A note is added to the title after a dash.
    if (!note.isEmpty())
        title = QStringLiteral("%1 \u2014 %2").arg(title, note);
    // Only .txt is offered; in a save, a name without a suffix gets ".txt", and an open accepts
    // only an existing file.
    QFileDialog dialog(this, title, start, tr("Cadenzio Document (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // A cancelled dialog or an empty selection gives an empty path.
    return dialog.selectedFiles().constFirst();
}

QString TFrameAdvanced::FileName() const
{
    return documents_->FileName();
}

void TFrameAdvanced::SetFileName(const QString &name)
{
    documents_->SetFileName(name);
}

void TFrameAdvanced::EditorFontChange(QObject *)
{
    const TFontInfo &info = TDictionaryList::Instance().GetEditorFont();
    // The line-number width is measured again, since it uses the editor font's metrics.
    plMain_->setFont(FontFromInfo(info));
    QPalette palette = plMain_->palette();
    palette.setColor(QPalette::Text, ColorFromValue(info.Color));
    plMain_->setPalette(palette);
    UpdateLineNumberWidth();
}

void TFrameAdvanced::UIFontChange(QObject *)
{
    const TFontInfo &info = TDictionaryList::Instance().GetUIFont();
    // The gutters and the meter follow, and the editor font is applied last, so the editor ends
    // with its own font.
    ApplyFontToControls(this, info);
    // The gutters take the face and size, not the colour.
    const QFont font = FontFromInfo(info);
    for (TEditorGutter *gutter : {lineNumbers_, syllables_, rhymeScheme_, customData_})
        gutter->setFont(font);
    meter_->setFont(MeterFont(font));
    EditorFontChange(nullptr);
    UpdateVerseFormWidth();
}

void TFrameAdvanced::ModeChange(QObject *)
{
    // PlaceTabPanels does its work only once; later mode changes only check the web tabs.
    PlaceTabPanels();
    // The list may have changed in Lookup mode, when this frame does not hear of it.
    if (webTabs_->Stale())
        RebuildWebTabs();
}

void TFrameAdvanced::OnlineDictionariesChange(QObject *)
{
    RebuildWebTabs();
}

// --- pages ---------------------------------------------------------------------------------

void TFrameAdvanced::Initialize(int)
{
    // The int argument is not used.
    ApplyGutterSettings();
    ApplyEditorSettings();
    PlaceTabPanels();
}

// The window closes only when the document closed: not on Cancel, not after a failed save.
bool TFrameAdvanced::CloseQuery()
{
    // With no document open, the window may always close.
    return !documents_->IsOpen() || documents_->Close();
}

void TFrameAdvanced::OfferRecovery()
{
    documents_->OfferRecovery();
}

void TFrameAdvanced::ShowEditor()
{
    pageControl_->setCurrentWidget(tbEditor_);
}

void TFrameAdvanced::SetTabsAsButtons(bool asButtons)
{
    ShowTabsAsButtons(pageControl_, asButtons);
}

void TFrameAdvanced::PlaceTabPanels()
{
    if (panelsPlaced_)
        return;
    // Set first, so whatever this call sets off cannot place the panels twice.
    panelsPlaced_ = true;
    if (auto *page = pageControl_->findChild<QWidget *>(QStringLiteral("tbOnlineLookup")))
        PlaceOnPage(page, QStringLiteral("TfrmOnline"));
    if (auto *page = pageControl_->findChild<QWidget *>(QStringLiteral("tbHyperbolicThesaurus")))
        PlaceOnPage(page, QStringLiteral("TfrmVisualThesaurus"));
    RebuildWebTabs();
    TDictionaryList &dict = TDictionaryList::Instance();
    // The notice also reaches this frame's UIFontChange, so the new panels and the gutters take
    // the UI font.
    dict.UIFontChanged.Notify(&dict);
}

// Creates the panel of the class on the page, filling it, unless one is there already.
void TFrameAdvanced::PlaceOnPage(QWidget *page, const QString &className)
{
    // Looked up by the object name given below, so a second call finds the panel and places none.
    if (page->findChild<TDictFrame *>(className))
        return;
    // No panel is placed when Create returns null.
    TDictFrame *panel = TDictFrame::Create(className, page, 1);
    if (!panel)
        return;
    panel->setObjectName(className);
    // A page without a layout gets one with no margins, so the panel fills it.
    if (!page->layout()) {
        auto *fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
    }
    page->layout()->addWidget(panel);
    // Hides the placed panel's own top strip.
    panel->Panel2()->hide();
    panel->show();
}

void TFrameAdvanced::RebuildWebTabs()
{
    webTabs_->Rebuild();
}

int TFrameAdvanced::WebTabCount() const
{
    return webTabs_->Count();
}

// Panels that work or build only while their page is the current one (the DICT panel, the
// visual thesaurus, the web dictionaries) hear of every change.
void TFrameAdvanced::PageControl1Change(int index)
{
    QWidget *current = pageControl_->widget(index);
    for (int i = 0; i < pageControl_->count(); ++i) {
        QWidget *page = pageControl_->widget(i);
        // Only a page's direct child panels are told, and only those that are TPageAware; each is
        // told whether its page is the current one.
        for (TDictFrame *panel : page->findChildren<TDictFrame *>(Qt::FindDirectChildrenOnly))
            if (auto *aware = dynamic_cast<TPageAware *>(panel))
                aware->SetActive(page == current);
    }
}
