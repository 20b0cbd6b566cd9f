#pragma once

#include "WordListFrame.h"

#include <memory>

class QTabBar;
class TDIAnsiStringHash;
class TNearRhymes;
class TSoundAlikes;

// Words that nearly rhyme with the lookup word, nearest and commonest first, from near.dat of the
// application folder. Two more views, chosen by the tabs under the caption, show the words that
// alliterate with it (same first sound) and its assonances (same stressed vowel), commonest
// first. Without near.dat the panel stays empty.
class TfrmNearRhymes : public TWordListFrame
{
    Q_OBJECT

public:
    TfrmNearRhymes(QWidget *owner, int mode);
    ~TfrmNearRhymes() override;

    enum TView
    {
        NearView,
        AlliterationView,
        AssonanceView
    };

    TListBox *lbNearRhymes() const { return ListBox(); }
    QTabBar *tbViews() const { return views_; }
    static void Register();

protected:
    void Refresh() override;

private:
    const TNearRhymes *Engine();
    QStringList Words(std::size_t limit);

    QTabBar *views_ = nullptr;
    std::unique_ptr<TDIAnsiStringHash> data_;
    std::unique_ptr<TNearRhymes> engine_;
    std::unique_ptr<TSoundAlikes> sounds_;
    bool loaded_ = false;
};
