// SPDX-License-Identifier: MIT
// The copy dialog: strcpy and wcscpy.
#pragma once

#include "../FunctionDialog.h"

class dlgStrcpy : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrcpy(QWidget *owner);

    QLineEdit *txtSrc;
    QLineEdit *txtDest;

private:
    void btnExecute_Click() override;
};
