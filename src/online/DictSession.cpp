/*
 * Runs an online lookup as a small state machine over one TDictClient. A lookup first makes sure
 * the database and strategy lists are loaded, from the settings cache or else by SHOW DATABASES
 * and SHOW STRATEGIES. It then sends the DEFINE or MATCH, formats the answer a piece per
 * event-loop pass, and sends MATCH commands for suggestions when a plain DEFINE found nothing.
 * step_ tells which command the client's single Finished belongs to, and generation_ lets queued
 * steps of an abandoned lookup recognise themselves and do nothing. The cached lists live in the
 * settings and are cleared when a server fails or the remembered server is not in the list.
 */
#include "DictSession.h"

#include "Settings.h"

#include <QTimer>

#include <stdexcept>
#include <utility>

namespace {

const QString DatabasesSection = QStringLiteral("Dictionary_Databases");
const QString StrategiesSection = QStringLiteral("Dictionary_Strategies");

// An empty section gives empty lists, which FetchIfUncached takes as the sign to ask the server.
TDictListing Cached(const QString &section)
{
    TDictListing listing;
    TDictSettings::Instance().GetDictionaryPairs(section, listing.names, listing.descriptions);
    return listing;
}

void Prepend(TDictListing &listing, const char *name, const QString &description)
{
    listing.names.prepend(QString::fromLatin1(name));
    listing.descriptions.prepend(description);
}

} // namespace

TDictSession::TDictSession(QObject *parent) : QObject(parent)
{
    ReadServers();
    connect(&client_, &TDictClient::Finished, this, &TDictSession::OnFinished);
    connect(&client_, &TDictClient::ServerFailed, this, &TDictSession::OnServerFailed);
    connect(&client_, &TDictClient::Connected, this, &TDictSession::OnConnected);
    connect(&client_, &TDictClient::ChunkReceived, this, &TDictSession::ChunkReceived);
}

void TDictSession::ReadServers()
{
    TDictSettings &settings = TDictSettings::Instance();
    QStringList servers;
    settings.GetDictServers(servers);
    // An empty or unknown remembered server gives -1. The cached lists may then belong to another
    // server, so they are dropped and the client starts at the first entry.
    const int current = int(servers.indexOf(settings.GetCurrentServer()));
    if (current < 0)
        ClearCachedLists();
    client_.SetServers(servers, std::max(current, 0));
}

// The Options dialog edits the server list and may erase the cached lists, and the other
// mode's panel shares both.
void TDictSession::FollowSettings()
{
    TDictSettings &settings = TDictSettings::Instance();
    QStringList servers;
    settings.GetDictServers(servers);
    // A changed server list reloads the servers and makes the lists load again. With the same
    // list, a database section erased elsewhere has the same effect.
    if (servers != client_.Servers()) {
        ReadServers();
        listsLoaded_ = false;
    } else if (listsLoaded_ && !settings.Ini().SectionExists(DatabasesSection)) {
        listsLoaded_ = false;
    }
}

void TDictSession::ClearCachedLists()
{
    TDictSettings &settings = TDictSettings::Instance();
    settings.SetDictionaryPairs(DatabasesSection, {}, {});
    settings.SetDictionaryPairs(StrategiesSection, {}, {});
}

void TDictSession::Lookup(const QString &word, int database, int strategy)
{
    // Abandoning first makes any queued step or pending answer of the previous lookup do nothing.
    Abandon();
    FollowSettings();
    word_ = word;
    database_ = database;
    strategy_ = strategy;
    emit ReadStarted();
    // The database and strategy passed in are used as given only when the lists are already
    // loaded. Otherwise ListsDone replaces them with the saved choices.
    if (listsLoaded_)
        StartLookup();
    else
        FillLists();
}

void TDictSession::Abandon()
{
    ++generation_;
    // A list fetch cut short leaves the lists half filled, so they must be loaded again next time.
    if (step_ == TStep::Databases || step_ == TStep::Strategies)
        listsLoaded_ = false;
    const bool running = step_ != TStep::Idle;
    step_ = TStep::Idle;
    formatter_ = TResponseFormatter();
    // Abort emits no Finished, so OnFinished never sees the dropped exchange.
    client_.Abort();
    if (running)
        emit ReadEnded();
}

