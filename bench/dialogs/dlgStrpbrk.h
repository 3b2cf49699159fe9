// SPDX-License-Identifier: MIT
// The character-set search dialog: strpbrk and wcspbrk.
#pragma once

#include "SearchBoxes.h"

class dlgStrpbrk : public SearchBoxes {
    Q_OBJECT
public:
    explicit dlgStrpbrk(QWidget *owner);

private:
    void btnExecute_Click() override;
};
