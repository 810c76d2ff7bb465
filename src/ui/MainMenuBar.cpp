// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenuBar.h"

#include "ArtistActions.h"
#include "ArtistCategory.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

MainMenuBar::MainMenuBar(const ArtistActions &actions, const WindowCommands &own, QWidget *parent)
    : QMenuBar(parent)
{
    using Command = ArtistActions::Command;
    setObjectName(QStringLiteral("mainMenuBar"));
    // The desktop's menu font, not the design's one for the controls.
    setFont(QApplication::font(this));

    //: Menu titles: accelerators distinct within the menu bar
    m_file = addMenu(tr("&File"));
    m_file->setObjectName(QStringLiteral("fileMenu"));
    m_file->addActions({actions.action(Command::ImportList), actions.action(Command::ExportChart)});
    m_file->addSeparator();
    m_file->addActions({actions.action(Command::Print), actions.action(Command::PrintPreview)});
    m_file->addSeparator();
    m_file->addAction(actions.action(Command::OpenListsFolder));
    m_file->addSeparator();
    m_file->addAction(own.quit);

    m_edit = addMenu(tr("&Edit"));
    m_edit->setObjectName(QStringLiteral("editMenu"));
    m_edit->addActions({actions.action(Command::Undo), actions.action(Command::Redo)});
    m_edit->addSeparator();
    m_edit->addAction(actions.action(Command::FindArtist));
    m_edit->addSeparator();
    m_edit->addActions({actions.action(Command::EditArtist), actions.action(Command::RemoveArtist)});
    m_edit->addSeparator();
    m_edit->addActions({actions.action(Command::Copy), actions.action(Command::CopyAllResults)});

    m_view = addMenu(tr("&View"));
    m_view->setObjectName(QStringLiteral("viewMenu"));
    m_view->addAction(actions.action(Command::Timeline));
    //: Above View's category switches, which say what the timeline shows
    m_view->addSection(tr("Shown in the Timeline"));
    for (const ArtistCategory category : AllCategories)
        m_view->addAction(actions.categoryAction(category));

    m_help = addMenu(tr("&Help"));
    m_help->setObjectName(QStringLiteral("helpMenu"));
    m_help->addActions({own.handbook, own.about});
}
