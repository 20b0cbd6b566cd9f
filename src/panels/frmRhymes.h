#pragma once

#include "WordListFrame.h"

#include <QTimer>

#include <memory>

class QLineEdit;
class TDIAnsiStringHash;
class TNearRhymes;
class TRhymesThatMean;
class TThesaurus;

// The rhymes of the current word: its group's entry in rdict.dat. In list style a word without
// an entry is retried by its stem. With a meaning in the "means" box, only the perfect and near
// rhymes near that meaning are shown.
class TfrmRhymes : public TWordListFrame
{
    Q_OBJECT

public:
    TfrmRhymes(QWidget *owner, int mode);
    ~TfrmRhymes() override;

    TListBox *lbRhymes() const { return ListBox(); }
    QLineEdit *edtMeans() const { return means_; }
    static void Register();

protected:
    void Refresh() override;

private:
    void BuildMeansBox();
    QString RhymesThatMean(const QString &perfect, const QString &meaning);
    const TNearRhymes *NearRhymes();

    QLineEdit *means_ = nullptr;
    QTimer meansTimer_;
    std::unique_ptr<TThesaurus> thesaurus_;
    std::unique_ptr<TRhymesThatMean> meansEngine_;
    bool nearLoaded_ = false;
    std::unique_ptr<TDIAnsiStringHash> nearData_;
    std::unique_ptr<TNearRhymes> near_;
};
