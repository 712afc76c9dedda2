#pragma once
// What the view and desktop tests share: stand-in programs written as scripts, the folders of
// written documents, and the messages the program shows while the processes it started run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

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

}  // namespace qv::test
