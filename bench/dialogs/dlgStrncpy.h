// SPDX-License-Identifier: MIT
// The counted copy dialog: strncpy and wcsncpy.
#pragma once

#include "CopyBoxes.h"

class dlgStrncpy : public CopyBoxes<FunctionDialog> {
    Q_OBJECT
public:
    explicit dlgStrncpy(QWidget *owner);

private:
    void btnExecute_Click() override;
};
