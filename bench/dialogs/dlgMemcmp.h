// SPDX-License-Identifier: MIT
// The byte comparison dialog: memcmp and _memicmp.
#pragma once

#include "../FunctionDialog.h"

class dlgMemcmp : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgMemcmp(QWidget *owner);
    void ClearFields() override;

    QLabel *lblBuf1;
    QLineEdit *txtBuf1;
    QLabel *lblBuf2;
    QLineEdit *txtBuf2;
    QLineEdit *txtComp;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
