// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormBuilder.h"

#include "SvgIcon.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

constexpr QSize ButtonPictureSize(16, 16);

} // namespace

QFont tahoma(int pixelSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QPoint at, int pixelSize)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setFont(tahoma(pixelSize));
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        const QString &picture)
{
    auto *button = new QPushButton(svgIcon(picture), caption, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIconSize(ButtonPictureSize);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
