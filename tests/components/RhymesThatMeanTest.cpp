// Rhymes that mean, over the real thesaurus and word explorer data of the application folder.
#include "RhymesThatMean.h"
#include "Thesaurus.h"

#include <gtest/gtest.h>

namespace {

const QString kAppDir = QStringLiteral(TOLVANE_APP_DIR "/");

struct TMeansCase
{
    const char *meaning;
    QStringList candidates, kept;
};

} // namespace

TEST(RhymesThatMean, KeepsTheRhymesNearAMeaningInOrderAndLeavesOutItsOpposites)
{
    TThesaurus thesaurus(kAppDir + "thesaurus.idx", kAppDir + "thesaurus.dat");
    TRhymesThatMean means(thesaurus, (kAppDir + "cz.lex").toStdString());
    const TMeansCase cases[] = {
        // dark's own antonym light stays out, though its similar terms bring it back.
        {"dark",
         {"light", "bright", "twilight", "night", "kite", "benight"},
         {"twilight", "night", "benight"}},
        {"happy", {"gay", "clay", "pay", "day"}, {"gay"}},
        // A stem in the neighbourhood lets its forms in (desire: desired, desires).
        {"passion", {"fire", "Desire", "desired", "tire"}, {"Desire", "desired"}},
        {"Dark ", {"night", "night", "bright"}, {"night"}}, // case and spaces; each word once
        {"xqzzv", {"night", "day"}, {}},                    // nothing knows the meaning
        {"", {"night"}, {}},
    };
    for (const TMeansCase &c : cases)
        EXPECT_EQ(means.Filter(c.candidates, QString::fromUtf8(c.meaning)), c.kept) << c.meaning;
    EXPECT_TRUE(means.Neighbourhood(QStringLiteral("dark")).contains(QStringLiteral("gloomy")));
    EXPECT_FALSE(means.Neighbourhood(QStringLiteral("dark")).contains(QStringLiteral("light")));
}

TEST(RhymesThatMean, WithoutTheWordExplorerTheThesaurusAloneCounts)
{
    TThesaurus thesaurus(kAppDir + "thesaurus.idx", kAppDir + "thesaurus.dat");
    TRhymesThatMean means(thesaurus, (kAppDir + "no-such.lex").toStdString());
    EXPECT_EQ(means.Filter({"light", "twilight", "kite"}, QStringLiteral("dark")),
              QStringList{"twilight"});
}

TEST(RhymesThatMean, CandidatesArePerfectRhymesThenNearOnes)
{
    EXPECT_EQ(TRhymesThatMean::Candidates(QStringLiteral("#night##bright#"), {"time", "ride"}),
              (QStringList{"night", "bright", "time", "ride"}));
}
