// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMainWindow>

#include <vector>

class Announcer;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The user's handbook, in the language of the user's locale (English where there is none):
// the text, its contents built from the page's headings beside it, and a search box above that
// highlights every hit and moves from one to the next. Links inside the handbook are followed
// in the window, every other link goes to the desktop. One per main window, kept while it lives.
class HandbookWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit HandbookWindow(QWidget *parent = nullptr, const QLocale &locale = QLocale());
    ~HandbookWindow() override;

    // The owner's handbook, shown and raised; made the first time.
    static HandbookWindow *showFor(QWidget *owner);
    // The handbook's page that fits the locale's languages best.
    static QUrl pageFor(const QLocale &locale);

    QTextBrowser *browser() const { return m_browser; }
    QTreeWidget *contents() const { return m_contents; }
    QLineEdit *searchBox() const { return m_search; }
    // The hits of the search box's text in the page, in the page's order.
    const std::vector<QTextCursor> &hits() const { return m_hits; }

    void findNext();
    void findPrevious();

Q_SIGNALS:
    void aboutRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createPage();
    void connectParts();
    void createShortcuts();
    void pageShown(const QUrl &source);
    void buildContents();
    void showSection(QTreeWidgetItem *item);
    void followScrolling();
    void openLink(const QUrl &link);
    void searchTextChanged();
    void findHits();
    void moveToHit(qsizetype index, bool tell);
    void announce(const QString &text);

    QTextBrowser *m_browser;
    QTreeWidget *m_contents;
    QLineEdit *m_search;
    QLabel *m_status;
    Announcer *m_announcer;
    QUrl m_page; // without the place in it
    // Each contents entry with where its heading begins, in the page's order.
    std::vector<std::pair<int, QTreeWidgetItem *>> m_sections;
    std::vector<QTextCursor> m_hits;
    qsizetype m_currentHit = -1;
    bool m_showingSection = false;
};
