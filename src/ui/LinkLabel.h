// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWidgets/QLabel>

// A link that is one control: one Tab stop, and Enter or Space opens it as a click does. (A
// label whose rich-text link takes the keyboard needs two Tab stops, the second one silent to a
// screen reader.) Opening it emits linkActivated() with the address.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString &address, const QString &caption, QWidget *parent = nullptr);

    QString address() const { return m_address; }
    QString caption() const { return m_caption; }
    void activate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_address;
    QString m_caption;
};
