#include "qt/document_folder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kPrefix = "quorvex-";
// The mark of a folder whose run goes on: locked by the run for as long as it lasts. It is made and
// locked under another name first, so that a ".running" that can be locked is always one whose run
// has ended.
constexpr char kMark[] = ".running";
constexpr char kNewMark[] = ".starting";

// "quorvex-" and the six letters or digits that mkdtemp puts in place of "XXXXXX".
bool IsFolderName(std::string_view name) {
    return name.size() == kPrefix.size() + 6 && name.starts_with(kPrefix) &&
           std::all_of(name.begin() + kPrefix.size(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// The names in an open folder, without "." and "..".
std::vector<std::string> NamesIn(int folder) {
    std::vector<std::string> names;
    int listing = ::dup(folder);  // closedir closes the descriptor it reads
    if (listing < 0) return names;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return names;
    }
    ::rewinddir(entries);
    while (const dirent* entry = ::readdir(entries)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(entries);
    return names;
}

// Removes what an open folder holds: its files, and a link itself rather than what it names. A
// folder in it is none of this program's making, and stays (and so does the folder around it).
void RemoveContents(int folder) {
    for (const std::string& name : NamesIn(folder)) ::unlinkat(folder, name.c_str(), 0);
}

// Whether the names in an open folder are all files or links, as a run leaves its folder: its
// documents and its mark. Anything else (a folder, a pipe, a socket) the program never makes there.
bool HoldsOnlyFiles(int folder, const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(), [folder](const std::string& name) {
        struct stat entry = {};
        return ::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
               (S_ISREG(entry.st_mode) || S_ISLNK(entry.st_mode));
    });
}

// Removes the folder of an ended run, open as `folder`, whole or not at all: one that holds
// anything but files and links stays as it is. The mark goes last, after the documents, so
// that a removal cut short leaves a folder that the next start still knows for an ended run's.
void RemoveEndedRunsFolder(int parent, const std::string& name, int folder) {
    const std::vector<std::string> names = NamesIn(folder);
    if (!HoldsOnlyFiles(folder, names)) return;
    bool documentsGone = true;
    for (const std::string& entry : names)
        if (entry != kMark && ::unlinkat(folder, entry.c_str(), 0) != 0) documentsGone = false;
    if (documentsGone && ::unlinkat(folder, kMark, 0) == 0) ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// Whether a path names a folder (through links): not a missing one, not a file.
bool NamesAFolder(const QByteArray& path) {
    struct stat folder = {};
    return !path.isEmpty() && ::stat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode);
}

// The system's temporary folder, where the document folders go and where those of ended runs are
// looked for: $TMPDIR, where it names a folder; else /tmp, as where it is not set. (Qt gives the
// folder's real path, and none for a TMPDIR that names nothing.)
QByteArray TemporaryFolder() {
    const QByteArray path = QFile::encodeName(QDir::tempPath());
    return NamesAFolder(path) ? path : QByteArray("/tmp");
}

}  // namespace

DocumentFolder::DocumentFolder() {
    QByteArray path = TemporaryFolder() + "/quorvex-XXXXXX";
    if (!::mkdtemp(path.data())) return;  // made readable by the user alone
    int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int mark = folder < 0 ? -1 : ::openat(folder, kNewMark, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0 || ::flock(mark, LOCK_EX | LOCK_NB) != 0 || ::renameat(folder, kNewMark, folder, kMark) != 0) {
        if (mark >= 0) ::close(mark);
        if (folder >= 0) {
            RemoveContents(folder);
            ::close(folder);
        }
        ::rmdir(path.constData());
        return;
    }
    path_ = QFile::decodeName(path);
    folder_ = folder;
    mark_ = mark;
}

DocumentFolder::~DocumentFolder() {
    if (folder_ < 0) return;
    // The mark goes with the rest while it is still held, and the lock only once the folder is gone.
    RemoveContents(folder_);
    ::rmdir(QFile::encodeName(path_).constData());
    ::close(mark_);
    ::close(folder_);
}

void ForgetATmpdirThatNamesNoFolder() {
    if (qEnvironmentVariableIsSet("TMPDIR") && !NamesAFolder(qgetenv("TMPDIR"))) qunsetenv("TMPDIR");
}

void RemoveFoldersOfEndedRuns() {
    int parent = ::open(TemporaryFolder().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return;
    const uid_t user = ::geteuid();
    for (const std::string& name : NamesIn(parent)) {
        if (!IsFolderName(name)) continue;
        struct stat seen = {};
        if (::fstatat(parent, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(seen.st_mode) ||
            seen.st_uid != user || (seen.st_mode & 07777) != 0700)
            continue;
        // Opened without following a link, and still the folder just looked at.
        int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) continue;
        struct stat opened = {};
        int mark = -1;
        if (::fstat(folder, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino)
            mark = ::openat(folder, kMark, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat marked = {};
        // A mark that can be locked: no run holds it any more.
        if (mark >= 0 && ::fstat(mark, &marked) == 0 && S_ISREG(marked.st_mode) && marked.st_uid == user &&
            ::flock(mark, LOCK_EX | LOCK_NB) == 0)
            RemoveEndedRunsFolder(parent, name, folder);
        if (mark >= 0) ::close(mark);
        ::close(folder);
    }
    ::close(parent);
}

}  // namespace qv
