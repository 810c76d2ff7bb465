#pragma once

#include <QtWidgets/QDialog>

// The program's two modal windows: closed only by their close box, Alt+F4 or the system menu,
// never by Esc, and centred each time one opens.
class VelmoraDialog : public QDialog
{
    Q_OBJECT

public:
    VelmoraDialog(const QString &caption, QSize clientSize, Qt::WindowFlags frameButtons);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
