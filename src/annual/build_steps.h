#pragma once

#include "shell/progress.h"
#include "shell/session.h"

// The bar of the annual builds: 0 to 400, advanced by steps of pseudo-random length. The value
// is kept here and may pass the end of the bar, which then stays full.
class BuildSteps {
public:
    static constexpr int kEnd = 400;

    BuildSteps(Session& session, Progress& progress) : m_session(session), m_progress(progress)
    {
        m_progress.setRange(0, kEnd);
    }
    void set(int value, const QString& status)
    {
        m_value = value;
        show(status);
    }
    void add(int n, const QString& status)
    {
        m_value += n;
        show(status);
    }
    // Adds 1 to n to the value.
    void advance(int n, const QString& status)
    {
        m_value += 1 + m_session.randomStep(n - 1);
        show(status);
    }
    void finish()
    {
        m_progress.setValue(kEnd);
        m_progress.setStatus(QString());
    }

private:
    void show(const QString& status)
    {
        m_progress.setStatus(status);
        m_progress.setValue(m_value);
    }

    Session& m_session;
    Progress& m_progress;
    int m_value = 0;
};
