// SPDX-License-Identifier: MIT
// The append dialog: strcat and wcscat.
#pragma once

#include "../FunctionDialog.h"

class dlgStrcat : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgStrcat(QWidget *owner);

    QLineEdit *txtSrc;
    QLineEdit *txtDest;

private:
    void btnExecute_Click() override;
};
