// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Opens a window of the given class with no owner, modal for the whole program, and destroys it
// when it closes, also when showing it fails. How it closed is not used.
template <typename FormClass>
void ShowModalForm()
{
    const auto form = std::make_unique<FormClass>();
    form->exec();
}
