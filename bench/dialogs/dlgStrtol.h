// SPDX-License-Identifier: MIT
// The integer conversion dialog: strtol and wcstol.
#pragma once

#include "../FunctionDialog.h"

class dlgStrtol : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrtol(QWidget *owner);

    QLineEdit *txtBuffer;
    QLineEdit *txtTail;
    QLineEdit *txtResult;
    QLineEdit *txtBase;

private:
    void btnExecute_Click() override;
};
