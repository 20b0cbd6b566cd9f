/*
 * Builds the DICT panel's widgets and drives a TDictSession from the dictionary list's word, font
 * and online-settings notifications. A lookup starts only while the panel is active and the
 * network switch is on. While the session is busy, a newer selection abandons it, and one queued
 * retry looks up whatever is newest when it runs. The session's list signal refills the two boxes,
 * and each answer is written into the memo in whole-line pieces of at most PieceChars, one per
 * timer pass.
 */
#include "frmOnline.h"

#include "AppComponents.h"
#include "DefinitionMemo.h"
#include "DictionaryList.h"
#include "Settings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// Rows a dropped list shows before it scrolls.
constexpr int DroppedRows = 20;

// Replaces the entries and selects the chosen index clamped into range, or nothing (-1) for an
// empty list; for example, chosen 7 with 3 items selects 2. The blocker keeps the refill from
// emitting the box's change signals.
void Fill(QComboBox *box, const QStringList &items, int chosen)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(items.isEmpty() ? -1 : std::clamp(chosen, 0, int(items.size()) - 1));
    // The dropped list is as wide as its widest entry.
    int widest = 0;
    const QFontMetrics metrics(box->view()->font());
    for (const QString &item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    box->view()->setMinimumWidth(widest + 24);
}

} // namespace

// The controls are built before the session signals that fill them are connected. The closing
// LookUp does nothing yet, because active_ starts false, so the first lookup comes with
// SetActive(true).
TfrmOnline::TfrmOnline(QWidget *owner, int mode) : TDictFrame(owner, mode)
{
    SetCaption(tr("Online Word Lookup"));
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordChanged.Add({mode}, &TfrmOnline::WordChange, this);
    dict.UIFontChanged.Add({mode}, &TfrmOnline::UIFontChange, this);
    dict.OnlineDictionariesChanged.Add({mode}, &TfrmOnline::OnlineDictionariesChange, this);
    BuildControls();
    connect(&session_, &TDictSession::ListsChanged, this, &TfrmOnline::FillLists);
    connect(&session_, &TDictSession::Answered, this, &TfrmOnline::ShowAnswer);
    connect(&session_, &TDictSession::ReadStarted, this,
            [] { ExecuteAppAction(QStringLiteral("actStartStatus")); });
    connect(&session_, &TDictSession::ChunkReceived, this,
            [] { ExecuteAppAction(QStringLiteral("actUpdateStatus")); });
    connect(&session_, &TDictSession::ReadEnded, this,
            [] { ExecuteAppAction(QStringLiteral("actEndStatus")); });
    // Single-shot with interval zero: each AppendPiece runs on a later pass of the event loop and
    // re-arms the timer while text remains.
    pieceTimer_ = new QTimer(this);
    pieceTimer_->setSingleShot(true);
    pieceTimer_->setInterval(0);
    connect(pieceTimer_, &QTimer::timeout, this, &TfrmOnline::AppendPiece);
    // A reference clicked in the memo becomes the current word through LookUpReference.
    resultMemo_->LookUpWord = [this](const QString &word) { LookUpReference(word); };
    ApplyFont();
    LookUp();
    Panel2()->hide();
}

TfrmOnline::~TfrmOnline()
{
    // The progress bar must not outlive a lookup cut short by the panel's end.
    session_.Abandon();
    // At program end the dictionary list may already be gone, and then there is nothing to
    // unsubscribe from.
    if (!TDictionaryList::Exists())
        return;
    TDictionaryList &dict = TDictionaryList::Instance();
    dict.WordChanged.Remove(&TfrmOnline::WordChange, this);
    dict.UIFontChanged.Remove(&TfrmOnline::UIFontChange, this);
    dict.OnlineDictionariesChanged.Remove(&TfrmOnline::OnlineDictionariesChange, this);
}

void TfrmOnline::Register()
{
    RegisterClass(QStringLiteral("TfrmOnline"),
                  [](QWidget *owner, int mode) { return new TfrmOnline(owner, mode); });
}

