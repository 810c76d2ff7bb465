#pragma once

#include <QtWidgets/QDialog>

class QLabel;

// The books-link window: two labels that hand a web page and a mail address to the desktop.
class TfBooksLink final : public QDialog
{
    Q_OBJECT

public:
    explicit TfBooksLink(QWidget *parent = nullptr);
    ~TfBooksLink() override;

    // Event handlers
    void lblBooksLinkClick();
    void lblEmailClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *Label1;
    QLabel *lblBooksLink;
    QLabel *Label2;
    QLabel *lblEmail;
};
