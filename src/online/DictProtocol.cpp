/*
 * Builds DICT command lines from user text, splits and decodes answers, and reads them in three
 * ways. TDictResponseEnd scans the growing byte stream line by line to find the final status
 * outside text blocks. Verdict runs that same scan over a whole answer to classify it.
 * TResponseFormatter turns the answer into display text a piece at a time. DecodeLine decodes each
 * line on its own, so one bad line falls back to Windows-1252 without touching its neighbours.
 * ParseListing and ParseMatches read the text blocks of SHOW and MATCH answers, and MergeWords
 * folds together words that differ only in case.
 */
#include "DictProtocol.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

// These are C0 controls, DEL and the C1 range 0x80-0x9f. QuoteWord and Atom drop them, so a CR or
// LF in user text can never split the command line.
bool IsControl(QChar ch)
{
    return ch.unicode() < 0x20 || (ch.unicode() >= 0x7f && ch.unicode() < 0xa0);
}

// The bytes 0x80-0x9f of Windows-1252; the rest of the code page is Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// The lines of an answer, broken at CR LF, LF or a lone CR, each decoded on its own.
QStringList SplitLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines << DictProtocol::DecodeLine(bytes.sliced(start, i - start));
        // A CR directly followed by LF is one break, so its LF is skipped. For "a\r\nb\rc\n" this
        // gives "a", "b" and "c", with no empty line between "a" and "b".
        if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // The break after the last line starts no line of its own.
    if (start < size)
        lines << DictProtocol::DecodeLine(bytes.sliced(start));
    return lines;
}

// Trimmed as the protocol's text is: every character up to the space counts as blank.
bool IsBlank(const QString &text)
{
    for (const QChar ch : text)
        if (ch.unicode() > 0x20)
            return false;
    // An empty text counts as blank too, and so does a text made only of line feeds.
    return true;
}

// The protocol's dot-stuffing undone: "." alone ends a text block, ".." stands for ".".
QString Unstuffed(const QString &line)
{
    // The terminating dot becomes an empty line rather than vanishing, so FormatPiece still writes
    // a line feed for it.
    if (line == QLatin1String("."))
        return QString();
    if (line.startsWith(QLatin1String("..")))
        return line.mid(1);
    return line;
}

int StatusCode(QByteArrayView line)
{
    if (line.size() < 3)
        return -1;
    // The line must start with exactly three digits, ending there or before a space, or the result
    // is -1. For example, "250 ok" gives 2*100 + 5*10 + 0 = 250, while "25" and "2500 x" give -1.
    int code = 0;
    for (int i = 0; i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return -1;
        code = code * 10 + (line[i] - '0');
    }
    // A code stands alone or before a space.
    return line.size() == 3 || line[3] == ' ' ? code : -1;
}

// These are the codes whose line is followed by a text block that ends with a lone ".": the
// listing and information replies 110-114, a definition (151) and a match list (152).
bool StartsText(int code)
{
    return (code >= 110 && code <= 114) || code == 151 || code == 152;
}

// These are the codes after which nothing more follows for the command: 250, 221, 420, 421 and
// every 5xx. So 552 also ends an answer.
bool IsFinal(int code)
{
    return code == 250 || code == 221 || code == 420 || code == 421 || (code >= 500 && code < 600);
}

} // namespace

TDictServer TDictServer::Parse(const QString &entry)
{
    TDictServer server;
    // The split is at the first '='. Any failure returns a default server, whose port 0 makes
    // IsValid false. "localhost = 2628" gives host "localhost" and port 2628. "localhost=0" and
    // "localhost=70000" are rejected. "=2628" parses but is not valid, because its host is empty.
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (equals < 0)
        return server;
    bool ok = false;
    const uint port = entry.mid(equals + 1).trimmed().toUInt(&ok, 10);
    if (!ok || port == 0 || port > 65535)
        return server;
    server.host = entry.left(equals).trimmed();
    server.port = quint16(port);
    return server;
}

namespace DictProtocol {

QByteArray QuoteWord(const QString &word)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : word) {
        // Controls are dropped rather than escaped. For example, a"b becomes "a\"b".
        if (IsControl(ch))
            continue;
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    return quoted.toUtf8();
}

