// SPDX-License-Identifier: GPL-3.0-or-later
// Adding one artist, with the add-artist dialog's checks and messages.
#include "ArtistLists.h"
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "RecordCheck.h"
#include "VelmoraConst.h"

namespace {

// The records of that name (case and accents ignored) whose years differ from the new one's.
QStringList otherRecordsOf(ArtistCategory category, const NewRecord &record)
{
    QStringList others;
    const ArtistSearch search = categorySearch(category);
    for (const ArtistHit &hit : search.named(category, QString::fromUtf8(record.name))) {
        if (hit.birthYear() != record.birth || hit.deathYear() != record.death)
            others.append(QString::fromUtf8(recordText(hit.line)));
    }
    return others;
}

int runAdd(Invocation &invocation)
{
    const QStringList &args = invocation.arguments;
    const ArtistCategory category = categoryArgument(args[0]);
    const QString file = listFileName(category);
    // Kept alive here: the checked record's name is a view into them.
    const QByteArray name = args[1].toUtf8();
    const QByteArray birth = args[2].toUtf8();
    const QByteArray death = args[3].toUtf8();
    const RecordCheck check = checkNewRecord(name, birth, death);
    const QStringList others = check.record ? otherRecordsOf(category, *check.record) : QStringList();
    const AddOutcome outcome = addArtist(category, name, birth, death);
    if (outcome.refusal) {
        invocation.console.report(VelmoraConst::message(outcome.refusal));
        return Failure;
    }
    const QString stored = QString::fromUtf8(outcome.name);
    if (outcome.alreadyThere) {
        invocation.console.print(VelmoraConst::message(VelmoraConst::RecordAlreadyThere).arg(stored, file) + u'\n');
        return Success;
    }
    invocation.console.print(VelmoraConst::message(VelmoraConst::RecordInserted).arg(stored) + u'\n');
    if (!others.isEmpty())
        invocation.console.report(QStringLiteral("warning: %1 now has another record of that name: %2; correct "
                                                 "the wrong one with velmora-cli edit or remove")
                                      .arg(file, others.join(QStringLiteral(", "))));
    return Success;
}

} // namespace

extern const Command AddCommand{"add",
                                "CATEGORY NAME BIRTH DEATH",
                                "Adds one artist to the category's list, with the add-artist dialog's checks "
                                "and messages. Years before 1 are written as they are: add poet Virgil -70 -19.",
                                {},
                                true,
                                runAdd};
