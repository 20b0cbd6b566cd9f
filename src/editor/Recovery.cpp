/*
 * Keeps one recovery file per running store in a shared folder: a JSON file holding the document
 * name, a UTC time and the unsaved text, next to a lock file held with a non-blocking flock. Lock
 * must succeed before Write or Remove touch anything, and Write calls it itself. Orphans looks at
 * every other JSON file in the folder and claims those whose lock it can take, holding that lock
 * until Drop deletes the pair or the destructor lets it go. Lock files are how live runs keep
 * their own files from being offered as orphans.
 */
#include "Recovery.h"

#include "DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// One folder shared by every store; an empty value means the standard location is used.
QString &FolderOverride()
{
    static QString folder;
    return folder;
}

// Locked without waiting; -1 when another run holds it or it cannot be made.
int TakeLock(const QString &path)
{
    // O_CREAT makes the lock file when it is missing, and 0600 keeps it private to the owner.
    // O_CLOEXEC keeps the descriptor out of child processes. LOCK_NB makes flock fail at once
    // rather than wait; that descriptor is then closed so it does not leak. A failed open returns
    // its -1 unchanged.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sets document, time and text only once the file parses; the id is the caller's to set. A missing
// "document" gives an empty string, and a missing or malformed time gives an invalid QDateTime.
bool ReadEntry(const QString &path, TRecoveryStore::TEntry &entry)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll(), &error).object();
    // A string "text" is the only field required; input that is not a JSON object yields an empty
    // object and fails here too.
    if (error.error != QJsonParseError::NoError || !object.value("text").isString())
        return false;
    entry.document = object.value("document").toString();
    entry.time = QDateTime::fromString(object.value("time").toString(), Qt::ISODateWithMs);
    entry.text = object.value("text").toString();
    return true;
}
int NextStoreNumber()
{
    // Atomic, so stores made on different threads still get distinct numbers.
    static std::atomic<int> next{0};
    return next++;
}
} // namespace

// Two stores made in the same millisecond (two windows, or a test) must not share a file.
TRecoveryStore::TRecoveryStore(const QString &folder)
    : folder_(folder.isEmpty() ? DefaultFolder() : folder),
      id_(QStringLiteral("%1-%2-%3")
              .arg(::getpid())
              .arg(QDateTime::currentMSecsSinceEpoch())
              .arg(NextStoreNumber()))
{}

// The file stays when the caller kept it (text left unsaved at the end), and with it a lock that
// is free from now on.
TRecoveryStore::~TRecoveryStore()
{
    // Only a store that took its own lock cleans up. The lock file is deleted only when no JSON
    // remains, and closing the descriptor releases the flock.
    if (lockFd_ >= 0) {
        if (!QFile::exists(FileOf(id_, "json")))
            QFile::remove(FileOf(id_, "lock"));
        ::close(lockFd_);
    }
    // Closing releases the other runs' locks without deleting their files, so any orphan not
    // dropped is offered again to the next run.
    for (const auto &[id, fd] : claimed_)
        ::close(fd);
}

QString TRecoveryStore::DefaultFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

void TRecoveryStore::OverrideFolder(const QString &folder)
{
    FolderOverride() = folder;
}

// For example, folder "/r", id "12-1700-0" and "json" give "/r/12-1700-0.json".
QString TRecoveryStore::FileOf(const QString &id, const char *extension) const
{
    return folder_ + u'/' + id + u'.' + QLatin1String(extension);
}

// The lock comes before the file, so that no other copy can take the file for an orphan.
bool TRecoveryStore::Lock()
{
    // Idempotent: once the lock is held, later calls succeed without touching the file system.
    if (lockFd_ >= 0)
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    // Restricts the folder to its owner; a failure here is ignored.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // On failure lockFd_ stays -1, so Write returns false and Remove does nothing.
    lockFd_ = TakeLock(FileOf(id_, "lock"));
    return lockFd_ >= 0;
}

bool TRecoveryStore::Write(const QString &document, const QString &text)
{
    if (!Lock())
        return false;
    // The time is UTC in the format ReadEntry parses back, and Orphans sorts by it.
    const QJsonObject object{{"document", document},
                             {"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                             {"text", text}};
    try {
        // Each call replaces the whole file with the current text. A runtime_error from the write
        // becomes a false result.
        TDocumentFile::WriteBytes(FileOf(id_, "json"), QJsonDocument(object).toJson());
    } catch (const std::runtime_error &) {
        return false;
    }
    return true;
}

void TRecoveryStore::Remove()
{
    // Only the JSON goes; the lock file stays held until destruction, where the missing JSON lets
    // it be deleted too.
    if (lockFd_ >= 0)
        QFile::remove(FileOf(id_, "json"));
}

std::vector<TRecoveryStore::TEntry> TRecoveryStore::Orphans()
{
    std::vector<TEntry> entries;
    const QStringList files =
        QDir(folder_).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        TEntry entry;
        // chopped(5) drops the ".json" suffix.
        entry.id = file.chopped(5);
        // Skips this store's own file and the files it already claimed, so a repeated call returns
        // only newly claimed entries.
        const bool mine =
            entry.id == id_ || std::any_of(claimed_.begin(), claimed_.end(),
                                           [&](const auto &c) { return c.first == entry.id; });
        if (mine)
            continue;
        // Success means no running store holds that lock. It also creates a lock file for a JSON
        // file that lacks one.
        const int fd = TakeLock(FileOf(entry.id, "lock"));
        if (fd < 0)
            continue; // a running copy's
        if (!ReadEntry(FileOf(entry.id, "json"), entry)) {
            ::close(fd); // left as it is for whoever can read it
            continue;
        }
        // The descriptor stays open, so no other run can claim the same orphan while this one
        // decides.
        claimed_.emplace_back(entry.id, fd);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const TEntry &a, const TEntry &b) { return a.time < b.time; });
    return entries;
}

// Only an entry this store claimed can be dropped; any other is ignored.
void TRecoveryStore::Drop(const TEntry &entry)
{
    const auto claim = std::find_if(claimed_.begin(), claimed_.end(),
                                    [&](const auto &c) { return c.first == entry.id; });
    if (claim == claimed_.end())
        return;
    QFile::remove(FileOf(entry.id, "json"));
    QFile::remove(FileOf(entry.id, "lock"));
    ::close(claim->second);
    claimed_.erase(claim);
}
