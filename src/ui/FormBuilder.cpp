#include "FormBuilder.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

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

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                        const QString &picture)
{
    auto *button = new QPushButton(QIcon(picture), caption, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIconSize(QSize(16, 16));
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