// The search strip sits over a tab widget whose tab bar is hidden and whose one sheet holds the
// memo; stretch 1 gives the memo the remaining height.
void TfrmOnline::BuildControls()
{
    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildSearchOptions());
    pageControl_ = new QTabWidget(body);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    pageControl_->tabBar()->hide();
    pageControl_->setDocumentMode(true);
    auto *sheet = new QWidget(pageControl_);
    sheet->setObjectName(QStringLiteral("TabSheet1"));
    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    resultMemo_ = new TDefinitionMemo(sheet);
    sheetLayout->addWidget(resultMemo_);
    pageControl_->addTab(sheet, QString());
    column->addWidget(pageControl_, 1);
    SetBody(body);
}

QWidget *TfrmOnline::BuildSearchOptions()
{
    pnlSearchOptions_ = new QFrame(this);
    pnlSearchOptions_->setObjectName(QStringLiteral("pnlSearchOptions"));
    auto *row = new QHBoxLayout(pnlSearchOptions_);
    row->setContentsMargins(4, 5, 2, 5);
    row->setSpacing(2);
    lblDatabases_ = new QLabel(tr("Database:"), pnlSearchOptions_);
    lblDatabases_->setObjectName(QStringLiteral("lblDatabases"));
    cmbDatabases_ = new QComboBox(pnlSearchOptions_);
    cmbDatabases_->setObjectName(QStringLiteral("cmbDatabases"));
    lblStrategy_ = new QLabel(tr("Search Strategy:"), pnlSearchOptions_);
    lblStrategy_->setObjectName(QStringLiteral("lblStrategy"));
    cmbStrategies_ = new QComboBox(pnlSearchOptions_);
    cmbStrategies_->setObjectName(QStringLiteral("cmbStrategies"));
    for (QComboBox *box : {cmbDatabases_, cmbStrategies_}) {
        box->setMaxVisibleItems(DroppedRows);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(6);
        // Activating either box stores both current choices and looks up again with them.
        connect(box, &QComboBox::activated, this, [this] {
            RememberChoice();
            LookUp();
        });
    }
    row->addWidget(lblDatabases_);
    row->addWidget(cmbDatabases_, 1);
    row->addSpacing(5);
    row->addWidget(lblStrategy_);
    row->addWidget(cmbStrategies_, 1);
    return pnlSearchOptions_;
}

void TfrmOnline::WordChange(QObject *)
{
    LookUp();
}

void TfrmOnline::UIFontChange(QObject *)
{
    ApplyFont();
}

// The Options dialog was applied: the network switch or the servers may have changed. Queued,
// so the pages applied after the one that notifies are in the settings too.
void TfrmOnline::OnlineDictionariesChange(QObject *)
{
    // Clearing lastWord_ makes a busy lookup of the same word count as changed, so it is abandoned
    // and redone under the new settings.
    QTimer::singleShot(0, this, [this] {
        lastWord_.clear();
        LookUp();
    });
}

// QList::value gives an empty name for index -1 (an empty box) or any index past the list, and
// that empty name is what gets stored.
void TfrmOnline::RememberChoice()
{
    try {
        TDictSettings &settings = TDictSettings::Instance();
        settings.SetDictDatabase(session_.Databases().names.value(cmbDatabases_->currentIndex()));
        settings.SetDictStrategy(session_.Strategies().names.value(cmbStrategies_->currentIndex()));
    } catch (const std::exception &) {
        // A settings file that cannot be written costs the remembered choice, not the lookup.
    }
}

void TfrmOnline::ApplyFont()
{
    ApplyUIFont();
    // The strip follows the lists' height at the new font.
    pnlSearchOptions_->setFixedHeight(cmbDatabases_->sizeHint().height() + 10);
}

// A repeated call with the same state does nothing. Becoming active looks up only when the online
// word differs from the last one, so returning to the page keeps the answer already shown.
void TfrmOnline::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (active_ && TDictionaryList::Instance().GetOnlineWord() != lastWord_)
        LookUp();
}

