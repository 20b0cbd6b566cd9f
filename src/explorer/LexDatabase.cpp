/*
 * Reads a cz.lex database from bytes that TLexFile maps or copies. Open parses the trailer at the
 * end, hands the directory to a TIndexLookup whose reads count from IndexStart, and gives the
 * morpher string views into the same bytes. Lookup strips a possessive and collects index entries
 * for the word and, when derived forms are on, for each base form the morpher proposes. It then
 * turns their pointers into senses added to the query. OpenFile and CloseFile count nested opens,
 * and Forget drops everything read so that the next Open reads it afresh.
 */
#include "LexDatabase.h"

#include "ArithmeticCoder.h"
#include "LexError.h"
#include "UserLocale.h"

#include <algorithm>

namespace {

std::uint32_t Read32(const std::uint8_t *p)
{
    // Little-endian: bytes 01 02 00 00 give 513. p[3] is widened before its shift, because as an
    // int a byte of 0x80 or more shifted by 24 would reach the sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

bool IsAcronym(const std::string &word)
{
    // "TV" and "U2" count; a single letter does not.
    return word.size() >= 2 &&
           std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

[[noreturn]] void InvalidFile()
{
    throw ELexError("Invalid word explorer database file");
}

} // namespace

TLexTrailer TLexTrailer::Parse(const std::uint8_t *bytes, std::uint64_t fileSize)
{
    // Checked first so that fileSize - Size below cannot wrap around.
    if (fileSize < Size)
        InvalidFile();
    TLexTrailer t;
    t.IndexStart = Read32(bytes);
    t.DirectoryStart = Read32(bytes + 4);
    for (int n = 0; n < 9; ++n)
        t.SectionEnd[n] = Read32(bytes + 8 + 4 * n);
    // The parts must run sections, index, directory, trailer in that order: section ends never
    // decrease, the last is at most IndexStart, and the directory starts no later than the
    // trailer.
    if (t.IndexStart > t.DirectoryStart || t.DirectoryStart > fileSize - Size ||
        t.SectionEnd[8] > t.IndexStart || !std::is_sorted(t.SectionEnd.begin(), t.SectionEnd.end()))
        InvalidFile();
    return t;
}

std::string TLexTrailer::Bytes() const
{
    std::string out;
    auto put = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    };
    put(IndexStart);
    put(DirectoryStart);
    for (std::uint32_t end : SectionEnd)
        put(end);
    return out;
}

TLexDatabase::TLexDatabase() : query_(*this)
{
    morpher_.British = !UserLocale::IsUnitedStates();
}

TLexDatabase::~TLexDatabase() = default;

void TLexDatabase::SetFileName(const std::string &name)
{
    if (name == fileName_)
        return;
    // The open descriptor stays on the old file until the last CloseFile, so the name cannot
    // change while any open is unmatched.
    if (openCount_ > 0)
        throw ELexError("Cannot change open database file");
    fileName_ = name;
    // Discards the old file's data, results and last word, so nothing read from one file is shown
    // with another.
    Forget();
    query_.Clear();
    lastWord_.clear();
}

void TLexDatabase::OpenFile()
{
    if (openCount_ == 0) {
        file_.Open(fileName_);
        // A file replaced or rewritten since it was read is read afresh, never mixed with
        // what was kept of the old one.
        if (opened_ && file_.Identity() != identity_)
            Forget();
    }
    ++openCount_;
}

void TLexDatabase::CloseFile()
{
    if (openCount_ > 0 && --openCount_ == 0)
        file_.Close();
}

void TLexDatabase::Forget()
{
    // index_ goes before contents_ is emptied, since its blocks are read from those bytes.
    opened_ = false;
    index_.reset();
    morpher_.SetStringViews({}); // they lie in the contents
    contents_ = {};
}

std::span<const std::uint8_t> TLexDatabase::ReadAt(std::uint64_t offset, std::uint64_t length) const
{
    return contents_.At(offset, length);
}

void TLexDatabase::Open()
{
    if (opened_)
        return;
    TLexFileGuard guard(*this);
    // Clearing first means that a throw below leaves opened_ false, so the next call retries from
    // scratch.
    Forget();
    contents_ = file_.Contents();
    identity_ = file_.Identity();
    fileSize_ = contents_.Bytes().size();
    if (fileSize_ < TLexTrailer::Size)
        InvalidFile();
    trailer_ = TLexTrailer::Parse(ReadAt(fileSize_ - TLexTrailer::Size, TLexTrailer::Size).data(),
                                  fileSize_);
    const std::span<const std::uint8_t> directory =
        ReadAt(trailer_.DirectoryStart, fileSize_ - TLexTrailer::Size - trailer_.DirectoryStart);
    const std::uint32_t indexStart = trailer_.IndexStart;
    // The index sees only the bytes from IndexStart up to DirectoryStart, addressed from 0.
    auto index = std::make_unique<TIndexLookup>(
        [this, indexStart](std::uint32_t offset, std::uint32_t length) {
            return ReadAt(std::uint64_t(indexStart) + offset, length);
        },
        trailer_.DirectoryStart - trailer_.IndexStart);
    morpher_.SetStringViews(index->LoadDirectory(directory.data(), directory.size()));
    index_ = std::move(index);
    opened_ = true;
}

TIndexLookup &TLexDatabase::Index()
{
    Open();
    return *index_;
}

int TLexDatabase::SectionOf(std::uint32_t pointer) const
{
    // Takes the first section whose end lies above the pointer. With ends 100, 200, … a pointer of
    // 150 is in section 1, and one at or past SectionEnd[8] throws.
    for (int n = 0; n < 9; ++n)
        if (pointer < trailer_.SectionEnd[n])
            return n;
    throw ELexError("Invalid database pointer");
}

std::unique_ptr<TSynset> TLexDatabase::ReadSense(std::uint32_t pointer)
{
    Open();
    if (pointer == 0) // offset 0 belongs to no section
        throw ELexError("Invalid database pointer");
    // SectionOf has proved pointer < SectionEnd[8] <= IndexStart, so IndexStart - pointer cannot
    // wrap, and the read never runs into the index.
    const int pos = SectionOf(pointer);
    const std::uint64_t room =
        std::min<std::uint64_t>(TSynset::MaxRecordSize, trailer_.IndexStart - pointer);
    const std::span<const std::uint8_t> bytes = ReadAt(pointer, room);
    auto sense = std::make_unique<TSynset>();
    sense->Read(bytes.data(), bytes.size(), index_->Tokens());
    // Every link must land inside a section, so a later ReadSense of it finds a part of speech.
    for (const TSynsetPointer &p : sense->Pointers)
        if (p.Target == 0 || p.Target >= trailer_.SectionEnd[8])
            throw ELexError("Invalid database pointer");
    sense->Offset = pointer;
    sense->PartOfSpeech = pos;
    return sense;
}

void TLexDatabase::Lookup(const std::string &typed)
{
    query_.Clear();
    std::string word = typed;
    const std::size_t n = word.size();
    // A trailing 's or `s is dropped when something precedes it, so "John's" looks up "John".
    // "it's" in any case keeps its ending.
    if (n > 2 && (word[n - 2] == '\'' || word[n - 2] == '`') &&
        (word[n - 1] == 's' || word[n - 1] == 'S')) {
        std::string upper = word;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
        if (upper != "IT'S")
            word.resize(n - 2);
    }
    // OpenFile compares the file's identity here, so a replaced file is read afresh before this
    // lookup.
    TLexFileGuard guard(*this);
    Open();
    // Set before the empty check, so an empty word also clears what the setters would repeat.
    lastWord_ = word;
    if (word.empty())
        return;
    const std::string key = WordUtils::SearchKey(word);
    index_->FindWord(key); // the Nearest view starts from it
    for (const TIndexRec &entry : Entries(key, word))
        ProcessEntry(entry, WordUtils::AllPartsOfSpeech, 0);
    if (tryDerivedForms_) {
        // An acronym is no inflection of a word typed in lower case ("it's" is not IT).
        const bool typedInCapitals =
            std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // Adverbs too (better, best: well), unlike nouns, verbs and adjectives alone.
        for (int pos = 0; pos <= 3; ++pos) {
            std::vector<std::string> bases;
            int kind = 0;
            // Strict: a candidate that has an exception line must list the typed word there or,
            // for verbs, inflect back to it.
            morpher_.BaseForms(word, pos, bases, true, kind);
            for (const std::string &base : bases) {
                const std::string baseKey = WordUtils::SearchKey(base);
                if (baseKey == key || baseKey.empty())
                    continue;
                for (const TIndexRec &entry : Entries(baseKey, base))
                    if (typedInCapitals || !IsAcronym(entry.Headword))
                        ProcessEntry(entry, std::uint16_t(1u << pos), kind);
            }
        }
    }
    query_.Reorder(lastWord_);
    query_.ShowPartsOfSpeech(WordUtils::AllPartsOfSpeech);
}

std::vector<TIndexRec> TLexDatabase::Entries(const std::string &key, const std::string &word)
{
    const TIndexDiskRec &block = index_->FindBlock(BlockKey(key));
    const auto [from, to] = block.Range(key);
    std::vector<TIndexRec> entries(block.Entries().begin() + from, block.Entries().begin() + to);
    // Stable, so exact spellings lead and both groups keep index order.
    std::stable_partition(entries.begin(), entries.end(),
                          [&](const TIndexRec &e) { return e.Headword == word; });
    return entries;
}

void TLexDatabase::ProcessEntry(const TIndexRec &entry, std::uint16_t mask, int formKind)
{
    for (std::uint32_t pointer : entry.Pointers) {
        if (!(mask & (1u << SectionOf(pointer))))
            continue;
        std::unique_ptr<TSynset> sense = ReadSense(pointer);
        sense->SelectHeadword(entry.Headword);
        // Through a base, the sense's words take the typed word's form. If the line reads
        // go,went,…, "went" gives kind fkPast and "go" shows as "went". A word with no form gets
        // "*".
        if (formKind != 0 && matchForms_) {
            for (TSynsetWord &w : sense->Words) {
                const std::string form = morpher_.Inflect(w.Word, formKind);
                w.Word = form.empty() ? w.Word + "*" : form;
            }
            sense->FormKind = formKind;
        }
        query_.AddSense(std::move(sense), lastWord_);
        query_.AddRootInfo(entry.Headword, entry.Info);
    }
}

void TLexDatabase::SetTryDerivedForms(bool flag, bool repeat)
{
    tryDerivedForms_ = flag;
    // The last lookup reruns so that Query reflects the new setting at once.
    if (repeat && !lastWord_.empty())
        Lookup(lastWord_);
}

void TLexDatabase::SetMatchForms(bool flag, bool repeat)
{
    matchForms_ = flag;
    if (repeat && !lastWord_.empty())
        Lookup(lastWord_);
}
