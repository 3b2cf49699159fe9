// SPDX-License-Identifier: MIT
// The byte copy dialog: memcpy, memmove and _swab.
#pragma once

#include "../FunctionDialog.h"

class dlgMemcpy : public FunctionDialog {
    Q_OBJECT
public:
    explicit dlgMemcpy(wndMain &main);
    void ClearFields() override;

    QLineEdit *txtSrc;
    QLineEdit *txtDest;
    QLineEdit *txtCount;

private:
    void btnExecute_Click() override;
};
