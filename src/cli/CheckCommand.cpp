// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the six lists that a user would want to fix.
#include "ArtistCategory.h"
#include "Command.h"
#include "Console.h"
#include "LineCollator.h"
#include "ListCheck.h"
#include "ListFileError.h"
#include "TwoThreads.h"

#include <array>
#include <optional>

namespace {

struct ListReport
{
    QStringList problems;
    std::optional<ListFileError> failure;
};

int runCheck(Invocation &invocation)
{
    // Two lists at a time; a collator each, as one is not to be shared between threads.
    std::array<ListReport, CategoryCount> reports;
    const std::array<LineCollator, 2> collators;
    shareOutOnTwoThreads(CategoryCount, [&](std::size_t worker, std::size_t index) {
        try {
            reports[index].problems = CheckListFile(listFileName(AllCategories[index]), collators[worker]);
        } catch (const ListFileError &error) {
            reports[index].failure = error;
        }
    });
    bool found = false;
    for (const ListReport &report : reports) {
        for (const QString &problem : report.problems)
            invocation.console.print(problem + u'\n');
        if (report.failure)
            invocation.console.report(report.failure->details());
        found = found || !report.problems.isEmpty() || report.failure;
    }
    return found ? Failure : Success;
}

} // namespace

extern const Command CheckCommand{
    "check", "",    "Reports the lines of the six list files that a user would want to fix; exit status 1 when any.",
    {},      false, runCheck};
