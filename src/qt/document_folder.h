#pragma once
// The folder that one run writes its packaged documents into for the desktop's opener, and the
// clearing of such folders that runs which ended without their cleanup left behind.
#include <QString>

namespace qv {

// A new folder "quorvex-XXXXXX" under the system's temporary folder ($TMPDIR where it names a
// folder, else /tmp) that only the user can read or enter. It is marked as this run's for as long
// as the run goes on (a lock on the file ".running" in it, which the system lets go however the run
// ends: killed or crashed too), and removed with the object.
class DocumentFolder {
public:
    DocumentFolder();
    ~DocumentFolder();
    DocumentFolder(const DocumentFolder&) = delete;
    DocumentFolder& operator=(const DocumentFolder&) = delete;

    bool IsValid() const { return folder_ >= 0; }
    QString FilePath(const QString& name) const { return path_ + '/' + name; }

private:
    QString path_;
    int folder_ = -1;  // the folder, opened
    int mark_ = -1;    // its ".running", opened and locked
};

// Where TMPDIR names no folder (one that is not there, a file), the program and what it starts go on
// as where it is not set, with /tmp; Qt, too, which would otherwise make its own folder for the
// run's sockets in "/". Called before the Qt application is made.
void ForgetATmpdirThatNamesNoFolder();

// Removes, from the system's temporary folder, the document folders of this user's runs that have
// ended without removing them (killed, crashed, or ended by a second signal while waiting for a
// viewer). A folder goes only where it is one this program made: a real folder (not a link) of the
// user's own, readable by the user alone, with a ".running" that no run holds any more. It goes
// whole or stays whole: one that holds anything but files and links (which is none of a run's
// making) stays as it is. The folders of copies still running stay, and nothing in a folder is
// followed out of it.
void RemoveFoldersOfEndedRuns();

}  // namespace qv
