#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// The control of a window whose accessible name is the caption.
template <typename W> W* findNamed(QWidget* root, const QString& name)
{
    for (W* w : root->findChildren<W*>())
        if (w->accessibleName() == name)
            return w;
    return nullptr;
}

// Chooses the item of a list as the operator does, item and signal.
inline void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}
