// SPDX-License-Identifier: MIT
// The byte copy dialog: memcpy, memmove and _swab.
#pragma once

#include "CopyBoxes.h"

class dlgMemcpy : public CopyBoxes<FunctionDialog> {
    Q_OBJECT
public:
    explicit dlgMemcpy(QWidget *owner);
    void ClearFields() override;

private:
    void btnExecute_Click() override;
};
