#include "VelmoraDialog.h"

#include "FormBuilder.h"

#include <QtGui/QKeyEvent>

VelmoraDialog::VelmoraDialog(const QString &caption, QSize clientSize, Qt::WindowFlags frameButtons)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | frameButtons)
{
    setWindowTitle(caption);
    setFont(tahoma(11));
    resize(clientSize);
}

void VelmoraDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
