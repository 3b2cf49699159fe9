// SPDX-License-Identifier: MIT
// The counted compare dialog: strncmp, _strncoll, _strnicmp, _strnicoll and
// their wide twins.
#pragma once

#include "CompareDialog.h"

class dlgStrncmp : public CompareDialog {
    Q_OBJECT
public:
    explicit dlgStrncmp(QWidget *owner);

    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
