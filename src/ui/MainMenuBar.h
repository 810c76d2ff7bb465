// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWidgets/QMenuBar>

class ArtistActions;
class QAction;

// The main window's menu bar in the desktop's order: File, Edit, View, Help. Every entry is the
// one action the context menus and the keys use too, so that they never disagree. On a desktop
// with a global menu it goes there and takes no room in the window.
class MainMenuBar final : public QMenuBar
{
    Q_OBJECT

public:
    // The window's own commands, beside those that act on the lists.
    struct WindowCommands
    {
        QAction *quit;
        QAction *handbook;
        QAction *about;
    };

    MainMenuBar(const ArtistActions &actions, const WindowCommands &own, QWidget *parent);

    QMenu *fileMenu() const { return m_file; }
    QMenu *editMenu() const { return m_edit; }
    QMenu *viewMenu() const { return m_view; }
    QMenu *helpMenu() const { return m_help; }

private:
    QMenu *m_file;
    QMenu *m_edit;
    QMenu *m_view;
    QMenu *m_help;
};
