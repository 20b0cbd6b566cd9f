#pragma once

#include <QSpinBox>

// The syllable filter of a word-list panel's caption strip: "any", 1, 2, 3 or "4+" syllables.
// The value is the shared setting's (TDictionaryList::GetSyllableFilter); stepping it changes the
// setting, which every word-list panel follows.
class TSyllableFilterBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TSyllableFilterBox(QWidget *parent = nullptr);

    // Shows a value without taking it for the user's choice.
    void Show(int filter);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    QValidator::State validate(QString &text, int &pos) const override;

private:
    QString Bare(const QString &text) const;
};
