/*
 * Gives each installer test a throwaway home folder and, beside it, a setup folder holding a small
 * DataFile tree, both inside one QTemporaryDir. SetUp saves HOME, XDG_CONFIG_HOME and the current
 * directory. It then points HOME at the temporary home, unsets XDG_CONFIG_HOME, enters the setup
 * folder and writes the delivered files. TearDown puts the three saved values back. The static
 * helpers write, read and list files, so a test can compare what was installed with
 * deliveredFiles().
 */
#pragma once

#include "installation.h"
#include "setup_dialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary home (HOME points at it) and, beside it, the setup program's folder with a
// small DataFile; the current directory is that folder, as when the program is started there.
class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every path below lives under m_root, so an invalid temporary directory ends SetUp here,
        // before any part of the environment is changed.
        ASSERT_TRUE(m_root.isValid());
        // These are saved before anything changes so TearDown can restore them; an unset variable
        // reads back as an empty array.
        m_oldHome = qgetenv("HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(home()));
        ASSERT_TRUE(QDir().mkpath(work()));
        qputenv("HOME", home().toUtf8());
        // With XDG_CONFIG_HOME unset, code that follows the XDG rules falls back to $HOME/.config,
        // which is now inside the temporary home.
        qunsetenv("XDG_CONFIG_HOME");
        ASSERT_TRUE(QDir::setCurrent(work()));
        writeDataFile();
    }

    void TearDown() override
    {
        // An empty saved XDG_CONFIG_HOME is taken to mean it was never set, so it is unset again
        // rather than set to an empty string.
        QDir::setCurrent(m_oldCurrent);
        qputenv("HOME", m_oldHome);
        if (m_oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    // home and setup are sibling folders of m_root, and DataFile sits inside setup, which is the
    // current directory during each test.
    QString home() const { return m_root.filePath(QStringLiteral("home")); }
    QString work() const { return m_root.filePath(QStringLiteral("setup")); }
    QString dataFile() const { return work() + QStringLiteral("/DataFile"); }
    QString desktop() const { return home() + QStringLiteral("/Desktop"); }

    // The delivered files, relative to DataFile, with their contents.
    static std::vector<std::pair<QString, QByteArray>> deliveredFiles()
    {
        // Paths may name subfolders, which writeFile creates; Quorix is a shell script that exits
        // 0 and is made executable by writeDataFile.
        return {
            { QStringLiteral("Quorix"), "#!/bin/sh\nexit 0\n" },
            { QStringLiteral("fref.db"), "calendar" },
            { QStringLiteral("quorix.png"), "icon" },
            { QStringLiteral("modele/dataP/frub.db"), "rubrics" },
            { QStringLiteral("modele/mois/bul.db"), "payslip lines" },
        };
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        // An ASSERT in a void helper returns only from the helper, so the calling test goes on;
        // the path is streamed to tell which file failed.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file yields the text "<missing>" rather than an empty array, so
        // comparing it with expected contents fails visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static QSet<QString> filesUnder(const QString& folder)
    {
        QSet<QString> files;
        // Hidden files are included and subfolders are walked; each result is relative to folder,
        // e.g. modele/dataP/frub.db.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        return files;
    }

private:
    void writeDataFile()
    {
        for (const auto& [name, content] : deliveredFiles())
            writeFile(dataFile() + u'/' + name, content);
        // Adds owner execute to whatever permissions the new file was given, keeping the other
        // bits.
        QFile::setPermissions(dataFile() + QStringLiteral("/Quorix"),
            QFile::permissions(dataFile() + QStringLiteral("/Quorix")) | QFileDevice::ExeOwner);
    }

    QTemporaryDir m_root;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    QString m_oldCurrent;
};
