/*
 * Keeps the spin box in step with the shared syllable filter. A user step writes the value to
 * TDictionaryList, while Show sets it with signals blocked so a displayed value is not written
 * back. textFromValue, valueFromText and validate convert between values and texts such as "any",
 * "2" or "4+", each after Bare has stripped the prefix.
 */
#include "SyllableFilterBox.h"

#include "DictionaryList.h"
#include "SyllableGroups.h"

#include <QSignalBlocker>

namespace {
QString AnyText()
{
    return TSyllableFilterBox::tr("any");
}
} // namespace

TSyllableFilterBox::TSyllableFilterBox(QWidget *parent) : QSpinBox(parent)
{
    setObjectName(QStringLiteral("seSyllables"));
    setRange(TSyllableGroups::kAny, TSyllableGroups::kFourOrMore);
    setPrefix(tr("Syl. "));
    setToolTip(tr("Show only words of this many syllables"));
    setAccelerated(false);
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus); // the lookup box keeps the keyboard
    connect(this, &QSpinBox::valueChanged, this,
            [](int value) { TDictionaryList::Instance().SetSyllableFilter(value); });
}

void TSyllableFilterBox::Show(int filter)
{
    if (filter == value())
        return;
    const QSignalBlocker blocker(this);
    setValue(filter);
}

QString TSyllableFilterBox::Bare(const QString &text) const
{
    // For "Syl. 4+" the prefix goes and "4+" remains.
    return (text.startsWith(prefix()) ? text.mid(prefix().size()) : text).trimmed();
}

QString TSyllableFilterBox::textFromValue(int value) const
{
    if (value == TSyllableGroups::kAny)
        return AnyText();
    if (value == TSyllableGroups::kFourOrMore)
        return QStringLiteral("4+");
    return QString::number(value);
}

int TSyllableFilterBox::valueFromText(const QString &text) const
{
    const QString bare = Bare(text);
    // Any text starting with 4, including "4" and "4+", means four or more.
    if (bare.startsWith(QLatin1Char('4')))
        return TSyllableGroups::kFourOrMore;
    bool number = false;
    const int value = bare.toInt(&number);
    return number ? TSyllableGroups::ValidFilter(value) : TSyllableGroups::kAny;
}

QValidator::State TSyllableFilterBox::validate(QString &text, int &) const
{
    const QString bare = Bare(text);
    static const QStringList kValues = {QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3"), QStringLiteral("4+")};
    if (bare.compare(AnyText(), Qt::CaseInsensitive) == 0 || kValues.contains(bare))
        return QValidator::Acceptable;
    // Partial input such as "an" of an untranslated "any", or a lone "4", may still become valid,
    // so editing continues; "5" is rejected.
    if (bare.isEmpty() || AnyText().startsWith(bare, Qt::CaseInsensitive) ||
        bare == QLatin1String("4"))
        return QValidator::Intermediate;
    return QValidator::Invalid;
}
