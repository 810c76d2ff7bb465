// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListChange.h"
#include "ListFileError.h"
#include "ListImport.h"

#include <QtCore/QFutureWatcher>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What an import wrote: one step to undo, and the list to show again.
struct ImportedList
{
    ArtistCategory category = ArtistCategory::Authors;
    QString undoText;
    ListChange change;
};

// File ▸ Import List…: a CSV or TSV file into one list, all or nothing, as `velmora-cli import`
// does it. The dialog shows what the import would do before it writes: the rows to add, those
// already there and every refused row with its line. The plan is worked out on another thread, so
// a big file keeps the dialog alive; the write re-checks under the list's lock.
class ImportListDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit ImportListDialog(ArtistCategory suggested, QWidget *parent = nullptr);
    ~ImportListDialog() override;

    // Asks, imports when confirmed, and returns what was written; nothing when cancelled.
    static std::optional<ImportedList> run(QWidget *parent, ArtistCategory suggested);

    void setFileName(const QString &fileName);
    const std::optional<ImportedList> &imported() const { return m_imported; }

Q_SIGNALS:
    void previewShown(); // for tests: the preview shows the plan of the current file and category

private:
    struct Planned
    {
        ImportPlan plan;
        std::optional<ListFileError> failure;
    };

    void browse();
    void planAgain();
    void planned();
    void showPlan(const ImportPlan &plan);
    void importPlan();
    ArtistCategory category() const;

    QLineEdit *m_file;
    QPushButton *m_browse;
    QComboBox *m_category;
    QLabel *m_summary;
    QListWidget *m_problems;
    QListWidget *m_rows;
    QPushButton *m_import;
    QFutureWatcher<Planned> m_watcher;
    std::optional<ImportPlan> m_plan;
    QString m_plannedFile;
    ArtistCategory m_plannedCategory = ArtistCategory::Authors;
    bool m_stale = false; // the file or category changed while a plan was worked out
    bool m_current = false; // the preview shows, or is working out, the plan of the planned file and category
    std::optional<ListFileError> m_failure;
    QTimer m_report; // raises a plan's failure from the event loop, for the one error report
    std::optional<ImportedList> m_imported;
};
