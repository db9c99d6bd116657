/*
 * Checks that after the French Qt translation is installed, a yes/no question from QtDialogs
 * offers exactly the buttons Oui and Non and returns true when Yes is clicked.
 */
#include "shell/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QtDialogs, QuestionsAnswerOuiOrNon)
{
    ASSERT_TRUE(installQtFrench(*QCoreApplication::instance()));
    QStringList buttons;
    // The zero-delay timer runs once the modal box has started its event loop. It records the
    // button texts without their mnemonic ampersands and clicks Yes so askYesNo returns.
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove(u'&');
        box->button(QMessageBox::Yes)->click();
    });
    QtDialogs dialogs;
    EXPECT_TRUE(dialogs.askYesNo(u"Confirmation"_s, u"Supprimer la rubrique ?"_s));
    // Sorting makes the check independent of the platform's button order.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList { u"Non"_s, u"Oui"_s }));
}

} // namespace