QByteArray TDictSession::CommandFor(const QString &word, int database, int strategy) const
{
    TDictQuery query;
    query.word = word;
    // An out-of-range database index falls back to "*". A strategy of 0 (the prepended "*") or one
    // out of range leaves the strategy empty, which makes the command a DEFINE.
    query.database = databases_.names.value(database, QStringLiteral("*"));
    if (strategy > 0)
        query.strategy = strategies_.names.value(strategy);
    return DictProtocol::Command(query);
}

// --- lists ---------------------------------------------------------------------------------

void TDictSession::FillLists()
{
    // Marked loaded before any fetch starts. Abandon, a failed fetch or a failing server set it
    // back to false.
    listsLoaded_ = true;
    databases_ = Cached(DatabasesSection);
    if (FetchIfUncached(TStep::Databases))
        return;
    strategies_ = Cached(StrategiesSection);
    if (FetchIfUncached(TStep::Strategies))
        return;
    ListsDone();
}

// Starts fetching the list of step when its cache was empty; returns whether it did.
bool TDictSession::FetchIfUncached(TStep step)
{
    const bool databases = step == TStep::Databases;
    if (!(databases ? databases_ : strategies_).names.isEmpty())
        return false;
    step_ = step;
    client_.Start(databases ? QByteArrayLiteral("SHOW DATABASES\r\n")
                            : QByteArrayLiteral("SHOW STRATEGIES\r\n"));
    return true;
}

void TDictSession::ListsDone()
{
    TDictSettings &settings = TDictSettings::Instance();
    settings.SetDictionaryPairs(DatabasesSection, databases_.names, databases_.descriptions);
    settings.SetDictionaryPairs(StrategiesSection, strategies_.names, strategies_.descriptions);
    listsLoaded_ = true; // a server that failed over during the fetch cleared it
    // A saved choice missing from the lists gives -1, which is clamped to 0, the prepended "*".
    database_ = std::max(0, int(databases_.names.indexOf(settings.GetDictDatabase())));
    strategy_ = std::max(0, int(strategies_.names.indexOf(settings.GetDictStrategy())));
    emit ListsChanged();
    StartLookup();
}

// --- lookup --------------------------------------------------------------------------------

void TDictSession::StartLookup()
{
    step_ = TStep::Lookup;
    client_.Start(CommandFor(word_, database_, strategy_));
}

void TDictSession::OnFinished(TDictClient::TOutcome outcome, const QByteArray &response)
{
    // step_ is copied first because the handlers below start new exchanges that change it.
    const TStep step = step_;
    const bool reached = outcome == TDictClient::TOutcome::Answered;
    if (step == TStep::Lookup) {
        LookupAnswered(outcome, response);
        return;
    }
    if (step == TStep::Suggestions) {
        SuggestionAnswered(outcome, response);
        return;
    }
    // Only the list steps get this far. A list fetch that reached no server ends the lookup with
    // the connection error.
    if (!reached) {
        // The lists stay as far as they got; the next lookup tries again.
        listsLoaded_ = false;
        emit ListsChanged();
        Answer(DictProtocol::UnableToConnect());
        return;
    }
    if (step == TStep::Databases) {
        databases_ = DictProtocol::ParseListing(response, "110");
        // They are prepended in reverse, so "*" ends up first and "!" second.
        Prepend(databases_, "!", tr("First match"));
        Prepend(databases_, "*", tr("Default lookup"));
        // The strategies cache is read here because FillLists returned before reading it.
        strategies_ = Cached(StrategiesSection);
        if (FetchIfUncached(TStep::Strategies))
            return;
    } else if (step == TStep::Strategies) {
        strategies_ = DictProtocol::ParseListing(response, "111");
        Prepend(strategies_, "*", tr("Return definitions"));
    }
    ListsDone();
}

void TDictSession::LookupAnswered(TDictClient::TOutcome outcome, const QByteArray &response)
{
    if (outcome != TDictClient::TOutcome::Answered) {
        Answer(DictProtocol::UnableToConnect());
        return;
    }
    step_ = TStep::Formatting;
    // The formatter keeps the response so that its Verdict can be checked once formatting ends.
    formatter_ = TResponseFormatter(response);
    FormatPiece();
}

