#pragma once

#include "progress.h"
#include "report_table.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;
class Session;

// Gives a control its caption as accessible name, so screen readers and AT-SPI clients
// find it by what the operator reads.
template <typename W> W* named(W* widget, const QString& caption)
{
    widget->setAccessibleName(caption);
    return widget;
}

// A control that shows its caption (button, check box, group box, label), named after it.
template <typename W> W* captioned(const QString& caption)
{
    return named(new W(caption), caption);
}

// A label for a control: the label is the control's buddy and its text the control's name.
QLabel* captionFor(QWidget* control, const QString& caption, QWidget* parent = nullptr);

// Text fields that take upper case only, or digits only.
void makeUpperCase(QLineEdit* edit);
void makeUpperCase(QComboBox* combo);
void makeDigitsOnly(QLineEdit* edit);

void setBackground(QWidget* widget, Rgb colour);
void setTextColour(QWidget* widget, Rgb colour);

// "PAYE DU MOIS DE: MARS 2023"
QString periodLine(const Session& session);
// What every window's status line says: the company, the period, its working days and hours.
// "SARL ABC — PAYE DU MOIS DE: MARS 2023 — Nbre de jours ouvrables: 22 — Nbre d'heures: 190"
QString statusLineText(const Session& session);

// An empty progress bar of range 0 to maximum, without the percentage text.
QProgressBar* progressBar(int maximum);

// Binds the progress seam to a bar and a caption, repainted while user input stays blocked,
// so a long operation shows its progress. The bar and caption follow at most fifty times a
// second, and show the last value and status once the operation ends (destruction).
class BarProgress : public Progress {
public:
    BarProgress(QProgressBar* bar, std::function<void(const QString&)> caption);
    ~BarProgress() override;
    BarProgress(const BarProgress&) = delete;
    BarProgress& operator=(const BarProgress&) = delete;
    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    int value() const override;
    void setStatus(const QString& text) override;

private:
    // Shows the pending value and status, and repaints unless ending.
    void show(bool ending);
    QProgressBar* m_bar;
    std::function<void(const QString&)> m_caption;
    int m_value;
    QString m_status;
    bool m_statusPending = false;
    QElapsedTimer m_lastRepaint;
};
