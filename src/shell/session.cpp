/*
 * Builds the run's Session: paths are resolved against the absolute application folder, the one
 * Dialogs seam is handed to every store, and the fourteen stores open in two steps, fref.db alone
 * through openReference(), then the seven shared stores from the year's dataP folder and the six
 * month stores from its M folder. Month stores can be closed and reopened as a group around a file
 * replacement.
 */
#include "session.h"

#include "dialogs.h"
#include "employer_table.h"
#include "text.h"
#include "vocabulary.h"

#include <QDir>

using namespace Qt::StringLiterals;

Period Period::make(int month, int year, int workingDays, int workingHours)
{
    Period p;
    p.month = month;
    p.monthName = monthNames().value(month - 1);
    // Month 3 gives "03", so monthFolder() builds "2023/M03" rather than "2023/M3".
    p.monthText = QString::number(month).rightJustified(2, u'0');
    p.year = year;
    p.yearText = QString::number(year);
    p.workingDays = workingDays;
    p.workingHours = workingHours;
    return p;
}

Employer Employer::defaults()
{
    return Employer { u"0000000000"_s, u"SARL ABC"_s, QString(), u"CHLEF"_s, 0 };
}

// The generator is seeded once from random_device, so steps differ per run unless seedRandom()
// replaces the seed.
Session::Session(QString appDir, Dialogs& dialogs)
    : m_appDir(QDir(appDir).absolutePath()), m_dialogs(&dialogs), m_random(std::random_device {}())
{
    // Called again so that every store, not only m_dialogs, reports through the given seam.
    setDialogs(dialogs);
}

void Session::setDialogs(Dialogs& dialogs)
{
    m_dialogs = &dialogs;
    for (Store* store : allStores())
        store->setDialogs(&dialogs);
}

QString Session::absolutePath(const QString& relative) const
{
    return QDir(m_appDir).filePath(relative);
}

QDate Session::today() const
{
    // A default, invalid m_today means no date was fixed, so the clock is read.
    return m_today.isValid() ? m_today : QDate::currentDate();
}

int Session::randomStep(int maximum)
{
    return std::uniform_int_distribution<int>(0, maximum)(m_random);
}

bool Session::openReference()
{
    return fref.open(absolutePath(fref.fileName()));
}

bool Session::openStore(Store& store, const QString& folder)
{
    const QString relative = folder + u'/' + store.fileName();
    if (store.open(absolutePath(relative)))
        return true;
    // The message names the relative path and appends the store's own error text.
    m_dialogs->message(u"Erreur"_s,
        u"Ouverture base de données impossible ! ("_s + relative + u")    "_s + store.errorText());
    return false;
}

bool Session::OpenDataStores()
{
    for (Store* store : sharedStores())
        openStore(*store, sharedFolder());
    // Each month store overwrites last, so only recap.db decides the result; shared-store failures
    // are shown but never change it.
    bool last = true;
    for (Store* store : monthStores())
        last = openStore(*store, monthFolder());
    return last;
}

void Session::closeMonthStores()
{
    for (Store* store : monthStores())
        store->close();
}

bool Session::reopenMonthStores()
{
    bool ok = true;
    for (Store* store : monthStores())
        ok = openStore(*store, monthFolder()) && ok;
    return ok;
}

void Session::checkpointAll()
{
    for (Store* store : allStores())
        store->checkpoint();
}

void Session::loadEmployer()
{
    employer = readEmployer(femp).value_or(Employer::defaults());
}

std::array<Store*, 7> Session::sharedStores()
{
    return { &frub, &fbank, &femp, &fdas, &fcumbul, &ftrim, &fparms };
}

std::array<Store*, 6> Session::monthStores()
{
    return { &pers, &paye, &bul, &irg, &bloc, &recap };
}

std::array<Store*, 14> Session::allStores()
{
    return { &fref, &frub, &fbank, &femp, &fdas, &fcumbul, &ftrim, &fparms, &pers, &paye, &bul,
        &irg, &bloc, &recap };
}
