#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <random>

class SetupDialogs;

inline const QString productName = QStringLiteral("Quorix");
inline const QString productDescription = QStringLiteral("Logiciel de gestion paye du personnel");
inline const QString setupTitle
    = QStringLiteral("Installation du logiciel Quorix - Gestion paye du personnel V.21 (2021)");
inline const QString setupBannerText
    = QStringLiteral("INSTALLATION DU LOGICIEL Quorix - Gestion paye du personnel V.21 (2021)");

// The folder the program goes into: a chosen folder gets "/Quorix" appended unless it
// already ends with the product name.
QString NormaliseDestination(const QString& folder);

// The home folder followed by "/Quorix".
QString defaultDestination();

// The file operations whose failures matter, behind a seam so tests can fail them.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Bytes the user may still write on the volume that holds `folder`, or that will hold it
    // (its nearest existing parent); nothing when no parent can be found.
    virtual std::optional<qint64> freeBytes(const QString& folder) const;
    // Copies one file over whatever is at `to`, read-only files included; the copy stays
    // writable by its owner, since the program writes into its stores.
    virtual bool copyFile(const QString& from, const QString& to) const;
};

// Where the setup program reads and writes, besides the destination.
struct SetupPlaces {
    QString source; // the DataFile folder beside the setup program
    QString workFolder; // where PathFile.txt goes
    QString desktop; // the user's desktop folder, for the launcher

    // From the current directory and the user's desktop folder.
    static SetupPlaces current();
};

// What the installation shows while it runs: the window binds it to its buttons, progress bar
// and message line.
class InstallView {
public:
    virtual ~InstallView() = default;
    // True when the work starts (buttons off, message line in its working style), false when it
    // stops without installing.
    virtual void setWorking(bool working) = 0;
    virtual void showStatus(const QString& text) = 0;
    virtual void showProgress(int value) = 0;
};

// Waits `ms` milliseconds while the window keeps painting; no user input gets through.
void waitPainting(int ms);

// Writes the freedesktop launcher Quorix.desktop for the program installed in `destination`
// into `desktopFolder` (made when missing), executable. False when it cannot be written.
bool writeDesktopLauncher(const QString& desktopFolder, const QString& destination);

class Installer {
public:
    enum class Outcome { Installed, Declined, Failed };

    Installer(SetupPlaces places, SetupDialogs& dialogs, const FileOperations& files,
        std::function<void(int)> pause, std::mt19937::result_type seed);

    // Copies DataFile into `destination` (a relative one is taken from the current directory),
    // records it in PathFile.txt and writes the desktop launcher. Declined when the user does
    // not want to install over an existing folder; Failed, after saying why, when the
    // destination cannot be made, the disk is short or a file could not be copied.
    Outcome install(const QString& destination, InstallView& view);

private:
    void advance(InstallView& view, int amount);
    // Adds 1 plus a pseudo-random 0 to n-1.
    void step(InstallView& view, int n);
    Outcome fail(InstallView& view, const QString& text);
    // Copies the source into destination; the names that could not be copied, or nothing
    // when the destination itself could not be made.
    std::optional<QStringList> copySource(const QString& destination) const;
    void writePathFile(const QString& destination) const;

    SetupPlaces m_places;
    SetupDialogs& m_dialogs;
    const FileOperations& m_files;
    std::function<void(int)> m_pause;
    std::mt19937 m_random;
    int m_progress = 0;
};
