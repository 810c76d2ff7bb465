// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

struct QueryAnswer;

// The answer the result lists show, as one sentence for a screen reader: "Johann Sebastian Bach,
// 1685–1750: 42 contemporaries; Authors 7, Poets 3", "Year 1700: 38 artists alive; …", "Year 0:
// no artists". The chosen artist is not counted among their own contemporaries. Empty when the
// window shows no answer.
QString answerSentence(const QueryAnswer &answer);
