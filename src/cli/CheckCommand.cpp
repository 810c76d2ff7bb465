// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the six lists that a user would want to fix.
#include "ArtistCategory.h"
#include "Command.h"
#include "Console.h"
#include "LineCollator.h"
#include "ListCheck.h"
#include "ListFileError.h"

namespace {

int runCheck(Invocation &invocation)
{
    const LineCollator collator;
    bool found = false;
    for (const ArtistCategory category : AllCategories) {
        try {
            const QStringList problems = CheckListFile(listFileName(category), collator);
            for (const QString &problem : problems)
                invocation.console.print(problem + u'\n');
            found = found || !problems.isEmpty();
        } catch (const ListFileError &error) {
            invocation.console.report(error.details());
            found = true;
        }
    }
    return found ? Failure : Success;
}

} // namespace

extern const Command CheckCommand{
    "check", "",    "Reports the lines of the six list files that a user would want to fix; exit status 1 when any.",
    {},      false, runCheck};
