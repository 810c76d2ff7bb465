// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultLine.h"

#include "ListEncoding.h"

#include <algorithm>
#include <utility>

ResultLine::ResultLine(QByteArrayView name, QByteArrayView birth, QByteArrayView death)
    : m_nameSize(name.size())
    , m_birthSize(birth.size())
    , m_size(name.size() + birth.size() + death.size() + 2)
{
    std::shared_ptr<char[]> text = std::make_shared_for_overwrite<char[]>(std::size_t(m_size) + 1);
    char *p = std::copy(name.begin(), name.end(), text.get());
    *p++ = ' ';
    p = std::copy(birth.begin(), birth.end(), p);
    *p++ = '-';
    p = std::copy(death.begin(), death.end(), p);
    *p = '\0';
    m_text = std::move(text);
}

QString ResultLine::text() const
{
    return decodeListText(bytes());
}
