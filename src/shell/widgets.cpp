/*
 * Small helpers for form controls (accessible captions, upper-case and digits-only input, palette
 * colours) and for the status line texts. BarProgress feeds a long operation's progress into a
 * QProgressBar and a caption callback. It keeps the latest value and status itself and paints them
 * at most every 20 milliseconds, processing events but not user input. Its destructor paints
 * whatever is still pending.
 */
#include "widgets.h"

#include "colour.h"
#include "session.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

QLabel* captionFor(QWidget* control, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    control->setAccessibleName(caption);
    return label;
}

void makeUpperCase(QLineEdit* edit)
{
    // textEdited fires only on the operator's edits, not on setText, so the rewrite below does not
    // trigger itself again. The cursor is put back because setText moves it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

void makeUpperCase(QComboBox* combo)
{
    if (combo->lineEdit())
        makeUpperCase(combo->lineEdit());
}

void makeDigitsOnly(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
}

void setBackground(QWidget* widget, Rgb colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(p);
    // Without auto-fill the widget does not paint its Window colour, so the background would not
    // show.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, Rgb colour)
{
    QPalette p = widget->palette();
    const QColor c = toQColor(colour);
    // WindowText colours labels and Text colours edit fields, so both are set.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    widget->setPalette(p);
}

QString periodLine(const Session& session)
{
    return u"PAYE DU MOIS DE: "_s + session.period.caption();
}

QString statusLineText(const Session& session)
{
    const Employer& employer = session.employer;
    // A blank company falls back to the employer's name.
    const QString company = employer.company.trimmed().isEmpty() ? employer.name.trimmed()
                                                                 : employer.company.trimmed();
    return u"%1 — %2 — Nbre de jours ouvrables: %3 — Nbre d'heures: %4"_s.arg(company,
        periodLine(session), QString::number(session.period.workingDays),
        QString::number(session.period.workingHours));
}

QProgressBar* progressBar(int maximum)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

BarProgress::BarProgress(QProgressBar* bar, std::function<void(const QString&)> caption)
    : m_bar(bar), m_caption(std::move(caption)), m_value(bar->value())
{
}

BarProgress::~BarProgress()
{
    show(true);
}

void BarProgress::setRange(int minimum, int maximum)
{
    m_bar->setRange(minimum, maximum);
    // qMax keeps the upper bound at least the minimum, so an inverted range clamps to the minimum
    // instead of handing qBound a reversed pair.
    m_value = qBound(minimum, m_value, qMax(minimum, maximum));
    show(false);
}

void BarProgress::setValue(int value)
{
    m_value = qBound(m_bar->minimum(), value, m_bar->maximum());
    show(false);
}

int BarProgress::value() const
{
    return m_value;
}

void BarProgress::setStatus(const QString& text)
{
    m_status = text;
    m_statusPending = true;
    show(false);
}

void BarProgress::show(bool ending)
{
    // A calculation reports dozens of steps per employee, and a progress bar or a frame
    // caption repaints and lays out at every change: showing each step would cost many times
    // the calculation. The eye needs no more than about fifty frames a second.
    if (!ending && m_lastRepaint.isValid() && m_lastRepaint.elapsed() < 20)
        return;
    m_bar->setValue(m_value);
    // The caption is called only when setStatus has brought a new text since the last show.
    if (m_statusPending && m_caption)
        m_caption(m_status);
    m_statusPending = false;
    // The last state is painted by the window's own loop once the operation returns.
    if (ending)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The timer restarts after the events are processed, so the next 20 ms count from the end of
    // this repaint.
    m_lastRepaint.start();
}
