// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultLine.h"

#include "ListEncoding.h"
#include "RecordFormat.h"

#include <algorithm>
#include <utility>

ResultLine::ResultLine(QByteArrayView name, QByteArrayView birth, QByteArrayView death)
    : m_nameSize(name.size())
    , m_birthSize(birth.size())
    , m_size(name.size() + birth.size() + death.size() + 2)
{
    std::shared_ptr<char[]> text = std::make_shared_for_overwrite<char[]>(std::size_t(m_size) + 1);
    *writeRecordText(text.get(), {name, birth, death}) = '\0';
    m_text = std::move(text);
}

QString ResultLine::text() const
{
    return decodeListText(bytes());
}