// A piece per pass of the event loop: an answer of megabytes must not stall the window.
void TDictSession::FormatPiece()
{
    formatter_.FormatPiece(FormatPieceBytes);
    if (!formatter_.Done()) {
        // The queued step carries its generation, so after Abandon or a new lookup it does
        // nothing.
        QTimer::singleShot(0, this, [this, generation = generation_] {
            if (generation == generation_ && step_ == TStep::Formatting)
                FormatPiece();
        });
        return;
    }
    TResponseFormatter done = std::exchange(formatter_, TResponseFormatter());
    QString text = done.TakeText();
    if (client_.Cut())
        text += tr("(The answer was cut at %1 MB.)\n")
                    .arg(TDictClient::MaxResponseBytes / (1024 * 1024));
    // Only a plain DEFINE that found nothing asks for similar words.
    if (strategy_ > 0 || text != DictProtocol::NoDataFound() ||
        DictProtocol::Verdict(done.Response()) != DictProtocol::TVerdict::NotFound) {
        Answer(text);
        return;
    }
    // Take a DEFINE answered by "552 no match": the text is NoDataFound and the verdict NotFound,
    // so suggestions are sought. A 550 reply also formats to NoDataFound, but its verdict is
    // ServerError, so only the plain text is shown.
    suggestionCommands_ =
        DictProtocol::SuggestionCommands(word_, strategies_.names.contains(QStringLiteral("lev")));
    suggestions_.clear();
    if (!NextSuggestionCommand())
        Answer(text);
}

// Starts the next MATCH for suggestions; false when none is left.
bool TDictSession::NextSuggestionCommand()
{
    if (suggestionCommands_.isEmpty())
        return false;
    step_ = TStep::Suggestions;
    client_.Start(suggestionCommands_.takeFirst());
    return true;
}

void TDictSession::SuggestionAnswered(TDictClient::TOutcome outcome, const QByteArray &response)
{
    // Words are merged before the outcome is checked, so matches from a timed-out exchange are
    // still kept.
    DictProtocol::MergeWords(suggestions_, DictProtocol::ParseMatches(response), word_);
    // A MATCH that did not reach a server ends the series, and the remaining commands are not
    // sent.
    if (outcome == TDictClient::TOutcome::Answered && NextSuggestionCommand())
        return;
    QString text = DictProtocol::NoDataFound() + QLatin1Char('\n');
    if (!suggestions_.isEmpty()) {
        text += QLatin1Char('\n') + tr("Did you mean:") + QLatin1Char('\n');
        // At most MaxSuggestions words are listed, each in braces on its own line.
        for (const QString &word : suggestions_.mid(0, DictProtocol::MaxSuggestions))
            text += QLatin1Char('{') + word + QStringLiteral("}\n");
    }
    Answer(text);
}

void TDictSession::Answer(const QString &text)
{
    // The step goes idle before the signals, so a receiver that starts a new lookup has no running
    // step to abandon and no second ReadEnded follows.
    step_ = TStep::Idle;
    emit ReadEnded();
    emit Answered(text);
}

void TDictSession::OnServerFailed()
{
    // The cached lists came from the failed server, so they are cleared whatever the step.
    ClearCachedLists();
    listsLoaded_ = false;
    if (step_ != TStep::Lookup)
        return; // a list fetch goes on with the next server
    // The lists in use came from the server that failed: the next server's lists come first,
    // then the lookup. Queued, as the client is still inside its failure step.
    client_.Abort();
    // A non-idle step keeps the session counted as running, so an Abandon that comes before the
    // queued step still emits ReadEnded.
    step_ = TStep::Databases;
    // The new generation also silences any earlier queued step, such as a pending formatting
    // piece.
    QTimer::singleShot(0, this, [this, generation = ++generation_] {
        if (generation == generation_)
            FillLists();
    });
}

void TDictSession::OnConnected(const QString &entry)
{
    try {
        TDictSettings &settings = TDictSettings::Instance();
        // The setting is written only when it differs, so reconnecting to the same server leaves
        // the settings file alone.
        if (settings.GetCurrentServer() != entry)
            settings.SetCurrentServer(entry);
    } catch (const std::exception &) {
        // A settings file that cannot be written costs the remembered server, not the lookup.
    }
}
