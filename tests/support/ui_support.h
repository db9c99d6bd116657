#pragma once

#include <QString>
#include <QWidget>

// The control of a window whose accessible name is the caption.
template <typename W> W* findNamed(QWidget* root, const QString& name)
{
    for (W* w : root->findChildren<W*>())
        if (w->accessibleName() == name)
            return w;
    return nullptr;
}
