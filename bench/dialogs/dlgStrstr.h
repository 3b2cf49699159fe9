// SPDX-License-Identifier: MIT
// The substring search dialog: strstr and wcsstr.
#pragma once

#include "SearchBoxes.h"

class dlgStrstr : public SearchBoxes {
    Q_OBJECT
public:
    explicit dlgStrstr(QWidget *owner);

private:
    void btnExecute_Click() override;
};
