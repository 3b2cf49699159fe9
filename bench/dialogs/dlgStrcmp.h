// SPDX-License-Identifier: MIT
// The compare dialog: strcmp, strcoll, _stricmp, _stricoll and their wide twins.
#pragma once

#include "CompareDialog.h"

class dlgStrcmp : public CompareDialog {
    Q_OBJECT
public:
    explicit dlgStrcmp(QWidget *owner);

private:
    void btnExecute_Click() override;
};