void TfrmOnline::LookUp()
{
    if (!active_)
        return;
    if (!TDictSettings::Instance().GetUseNetwork()) {
        session_.Abandon();
        lastWord_.clear(); // looked up once the switch is on again
        ShowAnswer(tr("Online lookups are turned off in Options."));
        return;
    }
    const QString word = TDictionaryList::Instance().GetOnlineWord();
    const int database = cmbDatabases_->currentIndex();
    const int strategy = cmbStrategies_->currentIndex();
    // While busy, the same word and indices mean nothing changed. Otherwise restartPending_ lets
    // only one retry be queued however many changes arrive before it runs, and that retry reads
    // the word and boxes afresh.
    if (session_.Busy()) {
        if (word == lastWord_ && database == lastDatabase_ && strategy == lastStrategy_)
            return; // already being looked up
        // Abandon the lookup under way; one lookup of the newest selection follows.
        session_.Abandon();
        if (!restartPending_) {
            restartPending_ = true;
            QTimer::singleShot(0, this, [this] {
                restartPending_ = false;
                LookUp();
            });
        }
        return;
    }
    // Recorded so that a repeat request for the same selection while this lookup runs is ignored.
    lastWord_ = word;
    lastDatabase_ = database;
    lastStrategy_ = strategy;
    // The old answer goes at once: a slow server must not leave it under the new word.
    ShowAnswer(tr("Looking up \"%1\"\u2026").arg(word));
    session_.Lookup(word, database, strategy);
}

void TfrmOnline::FillLists()
{
    Fill(cmbDatabases_, session_.Databases().descriptions, session_.ChosenDatabase());
    Fill(cmbStrategies_, session_.Strategies().descriptions, session_.ChosenStrategy());
    // The last indices follow what the session chose, not the -1 of the empty boxes, so a repeat
    // request during the same lookup still matches and does not restart it.
    lastDatabase_ = cmbDatabases_->currentIndex();
    lastStrategy_ = cmbStrategies_->currentIndex();
}

// Stops the piecing of any earlier answer before its text is replaced. A text longer than
// PieceChars starts on the timer; a shorter one is written at once.
void TfrmOnline::ShowAnswer(const QString &text)
{
    pieceTimer_->stop();
    pendingText_ = text;
    pendingAt_ = 0;
    resultMemo_->clear();
    // Clearing a large answer takes a while: the first piece of another waits for the next pass.
    if (text.size() > PieceChars)
        pieceTimer_->start();
    else
        AppendPiece();
    resultMemo_->verticalScrollBar()->setValue(0);
}

void TfrmOnline::AppendPiece()
{
    // With pendingAt_ 0, end starts at 32768. If the last newline before it is at 32000, end
    // becomes 32001 and the next piece starts on a fresh line. With no newline inside the piece,
    // the cut falls mid-line at PieceChars.
    qsizetype end = std::min(pendingAt_ + PieceChars, pendingText_.size());
    // Whole lines, so the highlighter sees each line once.
    if (end < pendingText_.size())
        if (const qsizetype lineEnd = pendingText_.lastIndexOf(QLatin1Char('\n'), end - 1);
            lineEnd >= pendingAt_)
            end = lineEnd + 1;
    QTextCursor cursor(resultMemo_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(pendingText_).sliced(pendingAt_, end - pendingAt_).toString());
    pendingAt_ = end;
    // The timer is re-armed while text remains; otherwise the finished text is released.
    if (Appending()) {
        pieceTimer_->start();
        return;
    }
    pendingText_.clear();
    pendingAt_ = 0;
}

void TfrmOnline::LookUpReference(const QString &word)
{
    TDictionaryList &dict = TDictionaryList::Instance();
    // The box then shows the word as the list holds it after the change, read back with GetWord.
    dict.SetWordNow(word); // looks it up here at once
    ExecuteAppAction(QStringLiteral("actUpdateInfo"));
    ShowWordInLookupBox(dict.GetWord());
}