QByteArray Atom(const QString &name)
{
    QString atom;
    for (const QChar ch : name)
        if (!IsControl(ch) && ch != QLatin1Char(' ') && ch != QLatin1Char('"') &&
            ch != QLatin1Char('\\') && ch != QLatin1Char('\''))
            atom += ch;
    // A name that loses every character becomes "*", the same value TDictQuery defaults to, so the
    // command stays well formed.
    return atom.isEmpty() ? QByteArrayLiteral("*") : atom.toUtf8();
}

QByteArray Command(const TDictQuery &query)
{
    QByteArray command;
    if (query.strategy.isEmpty())
        command = "DEFINE " + Atom(query.database);
    else
        command = "MATCH " + Atom(query.database) + ' ' + Atom(query.strategy);
    // For example, word "cat" with database "*" and strategy "prefix" gives MATCH * prefix "cat"
    // followed by CR LF.
    return command + ' ' + QuoteWord(query.word) + "\r\n";
}

QString UnableToConnect()
{
    return QCoreApplication::translate("TfrmOnline", "Unable to connect to online dictionary.");
}

QString NoDataFound()
{
    return QCoreApplication::translate("TfrmOnline", "No data found");
}

void MergeWords(QStringList &into, const QStringList &words, const QString &asked)
{
    for (const QString &word : words) {
        if (word.isEmpty() || word.compare(asked, Qt::CaseInsensitive) == 0)
            continue;
        const auto seen = std::find_if(into.begin(), into.end(), [&](const QString &known) {
            return known.compare(word, Qt::CaseInsensitive) == 0;
        });
        // A later all-lower-case spelling replaces an earlier capitalised one in place, so the
        // word keeps its first position: "Receive" followed by "receive" leaves "receive" where
        // "Receive" was.
        if (seen == into.end())
            into << word;
        else if (word == word.toLower()) // "receive" rather than gcide's headword "Receive"
            *seen = word;
    }
}

QStringList ParseMatches(const QByteArray &response)
{
    QStringList words;
    // ParseListing splits each 152 line at its first space and strips the quotes, so the
    // descriptions are the matched words. The empty asked word skips nothing except empty words.
    MergeWords(words, ParseListing(response, "152").descriptions, QString());
    return words;
}

QList<QByteArray> SuggestionCommands(const QString &word, bool offersLev)
{
    QList<QByteArray> commands = {"MATCH * . " + QuoteWord(word) + "\r\n"};
    if (offersLev)
        commands << "MATCH * lev " + QuoteWord(word) + "\r\n";
    return commands;
}

