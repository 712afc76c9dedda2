#pragma once
// What the view and desktop tests share: stand-in programs written as scripts, the folders of
// written documents, the messages the program shows while the processes it started run, and
// signals sent only to processes known to be there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "app/application.h"

namespace qv::test {

// Writes an executable shell script.
inline void WriteScript(const QString& path, const QByteArray& body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The folders of written documents under a temporary folder.
inline QStringList DocumentFolders(const QString& temporary) {
    return QDir(temporary).entryList({"quorvex-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// A process as the process table has it: its name, its state ('R', 'S', 'Z' for a zombie...; 0
// where there is no such process), its parent and its process group.
struct ProcessEntry {
    QByteArray name;
    char state = 0;
    pid_t parent = 0;
    pid_t group = 0;
};

inline ProcessEntry ProcessTableEntry(pid_t pid) {
    ProcessEntry entry;
    if (pid <= 0) return entry;
    QFile file(QString("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return entry;
    // "pid (name) state parent group ...", where the name may hold blanks and parentheses.
    QByteArray stat = file.readAll();
    qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
    if (open < 0 || close < open) return entry;
    QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 3 || fields[0].isEmpty()) return entry;
    entry.name = stat.mid(open + 1, close - open - 1);
    entry.state = fields[0][0];
    entry.parent = static_cast<pid_t>(fields[1].toInt());
    entry.group = static_cast<pid_t>(fields[2].toInt());
    return entry;
}

// Whether a program the test started is there to be signalled, and (for `wholeGroup`) leads its
// own process group: running by QProcess's word (its process id is 0 once it has ended, and a
// signal to process 0 reaches the test's own process group, CTest and the shell with it) and a
// child of this process by the process table's. A child that has ended but is not yet reaped
// still counts: its number is given to no other process before that.
inline bool ProgramIsThere(const QProcess& program, bool wholeGroup = false) {
    pid_t pid = static_cast<pid_t>(program.processId());
    if (program.state() != QProcess::Running || pid <= 0) return false;
    ProcessEntry entry = ProcessTableEntry(pid);
    return entry.state != 0 && entry.parent == ::getpid() && (!wholeGroup || entry.group == pid);
}

// Sends a signal to a program the test started, or to its whole process group; where the program
// is not there to take it, sends nothing and fails the test.
inline bool SignalProgram(const QProcess& program, int signal, bool wholeGroup = false) {
    if (!ProgramIsThere(program, wholeGroup)) {
        ADD_FAILURE() << "signal " << signal << " not sent: the program has ended";
        return false;
    }
    pid_t pid = static_cast<pid_t>(program.processId());
    return ::kill(wholeGroup ? -pid : pid, signal) == 0;
}

// Sends a signal to a process the test knows by its number alone (a viewer its scripts started, its
// X server), only while the process of that number is still that one: running, under one of its
// names. False where it has gone.
inline bool SignalNamed(pid_t pid, std::initializer_list<const char*> names, int signal) {
    ProcessEntry entry = ProcessTableEntry(pid);
    if (entry.state == 0 || entry.state == 'Z' || entry.state == 'X') return false;
    for (const char* name : names)
        if (entry.name == name) return ::kill(pid, signal) == 0;
    return false;
}

// The texts of the message boxes that come up while `act` runs and until every process the program
// started has ended; each box is answered with OK.
inline std::vector<std::string> MessagesUntilProcessesEnd(const std::function<void()>& act) {
    std::vector<std::string> texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        texts.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(20);
    act();
    EXPECT_TRUE(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 20000))
        << "a process the program started is still running";
    QTest::qWait(50);
    return texts;
}

// Runs the tests of this executable in a temporary folder of their own, made before the
// application starts (which clears the document folders of ended runs in it): the documents the
// tests have the program write go there, and no other copy of the program on the machine changes
// what they find.
inline int RunTestsInATemporaryFolder(int argc, char** argv) {
    QTemporaryDir temporary;
    if (!temporary.isValid()) return 2;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace qv::test
