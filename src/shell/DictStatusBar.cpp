/*
 * Drives a status bar of fixed-width label panels. Panel 0 shows the modified flag or a temporary
 * hint, 1 and 2 the editor line and column, 3 the pronunciation count of the current word, 4 hosts
 * a progress bar and 5 the totals text. Status tips sent to the parent window are caught and shown
 * in panel 0. The text they cover is saved in beforeHint_ and restored when an empty tip arrives.
 * StartStatus creates the progress bar, UpdateStatus steps it and EndStatus removes it, in that
 * order.
 */
#include "DictStatusBar.h"

#include "DictionaryList.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QTimer>

#include <algorithm>

// Counts dictionary entries for the word and its variants word(1) to word(4) in the rhyme slot, so
// the result is 0 to 5. If "read" and "read(1)" are both present, the count is 2.
int CountPronunciations(const QString &lookupWord)
{
    const TDictionaryList &dict = TDictionaryList::Instance();
    int count = 0;
    for (int variant = 0; variant <= 4; ++variant) {
        const QString key =
            variant == 0 ? lookupWord : lookupWord + QStringLiteral("(%1)").arg(variant);
        if (!dict.Lookup(TDictionaryList::RhymeSlot, key).isEmpty())
            ++count;
    }
    return count;
}

QString PronunciationText(int count, const QString &lookupWord)
{
    // Picks the singular text only for exactly one; zero uses the plural.
    const QString format = count == 1 ? TDictStatusBar::tr("%1 pronunciation for '%2'")
                                      : TDictStatusBar::tr("%1 pronunciations for '%2'");
    return format.arg(count).arg(lookupWord);
}

QString PronunciationStatus(const QString &lookupWord)
{
    const int count = CountPronunciations(lookupWord);
    // A guessed pronunciation is reported only when no dictionary entry exists.
    if (count == 0 && !TDictionaryList::Instance().GuessedFor(lookupWord).isEmpty())
        return TDictStatusBar::tr("Guessed pronunciation for '%1'").arg(lookupWord);
    return PronunciationText(count, lookupWord);
}

TDictStatusBar::TDictStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(true);
    // Each panel starts at its minimum width from Widths; SetText may widen it later.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFixedWidth(Widths[i]);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        addWidget(label);
        panels_[i] = label;
    }
    // The window hands action hints to its status bar, which would hide every panel for them.
    if (parent)
        parent->installEventFilter(this);
}

void TDictStatusBar::ShowTotals(const QString &totals)
{
    SetText(5, totals, Widths[5]);
}

bool TDictStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        // The tip is consumed so QStatusBar's own handling of it does not also run.
        return true;
    }
    return QStatusBar::eventFilter(watched, event);
}

void TDictStatusBar::ShowHint(const QString &hint)
{
    if (hint.isEmpty()) {
        // Restores only while a hint is showing, so an empty tip with no hint active leaves panel
        // 0 unchanged.
        if (hinting_)
            SetText(0, beforeHint_, Widths[0]);
        hinting_ = false;
        return;
    }
    // Saves panel 0 only on the first of a run of hints, so a hint that replaces another still
    // restores the text from before both.
    if (!hinting_)
        beforeHint_ = Panel(0)->text();
    hinting_ = true;
    SetText(0, hint, Widths[0]);
}

void TDictStatusBar::ShowNote(const QString &note, int ms)
{
    ShowHint(note);
    // Ends only this note: a hint shown since then stays.
    QTimer::singleShot(ms, this, [this, note] {
        // Ends the hint only while panel 0 still shows this exact note unelided. A newer hint or
        // an elided note fails the check.
        if (hinting_ && Panel(0)->toolTip().isEmpty() && Panel(0)->text() == note)
            ShowHint(QString());
    });
}

void TDictStatusBar::SetText(int index, const QString &text, int minimumWidth)
{
    QLabel *label = Panel(index);
    // A long word or hint is elided, so the panels after it stay in the window.
    const QString shown =
        label->fontMetrics().elidedText(text, Qt::ElideMiddle, MaxPanelWidth - Padding);
    label->setText(shown);
    // The tooltip holds the full text only when the shown text was elided.
    label->setToolTip(shown == text ? QString() : text);
    const int needed = label->fontMetrics().horizontalAdvance(shown) + Padding;
    // Width grows to fit the shown text but never drops below the panel's minimum.
    label->setFixedWidth(std::max(minimumWidth, needed));
}

void TDictStatusBar::UpdateStatusBar(const QString &word, const QString &lookupWord,
                                     const TEditorStatus &editor)
{
    // Repaints once after all four panels change instead of after each one.
    setUpdatesEnabled(false);
    const QString modified = editor.visible && editor.modified ? tr("modified") : QString();
    // While a hint covers panel 0, the new modified text goes into the saved text and appears when
    // the hint ends.
    if (hinting_)
        beforeHint_ = modified;
    else
        SetText(0, modified, Widths[0]);
    SetText(1, editor.visible ? tr("Line: %1").arg(editor.line) : QString(), Widths[1]);
    SetText(2, editor.visible ? tr("Col: %1").arg(editor.column) : QString(), Widths[2]);
    SetText(3, word.isEmpty() ? QString() : PronunciationStatus(lookupWord), Widths[3]);
    setUpdatesEnabled(true);
}

void TDictStatusBar::StartStatus()
{
    // A second StartStatus replaces the previous bar instead of stacking a new one on it.
    delete progress_;
    progress_ = new QProgressBar(Panel(4));
    progress_->setObjectName(QStringLiteral("StatusProgress"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setGeometry(0, 1, Panel(4)->width(), std::max(4, Panel(4)->height() - 2));
    progress_->show();
}

void TDictStatusBar::UpdateStatus()
{
    if (!progress_)
        return;
    constexpr int Step = 10;
    // Steps by 10 and wraps from the maximum back to 0 (0, 10, ..., 100, 0), so repeated calls
    // cycle the bar.
    progress_->setValue(progress_->value() >= progress_->maximum() ? 0 : progress_->value() + Step);
}

void TDictStatusBar::EndStatus()
{
    if (!progress_)
        return;
    progress_->setValue(progress_->maximum());
    delete progress_;
    progress_ = nullptr;
}