QString DecodeLine(QByteArrayView line)
{
    // A byte-order mark is kept as text: every byte shows as something.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    // Decoding is stateless, so a broken sequence in one line cannot spill into the next.
    QString text = utf8.decode(line);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(line.size());
    // In the fallback each byte becomes one character. Bytes below 0x80 and from 0xa0 up keep
    // their value as Latin-1, and 0x80-0x9f go through the table.
    for (const char byte : line) {
        const auto code = static_cast<unsigned char>(byte);
        text += QChar(code >= 0x80 && code < 0xa0 ? Cp1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

TVerdict Verdict(const QByteArray &response, QString *statusLine)
{
    TDictResponseEnd end;
    end.Feed(response);
    if (statusLine)
        *statusLine = end.Complete() ? DecodeLine(end.FinalLine()) : QString();
    if (!end.Complete())
        return TVerdict::Incomplete;
    const int code = end.FinalCode();
    // A 250 without any 151 or 152 block means success with nothing to show, so it counts as not
    // found, like 552. "250 ok" alone gives NotFound. A 151 block followed by 250 gives Found.
    if (code == 552 || (code == 250 && end.TextBlocks() == 0))
        return TVerdict::NotFound;
    // Any other final code, such as 221, 420 or a 5xx other than 552, is a server error.
    return code == 250 ? TVerdict::Found : TVerdict::ServerError;
}

QString FormatResponse(const QByteArray &response)
{
    TResponseFormatter formatter(response);
    while (!formatter.Done())
        formatter.FormatPiece(response.size());
    return formatter.TakeText();
}

TDictListing ParseListing(const QByteArray &response, const char *listCode)
{
    TDictListing listing;
    const QLatin1String code(listCode);
    bool inside = false;
    for (const QString &line : SplitLines(response)) {
        if (!inside) {
            // The listing begins after a line that starts with the list code and is longer than
            // three characters, such as "110 5 databases present". Every line before it is
            // skipped.
            inside = line.size() > 3 && line.startsWith(code);
            continue;
        }
        if (line == QLatin1String(".")) {
            inside = false;
            continue;
        }
        const QString entry = Unstuffed(line);
        if (IsBlank(entry))
            continue;
        const qsizetype space = entry.indexOf(QLatin1Char(' '));
        // The name runs up to the first space. For `db "Some text"` the name is "db", and taking
        // the first and last characters off the rest leaves the description "Some text".
        listing.names << (space < 0 ? entry : entry.left(space));
        // The description without the quotes around it.
        const QString quoted = space < 0 ? QString() : entry.mid(space + 1);
        listing.descriptions << (quoted.size() >= 2 ? quoted.mid(1, quoted.size() - 2) : QString());
    }
    return listing;
}

} // namespace DictProtocol

bool TDictResponseEnd::Feed(const QByteArray &response)
{
    while (!complete_) {
        // Scanning resumes at scanned_, so each call looks only at bytes after the last complete
        // line. A line still waiting for its LF is left for the next call.
        const qsizetype end = response.indexOf('\n', scanned_);
        if (end < 0)
            break;
        QByteArrayView line(response.constData() + scanned_, end - scanned_);
        if (line.endsWith('\r'))
            line.chop(1);
        scanned_ = end + 1;
        ScanLine(line);
    }
    return complete_;
}

void TDictResponseEnd::ScanLine(QByteArrayView line)
{
    if (inText_) {
        // Only a lone "." ends the block. A stuffed ".." line, or a status-like line quoted in a
        // definition, leaves it open.
        inText_ = line != QByteArrayView(".");
        return;
    }
    const int code = StatusCode(line);
    if (StartsText(code)) {
        inText_ = true;
        // Only 151 and 152 blocks are counted for Verdict. Blocks 110-114 still open text, but are
        // not counted.
        textBlocks_ += code == 151 || code == 152 ? 1 : 0;
    } else if (IsFinal(code)) {
        complete_ = true;
        finalCode_ = code;
        finalLine_ = line.toByteArray();
    }
}

TResponseFormatter::TResponseFormatter(const QByteArray &response) : response_(response)
{
    // Nothing but blanks: the server never answered.
    unanswered_ = std::all_of(response.begin(), response.end(),
                              [](char byte) { return static_cast<unsigned char>(byte) <= 0x20; });
    // Setting at_ to the end makes Done true at once, so no piece is formatted and TakeText
    // reports the connection failure.
    if (unanswered_)
        at_ = response.size();
}

void TResponseFormatter::FormatPiece(qsizetype bytes)
{
    static const QStringList dropped = {
        QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("220"),
        QStringLiteral("250"), QStringLiteral("420"), QStringLiteral("421"),
        QStringLiteral("530"), QStringLiteral("550"), QStringLiteral("552")};
    // Whole lines: the piece ends after a line feed, or with the answer.
    qsizetype end = response_.size();
    if (at_ + bytes < end) {
        // Take at_ 0 and bytes 100 in a 1000-byte answer. The piece ends just after the last LF at
        // or before index 99. If there is none from at_ to 99, it runs to the first LF from index
        // 100, so an overlong line is still kept whole. With no LF at all, the rest of the answer
        // is taken.
        qsizetype feed = response_.lastIndexOf('\n', at_ + bytes - 1);
        if (feed < at_)
            feed = response_.indexOf('\n', at_ + bytes);
        if (feed >= 0)
            end = feed + 1;
    }
    for (QString line : SplitLines(QByteArrayView(response_).sliced(at_, end - at_))) {
        if (line.size() > 3) {
            const QString code = line.left(3);
            if (dropped.contains(code))
                continue;
            if (code == QLatin1String("151"))
                line.remove(0, 4);
        }
        text_ += Unstuffed(line);
        text_ += QLatin1Char('\n');
    }
    // at_ moves on only after the whole piece is formatted, so Done stays false until the last
    // byte has been used.
    at_ = end;
}

QString TResponseFormatter::TakeText()
{
    if (unanswered_)
        return DictProtocol::UnableToConnect();
    // std::exchange hands the text over and leaves text_ empty, so a second call finds it blank
    // and returns NoDataFound.
    return IsBlank(text_) ? DictProtocol::NoDataFound() : std::exchange(text_, QString());
}
