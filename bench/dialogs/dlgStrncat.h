// SPDX-License-Identifier: MIT
// The counted append dialog: strncat and wcsncat.
#pragma once

#include "CopyBoxes.h"

class dlgStrncat : public CopyBoxes<FunctionDialog> {
    Q_OBJECT
public:
    explicit dlgStrncat(QWidget *owner);

private:
    void btnExecute_Click() override;
};
