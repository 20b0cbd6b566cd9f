// The database reads a mapped file in place: its directory checks keep every block inside the
// index, and a file rewritten between lookups is read afresh instead of through the old mapping.
#include "LexFixture.h"

#include "LexError.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ELexError &e) {
        return e.what();
    }
    return "no error";
}

std::uint32_t Get32(const std::string &b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}

// Where the entries of the first bucket with two of them start, and where the last entry of
// the directory starts.
struct TDirectoryPlaces
{
    std::size_t pairAt = 0, lastAt = 0;
};

TDirectoryPlaces Places(const std::string &b)
{
    TDirectoryPlaces places;
    std::size_t pos = Get32(b, b.size() - 44 + 4);
    for (int bucket = 0; bucket < 256; ++bucket) {
        const int count = std::uint8_t(b[pos++]);
        if (count >= 2 && places.pairAt == 0)
            places.pairAt = pos;
        if (count > 0)
            places.lastAt = pos + 4 * std::size_t(count - 1);
        pos += 4 * std::size_t(count);
    }
    return places;
}

void Put24(std::string &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 3; ++i)
        b[at + std::size_t(i)] = char(v >> (8 * i));
}

} // namespace

TEST(LexMappedFile, DirectoryEntriesOutOfOrderOrOutsideTheIndexAreErrors)
{
    SmallLexFile file;
    const std::string good = file.Bytes();
    const TDirectoryPlaces places = Places(good);
    ASSERT_NE(places.pairAt, 0u) << "the small database has a bucket of two blocks";
    const std::uint32_t indexSize = Get32(good, good.size() - 40) - Get32(good, good.size() - 44);
    struct TCase
    {
        const char *name;
        std::function<void(std::string &)> damage;
    };
    const TCase cases[] = {
        {"sub-keys swapped",
         [&](std::string &b) { std::swap(b[places.pairAt], b[places.pairAt + 4]); }},
        {"block past the index",
         [&](std::string &b) { Put24(b, places.lastAt + 1, indexSize + 1); }},
        {"block before the one in front of it", [&](std::string &b) {
             Put24(b, places.pairAt + 1, (Get32(b, places.pairAt + 5) & 0xFFFFFF) + 1);
         }}};
    for (const TCase &c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        ASSERT_NE(bytes, good) << c.name;
        file.Write(bytes);
        TLexDatabase db;
        db.SetFileName(file.Path().toStdString());
        EXPECT_EQ(ErrorOf([&] { db.Lookup("dog"); }), "Invalid word index directory") << c.name;
    }
    file.Write(good);
    TLexDatabase db;
    db.SetFileName(file.Path().toStdString());
    db.Lookup("hurry"); // a block of the bucket with two
    EXPECT_EQ(db.Query().Senses().size(), 1u);
}

TEST(LexMappedFile, AFileRewrittenBetweenLookupsIsReadAfresh)
{
    SmallLexFile file;
    TLexDatabase db;
    db.SetFileName(file.Path().toStdString());
    db.Morpher().British = false;
    db.Lookup("dog");
    ASSERT_EQ(db.Query().Senses().size(), 3u);

    // Cut short in place: what was mapped of the old file is never touched again.
    file.Write(file.Bytes().substr(0, 100));
    EXPECT_EQ(ErrorOf([&] { db.Lookup("dog"); }), "Invalid word explorer database file");
    EXPECT_TRUE(db.Morpher().Strings()[TWordMorpher::fsVerbExceptions].empty());

    file.Write(file.Bytes());
    db.Lookup("ran");
    ASSERT_EQ(db.Query().Senses().size(), 1u);
    EXPECT_EQ(db.Query().Senses()[0]->Headword, "run");
    EXPECT_EQ(db.Morpher().FormsText("run", 1), "ran,run,running");
}
