/*
 * Counts the words, lines and syllables of the verse editor's selection, or of its whole text when
 * nothing is selected, and sends the result as one line of text through Changed. The constructor
 * makes every text or selection change restart a single-shot timer, so a burst of typing leads to
 * a single Count, DelayMs after the last change. Count gathers the text and passes Describe a line
 * counter chosen by the same setting the syllable gutter uses. Describe is static, and without a
 * counter it falls back to CountLineSyllables.
 */
#include "DocumentTotals.h"

#include "DictionaryList.h"
#include "Settings.h"
#include "SyllableTable.h"
#include "Syllables.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace {
QString Counted(qsizetype n, const char *one, const char *many)
{
    // One gives the singular text unchanged; any other count, zero included, fills %1, so 12 gives
    // "12 words" and 0 gives "0 words".
    return n == 1 ? TDocumentTotals::tr(one) : TDocumentTotals::tr(many).arg(n);
}
} // namespace

TDocumentTotals::TDocumentTotals(QPlainTextEdit *editor, QObject *parent)
    : QObject(parent), editor_(editor)
{
    timer_.setSingleShot(true);
    timer_.setInterval(DelayMs);
    connect(&timer_, &QTimer::timeout, this, &TDocumentTotals::Count);
    // Restarting a running single-shot timer pushes its timeout back, so Count runs once, DelayMs
    // after the last of a series of edits or selection moves.
    connect(editor, &QPlainTextEdit::textChanged, &timer_, qOverload<>(&QTimer::start));
    connect(editor, &QPlainTextEdit::selectionChanged, &timer_, qOverload<>(&QTimer::start));
}

QString TDocumentTotals::Describe(const QString &text, const TLineCounter &countLine)
{
    // Text of only whitespace gives an empty string rather than "0 words, 1 line".
    if (text.trimmed().isEmpty())
        return {};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Lines are the pieces between newlines, empty ones kept: "a\nb\n" splits into "a", "b" and
    // "", which gives 3 lines.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype words = text.split(blanks, Qt::SkipEmptyParts).size();
    QString totals = Counted(words, "1 word", "%1 words") + QStringLiteral(", ") +
                     Counted(lines.size(), "1 line", "%1 lines");
    // Very long text reports only its words and lines.
    if (text.size() > SyllableLimit)
        return totals;
    qsizetype syllables = 0;
    // Each line is counted separately, so the total is the sum of the per-line counts.
    for (const QString &line : lines)
        if (!IsSectionLabel(line))
            syllables += countLine ? countLine(line) : CountLineSyllables(line);
    return totals + QStringLiteral(", ") + Counted(syllables, "1 syllable", "%1 syllables");
}

void TDocumentTotals::Count()
{
    // A hidden editor sends an empty total, which clears the panel.
    if (!editor_->isVisible()) {
        emit Changed(QString());
        return;
    }
    const QTextCursor cursor = editor_->textCursor();
    QString text = cursor.hasSelection() ? cursor.selectedText() : editor_->toPlainText();
    // selectedText separates paragraphs with U+2029, not '\n'; without this a multi-line selection
    // would count as one line.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // The gutter's own count, so that the total is the sum of the numbers beside the lines.
    const TSyllableTable &table = TDictionaryList::Instance().Syllables();
    // The setting is read on every count, so a change takes effect at the next edit or caret move.
    const bool byTable = TDictSettings::Instance().GetSyllablesFromDictionary();
    emit Changed(Describe(text, [&](const QString &line) {
        return byTable ? table.CountLine(line) : CountLineSyllables(line);
    }));
}
